/*
 * Narrows the inherited tree to what can be played back: the device, group and digest hooks use
 * one ability mask derived from the record source, so their answers agree. The hooks run while the
 * tree is being built and read the fields the setters write; SetPlaybackFamily also sets the panel
 * up again, the other setters only store their value. In the smart family a click is reported
 * through select_chn as well.
 */
#include "trees/playback_video_chn_panel.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "service_manager.h"
#include "skin/style_sheet.h"

namespace {

constexpr int kSearchedMarkStyle = 279;
const char* const kStarWhite = ":/piccommon/button/star_white.png";
const char* const kStarOrange = ":/piccommon/button/star_orange.png";

} // namespace

// Virtual calls made during this constructor stop at this class, so a subclass with hooks of its
// own takes the DeferLoad constructor and loads its tree afterwards.
PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent, DeferLoad)
    : LogicDevicePanel(parent)
{}

void PlaybackVideoChnPanel::SetPlaybackFamily(int family)
{
    // Stored before InitPanel, since AcceptChannel reads the family. The class also has a method
    // named PlaybackFamily, but a name before :: is looked up among namespaces and types only, so
    // the constant is found.
    m_family = family;
    InitPanel(family != PlaybackFamily::SMART, false, false, false);
}

void PlaybackVideoChnPanel::OnShowColFlag(bool show)
{
    m_showCollect = show;
}

void PlaybackVideoChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, AbilityMask(), channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

bool PlaybackVideoChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // Any other class is refused here; these four still have to pass the base's own test.
    switch (device.devClass) {
    case 0:
    case 4:
    case 5:
    case 8: return DevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

bool PlaybackVideoChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if (m_family == PlaybackFamily::SMART && channel.smart == 0)
        return false;
    overlayPictures.clear();
    // This is a linear search for each channel row, so the cost is rows times search results.
    if (m_searchedChns.contains(channel.chnId))
        overlayPictures.append(StyleSheet::GetInstance()->GetStyle(kSearchedMarkStyle));
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool PlaybackVideoChnPanel::GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                                              QStringList& hoverPictures)
{
    if (!m_showCollect)
        return false;
    // Button 0 asks to add the channel to a favourites folder, 1 to take it out.
    // Every row shows one of the two, so both lists are made once and shared
    // by the rows: a copy of a Qt list is a reference, where lists made per
    // row cost several allocations each on a site of tens of thousands.
    static const QString kAddPicture = QString::fromLatin1(kStarWhite);
    static const QString kRemovePicture = QString::fromLatin1(kStarOrange);
    static const ButtonList kAddButtons{qMakePair(0, kAddPicture)};
    static const ButtonList kRemoveButtons{qMakePair(1, kRemovePicture)};
    static const QStringList kAddHover{kAddPicture};
    static const QStringList kRemoveHover{kRemovePicture};
    const bool favourite = channel.favourite == 1;
    // Appended, so entries already in the caller's lists stay. Buttons and hover pictures must
    // switch on the same flag to show the same star.
    buttons += favourite ? kRemoveButtons : kAddButtons;
    hoverPictures += favourite ? kRemoveHover : kAddHover;
    return true;
}

bool PlaybackVideoChnPanel::DigestRows(DigestQuery& query) const
{
    // The channels with local recordings are the store's list, not the digest's.
    if (m_recordSource == kLocalSource)
        return false;
    query.parts = {{CHANNEL_TYPE_VIDEO, AbilityMask()}};
    return true;
}

void PlaybackVideoChnPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager::GetInstance()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO, 6,
                                                     channels);
}

void PlaybackVideoChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      AbilityMask(), channels);
    if (rc != 0)
        ShowError(rc);
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    if (index.row() < 0 || index.column() < 0 || !index.model()
        || m_family != PlaybackFamily::SMART)
        return;
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        UiLog(4, "UI/playback_form", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // A row that is not a channel reports -1, so receivers must handle an id that names no
    // channel.
    emit select_chn(item->bean.kind == TREE_NODE_CHANNEL ? TreeIdToInt64(item->bean.id) : -1);
}

#include "moc_playback_video_chn_panel.cpp"
