#pragma once

// Real video files through FFmpeg's libraries, one header for all: H.264
// written from pictures (video_writer.h), packets copied between containers
// without decoding (video_copy.h), a live stream's packets written as they
// come (packet_writer.h), and files and live streams read back picture by
// picture (video_reader.h).

#include "media/packet_writer.h"
#include "media/video_container.h"
#include "media/video_copy.h"
#include "media/video_reader.h"
#include "media/video_writer.h"
