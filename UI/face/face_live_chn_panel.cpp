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

// Access terminals and their cameras show on the access page instead.
FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent)
    : LiveNarrowChnPanel(
        [](const CDeviceBean& device) {
            return (device.capability & DEV_CAPABILITY_FACE) != 0
                   && device.kind != DEV_SUB_ACCESS_TERMINAL;
        },
        [](const CChannelBean& channel) {
            return (channel.ability & SvcFaceRecords::kAccessTerminalAbility) == 0;
        },
        parent)
{}

#include "moc_face_live_chn_panel.cpp"
