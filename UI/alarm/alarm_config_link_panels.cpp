/*
 * Implements the live view, preset and alarm output tables of an alarm plan, each filled from a
 * channel tree. The shared table class lays out the columns and handles Add, Delete and
 * select-all, while the subclasses convert rows to and from the plan's action lists and count the
 * rows held elsewhere. A row has its checkbox in column 0 and its channel id in the item of column
 * 1. That item is missing when the channel lookup failed, and saving skips such rows. InitTable
 * has to run before the other table methods.
 */
#include "alarm/alarm_config_link_panels.h"
#include "ui_alarm_config_link_live.h"
#include "ui_alarm_config_link_preset.h"
#include "ui_alarm_config_link_switch.h"

#include "dialogs/page_messages.h"
#include "trees/device_kinds.h"
#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace {

// In seconds. Used for new rows, for stored values that are not positive and for text that is not
// a number.
constexpr int kDefaultPlayTime = 30;

} // namespace

// Starts with a single entry carrying the stored preset as its data, so SaveActions can return it
// even if the list is never opened. Preset 0 stands for no preset and appears as a blank entry.
LinkPresetComboBox::LinkPresetComboBox(qint64 channel, int preset, QWidget* parent)
    : PresetComboBox(channel, parent)
{
    KeepChoiceByNumber();
    if (preset != 0)
        addItem(QString::number(preset), preset);
    else
        addItem(QStringLiteral(" "), 0);
    setCurrentIndex(0);
}

// type and mask narrow the panel's channel queries; byKind chooses the device test in
// AcceptDevice.
LinkChannelPanel::LinkChannelPanel(tagChannelType type, unsigned int mask, bool byKind,
                                   QWidget* parent)
    : DevicePanel(parent)
    , m_type(type)
    , m_mask(mask)
    , m_byKind(byKind)
{
    InitPanel(true, false, false, false);
}

void LinkChannelPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(deviceIds, m_type, m_mask,
                                                                         channelsByDevice)) {
        PageMessages::ShowError(rc);
    }
}

// The alarm output panel tests the device kind, the live view and preset panels the device class.
// alwaysShow is written only for an accepted device; otherwise the caller's value stands.
bool LinkChannelPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    const bool ok = m_byKind
                        ? DeviceKinds::AllWithSystem().contains(device.kind)
                        : (device.devClass == 0 || device.devClass == 4 || device.devClass == 5);
    if (ok)
        alwaysShow = false;
    return ok;
}

bool LinkChannelPanel::DigestRows(DigestQuery& query) const
{
    // The same pair as in GetDeviceChannels and GetExtChannels; the three have to be changed
    // together.
    query.parts = {{int(m_type), m_mask}};
    return true;
}

void LinkChannelPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager::GetInstance()->OrgGetExtChnList(organisationId, m_type, m_mask, channels);
}

LinkLivePanel::LinkLivePanel(QWidget* parent)
    : LinkChannelPanel(CHANNEL_TYPE_VIDEO, 1, false, parent)
{}

LinkPresetPanel::LinkPresetPanel(QWidget* parent)
    : LinkChannelPanel(CHANNEL_TYPE_VIDEO, 8, false, parent)
{}

LinkSwitchPanel::LinkSwitchPanel(QWidget* parent)
    : LinkChannelPanel(CHANNEL_TYPE_ALARM_OUT, 0, true, parent)
{}

AlarmConfigLinkTable::AlarmConfigLinkTable(QWidget* parent)
    : QWidget(parent)
{}

// Call it after setupUi, since the renaming below would otherwise defeat the connections made by
// name. The headers fix the column count: three for live view and preset, two for alarm output.
void AlarmConfigLinkTable::InitTable(LinkChannelPanel* tree, QTableWidget* table, QPushButton* add,
                                     QPushButton* del, QFrame* frame, const QStringList& headers,
                                     int secondWidth, bool leftHeaders)
{
    // Add and Delete were connected by their names while the form was built.
    oTree = tree;
    oTable = table;
    btnAdd = add;
    btnDel = del;
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    frame->setObjectName(QStringLiteral("TableViewframe"));
    oTable->setColumnCount(headers.size());
    oTable->setHorizontalHeaderLabels(headers);
    if (leftHeaders)
        oTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    oTable->setColumnWidth(0, 30);
    oTable->setColumnWidth(1, secondWidth);
    oTable->horizontalHeader()->setStretchLastSection(true);
    oTable->verticalHeader()->setDefaultSectionSize(25);
    oTable->verticalHeader()->hide();
    oTable->setMouseTracking(true);
    oTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The highlighted row plays no part in deleting; the checkboxes in column 0 decide that.
    oTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(oTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AlarmConfigLinkTable::checkAll);
}

// Gives -1 for a row without a channel item and 0 when the item's data is not a number.
qint64 AlarmConfigLinkTable::RowChannel(int row) const
{
    const QTableWidgetItem* item = oTable->item(row, 1);
    if (!item)
        return -1;
    bool ok = false;
    const qint64 id = item->data(Qt::UserRole).toLongLong(&ok);
    return ok ? id : 0;
}

bool AlarmConfigLinkTable::IsRowChecked(int row) const
{
    auto* box = qobject_cast<QCheckBox*>(oTable->cellWidget(row, 0));
    return box && box->isChecked();
}

void AlarmConfigLinkTable::SetRowChecked(int row, bool on)
{
    if (auto* box = qobject_cast<QCheckBox*>(oTable->cellWidget(row, 0)))
        box->setChecked(on);
}

// The row must already exist. The checkbox is placed before the lookup, so a row whose channel
// cannot be read can still be ticked and deleted. On false, callers leave the third cell empty.
bool AlarmConfigLinkTable::AddRow(int row, qint64 channel)
{
    auto* box = new QCheckBox(oTable);
    box->setChecked(false);
    oTable->setCellWidget(row, 0, box);
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) != 0)
        return false;
    auto* item = new QTableWidgetItem(QString::fromStdString(bean.name));
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(channel));
    oTable->setItem(row, 1, item);
    return true;
}

void AlarmConfigLinkTable::ClearRows()
{
    oTable->clearContents();
    oTable->setRowCount(0);
}

// Ticks every row unless all are ticked already, in which case it clears them. With 2 of 3 rows
// ticked, all ends up false and the third is ticked too.
void AlarmConfigLinkTable::checkAll(int section)
{
    if (section != 0 || oTable->rowCount() == 0)
        return;
    bool all = true;
    for (int r = 0; r < oTable->rowCount() && all; ++r)
        all = IsRowChecked(r);
    for (int r = 0; r < oTable->rowCount(); ++r)
        SetRowChecked(r, !all);
}

void AlarmConfigLinkTable::on_btnAdd_clicked()
{
    QList<qint64> checked;
    if (!oTree->GetCheckedChannels(checked, true) || checked.isEmpty())
        return;
    int rows = oTable->rowCount();
    // Channels that already have a row are dropped before the limits are tested, so picking them
    // again raises no message.
    for (int r = 0; r < rows; ++r)
        checked.removeAll(RowChannel(r));
    if (checked.isEmpty())
        return;
    // The two messages only inform; the loop below enforces the limits and adds what fits. With
    // room for 2 rows and 5 new channels, the message appears and the first 2 are added.
    if (rows + checked.size() > kMaxPerSource)
        PageMessages::ShowPop(0, tr("Up to %1 triggered actions are allowed.").arg(kMaxPerSource));
    const qint32 other = OtherSourcesCount();
    if (rows + other + checked.size() > kMaxPerPlan) {
        PageMessages::ShowPop(0, tr("Up to %1 triggered actions of the same type (live view, goto "
                                    "preset, or alarm output) are allowed in one alarm plan.")
                                     .arg(kMaxPerPlan));
    }
    for (qint64 channel : qAsConst(checked)) {
        if (rows >= kMaxPerSource || rows + other >= kMaxPerPlan)
            break;
        oTable->setRowCount(rows + 1);
        // The value 0 asks for the default cell: 30 seconds for live view, a blank entry for
        // preset. A row whose lookup failed stays in the table and counts towards both limits.
        if (AddRow(rows, channel))
            AddThirdCell(rows, channel, 0);
        ++rows;
    }
}

void AlarmConfigLinkTable::on_btnDel_clicked()
{
    // Runs from the bottom because removeRow moves later rows up. Counting upwards with rows 1 and
    // 2 ticked, removing row 1 would put the old row 2 in its place and the loop would step past
    // it.
    for (int r = oTable->rowCount() - 1; r >= 0; --r) {
        if (IsRowChecked(r))
            oTable->removeRow(r);
    }
}

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent)
    : AlarmConfigLinkTable(parent)
    , ui(new Ui::AlarmConfigLinkLive)
{
    ui->setupUi(this);
    InitTable(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame,
              {QStringLiteral("\u221A"), tr("Channel"), tr("Play Time(s)")}, 95, false);
}

AlarmConfigLinkLive::~AlarmConfigLinkLive()
{
    // Frees only the generated form object; the widgets are children of this one and are destroyed
    // with it.
    delete ui;
}

void AlarmConfigLinkLive::AddThirdCell(int row, qint64, int value)
{
    auto* edit = new CustomEdit(oTable);
    edit->SetNumberRange(3600, 5);
    // Both the 0 passed by Add and a negative stored value become 30 here.
    edit->setText(QString::number(value > 0 ? value : kDefaultPlayTime));
    oTable->setCellWidget(row, 2, edit);
}

// The count comes back through the signal's argument, so the receiver must be connected directly;
// a queued call would arrive after the return. With no receiver the result is 0.
qint32 AlarmConfigLinkLive::OtherSourcesCount()
{
    qint32 count = 0;
    emit link_live_changed(count);
    return count;
}

void AlarmConfigLinkLive::LoadActions(const std::list<CLinkLiveBean>& list)
{
    ClearRows();
    for (const CLinkLiveBean& b : list) {
        const int row = oTable->rowCount();
        // The table grows first because items and cell widgets can only be set in an existing row.
        oTable->setRowCount(row + 1);
        if (AlarmConfigLinkTable::AddRow(row, b.channelId))
            AddThirdCell(row, b.channelId, b.playTime == -1 ? kDefaultPlayTime : b.playTime);
    }
}

void AlarmConfigLinkLive::SaveActions(std::list<CLinkLiveBean>& list) const
{
    list.clear();
    for (int r = 0; r < oTable->rowCount(); ++r) {
        // Without this item there is no channel id to save, so an action whose channel lookup
        // failed is left out of the list.
        if (!oTable->item(r, 1))
            continue;
        CLinkLiveBean b;
        b.channelId = RowChannel(r);
        b.playTime = kDefaultPlayTime;
        if (auto* edit = qobject_cast<QLineEdit*>(oTable->cellWidget(r, 2))) {
            bool ok = false;
            const int v = edit->text().toInt(&ok, 10);
            b.playTime = ok ? v : kDefaultPlayTime;
        }
        list.push_back(b);
    }
}

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : AlarmConfigLinkTable(parent)
    , ui(new Ui::AlarmConfigLinkPreset)
{
    ui->setupUi(this);
    InitTable(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame,
              {QStringLiteral("\u221A"), tr("Channel"), tr("Preset")}, 95, true);
}

AlarmConfigLinkPreset::~AlarmConfigLinkPreset()
{
    delete ui;
}

void AlarmConfigLinkPreset::AddRow(int row, qint64 channel, int preset)
{
    // The qualifier is required: the three-argument AddRow hides the base class's version.
    if (AlarmConfigLinkTable::AddRow(row, channel))
        AddThirdCell(row, channel, preset);
}

void AlarmConfigLinkPreset::AddThirdCell(int row, qint64 channel, int value)
{
    oTable->setCellWidget(row, 2, new LinkPresetComboBox(channel, value, oTable));
}

// Gets its number from the receiver of the signal, as the live view table does.
qint32 AlarmConfigLinkPreset::OtherSourcesCount()
{
    qint32 count = 0;
    emit link_preset_changed(count);
    return count;
}

void AlarmConfigLinkPreset::LoadActions(const std::list<CLinkPresetBean>& list)
{
    ClearRows();
    for (const CLinkPresetBean& b : list) {
        const int row = oTable->rowCount();
        oTable->setRowCount(row + 1);
        AddRow(row, b.channelId, b.presetNo);
    }
}

void AlarmConfigLinkPreset::SaveActions(std::list<CLinkPresetBean>& list) const
{
    list.clear();
    for (int r = 0; r < oTable->rowCount(); ++r) {
        if (!oTable->item(r, 1))
            continue;
        CLinkPresetBean b;
        b.channelId = RowChannel(r);
        auto* box = qobject_cast<QComboBox*>(oTable->cellWidget(r, 2));
        // A missing box or no selection is saved as 0, the value of the blank entry, so it loads
        // as blank again.
        b.presetNo = box && box->currentIndex() >= 0 ? box->currentData(Qt::UserRole).toInt() : 0;
        list.push_back(b);
    }
}

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : AlarmConfigLinkTable(parent)
    , ui(new Ui::AlarmConfigLinkSwitch)
{
    ui->setupUi(this);
    InitTable(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame,
              {QStringLiteral("\u221A"), tr("Alarm Output")}, 200, true);
}

AlarmConfigLinkSwitch::~AlarmConfigLinkSwitch()
{
    delete ui;
}

qint32 AlarmConfigLinkSwitch::OtherSourcesCount()
{
    qint32 count = 0;
    emit link_switch_changed(count);
    return count;
}

void AlarmConfigLinkSwitch::LoadActions(const std::list<CLinkSwitchBean>& list)
{
    ClearRows();
    for (const CLinkSwitchBean& b : list) {
        const int row = oTable->rowCount();
        oTable->setRowCount(row + 1);
        // The result can be ignored because this table has no third column to fill.
        AlarmConfigLinkTable::AddRow(row, b.channelId);
    }
}

void AlarmConfigLinkSwitch::SaveActions(std::list<CLinkSwitchBean>& list) const
{
    list.clear();
    for (int r = 0; r < oTable->rowCount(); ++r) {
        if (!oTable->item(r, 1))
            continue;
        // The channel id is all that is saved for an output; the row has no further setting.
        CLinkSwitchBean b;
        b.channelId = RowChannel(r);
        list.push_back(b);
    }
}

#include "moc_alarm_config_link_panels.cpp"
