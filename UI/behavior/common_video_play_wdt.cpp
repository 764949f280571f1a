/*
 * Drives one playback pane from a control bar: the buttons set their own look first and then call
 * the pane or its playback engine. The owner supplies a recording through SetPlayRecord(), and
 * that stored copy is what Play, Download and the download right of SetCtrlEnabled() work from, so
 * it has to be set before them. A paused flag decides whether Play resumes or starts the
 * recording. Slider moves become speed codes, which pass through the changePlaySpeed signal on
 * their way to the engine. A full-screen flag, set by the owner, makes the event filter swap the
 * bar for a thin strip.
 */
#include "behavior/common_video_play_wdt.h"

#include "common/client_log.h"
#include "common/service.h"
#include "pane/record_cut.h"
#include "pane/video_ctrl_panel_btn.h"
#include "pane/video_playbackmgr.h"
#include "skin/style_ids.h"
#include "skin/style_sheet.h"
#include "video/video_play.h"

#include "service_manager.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const char kVideoPlayWdtLog[] = "UI/common_videoplay_wdt";
// The code each newly set speed list starts on. A list without it leaves the slider where the new
// range puts it.
constexpr int kVideoPlayWdtNormalSpeed = 3;

} // namespace

// The slider's position is an index into this list, so the order of the codes is the order along
// the slider. The list is built on the first call and lives until the program ends, so the
// reference stays valid.
const QVector<int>& CommonVideoPlayWdt::DefaultSpeedCodes()
{
    static const QVector<int> codes = {308, 307, 306, 305, 304, 303, 105, 104, 103, 1,
                                       2,   3,   4,   5,   203, 204, 205, 206, 207, 208};
    return codes;
}

const QVector<int>& CommonVideoPlayWdt::ShortSpeedCodes()
{
    // Callers pass indexes into this list to OnSpeedPlay(), so inserting or moving a code changes
    // what their indexes mean: index 5 is code 1 and index 7 is code 3.
    static const QVector<int> codes = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};
    return codes;
}

CommonVideoPlayWdt::CommonVideoPlayWdt(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommonVideoPlayWdt"));
    setWindowTitle(QStringLiteral("CommonVideoPlayWdt"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(1);
    outer->setContentsMargins(0, 0, 0, 0);

    m_title = new QFrame(this);
    m_title->setObjectName(QStringLiteral("BehPicLabelFrame"));
    m_title->setFixedHeight(30);
    auto* titleRow = new QHBoxLayout(m_title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(10, 0, 0, 0);
    auto* titleLabel = new QLabel(tr("Alarm Video"), m_title);
    titleLabel->setObjectName(QStringLiteral("BehPicLabel"));
    titleRow->addWidget(titleLabel);
    outer->addWidget(m_title, 1);

    auto* video = new QWidget(this);
    video->setObjectName(QStringLiteral("oVideoPlay"));
    auto* videoBox = new QVBoxLayout(video);
    videoBox->setSpacing(0);
    videoBox->setContentsMargins(0, 0, 0, 0);
    m_pane = new VideoPlay(false, 0, -1, video, 3, TAB_PAGE_BEHAVIOR);
    // Where nothing plays the pane shows the ground of the picture boxes
    // next to it, as a live pane's frame does: without a rule of its own it
    // showed Qt's light palette, in the Black skin too.
    m_pane->setStyleSheet(QStringLiteral("QFrame{border:none;} #VideoFrame{background-color:%1;}")
                              .arg(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_561)));
    videoBox->addWidget(m_pane, 1);
    m_blank = new QFrame(video);
    m_blank->setObjectName(QStringLiteral("blankframe"));
    // The strip keeps some height so that the mouse has something to enter when it stands in for
    // the bar.
    m_blank->setMinimumHeight(5);
    m_blank->setFrameShape(QFrame::NoFrame);
    videoBox->addWidget(m_blank);
    outer->addWidget(video, 6);

    m_ctrlBar = new QFrame(this);
    m_ctrlBar->setObjectName(QStringLiteral("BehCtrlBackgroud"));
    m_ctrlBar->setMaximumHeight(44);
    auto* ctrlRow = new QHBoxLayout(m_ctrlBar);
    ctrlRow->setSpacing(0);
    ctrlRow->setContentsMargins(0, 0, 0, 0);
    // Makes a button as a child of the bar, which owns it; the bar must exist by now. The caller
    // still has to add it to the row.
    auto button = [&](const char* name, const QString& tip, bool checkable) {
        auto* b = new VideoCtrlPanelBtn(m_ctrlBar);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(24, 24);
        b->setIconSize(QSize(16, 16));
        b->setCheckable(checkable);
        b->setToolTip(tip);
        return b;
    };
    m_btnPrev = button("btnStepBack", tr("Rewind by Frame"), true);
    m_btnPlay = button("btnPlayPanel", tr("Play"), true);
    // Pause alone is not checkable: it takes Play's place while playing, so its presence already
    // shows the state.
    m_btnPause = button("btnPause", tr("Pause"), false);
    m_btnStop = button("btnStopPanel", tr("Stop"), true);
    m_btnNext = button("btnStepForward", tr("Forward by Frame"), true);
    for (VideoCtrlPanelBtn* b : {m_btnPrev, m_btnPlay, m_btnPause, m_btnStop, m_btnNext})
        ctrlRow->addWidget(b);
    m_slider = new QSlider(Qt::Horizontal, m_ctrlBar);
    m_slider->setObjectName(QStringLiteral("PlaybackSpeed"));
    m_slider->setFixedWidth(105);
    m_slider->setMinimumHeight(6);
    m_slider->setPageStep(1);
    m_slider->setToolTip(tr("Speed"));
    m_slider->hide();
    ctrlRow->addWidget(m_slider);
    m_speedLabel = new QLabel(m_ctrlBar);
    m_speedLabel->setObjectName(QStringLiteral("LabelSpeed"));
    m_speedLabel->setMinimumSize(13, 9);
    ctrlRow->addWidget(m_speedLabel);
    ctrlRow->addStretch(1);
    m_btnDownload = button("btnDownload", tr("Download"), true);
    m_btnFullScreen = button("btnFullScreen", tr("Full Screen"), true);
    ctrlRow->addWidget(m_btnDownload);
    ctrlRow->addWidget(m_btnFullScreen);
    outer->addWidget(m_ctrlBar, 1);

    // The slider takes normal speed before it is connected: building the
    // widget asks the engine for nothing.
    SetSpeedList(DefaultSpeedCodes());
    // Both widgets are watched because the bar's leaving and the strip's entering are separate
    // halves of the full-screen swap in eventFilter().
    m_ctrlBar->installEventFilter(this);
    m_blank->installEventFilter(this);
    m_ctrlBar->show();
    m_blank->hide();

    // The widget listens to its own signal, so a slider move reaches the engine and outside
    // listeners with the same code.
    connect(this, &CommonVideoPlayWdt::changePlaySpeed, this, &CommonVideoPlayWdt::OnSpeedPlayCode);
    connect(m_btnPrev, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPrevFrameClicked);
    connect(m_btnPlay, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPlayClicked);
    connect(m_btnPause, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPauseClicked);
    connect(m_btnStop, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnStopClicked);
    connect(m_btnNext, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnNextFrameClicked);
    connect(m_btnDownload, &QPushButton::clicked, this,
            &CommonVideoPlayWdt::OnBtnBackDownloadClicked);
    connect(m_btnFullScreen, &QPushButton::clicked, this,
            &CommonVideoPlayWdt::OnBtnBackFullScreenClicked);
    connect(m_slider, &QSlider::valueChanged, this, &CommonVideoPlayWdt::OnSpeedChanged);
}

CommonVideoPlayWdt::~CommonVideoPlayWdt() = default;

void CommonVideoPlayWdt::SetPlayRecord(const CRecordBean& record)
{
    m_record = record;
}

// The engine gets a shared copy of the map, so the caller may change or drop its own afterwards.
void CommonVideoPlayWdt::SetSearchRecords(CHN_ID channel, int result, const QDate& date,
                                          const QMap<RECORD_SRC_E, RECORD_LIST>& map)
{
    m_pane->GetPlaybackMgr()->OnFinishRecSearch(channel, result, date,
                                                std::make_shared<const RecSrcMap>(map));
}

// Play is shown in place of Pause for either value; the flag only decides whether the next press
// of Play resumes or starts the recording.
void CommonVideoPlayWdt::SetPauseState(bool paused)
{
    m_paused = paused;
    m_btnPlay->show();
    m_btnPause->hide();
}

// Expects SetPlayRecord() to have been called, since the download right is looked up for the
// stored record's channel. Stop stays disabled even when on is true, because nothing is playing
// yet; it is shown checked as the mark of the stopped state.
void CommonVideoPlayWdt::SetCtrlEnabled(bool on)
{
    for (VideoCtrlPanelBtn* b : {m_btnPrev, m_btnPlay, m_btnNext, m_btnFullScreen})
        b->setEnabled(on);
    m_slider->setEnabled(on);
    m_btnStop->setEnabled(false);
    m_btnPause->hide();
    CChannelBean channel;
    // With on false the channel is not queried at all. A failed query or a missing right bit
    // leaves Download disabled.
    m_btnDownload->setEnabled(on && svc()->GetChnInfo(m_record.chnId, channel) == 0
                              && (channel.rights & RecordCut::kDownloadRight));
    m_btnPlay->setChecked(false);
    m_btnStop->setChecked(true);
}

// Holds until the next SetCtrlEnabled(), which works the button's state out anew.
void CommonVideoPlayWdt::DisableDownload()
{
    m_btnDownload->setEnabled(false);
}

void CommonVideoPlayWdt::ClosePlay()
{
    m_pane->OnClickClose();
}

// Setting the check mark in code does not emit clicked, so this does not send the owner another
// full-screen request. It also corrects the mark that a click on the checkable button toggled by
// itself.
void CommonVideoPlayWdt::SetFullScreenState(bool on)
{
    m_fullScreen = on;
    m_btnFullScreen->setChecked(on);
    m_btnFullScreen->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}

// Swaps title and bar for the strip whatever the full-screen flag says. The event filter later
// brings back only the bar; the title returns through this method.
void CommonVideoPlayWdt::SetCtrlHidden(bool hide)
{
    m_title->setVisible(!hide);
    m_ctrlBar->setVisible(!hide);
    m_blank->setVisible(hide);
}

Qt::WindowFlags CommonVideoPlayWdt::GetCtrlBarWindowFlags() const
{
    return m_ctrlBar->windowFlags();
}

int CommonVideoPlayWdt::GetCtrlBarHeight() const
{
    return m_ctrlBar->height();
}

// While the bar sits in the layout, the next layout pass overrides this geometry. It lasts once
// the bar has been made a window, and x and y are then screen coordinates.
void CommonVideoPlayWdt::SetCtrlBarGeometry(int x, int y, int width, int height)
{
    m_ctrlBar->setGeometry(x, y, width, height);
}

// Qt hides a widget whose window flags are changed, so the caller has to show the bar again
// afterwards.
void CommonVideoPlayWdt::SetCtrlBarWindowFlags(Qt::WindowFlags flags)
{
    m_ctrlBar->setWindowFlags(flags);
}

// Both lists are copied. Without one label per code, OnSpeedChanged() refuses every later move of
// the slider.
void CommonVideoPlayWdt::SetSpeedList(const QVector<int>& codes, const QStringList& labels)
{
    m_speedCodes = codes;
    m_speedLabels = labels;
    // Blocks the slider's signals up to the end of the method, SelectSpeed() included, so a new
    // list changes neither the engine's speed nor the label's text.
    const QSignalBlocker quiet(m_slider);
    // The 20 default codes give positions 0 to 19, and code 3 then sits at position 11. An empty
    // list gives the range 0 to 0.
    m_slider->setRange(0, qMax(0, codes.size() - 1));
    SelectSpeed(kVideoPlayWdtNormalSpeed);
}

// Moves the slider to the code's position, and a real change of position then runs
// OnSpeedChanged(). A code that is not in the list changes nothing.
void CommonVideoPlayWdt::SelectSpeed(int code)
{
    if (m_speedCodes.isEmpty()) {
        UiLog(4, kVideoPlayWdtLog, __LINE__, QStringLiteral("pSpeedList is null"));
        return;
    }
    const int position = m_speedCodes.indexOf(code);
    if (position >= 0)
        m_slider->setValue(position);
}

void CommonVideoPlayWdt::OnSpeedChanged(int position)
{
    // The labels are read at the same index as the codes, so lists of different length are logged
    // and the move is dropped before either is read.
    if (m_speedCodes.isEmpty() || m_speedLabels.size() != m_speedCodes.size()) {
        UiLog(3, kVideoPlayWdtLog, __LINE__,
              QStringLiteral("Invalid param (pSpeedList: %1, pstrSpeedShow: %2)")
                  .arg(m_speedCodes.size())
                  .arg(m_speedLabels.size()));
        return;
    }
    if (position < 0 || position >= m_speedCodes.size())
        return;
    m_speedLabel->setText(m_speedLabels.at(position) + QStringLiteral("x"));
    emit changePlaySpeed(m_speedCodes.at(position));
}

void CommonVideoPlayWdt::OnSpeedPlayCode(int code)
{
    m_pane->GetPlaybackMgr()->SetPlaySpeed(code);
}

// Goes straight to the engine: the slider does not move and changePlaySpeed is not emitted. Index
// 7 sends code 3; index 12 is past the end and ignored.
void CommonVideoPlayWdt::OnSpeedPlay(int index)
{
    if (index < 0 || index >= ShortSpeedCodes().size())
        return;
    OnSpeedPlayCode(ShortSpeedCodes().at(index));
}

void CommonVideoPlayWdt::OnBtnPlayClicked()
{
    m_btnPlay->hide();
    m_btnPause->show();
    m_btnStop->setEnabled(true);
    m_btnStop->setChecked(false);
    // After a pause the engine is only told to go on. Playing the record here would start it over
    // instead.
    if (m_paused) {
        m_paused = false;
        m_pane->GetPlaybackMgr()->PausePlay(false);
        return;
    }
    m_pane->GetPlaybackMgr()->PlayRecordFile(m_record);
}

void CommonVideoPlayWdt::OnBtnPauseClicked()
{
    m_paused = true;
    m_btnPlay->show();
    m_btnPlay->setChecked(false);
    m_btnPause->hide();
    m_pane->GetPlaybackMgr()->PausePlay(true);
}

void CommonVideoPlayWdt::OnBtnStopClicked()
{
    // Clearing the flag makes the next press of Play start the record instead of resuming it.
    m_paused = false;
    m_btnPlay->show();
    m_btnPlay->setChecked(false);
    m_btnPause->hide();
    m_btnStop->setEnabled(false);
    m_pane->StopPlay();
}

// Shared by both frame buttons. Play comes back in place of Pause, and neither Play nor Stop stays
// checked, as a stepped picture is neither running nor stopped.
void CommonVideoPlayWdt::StepFrame(bool forward)
{
    m_btnStop->setChecked(false);
    // isHidden() tells whether Play itself was hidden, even while the whole widget is not on
    // screen; isVisible() would be false then in either case.
    if (m_btnPlay->isHidden()) {
        m_btnPlay->show();
        m_btnPause->hide();
    }
    m_btnPlay->setChecked(false);
    if (forward)
        m_pane->StepForward();
    else
        m_pane->StepBack();
}

void CommonVideoPlayWdt::OnBtnPrevFrameClicked()
{
    StepFrame(false);
}

void CommonVideoPlayWdt::OnBtnNextFrameClicked()
{
    StepFrame(true);
}

void CommonVideoPlayWdt::OnBtnBackDownloadClicked()
{
    // The click has checked the button, so it is released first and does not look pressed while
    // exec() runs.
    m_btnDownload->setChecked(false);
    VideoPlaybackMgr* engine = m_pane->GetPlaybackMgr();
    // The cut starts from the stored record's channel and times, but takes source and type from
    // the engine's current state.
    RecordCut cut(m_record.chnId, m_record.begin, m_record.end, engine->RecordSource(),
                  engine->RecordType(), this);
    cut.SetTimeEditable(m_clipTimeEditable);
    cut.exec();
}

void CommonVideoPlayWdt::OnBtnBackFullScreenClicked()
{
    emit btnPlayBackFullScreenClicked();
}

bool CommonVideoPlayWdt::eventFilter(QObject* watched, QEvent* event)
{
    // In full screen the bar gives way to a thin strip when the mouse leaves
    // it and comes back when the mouse enters the strip.
    if (m_fullScreen) {
        if (watched == m_ctrlBar && event->type() == QEvent::Leave) {
            m_ctrlBar->hide();
            m_blank->show();
        } else if (watched == m_blank && event->type() == QEvent::Enter) {
            m_ctrlBar->show();
            m_blank->hide();
        }
    }
    // The event is passed on in each case, so watching the bar and the strip takes nothing away
    // from their own handling.
    return QWidget::eventFilter(watched, event);
}

#include "moc_common_video_play_wdt.cpp"
