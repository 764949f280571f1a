/*
 * Supplies the base tree with audio channels that can talk and turns clicks on them into signals.
 * The base class asks the overrides which devices and channels to take, and they query the service
 * by audio mask. Voice states arrive through m_voice; when the talking channel changes, the tree
 * is refreshed and AcceptChannel puts the mark on its new place.
 */
#include "audio/intercom_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "skin/style_sheet.h"

namespace {

const char* const kIntercomLogSource = "UI/intercom_form";

} // namespace

IntercomPanel::IntercomPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(false, true, false, false);
    // Attached before the current state is read, so a change between the two steps is not missed.
    m_voice.Attach(&CServiceManager::AvAttachVoiceTalkManager,
                   &CServiceManager::AvDetachVoiceTalkManager);
    // A talk under way before the panel was made is marked from the start.
    CVoiceStateInfo state;
    if (svc()->AvGetVoiceStatus(state) == 0)
        OnVoiceStatus(state);
}

void IntercomPanel::OnVoiceStatus(const CVoiceStateInfo& state)
{
    // No talk is kept as -1. With 7 talking, another state for 7 returns early, while one with
    // nTalkFlag 0 gives -1 and refreshes the tree.
    const CHN_ID talking = state.lTalkChnId > 0 && state.nTalkFlag ? state.lTalkChnId : -1;
    if (talking == m_talking)
        return;
    // Stored before the refresh, because AcceptChannel reads it while the tree is filled.
    m_talking = talking;
    RefreshTreeLater();
}

// Device classes outside this list are refused before the base class is asked.
bool IntercomPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    switch (device.devClass) {
    case 0:
    case 4:
    case 5:
    case 8: return LogicDevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

bool IntercomPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // Cleared before the base call, so that what the base adds is kept along with the mark.
    overlayPictures.clear();
    // The test for m_talking >= 0 keeps the "no talk" value -1 from matching a channel whose id is
    // -1.
    if (m_talking >= 0 && channel.chnId == m_talking)
        overlayPictures << StyleSheet::GetInstance()->GetStyle(StyleId::STATUS_INTERCOM_SIGN);
    return LogicDevicePanel::AcceptChannel(channel, overlayPictures);
}

void IntercomPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                      std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    // Asks with the TALK_ANY mask, where the two organisation queries below use TALK.
    const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_TALK_ANY,
                                            channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

void IntercomPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    // Emptied first so that no earlier entries remain. A failure here shows no message, unlike in
    // the other two queries.
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_TALK, channels);
}

void IntercomPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_TALK,
                                             channels);
    if (rc != 0)
        ShowError(rc);
}

TreeItem* IntercomPanel::ClickedItem(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        UiLog(3, kIntercomLogSource, __LINE__, QStringLiteral("Invalid index"));
        return nullptr;
    }
    TreeItem* item = Model()->ItemOf(index);
    if (!item)
        UiLog(4, kIntercomLogSource, __LINE__, QStringLiteral("pItem is null"));
    return item;
}

void IntercomPanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    Q_UNUSED(buttonId)
    TreeItem* item = ClickedItem(index);
    if (!item)
        return;
    // An offline node is logged but still selected; the form tests the status again before it
    // starts a talk.
    if (!SvcIsOnlineStatus(item->bean.status))
        UiLog(2, kIntercomLogSource, __LINE__,
              QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
    // The kind goes along so that the receiver can tell an audio channel from a device or group.
    emit sel_changed(TREE_NODE_TYPE_E(item->bean.kind), TreeIdToInt64(item->bean.id));
}

void IntercomPanel::onTreeItemDoubleClicked(const QModelIndex& index)
{
    TreeItem* item = ClickedItem(index);
    if (!item)
        return;
    // Offline nodes stop here whatever their kind; an online node that is not an audio channel is
    // passed over silently.
    if (!SvcIsOnlineStatus(item->bean.status)) {
        UiLog(2, kIntercomLogSource, __LINE__,
              QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return;
    }
    if (item->bean.kind == TREE_NODE_AUDIO)
        emit play_audio(TreeIdToInt64(item->bean.id));
}

#include "moc_intercom_panel.cpp"
