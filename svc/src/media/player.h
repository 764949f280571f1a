#pragma once

// Recorded video in a pane: a player thread per handle decodes the recorded
// minutes of a channel (or a local video file) and hands each picture, at
// the pane's size, to the handle's frame slot at the pace of the play speed,
// forward or backward, paused or stepped.

#include "svc_beans_media.h"
#include "svc_types.h"

#include <QImage>
#include <QString>

namespace svc {
namespace media {

// Speed factor of a tagPlaybackSpeed value (negative backward); 0 unknown.
double speedFactor(int speed);

struct PlayRequest
{
    bool file = false;
    QString path; // file play
    CHN_ID chnId = -1;
    qint64 begin = 0; // span (device seconds; file: 0 and its length)
    qint64 end = 0;
    qint64 start = 0;
    int speed = PLAYBACK_SPEED_NORMAL;
    bool local = false; // the channel's local recordings, not its recorded minutes
};

// Starts (replacing any) the handle's player. 0 or a code.
int startPlayer(N_HWND hWnd, const PlayRequest& request);
// Ends the handle's player, if one runs; callable from any library call.
void stopPlayer(N_HWND hWnd);

int playerSeek(N_HWND hWnd, qint64 time);
int playerPause(N_HWND hWnd, bool pause);
int playerSpeed(N_HWND hWnd, int speed);
int playerStep(N_HWND hWnd, int direction);
// A paused player draws its picture again: the pane it draws for was hidden
// when the picture was made and shows now. Nothing for a playing one.
int playerRedrawPaused(N_HWND hWnd);
// The picture last decoded from a file, at its own size; null when none
// was (a minute drawn rather than decoded from a file has none).
QImage playerPicture(N_HWND hWnd);
// The time shown (device seconds; file: seconds from its start).
int playerTime(N_HWND hWnd, int& time);
// The time of the picture drawn since the player was last moved from
// outside (seek, pause, speed, step); NOT_FOUND while that picture is still
// on its way.
int playerShownTime(N_HWND hWnd, int& time);
// The same for the first picture decoded from a file since that move (a
// minute not made yet shows a picture drawn for it first), in seconds with
// their fraction; NOT_FOUND until it is shown.
int playerDecodedShownTime(N_HWND hWnd, double& time);

} // namespace media
} // namespace svc
