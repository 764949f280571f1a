#include "ptz/patrol_point_table.h"

#include "common/camera_call.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "ptz/ptz_records.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

PresetCmbInTabWgt::PresetCmbInTabWgt(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void PresetCmbInTabWgt::showPopup()
{
    // An empty list does not open: it opens when the answer fills it.
    m_openWhenFilled = count() == 0;
    emit showPresetList();
    CustomBaseComboBox::showPopup();
}

void PresetCmbInTabWgt::hidePopup()
{
    m_openWhenFilled = false;
    CustomBaseComboBox::hidePopup();
}

void PresetCmbInTabWgt::ListReady()
{
    const bool open = view()->isVisible() || (m_openWhenFilled && isVisible());
    m_openWhenFilled = false;
    if (open)
        CustomBaseComboBox::showPopup();
}

TableRowData::TableRowData()
{
    checkBox = new QCheckBox;
    presetCombo = new PresetCmbInTabWgt;
    presetCombo->setView(new QListView(presetCombo));
    dwellEdit = new CustomEdit;
    dwellEdit->SetNumberRange(PtzRecords::kMaxDwell, PtzRecords::kMinDwell);
    dwellEdit->setText(QString::number(PtzRecords::kDefaultDwell));
    operationWidget = new QWidget;
    connect(presetCombo, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList);
}

void TableRowData::FillPresetCombo(const std::list<CResourceBean>& presets)
{
    // Kept by its number: a row filled before the camera's names came shows
    // the number alone until then.
    const int remembered = PresetNumber();
    presetCombo->clear();
    for (const CResourceBean& p : presets)
        presetCombo->addItem(
            PtzRecords::ItemText(static_cast<int>(p.id), QString::fromStdString(p.name)),
            static_cast<int>(p.id));
    presetCombo->setCurrentIndex(remembered > 0 ? presetCombo->findData(remembered) : -1);
}

int TableRowData::PresetNumber() const
{
    return presetCombo->currentIndex() < 0 ? 0 : presetCombo->currentData().toInt();
}

void TableRowData::SelectPreset(int number, const QString& text)
{
    int index = number > 0 ? presetCombo->findData(number) : -1;
    if (index < 0 && number > 0 && !text.isEmpty()) {
        // The other row's preset is not in this row's list (yet): keep it.
        presetCombo->addItem(text, number);
        index = presetCombo->count() - 1;
    }
    presetCombo->setCurrentIndex(index);
}

void TableRowData::getPresetList()
{
    if (reading)
        return;
    reading = true;
    CameraCall::ReadPresets(this, chnId, [this](int rc, const std::list<CResourceBean>& presets) {
        reading = false;
        if (rc)
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), QString(), -1));
        FillPresetCombo(presets);
        presetCombo->ListReady();
    });
}

PatrolPointTable::PatrolPointTable(CustomTableWdt* tableWidget)
    : QObject(tableWidget)
    , table(tableWidget)
{
    table->SetCheckable(true);
    table->setColumnCount(4);
    table->SetHeaderLabels(
        {QStringLiteral("\u221A"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation")});
    table->setColumnWidth(0, 25);
    table->setColumnWidth(1, 170);
    table->setColumnWidth(2, 122);
    table->setColumnWidth(3, 180);
    table->horizontalHeader()->setStretchLastSection(true);
}

PatrolPointTable::~PatrolPointTable()
{
    qDeleteAll(rows);
}

void PatrolPointTable::Notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1));
}

void PatrolPointTable::SetChannel(CHN_ID chn)
{
    chnId = chn;
    CDeviceBean device;
    // The channel's low half names its device.
    if (CServiceManager::GetInstance()->DevGetElement(chn, device) == 0)
        deviceKind = device.kind;
    ++presetsAsked;
    presetsKnown = false;
    const int asked = presetsAsked;
    CameraCall::ReadPresets(this, chn, [this, asked](int rc, const std::list<CResourceBean>& read) {
        if (asked != presetsAsked)
            return;
        if (rc)
            Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        presets = read;
        presetsKnown = true;
        for (TableRowData* row : rows)
            row->FillPresetCombo(presets);
        emit presetsRead();
    });
}

int PatrolPointTable::RowLimit() const
{
    return PtzRecords::MaxRoutePoints(deviceKind);
}

TableRowData* PatrolPointTable::NewRow()
{
    auto* record = new TableRowData;
    record->chnId = chnId;
    record->FillPresetCombo(presets);
    return record;
}

void PatrolPointTable::InsertRow(int row, TableRowData* record)
{
    table->verticalScrollBar()->setValue(0);
    table->insertRow(row);
    table->setCellWidget(row, 0, record->checkBox);
    connect(record->checkBox, &QCheckBox::stateChanged, table,
            [this](int state) { table->slotAllCheckedChanged(state); });
    table->SetCellWidget(row, 1, record->presetCombo, true);
    table->SetCellWidget(row, 2, record->dwellEdit, true);
    auto* ops = new QHBoxLayout(record->operationWidget);
    ops->setContentsMargins(20, 0, 10, 0);
    ops->setAlignment(Qt::AlignLeft);
    const struct
    {
        int normal;
        int hover;
        int disabled;
        const char* tip;
        void (PatrolPointTable::*action)(int);
    } buttons[] = {
        {290, 291, 292, QT_TR_NOOP("Start Patrol"), &PatrolPointTable::GotoRowPreset},
        {308, 313, 318, QT_TR_NOOP("Up"), &PatrolPointTable::MoveUp},
        {309, 314, 319, QT_TR_NOOP("Down"), &PatrolPointTable::MoveDown},
        {310, 315, 320, QT_TR_NOOP("Top"), &PatrolPointTable::MoveTop},
        {311, 316, 321, QT_TR_NOOP("Bottom"), &PatrolPointTable::MoveBottom},
        {312, 317, 322, QT_TR_NOOP("Delete"), &PatrolPointTable::DeleteRow},
    };
    for (const auto& b : buttons) {
        auto* btn = new CustomTranPicBtn(record->operationWidget);
        btn->SetPictures(b.normal, b.hover, b.disabled);
        btn->setToolTip(tr(b.tip));
        const auto action = b.action;
        connect(btn, &QPushButton::clicked, this, [this, action] {
            const int r = SenderRow();
            if (r >= 0)
                (this->*action)(r);
        });
        ops->addWidget(btn);
    }
    table->setCellWidget(row, 3, record->operationWidget);
    table->verticalScrollBar()->setValue(row);
}

int PatrolPointTable::SenderRow() const
{
    auto* btn = qobject_cast<QPushButton*>(sender());
    if (!btn || !btn->parentWidget())
        return -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r)->operationWidget == btn->parentWidget())
            return r;
    }
    return -1;
}

void PatrolPointTable::AddRow()
{
    if (rows.size() >= RowLimit()) {
        Notice(tr("Up to %1 presets are allowed.").arg(RowLimit()));
        return;
    }
    table->slotAllCheckedChanged(0, true);
    TableRowData* record = NewRow();
    record->presetCombo->setCurrentIndex(-1);
    rows.append(record);
    InsertRow(rows.size() - 1, record);
}

void PatrolPointTable::LoadPoints(const CCruiseBean& route)
{
    qDeleteAll(rows);
    rows.clear();
    table->setRowCount(0);
    for (const CTrackBean& p : route.points) {
        if (p.presetId < PtzRecords::kMinPreset || p.presetId > PtzRecords::kMaxPreset)
            continue;
        TableRowData* record = NewRow();
        // Before the camera's list came, the point shows its number alone.
        if (presetsKnown)
            record->presetCombo->setCurrentIndex(record->presetCombo->findData(p.presetId));
        else
            record->SelectPreset(p.presetId, PtzRecords::ItemText(p.presetId, QString()));
        record->dwellEdit->setText(QString::number(p.dwellTime));
        rows.append(record);
        InsertRow(rows.size() - 1, record);
    }
}

bool PatrolPointTable::CollectPoints()
{
    collectedPoints.clear();
    // A route longer than the camera takes is refused, never saved cut.
    if (rows.size() > RowLimit()) {
        Notice(tr("Up to %1 presets are allowed.").arg(RowLimit()));
        return false;
    }
    std::list<CTrackBean> points;
    for (int r = 0; r < rows.size(); ++r) {
        TableRowData* record = rows.at(r);
        if (record->presetCombo->currentText().isEmpty()) {
            Notice(tr("The preset cannot be empty."));
            return false;
        }
        const int number = record->presetCombo->currentData().toInt();
        if (number < PtzRecords::kMinPreset || number > PtzRecords::kMaxPreset) {
            // Never a copy of the row before it.
            Notice(tr("Preset number ranges from 1 to 255."));
            return false;
        }
        record->dwellEdit->OnEditEnd();
        CTrackBean point;
        point.index = r;
        point.dwellTime = record->dwellEdit->text().toInt();
        point.presetId = number;
        point.reserved = 0;
        points.push_back(point);
    }
    collectedPoints.swap(points);
    return true;
}

void PatrolPointTable::SwapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= rows.size() || b >= rows.size() || a == b)
        return;
    TableRowData* ra = rows.at(a);
    TableRowData* rb = rows.at(b);
    const bool checkA = ra->checkBox->isChecked();
    const int presetA = ra->PresetNumber();
    const QString textA = ra->presetCombo->currentText();
    const QString dwellA = ra->dwellEdit->text();
    ra->checkBox->setChecked(rb->checkBox->isChecked());
    ra->SelectPreset(rb->PresetNumber(), rb->presetCombo->currentText());
    ra->dwellEdit->setText(rb->dwellEdit->text());
    rb->checkBox->setChecked(checkA);
    rb->SelectPreset(presetA, textA);
    rb->dwellEdit->setText(dwellA);
}

void PatrolPointTable::MoveUp(int row)
{
    if (row > 0 && row < rows.size())
        SwapRows(row, row - 1);
}

void PatrolPointTable::MoveDown(int row)
{
    if (row >= 0 && row <= rows.size() - 2)
        SwapRows(row, row + 1);
}

void PatrolPointTable::MoveTop(int row)
{
    for (int k = row; k > 0 && k < rows.size(); --k)
        SwapRows(k, k - 1);
}

void PatrolPointTable::MoveBottom(int row)
{
    for (int k = row; k >= 0 && k < rows.size() - 1; ++k)
        SwapRows(k, k + 1);
}

void PatrolPointTable::DeleteRow(int row)
{
    if (row < 0 || row >= rows.size())
        return;
    table->removeRow(row);
    delete rows.takeAt(row);
    table->slotAllCheckedChanged(0, false);
}

void PatrolPointTable::DeleteCheckedRows()
{
    bool any = false;
    for (TableRowData* r : rows)
        any = any || r->checkBox->isChecked();
    if (!any) {
        Notice(tr("Please select at least one item."));
        return;
    }
    for (int r = rows.size() - 1; r >= 0; --r) {
        if (rows.at(r)->checkBox->isChecked()) {
            table->removeRow(r);
            delete rows.takeAt(r);
        }
    }
    table->slotAllCheckedChanged(0, false);
}

void PatrolPointTable::GotoRowPreset(int row)
{
    TableRowData* record = rows.value(row);
    if (!record)
        return;
    emit prePresetId(record->PresetNumber(), record->presetCombo->currentIndex() >= 0);
}

#include "moc_patrol_point_table.cpp"
