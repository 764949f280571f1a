#pragma once

// Which channels play in which panes, kept apart for each page that shows
// video: the live page (its screens 0, 2, 3 and 4), people counting (7), the
// face (9), mixed-traffic (10), vehicle (12) and access (16) pages. Every
// pane of those screens reports its state to its page's registry on each
// status refresh; the page's channel tree marks the cameras found there, and
// the live page records or stops everything that plays from it. GUI thread
// only.

#include "svc_play_state.h"
#include "svc_types.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <map>

// A pane's play state as it tells its page (the first field of the library's
// CPlayStatusBean).
enum VIDEO_PLAY_TYPE_E : int {
    VIDEO_PLAY_NONE = PlayState::IDLE,
    VIDEO_PLAY_NOT_LINKED = PlayState::NOT_LINKED, // a saved channel the library cannot reach yet
    VIDEO_PLAY_LIVE = PlayState::LIVE,
    VIDEO_PLAY_RECORD = PlayState::RECORDED,
    VIDEO_PLAY_RECORD_SPEED = PlayState::RECORDED_SPEED // recorded video with the speed control
};
Q_DECLARE_METATYPE(VIDEO_PLAY_TYPE_E)

// Channels in ascending id, each with the panes that show it.
using PlayingChannelMap = std::map<CHN_ID, QSet<N_HWND>>;

class PlayingWindows
{
public:
    // The pane plays the channel. The trees are repainted when the channel
    // starts playing in its first pane.
    void Add(CHN_ID channel, N_HWND pane);
    // The pane plays nothing any more. The trees are repainted when a channel
    // loses its last pane.
    void Remove(N_HWND pane);
    bool IsPlaying(CHN_ID channel) const { return m_channels.count(channel) != 0; }
    const PlayingChannelMap& Channels() const { return m_channels; }

    // Trees that mark the playing cameras; a destroyed tree drops out by itself.
    void AddTree(QWidget* tree);
    void RemoveTree(QWidget* tree);
    // How many repaints the registry asked for (the trees' marks change only
    // with a first start or a last stop).
    int RepaintCount() const { return m_repaints; }

private:
    void RepaintTrees();

    PlayingChannelMap m_channels;
    QList<QPointer<QWidget>> m_trees;
    int m_repaints = 0;
};

enum class PlayingPage { Live, PeopleCounting, Face, MixedTraffic, Vehicle, Access };

PlayingWindows& PlayingWindowsOf(PlayingPage page);
// The registry of the page that owns the screen; null for screens whose
// panes no page keeps (playback, alarm view, walls, dialogs).
PlayingWindows* PlayingWindowsOfScreen(int screen);

// A pane's status refresh: the pane leaves its screen's registry, then comes
// back under its channel while it plays. Other pages' registries stay as
// they are.
void ReportPlayingPane(int screen, N_HWND pane, CHN_ID channel, bool playing);
// A pane that goes away leaves every registry, whatever screen it was last on.
void ForgetPlayingPane(N_HWND pane);
// Screens whose panes also announce each play state change to their page.
bool AnnouncesPlayStatus(int screen);

// The live page's registry under the names its page uses.
inline void AddLivePlayingChannel(CHN_ID channel, N_HWND pane)
{
    PlayingWindowsOf(PlayingPage::Live).Add(channel, pane);
}
inline void RemoveLivePlayingPane(N_HWND pane)
{
    PlayingWindowsOf(PlayingPage::Live).Remove(pane);
}
