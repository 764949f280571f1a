#include "access/access_record_form.h"

#include "access/access_record_detail.h"
#include "app/waitingdlg.h"
#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/export_picture_file.h"
#include "common/face_records_service.h"
#include "common/service.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "imports/access_face_lib_list.h"
#include "imports/custom_label.h"
#include "texts/access_pass_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/picture_enlarge.h"
#include "widgets/quick_range_buttons.h"
#include "widgets/scope_select_wgt.h"

#include "common_util.h"
#include "svc_sys_config.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAccessRecordPassBit = 0x8;

bool accessRecordCelsius()
{
    CPreventionParam p;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &p);
    return p.temperatureUnit != 0;
}

// A temperature bound of the query in Celsius, cut at the hundredths.
std::string accessRecordBound(float value, bool celsius)
{
    if (!celsius) {
        const float c = (value - 32.0f) * 5.0f / 9.0f;
        value = float(int(c * 100.0f)) / 100.0f;
    }
    return QStringLiteral("%1").arg(double(value)).toStdString();
}

} // namespace

QStringList PassRecordColumnTitles(bool withPictures, bool celsius)
{
    QList<int> columns;
    PassRecordColumns(withPictures, columns);
    QStringList titles;
    for (int c : columns)
        titles << PassRecordColumnTitle(c, celsius);
    return titles;
}

AccessRecordForm::AccessRecordForm(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    m_pDetail = new AccessRecordDetail(this);
    m_pDetail->InitDetailUi(false);
    connect(m_pDetail, &AccessRecordDetail::sigShowRecordDetail, this,
            &AccessRecordForm::slotRecordDetailShow, Qt::DirectConnection);
    m_pWait = new WaitWidget(false);
    ResetForm();
    UpdateNameAndCardFrames();
    m_events.Attach({EVENT_GROUP_DEVICE, EVENT_GROUP_TEMPERATURE_UNIT});
}

AccessRecordForm::~AccessRecordForm()
{
    m_events.Detach();
    // The thread stops and ends before its members go.
    delete m_pThread;
    delete m_pWait;
}

void AccessRecordForm::BuildForm()
{
    setObjectName(QStringLiteral("AccessRecordForm"));
    resize(1831, 841);
    auto* layout = new QVBoxLayout(this);
    auto* query = new QGridLayout;
    query->setHorizontalSpacing(20);
    query->setVerticalSpacing(6);
    query->setRowMinimumHeight(0, 40);
    query->setRowMinimumHeight(1, 40);

    auto* devRow = new QHBoxLayout;
    devRow->addWidget(new QLabel(tr("Access Control Device"), this));
    m_pDevice = new AccessDevComboBox(this);
    m_pDevice->setObjectName(QStringLiteral("oDevBox"));
    devRow->addWidget(m_pDevice, 1);
    query->addLayout(devRow, 0, 0);

    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(20);
    timeRow->addWidget(new QLabel(tr("Time"), this));
    m_pTime = new CScopeSelectWgt(this);
    m_pTime->setObjectName(QStringLiteral("oDateTimeWgt"));
    timeRow->addWidget(m_pTime);
    m_pQuick = new QuickRangeButtons(m_pTime, this);
    for (QPushButton* b : m_pQuick->Buttons())
        timeRow->addWidget(b);
    timeRow->addStretch(1);
    query->addLayout(timeRow, 0, 1);

    auto* maskRow = new QHBoxLayout;
    maskRow->addWidget(new QLabel(tr("Status"), this));
    m_pMaskGroup = new QButtonGroup(this);
    int id = 0;
    for (const QString& text : {tr("All"), tr("Mask"), tr("No Mask"), tr("Unknown")}) {
        auto* r = new QRadioButton(text, this);
        m_mask << r;
        m_pMaskGroup->addButton(r, id++);
        maskRow->addWidget(r);
    }
    m_mask[0]->setChecked(true);
    maskRow->addStretch(1);
    query->addLayout(maskRow, 1, 0);

    auto* filterRow = new QHBoxLayout;
    m_pTempCheck = new CustomCheck(this);
    m_pTempCheck->setObjectName(QStringLiteral("cbxTemperature"));
    m_pTempStart = new TemperatureEdit(this);
    m_pTempStart->setObjectName(QStringLiteral("oTempStartEdit"));
    m_pTempEnd = new TemperatureEdit(this);
    m_pTempEnd->setObjectName(QStringLiteral("oTempEndEdit"));
    const bool celsius = accessRecordCelsius();
    for (TemperatureEdit* e : {m_pTempStart, m_pTempEnd}) {
        e->setFixedSize(90, 25);
        e->SetUnit(!celsius);
    }
    SetTemperatureCaption(celsius);
    filterRow->addWidget(m_pTempCheck);
    filterRow->addWidget(m_pTempStart);
    filterRow->addWidget(new QLabel(QStringLiteral("~"), this));
    filterRow->addWidget(m_pTempEnd);
    filterRow->addSpacing(50);
    m_pResultCheck = new CustomCheck(this);
    m_pResultCheck->setObjectName(QStringLiteral("cbxChkResult"));
    m_pResultCheck->SetText(tr("Authentication Result"));
    m_pSuccess = new QRadioButton(tr("Succeeded"), this);
    m_pFailure = new QRadioButton(tr("Failed"), this);
    m_pResultGroup = new QButtonGroup(this);
    m_pResultGroup->addButton(m_pSuccess, 1);
    m_pResultGroup->addButton(m_pFailure, 2);
    m_pSuccess->setChecked(true);
    filterRow->addWidget(m_pResultCheck);
    filterRow->addWidget(m_pSuccess);
    filterRow->addWidget(m_pFailure);
    filterRow->addStretch(1);
    query->addLayout(filterRow, 1, 1);

    auto* buttons = new QHBoxLayout;
    m_pSearch = new CustomMainBtn(this);
    m_pSearch->setObjectName(QStringLiteral("queryBtn"));
    m_pSearch->setText(tr("Search"));
    m_pReset = new CustomComBtn(this);
    m_pReset->setObjectName(QStringLiteral("resetBtn"));
    m_pReset->setText(tr("Reset"));
    buttons->addWidget(m_pSearch);
    buttons->addWidget(m_pReset);
    query->addLayout(buttons, 1, 5);

    auto textFilter = [this](const char* frameName, const QString& text, const char* editName,
                             CustomCheck*& check, QLineEdit*& edit) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(frameName));
        auto* lay = new QHBoxLayout(frame);
        lay->setContentsMargins(0, 0, 0, 0);
        check = new CustomCheck(frame);
        check->SetText(text);
        edit = new CustomEdit(frame);
        edit->setObjectName(QLatin1String(editName));
        edit->setFixedSize(160, 25);
        edit->setMaxLength(20);
        lay->addWidget(check);
        lay->addWidget(edit);
        lay->addStretch(1);
        return frame;
    };
    m_pNameFrame = textFilter("frame_Name", tr("Name"), "oNameEdit", m_pNameCheck, m_pName);
    m_pIcFrame = textFilter("frame_ICCard", tr("IC Card No."), "oICCardtEdit", m_pIcCheck,
                            m_pIcCard);
    query->addWidget(m_pNameFrame, 2, 0);
    query->addWidget(m_pIcFrame, 2, 1);
    query->setColumnStretch(0, 1);
    query->setColumnStretch(1, 2);
    layout->addLayout(query, 1);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanelAccessRec"));
    auto* panelLay = new QHBoxLayout(panel);
    panelLay->setContentsMargins(10, 1, 10, 1);
    auto* exportBtn = new CustomIconBtn(panel);
    exportBtn->SetIcons(487, 488, 671);
    exportBtn->setIconSize(QSize(24, 24));
    m_pExport = exportBtn;
    m_pExport->setObjectName(QStringLiteral("exportBtn"));
    m_pExport->setText(tr("Export"));
    m_pExportMenu = new QMenu(this);
    m_pExportMenu->addAction(tr("Export Text "), this, &AccessRecordForm::slotExportText);
    m_pExportMenu->addAction(tr("Export Text and Image"), this,
                             &AccessRecordForm::slotExportTextAndImage);
    m_pExport->setMenu(m_pExportMenu);
    panelLay->addWidget(m_pExport);
    panelLay->addStretch(1);
    layout->addWidget(panel, 1);

    m_pTable = new CustomTableWdt(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setColumnCount(11);
    SetTableTitles(celsius);
    const int widths[] = {150, 100, 120, 120, 120, 100, 120, 180, 150, 150, 150};
    for (int c = 0; c < 11; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    m_pTable->horizontalHeader()->show();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pTable, 10);
    m_pPages = new CommonPageWdt(this);
    m_pPages->setObjectName(QStringLiteral("frameRightB"));
    m_pPages->setMinimumHeight(20);
    m_pPages->SetPerPageOptions({kPerPage});
    m_pPages->SetPerPageVisible(false);
    layout->addWidget(m_pPages);

    for (TemperatureEdit* e : {m_pTempStart, m_pTempEnd})
        e->setEnabled(false);
    m_pName->setEnabled(false);
    m_pIcCard->setEnabled(false);
    m_pSuccess->setEnabled(false);
    m_pFailure->setEnabled(false);

    connect(m_pSearch, &QPushButton::clicked, this, &AccessRecordForm::slotBtnQueryClicked);
    connect(m_pReset, &QPushButton::clicked, this, &AccessRecordForm::slotBtnResetClicked);
    connect(m_pPages, &CommonPageWdt::sigPageChange, this, &AccessRecordForm::slotPageChanged);
    connect(m_pTempCheck, QOverload<>::of(&CustomCheck::clicked), this, [this] {
        m_pTempStart->setEnabled(m_pTempCheck->IsChecked());
        m_pTempEnd->setEnabled(m_pTempCheck->IsChecked());
    });
    connect(m_pNameCheck, QOverload<>::of(&CustomCheck::clicked), this,
            [this] { m_pName->setEnabled(m_pNameCheck->IsChecked()); });
    connect(m_pIcCheck, QOverload<>::of(&CustomCheck::clicked), this,
            [this] { m_pIcCard->setEnabled(m_pIcCheck->IsChecked()); });
    connect(m_pResultCheck, QOverload<>::of(&CustomCheck::clicked), this, [this] {
        m_pSuccess->setEnabled(m_pResultCheck->IsChecked());
        m_pFailure->setEnabled(m_pResultCheck->IsChecked());
        UpdateNameAndCardFrames();
    });
    connect(m_pSuccess, &QRadioButton::clicked, this, &AccessRecordForm::UpdateNameAndCardFrames);
    connect(m_pFailure, &QRadioButton::clicked, this, &AccessRecordForm::UpdateNameAndCardFrames);
}

QPushButton* AccessRecordForm::QuickButton(int which) const
{
    return m_pQuick->Button(which);
}

QRadioButton* AccessRecordForm::MaskButton(int which) const
{
    return m_mask.value(which);
}

void AccessRecordForm::UpdateNameAndCardFrames()
{
    const bool shown = m_pResultCheck->IsChecked() && m_pSuccess->isChecked();
    m_pNameFrame->setVisible(shown);
    m_pIcFrame->setVisible(shown);
}

void AccessRecordForm::SetTemperatureCaption(bool celsius)
{
    m_pTempCheck->SetText(tr("Temperature")
                          + (celsius ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)")));
}

void AccessRecordForm::SetTableTitles(bool celsius)
{
    m_pTable->SetHeaderLabels(PassRecordColumnTitles(true, celsius) << tr("Operation"));
}

void AccessRecordForm::ClearTable()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
}

void AccessRecordForm::ResetForm()
{
    const QDate today = QDate::currentDate();
    m_pTime->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    m_pQuick->Uncheck();
    m_pTempCheck->SetChecked(false);
    m_pTempStart->clear();
    m_pTempEnd->clear();
    ClearTable();
    m_pPages->ResetPage();
}

void AccessRecordForm::ResetConditions()
{
    const QDate today = QDate::currentDate();
    m_pTime->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    m_pQuick->Uncheck();
    m_pTempCheck->SetChecked(false);
    m_mask[0]->setChecked(true);
    m_pTempStart->clear();
    m_pTempEnd->clear();
    m_pTempStart->setEnabled(false);
    m_pTempEnd->setEnabled(false);
    ClearTable();
    m_pNameCheck->SetChecked(false);
    m_pName->setEnabled(false);
    m_pName->clear();
    m_pIcCheck->SetChecked(false);
    m_pIcCard->setEnabled(false);
    m_pIcCard->clear();
    m_pResultCheck->SetChecked(false);
    m_pSuccess->setChecked(true);
    m_pSuccess->setEnabled(false);
    m_pFailure->setEnabled(false);
    m_pPages->ResetPage();
    m_records.clear();
    const bool celsius = accessRecordCelsius();
    m_pTempStart->setText(celsius ? QStringLiteral("35.5") : QStringLiteral("95.9"));
    m_pTempEnd->setText(celsius ? QStringLiteral("39.5") : QStringLiteral("103.1"));
    UpdateNameAndCardFrames();
}

void AccessRecordForm::slotBtnResetClicked()
{
    ResetConditions();
}

void AccessRecordForm::ConvertTemperatureEdits(bool toCelsius)
{
    for (TemperatureEdit* e : {m_pTempStart, m_pTempEnd})
        e->ConvertText(toCelsius);
}

void AccessRecordForm::slotTempTypeChanged(bool bCentigrade)
{
    m_pTempStart->SetUnit(!bCentigrade);
    m_pTempEnd->SetUnit(!bCentigrade);
    ConvertTemperatureEdits(bCentigrade);
    SetTemperatureCaption(bCentigrade);
    SetTableTitles(bCentigrade);
    for (int row = 0; row < m_pTable->rowCount() && row < m_records.size(); ++row)
        if (auto* item = dynamic_cast<TableWidgetItemEx*>(
                m_pTable->item(row, PASS_COL_TEMPERATURE)))
            item->SetText(TemperatureText(m_records[row], bCentigrade));
}

void AccessRecordForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::TEMPERATURE_UNIT)
        slotTempTypeChanged(event.p2 != 0);
    else
        m_pDevice->ReloadLater();
}

// --- search -----------------------------------------------------------------------

bool AccessRecordForm::CheckQueryCond()
{
    // The terminal is taken at every validation, also one that fails later.
    const int row = m_pDevice->currentIndex();
    m_checkedDevId = row >= 0 && row < m_pDevice->List()->topLevelItemCount() ? qint64(
                         m_pDevice->List()->topLevelItem(row)->data(0, Qt::UserRole).toInt())
                                                                              : -1;
    if (m_checkedDevId == -1) {
        PageMessages::ShowPop(0, tr("Please choose an access controller."));
        return false;
    }
    QDateTime start;
    QDateTime end;
    m_pTime->GetTimeRange(start, end);
    if (!(start < end)) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        return false;
    }
    if (m_pTempCheck->IsChecked()) {
        if (m_pTempStart->text().isEmpty() || m_pTempEnd->text().isEmpty()) {
            PageMessages::ShowPop(0, tr("Please set the temperature range."));
            return false;
        }
        if (m_pTempStart->text().toFloat() * 100.0f >= m_pTempEnd->text().toFloat() * 100.0f) {
            PageMessages::ShowPop(0, tr("The temperature range is invalid."));
            return false;
        }
    }
    if (m_pResultCheck->IsChecked() && m_pSuccess->isChecked()) {
        if (m_pNameCheck->IsChecked() && m_pName->text().isEmpty()) {
            PageMessages::ShowPop(0, tr("Please enter the name."));
            return false;
        }
        if (m_pIcCheck->IsChecked() && m_pIcCard->text().isEmpty()) {
            PageMessages::ShowPop(0, tr("Please enter the IC card number."));
            return false;
        }
    }
    return true;
}

void AccessRecordForm::BuildCondition(CAlarmQueryCond& cond) const
{
    QDateTime start;
    QDateTime end;
    m_pTime->GetTimeRange(start, end);
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                       std::to_string(start.toSecsSinceEpoch())));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                       std::to_string(end.toSecsSinceEpoch())));
    if (!m_mask[0]->isChecked()) {
        const char* mask = m_mask[2]->isChecked() ? "1" : m_mask[1]->isChecked() ? "2" : "0";
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondMask, SvcFaceRecords::kOpEqual, mask));
    }
    if (m_pResultCheck->IsChecked()) {
        const bool success = m_pSuccess->isChecked();
        if (success && m_pNameCheck->IsChecked())
            cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondName, SvcFaceRecords::kOpEqual,
                                               m_pName->text().toStdString()));
        if (success && m_pIcCheck->IsChecked())
            cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondIcNo, SvcFaceRecords::kOpEqual,
                                               m_pIcCard->text().toStdString()));
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondResult, SvcFaceRecords::kOpEqual,
                                           success ? "1" : "2"));
    }
    if (m_pTempCheck->IsChecked()) {
        const bool celsius = accessRecordCelsius();
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondTemperature, SvcFaceRecords::kOpAtLeast,
                          accessRecordBound(m_pTempStart->text().toFloat(), celsius)));
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondTemperature, SvcFaceRecords::kOpAtMost,
                          accessRecordBound(m_pTempEnd->text().toFloat() + 0.09f, celsius)));
    }
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
}

void AccessRecordForm::ShowWait(bool on)
{
    m_busy = on;
    if (on) {
        m_pWait->AttachTo(this);
        m_pWait->Cover();
    } else {
        m_pWait->hide();
    }
}

void AccessRecordForm::slotBtnQueryClicked()
{
    ClearTable();
    m_pPages->ResetPage();
    if (!CheckQueryCond())
        return;
    ShowWait(true);
    CAlarmQueryCond cond;
    BuildCondition(cond);
    cond.pageSize = kPerPage;
    cond.startIndex = 0;
    m_records.clear();
    unsigned int total = 0;
    const int rc = svc()->QueryAccessRcdInfo(m_checkedDevId, cond, total);
    if (rc != 0) {
        ShowWait(false);
        PageMessages::ShowError(rc);
        return;
    }
    // Paging keeps to the terminal and condition of the last completed search.
    m_devId = m_checkedDevId;
    m_cond = cond;
    m_total = total;
    if (total == 0) {
        ShowWait(false);
        m_pPages->SetTotalCount(0);
        PageMessages::ShowPop(1, tr("No matches found."));
        return;
    }
    LoadPage();
}

void AccessRecordForm::slotPageChanged(int, int)
{
    LoadPage();
}

void AccessRecordForm::LoadPage()
{
    if (m_devId < 0 || m_cond.items.empty())
        return;
    if (!m_busy)
        ShowWait(true);
    m_cond.pageSize = kPerPage;
    m_cond.startIndex = kPerPage * std::max(0, m_pPages->GetCurrentPage() - 1);
    QList<CFaceRecordLogInfo> page;
    const int rc = svc()->GetAccessRcdInfoList(m_devId, m_cond, page);
    if (rc != 0) {
        ShowWait(false);
        PageMessages::ShowError(rc);
        return;
    }
    m_records = page;
    m_pPages->SetTotalCount(int(m_total));
    FillTable();
    ShowWait(false);
}

// --- table ------------------------------------------------------------------------

QString AccessRecordForm::TemperatureText(const CFaceRecordLogInfo& record, bool celsius)
{
    return PassTemperatureNumber(PassShownTemperature(record.temperature, celsius));
}

void AccessRecordForm::FillTable()
{
    ClearTable();
    for (int i = 0; i < m_records.size() && i < kPerPage; ++i) {
        m_pTable->insertRow(i);
        m_pTable->setRowHeight(i, kRowHeight);
        FillRow(i, m_records[i]);
    }
}

void AccessRecordForm::FillRow(int row, const CFaceRecordLogInfo& record)
{
    const bool matched = record.match == 1;
    CDeviceBean device;
    svc()->DevGetElement(m_devId, device);
    const QStringList texts = {
        CCommonUtil::GetLocalTimeString(int(record.time)),
        matched ? QString::fromStdString(record.person.name) : tr("Unknown"),
        matched ? record.person.number : tr("Unknown"),
        matched ? QString::fromStdString(record.person.idNo) : tr("Unknown"),
        record.person.icNo.empty() ? tr("Unknown") : QString::fromStdString(record.person.icNo),
        MaskTypeText(record.mask),
        TemperatureText(record, accessRecordCelsius()),
        QString::fromStdString(device.name)};
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new TableWidgetItemEx(texts[c]);
        if (c == PASS_COL_NO)
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(record.id));
        m_pTable->setItem(row, c, item);
    }
    QPixmap snapshot;
    if (!record.snapshot.bytes.isEmpty())
        snapshot.loadFromData(record.snapshot.bytes);
    CFaceInfo member;
    const QPixmap photo = AccessRecordDetail::LibraryPhoto(record.person, &member);
    m_pTable->SetCellWidget(row, PASS_COL_SNAPSHOT, PictureCell(snapshot), false);
    m_pTable->SetCellWidget(row, PASS_COL_LIB_PHOTO, PictureCell(photo), false);
    m_pTable->SetCellWidget(row, COL_OPERATION,
                            OperationCell(row, !matched || photo.isNull() || photo.width() == 0),
                            false);
}

QWidget* AccessRecordForm::PictureCell(const QPixmap& picture)
{
    auto* cell = new QWidget(this);
    cell->setWindowFlags(Qt::FramelessWindowHint);
    auto* lay = new QHBoxLayout(cell);
    lay->setContentsMargins(20, 0, 0, 0);
    lay->setAlignment(Qt::AlignLeft);
    auto* pic = new PictureEnlarge(cell);
    pic->resize(100, 118);
    if (picture.isNull() || picture.width() == 0)
        pic->ShowDefaultPicture(1);
    else
        pic->SetPixmaps(picture.scaled(100, 118, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                        QPixmap());
    lay->addWidget(pic);
    return cell;
}

QWidget* AccessRecordForm::OperationCell(int row, bool offerAdd)
{
    auto* cell = new QWidget(this);
    auto* lay = new QHBoxLayout(cell);
    lay->setContentsMargins(20, 0, 10, 0);
    lay->setAlignment(Qt::AlignLeft);
    auto addButton = [&](int op, int normal, int hover, const QString& tip, const char* name) {
        auto* b = new CustomTranPicBtn(cell);
        b->setObjectName(QLatin1String(name));
        b->SetPictures(normal, hover, StyleId::SAME_AS_NORMAL);
        b->setToolTip(tip);
        const QString position = QStringLiteral("%1-%2").arg(row).arg(op);
        connect(b, &QPushButton::clicked, this,
                [this, position] { slotRecordBtnChanged(position); });
        lay->addWidget(b);
    };
    if (offerAdd)
        addButton(0, 12, 13, tr("Add To Lib"), "btnAddToLib");
    addButton(1, 503, 504, tr("details"), "btnDetails");
    return cell;
}

QPushButton* AccessRecordForm::AddButton(int row) const
{
    QWidget* cell = m_pTable->cellWidget(row, COL_OPERATION);
    return cell ? cell->findChild<QPushButton*>(QStringLiteral("btnAddToLib")) : nullptr;
}

QPushButton* AccessRecordForm::DetailsButton(int row) const
{
    QWidget* cell = m_pTable->cellWidget(row, COL_OPERATION);
    return cell ? cell->findChild<QPushButton*>(QStringLiteral("btnDetails")) : nullptr;
}

void AccessRecordForm::slotRecordBtnChanged(const QString& strPosition)
{
    const QStringList parts = strPosition.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return;
    const int row = parts[0].toInt();
    const int op = parts[1].toInt();
    if (row < 0 || row >= m_records.size())
        return;
    CFaceRecordLogInfo& record = m_records[row];
    if (op == 1) {
        CDeviceBean device;
        svc()->DevGetElement(m_devId, device);
        record.chnName = device.name;
        // The details fetch their scene picture from the device in the low half.
        record.chnId = (CHN_ID(device.orgId) << 32) | CHN_ID(quint32(m_devId));
        CFaceRecordLogInfo copy = record;
        m_pDetail->SetRecordInfo(copy, AccessRecordDetail::FetchScene);
        m_pDetail->setModal(true);
        m_pDetail->show();
    } else if (op == 0) {
        CFaceInfo face = record.person;
        face.picture = record.snapshot;
        slotAddFaceToLib(face);
    }
}

void AccessRecordForm::slotAddFaceToLib(CFaceInfo& face)
{
    CustomLabel::AddAccessPerson(this, face);
}

void AccessRecordForm::slotRecordDetailShow(bool bShowPreNext, COMMON_ID lRecordId, int lEventType)
{
    if ((lEventType & kAccessRecordPassBit) == 0)
        return;
    const int n = m_records.size();
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (m_records[k].id == lRecordId) {
            i = k;
            break;
        }
    if (i < 0)
        return;
    const int next = (n + i + (bShowPreNext ? 1 : -1)) % n;
    if (QTableWidgetItem* item = m_pTable->item(next, 0)) {
        m_pTable->setCurrentItem(item);
        CFaceRecordLogInfo copy = m_records[next];
        m_pDetail->SetRecordInfo(copy, AccessRecordDetail::FetchScene);
    }
}

// --- export -----------------------------------------------------------------------

void AccessRecordForm::slotExportText()
{
    m_exportPictures = false;
    slotBtnExportClicked();
}

void AccessRecordForm::slotExportTextAndImage()
{
    m_exportPictures = true;
    slotBtnExportClicked();
}

void AccessRecordForm::slotBtnExportClicked()
{
    if (m_records.isEmpty()) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(this, tr("Export Pass Records"),
                                                 tr("Pass Records"), tr("Pass Records(*.csv)"),
                                                 QStringLiteral(".csv"));
    if (!path.isEmpty())
        StartExport(path);
}

void AccessRecordForm::StartExport(const QString& path)
{
    if (!m_pThread) {
        m_pThread = new ExportSnapRecordThread;
        connect(m_pThread, &SuperExportThread::sig_exprotfinished, this,
                &AccessRecordForm::slotExprotFinished, Qt::QueuedConnection);
        ShowExportMessages(m_pThread, this, [this] { m_pProgress->hide(); });
        m_pProgress = new ProgressBarDialog(this, 100);
        connect(m_pThread, &SuperExportThread::sig_progress, m_pProgress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this,
                [this] { m_pThread->OnSetExportStop(true); });
        m_pProgress->SetTitle(tr("Export Access Passing Records"));
    }
    m_pThread->StopAndWait();
    m_pThread->SetDeviceId(m_devId);
    m_pThread->SetQueryCond(m_cond);
    m_pThread->strExportFile = path;
    m_pThread->nTotalCount = SuperExportThread::kTotalUnknown;
    m_pThread->SetExportPicture(m_exportPictures);
    m_pProgress->ResetProgress(100, true);
    m_pProgress->setWindowModality(Qt::ApplicationModal);
    m_pProgress->show();
    m_pThread->start(QThread::InheritPriority);
}

void AccessRecordForm::slotExprotFinished(QString path, QString folder, QString openPath,
                                          int outcome, int)
{
    m_pProgress->hide();
    // Only a complete file is announced as finished.
    if (outcome == SuperExportThread::EXPORT_DONE)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export finished.") + QLatin1Char('\n') + path, folder, -1, openPath));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. The file holds the records written so far."));
    emit exportEnded(outcome);
}

// --- export thread ----------------------------------------------------------------

namespace {

bool accessExportCelsius()
{
    CPreventionParam p;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &p);
    return p.temperatureUnit != 0;
}

} // namespace

ExportSnapRecordThread::ExportSnapRecordThread() = default;

ExportSnapRecordThread::~ExportSnapRecordThread()
{
    StopAndWait();
}

QString ExportSnapRecordThread::SnapshotStem(const CFaceRecordLogInfo& record, bool celsius)
{
    const QString when =
        QDateTime::fromSecsSinceEpoch(record.time).toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString name = record.match == 1 ? QString::fromStdString(record.person.name)
                                           : tr("Unknown");
    const QString temperature = qAbs(record.temperature) <= 0.000001f
                                    ? QStringLiteral("0.0")
                                    : PassTemperatureNumber(
                                          PassShownTemperature(record.temperature, celsius))
                                          + (celsius ? QStringLiteral("(\u2103)")
                                                     : QStringLiteral("(\u2109)"));
    return QStringLiteral("%1_%2_%3").arg(when, name, temperature);
}

void ExportSnapRecordThread::ExportData()
{
    m_snapNames.clear();
    m_libNames.clear();
    m_libWritten.clear();
    CAlarmQueryCond cond = m_cond;
    unsigned int total = 0;
    if (const int rc = svc()->QueryAccessRcdInfo(m_devId, cond, total)) {
        UiLog(4, "UI/access_recordform", __LINE__,
              QStringLiteral("QueryAccessRcdInfo failed, lRet %1").arg(rc));
        FailExport(rc);
        return;
    }
    nTotalCount = total;
    CsvWriter csv;
    if (!OpenExportFile(csv, "UI/access_recordform"))
        return;
    const QString folder = QFileInfo(strExportFile).absolutePath() + QStringLiteral("/Image/");
    if (m_pictures && !MakeExportFolder(csv, folder))
        return;
    QList<int> columns;
    PassRecordColumns(m_pictures, columns);
    QStringList header;
    const bool celsiusHeader = accessExportCelsius();
    for (int c : columns)
        header << PassRecordColumnTitle(c, celsiusHeader);
    csv.WriteRow(header);
    if (total > 0)
        UpdateProgress(0);
    for (unsigned int offset = 0; offset < total; offset += kSlice) {
        if (IsExportStop())
            break;
        cond.pageSize = kSlice;
        cond.startIndex = int(offset);
        QList<CFaceRecordLogInfo> page;
        if (const int rc = svc()->GetAccessRcdInfoList(m_devId, cond, page)) {
            // What was written stays; the export does not pass for complete.
            csv.Commit();
            FailExport(rc);
            return;
        }
        CDeviceBean device;
        svc()->DevGetElement(m_devId, device);
        const bool celsius = accessExportCelsius();
        for (const CFaceRecordLogInfo& r : page)
            csv.WriteRow(Row(r, celsius, QString::fromStdString(device.name), folder));
        const unsigned int done = offset + kSlice;
        if (done < total)
            UpdateProgress(done);
    }
    CommitExport(csv, total);
}

QStringList ExportSnapRecordThread::Row(const CFaceRecordLogInfo& r, bool celsius,
                                        const QString& device, const QString& folder)
{
    const bool matched = r.match == 1;
    const CFaceInfo& p = r.person;
    QStringList row = {CCommonUtil::GetLocalTimeString(int(r.time)),
                       matched ? QString::fromStdString(p.name) : tr("Unknown"),
                       matched ? p.number : tr("Unknown"),
                       // The tab keeps a long number from turning into a figure in a spreadsheet.
                       matched ? QLatin1Char('\t') + QString::fromStdString(p.idNo) : tr("Unknown"),
                       p.icNo.empty() ? tr("Unknown") : QString::fromStdString(p.icNo),
                       MaskTypeText(r.mask),
                       PassTemperatureNumber(PassShownTemperature(r.temperature, celsius)), device};
    if (!m_pictures)
        return row;
    row << WriteExportPicture(folder + QStringLiteral("SnapPic/"), SnapshotStem(r, celsius),
                              r.snapshot.bytes, m_snapNames, "UI/access_recordform");
    QString library;
    CFaceInfo member;
    if (matched && AccessRecordDetail::LibraryMember(p, member)
        && !member.picture.bytes.isEmpty()) {
        QString recorded = member.picture.path;
        if (QFileInfo(recorded).fileName().isEmpty())
            recorded = QString::fromStdString(member.picture.id);
        // One file per picture, however many passes show it.
        auto found = m_libWritten.constFind(recorded);
        if (found != m_libWritten.constEnd()) {
            library = found.value();
        } else {
            library = WriteExportPicture(folder + QStringLiteral("LibPic/"), recorded,
                                         member.picture.bytes, m_libNames, "UI/access_recordform");
            if (!library.isEmpty())
                m_libWritten.insert(recorded, library);
        }
    }
    row << library;
    return row;
}

#include "moc_access_record_form.cpp"
