#include "playback/playback_video_manager.h"

#include "moc_playback_video_manager.cpp"
