#pragma once

// Which channels play live on any live screen (0, 2, 3 and 4), and through
// which panes. Every live pane tells it its state on each status refresh;
// the channel trees of the live pages mark the cameras found here, and the
// live page records or stops everything that plays from it. GUI thread only.

#include "svc_types.h"

#include <QSet>
#include <QWidget>

#include <map>

using LivePlayingMap = std::map<CHN_ID, QSet<N_HWND>>;

// The pane plays the channel. The trees are repainted when the channel
// starts playing in its first pane.
void AddLivePlayingChannel(CHN_ID channel, N_HWND pane);
// The pane plays nothing any more. The trees are repainted when a channel
// loses its last pane.
void RemoveLivePlayingPane(N_HWND pane);
bool IsLivePlayingChannel(CHN_ID channel);
// Channels in ascending id, each with the panes that show it.
const LivePlayingMap& LivePlayingChannels();

// Trees that mark the playing cameras; a destroyed tree drops out by itself.
void AddLivePlayingTree(QWidget* tree);
void RemoveLivePlayingTree(QWidget* tree);
// How many repaints the registry asked for (the trees' marks change only
// with a first start or a last stop).
int LivePlayingRepaintCount();

// Live screens feed the registry; others (playback, walls) do not.
bool IsLiveScreen(int screen);
