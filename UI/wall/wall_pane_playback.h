#pragma once

// A recording a wall pane plays, as its search found it, kept for the
// control panel's timeline; and the playback speed steps of the wall's
// speed sliders.

#include "app/client_types.h"

#include "svc_beans_media.h"
#include "svc_types.h"

#include <QDate>
#include <QMap>

// A recording started in a wall pane, as its search found it: the day's
// recordings by source and the source played. The strip's timeline shows
// them while the pane plays that task.
struct WallPanePlaybackInfo
{
    qint64 wallId = -1;
    int wndId = 0;
    int subWnd = 0;
    int taskNo = -1;
    CHN_ID channel = 0;
    QDate date;
    RECORD_SRC_E source = RECORD_SRC_E(0);
    QMap<RECORD_SRC_E, RECORD_LIST> records;
};
void WallRememberPlayback(const WallPanePlaybackInfo& info);
// The recording the pane plays as task, or null.
const WallPanePlaybackInfo* WallPlaybackOf(qint64 wallId, int wndId, int subWnd, int taskNo);

// Slider positions, slowest backwards on the left, fastest forwards on the
// right: the playback speed code a position stands for, -1 outside; the
// position of a code, -1 for a code without one.
namespace WallPlaybackSpeed {
constexpr int kPositions = 12;
int OfPosition(int position);
int PositionOf(int speed);
} // namespace WallPlaybackSpeed
