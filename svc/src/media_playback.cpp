// Recorded video in pane handles: a channel's recorded minutes or a local
// video file, played by the handle's player (media/player.h). Requests
// arrive on the panes' worker threads; reads of the play time and speed may
// come from any thread.

#include "svc_media.h"

#include "base/log.h"
#include "core/core.h"
#include "media/frame_painter.h"
#include "media/local_recording.h"
#include "media/local_records.h"
#include "media/play_registry.h"
#include "media/player.h"
#include "media/video_file.h"
#include "oplog.h"
#include "sim/recordings.h"
#include "svc_beans_task.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace svc;
using namespace svc::media;

namespace {

// Starts the player and records the play; the state event follows.
int startRecorded(N_HWND hWnd, const PlayRequest& req, const PlayCtrl& ctrlIn)
{
    endPaneRecordings(hWnd);
    stopPlayer(hWnd);
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        reg.ctrlLocked(hWnd) = ctrlIn;
    }
    const int rc = startPlayer(hWnd, req);
    if (rc != SvcErr::OK) {
        std::lock_guard<std::mutex> lock(reg.mutex());
        reg.eraseLocked(hWnd);
        return rc;
    }
    reg.post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, ctrlIn.state, 0));
    syncDrawing(hWnd);
    return SvcErr::OK;
}

bool playsRecorded(N_HWND hWnd, PlayCtrl& ctrl)
{
    return PlayRegistry::instance().snapshot(hWnd, ctrl) && (PlayState::isRecorded(ctrl.state));
}

// Pausing and resuming are part of the play state the pane shows (its bar
// offers "Play" or "Pause" from it): a change is announced like any other.
void setPaused(N_HWND hWnd, bool paused)
{
    PlayRegistry& reg = PlayRegistry::instance();
    int state = -1;
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        if (const PlayCtrl* c = reg.findLocked(hWnd)) {
            if (c->paused != paused)
                state = c->state;
            const_cast<PlayCtrl&>(*c).paused = paused;
        }
    }
    if (state != -1)
        reg.post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, state, 0));
}

} // namespace

namespace {

int recordPlay(N_HWND hWnd, CVideoRecordParam& param, QString& name)
{
    if (!hWnd || param.begin >= param.end)
        return SvcErr::INVALID_PARAM;
    const int speed = param.smart ? int(PLAYBACK_SPEED_NORMAL) : param.speed;
    if (speedFactor(speed) == 0)
        return SvcErr::INVALID_PARAM;
    if (const int rc = checkRecordingChannel(param.chnId, &name, param.src))
        return rc;
    if (const int rc = recordSourceServed(param.chnId, param.src))
        return rc;
    // Only what was recorded plays: the span is cut to the recordings.
    const RECORD_LIST found = param.src == SVC_RECORD_SRC_LOCAL
                                  ? localRecordings(param.chnId, param.begin, param.end + 1)
                                  : simulatedRecordings(param.chnId, param.src, RECORD_TYPE_ALL,
                                                        param.begin, param.end + 1);
    if (found.empty())
        return SvcErr::NOT_FOUND;
    PlayRequest req;
    req.chnId = param.chnId;
    req.begin = std::max<qint64>(param.begin, found.front().begin);
    req.end = std::min<qint64>(param.end + 1, found.back().end);
    req.start = std::max<qint64>(req.begin, std::min<qint64>(param.start, req.end - 1));
    req.speed = speed;
    req.local = param.src == SVC_RECORD_SRC_LOCAL;
    PlayCtrl ctrl;
    ctrl.state = PlayState::RECORDED;
    ctrl.playing = true;
    ctrl.chnId = param.chnId;
    ctrl.chnName = name.toStdString();
    ctrl.recBegin = int(req.begin);
    ctrl.recEnd = int(req.end);
    ctrl.recSrc = param.src;
    ctrl.speed = speed;
    return startRecorded(hWnd, req, ctrl);
}

} // namespace

int SvcMedia::AvRecordPlay(N_HWND hWnd, CVideoRecordParam& param)
{
    if (const int rc = svc::requireRight(SvcRight::PLAYBACK))
        return rc;
    QString name;
    const int rc = recordPlay(hWnd, param, name);
    // The channel, then the span asked for: "name/b<begin>/e<end>" in seconds.
    if (!name.isEmpty())
        logVideoOperation(OPLOG_START_PLAYBACK, name.toStdString(), rc,
                          QStringLiteral("%1/b%2/e%3")
                              .arg(name, QString::number(param.begin), QString::number(param.end))
                              .toStdString());
    return rc;
}

int SvcMedia::AvPlayTransByTime(N_HWND hWnd, CHN_ID chnId, int begin, int end, int src,
                                unsigned long session)
{
    if (const int rc = svc::requireRight(SvcRight::PLAYBACK))
        return rc;
    CVideoRecordParam param;
    param.chnId = chnId;
    param.begin = begin;
    param.end = end;
    param.start = begin;
    param.src = src;
    param.type = RECORD_TYPE_ALL;
    const int rc = AvRecordPlay(hWnd, param);
    svcLog(
        2, "svc/media", __LINE__,
        QStringLiteral("Transfer session %1 plays channel %2: %3").arg(session).arg(chnId).arg(rc));
    return rc;
}

int SvcMedia::AvFilePlay(N_HWND hWnd, const QString& path)
{
    if (const int rc = svc::requireRight(SvcRight::PLAY_LOCAL_FILES))
        return rc;
    if (!hWnd || path.isEmpty())
        return SvcErr::INVALID_PARAM;
    if (!QFileInfo(path).isFile())
        return SvcErr::NOT_FOUND;
    VideoReader probe;
    QImage first;
    double at = 0;
    if (probe.open(path) != SvcErr::OK || !probe.read(first, at)) {
        svcLog(3, "svc/media", __LINE__, QStringLiteral("Not a playable video file: %1").arg(path));
        return SvcErr::NOT_SUPPORTED;
    }
    // A damaged index may claim more seconds than the length's int holds:
    // the file then plays to the most it can give, not to a converted wrap.
    const int length = int(
        std::clamp(std::ceil(probe.duration()), 1.0, double(std::numeric_limits<int>::max())));
    PlayRequest req;
    req.file = true;
    req.path = path;
    req.begin = 0;
    req.end = length;
    req.start = 0;
    PlayCtrl ctrl;
    // A local file is not a device's recording: the pane offers speed and
    // pause over it, but no way back to a live camera.
    ctrl.state = PlayState::RECORDED_SPEED;
    ctrl.playing = true;
    ctrl.filePlay = true;
    ctrl.recSrc = SVC_RECORD_SRC_LOCAL;
    ctrl.chnName = QFileInfo(path).completeBaseName().toStdString();
    ctrl.recBegin = 0;
    ctrl.recEnd = length;
    ctrl.fileCodec = probe.codecName();
    ctrl.fileWidth = probe.width();
    ctrl.fileHeight = probe.height();
    ctrl.fileBitRate = probe.duration() > 0
                           ? qint64(double(QFileInfo(path).size()) * 8.0 / probe.duration())
                           : 0;
    return startRecorded(hWnd, req, ctrl);
}

int SvcMedia::AvGetFileTime(N_HWND hWnd, int* length)
{
    if (!hWnd || !length)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!playsRecorded(hWnd, ctrl) || !ctrl.filePlay)
        return SvcErr::NOT_FOUND;
    *length = ctrl.recEnd;
    return SvcErr::OK;
}

int SvcMedia::AvSetPlayTime(N_HWND hWnd, int time)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    return playerSeek(hWnd, time);
}

int SvcMedia::AvPausePlay(N_HWND hWnd, int pause)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    const int rc = playerPause(hWnd, pause != 0);
    if (rc == SvcErr::OK)
        setPaused(hWnd, pause != 0);
    return rc;
}

int SvcMedia::AvSpeedPlay(N_HWND hWnd, int speed)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    const int rc = playerSpeed(hWnd, speed);
    if (rc != SvcErr::OK)
        return rc;
    // The speed is part of the play state too (the page's slider shows it
    // from the pane's status): a change is announced, so that a status the
    // pane read just before it does not stand.
    PlayRegistry& reg = PlayRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex());
    if (const PlayCtrl* c = reg.findLocked(hWnd)) {
        const bool changed = c->speed != speed;
        const_cast<PlayCtrl&>(*c).speed = speed;
        if (changed)
            reg.post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, c->state, 0));
    }
    return rc;
}

int SvcMedia::AvGetPlaySpeed(N_HWND hWnd, tagPlaybackSpeed& speed)
{
    PlayCtrl ctrl;
    if (!hWnd || !playsRecorded(hWnd, ctrl))
        return SvcErr::NOT_FOUND;
    speed = tagPlaybackSpeed(ctrl.speed);
    return SvcErr::OK;
}

int SvcMedia::AvStepBack(N_HWND hWnd)
{
    const int rc = hWnd ? playerStep(hWnd, -1) : int(SvcErr::INVALID_PARAM);
    if (rc == SvcErr::OK)
        setPaused(hWnd, true);
    return rc;
}

int SvcMedia::AvStepForward(N_HWND hWnd)
{
    const int rc = hWnd ? playerStep(hWnd, 1) : int(SvcErr::INVALID_PARAM);
    if (rc == SvcErr::OK)
        setPaused(hWnd, true);
    return rc;
}

int SvcMedia::AvGetPlayTime(N_HWND hWnd, int& time)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    return playerTime(hWnd, time);
}

int SvcMedia::AvGetPlaySrc(N_HWND hWnd, tagRecordSrc& src)
{
    PlayCtrl ctrl;
    if (!hWnd || !playsRecorded(hWnd, ctrl))
        return SvcErr::NOT_FOUND;
    src = tagRecordSrc(ctrl.recSrc);
    return SvcErr::OK;
}
