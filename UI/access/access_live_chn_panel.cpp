#include "access/access_live_chn_panel.h"

#include "video/playing_windows.h"

#include "svc_codes.h"
#include "svc_face_records.h"

// --- playing registry ---------------------------------------------------------

void AccessLiveAddPlayingWnd(CHN_ID chn, N_HWND wnd)
{
    PlayingWindowsOf(PlayingPage::Access).Add(chn, wnd);
}

void AccessLiveRemovePlayingWnd(N_HWND wnd)
{
    PlayingWindowsOf(PlayingPage::Access).Remove(wnd);
}

bool AccessLiveIsPlayingChn(CHN_ID chn)
{
    return PlayingWindowsOf(PlayingPage::Access).IsPlaying(chn);
}

// --- channel tree ---------------------------------------------------------------

AccessLiveChnPanel::AccessLiveChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{}

bool AccessLiveChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (device.kind != DEV_SUB_ACCESS_TERMINAL)
        return false;
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool AccessLiveChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // The tree's model marks the playing cameras from the registry.
    overlayPictures.clear();
    if ((channel.ability & SvcFaceRecords::kAccessTerminalAbility) == 0)
        return false;
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool AccessLiveChnPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    return false;
}

bool AccessLiveChnPanel::GetDeviceButtons(const CDeviceBean&, ButtonList&, QStringList&)
{
    return false;
}

#include "moc_access_live_chn_panel.cpp"
