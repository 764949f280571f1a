/*
 * Keeps one map of channels to panes for each page and asks that page's trees to repaint when a
 * channel enters or leaves its map. A status report finds its registry by screen number, takes the
 * pane out and puts it back while it plays, so a pane reported this way sits under one channel at
 * most.
 */
#include "video/playing_windows.h"

#include <array>

void PlayingWindows::Add(CHN_ID channel, N_HWND pane)
{
    if (!pane)
        return;
    QSet<N_HWND>& panes = m_channels[channel];
    const bool first = panes.isEmpty();
    panes.insert(pane);
    if (first)
        RepaintTrees();
}

void PlayingWindows::Remove(N_HWND pane)
{
    bool lastGone = false;
    // The pane's channel is not given, so every entry is searched. erase() already returns the
    // next entry; stepping on after it would skip one.
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        if (it->second.remove(pane) && it->second.isEmpty()) {
            it = m_channels.erase(it);
            lastGone = true;
        } else {
            ++it;
        }
    }
    if (lastGone)
        RepaintTrees();
}

void PlayingWindows::AddTree(QWidget* tree)
{
    // Destroyed trees leave null pointers behind, which are cleared here before the list grows.
    m_trees.removeAll(QPointer<QWidget>());
    if (tree && !m_trees.contains(tree))
        m_trees.append(tree);
}

void PlayingWindows::RemoveTree(QWidget* tree)
{
    m_trees.removeAll(tree);
}

void PlayingWindows::RepaintTrees()
{
    ++m_repaints;
    for (const QPointer<QWidget>& tree : m_trees)
        if (tree)
            tree->update();
}

namespace {

// Access has to stay the last page: its value 5 plus 1 gives the 6 registries.
constexpr int kPages = int(PlayingPage::Access) + 1;

std::array<PlayingWindows, kPages>& registries()
{
    static std::array<PlayingWindows, kPages> all;
    return all;
}

} // namespace

PlayingWindows& PlayingWindowsOf(PlayingPage page)
{
    return registries()[size_t(page)];
}

PlayingWindows* PlayingWindowsOfScreen(int screen)
{
    switch (screen) {
    case 0:
    case 2:
    case 3:
    case 4: return &PlayingWindowsOf(PlayingPage::Live);
    case 7: return &PlayingWindowsOf(PlayingPage::PeopleCounting);
    case 9: return &PlayingWindowsOf(PlayingPage::Face);
    case 10: return &PlayingWindowsOf(PlayingPage::MixedTraffic);
    case 12: return &PlayingWindowsOf(PlayingPage::Vehicle);
    case 16: return &PlayingWindowsOf(PlayingPage::Access);
    default: return nullptr;
    }
}

void ReportPlayingPane(int screen, N_HWND pane, CHN_ID channel, bool playing)
{
    PlayingWindows* registry = PlayingWindowsOfScreen(screen);
    if (!registry)
        return;
    registry->Remove(pane);
    if (playing && channel > 0)
        registry->Add(channel, pane);
}

void ForgetPlayingPane(N_HWND pane)
{
    for (PlayingWindows& registry : registries())
        registry.Remove(pane);
}

bool AnnouncesPlayStatus(int screen)
{
    return screen == 9 || screen == 10 || screen == 12 || screen == 16;
}
