/*
 * Builds the playback page and routes signals between its parts: the channel column, panes,
 * control bar, timeline and right panel. Searches, synchronous play, record lists and marks are
 * handled by section objects, which reach the page through the nested Context. Two values steer
 * the page, the record source and the playback family: a switch sets both, then EnterFamily passes
 * them to the widgets and chooses the pane layout. Playing goes to the engine of a pane, and the
 * engines answer by signals connected in ConnectPanes. Construction order matters, because the
 * slots use the sections and the widget table points at finished widgets.
 */
#include "playback/playback_form.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "common_util.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/record_cut.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "panels/view_panel.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/zoom_preview_widget.h"
#include "service_manager.h"
#include "skin/txt_rc.h"
#include "svc_codes.h"
#include "timeline/playback_timeline_form.h"
#include "timeline/timeline_view.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "trees/sidebar.h"
#include "video/layout_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/smart_search.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/show_picture_widget.h"
#include "widgets/treemodel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kPlaybackFormLogSrc[] = "UI/playback_form";

// One opener serves every page in the process. The function-local static is built empty on the
// first call, so SetDownloadOpener may run before any page exists, and OnDownloadRecord has to
// test it before calling.
PlayBackForm::DownloadOpener& Opener()
{
    static PlayBackForm::DownloadOpener opener;
    return opener;
}

// Whether the logged-in user may download the recordings of a channel whose
// record the library gave: the record grants it and the session holds it.
bool PlaybackMayDownload(const CChannelBean& channel)
{
    // Both tests must pass. The channel's own bit is looked at first, so the session is not
    // queried for a channel whose record already refuses the download.
    return (channel.rights & RecordCut::kDownloadRight) != 0
           && CServiceManager::GetInstance()->SessionQueryUserPermission(
                  SvcRight::DOWNLOAD_RECORDING)
                  != 0;
}

// These families search between two date-times, so ApplyPageLayout shows the start and end edits
// for them, where NORMAL, LOCAL and SMART use the calendar day. A new family must be added here or
// to the day list there, otherwise the layout logs it as invalid and stops half way.
bool IsRangeFamily(int family)
{
    return family == PlaybackFamily::TAGS || family == PlaybackFamily::LOCKS
           || family == PlaybackFamily::EVENT || family == PlaybackFamily::PICTURES
           || family == PlaybackFamily::VCA;
}

} // namespace

// --- Recording-type chooser ----------------------------------------------

// --- Conversions and checks ---------------------------------------------

// --- Construction --------------------------------------------------------

void PlayBackForm::SetDownloadOpener(DownloadOpener opener)
{
    // Replaces the opener for all pages at once. Setting an empty one turns downloading off:
    // OnDownloadRecord then logs a line and returns.
    Opener() = std::move(opener);
}

// What the sections see of the page.
class PlayBackForm::Context : public PlaybackContext
{
public:
    // Keeps a plain reference to the page that owns it and stores nothing else. Each call reads
    // the page afresh, so a section sees a change of family, source or date at once.
    explicit Context(PlayBackForm& page)
        : m_page(page)
    {}

    QWidget* Widget() override { return &m_page; }
    // Returned by reference because the sections are constructed before the table is filled. A
    // section that keeps the reference or asks again gets the real widgets; one that copied the
    // pointers in its constructor would hold them unfilled.
    const PlaybackWidgets& Widgets() const override { return m_page.m_widgets; }
    int Family() const override { return m_page.m_family; }
    int RecordSource() const override { return m_page.m_recordSource; }
    QDate PageDate() const override { return m_page.m_pageDate; }
    void SetPageDate(const QDate& date) override { m_page.m_pageDate = date; }
    VideoPlaybackMgr* Engine(int pane) const override { return m_page.Engine(pane); }
    bool SelectedPaneValid() const override { return m_page.SelectedPaneValid(); }
    // Goes through the sync bar, which is itself a section made with this context. The search
    // section is constructed before it, so a section's constructor must not ask for the sync state
    // or the speed.
    bool IsSync() const override { return m_page.m_syncBar->IsSync(); }
    int Speed() const override { return m_page.m_syncBar->Speed(); }
    void PausePlay(bool play) override { m_page.OnPausePlay(play); }
    void ShowInfo(const QString& text) override { m_page.ShowInfo(text); }
    void RefreshCtrlBar() override { m_page.RefreshCtrlBar(); }
    void CloseAll() override { m_page.OnCloseAll(); }
    void PlayRecord(N_TIME_T time, RECORD_SRC_E source) override
    {
        m_page.OnPlayRecord(time, source);
    }
    void StartSmartSearch(CHN_ID channel) override { m_page.StartSmartSearch(channel); }
    void LoadPreviews(int pane) override { m_page.LoadPreviews(pane); }

private:
    PlayBackForm& m_page;
};

// The steps depend on each other: the context before the sections that take it, the sections
// before the widgets whose signals reach them, the widgets before the table, and the control bar
// and panes before ConnectPanes. The layout calls come last, since they touch nearly every widget.
PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PageForm(parent)
    , m_screen(screen)
{
    SetPageId(TAB_PAGE_PLAYBACK);
    setObjectName(QStringLiteral("PlayBackForm"));
    resize(758, 590);
    m_context = std::make_unique<Context>(*this);
    m_search = std::make_unique<PlaybackSearch>(*m_context);
    m_syncBar = std::make_unique<PlaybackSyncBar>(*m_context);
    m_lists = std::make_unique<PlaybackRecordLists>(*m_context);
    m_marks = std::make_unique<PlaybackMarks>(*m_context);
    BuildWidgets();
    m_widgets.video = m_video;
    m_widgets.ctrl = m_ctrl;
    m_widgets.timeline = m_timeline;
    m_widgets.right = m_right;
    m_widgets.calendar = m_calendar;
    m_widgets.picturePanel = m_picturePanel;
    m_widgets.chnPanel = m_chnPanel;
    m_widgets.collect = m_collect;
    m_widgets.viewPanel = m_viewPanel;
    m_widgets.stack = m_stack;
    m_widgets.startEdit = m_startEdit;
    m_widgets.endEdit = m_endEdit;
    m_widgets.type = m_type;
    // Of the preview windows only the first is shared with the sections. It is also the one
    // OnPlayBackPreview uses for an engine's own preview.
    m_widgets.preview = m_previews[0];
    ConnectPanes();
    // Source and family are set before ApplyPageLayout, which reads both members to decide what is
    // visible.
    m_recordSource = RECORD_SRC_DEVICE;
    m_family = PlaybackFamily::NORMAL;
    m_ctrl->SetPlaybackType(0);
    m_timeline->SetPlaybackType(0);
    ApplyPageLayout();
    ApplyTypeLayout(0);
    // Selecting a pane can come back through sel_pane_refresh into OnSelPaneRefresh, which uses
    // the sync bar, the lists and the zoom timer. It is therefore the last step.
    m_video->SetSelPane(0);
}

// Frees by hand what Qt or the member order would free too late or not at all. The sections are
// members, destroyed after this body, so they still exist while the panes close.
PlayBackForm::~PlayBackForm()
{
    // The previews were created without a parent, so no widget deletes them with the page.
    for (ZoomPreviewWidget*& p : m_previews) {
        delete p;
        p = nullptr;
    }
    // The pane outlives this body: it must not keep the drawer.
    if (VideoPlay* pane = m_video ? m_video->Pane(0) : nullptr)
        pane->SetSmartSearch(false, m_smart);
    // The drawer was also created without an owner. It may go only after pane 0 has been told to
    // let go of it above.
    delete m_smart;
    // The panes' engines report to the sections while they close: they go
    // while the sections are there.
    delete m_video;
    // Deleting a child widget also takes it out of its parent, so the page's base destructor does
    // not delete the panes a second time.
    m_video = nullptr;
}

// The left panel is built first and takes splitter index 0, the play area index 1. With stretch 0
// and 1, extra width goes to the panes and the channel column keeps its size. ConnectWidgets runs
// last because it needs every pointer set here.
void PlayBackForm::BuildWidgets()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(BuildSourceBar());
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter, 1);

    BuildLeftPanel(splitter);
    BuildPlayArea(splitter);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Kept for showEvent, which sets the column widths once the page has its real size.
    m_splitter = splitter;

    ConnectWidgets();
}

// The device and local source buttons above the page.
QFrame* PlayBackForm::BuildSourceBar()
{
    auto* searchType = new QFrame(this);
    searchType->setObjectName(QStringLiteral("SearchType"));
    auto* typeRow = new QHBoxLayout(searchType);
    m_btnDevice = new QPushButton(tr("Device"), searchType);
    m_btnDevice->setObjectName(QStringLiteral("btnDeviceRecord"));
    m_btnLocal = new QPushButton(tr("Local"), searchType);
    m_btnLocal->setObjectName(QStringLiteral("btnLocalRecord"));
    for (QPushButton* b : {m_btnDevice, m_btnLocal}) {
        b->setMinimumWidth(80);
        b->setCheckable(true);
        b->setProperty("class", QStringLiteral("CustomTabBtn2"));
        typeRow->addWidget(b);
    }
    typeRow->addStretch(1);
    m_sourceGroup = new QButtonGroup(this);
    // In an exclusive group a click has already checked the clicked button and unchecked the other
    // by the time the slot runs. That is why ConfirmSourceSwitch has to check the old button again
    // when the operator declines.
    m_sourceGroup->setExclusive(true);
    m_sourceGroup->addButton(m_btnDevice);
    m_sourceGroup->addButton(m_btnLocal);
    m_btnDevice->setChecked(true);
    return searchType;
}

// The channel tree, favourites and views, the day or time range and Search.
void PlayBackForm::BuildLeftPanel(QSplitter* splitter)
{
    // Giving the splitter as parent is enough to insert the panel into it. No addWidget call
    // follows, so the order of creation decides the order on screen.
    m_leftPanel = new QFrame(splitter);
    m_leftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    m_leftPanel->setMinimumWidth(280);
    auto* leftRow = new QHBoxLayout(m_leftPanel);
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->setSpacing(0);
    auto* sideFrame = new QFrame(m_leftPanel);
    sideFrame->setObjectName(QStringLiteral("oSidebarframe"));
    sideFrame->setFixedWidth(Sidebar::kCollapsedWidth);
    auto* sideLay = new QHBoxLayout(sideFrame);
    sideLay->setContentsMargins(0, 0, 0, 0);
    leftRow->addWidget(sideFrame);
    auto* column = new QFrame(m_leftPanel);
    column->setObjectName(QStringLiteral("frame"));
    leftRow->addWidget(column, 1);
    auto* left = new QVBoxLayout(column);
    left->setContentsMargins(4, 4, 4, 4);
    m_typeFrame = new QFrame(column);
    m_typeFrame->setObjectName(QStringLiteral("oFrameRcdType"));
    auto* typeLay = new QHBoxLayout(m_typeFrame);
    typeLay->setContentsMargins(0, 0, 0, 0);
    m_type = new RcdTypeComboBox(m_typeFrame);
    m_type->setObjectName(QStringLiteral("oRcdType"));
    typeLay->addWidget(m_type);
    left->addWidget(m_typeFrame);
    // The three pages of the stack are chosen by widget pointer in slotSidebarClick and
    // ApplyPageLayout, never by index, so their order here is free.
    m_stack = new QStackedWidget(column);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_chnPanel = new PlaybackVideoChnPanel(m_stack);
    m_chnPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_stack->addWidget(m_chnPanel);
    m_collect = new CollectPanel(m_stack);
    m_collect->setObjectName(QStringLiteral("oCollect"));
    m_collect->SetMode(CollectPanel::MODE_PLAYBACK);
    m_collect->SetCheckable(true);
    m_collect->InitPanel(false, false, false);
    m_stack->addWidget(m_collect);
    m_viewPanel = new ViewPanel(m_stack);
    m_viewPanel->setObjectName(QStringLiteral("oView"));
    m_viewPanel->mode = 1;
    m_viewPanel->Reload();
    m_stack->addWidget(m_viewPanel);
    left->addWidget(m_stack, 1);
    m_sidebar = new Sidebar(sideFrame);
    sideLay->addWidget(m_sidebar);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_GROUP, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_COLLECT, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);
    auto* timePanel = new QFrame(column);
    timePanel->setObjectName(QStringLiteral("oTimePanel"));
    auto* timeLay = new QVBoxLayout(timePanel);
    timeLay->setContentsMargins(0, 0, 0, 0);
    m_calendar = new CustomCalendar(timePanel);
    m_calendar->setObjectName(QStringLiteral("oCalendar"));
    // The same years bound the start and end edits below, 2001 to 2036. Change both together, or a
    // day could be picked in one kind of search that the other cannot hold.
    m_calendar->SetMinYear(2001);
    m_calendar->SetMaxYear(2036);
    timeLay->addWidget(m_calendar);
    m_timeRange = new QFrame(timePanel);
    m_timeRange->setObjectName(QStringLiteral("oTimeRange"));
    auto* rangeLay = new QVBoxLayout(m_timeRange);
    rangeLay->setContentsMargins(0, 0, 0, 0);
    m_startEdit = new CustomDateTimeEdit(m_timeRange);
    m_startEdit->setObjectName(QStringLiteral("oStartTime"));
    m_endEdit = new CustomDateTimeEdit(m_timeRange);
    m_endEdit->setObjectName(QStringLiteral("oEndTime"));
    // Read once for both edits, so that they get the same day even when the page is built across
    // midnight. The default range is that whole day, 00:00:00 to 23:59:59, and ResetPage restores
    // the same.
    const QDate today = QDate::currentDate();
    for (CustomDateTimeEdit* e : {m_startEdit, m_endEdit}) {
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        e->setDateTimeRange(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)),
                            QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
        e->SetCalendarType(2);
        e->SetTimeType(0);
    }
    m_startEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_endEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    rangeLay->addWidget(new QLabel(tr("Start Time"), m_timeRange));
    rangeLay->addWidget(m_startEdit);
    rangeLay->addWidget(new QLabel(tr("End Time"), m_timeRange));
    rangeLay->addWidget(m_endEdit);
    timeLay->addWidget(m_timeRange);
    left->addWidget(timePanel);
    m_radioPanel = new QFrame(column);
    m_radioPanel->setObjectName(QStringLiteral("oRadioBtnPanel"));
    auto* radioLay = new QHBoxLayout(m_radioPanel);
    m_radioRecord = new QRadioButton(tr("Recording"), m_radioPanel);
    m_radioRecord->setObjectName(QStringLiteral("radioBtnRecord"));
    m_radioPicture = new QRadioButton(tr("Picture"), m_radioPanel);
    m_radioPicture->setObjectName(QStringLiteral("radioBtnPicture"));
    m_radioRecord->setChecked(true);
    radioLay->addWidget(m_radioRecord);
    radioLay->addWidget(m_radioPicture);
    left->addWidget(m_radioPanel);
    m_btnQuery = new CustomMainBtn(column);
    m_btnQuery->setObjectName(QStringLiteral("btnQuery"));
    m_btnQuery->setText(tr("Search"));
    left->addWidget(m_btnQuery);
}

// The panes with the picture panel and the right panel, the control bar and the timeline.
void PlayBackForm::BuildPlayArea(QSplitter* splitter)
{
    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("oRightWidtPanel"));
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    rightLay->setSpacing(0);
    m_video = new PlaybackVideoManager(right);
    m_video->setObjectName(QStringLiteral("oVideoPlay"));
    m_video->Init(m_screen, false, kPanes);
    auto* liveRow = new QHBoxLayout;
    liveRow->setContentsMargins(0, 0, 0, 0);
    liveRow->setSpacing(0);
    liveRow->addWidget(m_video, 1);
    m_picturePanel = new CShowPictureWidget(right);
    m_picturePanel->setObjectName(QStringLiteral("oPicturePanel"));
    // The picture panel shares the row with the panes at equal stretch. A hidden widget takes no
    // room in a layout, and ApplyPageLayout shows one of the two and hides the other, so the
    // visible one gets the full width left of the right panel.
    m_picturePanel->hide();
    liveRow->addWidget(m_picturePanel, 1);
    m_right = new PlaybackRightPanel(right);
    m_right->setObjectName(QStringLiteral("oRightPanel"));
    m_right->setFixedWidth(260);
    liveRow->addWidget(m_right);
    rightLay->addLayout(liveRow, 1);
    m_ctrl = new PlaybackPlayctrl(right);
    m_ctrl->setObjectName(QStringLiteral("oPlayCtrl"));
    rightLay->addWidget(m_ctrl);
    m_timeline = new PlayBackTimelineForm(right);
    m_timeline->setObjectName(QStringLiteral("oSearchResult"));
    m_timeline->setMaximumHeight(144);
    rightLay->addWidget(m_timeline);
}

// Runs once, at the end of BuildWidgets; a second run would connect the slots twice and make them
// act twice. It also creates the preview windows, the zoom timer and the smart drawer. The signals
// of the panes and their engines are connected apart from these, in ConnectPanes.
void PlayBackForm::ConnectWidgets()
{
    connect(m_btnQuery, &QPushButton::clicked, this, &PlayBackForm::on_btnQuery_clicked);
    connect(m_sidebar, &Sidebar::sigSidebarMousePress, this, &PlayBackForm::slotSidebarClick);
    connect(m_chnPanel, &DevicePanel::open_collect_dialog, this,
            &PlayBackForm::OnOpenCollectDialog);
    connect(m_chnPanel, &DevicePanel::del_collect_chn, m_collect, &CollectPanel::OnDeleteOneChn);
    connect(m_collect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(m_chnPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_collect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_viewPanel, &ViewPanel::play_view, this, &PlayBackForm::OnViewRecordSearch);
    connect(m_right->PictureView(), &PlaybackPictureView::picture_preview, m_picturePanel,
            &CShowPictureWidget::PicturePreview);
    connect(m_picturePanel, &CShowPictureWidget::picture_changed, m_right->PictureView(),
            &PlaybackPictureView::PictureChanged);
    // activated comes only from the operator's choice, not from setCurrentIndex. Code that changes
    // the type itself, as ResetPage does, must call OnSetPlaybackType afterwards.
    connect(m_type, qOverload<int>(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    connect(m_chnPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    // clicked is not emitted by setChecked, so ConfirmSourceSwitch and ResetPage can put a button
    // back without starting another switch and another question.
    connect(m_btnDevice, &QPushButton::clicked, this, &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(m_btnLocal, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(m_radioRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(m_radioPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);

    connect(m_ctrl->LayoutChooser(), &PlayCtrlLayout::OnClickLayout, m_video,
            &VideoManager::SetPaneLayout);
    connect(m_ctrl->btnFull, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(m_ctrl->btnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(m_ctrl->btnSnapAll, &QPushButton::clicked, m_video, &VideoManager::OnClickSnapAll);
    connect(m_ctrl->btnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(m_ctrl->btnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(m_ctrl->btnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(m_ctrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(m_ctrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(m_ctrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    connect(m_ctrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(m_right, &PlaybackRightPanel::sigPlayRecordByTime, this,
            &PlayBackForm::slotPlayRecordByTime);
    connect(m_right, &PlaybackRightPanel::sigPlayRecordByFile, this,
            &PlayBackForm::slotPlayRecordByFile);
    connect(m_right, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(m_right, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag);
    connect(m_right, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord);
    connect(m_right, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock);
    connect(m_timeline, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock);
    connect(m_ctrl->btnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(m_ctrl->btnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);
    connect(m_ctrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    connect(m_calendar, &CustomCalendar::currentpage_changed, this,
            &PlayBackForm::OnCalendarCurrentPageChanged);
    connect(m_timeline, &PlayBackTimelineForm::pop_calendar_daliyrec, this,
            &PlayBackForm::OnPopCalendarDailyRec);
    for (ZoomPreviewWidget*& p : m_previews) {
        // Without a parent each preview is a window of its own, so it can float over the timeline
        // at screen coordinates. The page has to delete it in its destructor.
        p = new ZoomPreviewWidget(nullptr);
        p->SetPaneGeometry(0, 0, 192, 108);
    }
    // A single-shot timer that is started while running begins its interval again. Each new pane
    // selection thus pushes the preview loading back, and only the last selection of a quick
    // series reaches OnZoomTimeOut.
    m_zoomTimer = new QTimer(this);
    m_zoomTimer->setSingleShot(true);
    m_zoomTimer->setInterval(kZoomDelayMs);
    connect(m_zoomTimer, &QTimer::timeout, this, &PlayBackForm::OnZoomTimeOut);
    connect(m_timeline, &PlayBackTimelineForm::sig_bar_zoom_preview, this,
            &PlayBackForm::OnBarZoomPreview);
    connect(m_timeline, &PlayBackTimelineForm::sig_bar_zoom_preview_hide, this,
            &PlayBackForm::OnBarZoomPreviewHide);
    connect(m_timeline, &PlayBackTimelineForm::play_record_zoom_preview, this,
            &PlayBackForm::OnPlayRecordZoomPreview);
    m_smart = new CSmartSearch;
    connect(m_smart, &CSmartSearch::smartarea_draw, m_ctrl, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(m_ctrl, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(m_ctrl, &PlaybackPlayctrl::clear_all_area, this,
            &PlayBackForm::OnClearOrFullScreenDraw);
    connect(m_ctrl, &PlaybackPlayctrl::samrtrecord_search, this,
            &PlayBackForm::OnSmartRecordSearch);

    connect(m_timeline, &PlayBackTimelineForm::playRecord, this, &PlayBackForm::OnPlayRecord);
    connect(m_timeline, &PlayBackTimelineForm::playSyncRecord, this,
            &PlayBackForm::OnPlaySyncRecord);
    connect(m_timeline, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(m_timeline, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(m_timeline, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);
    connect(m_video, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);
    connect(m_video, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);
    connect(m_video, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
}

// Needs m_ctrl and the initialised panes, so it runs after BuildWidgets. A place without an engine
// is skipped. The connections are tied to the engine and pane objects, not to their places, so
// they stay with those objects when panes are swapped.
void PlayBackForm::ConnectPanes()
{
    for (int i = 0; i < kPanes; ++i) {
        VideoPlaybackMgr* e = Engine(i);
        if (!e)
            continue;
        connect(e, &VideoPlaybackMgr::refresh_record, this, &PlayBackForm::OnRefreshRecord);
        connect(e, &VideoPlaybackMgr::playback_preview, this, &PlayBackForm::OnPlayBackPreview);
        connect(e, &VideoPlaybackMgr::playback_preview_hide, this,
                &PlayBackForm::OnBarZoomPreviewHide);
        // refresh_recordTags and refresh_recordLocks each exist twice: one form carries a date, a
        // list and a number, the other a whole map. qOverload picks the form, and the two go to
        // different slots with nearly the same name, here the singular one.
        connect(e, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags),
                this, &PlayBackForm::OnRefreshRecordTag);
        connect(e, qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks),
                this, &PlayBackForm::OnRefreshRecordLock);
        connect(e, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
                &PlayBackForm::OnFinshRecPlay);
        connect(e, &VideoPlaybackMgr::finish_close_playback, this,
                &PlayBackForm::OnFinishClosePlayBack);
        connect(e, &VideoPlaybackMgr::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
        // This signal carries no pane number, so the lambda asks the engine for it at the moment
        // of the signal. A number taken from the loop would be out of date after a swap. Passing
        // the page as context ends the connection with the page.
        connect(e, &VideoPlaybackMgr::finish_setplaypos, this,
                [this, e](N_TIME_T t) { OnSetPlayPos(t, e->PaneIndex()); });
        connect(e, qOverload<TagMap&>(&VideoPlaybackMgr::refresh_recordTags), this,
                &PlayBackForm::OnRefreshRecordTags);
        connect(e, qOverload<LockMap&>(&VideoPlaybackMgr::refresh_recordLocks), this,
                &PlayBackForm::OnRefreshRecordLocks);
        connect(e, &VideoPlaybackMgr::finish_del_lock, this, &PlayBackForm::OnFinishDelLock);
        connect(e, &VideoPlaybackMgr::add_taginfo, this, &PlayBackForm::OnFinishAddTag);
        connect(e, &VideoPlaybackMgr::finish_tag_modify, this, &PlayBackForm::OnFinishTagModifyDel);
        connect(e, &VideoPlaybackMgr::setRecordLockBeginTime, this,
                &PlayBackForm::OnSetRecordLockStartTime);
        connect(e, &VideoPlaybackMgr::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
        connect(e, &VideoPlaybackMgr::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
        connect(e, &VideoPlaybackMgr::record_Lock, this, &PlayBackForm::OnSetRecordLock);
        connect(e, &VideoPlaybackMgr::add_lockinfo, this, &PlayBackForm::OnFinishAddLock);
        connect(e, &VideoPlaybackMgr::refresh_dailyrecresult, this,
                &PlayBackForm::OnRefreshDailyRecResult);
        connect(e, &VideoPlaybackMgr::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec);
        connect(e, &VideoPlaybackMgr::refresh_picture, this, &PlayBackForm::OnRefreshPicture);
        connect(e, &VideoPlaybackMgr::setBtnLockStatus, m_ctrl,
                &PlaybackPlayctrl::OnSetBtnLockStatus);
        if (VideoPlay* pane = m_video->Pane(i)) {
            connect(pane, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
            // The pane's own "Download": the records of the pane it was asked
            // on, at the place it has now (panes may have been swapped).
            connect(pane, &VideoPlay::download_event, this,
                    [this, pane](N_TIME_T begin, N_TIME_T end) {
                        const int at = pane->GetPaneIndex();
                        // The pane has to be selected first, because OnDownloadRecord takes the
                        // channel, source and type for a download by time from the selected pane.
                        if (m_video->GetSelPane() != at)
                            m_video->SetSelPane(at);
                        OnDownloadRecord(begin, end);
                    });
        }
    }
}

// Marks the start or end of a clip on the pane's engine. The pane number comes with the signal and
// is checked against the range before Engine is asked; a bad one is logged and nothing is marked.
void PlayBackForm::OnRecordCut(bool cutting, int pane)
{
    VideoPlaybackMgr* e = pane >= 0 && pane < kPanes ? Engine(pane) : nullptr;
    if (!e) {
        UiLog(3, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(pane));
        return;
    }
    // A clip holds what the pane showed. In synchronous playback the
    // timeline's clock runs on by itself (it does not wait while a pane's
    // recorded minutes are being made, and has no time before it is played
    // from): it is the clip's time only for a pane that cannot tell its own.
    int given = 0;
    if (m_syncBar->IsSync()) {
        VideoPlay* shown = m_video->Pane(pane);
        int own = 0;
        // The call returns 0 on success, and a time of 0 counts as no time. If the pane reports
        // 1700000000, that is the clip's time; if the call fails or gives 0, the timeline's
        // position is used instead.
        if (shown && CServiceManager::GetInstance()->AvGetPlayTime(shown->GetHwnd(), own) == 0
            && own > 0)
            given = own;
        else
            m_timeline->GetPlayPos(given);
    }
    // Outside synchronous play the given time stays 0 and the sync flag goes along as false.
    e->MarkClip(cutting, false, m_syncBar->IsSync(), given);
}

// Gives null when there is no pane at that place. After SelectedPaneValid has returned true, the
// result for the selected pane can be used without another test; for other panes, test it.
VideoPlaybackMgr* PlayBackForm::Engine(int pane) const
{
    VideoPlay* p = m_video->Pane(pane);
    return p ? p->GetPlaybackMgr() : nullptr;
}

// Meant for slots that cannot go on without a pane, since it writes a log line on failure.
// OnSelPaneRefresh and OnZoomTimeOut make their own quiet checks, because having no selection is
// ordinary there.
bool PlayBackForm::SelectedPaneValid() const
{
    const int sel = m_video->GetSelPane();
    if (sel >= 0 && sel < kPanes && Engine(sel))
        return true;
    UiLog(3, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
    return false;
}

void PlayBackForm::ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

// --- Page hooks ------------------------------------------------------------

void PlayBackForm::RefreshPage()
{
    m_chnPanel->SetSearchedChannels({});
    m_chnPanel->Reload();
}

void PlayBackForm::ResetPage()
{
    // The drawing area is reset and the drawer detached before the panes close, while the page
    // still has its old family. The lists, calendar and edits are emptied only after playback has
    // stopped.
    m_smart->FillArea(true);
    AttachSmartDrawer(false);
    OnCloseAll();
    m_timeline->ResetTimeline();
    m_chnPanel->SetSearchedChannels({});
    m_chnPanel->Reload();
    m_calendar->ClearRecordMarks();
    m_picturePanel->ClearPictures();
    m_right->PictureView()->ClearPictures();
    const QDate today = QDate::currentDate();
    m_startEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_endEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_calendar->ShowDateTime(QDateTime::currentDateTime());
    m_family = 3011; // no conversion yields it: the type change below applies in full
    // The source is set directly rather than through the Device button's slot, so a reset never
    // asks the operator to confirm.
    m_recordSource = RECORD_SRC_DEVICE;
    m_btnDevice->setChecked(true);
    // The row is looked up by its stored code, not taken as row 0. It must be set before
    // OnSetPlaybackType, which ignores its argument and reads the current code of the chooser.
    m_type->setCurrentIndex(m_type->findData(0, Qt::UserRole));
    m_type->setEnabled(true);
    OnSetPlaybackType(0);
    m_syncBar->Reset();
}

// --- Layout by family and source --------------------------------------------

void PlayBackForm::ApplyPageLayout()
{
    m_radioPanel->setVisible(m_recordSource == RECORD_SRC_LOCAL);
    m_typeFrame->setVisible(m_recordSource != RECORD_SRC_LOCAL);
    // Day families use the calendar and the timeline, range families the start and end edits. For
    // LOCAL in full screen, day is true, the timeline is hidden by the full-screen test, and the
    // calendar is shown but stays out of sight inside the hidden left panel.
    const bool day = m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL
                     || m_family == PlaybackFamily::SMART;
    // An unknown family leaves the rest of the layout as it was. Only the radio buttons and the
    // type chooser have followed the source by then.
    if (!day && !IsRangeFamily(m_family)) {
        UiLog(3, kPlaybackFormLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(m_family));
        return;
    }
    m_leftPanel->setVisible(!m_fullScreen);
    m_ctrl->show();
    m_timeline->setVisible(day && !m_fullScreen);
    if (day && m_family != PlaybackFamily::LOCAL)
        m_timeline->ShowRecordTypeLegend();
    m_calendar->setVisible(day);
    m_timeRange->setVisible(!day);
    m_video->setVisible(m_family != PlaybackFamily::PICTURES);
    m_picturePanel->setVisible(m_family == PlaybackFamily::PICTURES);
    // Saved views hold live channels: no use for local recordings or smart search.
    const bool views = m_recordSource != RECORD_SRC_LOCAL && m_family != PlaybackFamily::SMART;
    m_sidebar->SetItemVisible(SIDEBAR_BTN_VIEW, views);
    // If the views page is open when its sidebar button goes away, the operator would be left on a
    // page with no button selected for it. The stack and the sidebar are moved to the channel tree
    // together.
    if (!views && m_stack->currentWidget() == m_viewPanel) {
        m_stack->setCurrentWidget(m_chnPanel);
        m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);
    }
    update();
}

// m_family must already hold the same value as the argument: ApplyPageLayout reads the member, the
// other widgets get the argument. The control bar is refreshed last, when the source and family
// have reached all the others.
void PlayBackForm::ApplyPlaybackType(int family)
{
    ApplyPageLayout();
    m_chnPanel->SetRecordSource(m_recordSource);
    m_chnPanel->SetPlaybackFamily(family);
    m_viewPanel->ResetFilter();
    m_timeline->SetPlaybackType(family);
    m_ctrl->SetPlaybackType(family);
    m_right->SetPlaybackType(family);
    RefreshCtrlBar();
}

// Kept apart from ApplyPlaybackType because it changes the pane layout. OnRadioBtnClicked calls
// only the other one, so changing between local recordings and pictures leaves the operator's
// layout alone.
void PlayBackForm::ApplyTypeLayout(int family)
{
    // Smart search takes one channel at a time: no check boxes then.
    m_collect->SetCheckable(family != PlaybackFamily::SMART);
    if (family == PlaybackFamily::SMART || IsRangeFamily(family)) {
        m_video->SetPaneLayout(0);
    } else {
        m_video->SetPaneLayout(3);
    }
}

// --- Choice of channels and search ------------------------------------------

void PlayBackForm::slotSidebarClick(SIDEBAR_BTN_E item)
{
    switch (item) {
    case SIDEBAR_BTN_GROUP: m_stack->setCurrentWidget(m_chnPanel); break;
    case SIDEBAR_BTN_COLLECT: m_stack->setCurrentWidget(m_collect); break;
    case SIDEBAR_BTN_VIEW: m_stack->setCurrentWidget(m_viewPanel); break;
    default: break;
    }
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    m_sidebar->SetItemVisible(SIDEBAR_BTN_COLLECT, show);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID channel)
{
    if (channel < 0)
        return;
    ChannelCollectDialog dialog(channel, 2, this);
    dialog.exec();
}

// --- Family and source switches ----------------------------------------------

void PlayBackForm::OnSetPlaybackType(int)
{
    // Several recording types may belong to one family; a type that converts to the family in
    // force returns here and keeps the results and the playing panes.
    const int family = GetPlaybackFamily(m_type->CurrentCode());
    if (family == m_family)
        return;
    // The panes are closed before synchronous play is left, because OnCloseAll stops the sync
    // clock only while IsSync still answers true.
    OnCloseAll();
    m_syncBar->LeaveSync();
    EnterFamily(family, true);
    m_video->SetSelPane(0);
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (!ConfirmSourceSwitch(RECORD_SRC_DEVICE, m_btnLocal))
        return;
    // The picture family plays nothing, so its pictures are cleared; in the other families the
    // panes are closed.
    if (m_family == PlaybackFamily::PICTURES)
        m_lists->ClearPictures();
    else
        OnCloseAll();
    m_recordSource = RECORD_SRC_DEVICE;
    m_syncBar->ResetSpeed();
    m_type->setEnabled(true);
    // The chooser kept its type while the local source was in use, so the device side returns to
    // the family chosen before. With false, EnterFamily leaves the timeline and the checked
    // channels untouched.
    EnterFamily(GetPlaybackFamily(m_type->CurrentCode()), false);
    m_video->SetSelPane(0);
}

void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (!ConfirmSourceSwitch(RECORD_SRC_LOCAL, m_btnDevice))
        return;
    // Set before the panes close: the control bar they refresh then shows
    // the local files' state.
    m_recordSource = RECORD_SRC_LOCAL;
    // Local files know just two families here, and the radio buttons decide which. The type
    // chooser is hidden for this source and is not read.
    m_family = m_radioRecord->isChecked() ? PlaybackFamily::LOCAL : PlaybackFamily::PICTURES;
    OnCloseAll();
    m_syncBar->ResetSpeed();
    EnterFamily(m_family, true);
}

// Returns true only when the switch should go on. A click on the source already in use ends
// without a question. With the device source playing, a click on Local comes with m_btnDevice as
// current; any answer other than 1 checks Device again, and the exclusive group unchecks Local.
bool PlayBackForm::ConfirmSourceSwitch(RECORD_SRC_E source, QPushButton* current)
{
    if (m_recordSource == source)
        return false;
    if (MyMessagBox::ShowMessage(
            1, tr("Switching the source will clear current search results. Continue?"))
        != 1) {
        current->setChecked(true);
        return false;
    }
    return true;
}

// The common end of a change of family or source. It does not stop playback, so callers close the
// panes or clear the pictures first. m_family is set before anything else because
// ApplyPlaybackType relies on it. clearResults also empties the timeline and the checked channels.
void PlayBackForm::EnterFamily(int family, bool clearResults)
{
    m_family = family;
    if (clearResults) {
        m_timeline->ResetTimeline();
        m_search->ClearChecked();
    }
    m_calendar->ClearRecordMarks();
    m_video->m_bSmartMode = family == PlaybackFamily::SMART;
    AttachSmartDrawer(family == PlaybackFamily::SMART);
    ApplyPlaybackType(family);
    ApplyTypeLayout(family);
}

void PlayBackForm::OnRadioBtnClicked()
{
    // What is left behind differs: going to pictures closes the players, going back to recordings
    // clears the pictures. A click on the button already chosen matches neither branch and only
    // applies the same family again.
    if (m_radioPicture->isChecked() && m_family == PlaybackFamily::LOCAL) {
        OnCloseAll();
        m_family = PlaybackFamily::PICTURES;
    } else if (m_radioRecord->isChecked() && m_family == PlaybackFamily::PICTURES) {
        m_lists->ClearPictures();
        m_family = PlaybackFamily::LOCAL;
    }
    ApplyPlaybackType(m_family);
}

// --- Playing and the engines' answers ----------------------------------------

void PlayBackForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!SelectedPaneValid())
        return;
    VideoPlaybackMgr* e = Engine(m_video->GetSelPane());
    if (m_family == PlaybackFamily::SMART) {
        int begin = 0;
        int end = 0;
        // The click is checked against the day of the selected pane's channel, both ends included,
        // and anything outside is dropped. After that the engine of pane 0 is used, since smart
        // search plays there.
        GetDevDayRange(e->Channel(), m_pageDate, begin, end, 0);
        if (time < begin || time > end)
            return;
        e = Engine(0);
        e->SetSync(false);
        // A click on another source's row of the timeline starts the motion
        // search over that source; a click on the row playing seeks in it.
        tagRecordSrc playing = SVC_RECORD_SRC_DEVICE;
        // A return other than 0 means there is no source to compare with, and the click then
        // counts as one on another source. The two enums are different types, so they are compared
        // as numbers.
        if (CServiceManager::GetInstance()->AvGetPlaySrc(m_video->Pane(0)->GetHwnd(), playing) == 0
            && int(playing) == int(source))
            e->PlayAtTime(int(time), source, PLAYBACK_SPEED_NORMAL, true, false);
        else if (e->HasRecordOfSource(m_pageDate, source))
            SearchMotionIn(source);
        return;
    }
    e->SetSync(false);
    VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
    // Outside smart search a seek keeps the speed the pane is playing at, where the smart branch
    // above goes back to normal speed.
    e->PlayAtTime(int(time), source, pane->GetStatusBean()->status.nPlaySpeed, false, false);
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    m_pageDate = date;
    if (m_video->GetSelPane() >= 0)
        m_lists->ShowPaneRecords(date);
    RefreshCtrlBar();
}

void PlayBackForm::OnSelPaneRefresh()
{
    const int sel = m_video->GetSelPane();
    if (sel < 0)
        return;
    VideoPlaybackMgr* e = Engine(sel);
    if (!e)
        return;
    // The previews follow the selection once it rests: clicking through the
    // panes does not make each preview engine search.
    m_zoomTimer->start();
    // In synchronous play the panes follow one common day, so selecting another pane must not
    // replace the page's date with that pane's own.
    if (!m_syncBar->IsSync())
        m_pageDate = e->GetPlayDate();
    // The other families keep their lists when the selection moves; only these two list the
    // records of the selected pane's day.
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL)
        m_lists->ShowPaneRecords(m_pageDate);
    RefreshCtrlBar();
}

// The preview index is the timeline row. OnPlayRecordZoomPreview chooses its window by the same
// row numbers, so its switch and RowToRecordSource have to agree, or a row would show another
// source's picture.
void PlayBackForm::LoadPreviews(int pane)
{
    // Each preview window mirrors the pane for the source of one timeline row.
    for (int row = 0; row < 4; ++row)
        m_previews[row]->LoadSource(m_video->Pane(pane), TimelineView::RowToRecordSource(row));
}

void PlayBackForm::OnZoomTimeOut()
{
    // The selection is read again here, as it may have changed or gone since the timer started. A
    // pane without records on its day loads no previews.
    const int sel = m_video->GetSelPane();
    VideoPlaybackMgr* e = sel >= 0 && sel < kPanes ? Engine(sel) : nullptr;
    if (!e || e->NoRecordOnDate())
        return;
    LoadPreviews(sel);
}

void PlayBackForm::OnGetPlayTime()
{
    if (SelectedPaneValid())
        Engine(m_video->GetSelPane())->RequestPlayTime();
}

// --- Synchronous play, speed, steps, stop ------------------------------------

void PlayBackForm::OnCloseAll()
{
    // The clock is stopped first, so it does not run on over closing panes. Each pane stops
    // playing before its engine closes, and the record data goes after the loop because engines
    // still report while they close.
    if (m_syncBar->IsSync())
        m_syncBar->StopSyncClock();
    for (int i = 0; i < kPanes; ++i) {
        VideoPlay* p = m_video->Pane(i);
        if (!p)
            continue;
        p->StopPlay();
        p->GetPlaybackMgr()->ClosePlayback();
    }
    m_lists->ClearRecordData();
    RefreshCtrlBar();
}

void PlayBackForm::OnFullScreen()
{
    m_fullScreen = !m_fullScreen;
    // Full screen the page is a window of its own over its screen, so that
    // the main window may step aside; back, it is the main window's page.
    if (m_fullScreen) {
        // The screen is read while the page still belongs to its old window; after the flags
        // change it is a separate window and might be measured against another screen.
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        // Changing window flags hides a widget in Qt, so both branches need a show call after it.
        // The show event this causes does not touch the splitter again, thanks to
        // m_splitterPlaced.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
        setGeometry(screen);
    } else {
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
    }
    // Reads m_fullScreen, which was toggled at the top: the left panel and the timeline disappear
    // in full screen and come back according to the family.
    ApplyPageLayout();
    m_ctrl->SetFullScreenState(m_fullScreen);
    m_video->SetPanesFlag(m_fullScreen);
    emit sig_full_screen(TAB_PAGE_PLAYBACK, m_fullScreen);
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    // The splitter split the page's first, smaller size, and kept what the
    // channel column got then as the page grew: in a window of the e-map the
    // column took half of it, the panes were a hundred pixels wide and the
    // timeline's hours ran into each other. Once, so that a column the
    // operator dragged stays, and after the widgets shown with the page have
    // taken their skin (before, the column asks for far more).
    if (m_splitterPlaced || !m_splitter)
        return;
    // Set before the call is queued, so another show event arriving in between does not queue a
    // second placing.
    m_splitterPlaced = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The column gets its minimum or its preferred width, whichever is larger, and the
            // panes the rest. With a minimum of 280, a hint of 320, a handle of 1 and a splitter
            // of 1200, that gives 320 and 879. In a splitter of 300 the rest would be negative and
            // the sizes stay as they are.
            const int left = qMax(m_leftPanel->minimumWidth(), m_leftPanel->sizeHint().width());
            const int rest = m_splitter->width() - m_splitter->handleWidth() - left;
            if (rest > 0)
                m_splitter->setSizes({left, rest});
        },
        Qt::QueuedConnection);
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

void PlayBackForm::OnRecordDownload()
{
    if (!SelectedPaneValid())
        return;
    const VideoPlaybackMgr* engine = Engine(m_video->GetSelPane());
    CChannelBean channel;
    // The message is given only in the NORMAL family and for a channel the library knows. In the
    // other cases the request goes on, and OnDownloadRecord filters the listed records channel by
    // channel.
    if (m_family == PlaybackFamily::NORMAL && engine->Channel() > 0
        && CServiceManager::GetInstance()->GetChnInfo(engine->Channel(), channel) == 0
        && !PlaybackMayDownload(channel)) {
        ShowInfo(tr("You do not have permission for this operation."));
        return;
    }
    // The selected pane's whole day, stopped or playing.
    QDate date = engine->Date();
    // An engine that has no valid date falls back to the day shown on the page. The span runs in
    // local time from the first to the last second of that day.
    if (!date.isValid())
        date = m_pageDate;
    OnDownloadRecord(N_TIME_T(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch()),
                     N_TIME_T(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch()));
}

void PlayBackForm::OnDownloadRecord(N_TIME_T begin, N_TIME_T end)
{
    if (!Opener()) {
        UiLog(3, kPlaybackFormLogSrc, __LINE__, QStringLiteral("no download dialog registered"));
        return;
    }
    // What the right panel lists: the files, tags and locks per channel, as
    // the operator sees them in every family (the engines hold only the
    // day they play, and asking them for another day would search it).
    // Only what the user may download is offered; a channel the library
    // does not know is not.
    const auto mayDownload = [](CHN_ID id) {
        CChannelBean channel;
        return CServiceManager::GetInstance()->GetChnInfo(id, channel) == 0
               && PlaybackMayDownload(channel);
    };
    PlaybackFileView::RecordStore listed;
    // Works on a copy of the list, so removing or filtering channels here does not disturb the
    // rows of the right panel.
    m_right->FileView()->GetRecords(listed);
    ChnRecMap records;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        if (mayDownload(it.key()))
            records.insert(it.key(), it.value());
    TagMap tags;
    m_right->TagView()->GetTags(tags);
    LockMap locks;
    m_right->LockFile()->GetLocks(locks);
    const auto keepDownloadable = [&mayDownload](auto& byChannel) {
        // Erasing invalidates only the erased entry, and erase returns the next one, so the loop
        // must not step forward itself after it. Channels with an empty list are dropped as well
        // as those without permission.
        for (auto it = byChannel.begin(); it != byChannel.end();)
            it = it->second.empty() || !mayDownload(it->first) ? byChannel.erase(it)
                                                               : std::next(it);
    };
    keepDownloadable(tags);
    keepDownloadable(locks);
    // What a download by time starts from: the selected pane's channel,
    // source and type over the span asked for, whether the pane plays or not.
    CRecordBean current;
    // Without a valid pane the bean keeps its defaults, and the dialog still opens with the listed
    // records.
    if (SelectedPaneValid()) {
        const VideoPlaybackMgr* e = Engine(m_video->GetSelPane());
        current.chnId = e->Channel();
        current.begin = int(begin);
        current.end = int(end);
        current.src = e->RecordSource();
        current.type = e->RecordType();
    }
    Opener()(records, current, tags, locks, m_family, this);
}

// --- Smart (motion) search ---------------------------------------------------

void PlayBackForm::AttachSmartDrawer(bool attach)
{
    // Pane 0 plays the smart search: it holds the drawer, and opens its
    // drawing when a smart play succeeds.
    VideoPlay* pane = m_video->Pane(0);
    // The drawing is shut down while the pane still holds the drawer, because ShowSmartArea acts
    // through the pane; only then is the drawer detached. Without a pane the drawer is disabled
    // directly.
    if (!attach && m_smart->IsEnabled()) {
        if (pane)
            pane->ShowSmartArea(false);
        else
            m_smart->SetEnabled(false);
        m_smart->OpenDrawing(false);
    }
    if (pane)
        pane->SetSmartSearch(attach, m_smart);
    // When the drawer is detached, or there is no pane to hold it, its own link to a pane is
    // cleared too, so it does not keep pointing at one.
    if (!attach || !pane)
        m_smart->SetPane(nullptr, nullptr);
}

void PlayBackForm::StartSmartSearch(CHN_ID channel)
{
    VideoPlaybackMgr* e = Engine(0);
    if (!e || channel <= 0)
        return;
    // The calendar's day becomes the page's day and the timeline's before the search, so
    // OnPlayRecord and SearchMotionIn later work on the same day. Pane 0 is stopped and closed
    // first, to begin the new search from an empty engine.
    m_pageDate = m_calendar->GetSelectedDate();
    m_timeline->SetDate(m_pageDate);
    m_video->Pane(0)->StopPlay();
    e->ClosePlayback();
    // The day is searched in the centre and on the device; the motion search
    // runs over the first of them that recorded that day.
    e->SmartSearch(channel, RECORD_SRC_CENTER | RECORD_SRC_DEVICE, m_pageDate,
                   m_smart->GetArea().data(), m_ctrl->GetSensitivity(), false);
}

void PlayBackForm::SearchMotionIn(RECORD_SRC_E source)
{
    // The day's records stay cached: only the motion hits of this source are
    // asked for again, with the area and sensitivity as they are now.
    VideoPlaybackMgr* e = Engine(0);
    // Expects pane 0 to have an engine with the day already searched; both callers have asked that
    // engine for its records before coming here. The last argument is true here and false in
    // StartSmartSearch, which searches the day from the start.
    e->SmartSearch(e->Channel(), uint(source), m_pageDate, m_smart->GetArea().data(),
                   m_ctrl->GetSensitivity(), true);
}

void PlayBackForm::OnDrawSmartArea(bool on)
{
    if (m_family != PlaybackFamily::SMART)
        return;
    if (VideoPlay* pane = m_video->Pane(0))
        pane->ShowSmartArea(on);
    else
        m_smart->SetEnabled(on);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool set)
{
    if (m_smart->IsEnabled())
        m_smart->FillArea(set);
}

void PlayBackForm::OnSmartRecordSearch(bool)
{
    if (m_family != PlaybackFamily::SMART)
        return;
    VideoPlaybackMgr* e = Engine(0);
    const RECORD_SRC_E source = m_timeline->PlaySource();
    RecSrcMap cached;
    // Only the return value matters; the map just has to be there to receive the records. The
    // short way needs a cached day for the channel and a centre or device row. With a backup or
    // local row the whole search starts again below.
    if (e && e->Channel() > 0 && e->HasCachedDate(m_pageDate, cached)
        && (source == RECORD_SRC_CENTER || source == RECORD_SRC_DEVICE)) {
        SearchMotionIn(source);
        return;
    }
    // Nothing searched yet for the day: the bar's Search starts as the
    // page's does.
    const CHN_ID channel = m_search->GetCurrentChannel();
    if (channel <= 0) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    StartSmartSearch(channel);
}

// --- Zoom preview over the timeline ------------------------------------------

void PlayBackForm::OnBarZoomPreview(QPoint globalPos)
{
    // Remembered for OnPlayRecordZoomPreview. All windows are moved, since the row under the mouse
    // is not known yet.
    m_previewPos = globalPos;
    for (ZoomPreviewWidget* p : m_previews) {
        p->setStyleSheet(QStringLiteral("border:2px solid #FFD493"));
        // The window is 280 wide and starts 140 left of the point, so it is centred on it; it is
        // 160 high and starts 180 above, leaving 20 pixels free. For a mouse at (500, 400) it
        // spans 360 to 640 across and 220 to 380 down.
        p->SetPaneGeometry(globalPos.x() - 140, globalPos.y() - 180, 280, 160);
    }
}

void PlayBackForm::OnPlayBackPreview(N_TIME_T time, QPoint globalPos)
{
    ZoomPreviewWidget* p = m_previews[0];
    // Centred in the same way, but with a gap of 10 pixels above the point instead of 20. Only the
    // first preview is used, whatever source the pane plays.
    p->SetPaneGeometry(globalPos.x() - 140, globalPos.y() - 170, 280, 160);
    p->setStyleSheet(QStringLiteral("border:1px solid #575757"));
    p->SetKeepHidden(false);
    p->PreviewSeek(int(time));
}

void PlayBackForm::OnBarZoomPreviewHide()
{
    for (ZoomPreviewWidget* p : m_previews) {
        // The flag is raised before hiding, and both slots that show a preview lower it again
        // before they ask for a picture.
        p->SetKeepHidden(true);
        p->hide();
    }
}

void PlayBackForm::OnPlayRecordZoomPreview(N_TIME_T time, RECORD_SRC_E source)
{
    // The rows follow the order of the timeline: centre, device, backup, local. Any other source
    // returns before a window is touched.
    int row = -1;
    switch (source) {
    case RECORD_SRC_CENTER: row = 0; break;
    case RECORD_SRC_DEVICE: row = 1; break;
    case RECORD_SRC_BACKUP: row = 2; break;
    case RECORD_SRC_LOCAL: row = 3; break;
    default: return;
    }
    for (int i = 0; i < 4; ++i)
        if (i != row)
            m_previews[i]->hide();
    ZoomPreviewWidget* p = m_previews[row];
    // A null point is (0, 0), the value before the first position arrives. The call below stores
    // the mouse position as well, so later previews reuse it until the timeline sends a new one.
    if (m_previewPos.isNull()) // no place was given: over the mouse
        OnBarZoomPreview(QCursor::pos());
    p->SetKeepHidden(false);
    p->PreviewAt(int(time), source);
}

// --- Listed records ------------------------------------------------------------

// --- Tags, locks and month marks ------------------------------------------------

#include "moc_playback_form.cpp"
