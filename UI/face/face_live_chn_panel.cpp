#include "face/face_live_chn_panel.h"

#include "svc_face_records.h"

// --- playing registry ---------------------------------------------------------

void FaceLiveAddPlayingWnd(CHN_ID channel, N_HWND pane)
{
    PlayingWindowsOf(PlayingPage::Face).Add(channel, pane);
}

void FaceLiveRemovePlayingWnd(N_HWND pane)
{
    PlayingWindowsOf(PlayingPage::Face).Remove(pane);
}

bool FaceLiveIsPlayingChannel(CHN_ID channel)
{
    return PlayingWindowsOf(PlayingPage::Face).IsPlaying(channel);
}

// --- channel tree ---------------------------------------------------------------

FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{}

bool FaceLiveChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if ((device.capability & DEV_CAPABILITY_FACE) == 0 || device.kind == DEV_SUB_ACCESS_TERMINAL)
        return false;
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool FaceLiveChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if ((channel.ability & SvcFaceRecords::kAccessTerminalAbility) != 0)
        return false;
    overlayPictures.clear();
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool FaceLiveChnPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    return false;
}

bool FaceLiveChnPanel::GetDeviceButtons(const CDeviceBean&, ButtonList&, QStringList&)
{
    return false;
}

#include "moc_face_live_chn_panel.cpp"
