#pragma once

// The playback page's screen manager.

#include "video/video_manager.h"

// The page's screen manager: in smart search a double click keeps pane 0.
class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr)
        : VideoManager(parent)
    {}
    bool m_bSmartMode = false;
};
