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
    : LiveNarrowChnPanel(
        [](const CDeviceBean& device) { return device.kind == DEV_SUB_ACCESS_TERMINAL; },
        [](const CChannelBean& channel) {
            return (channel.ability & SvcFaceRecords::kAccessTerminalAbility) != 0;
        },
        parent)
{}

#include "moc_access_live_chn_panel.cpp"
