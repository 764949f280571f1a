#pragma once

// The centre's recordings of real cameras: the camera's own packets, kept
// in the data folder's "CentreRecordings" as one transport stream a piece
// (a piece ends where the camera's stream dropped), each listed with its
// span among the centre's recordings, so that searches, the timeline,
// playback, clips and downloads find them as they find a simulated
// camera's. A piece is listed from its start and its end moved on as it
// grows: one cut short by a kill plays up to where it stopped.

#include "svc_types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace svc {
namespace media {

struct KeptPiece
{
    QString path;
    double begin = 0; // device seconds
    double end = 0;
};

// The channel's kept pieces that reach into [from, to), in order.
std::vector<KeptPiece> keptPieces(CHN_ID chnId, double from, double to);

// What a player opens of pieces in order from the time it plays: the first
// (it holds that time, or comes next after a gap). 0 or NOT_FOUND.
int firstPiece(const std::vector<KeptPiece>& pieces, QString& path, double& base, double& length);

// Starts keeping the handle's live stream of the channel on the centre;
// false when no live stream runs there. Ends with endKeptRecording().
// writing, when given, hears each piece begin (true) and end (false), on the
// stream's thread with the recording's lock held: it may only note it.
bool startKeptRecording(N_HWND hWnd, CHN_ID chnId,
                        std::function<void(bool)> writing = std::function<void(bool)>());
// Ends it, its piece finished; false when none ran for the handle.
bool endKeptRecording(N_HWND hWnd);
// Ends it as endKeptRecording() does, its piece taking first what the
// handle's stream received before now and has not handed on yet (the pool
// is behind the stream); ended is called once the piece is finished: at
// once, or on the stream's job (it may only note it). A handover to another
// holder's stream starts with what that one receives from now on.
bool stopKeptRecording(N_HWND hWnd, std::function<void()> ended = std::function<void()>());
// At the start, for the files a kill left that were kept (final names):
// each of the centre's pieces among them is listed to its last second,
// which the growth reports before the kill may not have reached.
void settleKeptPieces(const QStringList& kept);

} // namespace media
} // namespace svc
