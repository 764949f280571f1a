/*
 * Puts together the playback timeline widget and keeps its state: records, tags, locks, play
 * position, clip start and lock span for one channel and day. The table view, its painter and its
 * header are given the addresses of these members, so a setter changes the member in place and
 * then asks for a refresh or repaint. User actions come back as signals from the view, the slider
 * and the calendar, and the form handles them or passes them on. A timer ticks throughout: in
 * synchronous mode it drives the form's own clock, otherwise it asks the outside for the play
 * time.
 */
#include "timeline/playback_timeline_form.h"

#include "skin/txt_rc.h"
#include "timeline/playback_timeline_delegate.h"
#include "timeline/timeline_view.h"
#include "timeline/timeline_view_header.h"
#include "widgets/custom_calendar.h"

#include "common/playback_family.h"
#include "common_util.h"
#include "service_manager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The date button's text doubles as stored state: SetChannelRecords compares a date with it and
// on_btndateEdit_clicked parses it back. All of these must share this format, which writes 5 March
// 2024 as 2024/03/05.
const char kDateFormat[] = "yyyy/MM/dd";
// The skin's selector of a widget, which replaces its form name once the
// form's slots are connected by name.
const char kStyleName[] = "halvernStyleName";

// Runs parallel to m_sourceLabels: kSources[1] is the device and m_sourceLabels[1] its label.
// Reordering one without the other would light or hide the wrong label.
const RECORD_SRC_E kSources[4] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP,
                                  RECORD_SRC_LOCAL};

} // namespace

// The order matters: the widgets come first, then the model that needs the view, then the
// connections, and ResetTimeline last because it uses the header, the date button and the model.
PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QFrame(parent)
{
    BuildWidgets();

    // Has no parent, as it is a top-level window of its own, so the destructor has to delete it.
    m_calendar = new CustomCalendar(nullptr, true);
    m_calendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_calendar->setFixedSize(239, 240);
    m_calendar->SetMinYear(2001);
    m_calendar->SetMaxYear(2036);
    m_calendar->hide();
    // Lets eventFilter see when the calendar window loses activation, so that it can be closed
    // like a popup.
    m_calendar->installEventFilter(this);

    // The model hands these addresses on to the view, which shares them with its painter. The
    // members must therefore be assigned in place and must outlive any painting.
    m_model = new RecordResultModel(m_view, &m_records, &m_channel, &m_playPos, &m_clipBegin);
    m_view->setModel(m_model);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->SetLockList(&m_locks);
    PlayBackTimelineDelegate* painter = m_view->Painter();
    painter->SetTagList(&m_tags);
    painter->SetLockRange(&m_lockStart, &m_lockEnd);
    Header()->SetLockList(&m_locks);
    Header()->setFreeScroll(true);

    // Runs before the slots are connected by name, so this first value does not reach
    // on_verticalSlider_valueChanged. The slider covers 0, the QSlider default minimum, to 11.
    m_slider->setMaximum(kMaxZoom);
    m_slider->setValue(1);

    connect(m_view, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(m_view, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel);
    connect(m_view, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    connect(m_view, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    connect(m_view, &TimelineView::play_record_view_change, this,
            &PlayBackTimelineForm::sig_bar_zoom_preview);
    connect(m_view, &TimelineView::play_record_view_hide, this,
            &PlayBackTimelineForm::sig_bar_zoom_preview_hide);
    connect(m_view, &TimelineView::play_record_view_zoom, this,
            &PlayBackTimelineForm::play_record_zoom_preview);
    // The form listens to its own signal so that a date change found in SetChannelRecords takes
    // the same path as a day picked in the calendar. The connection is direct, so the slot has
    // finished when the emit returns.
    connect(this, &PlayBackTimelineForm::dateChanged, this,
            &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::calendar_clicked, this,
            &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::currentpage_changed, this,
            &PlayBackTimelineForm::OnCalendarPageChanged);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(m_search, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(&m_syncTimer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);
    // Connects slots such as on_pushButton_zoomin_clicked by the children's object names, so it
    // has to run before the loop below. That loop turns pushButton_zoomin into TimelineZoomin, and
    // with the order reversed the zoom buttons, slider and date button could lose their slots.
    // Afterwards a renamed child can no longer be found by its form name.
    QMetaObject::connectSlotsByName(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant style = w->property(kStyleName);
        if (style.isValid())
            w->setObjectName(style.toString());
    }

    // The timer runs from here until destruction, whatever the mode; OnSyncTimeOut decides on each
    // tick what there is to do.
    m_syncTimer.setInterval(kSyncTickMs);
    m_syncTimer.start();
    ResetTimeline();
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    // The body runs while the members still exist. The view is detached from the model before the
    // model is deleted by hand, as the model was created without a parent.
    m_syncTimer.stop();
    delete m_calendar;
    m_view->setModel(nullptr);
    delete m_model;
}

// Stacks three bands from top to bottom: the title with channel name and zoom buttons, the source
// labels beside the table, and the panel with date button and legend. The object names matter,
// because the by-name connections in the constructor rely on them.
void PlayBackTimelineForm::BuildWidgets()
{
    setObjectName(QStringLiteral("FramePlaybackTimeLine"));
    setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("oTitle"));
    auto* title = new QHBoxLayout(m_title);
    title->setContentsMargins(0, 0, 6, 0);
    title->setSpacing(5);
    title->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding));
    m_chnName = new QLabel(m_title);
    m_chnName->setObjectName(QStringLiteral("label_pbtime_top"));
    m_chnName->setProperty(kStyleName, QStringLiteral("LabelPlayBacktimeTop"));
    m_chnName->setFixedHeight(24);
    title->addWidget(m_chnName);
    m_slider = new QSlider(Qt::Vertical, m_title);
    m_slider->setObjectName(QStringLiteral("verticalSlider"));
    m_slider->setProperty(kStyleName, QStringLiteral("playBackVerSlider"));
    m_slider->setFixedSize(25, 14);
    m_slider->hide();
    title->addWidget(m_slider);
    m_zoomIn = new QPushButton(m_title);
    m_zoomIn->setObjectName(QStringLiteral("pushButton_zoomin"));
    m_zoomIn->setProperty(kStyleName, QStringLiteral("TimelineZoomin"));
    m_zoomIn->setFixedSize(18, 14);
    m_zoomIn->setToolTip(tr("Zoom in"));
    title->addWidget(m_zoomIn);
    m_zoomOut = new QPushButton(m_title);
    m_zoomOut->setObjectName(QStringLiteral("pushButton_zoomout"));
    m_zoomOut->setProperty(kStyleName, QStringLiteral("TimelineZoomout"));
    m_zoomOut->setFixedSize(18, 14);
    m_zoomOut->setToolTip(tr("Zoom out"));
    title->addWidget(m_zoomOut);
    m_search = new QPushButton(m_title);
    m_search->setObjectName(QStringLiteral("btnSearch"));
    m_search->setProperty(kStyleName, QStringLiteral("WallCalendar"));
    m_search->setToolTip(tr("Search"));
    m_search->hide();
    title->addWidget(m_search);
    outer->addWidget(m_title);

    auto* rows = new QHBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(10, 0, 6, 0);
    labels->setSpacing(0);
    auto* tab = new QLabel(this);
    tab->setObjectName(QStringLiteral("label_tab"));
    // As tall as the view's header, so the source labels below it start level with the first table
    // row.
    tab->setFixedHeight(TimeLineViewHeader::kHeight);
    labels->addWidget(tab);
    const char* names[4] = {"label_center", "label_device", "label_backup", "label_local"};
    const QString texts[4] = {tr("Center"), tr("Device"), tr("Backup"), tr("Local")};
    for (int i = 0; i < 4; ++i) {
        m_sourceLabels[i] = new QLabel(texts[i], this);
        m_sourceLabels[i]->setObjectName(QLatin1String(names[i]));
        // Uses the same height as the view's default row section, which keeps each label beside
        // its row.
        m_sourceLabels[i]->setMinimumHeight(PlayBackTimelineDelegate::kRowHeight);
        m_sourceLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels->addWidget(m_sourceLabels[i]);
    }
    labels->addStretch();
    rows->addLayout(labels);
    auto* left = new QPushButton(this);
    left->setObjectName(QStringLiteral("btn_Timeline_Left"));
    left->setProperty(kStyleName, QStringLiteral("TimelineLeft"));
    left->setFixedWidth(18);
    rows->addWidget(left);
    m_view = new TimelineView(this);
    m_view->setObjectName(QStringLiteral("tableView"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    rows->addWidget(m_view, 1);
    auto* right = new QPushButton(this);
    right->setObjectName(QStringLiteral("btn_Timeline_Right"));
    right->setProperty(kStyleName, QStringLiteral("TimelineRight"));
    right->setFixedWidth(18);
    rows->addWidget(right);
    outer->addLayout(rows);
    // Header() goes through m_view, so these connections can only be made once the view exists.
    // The arrow buttons drive the header directly, without passing through the form.
    connect(left, &QPushButton::clicked, Header(), &TimeLineViewHeader::onClickLeft);
    connect(right, &QPushButton::clicked, Header(), &TimeLineViewHeader::onClickRight);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("oPanel"));
    m_panel->setProperty(kStyleName, QStringLiteral("PanelBackgroud3"));
    m_panel->setMinimumHeight(40);
    auto* panel = new QHBoxLayout(m_panel);
    panel->setContentsMargins(10, 0, 10, 0);
    m_dateLeft = new QFrame(m_panel);
    m_dateLeft->setObjectName(QStringLiteral("frame_btnleft"));
    m_dateLeft->setProperty(kStyleName, QStringLiteral("FramePlaybacktimeBtnLeft"));
    auto* leftIn = new QFrame(m_dateLeft);
    leftIn->setObjectName(QStringLiteral("frame_left_in"));
    leftIn->setProperty(kStyleName, QStringLiteral("FramePlaybacktimeLeftin"));
    leftIn->setFixedSize(16, 23);
    auto* leftLayout = new QHBoxLayout(m_dateLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(leftIn);
    panel->addWidget(m_dateLeft);
    m_dateButton = new QPushButton(m_panel);
    m_dateButton->setObjectName(QStringLiteral("btndateEdit"));
    m_dateButton->setFixedSize(115, 23);
    panel->addWidget(m_dateButton);
    panel->addStretch();
    auto* legendFrame = new QFrame(m_panel);
    legendFrame->setObjectName(QStringLiteral("frame_btnright"));
    legendFrame->setProperty(kStyleName, QStringLiteral("FramePlaybacktimeBtnRight"));
    auto* legendIn = new QFrame(legendFrame);
    legendIn->setObjectName(QStringLiteral("frame_right_in"));
    legendIn->setProperty(kStyleName, QStringLiteral("FramePlaybacktimeRighttin"));
    legendIn->setFixedHeight(23);
    auto* legendOuter = new QHBoxLayout(legendFrame);
    legendOuter->setContentsMargins(0, 0, 0, 0);
    legendOuter->addWidget(legendIn);
    auto* legend = new QHBoxLayout(legendIn);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(18);
    const char* squares[4] = {"btnNormal", "btnEvent", "btnVCA", "btnSmart"};
    const char* legendLabels[4] = {"label_Normal", "label_Event", "label_VCA", "label_Smart"};
    const char* squareStyles[4] = {"PlaybacktimeNormal", "PlaybacktimeEvent", "PlaybacktimeVCA",
                                   "PlaybacktimeSmart"};
    const QString legendTexts[4] = {tr("Normal"), tr("Event"), tr("VCA"), tr("Smart")};
    for (int i = 0; i < 4; ++i) {
        auto* entry = new QHBoxLayout;
        entry->setSpacing(3);
        auto* square = new QPushButton(legendIn);
        square->setObjectName(QLatin1String(squares[i]));
        square->setProperty(kStyleName, QLatin1String(squareStyles[i]));
        square->setFixedSize(12, 12);
        square->setFocusPolicy(Qt::NoFocus);
        auto* label = new QLabel(legendTexts[i], legendIn);
        label->setObjectName(QLatin1String(legendLabels[i]));
        label->setProperty(kStyleName, QStringLiteral("PlaybacktimeTextLabel"));
        label->setFixedHeight(16);
        label->setStyleSheet(QStringLiteral("color: rgb(138, 138, 138);"));
        entry->addWidget(square);
        entry->addWidget(label);
        legend->addLayout(entry);
        // Adds square and label in pairs, so entries 0 to 5 are Normal, Event and VCA, and 6 and 7
        // are Smart. ShowRecordTypeLegend depends on this order.
        m_legend << square << label;
        if (i == 3) {
            m_smartSquare = square;
            m_smartLabel = label;
        }
    }
    panel->addWidget(legendFrame);
    outer->addWidget(m_panel);

    // The Smart pair starts hidden and is shown by SetPlaybackType for the smart family only.
    m_smartSquare->hide();
    m_smartLabel->hide();
    for (QLabel* label : m_sourceLabels)
        label->setStyleSheet(QStringLiteral("QLabel{color:#999999;}"));
}

TimeLineViewHeader* PlayBackTimelineForm::Header() const
{
    return m_view->Header();
}

int PlayBackTimelineForm::ZoomValue() const
{
    return m_slider->value();
}

QString PlayBackTimelineForm::DateButtonText() const
{
    return m_dateButton->text();
}

void PlayBackTimelineForm::Repaint()
{
    m_view->viewport()->update();
    update();
}

// Goes back to no channel, today's date and no marks. The tag and lock lists and the sync time are
// kept: ClearTimeline empties the lists, ClearSyncTime drops the time.
void PlayBackTimelineForm::ResetTimeline()
{
    m_syncMode = false;
    m_syncRunning = false;
    m_channel = -1;
    m_speed = 3;
    m_tickCount = 0;
    m_playPos = -1;
    m_clipBegin = -1;
    m_lockStart = -1;
    m_lockEnd = -1;
    Header()->SetPlayPos(-1);
    const QDate today = QDate::currentDate();
    m_dateButton->setText(today.toString(QLatin1String(kDateFormat)));
    Header()->SetDay(-1, today, true, kAnySource);
    m_records.clear();
    m_model->RefreshModel();
}

// Empties the data but keeps channel, date and play position. In synchronous mode SetPlaySource
// replaces the 0 passed here with m_syncSource, so the row of the common source stays lit.
void PlayBackTimelineForm::ClearTimeline()
{
    m_records.clear();
    m_tags.clear();
    m_locks.clear();
    SetPlaySource(static_cast<RECORD_SRC_E>(0));
    m_model->RefreshModel();
}

// Takes over one channel's records for a day, then updates the visible row, the name, the date and
// the header, in that order. The header comes last because a changed date makes SetDate call
// SetDay with kAnySource, and the final call must put the narrower source back.
void PlayBackTimelineForm::SetChannelRecords(CHN_ID channel, const QDate& date,
                                             const QMap<RECORD_SRC_E, RECORD_LIST>& records,
                                             int recordType, int clipBegin)
{
    m_channel = channel;
    m_clipBegin = clipBegin;
    // In synchronous mode the position belongs to the common clock, so it survives a change of
    // channel; otherwise the old position means nothing for the new records.
    if (!m_syncMode) {
        m_playPos = -1;
        Header()->SetPlayPos(-1);
    }
    // Nothing needs copying when both maps already share their data, as when the caller passes
    // back what Records() returned.
    if (!m_records.isSharedWith(records))
        m_records = records;
    // A day search of the device answered by the centre alone (a camera whose
    // own storage is not reached) shows the centre's row in the device's.
    if (m_rowsByFamily && m_familyRow != RECORD_SRC_LOCAL) {
        // A device key with an empty list still counts as an answer and keeps the device row. A
        // missing centre key yields an empty list from value(), so an empty result keeps the
        // device row too.
        const bool centreOnly = !m_records.contains(RECORD_SRC_DEVICE)
                                && !m_records.value(RECORD_SRC_CENTER).empty();
        m_familyRow = centreOnly ? RECORD_SRC_CENTER : RECORD_SRC_DEVICE;
        // Switches rows only if the centre label's state disagrees: hidden although the centre's
        // row is wanted, or shown although it is not. isHidden() is used because isVisible() would
        // also be false while the whole form is not shown.
        if (m_sourceLabels[0]->isHidden() == centreOnly)
            ShowSourceRows({m_familyRow});
    }
    m_model->RefreshModel();
    m_view->Painter()->SetRecordType(recordType);

    // Stays empty for a channel of 0 or less or when the lookup returns non-zero, which clears the
    // label rather than leaving the previous channel's name.
    QString name;
    CChannelBean bean;
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, bean) == 0)
        name = QString::fromStdString(bean.name);
    emit sig_strChnName(name);

    // Emitting runs OnEditDateChanged, which resets the zoom and emits date_changed. The
    // comparison keeps records for the day already displayed from setting that off.
    if (date.toString(QLatin1String(kDateFormat)) != m_dateButton->text())
        emit dateChanged(date);

    // Exactly one key in the map names the source; with none or several it is kAnySource. A map
    // holding only RECORD_SRC_DEVICE gives the device, one holding centre and device gives 65535.
    const int source = m_records.size() == 1 ? int(m_records.firstKey()) : kAnySource;
    Header()->SetDay(channel, date, false, source);
}

// Copies the tags into m_tags, whose address the painter holds, so the caller's list need not live
// on. The date is not used: the tags are drawn on the day already displayed.
void PlayBackTimelineForm::SetChannelTags(CHN_ID channel, const QDate& date, RECORDTAG_LIST& tags)
{
    Q_UNUSED(date);
    m_channel = channel;
    if (!m_syncMode) {
        m_playPos = -1;
        Header()->SetPlayPos(-1);
    }
    m_tags = tags;
    m_model->RefreshModel();
}

// Unlike SetChannelTags this leaves the play position alone, so locks can be reloaded during
// playback without the position mark disappearing.
void PlayBackTimelineForm::SetChannelLocks(CHN_ID channel, const QDate& date,
                                           RECORDLOCK_LIST& locks)
{
    Q_UNUSED(date);
    m_channel = channel;
    m_locks = locks;
    m_model->RefreshModel();
}

void PlayBackTimelineForm::SetPlaySource(RECORD_SRC_E source)
{
    // In synchronous mode the argument is ignored in favour of m_syncSource. To change the source
    // there, m_syncSource has to be set first, as OnPlayRecord does.
    m_playSource = m_syncMode ? m_syncSource : source;
    m_view->Painter()->SetPlaySource(m_playSource);
    m_view->viewport()->update();
    for (int i = 0; i < 4; ++i) {
        m_sourceLabels[i]->setStyleSheet(kSources[i] == m_playSource
                                             ? QStringLiteral("QLabel{color:#FFFFFF;}")
                                             : QStringLiteral("QLabel{color:#999999;}"));
    }
}

// The position is held twice, in m_playPos and in the header, and both are written together. In
// synchronous mode the call is ignored, because OnSyncTimeOut works out the position and would
// overwrite it on the next tick.
void PlayBackTimelineForm::SetPlayPos(int time)
{
    if (m_syncMode)
        return;
    m_playPos = time;
    Header()->SetPlayPos(time);
    Repaint();
}

void PlayBackTimelineForm::GetPlayPos(int& out) const
{
    out = Header()->playPos();
}

int PlayBackTimelineForm::GetViewStartTime() const
{
    return Header()->GetStartTime();
}

QDate PlayBackTimelineForm::GetDate() const
{
    return Header()->date();
}

// Moves the header to the day for the current channel and sets the zoom slider back to 1. It emits
// no date signal itself; OnEditDateChanged adds that for the user's changes.
void PlayBackTimelineForm::SetDate(const QDate& date)
{
    Header()->SetDay(m_channel, date, true, kAnySource);
    m_slider->setValue(1);
    m_dateButton->setText(date.toString(QLatin1String(kDateFormat)));
}

// Chooses the one row for the playback family and lets SetChannelRecords swap it between device
// and centre later; a local row is never swapped. The smart family trades the date controls for
// the Smart legend entry and turns free scrolling off.
void PlayBackTimelineForm::SetPlaybackType(int type)
{
    m_familyRow = type == PlaybackFamily::LOCAL ? RECORD_SRC_LOCAL : RECORD_SRC_DEVICE;
    m_rowsByFamily = true;
    ShowSourceRows({m_familyRow});
    const bool smart = type == PlaybackFamily::SMART;
    m_dateLeft->setVisible(!smart);
    m_dateButton->setVisible(!smart);
    m_smartSquare->setVisible(smart);
    m_smartLabel->setVisible(smart);
    if (smart)
        m_sourceLabels[2]->hide();
    Header()->setFreeScroll(!smart);
}

void PlayBackTimelineForm::ShowSourceRows(const QList<RECORD_SRC_E>& sources)
{
    for (int i = 0; i < 4; ++i) {
        // Label and table row are hidden together so that they stay side by side. The label is
        // found by its index in kSources, the row through RecordSourceToRow.
        const bool shown = sources.contains(kSources[i]);
        m_sourceLabels[i]->setVisible(shown);
        m_view->setRowHidden(TimelineView::RecordSourceToRow(kSources[i]), !shown);
    }
    // One source gives 48 pixels and two give 74; any other count, an empty list included, gives
    // 100.
    const int height = sources.size() == 1 ? 48 : sources.size() == 2 ? 74 : 100;
    m_view->setFixedHeight(height);
}

void PlayBackTimelineForm::SetCrossDayScroll(bool on)
{
    Header()->setFreeScroll(on);
}

void PlayBackTimelineForm::SetSyncPaused(bool paused)
{
    if (paused) {
        m_syncRunning = false;
        return;
    }
    // Resuming continues from the stored time. Only if there is none, as after ClearSyncTime, does
    // the clock start at the header's start time, converted from the channel's device time to
    // local time.
    m_syncRunning = true;
    if (!m_syncTime.isValid())
        m_syncTime = DevTimeToLocal(m_channel, GetViewStartTime(), 0);
}

void PlayBackTimelineForm::SetPanelVisible(bool on)
{
    m_panel->setVisible(on);
}

void PlayBackTimelineForm::SetTitleVisible(bool on)
{
    m_title->setVisible(on);
}

void PlayBackTimelineForm::SetSearchBtnVisible(bool on)
{
    m_search->setVisible(on);
}

void PlayBackTimelineForm::ShowRecordTypeLegend()
{
    // Stops after the first three pairs, since the Smart pair in entries 6 and 7 is left to
    // SetPlaybackType.
    for (int i = 0; i < 6; ++i)
        m_legend[i]->show();
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* lock)
{
    // While a lock is being marked, with say start 500 and end 0, its span must not be replaced by
    // that of an existing lock. Otherwise a null lock clears the span to -1.
    if (LockOnlyBegun())
        return;
    m_lockStart = lock ? lock->nBegin : -1;
    m_lockEnd = lock ? lock->nEnd : -1;
    Repaint();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& lock)
{
    // Copied first: the lock may be an entry of the list itself.
    const std::string id = lock.strLockId;
    // Only the first entry with this id is removed, and the loop ends at once because erasing
    // invalidates the iterator.
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        if (it->strLockId == id) {
            m_locks.erase(it);
            break;
        }
    }
    // A lock that is only begun keeps its span, as it is not the one being deleted.
    if (!LockOnlyBegun()) {
        m_lockStart = -1;
        m_lockEnd = -1;
        Repaint();
    }
}

// Outside synchronous mode the click is just passed on. In it, the click restarts the common clock
// at the clicked time and makes the clicked row the common source.
void PlayBackTimelineForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!m_syncMode) {
        emit playRecord(time, source);
        return;
    }
    m_syncRunning = true;
    m_playSource = source;
    m_syncSource = source;
    m_syncTime = DevTimeToLocal(m_channel, static_cast<int>(time), 0);
    // Counting from 1 puts the first report on the fifth tick: four ticks raise the count to 5,
    // and the next finds it divisible by kReportTicks. After ResetTimeline the count is 0, so the
    // first running tick reports at once.
    m_tickCount = 1;
    SetPlaySource(source);
    // The signal passes m_syncTime by reference, so a directly connected slot that writes to it
    // moves the clock itself.
    emit playSyncRecord(m_syncTime, source);
}

void PlayBackTimelineForm::OnSyncTimeOut()
{
    if (!m_syncMode) {
        emit get_play_time();
        return;
    }
    if (m_syncRunning) {
        const double factor = CCommonUtil::GetPlaybackSpeedMagnification(m_speed);
        // One tick is a second of real time, scaled by the speed: a factor of 2 moves the clock
        // 2000 ms, 0.5 moves it 500 ms, and a negative factor moves it back.
        m_syncTime = m_syncTime.addMSecs(static_cast<qint64>(factor * 1000.0));
        if (m_tickCount % kReportTicks == 0) {
            m_tickCount = 1;
            // The last argument is the play time covered by five ticks, in whole seconds without a
            // sign: a factor of 2 gives 10, and 0.5 gives 2.5, cut to 2.
            emit sync_play_time(
                m_syncSource, m_syncTime,
                static_cast<N_TIME_T>(static_cast<int>(std::fabs(kReportTicks * factor))));
        } else {
            ++m_tickCount;
        }
    }
    // Done while paused as well, so that after a change of channel the mark is converted again for
    // the new channel's device time.
    if (m_syncTime.isValid()) {
        m_playPos = LocalToDevTime(m_channel, m_syncTime, 0);
        Header()->SetPlayPos(m_playPos);
        m_view->viewport()->update();
    }
}

void PlayBackTimelineForm::OnTimelineWheel(bool up)
{
    // The slider limits the value to its range, so scrolling past either end changes nothing and
    // emits no valueChanged.
    m_slider->setValue(m_slider->value() + (up ? 1 : -1));
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    m_slider->setValue(m_slider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    m_slider->setValue(m_slider->value() - 1);
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int value)
{
    // The header's scale runs opposite to the slider: slider 1 is level 10 and slider 11 is level
    // 0. Zooming in therefore lowers the level.
    Header()->SetZoomLevel(kMaxZoom - value);
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    const QDate date = QDate::fromString(m_dateButton->text(), QLatin1String(kDateFormat));
    m_calendar->SetDateTime(QDateTime(date, QTime(0, 0)));
    const QPoint at = m_dateButton->mapToGlobal(QPoint(0, 0));
    // Opens upwards, with its lower edge on the button's top and 20 pixels to the left. For a
    // button at 300, 700 the calendar of height 240 goes to 280, 460.
    m_calendar->move(at - QPoint(20, m_calendar->height()));
    m_calendar->show();
    m_calendar->raise();
    emit pop_calendar_daliyrec(date);
}

void PlayBackTimelineForm::SetLockRange(int start, int end)
{
    m_lockStart = start;
    m_lockEnd = end;
    Repaint();
}

void PlayBackTimelineForm::SetClipBegin(int begin)
{
    m_clipBegin = begin;
    Repaint();
}

void PlayBackTimelineForm::OnCalendarPageChanged(int year, int month)
{
    // The first of the month stands for the page, being a valid date in every month.
    emit pop_calendar_daliyrec(QDate(year, month, 1));
}

// Serves both the calendar and the form's own dateChanged signal. The timeline is moved before
// date_changed goes out, so a receiver that calls GetDate or DateButtonText finds the new day.
void PlayBackTimelineForm::OnEditDateChanged(QDate date)
{
    SetDate(date);
    m_calendar->hide();
    emit date_changed(date);
}

// The header itself reports this change, so only the button text follows. Going through SetDate
// would set the zoom back to 1 while the user is scrolling.
void PlayBackTimelineForm::OnHeaderDateChanged(QDate date)
{
    m_dateButton->setText(date.toString(QLatin1String(kDateFormat)));
    emit date_changed(date);
}

void PlayBackTimelineForm::OnSetChnName(QString name)
{
    m_chnName->setText(name);
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_calendar && event->type() == QEvent::WindowDeactivate) {
        m_calendar->hide();
        // Returning true ends the handling of this event here; everything else goes on to the base
        // class.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

#include "moc_playback_timeline_form.cpp"
