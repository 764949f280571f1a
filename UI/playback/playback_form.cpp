#include "playback/playback_form.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "common_util.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "live/view_panel.h"
#include "pane/record_cut.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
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
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kPlaybackFormLogSrc[] = "UI/playback_form";

struct TypeItem
{
    int code;
    const char* text;
    int parent; // -1 for a top-level item
    int recordType;
    int family;
};

const TypeItem kTypes[] = {
    {PlaybackFamily::NORMAL, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Normal Recording Playback"), -1,
     21, PlaybackFamily::NORMAL},
    {PlaybackFamily::SMART, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Smart Recording Playback"), -1, 6,
     PlaybackFamily::SMART},
    {PlaybackFamily::EVENT, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Event Recording Playback"), -1, 1,
     PlaybackFamily::EVENT},
    {1001, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Motion Detection"), PlaybackFamily::EVENT, 2,
     PlaybackFamily::EVENT},
    {1002, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Alarm Input"), PlaybackFamily::EVENT, 3,
     PlaybackFamily::EVENT},
    {1003, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Video Loss"), PlaybackFamily::EVENT, 4,
     PlaybackFamily::EVENT},
    {1004, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Audio Detection"), PlaybackFamily::EVENT, 5,
     PlaybackFamily::EVENT},
    {PlaybackFamily::VCA, QT_TRANSLATE_NOOP("RcdTypeComboBox", "VCA Recording Playback"), -1, 11,
     PlaybackFamily::VCA},
    {3002, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Face Detection"), PlaybackFamily::VCA, 12,
     PlaybackFamily::VCA},
    {3003, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Cross Line Detection"), PlaybackFamily::VCA, 13,
     PlaybackFamily::VCA},
    {3004, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Intrusion Detection"), PlaybackFamily::VCA, 14,
     PlaybackFamily::VCA},
    {3005, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Defocus Detection"), PlaybackFamily::VCA, 15,
     PlaybackFamily::VCA},
    {3006, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Scene Change"), PlaybackFamily::VCA, 16,
     PlaybackFamily::VCA},
    {3007, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Auto Tracking"), PlaybackFamily::VCA, 17,
     PlaybackFamily::VCA},
    {3008, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Left Behind"), PlaybackFamily::VCA, 18,
     PlaybackFamily::VCA},
    {3009, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Removed"), PlaybackFamily::VCA, 19,
     PlaybackFamily::VCA},
    {3010, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Human Body Detection"), PlaybackFamily::VCA, 20,
     PlaybackFamily::VCA},
};

PlayBackForm::DownloadOpener& Opener()
{
    static PlayBackForm::DownloadOpener opener;
    return opener;
}

// Whether the logged-in user may download the recordings of a channel whose
// record the library gave: the record grants it and the session holds it.
bool PlaybackMayDownload(const CChannelBean& channel)
{
    return (channel.rights & RecordCut::kDownloadRight) != 0
           && CServiceManager::GetInstance()->SessionQueryUserPermission(
                  SvcRight::DOWNLOAD_RECORDING)
                  != 0;
}

bool IsRangeFamily(int family)
{
    return family == PlaybackFamily::TAGS || family == PlaybackFamily::LOCKS
           || family == PlaybackFamily::EVENT || family == PlaybackFamily::PICTURES
           || family == PlaybackFamily::VCA;
}

} // namespace

// --- Recording-type chooser ----------------------------------------------

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("SysConfigTree"));
    setModel(m_tree->model());
    setView(m_tree);
    InitTree();
}

void RcdTypeComboBox::InitTree()
{
    m_tree->setRootIsDecorated(false);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    QMap<int, QTreeWidgetItem*> tops;
    for (const TypeItem& t : kTypes) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QCoreApplication::translate("RcdTypeComboBox", t.text));
        item->setData(0, Qt::UserRole, t.code);
        if (t.parent < 0) {
            m_tree->addTopLevelItem(item);
            tops.insert(t.code, item);
        } else {
            tops.value(t.parent)->addChild(item);
        }
    }
    m_tree->expandAll();
    setCurrentIndex(0);
}

int RcdTypeComboBox::CurrentCode() const
{
    // The current item may be a child: read it through the view's index.
    const QModelIndex index = m_tree->currentIndex();
    if (index.isValid() && view()->isVisible())
        return index.data(Qt::UserRole).toInt();
    return currentData(Qt::UserRole).toInt();
}

// --- Conversions and checks ---------------------------------------------

int PlayBackForm::GetRecordType(int code)
{
    if (code == PlaybackFamily::LOCAL)
        return 21;
    for (const TypeItem& t : kTypes)
        if (t.code == code)
            return t.recordType;
    UiLog(4, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Invalid playback type %1").arg(code));
    return 21;
}

int PlayBackForm::GetPlaybackFamily(int code)
{
    if (code == PlaybackFamily::TAGS || code == PlaybackFamily::LOCKS)
        return code;
    for (const TypeItem& t : kTypes)
        if (t.code == code)
            return t.family;
    UiLog(4, kPlaybackFormLogSrc, __LINE__,
          QStringLiteral("Invalid playback type (value: %1)").arg(code));
    return 0;
}

QString PlayBackForm::CheckTimeRange(const QDateTime& start, const QDateTime& end, int limit)
{
    if (start >= end)
        return tr("The start time should be earlier than the end time.");
    if (limit != -1 && end > start.addSecs(limit))
        return tr("The search time should not exceed one week.");
    return QString();
}

QList<CHN_ID> PlayBackForm::MergeCheckedList(const QList<CHN_ID>& page,
                                             const QList<CHN_ID>& incoming, bool& overflow)
{
    overflow = incoming.size() > kMaxChannels;
    if (!overflow)
        return incoming;
    QList<CHN_ID> merged = page.mid(0, kMaxChannels);
    for (CHN_ID c : incoming) {
        if (merged.size() >= kMaxChannels)
            break;
        if (!merged.contains(c))
            merged << c;
    }
    return merged;
}

// --- Construction --------------------------------------------------------

void PlayBackForm::SetDownloadOpener(DownloadOpener opener)
{
    Opener() = std::move(opener);
}

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PageForm(parent)
    , m_screen(screen)
{
    SetPageId(TAB_PAGE_PLAYBACK);
    setObjectName(QStringLiteral("PlayBackForm"));
    resize(758, 590);
    BuildWidgets();
    ConnectPanes();
    m_recordSource = RECORD_SRC_DEVICE;
    m_family = PlaybackFamily::NORMAL;
    m_ctrl->SetPlaybackType(0);
    m_timeline->SetPlaybackType(0);
    ApplyPageLayout();
    ApplyTypeLayout(0);
    m_video->SetSelPane(0);
}

PlayBackForm::~PlayBackForm()
{
    for (ZoomPreviewWidget*& p : m_previews) {
        delete p;
        p = nullptr;
    }
    // The pane outlives this body: it must not keep the drawer.
    if (VideoPlay* pane = m_video ? m_video->Pane(0) : nullptr)
        pane->SetSmartSearch(false, m_smart);
    delete m_smart;
}

void PlayBackForm::BuildWidgets()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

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
    m_sourceGroup->setExclusive(true);
    m_sourceGroup->addButton(m_btnDevice);
    m_sourceGroup->addButton(m_btnLocal);
    m_btnDevice->setChecked(true);
    outer->addWidget(searchType);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter, 1);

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
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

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
    connect(m_type, qOverload<int>(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    connect(m_chnPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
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
        p = new ZoomPreviewWidget(nullptr);
        p->SetPaneGeometry(0, 0, 192, 108);
    }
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
        connect(e, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags),
                this, &PlayBackForm::OnRefreshRecordTag);
        connect(e, qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks),
                this, &PlayBackForm::OnRefreshRecordLock);
        connect(e, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
                &PlayBackForm::OnFinshRecPlay);
        connect(e, &VideoPlaybackMgr::finish_close_playback, this,
                &PlayBackForm::OnFinishClosePlayBack);
        connect(e, &VideoPlaybackMgr::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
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
                        if (m_video->GetSelPane() != at)
                            m_video->SetSelPane(at);
                        OnDownloadRecord(begin, end);
                    });
        }
    }
}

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
    if (m_sync) {
        VideoPlay* shown = m_video->Pane(pane);
        int own = 0;
        if (shown && CServiceManager::GetInstance()->AvGetPlayTime(shown->GetHwnd(), own) == 0
            && own > 0)
            given = own;
        else
            m_timeline->GetPlayPos(given);
    }
    e->MarkClip(cutting, false, m_sync, given);
}

VideoPlaybackMgr* PlayBackForm::Engine(int pane) const
{
    VideoPlay* p = m_video->Pane(pane);
    return p ? p->GetPlaybackMgr() : nullptr;
}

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
    m_recordSource = RECORD_SRC_DEVICE;
    m_btnDevice->setChecked(true);
    m_type->setCurrentIndex(m_type->findData(0, Qt::UserRole));
    m_type->setEnabled(true);
    OnSetPlaybackType(0);
    m_sync = false;
    m_speed = PLAYBACK_SPEED_NORMAL;
    m_syncPaused = true;
}

// --- Layout by family and source --------------------------------------------

void PlayBackForm::ApplyPageLayout()
{
    m_radioPanel->setVisible(m_recordSource == RECORD_SRC_LOCAL);
    m_typeFrame->setVisible(m_recordSource != RECORD_SRC_LOCAL);
    const bool day = m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL
                     || m_family == PlaybackFamily::SMART;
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
    if (!views && m_stack->currentWidget() == m_viewPanel) {
        m_stack->setCurrentWidget(m_chnPanel);
        m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);
    }
    update();
}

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

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<qint64> ids;
    if (m_stack->currentWidget() == m_collect)
        m_collect->GetCheckedChannels(ids, false);
    else
        m_chnPanel->GetCheckedChannels(ids, false);
    if (ids.size() > kMaxChannels) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        ids = ids.mid(0, kMaxChannels);
    }
    return ids;
}

void PlayBackForm::UpdateCheckedList(const QList<CHN_ID>& channels, bool fromFavourites)
{
    // Putting the tree's marks back reports each change of them here again,
    // first with none checked: those reports are ours, not the user's.
    if (m_resettingChecks)
        return;
    bool overflow = false;
    const QList<CHN_ID> merged = MergeCheckedList(m_checked, channels, overflow);
    if (!overflow && merged == m_checked)
        return;
    m_checked = merged;
    if (overflow) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        const QScopedValueRollback<bool> resetting(m_resettingChecks, true);
        if (fromFavourites) {
            m_collect->ClearChecked();
            m_collect->SetCheckedItems(merged, TREE_NODE_CHANNEL);
        } else {
            m_chnPanel->ClearChecked();
            m_chnPanel->SetCheckedItems(merged, TREE_NODE_CHANNEL);
        }
    }
    RequestMonthMarks();
}

void PlayBackForm::RequestMonthMarks()
{
    if (m_checked.isEmpty()) {
        m_calendar->ClearRecordMarks();
    } else if (MonthMarkMask() != 0) {
        int year = 0;
        int month = 0;
        m_calendar->GetYearMonth(year, month);
        OnCalendarCurrentPageChanged(year, month);
    }
}

void PlayBackForm::GetSelSmartChn(CHN_ID channel)
{
    if (m_family != PlaybackFamily::SMART)
        return;
    m_checked.clear();
    if (channel > 0)
        m_checked << channel;
    RequestMonthMarks();
}

CHN_ID PlayBackForm::GetCurrentChannel() const
{
    if (m_stack->currentWidget() == m_collect)
        return m_collect->GetCurrentItemId(TREE_NODE_CHANNEL);
    return m_chnPanel->GetCurrentItemId(TREE_NODE_CHANNEL);
}

void PlayBackForm::OnChnCheckedChanged()
{
    if (m_family != PlaybackFamily::NORMAL && m_family != PlaybackFamily::LOCAL)
        return;
    QList<qint64> ids;
    m_chnPanel->GetCheckedChannels(ids, false);
    UpdateCheckedList(ids, false);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_family != PlaybackFamily::NORMAL && m_family != PlaybackFamily::LOCAL)
        return;
    QList<CHN_ID> ids;
    m_collect->GetCheckedChannels(ids, false);
    UpdateCheckedList(ids, true);
}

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

void PlayBackForm::OnViewRecordSearch(CViewBean& view)
{
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL)
        m_video->SetPaneLayout(view.layout);
    OnCloseAll();
    if (m_video->GetSelPane() != 0)
        m_video->SetSelPane(0);
    const int windows = std::min(CCommonUtil::GetWndCountByViewLayout(view.layout),
                                 int(kMaxChannels));
    QList<CHN_ID> channels;
    for (auto it = view.resources.cbegin(); it != view.resources.cend(); ++it) {
        if (channels.size() >= windows)
            break;
        long long channel = it->second.chnId;
        const bool linked = CServiceManager::GetInstance()->ViewCheckLinkChannel(
                                false, it->second.regCode, channel)
                            == 1;
        // An unlinked window keeps its place with channel 0.
        channels << (linked ? channel : CHN_ID(0));
    }
    switch (m_family) {
    case PlaybackFamily::NORMAL: SearchByDay(channels, RECORD_SRC_DEVICE); break;
    case PlaybackFamily::LOCAL: SearchByDay(channels, RECORD_SRC_LOCAL); break;
    case PlaybackFamily::TAGS:
    case PlaybackFamily::LOCKS:
    case PlaybackFamily::EVENT:
    case PlaybackFamily::PICTURES:
    case PlaybackFamily::VCA: SearchTimeRange(channels); break;
    default:
        UiLog(3, kPlaybackFormLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(m_family));
        break;
    }
}

void PlayBackForm::on_btnQuery_clicked()
{
    if (m_stack->currentWidget() == m_viewPanel) {
        const int id = m_viewPanel->GetCurrentViewId();
        CViewBean view;
        if (id != -1 && CServiceManager::GetInstance()->ViewGetElement(id, view) == 0)
            OnViewRecordSearch(view);
        else
            ShowInfo(tr("Please select a view."));
        return;
    }
    if (m_family == PlaybackFamily::SMART) {
        const CHN_ID channel = GetCurrentChannel();
        if (channel <= 0) {
            ShowInfo(tr("Please select video channels."));
            return;
        }
        StartSmartSearch(channel);
        m_ctrl->SetSmartEditChecked(true);
        return;
    }
    const QList<CHN_ID> channels = GetSelIdList();
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    switch (m_family) {
    case PlaybackFamily::NORMAL: SearchByDay(channels, RECORD_SRC_DEVICE); break;
    case PlaybackFamily::LOCAL: SearchByDay(channels, RECORD_SRC_LOCAL); break;
    case PlaybackFamily::TAGS:
    case PlaybackFamily::LOCKS:
    case PlaybackFamily::EVENT:
    case PlaybackFamily::PICTURES:
    case PlaybackFamily::VCA: SearchTimeRange(channels); break;
    default:
        UiLog(3, kPlaybackFormLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(m_family));
        break;
    }
}

void PlayBackForm::SearchByDay(const QList<CHN_ID>& channels, uint mask)
{
    if (!SelectedPaneValid())
        return;
    const int first = m_video->GetSelPane();
    const QDate date = m_calendar->GetSelectedDate();
    m_timeline->SetDate(date);
    m_pageDate = date;
    const int type = GetRecordType(m_type->CurrentCode());
    int last = first - 1;
    for (int i = 0; i < channels.size() && first + i < kPanes; ++i) {
        const int pane = first + i;
        VideoPlay* p = m_video->Pane(pane);
        VideoPlaybackMgr* e = Engine(pane);
        if (!p || !e)
            continue;
        p->StopPlay();
        e->ClosePlayback();
        e->SetDate(date);
        e->SetSync(m_sync);
        last = pane;
        // A view window whose channel is not linked keeps its pane empty.
        if (channels.at(i) <= 0)
            continue;
        if (m_sync)
            e->SearchRecord(channels.at(i), mask, type, date);
        else
            e->SearchAndPlay(channels.at(i), mask, type, date);
        last = pane;
    }
    m_calendar->ClearRecordMarks();
    if (last >= 0 && LayoutManager::paneCountOf(m_video->Layout()) < last + 1)
        m_video->SetLayoutByPaneCount(last + 1);
    m_chnPanel->ClearChecked();
    m_collect->ClearChecked();
}

void PlayBackForm::SearchTimeRange(const QList<CHN_ID>& channels)
{
    const QDateTime start = m_startEdit->dateTime();
    const QDateTime end = m_endEdit->dateTime();
    const QString refused = CheckTimeRange(
        start, end, m_family == PlaybackFamily::PICTURES ? -1 : kWeekSeconds);
    if (!refused.isEmpty()) {
        ShowInfo(refused);
        return;
    }
    OnCloseAll();
    VideoPlaybackMgr* e = Engine(0);
    switch (m_family) {
    case PlaybackFamily::TAGS: e->SearchTagsOfChannels(channels, 1, start, end, QString()); break;
    case PlaybackFamily::LOCKS: e->SearchLocksOfChannels(channels, 1, start, end); break;
    case PlaybackFamily::EVENT:
    case PlaybackFamily::VCA:
        e->SearchAlarmRecords(channels, RECORD_SRC_DEVICE, GetRecordType(m_type->CurrentCode()),
                              start, end);
        break;
    case PlaybackFamily::PICTURES: e->SearchPictures(channels, start, end); break;
    default: break;
    }
    m_chnPanel->SetSearchedChannels(channels);
    m_chnPanel->RefreshTreeLater();
    m_chnPanel->ClearChecked();
    m_collect->ClearChecked();
}

// --- Family and source switches ----------------------------------------------

void PlayBackForm::OnSetPlaybackType(int)
{
    const int family = GetPlaybackFamily(m_type->CurrentCode());
    if (family == m_family)
        return;
    OnCloseAll();
    m_sync = false;
    EnterFamily(family, true);
    m_video->SetSelPane(0);
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (!ConfirmSourceSwitch(RECORD_SRC_DEVICE, m_btnLocal))
        return;
    if (m_family == PlaybackFamily::PICTURES)
        ClearPictures();
    else
        OnCloseAll();
    m_recordSource = RECORD_SRC_DEVICE;
    m_speed = PLAYBACK_SPEED_NORMAL;
    m_type->setEnabled(true);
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
    m_family = m_radioRecord->isChecked() ? PlaybackFamily::LOCAL : PlaybackFamily::PICTURES;
    OnCloseAll();
    m_speed = PLAYBACK_SPEED_NORMAL;
    EnterFamily(m_family, true);
}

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

void PlayBackForm::EnterFamily(int family, bool clearResults)
{
    m_family = family;
    if (clearResults) {
        m_timeline->ResetTimeline();
        m_checked.clear();
    }
    m_calendar->ClearRecordMarks();
    m_video->m_bSmartMode = family == PlaybackFamily::SMART;
    AttachSmartDrawer(family == PlaybackFamily::SMART);
    ApplyPlaybackType(family);
    ApplyTypeLayout(family);
}

void PlayBackForm::ClearPictures()
{
    // Found pictures belong to the picture search only; the channels the
    // panes still hold stay marked in the tree.
    m_picturePanel->ClearPictures();
    m_right->PictureView()->ClearPictures();
    RebuildSearchedChannels();
}

void PlayBackForm::OnRadioBtnClicked()
{
    if (m_radioPicture->isChecked() && m_family == PlaybackFamily::LOCAL) {
        OnCloseAll();
        m_family = PlaybackFamily::PICTURES;
    } else if (m_radioRecord->isChecked() && m_family == PlaybackFamily::PICTURES) {
        ClearPictures();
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
        GetDevDayRange(e->Channel(), m_pageDate, begin, end, 0);
        if (time < begin || time > end)
            return;
        e = Engine(0);
        e->SetSync(false);
        // A click on another source's row of the timeline starts the motion
        // search over that source; a click on the row playing seeks in it.
        tagRecordSrc playing = SVC_RECORD_SRC_DEVICE;
        if (CServiceManager::GetInstance()->AvGetPlaySrc(m_video->Pane(0)->GetHwnd(), playing) == 0
            && int(playing) == int(source))
            e->PlayAtTime(int(time), source, PLAYBACK_SPEED_NORMAL, true, false);
        else if (e->HasRecordOfSource(m_pageDate, source))
            SearchMotionIn(source);
        return;
    }
    e->SetSync(false);
    VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
    e->PlayAtTime(int(time), source, pane->GetStatusBean()->status.nPlaySpeed, false, false);
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    m_pageDate = date;
    if (m_video->GetSelPane() >= 0)
        ShowPaneRecords(date);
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
    if (!m_sync)
        m_pageDate = e->GetPlayDate();
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL)
        ShowPaneRecords(m_pageDate);
    RefreshCtrlBar();
}

void PlayBackForm::ShowPaneRecords(const QDate& date)
{
    RecSrcMap records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    CHN_ID channel = -1;
    VideoPlaybackMgr* e = nullptr;
    if (SelectedPaneValid()) {
        e = Engine(m_video->GetSelPane());
        channel = e->Channel();
        if (e->GetRecordsOfDate(date, records, m_family)) {
            e->GetTagsOfDate(date, tags);
            e->GetLocksOfDate(date, locks);
        }
    }
    m_timeline->SetChannelRecords(channel, date, records, e ? e->RecordType() : 21,
                                  e ? e->ClipBegin() : -1);
    m_timeline->SetChannelTags(channel, date, tags);
    m_timeline->SetChannelLocks(channel, date, locks);
    m_right->TagView()->SetChannelTags(channel, date, tags);
    m_right->LockFile()->SetChannelLocks(channel, date, locks);
    m_right->FileView()->SetChannelRecords(channel, date, records);
    m_timeline->SetPlaySource(RECORD_SRC_E(e ? e->RecordSource() : 0));
}

void PlayBackForm::RebuildSearchedChannels()
{
    QList<CHN_ID> searched;
    for (int i = 0; i < kPanes; ++i)
        if (VideoPlaybackMgr* e = Engine(i))
            if (e->Channel() > 0)
                searched << e->Channel();
    m_chnPanel->SetSearchedChannels(searched);
    m_chnPanel->RefreshTreeLater();
}

void PlayBackForm::OnRefreshRecord(QDate date, const RecSrcMap& records, int pane)
{
    RebuildSearchedChannels();
    if (pane != m_video->GetSelPane())
        return;
    if (m_family != PlaybackFamily::EVENT && date != m_pageDate)
        return;
    VideoPlaybackMgr* e = Engine(pane);
    m_timeline->SetChannelRecords(e->Channel(), date, records, e->RecordType(), e->ClipBegin());
    m_right->FileView()->SetChannelRecords(e->Channel(), date, records);
    LoadPreviews(pane);
    RefreshCtrlBar();
}

void PlayBackForm::LoadPreviews(int pane)
{
    // Each preview window mirrors the pane for the source of one timeline row.
    for (int row = 0; row < 4; ++row)
        m_previews[row]->LoadSource(m_video->Pane(pane), TimelineView::RowToRecordSource(row));
}

void PlayBackForm::OnZoomTimeOut()
{
    const int sel = m_video->GetSelPane();
    VideoPlaybackMgr* e = sel >= 0 && sel < kPanes ? Engine(sel) : nullptr;
    if (!e || e->NoRecordOnDate())
        return;
    LoadPreviews(sel);
}

void PlayBackForm::OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
{
    if (pane != m_video->GetSelPane() || date != m_pageDate)
        return;
    m_timeline->SetChannelTags(Engine(pane)->Channel(), date, tags);
    m_right->TagView()->SetChannelTags(Engine(pane)->Channel(), date, tags);
}

void PlayBackForm::OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
{
    if (pane != m_video->GetSelPane() || date != m_pageDate)
        return;
    m_timeline->SetChannelLocks(Engine(pane)->Channel(), date, locks);
    m_right->LockFile()->SetChannelLocks(Engine(pane)->Channel(), date, locks);
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E source, int pane)
{
    if (pane != m_video->GetSelPane())
        return;
    m_timeline->SetPlaySource(source);
    m_right->SetFileViewPlaySource(source);
    RefreshCtrlBar();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    m_timeline->SetPlaySource(RECORD_SRC_E(0));
    m_right->SetFileViewPlaySource(0);
}

void PlayBackForm::OnSetPlayPos(N_TIME_T time, int pane)
{
    if (pane != m_video->GetSelPane())
        return;
    m_timeline->SetPlayPos(int(time));
    m_right->FileView()->SetPlayPos(int(time));
}

void PlayBackForm::OnGetPlayTime()
{
    if (SelectedPaneValid())
        Engine(m_video->GetSelPane())->RequestPlayTime();
}

// --- Synchronous play, speed, steps, stop ------------------------------------

void PlayBackForm::OnSyncPlay(bool sync)
{
    if (sync) {
        // Synchronous play starts at a time picked on the timeline, on the
        // devices' recordings; until then no pane plays and the clock waits.
        for (int i = 0; i < kPanes; ++i)
            if (VideoPlay* p = m_video->Pane(i))
                p->StopPlay();
        m_syncPaused = true;
        m_timeline->SetSyncPaused(true);
        m_timeline->SetSyncSource(RECORD_SRC_DEVICE);
        m_timeline->SetPlaySource(RECORD_SRC_DEVICE);
    } else {
        // Back to normal play: panes paused in step play on by themselves.
        for (int i = 0; i < kPanes; ++i) {
            VideoPlay* p = m_video->Pane(i);
            const int status = p ? p->GetStatusBean()->status.nPlayStatus : 0;
            if (status == 3 || status == 4)
                p->GetPlaybackMgr()->PausePlay(false);
        }
        m_timeline->SetSyncPaused(true);
    }
    m_sync = sync;
    m_timeline->SetSyncMode(sync);
    for (int i = 0; i < kPanes; ++i)
        if (VideoPlaybackMgr* e = Engine(i))
            e->SetSync(sync);
    RefreshCtrlBar();
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E source, QDateTime& time, N_TIME_T threshold)
{
    if (!m_sync)
        return;
    const int panes = LayoutManager::paneCountOf(m_video->Layout());
    for (int i = 0; i < panes && i < kPanes; ++i) {
        VideoPlaybackMgr* e = Engine(i);
        if (e && e->Channel() > 0) {
            e->SetSync(true);
            e->SyncPlayTime(source, time, int(threshold), m_speed);
        }
    }
    // In step the panes ask for no play time of their own: the common time
    // moves the file list's playing mark.
    m_right->FileView()->SyncPlayTime(time);
}

void PlayBackForm::OnPlaySyncRecord(QDateTime& time, RECORD_SRC_E source)
{
    if (!m_sync)
        return;
    m_syncPaused = false;
    m_timeline->SetSyncPaused(false);
    const int panes = LayoutManager::paneCountOf(m_video->Layout());
    for (int i = 0; i < panes && i < kPanes; ++i) {
        VideoPlaybackMgr* e = Engine(i);
        if (e && e->Channel() > 0) {
            e->SetSync(true);
            e->PlayAtDateTime(time, source, m_speed, false, true);
        }
    }
    RefreshCtrlBar();
    m_right->FileView()->SyncPlayTime(time);
}

void PlayBackForm::OnPausePlay(bool play)
{
    if (m_sync) {
        m_syncPaused = !play;
        m_timeline->SetSyncPaused(!play);
        for (int i = 0; i < kPanes; ++i)
            if (VideoPlaybackMgr* e = Engine(i))
                if (e->Channel() > 0)
                    e->PausePlay(!play);
    } else if (SelectedPaneValid()) {
        VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
        VideoPlaybackMgr* e = pane->GetPlaybackMgr();
        const int status = pane->GetStatusBean()->status.nPlayStatus;
        if (status == 3 || status == 4) {
            e->PausePlay(!play);
        } else if ((status == 0 || status == 1) && play && e->Channel() > 0) {
            // Idle: a stop forgets the play position, so play from what the
            // timeline shows, on a source that has recordings on its day.
            int source = e->RecordSource() ? e->RecordSource() : RECORD_SRC_DEVICE;
            e->SelectRecordSource(m_timeline->GetDate(), source);
            OnPlayRecord(m_timeline->GetViewStartTime(), RECORD_SRC_E(source));
        }
    }
    RefreshCtrlBar();
}

void PlayBackForm::OnChangeSpeed(int code)
{
    m_speed = code;
    m_timeline->SetPlaySpeed(code);
    if (m_sync) {
        for (int i = 0; i < kPanes; ++i)
            if (VideoPlaybackMgr* e = Engine(i))
                e->SetPlaySpeed(code);
    } else if (SelectedPaneValid()) {
        Engine(m_video->GetSelPane())->SetPlaySpeed(code);
    }
}

void PlayBackForm::StopSyncClock()
{
    // A stopped synchronous playback starts again from the timeline, not
    // from where the common clock was.
    m_syncPaused = true;
    m_timeline->SetSyncPaused(true);
    m_timeline->ClearSyncTime();
}

void PlayBackForm::OnStop()
{
    if (m_sync) {
        StopSyncClock();
        for (int i = 0; i < kPanes; ++i)
            if (VideoPlay* p = m_video->Pane(i))
                p->StopPlay();
    } else if (SelectedPaneValid()) {
        m_video->Pane(m_video->GetSelPane())->StopPlay();
    }
    m_right->FileView()->ResetCurrentFile();
    RefreshCtrlBar();
    if (m_family == PlaybackFamily::EVENT)
        m_right->FileView()->RefreshTree();
}

void PlayBackForm::OnStepBack()
{
    if (SelectedPaneValid())
        m_video->Pane(m_video->GetSelPane())->StepBack();
}

void PlayBackForm::OnStepForward()
{
    if (SelectedPaneValid())
        m_video->Pane(m_video->GetSelPane())->StepForward();
}

void PlayBackForm::OnCloseAll()
{
    if (m_sync)
        StopSyncClock();
    for (int i = 0; i < kPanes; ++i) {
        VideoPlay* p = m_video->Pane(i);
        if (!p)
            continue;
        p->StopPlay();
        p->GetPlaybackMgr()->ClosePlayback();
    }
    ClearRecordData();
    RefreshCtrlBar();
}

void PlayBackForm::ClearRecordData()
{
    UiLog(3, kPlaybackFormLogSrc, __LINE__, QStringLiteral("PlayBackForm::ClearRecordData"));
    m_right->FileView()->ClearRecords();
    m_right->TagView()->ClearTags();
    m_right->LockFile()->ClearLocks();
    m_timeline->ClearTimeline();
}

void PlayBackForm::OnFullScreen()
{
    m_fullScreen = !m_fullScreen;
    // Full screen the page is a window of its own over its screen, so that
    // the main window may step aside; back, it is the main window's page.
    if (m_fullScreen) {
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
        setGeometry(screen);
    } else {
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
    }
    ApplyPageLayout();
    m_ctrl->SetFullScreenState(m_fullScreen);
    m_video->SetPanesFlag(m_fullScreen);
    emit sig_full_screen(TAB_PAGE_PLAYBACK, m_fullScreen);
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
    if (m_family == PlaybackFamily::NORMAL && engine->Channel() > 0
        && CServiceManager::GetInstance()->GetChnInfo(engine->Channel(), channel) == 0
        && !PlaybackMayDownload(channel)) {
        ShowInfo(tr("You do not have permission for this operation."));
        return;
    }
    // The selected pane's whole day, stopped or playing.
    QDate date = engine->Date();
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
        for (auto it = byChannel.begin(); it != byChannel.end();)
            it = it->second.empty() || !mayDownload(it->first) ? byChannel.erase(it)
                                                               : std::next(it);
    };
    keepDownloadable(tags);
    keepDownloadable(locks);
    // What a download by time starts from: the selected pane's channel,
    // source and type over the span asked for, whether the pane plays or not.
    CRecordBean current;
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

void PlayBackForm::OnPlayTagTime(N_TIME_T time, int secondsBefore)
{
    // Tags mark centre recordings; the play leads up to the tag from
    // whichever side the speed plays from.
    PlayRecordBean(time - secondsBefore, time + secondsBefore, RECORD_SRC_CENTER);
}

void PlayBackForm::PlayRecordBean(N_TIME_T begin, N_TIME_T end, RECORD_SRC_E source)
{
    if (!SelectedPaneValid())
        return;
    VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
    const int speed = m_sync ? m_speed : pane->GetStatusBean()->status.nPlaySpeed;
    const N_TIME_T at = CCommonUtil::IsPlayForward(speed) == 1 ? begin : end;
    // In step, the timeline's common clock moves first, so that it does not
    // pull the panes back to the time they left.
    if (m_sync)
        m_timeline->OnPlayRecord(at, source);
    else
        OnPlayRecord(at, source);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool remove)
{
    if (SelectedPaneValid())
        Engine(m_video->GetSelPane())
            ->ModifyOrDeleteTag(tag, remove, m_family == PlaybackFamily::TAGS);
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* lock)
{
    if (lock && SelectedPaneValid())
        Engine(m_video->GetSelPane())->DeleteLock(*lock);
}

void PlayBackForm::OnRefreshRecordTags(TagMap& tags)
{
    m_right->TagView()->SetTags(tags);
}

void PlayBackForm::OnRefreshRecordLocks(LockMap& locks)
{
    m_right->LockFile()->SetLocks(locks);
}

void PlayBackForm::RefreshCtrlBar()
{
    const int sel = m_video->GetSelPane();
    if (sel < 0 || sel >= kPanes || !m_video->Pane(sel)) {
        UiLog(3, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    VideoPlay* pane = m_video->Pane(sel);
    CPlayStatusBean status = *pane->GetStatusInfo();
    if (m_family == PlaybackFamily::NORMAL && m_sync) {
        status.nPlayStatus = 4;
        status.nPlaying = m_syncPaused ? 0 : 1;
        status.nPause = m_syncPaused ? 1 : 0;
        status.nPlaySpeed = m_speed;
    }
    bool noRecords = true;
    for (int i = 0; i < kPanes && noRecords; ++i)
        if (VideoPlaybackMgr* e = Engine(i))
            noRecords = e->Channel() <= 0 || e->NoRecordOnDate();
    m_ctrl->UpdateState(m_sync, RECORD_SRC_E(pane->GetPlaybackMgr()->RecordSource()), noRecords,
                        status, pane->GetStatusBean()->IsLockPending());
}

// --- Smart (motion) search ---------------------------------------------------

void PlayBackForm::AttachSmartDrawer(bool attach)
{
    // Pane 0 plays the smart search: it holds the drawer, and opens its
    // drawing when a smart play succeeds.
    VideoPlay* pane = m_video->Pane(0);
    if (!attach && m_smart->IsEnabled()) {
        if (pane)
            pane->ShowSmartArea(false);
        else
            m_smart->SetEnabled(false);
        m_smart->OpenDrawing(false);
    }
    if (pane)
        pane->SetSmartSearch(attach, m_smart);
    if (!attach || !pane)
        m_smart->SetPane(nullptr, nullptr);
}

void PlayBackForm::StartSmartSearch(CHN_ID channel)
{
    VideoPlaybackMgr* e = Engine(0);
    if (!e || channel <= 0)
        return;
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
    if (e && e->Channel() > 0 && e->HasCachedDate(m_pageDate, cached)
        && (source == RECORD_SRC_CENTER || source == RECORD_SRC_DEVICE)) {
        SearchMotionIn(source);
        return;
    }
    // Nothing searched yet for the day: the bar's Search starts as the
    // page's does.
    const CHN_ID channel = GetCurrentChannel();
    if (channel <= 0) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    StartSmartSearch(channel);
}

// --- Zoom preview over the timeline ------------------------------------------

void PlayBackForm::OnBarZoomPreview(QPoint globalPos)
{
    m_previewPos = globalPos;
    for (ZoomPreviewWidget* p : m_previews) {
        p->setStyleSheet(QStringLiteral("border:2px solid #FFD493"));
        p->SetPaneGeometry(globalPos.x() - 140, globalPos.y() - 180, 280, 160);
    }
}

void PlayBackForm::OnPlayBackPreview(N_TIME_T time, QPoint globalPos)
{
    ZoomPreviewWidget* p = m_previews[0];
    p->SetPaneGeometry(globalPos.x() - 140, globalPos.y() - 170, 280, 160);
    p->setStyleSheet(QStringLiteral("border:1px solid #575757"));
    p->SetKeepHidden(false);
    p->PreviewSeek(int(time));
}

void PlayBackForm::OnBarZoomPreviewHide()
{
    for (ZoomPreviewWidget* p : m_previews) {
        p->SetKeepHidden(true);
        p->hide();
    }
}

void PlayBackForm::OnPlayRecordZoomPreview(N_TIME_T time, RECORD_SRC_E source)
{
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
    if (m_previewPos.isNull()) // no place was given: over the mouse
        OnBarZoomPreview(QCursor::pos());
    p->SetKeepHidden(false);
    p->PreviewAt(int(time), source);
}

// --- Listed records ------------------------------------------------------------

void PlayBackForm::slotPlayRecordByTime(CRecordBean* record)
{
    if (!record)
        return;
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL) {
        // A listed record plays from its own source row.
        PlayRecordBean(record->begin, record->end, RECORD_SRC_E(record->src));
        return;
    }
    Engine(0)->PlayRecord(*record, 0);
    m_previews[0]->PlayRecordFile(*record);
}

void PlayBackForm::slotPlayRecordByFile(CRecordBean* record)
{
    if (!record)
        return;
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::LOCAL) {
        slotPlayRecordByTime(record);
        return;
    }
    Engine(0)->PlayRecordFile(*record);
    m_previews[0]->PlayRecordFile(*record);
}

void PlayBackForm::OnRefreshAlarmRec(const ChnRecMap& records)
{
    m_right->FileView()->SetAllRecords(records);
    RefreshCtrlBar();
}

void PlayBackForm::OnRefreshPicture(SnapMap& pictures)
{
    m_picturePanel->SetPictures(pictures);
    m_right->PictureView()->SetPictures(pictures);
}

// --- Tags, locks and month marks ------------------------------------------------

bool PlayBackForm::IsTagAllowed() const
{
    // Tags are kept with centre recordings only.
    if (m_timeline->PlaySource() == RECORD_SRC_CENTER)
        return true;
    UiLog(2, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Dev tag record not support"));
    return false;
}

void PlayBackForm::AddTag(const QString& name, int time)
{
    if (time <= 0)
        return;
    const std::string utf8 = name.toStdString();
    if (m_sync) {
        for (int i = 0; i < kPanes; ++i) {
            VideoPlay* pane = m_video->Pane(i);
            if (!pane || pane->GetStatusInfo()->nPlayStatus != 4)
                continue;
            CPlaybackTagInfo tag;
            tag.chnId = pane->GetStatusInfo()->lChnId;
            tag.nTime = time;
            tag.strName = utf8;
            tag.lReserved = pane->GetStatusInfo()->lReserved;
            pane->GetPlaybackMgr()->AddTag(tag, uint(m_timeline->PlaySource()));
        }
        return;
    }
    if (!SelectedPaneValid())
        return;
    VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
    VideoPlaybackMgr* e = pane->GetPlaybackMgr();
    CPlaybackTagInfo tag;
    tag.chnId = pane->GetStatusInfo()->lChnId;
    tag.nTime = time;
    tag.strName = utf8;
    tag.lReserved = pane->GetStatusInfo()->lReserved;
    e->AddTag(tag, uint(e->RecordSource()));
}

void PlayBackForm::OnQuickTag()
{
    if (!IsTagAllowed())
        return;
    int time = -1;
    m_timeline->GetPlayPos(time);
    AddTag(QStringLiteral("TAG"), time);
}

void PlayBackForm::OnDetailTag()
{
    if (!IsTagAllowed() || !SelectedPaneValid())
        return;
    OnPausePlay(false);
    int time = -1;
    m_timeline->GetPlayPos(time);
    PlaybackCustomTag dialog(this);
    dialog.SetTexts(QString(), GetDevTimeText(Engine(m_video->GetSelPane())->Channel(),
                                              unsigned(std::max(time, 0))));
    if (dialog.exec() == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTag(name, time);
    }
    OnPausePlay(true);
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& tag, int pane)
{
    if (pane != m_video->GetSelPane())
        return;
    m_right->TagView()->SelectTagOnRefresh(tag);
    m_right->SetTagSectionChecked(true);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
{
    m_right->TagView()->ApplyTagChange(tag, deleted);
}

void PlayBackForm::OnLockRecord(bool on)
{
    if (!SelectedPaneValid())
        return;
    int given = 0;
    if (m_sync)
        m_timeline->GetPlayPos(given);
    Engine(m_video->GetSelPane())->MarkLock(on, false, m_sync, given);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T time, int pane)
{
    if (pane == m_video->GetSelPane())
        m_timeline->SetLockRange(int(time), 0);
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T time, int pane)
{
    if (pane == m_video->GetSelPane())
        m_timeline->SetClipBegin(int(time));
}

void PlayBackForm::OnSetDowEndTime(int)
{
    m_timeline->SetClipBegin(-1);
}

void PlayBackForm::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    if (!SelectedPaneValid())
        return;
    VideoPlay* pane = m_video->Pane(m_video->GetSelPane());
    VideoPlaybackMgr* e = pane->GetPlaybackMgr();
    CPlaybackLockInfo lock;
    lock.chnId = pane->GetStatusInfo()->lChnId;
    lock.nSrc = e->RecordSource();
    lock.nBegin = int(begin);
    lock.nEnd = int(end);
    PlaybackLockDetail dialog(this);
    dialog.SetLockInfo(lock);
    if (dialog.exec() == 1)
        e->AddLock(dialog.LockInfo());
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& lock, int pane)
{
    if (pane != m_video->GetSelPane())
        return;
    m_right->LockFile()->SelectLock(&lock);
    m_timeline->OnShowLock(&lock);
    m_right->SetLockSectionChecked(true);
}

void PlayBackForm::OnFinishDelLock(int pane, CPlaybackLockInfo& lock)
{
    if (pane != m_video->GetSelPane())
        return;
    m_right->LockFile()->RemoveLock(lock);
    m_timeline->OnDelLock(lock);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* lock)
{
    if (!lock) {
        UiLog(4, kPlaybackFormLogSrc, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    m_right->LockFile()->SelectLock(lock);
    m_timeline->OnShowLock(lock);
}

int PlayBackForm::MonthMarkMask() const
{
    if (m_family == PlaybackFamily::LOCAL)
        return RECORD_SRC_LOCAL;
    if (m_family == PlaybackFamily::NORMAL || m_family == PlaybackFamily::SMART)
        return RECORD_SRC_DEVICE;
    return 0;
}

void PlayBackForm::OnCalendarCurrentPageChanged(int year, int month)
{
    const int mask = MonthMarkMask();
    if (mask == 0 || !Engine(0))
        return;
    CRecMonthInfo info;
    info.nYear = year;
    info.nMonth = month;
    info.lRequester = 0;
    info.chnIds.assign(m_checked.cbegin(), m_checked.cend());
    Engine(0)->SearchRecDailyStatus(uint(mask), info);
}

void PlayBackForm::OnPopCalendarDailyRec(QDate date)
{
    const int sel = m_video->GetSelPane();
    if (sel < 0 || sel >= kPanes || !Engine(sel)) {
        UiLog(4, kPlaybackFormLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    const int mask = MonthMarkMask();
    const CHN_ID channel = Engine(sel)->Channel();
    if (mask == 0 || channel <= 0 || !Engine(0))
        return;
    CRecMonthInfo info;
    info.nYear = date.year();
    info.nMonth = date.month();
    info.lRequester = 1;
    info.chnIds.push_back(channel);
    Engine(0)->SearchRecDailyStatus(uint(mask), info);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    if (result.lRequester == 1)
        m_timeline->Calendar()->SetRecordMarks(result);
    else if (result.lRequester == 0)
        m_calendar->SetRecordMarks(result);
}

#include "moc_playback_form.cpp"
