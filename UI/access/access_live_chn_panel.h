#pragma once

// The channel tree of the access realtime page: the access face terminals'
// cameras, without buttons, their playing panes marked from the page's
// playing registry (screen 16).

#include "panels/live_narrow_chn_panel.h"

class AccessLiveChnPanel : public LiveNarrowChnPanel
{
    Q_OBJECT
public:
    explicit AccessLiveChnPanel(QWidget* parent = nullptr);
};

// The access page's playing registry (screen 16) under the names its callers use.
void AccessLiveAddPlayingWnd(CHN_ID chn, N_HWND wnd);
void AccessLiveRemovePlayingWnd(N_HWND wnd);
bool AccessLiveIsPlayingChn(CHN_ID chn);
