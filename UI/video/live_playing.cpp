#include "video/live_playing.h"

#include <QList>
#include <QPointer>

namespace {

struct Registry
{
    LivePlayingMap channels;
    QList<QPointer<QWidget>> trees;
    int repaints = 0;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void repaintTrees()
{
    Registry& r = registry();
    ++r.repaints;
    for (const QPointer<QWidget>& tree : r.trees)
        if (tree)
            tree->update();
}

} // namespace

void AddLivePlayingChannel(CHN_ID channel, N_HWND pane)
{
    if (!pane)
        return;
    Registry& r = registry();
    QSet<N_HWND>& panes = r.channels[channel];
    const bool first = panes.isEmpty();
    panes.insert(pane);
    if (first)
        repaintTrees();
}

void RemoveLivePlayingPane(N_HWND pane)
{
    Registry& r = registry();
    bool lastGone = false;
    for (auto it = r.channels.begin(); it != r.channels.end();) {
        if (it->second.remove(pane) && it->second.isEmpty()) {
            it = r.channels.erase(it);
            lastGone = true;
        } else {
            ++it;
        }
    }
    if (lastGone)
        repaintTrees();
}

bool IsLivePlayingChannel(CHN_ID channel)
{
    return registry().channels.count(channel) != 0;
}

const LivePlayingMap& LivePlayingChannels()
{
    return registry().channels;
}

void AddLivePlayingTree(QWidget* tree)
{
    Registry& r = registry();
    r.trees.removeAll(QPointer<QWidget>());
    if (tree && !r.trees.contains(tree))
        r.trees.append(tree);
}

void RemoveLivePlayingTree(QWidget* tree)
{
    registry().trees.removeAll(tree);
}

int LivePlayingRepaintCount()
{
    return registry().repaints;
}

bool IsLiveScreen(int screen)
{
    return screen == 0 || screen == 2 || screen == 3 || screen == 4;
}
