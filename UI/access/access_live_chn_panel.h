#pragma once

// The channel tree of the access realtime page: the access face terminals'
// cameras, without buttons, their playing panes marked from the page's
// playing registry (screen 16).

#include "live/live_video_chn_panel.h"

class AccessLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit AccessLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
};

// The access page's playing registry (screen 16) under the names its callers use.
void AccessLiveAddPlayingWnd(CHN_ID chn, N_HWND wnd);
void AccessLiveRemovePlayingWnd(N_HWND wnd);
bool AccessLiveIsPlayingChn(CHN_ID chn);
