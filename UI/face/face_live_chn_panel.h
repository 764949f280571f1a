#pragma once

// The channel tree of the live face page and the face page's playing
// registry (screen 9): which pane plays which camera, for the tree's playing
// sign and the page's live channels.

#include "panels/live_narrow_chn_panel.h"
#include "video/playing_windows.h"

// The live channel tree narrowed to face cameras; access terminals and their
// cameras are not listed.
class FaceLiveChnPanel : public LiveNarrowChnPanel
{
    Q_OBJECT
public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);
};

// The face page's playing registry under the names its callers use.
void FaceLiveAddPlayingWnd(CHN_ID channel, N_HWND pane);
void FaceLiveRemovePlayingWnd(N_HWND pane);
bool FaceLiveIsPlayingChannel(CHN_ID channel);
