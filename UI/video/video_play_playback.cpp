// Recorded video in a pane: instant playback of the last minutes of a live
// camera, a list of recordings handed over by the pane's owner, and local
// recording files chosen by the operator. The searches and plays run on the
// pane's worker; the answers come back here.

#include "video/video_play.h"
#include "widgets/custom_slider.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "video/record_cut.h"
#include "video/video_background.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

// Wires the pane to its worker in both directions. Requests leave as signals of the pane and run
// in the worker's event loop; answers return the same way, so a slot here can touch widgets while
// a slow search does not hold up the pane. m_worker, m_ctrl and m_playback must exist before this
// runs.
void VideoPlay::ConnectPlaybackWorker()
{
    // Has to come first: a queued connection stores copies of the arguments in an event, and Qt
    // can do that just for types it has registered.
    VideoBackground::RegisterTypes();
    connect(this, &VideoPlay::instant_playback, m_worker, &VideoBackground::OnInstantPlayback,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::play_file, m_worker, &VideoBackground::OnPlayLocalFile,
            Qt::QueuedConnection);
    // OnPlayback is overloaded, so qOverload names the parameter list. It has to match the
    // signal's list, from the channel to the closing bool.
    connect(this, &VideoPlay::play_record, m_worker,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                &VideoBackground::OnPlayback),
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_instant_playback, this,
            &VideoPlay::OnFinishInstantPlayback, Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_localfile, this, &VideoPlay::OnFinishFilePlay,
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::step_back, m_worker, &VideoBackground::OnStepBack,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::step_forward, m_worker, &VideoBackground::OnStepForward,
            Qt::QueuedConnection);
    // Not queued explicitly: the speed button and the pane talk directly when both live in one
    // thread, and OnSetPlaySpeed() calls the library itself.
    connect(m_ctrl, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);
    ConnectPlaybackEngine();
}

// Joins the playback engine and the worker, which know nothing of each other here: a request
// leaves the engine as a signal and its result comes back to an OnFinish slot. Several signals
// carry raw pointers such as RECORD_LIST*, FilePair* and TagMap*. The queue copies the pointer and
// not what it points to, so the object must stay alive until the receiving slot has run.
void VideoPlay::ConnectPlaybackEngine()
{
    VideoPlaybackMgr* e = m_playback;
    VideoBackground* w = m_worker;
    // Passed explicitly to the links between engine and worker, so a slot runs later from its
    // receiver's event loop, even if both objects should live in one thread.
    const auto q = Qt::QueuedConnection;
    using E = VideoPlaybackMgr;
    using W = VideoBackground;

    // Requests: engine to worker.
    connect(e, &E::search_record, w, &W::OnStartSearch, q);
    connect(e, &E::search_and_playback, w, &W::OnSearchAndPlayback, q);
    // play_record has three forms and so has OnPlayback. Each is tied to the one with the same
    // parameters; a new form needs its own connect, as none of these would pick it up.
    connect(e,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                &E::play_record),
            w,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                &W::OnPlayback),
            q);
    connect(e, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, qint32>(&E::play_record), w,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, qint32>(&W::OnPlayback), q);
    connect(e, qOverload<FilePair*, N_TIME_T, N_HWND, qint32>(&E::play_record), w,
            qOverload<FilePair*, N_TIME_T, N_HWND, qint32>(&W::OnPlayback), q);
    connect(e, &E::sigPlayRecordByFile, w, &W::OnPlaybackByFile, q);
    connect(e, &E::set_play_pos, w, &W::OnSetPlayPos, q);
    connect(e, &E::get_play_time, w, &W::OnGetPlayTime, q);
    connect(e, &E::set_play_speed, w, &W::OnSetPlaySpeed, q);
    connect(e, &E::pause_play, w, &W::OnPausePlay, q);
    connect(e, &E::sig_setsync, w, &W::OnSetSync, q);
    connect(e, &E::sync_play_time, w, &W::OnSyncPlayTime, q);
    connect(e, qOverload<CHN_ID, QDate, quint32>(&E::search_tags), w, &W::OnSearchOneChnIdTag, q);
    // The form for several channels over a time span goes to a different slot than the form above
    // for one channel and one day. The locks below are split the same way.
    connect(e, qOverload<QList<CHN_ID>*, QDateTime, QDateTime, quint32, QString>(&E::search_tags),
            w, &W::OnSearchRecordTags, q);
    connect(e, &E::add_tag, w, &W::OnAddTag, q);
    connect(e, &E::modify_del_tag, w, &W::OnModifyOrDelTag, q);
    connect(e, qOverload<CHN_ID, QDate, quint32>(&E::search_locks), w, &W::OnSearchOneChnLock, q);
    connect(e, qOverload<QList<CHN_ID>*, QDateTime, QDateTime, quint32>(&E::search_locks), w,
            &W::OnSearchRecordLocks, q);
    connect(e, &E::add_lock, w, &W::OnAddLock, q);
    connect(e, &E::del_lock, w, &W::OnDelLock, q);
    connect(e, &E::search_picture, w, &W::OnStartSearchPic, q);
    connect(e, &E::search_alarmrec, w, &W::OnAlarmRecordSearch, q);
    connect(e, &E::record_smartsearch, w, &W::OnSmartSearch, q);
    connect(e, &E::searchrec_dailystatus, w, &W::OnSearchRecDailyStatus, q);

    // Answers: worker to engine.
    connect(w, &W::finish_recsearch, e, &E::OnFinishRecSearch, q);
    connect(w, &W::finish_playback, e, &E::OnFinishPlayback, q);
    connect(w, &W::finish_fileplayback, e, &E::OnFinishRecFilePlayback, q);
    connect(w, qOverload<FilePair*>(&W::finish_search), e, qOverload<FilePair*>(&E::OnFinishSearch),
            q);
    connect(w, qOverload<SnapMap*>(&W::finish_search), e, qOverload<SnapMap*>(&E::OnFinishSearch),
            q);
    connect(w, &W::finish_onsetplaypos, e, &E::OnSetPlayPosDone, q);
    connect(w, &W::finish_get_play_time, e, &E::OnFinishGetPlayTime, q);
    connect(w, qOverload<qint32, QDate, RECORDTAG_LIST*>(&W::finish_tagsearch), e,
            qOverload<qint32, QDate, RECORDTAG_LIST*>(&E::OnFinishTagSearch), q);
    connect(w, qOverload<TagMap*>(&W::finish_tagsearch), e, &E::OnFinishTagsSearch, q);
    connect(w, &W::finish_addtag, e, &E::OnFinishAddTag, q);
    // The answer to a changed or deleted tag comes in two forms, with and without a date, and both
    // end in overloads of OnFinishModifyDelTag.
    connect(w, qOverload<qint32, QDate, CPlaybackTagInfo*, bool>(&W::finish_modify_del), e,
            qOverload<qint32, QDate, CPlaybackTagInfo*, bool>(&E::OnFinishModifyDelTag), q);
    connect(w, qOverload<qint32, CPlaybackTagInfo*, bool>(&W::finish_modify_del), e,
            qOverload<qint32, CPlaybackTagInfo*, bool>(&E::OnFinishModifyDelTag), q);
    connect(w, qOverload<qint32, QDate, RECORDLOCK_LIST*>(&W::finish_locksearch), e,
            qOverload<qint32, QDate, RECORDLOCK_LIST*>(&E::OnFinishLockSearch), q);
    connect(w, qOverload<LockMap*>(&W::finish_locksearch), e,
            qOverload<LockMap*>(&E::OnFinishLockSearch), q);
    connect(w, &W::finish_addlock, e, &E::OnFinishAddLock, q);
    connect(w, &W::finish_dellock, e, &E::OnFinishDelLock, q);
    connect(w, &W::finish_alarmrec_search, e, &E::OnFinishAlarmSearch, q);
    connect(w, &W::finish_smartsearch, e, &E::OnFinishSmartSearch, q);
    connect(w, &W::finish_rec_dailystatus, e, &E::OnFinshRecDailyStatus, q);

    // The engine's word to the pane.
    connect(e, &E::set_err_msg, this, &VideoPlay::setErrMsg);
    // From here on the connection type is left to Qt, which calls directly when sender and
    // receiver share a thread. Such a slot runs inside the engine's emit, before the engine goes
    // on.
    connect(e, &E::reset_panel, this, &VideoPlay::ResetPanel);
    connect(e, &E::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(e, &E::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    // The progress slider: a click or drag seeks, a rest asks for a preview.
    connect(m_slider, &CustomSlider::moveToPos, e, &E::OnSetPlayPos);
    // The position goes to the engine and not straight to the worker; the engine has its own
    // set_play_pos request, wired above, for passing a seek on.
    connect(m_slider, &CustomSlider::sliderMoved, e, &E::OnSetPlayPos);
    connect(m_slider, &CustomSlider::sliderTimeout, e, &E::SliderTimeOut);
    connect(m_slider, &CustomSlider::mousemove, e, &E::MouseOnSliderMove);
    connect(m_slider, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    // The empty qOverload picks the RefreshPlayStatus() without parameters, as the name also has a
    // form that takes a number.
    connect(e, &E::finish_setchannel, this, qOverload<>(&VideoPlay::RefreshPlayStatus));
    connect(e, &E::record_cut, this, &VideoPlay::OnRecordCut);
    connect(m_ctrl->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
}

// Returns before the picture has moved, since the step is queued to the worker. The window handle
// tells the worker which play is meant.
void VideoPlay::StepBack()
{
    emit step_back(m_hWnd);
}

void VideoPlay::StepForward()
{
    emit step_forward(m_hWnd);
}

// The button changes after the library has accepted the speed, so it shows the speed in force. On
// an error the old button stays and the code goes to the log, without a popup.
void VideoPlay::OnSetPlaySpeed(int speed)
{
    const int code = CServiceManager::GetInstance()->AvSpeedPlay(m_hWnd, speed);
    if (code == 0)
        m_ctrl->SetSpeedButton(speed);
    else
        UiLog(1, "video/play", __LINE__, QStringLiteral("AvSpeedPlay failed %1").arg(code));
}

// Takes the play position from the engine. A negative value means there is no position to show and
// hides the slider; zero or more shows it. The value is remembered in either case, also while the
// operator is dragging.
void VideoPlay::OnRefreshSlider(int value)
{
    m_sliderValue = value;
    if (value < 0) {
        // Tested so that the control panel is rearranged once, on the change from shown to hidden,
        // and not on each further negative value.
        if (!m_slider->isHidden()) {
            m_slider->hide();
            OnSetCtrlPanel();
        }
        return;
    }
    // Set while the operator does not hold it: a drag is not pulled back.
    if (!m_slider->isSliderDown()) {
        // The slider's signals lead to the engine's seek, so this update is kept silent; otherwise
        // a reported position could come back as a request to go there.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(value);
    }
    // The slider is placed before it is shown, so it does not appear at an old position, and then
    // raised above its sibling widgets.
    if (m_slider->isHidden()) {
        PlaceOverlays(true);
        m_slider->show();
        m_slider->raise();
    }
}

// Starts instant playback of the channel now in the pane. It does nothing unless the play status
// is 2 and the channel number is positive.
void VideoPlay::OnClickPlayback()
{
    const CHN_ID channel = m_status.lChnId;
    if (m_status.nPlayStatus != 2 || channel <= 0)
        return;
    // Remembered now: the answer comes after the live stream has stopped.
    m_returnChannel = channel;
    // OnToggleInstant() hands this pair to StopAndPlayLive() to go back to the same camera and
    // stream.
    m_returnStream = m_status.nStream;
    // The device's clock and the search may wait for the device: worker.
    emit instant_playback(m_hWnd, channel, PLAYBACK_SPEED_NORMAL);
}

// Two failures are told apart: a nonzero code gets its error text, while code 0 with nothing found
// gets a general message. Success shows nothing.
void VideoPlay::OnFinishInstantPlayback(qint32 code, bool found)
{
    if (code != 0)
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
    else if (!found)
        ShowPopup(1, tr("Instant playback failed."));
}

// Hands the list to the worker and returns at once. The end time has no influence on the request.
void VideoPlay::PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start,
                               N_TIME_T end)
{
    Q_UNUSED(end);
    // One source is sent for the whole list, taken from its first record; later records with
    // another source do not change it. An empty list asks for the device.
    const quint32 source = records.empty() ? quint32(SVC_RECORD_SRC_DEVICE)
                                           : quint32(records.front().src);
    // Set before the request leaves. OnNoRecord() and a failed OnFinishFilePlay() clear it again.
    m_playRequested = true;
    // The list is copied to the heap because the signal carries a pointer and the slot runs later,
    // when the caller's list may be gone. The pane keeps no pointer to the copy and so cannot
    // release it.
    emit play_record(channel, new RECORD_LIST(records), start, source, RECORD_TYPE_ALL, m_hWnd,
                     PLAYBACK_SPEED_NORMAL, false);
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &param);
    // A cancelled dialog returns an empty path and nothing is played.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select Recording"), param.localFolder, QStringLiteral("video file(*.ts *.mp4)"));
    if (!path.isEmpty())
        PlayLocalFile(path);
}

// Judges the file by its last suffix, ignoring case: "clip.TS" passes, "clip.ts.bak" is dropped
// without a message. Whether the content can be played is known later, in OnFinishFilePlay().
void VideoPlay::PlayLocalFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
        && suffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return;
    m_playRequested = true;
    emit play_file(m_hWnd, path);
}

void VideoPlay::OnFinishFilePlay(qint32 code, QString path)
{
    if (code == 0)
        return;
    // The request has come to nothing, so the mark set by PlayLocalFile() is taken back; after a
    // success it stays.
    m_playRequested = false;
    const QString name = QFileInfo(path).fileName();
    UiLog(3, "video/play", __LINE__, QStringLiteral("File %1 not played: %2").arg(path).arg(code));
    if (code == SvcErr::NOT_SUPPORTED)
        ShowPopup(0, tr("%1 is not a video file that can be played.").arg(name));
    else
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

// Reached from the worker as well as from the engine, so an empty search ends the pending request
// on either path.
void VideoPlay::OnNoRecord()
{
    m_playRequested = false;
    ShowPopup(1, tr("No recording for the specified time."));
}

void VideoPlay::OnRecordCut(N_TIME_T begin, N_TIME_T end)
{
    // The engine's channel is preferred; if it has none, the channel in the pane's status stands
    // in.
    const CHN_ID channel = m_playback->Channel() > 0 ? m_playback->Channel() : m_status.lChnId;
    RecordCut dlg(channel, begin, end, m_playback->RecordSource(), m_playback->RecordType(), this);
    // Blocks here until the dialog closes, but runs an event loop meanwhile, so queued answers of
    // the worker still arrive.
    dlg.exec();
}
