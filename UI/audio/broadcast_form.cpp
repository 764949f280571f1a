/*
 * Lets the operator collect audio channels in a table and broadcast the microphone to them.
 * Checked channels from the panel go into the list, and start, stop, volume and mute requests go
 * to the service. The service's voice state comes back through SetVoiceStatus, which rebuilds the
 * table and updates the play control. While a broadcast runs, edits to the list are sent to the
 * service; otherwise they change only the table. Bursts of service events are gathered by one-shot
 * timers before anything is refreshed.
 */
#include "audio/broadcast_form.h"

#include "audio/intercom_play_ctrl.h"
#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const char* const kBroadcastLogSource = "UI/broadcast_form";
// Delay between the first event of a burst and the one refresh that answers it.
constexpr int kBroadcastRefreshMs = 500;
constexpr int kBroadcastVolumeMs = 200;

// The values are table column indexes, and the header labels in the constructor follow the same
// order. BC_COL_COUNT must stay last, as it sets the number of columns.
enum BroadcastColumn {
    BC_COL_CHECK = 0,
    BC_COL_NO = 1,
    BC_COL_NAME = 2,
    BC_COL_TYPE = 3,
    BC_COL_STATUS = 4,
    BC_COL_AUDIO = 5,
    BC_COL_DELETE = 6,
    BC_COL_COUNT = 7
};

void broadcastPopError(int code)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), QString(), -1, QString()));
}

std::list<long long> broadcastIds(const QList<CHN_ID>& ids)
{
    return std::list<long long>(ids.begin(), ids.end());
}

} // namespace

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

bool BroadcastPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // Only these three classes are passed on, and the base class may still refuse them. Any other
    // class is refused here without touching alwaysShow.
    switch (device.devClass) {
    case 0:
    case 4:
    case 5: return LogicDevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

void BroadcastPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                       std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    // The mask narrows the query to channels for broadcasting. On failure the message is shown and
    // the map is left as the call left it.
    const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_BROADCAST,
                                            channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

void BroadcastPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    // Emptied first, so entries of an earlier query cannot remain. A failure of this query brings
    // no message, unlike the other two.
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_BROADCAST, channels);
}

void BroadcastPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_BROADCAST,
                                             channels);
    if (rc != 0)
        ShowError(rc);
}

BroadcastForm::BroadcastForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BroadcastForm"));
    // Volumes shown until the first voice state arrives: m_state is handed to the play control at
    // the end of the constructor and replaced as a whole by SetVoiceStatus.
    m_state.nSpeakerVolume = 100;
    m_state.nMicVolume = 100;
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    m_panel = new BroadcastPanel(splitter);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    auto* right = new QWidget(splitter);
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setSpacing(0);
    rightBox->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    auto* add = new CustomMainBtn(right);
    add->setText(tr("Add"));
    add->setObjectName(QStringLiteral("btnAdd"));
    auto* del = new CustomIconBtn(right);
    del->setText(tr("Delete"));
    del->setObjectName(QStringLiteral("btnDel"));
    m_filterEdit = new QLineEdit(right);
    m_filterEdit->setObjectName(QStringLiteral("searchEdit"));
    tools->addWidget(add);
    tools->addWidget(del);
    tools->addStretch(1);
    tools->addWidget(m_filterEdit);
    rightBox->addLayout(tools);

    m_table = new CustomTableWdt(right);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(BC_COL_COUNT);
    m_table->setHorizontalHeaderLabels(
        {QString(), tr("No."), tr("Name"), tr("Type"), tr("Status"), tr("Audio"), tr("Delete")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    rightBox->addWidget(m_table, 1);

    m_playCtrl = new IntercomPlayCtrl(right);
    m_playCtrl->SetPaneKind(1);
    m_playCtrl->m_bIntercomMode = false;
    rightBox->addWidget(m_playCtrl);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // Builds the three one-shot timers alike. Each is a child of the form, so it is deleted with
    // it, and each runs its slot once per start.
    auto singleShot = [this](int ms, void (BroadcastForm::*slot)()) {
        auto* timer = new ClockTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        connect(timer, &ClockTimer::timeout, this, slot);
        return timer;
    };
    m_chnListTimer = singleShot(kBroadcastRefreshMs, &BroadcastForm::OnRefreshChnList);
    m_broadcastTimer = singleShot(kBroadcastRefreshMs, &BroadcastForm::OnRefreshBroadcast);
    m_micTimer = singleShot(kBroadcastVolumeMs, &BroadcastForm::OnSetMicVol);

    connect(add, &QPushButton::clicked, this, &BroadcastForm::on_btnAdd_clicked);
    connect(del, &QPushButton::clicked, this, &BroadcastForm::on_btnDel_clicked);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &BroadcastForm::onFilter);
    connect(m_playCtrl, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(m_playCtrl, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(m_playCtrl, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(m_playCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &BroadcastForm::OnSetSpeakerVol);
    connect(m_playCtrl, &IntercomPlayCtrl::ctrl_broadcast, this, &BroadcastForm::OnCtrlBroadcast);
    m_playCtrl->SetVoiceStatus(m_state);
    // Comes last because OnReportEvent uses the timers made above: events may be delivered only
    // once those exist.
    m_events.Attach({EVENT_GROUP_BROADCAST, EVENT_GROUP_DEVICE});
}

bool BroadcastForm::Broadcasting() const
{
    // Both parts are needed: a state with the flag on but no channels counts as not broadcasting,
    // so edits then stay in the table and rows show no status.
    return m_state.bBroadcastOn && !m_state.broadcastChns.empty();
}

std::list<CBatchTaskResult> BroadcastForm::DefaultResults(const QList<CHN_ID>& ids)
{
    std::list<CBatchTaskResult> out;
    for (CHN_ID id : ids) {
        // Only the id is filled in; the other fields keep the values the type gives them. This
        // turns a plain id list into the form FillTable takes.
        CBatchTaskResult r;
        r.lId = id;
        out.push_back(r);
    }
    return out;
}

void BroadcastForm::on_btnAdd_clicked()
{
    QList<qint64> checked;
    if (!m_panel->GetCheckedChannels(checked, true))
        return;
    // Works on a copy, since m_channels must match the rows and is changed only by FillTable.
    QList<CHN_ID> working = m_channels;
    for (qint64 id : checked) {
        if (working.contains(id))
            continue;
        // Channels taken before the limit are kept. With one place left and three new channels
        // checked, the first is added, the second brings the message and the third is not looked
        // at.
        if (working.size() >= SVC_BROADCAST_MAX_CHANNELS) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("Up to %1 channels are allowed.").arg(SVC_BROADCAST_MAX_CHANNELS),
                       QString(), -1, QString()));
            break;
        }
        working.append(id);
    }
    // During a broadcast the table is not touched here: the rows follow with the next voice state.
    // Without one, no service call is made and the table is filled at once.
    if (Broadcasting()) {
        if (const int rc = svc()->AvModifyBroadcast(broadcastIds(working)))
            broadcastPopError(rc);
    } else {
        FillTable(DefaultResults(working));
    }
    m_panel->ClearChecked();
}

void BroadcastForm::ApplyList(const QList<CHN_ID>& channels)
{
    // The service gets the whole list as it is to be, not the difference. If it refuses, the table
    // keeps its old rows and so still matches m_channels.
    if (Broadcasting()) {
        if (const int rc = svc()->AvModifyBroadcast(broadcastIds(channels))) {
            broadcastPopError(rc);
            return;
        }
    }
    FillTable(DefaultResults(channels));
}

CHN_ID BroadcastForm::RowChannel(QWidget* cellWidget)
{
    if (!cellWidget || !cellWidget->parentWidget())
        return -1;
    // The parent is the container set as the cell widget. Its position is in viewport coordinates,
    // which indexAt expects. With rows 30 pixels high and nothing hidden or scrolled, a container
    // at y 60 gives row 2. The row is looked up at each use, so no stored number can go stale.
    const int row = m_table->indexAt(cellWidget->parentWidget()->frameGeometry().topLeft()).row();
    if (row < 0) {
        UiLog(4, kBroadcastLogSource, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return -1;
    }
    QTableWidgetItem* item = m_table->item(row, BC_COL_NO);
    if (!item) {
        UiLog(4, kBroadcastLogSource, __LINE__, QStringLiteral("pItem is null"));
        return -1;
    }
    // The channel id is kept in the user data of the "No." cell. The visible number there is only
    // the row position plus one.
    return item->data(Qt::UserRole).toLongLong();
}

void BroadcastForm::OnDelChn()
{
    // Needs to be called through a signal: sender() is what tells which row's button was clicked.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const CHN_ID id = RowChannel(button);
    // RowChannel answers -1 when it finds no row, so negative ids end the action here.
    if (id < 0)
        return;
    QList<CHN_ID> working = m_channels;
    working.removeAll(id);
    ApplyList(working);
}

void BroadcastForm::on_btnDel_clicked()
{
    if (m_table->rowCount() == 0)
        return;
    // The checks are collected into a copy and the table is rebuilt once afterwards, so no row
    // moves during the loop.
    QList<CHN_ID> working = m_channels;
    bool any = false;
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        QTableWidgetItem* check = m_table->item(row, BC_COL_CHECK);
        QTableWidgetItem* no = m_table->item(row, BC_COL_NO);
        // A checked row counts even while the name filter hides it.
        if (check && no && check->checkState() == Qt::Checked) {
            working.removeAll(no->data(Qt::UserRole).toLongLong());
            any = true;
        }
    }
    // An empty table returned silently above; this message is for a filled table with nothing
    // checked.
    if (!any) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select at least one record."), QString(), -1, QString()));
        return;
    }
    ApplyList(working);
}

void BroadcastForm::OnComboxSelChanged(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box || index < 0)
        return;
    const CHN_ID id = RowChannel(box);
    if (id < 0)
        return;
    // The item data is what the service gets: 1 for On, 0 for Off, as InsertRow set them.
    if (const int rc = svc()->AvCtrlBroadcastVoice(id, box->itemData(index).toInt()))
        broadcastPopError(rc);
}

void BroadcastForm::FillTable(const std::list<CBatchTaskResult>& results)
{
    m_table->clearContents();
    m_table->setRowCount(0);
    // Callers pass lists that are separate from m_channels, so clearing it cannot empty the input.
    // DefaultResults(m_channels) has already copied the ids.
    m_channels.clear();
    for (const CBatchTaskResult& r : results) {
        // Channels whose information cannot be read get no row and leave the list, which keeps
        // rows and m_channels in step. For results 11, 12 and 13 with 12 unknown, two rows remain
        // and m_channels holds 11 and 13.
        if (InsertRow(r))
            m_channels.append(r.lId);
    }
}

bool BroadcastForm::InsertRow(const CBatchTaskResult& result)
{
    CChannelBean channel;
    channel.type = CHANNEL_TYPE_AUDIO;
    // Checked before the row count grows, so a failed lookup leaves no blank row.
    if (svc()->GetChnInfo(result.lId, channel) != 0)
        return false;
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setCheckState(Qt::Unchecked);
    m_table->setItem(row, BC_COL_CHECK, check);
    auto* no = new QTableWidgetItem(QString::number(row + 1));
    no->setData(Qt::UserRole, qint64(result.lId));
    m_table->setItem(row, BC_COL_NO, no);
    const QString name = QString::fromStdString(channel.name);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setData(Qt::UserRole, qint64(result.lId));
    m_table->setItem(row, BC_COL_NAME, nameItem);
    m_table->setItem(
        row, BC_COL_TYPE,
        new QTableWidgetItem(channel.ipcFlag ? QStringLiteral("IPC") : QStringLiteral("NVR")));
    // Stays blank without a broadcast. During one, a non-zero result shows its error text, and
    // zero shows that the channel is in use.
    QString status;
    if (Broadcasting())
        status = result.nResult ? TxtErrCode::GetInstance()->GetErrTextInline(result.nResult)
                                : tr("Broadcast in use");
    m_table->setItem(row, BC_COL_STATUS, new QTableWidgetItem(status));

    auto* audioCell = new QWidget(m_table);
    auto* audioBox = new QHBoxLayout(audioCell);
    audioBox->setContentsMargins(0, 0, 0, 0);
    auto* combo = new QComboBox(audioCell);
    combo->setView(new QListView(combo));
    combo->addItem(tr("On"), 1);
    combo->addItem(tr("Off"), 0);
    // All three must hold: a broadcast runs, this channel joined it without an error, and its
    // ability bits include one of the broadcast mask.
    const bool live = Broadcasting() && result.nResult == 0
                      && (channel.ability & SVC_AUDIO_MASK_BROADCAST);
    // Index 0 is On; -1 leaves the box without a choice.
    combo->setCurrentIndex(live ? 0 : -1);
    // Muting one channel is offered while it takes the broadcast.
    combo->setEnabled(live);
    // activated is emitted for the user's choice only, so setting the index in code sends nothing
    // to the service.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this,
            &BroadcastForm::OnComboxSelChanged);
    audioBox->addWidget(combo);
    m_table->setCellWidget(row, BC_COL_AUDIO, audioCell);

    auto* delCell = new QWidget(m_table);
    auto* delBox = new QHBoxLayout(delCell);
    delBox->setContentsMargins(0, 0, 0, 0);
    auto* delBtn = new QPushButton(delCell);
    delBtn->setObjectName(QStringLiteral("btnRowDelete"));
    connect(delBtn, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
    delBox->addWidget(delBtn);
    m_table->setCellWidget(row, BC_COL_DELETE, delCell);
    // Applies the current search to the new row, so a rebuilt table stays filtered. With "gate" as
    // the filter, "North Gate" is shown and "Yard" is hidden.
    m_table->setRowHidden(row, !name.contains(m_filter, Qt::CaseInsensitive));
    return true;
}

void BroadcastForm::onFilter(const QString& text)
{
    // Kept for rows inserted later. Filtering only hides rows: m_channels is unchanged, so a
    // broadcast also goes to the channels out of sight.
    m_filter = text;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* item = m_table->item(row, BC_COL_NAME);
        m_table->setRowHidden(row, !item || !item->text().contains(text, Qt::CaseInsensitive));
    }
}

bool BroadcastForm::IsVoiceBusy()
{
    CVoiceOpenState open;
    // Preset because the result code of the query is not read: if the call fills nothing in, state
    // 0 counts as not busy.
    open.nState = 0;
    open.lChnId = -1;
    svc()->QueryVoiceStatus(open);
    // State 1 is a start still in progress and 3 a close still in progress, as the messages below
    // tell. Other states do not hold up a broadcast.
    if (open.nState != 1 && open.nState != 3)
        return false;
    CChannelBean channel;
    // The channel is needed only for its name. If it cannot be read, no message appears, but the
    // answer is still busy.
    if (svc()->GetChnInfo(open.lChnId, channel) == 0) {
        const QString text =
            open.nState == 1
                ? tr("Still processing the request to start audio from %1. Please wait.")
                : tr("Still processing the request to close audio from %1. Please wait.");
        MyMessagBox::ShowMessage(2, text.arg(QString::fromStdString(channel.name)));
    }
    return true;
}

bool BroadcastForm::CheckAudioConflicts()
{
    // Returns true when the broadcast may go on. A talk counts only with both a positive channel
    // id and its flag set.
    if (!(m_state.lTalkChnId > 0 && m_state.nTalkFlag))
        return true;
    CChannelBean channel;
    channel.type = CHANNEL_TYPE_AUDIO;
    // Without a name there is nothing to ask about, so the broadcast goes on unasked.
    if (svc()->GetChnInfo(m_state.lTalkChnId, channel) != 0)
        return true;
    // Only the answer 1 lets the start go on. This method just asks: it makes no call that ends
    // the talk.
    return MyMessagBox::ShowMessage(1, tr("Two-way audio is in use with channel %1. Stop now?")
                                           .arg(QString::fromStdString(channel.name)))
           == 1;
}

void BroadcastForm::OnCtrlBroadcast(bool start)
{
    // Stopping skips the checks below and does not look at Broadcasting(), so RefreshPage and
    // ResetPage can call it in any state.
    if (!start) {
        if (const int rc = svc()->AvStopBroadcast())
            broadcastPopError(rc);
        return;
    }
    // The busy test comes first: while a talk is opening or closing, the operator is not asked
    // about stopping it.
    if (IsVoiceBusy() || !CheckAudioConflicts())
        return;
    if (m_channels.isEmpty()) {
        // With no channels nothing is sent to the service, so no new state can be expected from
        // it. The control is given the last known state again instead.
        m_playCtrl->SetVoiceStatus(m_state);
        return;
    }
    // The rows are not changed here; they get their status when the service's state arrives in
    // SetVoiceStatus.
    if (const int rc = svc()->AvStartBroadcast(broadcastIds(m_channels)))
        broadcastPopError(rc);
}

void BroadcastForm::SetVoiceStatus(CVoiceStateInfo* state)
{
    if (!state)
        return;
    // Stored before anything else, because Broadcasting() and InsertRow read m_state rather than
    // the argument.
    m_state = *state;
    // Three cases. A running broadcast shows the service's channels and results. A stopped one
    // that still names channels keeps the present rows, now without status, ready for another
    // start. An empty list clears the table, including channels the operator had only collected.
    if (Broadcasting())
        FillTable(m_state.broadcastChns);
    else if (!m_state.broadcastChns.empty())
        FillTable(DefaultResults(m_channels));
    else
        FillTable({});
    m_playCtrl->SetVoiceStatus(m_state);
}

void BroadcastForm::OnSetMute(bool mute)
{
    if (const int rc = mute ? svc()->AvMicClose() : svc()->AvMicOpen())
        broadcastPopError(rc);
}

void BroadcastForm::OnSetSilent(bool silent)
{
    if (const int rc = silent ? svc()->AvSpeakerClose() : svc()->AvSpeakerOpen())
        broadcastPopError(rc);
}

void BroadcastForm::OnSetMicVolTimer(int volume)
{
    m_micVolume = volume;
    // The running timer is not restarted, so a long drag still sends a value about every 200 ms.
    // If 40, 55 and 70 arrive within one interval, only 70 is sent.
    if (!m_micTimer->isActive())
        m_micTimer->start();
}

void BroadcastForm::OnSetMicVol()
{
    if (const int rc = svc()->AvSetMicVolume(m_micVolume))
        broadcastPopError(rc);
}

void BroadcastForm::OnSetSpeakerVol(int volume)
{
    // Sent at once for each change, without the timer the microphone volume goes through.
    if (const int rc = svc()->AvSetSpeakerVolume(volume))
        broadcastPopError(rc);
}

void BroadcastForm::OnReportEvent(const ServiceEvent& event)
{
    // A change of the channel list gets its own timer; any other event of the two attached groups
    // leads to a broadcast status refresh.
    ClockTimer* timer = event.code == SvcEvent::CHANNELS_CHANGED ? m_chnListTimer
                                                                 : m_broadcastTimer;
    // Only the first event of a burst starts the timer. Twenty events within 500 ms cause one
    // refresh, and a steady stream cannot put it off.
    if (!timer->isActive())
        timer->start();
}

void BroadcastForm::OnRefreshChnList()
{
    for (CHN_ID id : m_channels) {
        CChannelBean channel;
        channel.type = CHANNEL_TYPE_AUDIO;
        if (svc()->GetChnInfo(id, channel) != 0) {
            // One missing channel is enough, since the rebuild looks up every id again and drops
            // all that fail. The return must follow: FillTable has changed the m_channels this
            // loop walks through.
            FillTable(DefaultResults(m_channels));
            return;
        }
    }
}

void BroadcastForm::OnRefreshBroadcast()
{
    // Only asks the service to refresh; the table is not touched here.
    svc()->AvRefreshBroadcastStatus();
}

void BroadcastForm::RefreshPage(bool endVoice)
{
    // The old broadcast is stopped before the panel reloads and the rows are cleared, so nothing
    // of the earlier session stays in the list.
    if (endVoice)
        OnCtrlBroadcast(false);
    m_panel->Reload();
    // A form made in this session lists the broadcast under way, if any.
    if (endVoice)
        FillTable({});
}

void BroadcastForm::ResetPage()
{
    // Stops the broadcast but leaves the rows alone; a later voice state or RefreshPage(true)
    // clears them.
    OnCtrlBroadcast(false);
}

#include "moc_broadcast_form.cpp"
