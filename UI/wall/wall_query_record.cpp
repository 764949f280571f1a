/*
 * Lets the operator choose a day and a start time of one channel's recordings and try them in a
 * preview. SetChannel or a change of date closes the preview and starts a search through the
 * preview's playback manager; the answer comes back by signal, fills the timeline and releases an
 * OK that was pressed too early. The timeline and the play button both start the preview through
 * OnPlayRecord. OK copies the day's records and accepts the dialog if the time passes
 * CheckTimeHasRecord, after which the getters hand over the records, the source and the times in
 * device time.
 */
#include "wall/wall_query_record.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "pane/video_ctrl_panel_btn.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_rc.h"
#include "timeline/playback_timeline_form.h"
#include "video/video_play.h"
#include "wall/wall_led_info.h"
#include "wall/wall_pane_playback.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_time_edit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kWallQueryRecordLog = "UI/wall_queryrecord";

VideoCtrlPanelBtn* wallQueryRecordBtn(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new VideoCtrlPanelBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

} // namespace

WallQueryRecord::WallQueryRecord(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallQueryRecord"));
    resize(1012, 672);
    SetTitle(tr("Search Recording"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("MainLayout"));
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addSpacing(30);

    // Adding the preview to the layout makes the dialog its parent; the destructor nevertheless
    // deletes it explicitly.
    m_preview = new VideoPlay(false, 0, -1, nullptr, 3, TAB_PAGE_COUNT);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    main->addWidget(m_preview, 1);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("oPanel"));
    panel->setFixedHeight(230);
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setSpacing(0);
    panelRow->setContentsMargins(0, 0, 0, 0);
    oCalendar = new CustomCalendar(panel, false);
    oCalendar->setObjectName(QStringLiteral("oCalendar"));
    oCalendar->setFixedWidth(285);
    panelRow->addWidget(oCalendar);
    auto* frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("FrameWallPlayBackBK"));
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* ctrl = new QFrame(frame);
    ctrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    auto* ctrlRow = new QHBoxLayout(ctrl);
    ctrlRow->setSpacing(2);
    ctrlRow->setContentsMargins(1, 0, 1, 0);
    btnPlay = wallQueryRecordBtn(ctrl, "btnResume", tr("Play"));
    btnPause = wallQueryRecordBtn(ctrl, "btnPause", tr("Pause"));
    btnStop = wallQueryRecordBtn(ctrl, "btnStopPanel", tr("Stop"));
    horizontalSlider = new QSlider(Qt::Horizontal, ctrl);
    horizontalSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    horizontalSlider->setToolTip(tr("Speed"));
    horizontalSlider->setFixedWidth(80);
    horizontalSlider->setMouseTracking(true);
    label_speed = new QLabel(QStringLiteral("1x"), ctrl);
    label_speed->setObjectName(QStringLiteral("LabWallPlayBackPanel"));
    label_speed->setMinimumWidth(10);
    label_speed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(btnPlay), static_cast<QWidget*>(btnPause),
                       static_cast<QWidget*>(btnStop), static_cast<QWidget*>(horizontalSlider),
                       static_cast<QWidget*>(label_speed)})
        ctrlRow->addWidget(w);
    ctrlRow->addStretch();
    column->addWidget(ctrl);
    auto* timePanel = new QFrame(frame);
    timePanel->setObjectName(QStringLiteral("FrameWallPlayBackTime"));
    timePanel->setFixedHeight(44);
    auto* timeRow = new QHBoxLayout(timePanel);
    auto* startLabel = new QLabel(tr("Playback Start Time"), timePanel);
    startLabel->setObjectName(QStringLiteral("LabWallPlayBackPanel"));
    timeEdit = new CustomTimeEdit(timePanel);
    timeEdit->setObjectName(QStringLiteral("BlackBkCusTimeEdit"));
    timeEdit->setMinimumWidth(90);
    timeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    timeEdit->setCurrentSection(QDateTimeEdit::HourSection);
    timeRow->addWidget(startLabel);
    timeRow->addWidget(timeEdit);
    timeRow->addStretch();
    column->addWidget(timePanel);
    oSearchResult = new PlayBackTimelineForm(frame);
    oSearchResult->setObjectName(QStringLiteral("oSearchResult"));
    column->addWidget(oSearchResult, 1);
    panelRow->addWidget(frame, 1);
    main->addWidget(panel);

    // This call supplies the two buttons, so it has to come before btnOK and btnCancel are
    // connected below.
    main->addWidget(WallDialogButtons(this, btnOK, btnCancel));

    oSearchResult->SetPanelVisible(false);
    oSearchResult->SetCrossDayScroll(false);
    oSearchResult->SetPlaybackType(0);
    timeEdit->SetTimeType(0);
    timeEdit->setTime(QTime(0, 0, 0));
    // The slider holds a position from 0 to kPositions - 1, not a speed code. WallPlaybackSpeed
    // translates between the two.
    horizontalSlider->setRange(0, WallPlaybackSpeed::kPositions - 1);
    m_date = QDate::currentDate();
    RefreshStatus();
    SetSpeedCode(3);

    // The signals are connected after the controls have their starting values, so setting those
    // values triggers no search and no playback command.
    VideoPlaybackMgr* mgr = m_preview->GetPlaybackMgr();
    connect(oCalendar, &CustomCalendar::selection_changed, this, &WallQueryRecord::OnDateChanged);
    connect(oCalendar, &CustomCalendar::currentpage_changed, this,
            &WallQueryRecord::OnCalendarCurrentPageChanged);
    connect(oSearchResult, &PlayBackTimelineForm::playRecord, this, &WallQueryRecord::OnPlayRecord);
    connect(oSearchResult, &PlayBackTimelineForm::get_play_time, this,
            &WallQueryRecord::OnGetPlayTime);
    connect(btnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(btnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(btnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(horizontalSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(btnOK, &QPushButton::clicked, this, &WallQueryRecord::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_preview, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    connect(mgr, &VideoPlaybackMgr::refresh_record, this, &WallQueryRecord::OnRefreshRecord);
    // A failed search answers too: OK then finds no recording instead of
    // waiting for ever.
    connect(mgr, &VideoPlaybackMgr::set_err_msg, this, [this](int code) {
        if (code != 0)
            DayAnswered();
    });
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this,
            &WallQueryRecord::OnRefreshDailyRecResult);
    // finish_playback is overloaded, so the signature has to be named for connect to pick one.
    connect(mgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this,
            &WallQueryRecord::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this,
            &WallQueryRecord::OnFinishClosePlayback);
}

// Deleting the preview here, rather than leaving it to QWidget's destructor, means the dialog's
// members still exist if the preview emits a signal while it goes down.
WallQueryRecord::~WallQueryRecord()
{
    delete m_preview;
}

// Starts the dialog on a channel: the recording marks are requested for the month the calendar
// displays, then the selected day is searched with the start time put back to 00:00:00.
void WallQueryRecord::SetChannel(CHN_ID channel)
{
    m_channel = channel;
    if (channel > 0) {
        int year = 0;
        int month = 0;
        oCalendar->GetYearMonth(year, month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        UiLog(3, kWallQueryRecordLog, __LINE__, QStringLiteral("Invalid chn [%1]").arg(channel));
    }
    const QDate date = oCalendar->GetSelectedDate();
    // What closing the preview reports belongs to the day left behind.
    m_dayPending = false;
    m_preview->OnClickClose();
    m_date = date;
    timeEdit->setTime(QTime(0, 0, 0));
    SearchDay();
}

// With a source of 0 both output parameters keep what the caller put in them. The records are
// those copied when OK was handled, so this is meant to be called after the dialog was accepted.
void WallQueryRecord::GetRecords(QMap<RECORD_SRC_E, RECORD_LIST>& records,
                                 RECORD_SRC_E& source) const
{
    if (m_source == 0) {
        UiLog(4, kWallQueryRecordLog, __LINE__,
              QStringLiteral("Invalid record src[%1]").arg(int(m_source)));
        return;
    }
    records = m_records;
    source = m_source;
}

// m_start is stored in local time and converted for the current channel on each call. It holds the
// checked start once OK has been accepted.
N_TIME_T WallQueryRecord::GetStartTime() const
{
    return LocalToDevTime(m_channel, m_start, 0);
}

N_TIME_T WallQueryRecord::GetEndTime() const
{
    return LocalToDevTime(m_channel, QDateTime(m_date, QTime(23, 59, 59)), 0);
}

// Requests the marks of one month; the answer arrives in OnRefreshDailyRecResult. The source mask
// 7 is 1 + 2 + 4, one bit for each of the three kinds of source.
void WallQueryRecord::OnCalendarCurrentPageChanged(int year, int month)
{
    CRecMonthInfo info;
    info.chnIds.push_back(m_channel);
    info.nYear = year;
    info.nMonth = month;
    info.lRequester = 2;
    m_preview->GetPlaybackMgr()->SearchRecDailyStatus(kSourceMask, info);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    oCalendar->SetRecordMarks(result);
}

// The pending flag is dropped before the preview closes. Otherwise an error reported by the
// closing would count as the answer for the new day, and SearchDay has not even asked for that
// yet.
void WallQueryRecord::OnDateChanged(const QDate& date)
{
    m_dayPending = false;
    m_preview->OnClickClose();
    m_date = date;
    timeEdit->setTime(QTime(0, 0, 0));
    SearchDay();
}

// An answer releases OK only if it is for the selected day. When the operator moves from the 3rd
// to the 4th while the search runs, a late answer for the 3rd leaves the 4th pending.
void WallQueryRecord::OnRefreshRecord(QDate date, const QMap<RECORD_SRC_E, RECORD_LIST>& records,
                                      int pane)
{
    oSearchResult->SetChannelRecords(m_channel, date, records, kAllTypes, -1);
    if (date == m_date)
        DayAnswered();
}

void WallQueryRecord::SearchDay()
{
    // Both flags are set before the search starts, so an answer that arrives during the call still
    // finds the day pending. An OK pressed for the former day is forgotten.
    m_dayPending = true;
    m_okWaiting = false;
    m_preview->GetPlaybackMgr()->SearchRecord(m_channel, kSourceMask, kAllTypes, m_date);
}

void WallQueryRecord::DayAnswered()
{
    if (!m_dayPending)
        return;
    // Both flags must be cleared before the OK handler runs again. With the day still pending it
    // would go back to waiting and the dialog would not close.
    m_dayPending = false;
    if (m_okWaiting) {
        m_okWaiting = false;
        on_btnOK_clicked();
    }
}

// Tests a start time against the timeline's records of one source, and on success also stores it
// in m_start; on failure the operator gets a message. With recordings from 08:00 to 09:00 and from
// 10:00 to 11:00, 09:30 passes because the second ends after it, while 11:30 fails.
bool WallQueryRecord::CheckTimeHasRecord(RECORD_SRC_E source, const QDateTime& time)
{
    const int dev = LocalToDevTime(m_channel, time, 0);
    const RECORD_LIST list = oSearchResult->Records().value(source);
    // A start in a gap counts: the first recording that ends at or after it plays.
    const bool found = std::any_of(list.begin(), list.end(),
                                   [dev](const CRecordBean& r) { return r.end >= dev; });
    // A time picked on the timeline is converted from device time and may fall on a neighbouring
    // local date; such a time is refused.
    if (found && time.date() == m_date) {
        m_start = time;
        return true;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No recording for the specified time.")));
    return false;
}

// Common path of a click on the timeline and of the play button. The time edit follows the chosen
// time, and m_source changes only when playback is started, so a later OK is tested against the
// source last previewed. A refused time stops the preview.
void WallQueryRecord::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    const QDateTime local = DevTimeToLocal(m_channel, int(time), 0);
    timeEdit->setDateTime(local);
    m_start = local;
    if (CheckTimeHasRecord(source, local)) {
        VideoPlaybackMgr* mgr = m_preview->GetPlaybackMgr();
        mgr->SetSync(false);
        mgr->PlayAtTime(int(time), source, WallPlaybackSpeed::OfPosition(horizontalSlider->value()),
                        false, false);
        m_source = source;
    } else {
        m_preview->StopPlay();
    }
}

void WallQueryRecord::PlayFromTimeEdit()
{
    const QDateTime at(m_date, timeEdit->time());
    // The source goes through a plain int because SelectRecordSource takes it by reference and may
    // replace it. The current source is the starting suggestion.
    int source = m_source;
    m_preview->GetPlaybackMgr()->SelectRecordSource(at.date(), source);
    OnPlayRecord(LocalToDevTime(m_channel, at, 0), RECORD_SRC_E(source));
}

void WallQueryRecord::OnClickPlay()
{
    CPlayStatusBean* status = m_preview->GetStatusInfo();
    // Play on a paused preview resumes where it stopped.
    if (status->nPlaying != 0 && status->nPause != 0)
        m_preview->GetPlaybackMgr()->PausePlay(false);
    else
        PlayFromTimeEdit();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int pane)
{
    PlayFromTimeEdit();
}

void WallQueryRecord::OnClickPause()
{
    m_preview->GetPlaybackMgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    m_preview->StopPlay();
}

// Positions without a speed code give a negative value and are ignored. Otherwise the label and
// the running preview both take the new speed.
void WallQueryRecord::OnSpeedPlay(int position)
{
    const int code = WallPlaybackSpeed::OfPosition(position);
    if (code < 0)
        return;
    label_speed->setText(TxtRc::GetPlaySpeedText(code) + QStringLiteral("x"));
    m_preview->GetPlaybackMgr()->SetPlaySpeed(code);
}

void WallQueryRecord::SetSpeedCode(int code)
{
    const int position = WallPlaybackSpeed::PositionOf(code);
    if (position < 0)
        return;
    // With the slider's signals blocked only the display changes; OnSpeedPlay would otherwise send
    // the speed on to the player.
    const QSignalBlocker block(horizontalSlider);
    horizontalSlider->setValue(position);
    label_speed->setText(TxtRc::GetPlaySpeedText(code) + QStringLiteral("x"));
}

// Shows either the play or the pause button, never both. Without playback, stop and the speed
// slider are disabled and the displayed speed returns to code 3, the one the constructor starts
// with.
void WallQueryRecord::RefreshStatus()
{
    CPlayStatusBean* status = m_preview->GetStatusInfo();
    if (status->nPlaying != 0) {
        const bool paused = status->nPause != 0;
        btnPause->setVisible(!paused);
        btnPlay->setVisible(paused);
        btnStop->setEnabled(true);
        horizontalSlider->setEnabled(true);
    } else {
        btnStop->setEnabled(false);
        btnPause->hide();
        btnPlay->show();
        horizontalSlider->setEnabled(false);
        SetSpeedCode(3);
    }
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T time, int pane)
{
    oSearchResult->SetPlayPos(int(time));
}

void WallQueryRecord::OnGetPlayTime()
{
    m_preview->GetPlaybackMgr()->RequestPlayTime();
}

void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E source, int pane)
{
    oSearchResult->SetPlaySource(source);
}

// Source 0 tells the timeline that nothing plays, the same value GetRecords rejects as no source.
void WallQueryRecord::OnFinishClosePlayback()
{
    oSearchResult->SetPlaySource(RECORD_SRC_E(0));
}

void WallQueryRecord::on_btnOK_clicked()
{
    // Until the selected day's recordings have arrived the timeline holds
    // another day's: OK waits for them instead of testing the time there.
    if (m_dayPending) {
        m_okWaiting = true;
        return;
    }
    // The records are copied before the dialog hides, since hideEvent closes the preview whose
    // manager holds them. If the time is refused the dialog stays open and the next OK copies them
    // afresh.
    m_records.clear();
    m_preview->GetPlaybackMgr()->GetRecordsOfDate(m_date, m_records, 0);
    const QDateTime start(m_date, timeEdit->time());
    if (CheckTimeHasRecord(m_source, start))
        accept();
}

// Accepting and rejecting both hide the dialog, so closing the preview here covers both ways out.
void WallQueryRecord::hideEvent(QHideEvent* event)
{
    m_preview->OnClickClose();
    DialogEx::hideEvent(event);
}

#include "moc_wall_query_record.cpp"
