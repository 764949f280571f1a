#pragma once

// Video in panes: the library plays a channel into a pane's native window
// handle and draws the pictures there itself; the client only names the
// handle. Events of a handle (play state, errors) reach the observer attached
// for it on a library thread.

#include "svc_beans_core.h"
#include "svc_beans_media.h"
#include "svc_export.h"
#include "svc_observer.h"
#include "svc_types.h"

#include <QString>

class HALVERN_SVC_EXPORT SvcMedia
{
public:
    // The observer gets the events of this handle (64 play state, 65 error,
    // 67 hand-back) until DetachVideoPlayEvent; one observer per handle.
    int AttachVideoPlayEvent(IObserver<CEventBean>* observer, N_HWND hWnd);
    // No Update for the handle reaches its observer once this returns.
    int DetachVideoPlayEvent(N_HWND hWnd);
    // An event of the handle that its observer hands back on the pane's worker.
    int AvOnReportEvent(N_HWND hWnd, CEventBean* event);
    // Stops what the handle plays and forgets it (the pane goes away).
    int DetachPlayCtrl(N_HWND hWnd);
    // The 64 pane handles of a screen, null where no pane exists.
    int AvSetScreenWnd(int screen, void** handles);

    // Live video of a channel into the handle. stream 0 main, 1 sub, 2 third,
    // 255 = the library chooses. 2019 = the camera is offline, 8 = unknown
    // channel, 4 = not a video channel; on failure the handle keeps the
    // channel in live state without a stream, so the pane can name it.
    int AvPlayLive(CHN_ID chnId, N_HWND hWnd, int stream, int openRecord, int closeRecord,
                   tagWndPlayType playType);
    int AvStopPlay(N_HWND hWnd);
    // 4 = the channel has no such stream; 8 = the handle plays no live stream.
    int AvRealPlayChangeStream(N_HWND hWnd, int stream);
    // An idle or unknown handle reports the default record.
    int AvPlayGetStatus(N_HWND hWnd, CPlayStatusBean& status);
    // Capability bits of what plays in the handle (0x80 PTZ).
    int AvPlayGetCapability(N_HWND hWnd, unsigned int* caps);
    // Opens the door of the door station whose live video the handle shows;
    // the station reports it as door event 801, sub-type 100416 ("Remote
    // Door Open"). 2025 = nobody is logged in, 8 = no live video in the
    // handle, 4 = the channel has no door, 2019 = the station does not answer.
    int AvRemoteOpenDoor(N_HWND hWnd);

    // Writes the picture the handle shows, at its stream's size, into the
    // folder of configuration record 2 as JPEG (format 1) or BMP (0); path
    // gets the file. review: the operator reviews the picture first (kept
    // with the others). A fisheye shown dewarped also gets the dewarped
    // picture, and a tracking view (area status 9) the part its dome
    // follows, in a second file named with "_fisheye" or "_ptz" before the
    // suffix. 8 = nothing plays in the handle.
    int AvSnapshot(N_HWND hWnd, int review, QString& path);

    // Local recording of the live video into the folder of record 3 as MP4
    // or transport stream. 4 = refused, the handle shows a sequence; 14 =
    // record 3's channel limit reached (also reported as event 126 with
    // 24). Event 126 (0) reports the start, event 69 the finished file.
    int AvStartRecord(N_HWND hWnd);
    // Ends the handle's local recording; its file is reported by event 69.
    int AvStopRecord(N_HWND hWnd);

    // Manual recording on the centre of the channel the handle plays live
    // (capability 0x2000), until stopped or until the handle stops playing
    // it (reported by event 70). The span then joins the centre's
    // recordings of the channel. 8 = nothing plays live in the handle, 4 =
    // the play offers no central recording; a second start is no error.
    int AvStartManualRec(N_HWND hWnd);
    // 8 = no central recording runs from the handle.
    int AvStopManualRec(N_HWND hWnd);

    // Recorded video of a channel in the handle: the recorded minutes of
    // [begin, end] played from start at the request's speed. The end of the
    // span is reported by event 68 (p3 the time). 8 = no such channel or
    // nothing recorded, 2 = a bad span or speed.
    int AvRecordPlay(N_HWND hWnd, CVideoRecordParam& param);
    // The span [begin, end] of the channel's recordings in the source played
    // from its begin, for the transfer session given (kept in the log).
    int AvPlayTransByTime(N_HWND hWnd, CHN_ID chnId, int begin, int end, int src,
                          unsigned long session);
    // A local video file (a recording or a download) in the handle, in play
    // state 5; 4 = the file is not video that the library plays.
    int AvFilePlay(N_HWND hWnd, const QString& path);
    // Length in seconds of the file the handle plays.
    int AvGetFileTime(N_HWND hWnd, int* length);
    // Seeks to time (device seconds; in a file, seconds from its start).
    int AvSetPlayTime(N_HWND hWnd, int time);
    int AvPausePlay(N_HWND hWnd, int pause);
    int AvSpeedPlay(N_HWND hWnd, int speed);
    int AvGetPlaySpeed(N_HWND hWnd, tagPlaybackSpeed& speed);
    // One picture back or forward; the play pauses.
    int AvStepBack(N_HWND hWnd);
    int AvStepForward(N_HWND hWnd);
    // The time of the picture shown.
    int AvGetPlayTime(N_HWND hWnd, int& time);
    // Where the recorded video in the handle is kept (a local file counts as
    // a local recording); 8 = the handle plays no recorded video.
    int AvGetPlaySrc(N_HWND hWnd, tagRecordSrc& src);
};
