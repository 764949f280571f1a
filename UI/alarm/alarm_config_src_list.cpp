/*
 * Keeps the alarm sources of a plan in a table that can be searched by keyword and type and, when
 * editable, trimmed by check boxes. The widget owns m_rows and the model works on it through a
 * pointer, so changes to the list are followed by a model refresh. Each row carries a key of its
 * own, and checks refer to that key and not to the row's position. A search only hides rows;
 * GetAlarmSrcList still returns them all.
 */
#include "alarm/alarm_config_src_list.h"

#include "alarm/user_combo_box.h"
#include "dialogs/page_messages.h"
#include "texts/alarm_texts.h"
#include "ui_alarm_config_src_list.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Gives the device's name for alarms raised by a device, otherwise device and channel joined by a
// colon, as in "Gate:Camera 2". If only the device is unknown the channel name stands alone; if
// the source itself is unknown the text is empty.
QString GetAlarmSourceText(const CAlarmSrcBean& source)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    if (svc->IsDeviceAlarm(source.alarmType, source.sourceId)) {
        if (svc->DevGetElement(source.sourceId, device) != 0)
            return QString();
        return QString::fromStdString(device.name);
    }
    CChannelBean channel;
    if (svc->GetChnInfo(source.sourceId, channel) != 0)
        return QString();
    if (svc->DevGetElement(channel.deviceId, device) != 0)
        return QString::fromStdString(channel.name);
    return QString::fromStdString(device.name) + QLatin1Char(':')
           + QString::fromStdString(channel.name);
}

AlarmSrcModel::AlarmSrcModel(TableViewEx* view, QList<AlarmSrcRow>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerLabels = QStringList{kCheckLabel, tr("No."), tr("Alarm Source"), tr("Alarm Type")};
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSrcModel::OnChangePos);
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int AlarmSrcModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

// The key stays with its row through swaps and deletions, so a check keeps pointing to the same
// source. A row out of range gives -1.
qint64 AlarmSrcModel::RowId(int row) const
{
    return row >= 0 && row < m_rows->size() ? qint64(m_rows->at(row).key) : -1;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    if (role == TEXT_ROLE) {
        const CAlarmSrcBean& s = m_rows->at(index.row()).source;
        switch (index.column()) {
        case 0: return QString();
        // Numbered by position, so the numbers run from 1 without gaps after a deletion or a swap.
        case 1: return QString::number(index.row() + 1);
        case 2: return GetAlarmSourceText(s);
        case 3: return GetAlarmTypeText(s.alarmType, s.subType);
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

// Only stores the types; rows change at the next SetFilter, so this has to be called first.
void AlarmSrcModel::SetTypeFilter(const QList<qint64>& types, bool any)
{
    m_types = types;
    m_anyType = any;
}

void AlarmSrcModel::SetFilter(const QString& keyword)
{
    // The keyword filter runs first and settles which rows are visible. The loop below only hides
    // more, so a row must pass both the keyword and the type.
    ModelEx::SetFilter(keyword);
    TableViewEx* view = GetView();
    if (!view || m_anyType)
        return;
    for (int row = 0; row < m_rows->size(); ++row) {
        if (!m_types.contains(qint64(m_rows->at(row).source.alarmType)))
            view->setRowHidden(row, true);
    }
    UpdateAllChecked();
}

void AlarmSrcModel::OnChangePos(int a, int b)
{
    // Swaps whole rows, keys included, which also changes the order GetAlarmSrcList returns.
    if (a >= 0 && b >= 0 && a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSrcList)
{
    // Delete, Search and Return in the keyword field connect by name here.
    ui->setupUi(this);
    btnDel = ui->btnDel;
    btnSearch = ui->btnSearch;
    oAlarmTypeCbx = ui->oAlarmTypeCbx;
    oKeyEdit = ui->oKeyEdit;
    oAlarmSrcTable = ui->oAlarmSrcTable;
    btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    btnSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));

    m_model = new AlarmSrcModel(oAlarmSrcTable, &m_rows);
    oAlarmSrcTable->setModel(m_model);
    oAlarmSrcTable->horizontalHeader()->setStretchLastSection(true);
    oAlarmSrcTable->verticalHeader()->hide();
    oAlarmSrcTable->setColumnWidth(0, 20);
    oAlarmSrcTable->setColumnWidth(1, 100);
    oAlarmSrcTable->setColumnWidth(2, 200);
    oAlarmTypeCbx->SetShowAll(true);

    connect(oAlarmSrcTable, &QAbstractItemView::clicked, this, &AlarmConfigSrcList::OnClickTable);
    connect(oAlarmSrcTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigSrcList::onTableViewHeaderClicked);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    // The table still exists at this point, so it is detached before its model is deleted.
    oAlarmSrcTable->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AlarmConfigSrcList::SetEditable(bool editable)
{
    m_editable = editable;
    btnDel->setVisible(editable);
    oAlarmSrcTable->setColumnHidden(0, !editable);
    m_model->SetCheckable(editable);
}

void AlarmConfigSrcList::SetAlarmSrcList(const QList<CAlarmSrcBean>& sources)
{
    m_rows.clear();
    int key = 0;
    for (const CAlarmSrcBean& s : sources)
        m_rows.append(AlarmSrcRow{key++, s});
    // Keys start at 0 again for each new list, so a check left from the old list would land on a
    // new row with the same key.
    m_model->ClearChecked();
    m_model->RefreshModel();
    m_model->UpdateAllChecked();
    // A read-only list selects its first source and announces it as if clicked, so a listener has
    // a current source from the start. An empty list announces nothing.
    if (!m_editable && !m_rows.isEmpty()) {
        oAlarmSrcTable->selectRow(0);
        CAlarmSrcBean first = m_rows.first().source;
        emit click_alarm_src(first);
    }
}

void AlarmConfigSrcList::AddAlarmSrc(const QList<CAlarmSrcBean>& sources)
{
    if (sources.isEmpty())
        return;
    int next = 1;
    // New keys start above the highest one in use: with keys 0 and 2 left, the next is 3. Counting
    // rows instead would give 2 again, and two rows would share a check.
    if (!m_rows.isEmpty()) {
        next = 0;
        for (const AlarmSrcRow& r : qAsConst(m_rows))
            next = qMax(next, r.key + 1);
    }
    for (const CAlarmSrcBean& s : sources) {
        bool present = false;
        // Rows appended in this same loop are searched too, so a source given twice is added once.
        for (const AlarmSrcRow& r : qAsConst(m_rows))
            present = present || r.source == s;
        if (!present)
            m_rows.append(AlarmSrcRow{next++, s});
    }
    m_model->RefreshModel();
}

void AlarmConfigSrcList::GetAlarmSrcList(QList<CAlarmSrcBean>& sources) const
{
    sources.clear();
    for (const AlarmSrcRow& r : m_rows)
        sources.append(r.source);
}

void AlarmConfigSrcList::on_btnSearch_clicked()
{
    // The item picked in the drop-down tree comes first, then the combo box's own index; with
    // neither, all types are shown.
    qint64 v = AlarmTypeComboBox::kAllData;
    if (QTreeWidgetItem* item = oAlarmTypeCbx->Tree()->currentItem())
        v = item->data(0, Qt::UserRole).toLongLong();
    else if (oAlarmTypeCbx->currentIndex() >= 0)
        v = oAlarmTypeCbx->currentData(Qt::UserRole).toLongLong();
    QList<qint64> types;
    if (v != AlarmTypeComboBox::kAllData) {
        // Values below 1206 are alarm types themselves, higher ones are groups to be expanded: 601
        // filters on 601 alone, 5002 on the types the service lists for that group.
        if (v < 1206) {
            types.append(v);
        } else {
            std::list<long long> group;
            CServiceManager::GetInstance()->GetAlarmType(int(v), group);
            for (long long t : group)
                types.append(t);
        }
    }
    m_model->SetTypeFilter(types, v == AlarmTypeComboBox::kAllData);
    // Checks are dropped with each search, so Delete cannot remove a row that the new filter has
    // hidden.
    m_model->ClearChecked();
    m_model->SetFilter(oKeyEdit->text());
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::OnClickTable(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    CAlarmSrcBean s = m_rows.at(index.row()).source;
    emit click_alarm_src(s);
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    const QList<qint64> marked = m_model->GetCheckedIds();
    if (marked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    for (qint64 key : marked) {
        // Rows are found by key because each removal shifts the positions. With keys 0, 1 and 2
        // and marks on 0 and 2, removing key 0 moves key 2 to position 1, where it is still found.
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).key == int(key)) {
                m_rows.removeAt(i);
                break;
            }
        }
    }
    m_model->ClearChecked();
    m_model->RefreshModel();
    // Applies the current type and keyword again, so the refreshed table keeps its filter.
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int section)
{
    if (m_editable)
        m_model->OnHeaderPressed(section);
}

#include "moc_alarm_config_src_list.cpp"
