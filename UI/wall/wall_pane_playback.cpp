#include "wall/wall_pane_playback.h"

#include <map>
#include <tuple>

namespace {

constexpr int kWallPaneSpeeds[WallPlaybackSpeed::kPositions] = {304, 303, 302, 104, 103, 1,
                                                                2,   3,   4,   202, 203, 204};

std::map<std::tuple<qint64, int, int>, WallPanePlaybackInfo>& wallPanePlaybacks()
{
    static std::map<std::tuple<qint64, int, int>, WallPanePlaybackInfo> playbacks;
    return playbacks;
}

} // namespace

void WallRememberPlayback(const WallPanePlaybackInfo& info)
{
    wallPanePlaybacks()[std::make_tuple(info.wallId, info.wndId, info.subWnd)] = info;
}

const WallPanePlaybackInfo* WallPlaybackOf(qint64 wallId, int wndId, int subWnd, int taskNo)
{
    auto& all = wallPanePlaybacks();
    auto it = all.find(std::make_tuple(wallId, wndId, subWnd));
    return it != all.end() && it->second.taskNo == taskNo ? &it->second : nullptr;
}

int WallPlaybackSpeed::OfPosition(int position)
{
    if (position < 0 || position >= kPositions)
        return -1;
    return kWallPaneSpeeds[position];
}

int WallPlaybackSpeed::PositionOf(int speed)
{
    for (int i = 0; i < kPositions; ++i)
        if (kWallPaneSpeeds[i] == speed)
            return i;
    return -1;
}
