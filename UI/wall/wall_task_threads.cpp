/*
 * Runs the wall's play, stop and audio requests one after another in RunTask, reporting through
 * signals or through results read after the task.
 */
#include "wall/wall_task_threads.h"

#include "common/service.h"

#include "service_manager.h"

int WallDropPlayThread::RunTask()
{
    // Filled before the request, so a failed result still names its pane and channel.
    m_result.lChnId = m_request.lChnId;
    m_result.nStream = m_request.nStream;
    m_result.nSubWndId = m_request.nSubWndId;
    if (m_mode != 2) {
        const int rc = svc()->VideoWallRealPlay(m_request);
        if (rc != 0) {
            m_result.nPlayType = 0;
            return rc;
        }
        // Read after the call, from the request the library was given; in mode 2 no call is made
        // and the task number keeps its default.
        m_result.nTaskNo = m_request.nTaskNo;
    }
    m_result.nPlayType = m_request.nPlayType;
    m_result.nChnType = m_request.nChnType;
    return 0;
}

int WallBatchOperateAudioThread::RunTask()
{
    for (CVideoWallAudioOut out : qAsConst(m_outs)) {
        m_result = m_on != 0 ? svc()->VideoWallSetSubWndAudioOut(out.lWallId, out.nWndId,
                                                                 out.nSubWndId, out.audio)
                             : svc()->VideoWallDeleteSubWndAudioOut(out.lWallId, out.nWndId,
                                                                    out.nSubWndId, out.audio);
        // If the second of three outputs is refused, the first stays changed and the third is not
        // tried.
        if (m_result != 0)
            return m_result;
    }
    emit opera_audio_finished(m_on);
    return 0;
}

int WallBatchPlayThread::RunTask()
{
    for (CVideoWallLiveParam request : qAsConst(m_requests)) {
        // The stop's code is not checked: the play is tried either way and decides the reported
        // result.
        svc()->VideoWallStopPlay(request.lWallId, request.nWndId, request.nSubWndId);
        auto* record = new CVideoWallSceneSubWndInfo;
        record->nSubWndId = request.nSubWndId;
        record->lChnId = request.lChnId;
        record->nStream = request.nStream;
        const int rc = svc()->VideoWallRealPlay(request);
        record->nPlayType = rc == 0 ? 2 : 0;
        if (rc == 0)
            record->nChnType = request.nChnType;
        // Sent for failures too, with play type 0. Exactly one receiver may delete the record.
        emit play_finished(record, request.nWndId, rc);
    }
    return 0;
}

int WallScreenStopAllThread::RunTask()
{
    for (const QPair<int, int>& pane : qAsConst(m_panes)) {
        const int rc = svc()->VideoWallStopPlay(m_wallId, pane.first, pane.second);
        if (rc != 0) {
            // Codes 0, 5, 0, 7 give two signals and a FailureCode of 7, while the task itself
            // returns 0.
            m_failure = rc;
            continue;
        }
        emit stop_play_finished(pane.first, pane.second);
    }
    return 0;
}

#include "moc_wall_task_threads.cpp"
