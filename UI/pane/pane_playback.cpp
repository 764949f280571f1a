// Recorded video in a pane: instant playback of the last minutes of a live
// camera, a list of recordings handed over by the pane's owner, and local
// recording files chosen by the operator. The searches and plays run on the
// pane's worker; the answers come back here or to the pane's playback engine.

#include "pane/pane_playback.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/action_manager.h"
#include "pane/pane_context.h"
#include "pane/record_cut.h"
#include "pane/video_background.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_slider.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QWidget>

// Starts recorded video in the pane and follows up the result. Instant playback, a record list and
// a local file each emit a request that the worker serves; the answer comes back queued, to a slot
// here or to the playback engine. The constructor does the wiring and stops early when the pane
// has no worker or no engine, so the later connections are then not made. Instant playback keeps
// state between calls: the live channel, stream and talk state stored at the click serve the
// answer and the way back to live. Lists and files set the pane's play-requested flag first, and a
// failed file or a missing recording clears it.
PanePlayback::PanePlayback(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    // Bar and actions are wired ahead of the worker check, so they are connected in a pane without
    // a worker too.
    if (VideoPlayCtrl* ctrl = Tools().ctrl)
        ConnectBar(*ctrl);
    if (ActionManager* a = Tools().actions)
        ConnectActions(*a);
    VideoBackground* w = m_pane.Worker();
    if (!w)
        return;
    // Comes before the connections: arguments of queued signals are copied through Qt's meta-type
    // system, which has to know their types.
    VideoBackground::RegisterTypes();
    w->Serve(this, &PanePlayback::instant_playback, &VideoBackground::OnInstantPlayback);
    w->Serve(this, &PanePlayback::play_file, &VideoBackground::OnPlayLocalFile);
    w->Serve(this, &PanePlayback::play_record,
             qOverload<CHN_ID, RECORD_LIST, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                 &VideoBackground::OnPlayback));
    // Queued, so the slot runs from this object's event loop and not inside the worker's emit; it
    // opens pop-ups and reads pane state.
    connect(w, &VideoBackground::finish_instant_playback, this,
            &PanePlayback::OnFinishInstantPlayback, Qt::QueuedConnection);
    connect(w, &VideoBackground::finish_localfile, this, &PanePlayback::OnFinishFilePlay,
            Qt::QueuedConnection);
    connect(w, &VideoBackground::sig_norecord, this, &PanePlayback::OnNoRecord,
            Qt::QueuedConnection);
    w->Serve(this, &PanePlayback::step_back, &VideoBackground::OnStepBack);
    w->Serve(this, &PanePlayback::step_forward, &VideoBackground::OnStepForward);
    VideoPlaybackMgr* e = Tools().playback;
    if (!e)
        return;
    connect(e, &VideoPlaybackMgr::refresh_slider, this, &PanePlayback::OnRefreshSlider);
    // The same slot also takes the worker's signal of this name, so a missing recording ends alike
    // whichever of the two finds it.
    connect(e, &VideoPlaybackMgr::sig_norecord, this, &PanePlayback::OnNoRecord);
    connect(e, &VideoPlaybackMgr::record_cut, this, &PanePlayback::OnRecordCut);
    if (CustomSlider* slider = Tools().slider)
        ConnectSlider(*slider);
    ConnectEngine(e, w);
}

// Looks up the engine itself and connects nothing without one. Call it once per slider: Qt keeps
// duplicate connections, and a second call would send each seek twice.
void PanePlayback::ConnectSlider(CustomSlider& slider)
{
    VideoPlaybackMgr* e = Tools().playback;
    if (!e)
        return;
    // A click or drag seeks, a rest asks for a preview.
    connect(&slider, &CustomSlider::moveToPos, e, &VideoPlaybackMgr::OnSetPlayPos);
    connect(&slider, &CustomSlider::sliderMoved, e, &VideoPlaybackMgr::OnSetPlayPos);
    connect(&slider, &CustomSlider::sliderTimeout, e, &VideoPlaybackMgr::SliderTimeOut);
    connect(&slider, &CustomSlider::mousemove, e, &VideoPlaybackMgr::MouseOnSliderMove);
}

// The bar's speed goes to the slot here, which calls the library directly; the engine's own
// set_play_speed goes through the worker instead.
void PanePlayback::ConnectBar(VideoPlayCtrl& ctrl)
{
    connect(&ctrl, &VideoPlayCtrl::setPlaySpeed, this, &PanePlayback::OnSetPlaySpeed);
}

void PanePlayback::ConnectActions(ActionManager& a)
{
    // triggered comes from the operator or from trigger(), not from setChecked(), so code that
    // only updates a check mark starts no playback.
    connect(a.actInstantPlayback, &QAction::triggered, this, &PanePlayback::OnToggleInstant);
    connect(a.actPlayLocal, &QAction::triggered, this, &PanePlayback::OnPlayLocalVideo);
}

const PaneTools& PanePlayback::Tools() const
{
    return m_pane.Tools();
}

// The engine's requests to the worker, in the order the engine sends them,
// and the worker's answers, queued to the engine.
void PanePlayback::ConnectEngine(VideoPlaybackMgr* e, VideoBackground* w)
{
    // Queued calls from one thread to one receiver keep their order, so the engine gets the
    // answers as the worker emitted them, though possibly after it has sent further requests.
    const auto q = Qt::QueuedConnection;
    using E = VideoPlaybackMgr;
    using W = VideoBackground;

    // Requests: engine to worker.
    w->Serve(e, &E::search_record, &W::OnStartSearch);
    w->Serve(e, &E::search_and_playback, &W::OnSearchAndPlayback);
    // play_record and OnPlayback are both overloaded; each pair is joined by its exact parameter
    // list. A changed signature has to be changed on both sides.
    w->Serve(e,
             qOverload<CHN_ID, RECORD_LIST, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                 &E::play_record),
             qOverload<CHN_ID, RECORD_LIST, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                 &W::OnPlayback));
    w->Serve(e, qOverload<CHN_ID, RECORD_LIST, N_TIME_T, N_HWND, qint32>(&E::play_record),
             qOverload<CHN_ID, RECORD_LIST, N_TIME_T, N_HWND, qint32>(&W::OnPlayback));
    w->Serve(e, qOverload<FilePairPtr, N_TIME_T, N_HWND, qint32>(&E::play_record),
             qOverload<FilePairPtr, N_TIME_T, N_HWND, qint32>(&W::OnPlayback));
    w->Serve(e, &E::sigPlayRecordByFile, &W::OnPlaybackByFile);
    w->Serve(e, &E::set_play_pos, &W::OnSetPlayPos);
    w->Serve(e, &E::get_play_time, &W::OnGetPlayTime);
    w->Serve(e, &E::set_play_speed, &W::OnSetPlaySpeed);
    w->Serve(e, &E::pause_play, &W::OnPausePlay);
    w->Serve(e, &E::sig_setsync, &W::OnSetSync);
    w->Serve(e, &E::sync_play_time, &W::OnSyncPlayTime);
    // One channel and one day go to a different worker slot than a channel list with a time span,
    // although the engine's signal has one name.
    w->Serve(e, qOverload<CHN_ID, QDate, quint32>(&E::search_tags), &W::OnSearchOneChnIdTag);
    w->Serve(e, qOverload<QList<CHN_ID>, QDateTime, QDateTime, quint32, QString>(&E::search_tags),
             &W::OnSearchRecordTags);
    w->Serve(e, &E::add_tag, &W::OnAddTag);
    w->Serve(e, &E::modify_del_tag, &W::OnModifyOrDelTag);
    w->Serve(e, qOverload<CHN_ID, QDate, quint32>(&E::search_locks), &W::OnSearchOneChnLock);
    w->Serve(e, qOverload<QList<CHN_ID>, QDateTime, QDateTime, quint32>(&E::search_locks),
             &W::OnSearchRecordLocks);
    w->Serve(e, &E::add_lock, &W::OnAddLock);
    w->Serve(e, &E::del_lock, &W::OnDelLock);
    w->Serve(e, &E::search_picture, &W::OnStartSearchPic);
    w->Serve(e, &E::search_alarmrec, &W::OnAlarmRecordSearch);
    w->Serve(e, &E::record_smartsearch, &W::OnSmartSearch);
    w->Serve(e, &E::searchrec_dailystatus, &W::OnSearchRecDailyStatus);

    // Answers: worker to engine.
    connect(w, &W::instant_span, e, &E::FollowRecordList, q);
    connect(w, &W::finish_recsearch, e, &E::OnFinishRecSearch, q);
    connect(w, &W::finish_playback, e, &E::OnFinishPlayback, q);
    connect(w, &W::finish_fileplayback, e, &E::OnFinishRecFilePlayback, q);
    connect(w, qOverload<FilePairPtr>(&W::finish_search), e,
            qOverload<FilePairPtr>(&E::OnFinishSearch), q);
    connect(w, qOverload<SnapMapPtr>(&W::finish_search), e,
            qOverload<SnapMapPtr>(&E::OnFinishSearch), q);
    connect(w, &W::finish_onsetplaypos, e, &E::OnSetPlayPosDone, q);
    connect(w, &W::finish_get_play_time, e, &E::OnFinishGetPlayTime, q);
    // The two targets differ by one letter: a tag list for one day goes to OnFinishTagSearch, a
    // tag map to OnFinishTagsSearch.
    connect(w, qOverload<qint32, QDate, TagListPtr>(&W::finish_tagsearch), e, &E::OnFinishTagSearch,
            q);
    connect(w, qOverload<TagMapPtr>(&W::finish_tagsearch), e, &E::OnFinishTagsSearch, q);
    connect(w, &W::finish_addtag, e, &E::OnFinishAddTag, q);
    connect(w, qOverload<qint32, QDate, TagInfoPtr, bool>(&W::finish_modify_del), e,
            qOverload<qint32, QDate, TagInfoPtr, bool>(&E::OnFinishModifyDelTag), q);
    connect(w, qOverload<qint32, TagInfoPtr, bool>(&W::finish_modify_del), e,
            qOverload<qint32, TagInfoPtr, bool>(&E::OnFinishModifyDelTag), q);
    connect(w, qOverload<qint32, QDate, LockListPtr>(&W::finish_locksearch), e,
            qOverload<qint32, QDate, LockListPtr>(&E::OnFinishLockSearch), q);
    connect(w, qOverload<LockMapPtr>(&W::finish_locksearch), e,
            qOverload<LockMapPtr>(&E::OnFinishLockSearch), q);
    connect(w, &W::finish_addlock, e, &E::OnFinishAddLock, q);
    connect(w, &W::finish_dellock, e, &E::OnFinishDelLock, q);
    connect(w, &W::finish_alarmrec_search, e, &E::OnFinishAlarmSearch, q);
    connect(w, &W::finish_smartsearch, e, &E::OnFinishSmartSearch, q);
    connect(w, &W::finish_rec_dailystatus, e, &E::OnFinshRecDailyStatus, q);
}

void PanePlayback::StepBack()
{
    emit step_back(m_pane.Handle());
}

void PanePlayback::StepForward()
{
    emit step_forward(m_pane.Handle());
}

// The bean takes the new speed only after the library returned 0, so after a failure it still
// holds the previous one.
void PanePlayback::OnSetPlaySpeed(int speed)
{
    const int code = CServiceManager::GetInstance()->AvSpeedPlay(m_pane.Handle(), speed);
    if (code == 0)
        Tools().bean->SetSpeed(speed);
    else
        UiLog(1, "video/play", __LINE__, QStringLiteral("AvSpeedPlay failed %1").arg(code));
}

// Starts only from a live pane with a positive channel. Otherwise it returns before touching the
// remembered values, so an earlier way back to live stays valid.
void PanePlayback::OnClickPlayback()
{
    const CHN_ID channel = m_pane.Status().lChnId;
    if (m_pane.Status().nPlayStatus != PlayState::LIVE || channel <= 0)
        return;
    // Remembered now: the answer comes after the live stream has stopped.
    m_returnChannel = channel;
    m_returnStream = m_pane.Status().nStream;
    m_talkBeforeInstant = m_pane.Status().nTalk != 0;
    // The device's clock and the search may wait for the device: worker.
    emit instant_playback(m_pane.Handle(), channel, PLAYBACK_SPEED_NORMAL);
}

// Two failures are told apart: a non-zero code shows its own error text, while code 0 with found
// false shows the general message. Both return before any sequence is paused or held.
void PanePlayback::OnFinishInstantPlayback(qint32 code, bool found)
{
    if (code != 0) {
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    if (!found) {
        m_pane.ShowPopup(1, tr("Instant playback failed."));
        return;
    }
    // The recording plays from now on: no sequence may step over it. The
    // screen's sequences keep running, paused, for the operator to resume.
    bool running = false;
    // Both flags are read right after the emit, so the receiver must write them during it, over a
    // direct connection. With no receiver they stay false and no pause is sent.
    bool paused = false;
    emit sigGetMultiSeqStatus(running, paused);
    if (running && !paused)
        emit sigSetMultiSeqStatus(running, true);
    // Sent after every successful start, also when no screen sequence was running or it was paused
    // already.
    emit hold_sequence();
    emit show_ptz(-1);
    // Queued behind the play request on the worker, so the talk is asked for
    // over the recording.
    if (m_talkBeforeInstant)
        emit resume_intercom();
}

void PanePlayback::PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start,
                                  N_TIME_T end)
{
    // One source goes with the whole request, that of the first record. An empty list is still
    // sent, with the device as its source.
    const quint32 source = records.empty() ? quint32(SVC_RECORD_SRC_DEVICE)
                                           : quint32(records.front().src);
    m_pane.SetPlayRequested(true);
    // The worker plays the list itself; the engine only keeps the span, so
    // that its clock moves the progress slider and a click on it seeks.
    if (VideoPlaybackMgr* e = Tools().playback)
        e->FollowRecordList(channel, start, end);
    // Only the start goes to the worker; the end serves just the engine's span, which is set
    // before the request leaves.
    emit play_record(channel, records, start, source, RECORD_TYPE_ALL, m_pane.Handle(),
                     PLAYBACK_SPEED_NORMAL, false);
}

void PanePlayback::OnPlayLocalVideo()
{
    CRecordParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &param);
    // The configured recording folder is where the dialog opens. Cancelling gives an empty path
    // and leaves the pane as it was.
    const QString path = QFileDialog::getOpenFileName(m_pane.Widget(), tr("Select Recording"),
                                                      param.localFolder,
                                                      QStringLiteral("video file(*.ts *.mp4)"));
    if (!path.isEmpty())
        PlayLocalFile(path);
}

// Only the part after the last dot counts, in either case: "a.TS" passes, "a.ts.bak" has the
// suffix "bak" and is dropped without a message. The return comes before the flag is set, so a
// refused file leaves no open request.
void PanePlayback::PlayLocalFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
        && suffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return;
    m_pane.SetPlayRequested(true);
    emit play_file(m_pane.Handle(), path);
}

void PanePlayback::OnFinishFilePlay(qint32 code, QString path)
{
    if (code == 0) {
        // The worker started the file; the engine's clock moves the slider.
        if (VideoPlaybackMgr* e = Tools().playback)
            e->FollowFile();
        return;
    }
    // Takes back the flag PlayLocalFile set; on success it stays set.
    m_pane.SetPlayRequested(false);
    const QString name = QFileInfo(path).fileName();
    UiLog(3, "video/play", __LINE__,
          QStringLiteral("File %1 not played: %2").arg(path, QString::number(code)));
    // This code gets a message naming the file. The log has the full path, the pop-up just the
    // file name.
    if (code == SvcErr::NOT_SUPPORTED)
        m_pane.ShowPopup(0, tr("%1 is not a video file that can be played.").arg(name));
    else
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void PanePlayback::OnNoRecord()
{
    m_pane.SetPlayRequested(false);
    m_pane.ShowPopup(1, tr("No recording for the specified time."));
}

void PanePlayback::OnRecordCut(N_TIME_T begin, N_TIME_T end)
{
    // The engine's channel wins when positive, else the pane's own: with 0 in the engine and 12 in
    // the status, the dialog cuts from channel 12.
    const CHN_ID channel = Tools().playback->Channel() > 0 ? Tools().playback->Channel()
                                                           : m_pane.Status().lChnId;
    RecordCut dlg(channel, begin, end, Tools().playback->RecordSource(),
                  Tools().playback->RecordType(), m_pane.Widget());
    // Blocks here until the dialog closes, with events still handled meanwhile; the dialog lives
    // on the stack and is gone on return.
    dlg.exec();
}

// A negative value means there is no position to show and hides the slider; zero and above set it
// and bring it up if hidden.
void PanePlayback::OnRefreshSlider(int value)
{
    if (value < 0) {
        CustomSlider* shown = Tools().slider;
        if (shown && !shown->isHidden()) {
            shown->hide();
            // Emitted after hide(), because CoveredBottom counts the slider's 10 pixels until it
            // is hidden. Repeated negative values emit nothing more.
            emit covered_changed();
        }
        return;
    }
    CustomSlider* slider = m_pane.ProgressSlider();
    if (!slider)
        return;
    // Set while the operator does not hold it: a drag is not pulled back.
    if (!slider->isSliderDown()) {
        // Keeps setValue from emitting valueChanged, so a step of the clock is not taken for a
        // move by the operator.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    if (slider->isHidden()) {
        // Placed while still hidden, so it does not appear at an old position. PlaceOverlays
        // raises only a slider that is not hidden, hence the separate raise after show.
        emit place_overlays();
        slider->show();
        slider->raise();
    }
}

void PanePlayback::OnToggleInstant()
{
    // Starts at 0, so if the call leaves it unwritten the pane counts as unable to start instant
    // playback and the way back to live is tried. That does nothing until a channel has been
    // remembered.
    unsigned int caps = 0;
    CServiceManager::GetInstance()->AvPlayGetCapability(m_pane.Handle(), &caps);
    if (caps & PANE_CAP_INSTANT_PLAYBACK) {
        OnClickPlayback();
        return;
    }
    // Not live with recordings: the pane plays instant playback, back to live.
    if (m_returnChannel > 0)
        emit return_to_live(m_returnChannel, m_returnStream);
}

#include "moc_pane_playback.cpp"
