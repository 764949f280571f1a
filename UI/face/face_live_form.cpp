#include "face/face_live_form.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/send_email_thread.h"
#include "common/service.h"
#include "config/sys_config_common.h"
#include "config/sys_config_dlg.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "face/face_add_to_lib_dialog.h"
#include "face/face_day_counters.h"
#include "face/face_live_detail.h"
#include "face/face_record_text.h"
#include "face/face_snap_info_wdt.h"
#include "video/live_video_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/pic_table_widget.h"
#include "widgets/records_not_shown.h"

#include "common_util.h"
#include "svc_face_records.h"
#include "svc_smart.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kFaceLiveScreen = 9;
constexpr int kFaceLivePage = 17;

PlayingWindows& faceLivePlaying()
{
    return PlayingWindowsOf(PlayingPage::Face);
}

QListWidget* faceLiveCardList(QWidget* parent, const char* name, bool strip)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setViewMode(QListView::ListMode);
    list->setMovement(QListView::Static);
    list->setFrameShape(QFrame::NoFrame);
    if (strip) {
        list->setFlow(QListView::LeftToRight);
        list->setIconSize(QSize(120, 120));
        list->setSpacing(8);
        list->setAutoScrollMargin(14);
        list->setResizeMode(QListView::Adjust);
        list->setMinimumHeight(220);
    } else {
        list->setFlow(QListView::TopToBottom);
        list->setIconSize(QSize(150, 150));
    }
    return list;
}

QPushButton* faceLiveBarButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(40, 40);
    b->setToolTip(tip);
    return b;
}

} // namespace

// --- page -----------------------------------------------------------------------

FaceLiveForm::FaceLiveForm(QWidget* parent)
    : QWidget(parent)
{
    CardSettings();
    m_counters = new FaceDayCounters(this);
    BuildForm();
    connect(m_counters, &FaceDayCounters::cleared, this, &FaceLiveForm::ShowCounters);
    ShowCounters();
    m_notify = new ClockTimer(this);
    m_notify->setSingleShot(true);
    m_notify->setInterval(3000);
    connect(&m_feed, &FaceCardFeed::shown, this,
            [this](FaceCardFeed::List list) { emit sigRefreshBtnStatus(&m_feed.Records(list)); });

    m_panel->ShowPlaying(&faceLivePlaying().Channels());
    faceLivePlaying().AddTree(m_panel);
    m_grid->Init(kFaceLiveScreen, true, 0);
    m_grid->SetPaneCount(4);

    m_detail = new FaceLiveDetail(this);
    connect(m_detail, &FaceLiveDetail::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(m_detail, &FaceLiveDetail::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    connect(m_detail, &FaceLiveDetail::snap_changed, m_grid, &LiveVideoManager::OnSelPaneByDev);
    connect(this, &FaceLiveForm::sigRefreshBtnStatus, m_detail,
            &FaceLiveDetail::slotRefreshBtnStatus);

    connect(m_panel, &LiveVideoChnPanel::play_stream, m_grid, &LiveVideoManager::OnPlayStream);
    connect(m_panel, &LiveVideoChnPanel::play_group, m_grid, &LiveVideoManager::OnPlayGroup);
    connect(m_grid, &VideoManager::sel_chn, m_panel, &DevicePanel::OnSetSelectChn);
    connect(m_grid, &VideoManager::playstatus_changed, this, &FaceLiveForm::OnPanelPlayChange);
    connect(m_grid, &VideoManager::sig_full_screen, this, &FaceLiveForm::OnFullScreen);

    m_mail = new SendEmailThread;
    m_grid->SetSelPane(0);
    m_events.Attach({EVENT_GROUP_FACE_LIVE, EVENT_GROUP_TEMPERATURE_UNIT});
}

FaceLiveForm::~FaceLiveForm()
{
    m_events.Detach();
    // The last counts are in the file before a new page reads it.
    delete m_counters;
    m_mail->Stop();
    m_mail->wait();
    delete m_mail;
    QDir staged(CCommonUtil::GetDefaultDataPath() + QStringLiteral("EmailPic/"));
    if (staged.exists())
        staged.removeRecursively();
    faceLivePlaying().RemoveTree(m_panel);
}

void FaceLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("FaceLiveForm"));
    resize(968, 687);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    m_left = new QFrame(splitter);
    m_left->setObjectName(QStringLiteral("BehPanelBackgroud"));
    auto* leftLay = new QVBoxLayout(m_left);
    leftLay->setSpacing(0);
    leftLay->setContentsMargins(10, 0, 10, 0);
    auto* title = new QPushButton(tr("Video Channel"), m_left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new FaceLiveChnPanel(m_left);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    leftLay->addWidget(title);
    leftLay->addWidget(m_panel, 1);

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("layoutWidget"));
    auto* rightLay = new QHBoxLayout(right);
    rightLay->setSpacing(0);
    rightLay->setContentsMargins(0, 0, 0, 0);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 8);

    // Centre column: statistics, video, control bar, snapshot strip.
    auto* centre = new QFrame(right);
    centre->setObjectName(QStringLiteral("FaceLivebottomFrame"));
    auto* centreLay = new QVBoxLayout(centre);
    centreLay->setSpacing(0);
    rightLay->addWidget(centre, 1);

    m_stats = new QFrame(centre);
    m_stats->setObjectName(QStringLiteral("FaceStatisticsFrame"));
    m_stats->setMinimumHeight(30);
    auto* statsLay = new QHBoxLayout(m_stats);
    statsLay->setContentsMargins(0, 0, 0, 0);
    auto* statsIcon = new QPushButton(m_stats);
    statsIcon->setObjectName(QStringLiteral("FaceDisplayPic"));
    statsIcon->setFixedSize(24, 24);
    statsIcon->setIconSize(QSize(24, 24));
    statsIcon->setToolTip(
        tr("The counting statistics are based on the live view snapshot data in this page. The "
           "statistics are cleared at 0:00 every day."));
    statsLay->addWidget(statsIcon);
    auto addCount = [&](const QString& text, const char* style) {
        auto* caption = new QLabel(text, m_stats);
        caption->setObjectName(QStringLiteral("FaceTotalLabel"));
        auto* value = new QLabel(m_stats);
        value->setObjectName(QLatin1String(style));
        value->setMinimumWidth(50);
        statsLay->addWidget(caption);
        statsLay->addWidget(value);
        return value;
    };
    m_labTotal = addCount(tr("Total:"), "FaceTotalNumLabel");
    m_labNoMask = addCount(tr("No Mask:"), "FaceNomaskNumLabel");
    m_labTemp = addCount(tr("Abnormal Temperature:"), "FaceTempAbnLabel");
    statsLay->addStretch(1);
    auto* zero = new CustomMainBtn(m_stats);
    zero->setObjectName(QStringLiteral("btnZeroClear"));
    zero->setText(tr("Clear Statistics"));
    zero->setMaximumHeight(25);
    statsLay->addWidget(zero);
    centreLay->addWidget(m_stats);
    m_stats->hide();

    m_grid = new LiveVideoManager(centre);
    m_grid->setObjectName(QStringLiteral("oVideoPlay"));
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    centreLay->addWidget(m_grid, 1);

    auto* bar = new QFrame(centre);
    bar->setObjectName(QStringLiteral("PlayCtrlPanel"));
    bar->setFixedHeight(40);
    auto* barLay = new QHBoxLayout(bar);
    barLay->setSpacing(6);
    barLay->setContentsMargins(0, 0, 0, 0);
    auto* one = faceLiveBarButton(bar, "btnScreen1", tr("1-Window"));
    auto* four = faceLiveBarButton(bar, "btnScreen4", tr("4-Window"));
    auto* closeAll = faceLiveBarButton(bar, "btnClosePanel", tr("Close All Windows"));
    auto* temp = faceLiveBarButton(bar, "btnTempConfig", tr("Epidemic Control Config"));
    temp->setIconSize(QSize(16, 16));
    auto* attr = faceLiveBarButton(bar, "btnAttributeConfig", tr("Attribute Config"));
    barLay->addWidget(one);
    barLay->addWidget(four);
    barLay->addWidget(closeAll);
    m_notShown = new RecordsNotShown(SvcEvent::FACE_RECORD, bar);
    barLay->addWidget(m_notShown);
    barLay->addStretch(1);
    barLay->addWidget(temp);
    barLay->addWidget(attr);
    centreLay->addWidget(bar);

    auto* hideFrame = new QFrame(centre);
    hideFrame->setObjectName(QStringLiteral("FaceHideFrame"));
    auto* hideLay = new QHBoxLayout(hideFrame);
    hideLay->setContentsMargins(0, 0, 0, 0);
    auto* hideDown = new QPushButton(hideFrame);
    hideDown->setObjectName(QStringLiteral("FaceLiveHideBtn"));
    hideDown->setFixedHeight(10);
    hideDown->setCheckable(true);
    hideDown->setChecked(true);
    hideLay->addStretch(1);
    hideLay->addWidget(hideDown);
    hideLay->addStretch(1);
    centreLay->addWidget(hideFrame);

    m_snapFrame = new QFrame(centre);
    m_snapFrame->setObjectName(QStringLiteral("FaceLivebottomFrame"));
    auto* snapLay = new QVBoxLayout(m_snapFrame);
    snapLay->setContentsMargins(0, 0, 0, 0);
    auto* snapTitle = new QFrame(m_snapFrame);
    snapTitle->setObjectName(QStringLiteral("FaceSnapRcdFrame"));
    auto* snapTitleLay = new QHBoxLayout(snapTitle);
    snapTitleLay->setContentsMargins(10, 0, 10, 0);
    auto* snapLabel = new QLabel(tr("Snapshots"), snapTitle);
    snapLabel->setObjectName(QStringLiteral("FaceSnapShotLabel"));
    snapLabel->setMargin(10);
    auto* moreSnap = new CustomLinkBtn(snapTitle);
    moreSnap->setObjectName(QStringLiteral("btnMoreSnap"));
    moreSnap->setText(tr("More >"));
    snapTitleLay->addWidget(snapLabel);
    snapTitleLay->addStretch(1);
    snapTitleLay->addWidget(moreSnap);
    snapLay->addWidget(snapTitle);
    m_listSnap = faceLiveCardList(m_snapFrame, "FaceSnapList", true);
    snapLay->addWidget(m_listSnap);
    centreLay->addWidget(m_snapFrame);

    // Alarm column.
    auto* column = new QFrame(right);
    column->setObjectName(QStringLiteral("FaceRightFrame"));
    column->setFixedWidth(280);
    auto* columnLay = new QVBoxLayout(column);
    columnLay->setContentsMargins(0, 0, 0, 0);
    columnLay->setSpacing(0);
    rightLay->addWidget(column);
    auto* compare = new QFrame(column);
    compare->setObjectName(QStringLiteral("FaceSnapRcdFrame"));
    auto* compareLay = new QHBoxLayout(compare);
    compareLay->setSpacing(4);
    compareLay->setContentsMargins(5, 10, 5, 5);
    m_mode = new CustomBaseComboBox(compare);
    m_mode->setObjectName(QStringLiteral("cbx_record"));
    // As wide as its longest record kind: the column has the room once
    // "More >" sits on the filter's row.
    m_mode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_mode->addItem(tr("Comparison Record"), 0);
    m_mode->addItem(tr("Mask&Temperature Records"), 1);
    auto* modeView = new QListView(m_mode);
    modeView->setMouseTracking(true);
    m_mode->setView(modeView);
    connect(modeView, &QListView::entered, this, [](const QModelIndex& index) {
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
    });
    m_btnMatch = new QPushButton(compare);
    m_btnMatch->setObjectName(QStringLiteral("Icon_MatchAlarm"));
    m_btnMatch->setToolTip(tr("Match Alarm"));
    m_btnNoMatch = new QPushButton(compare);
    m_btnNoMatch->setObjectName(QStringLiteral("Icon_NoMatchAlarm"));
    m_btnNoMatch->setToolTip(tr("Not Match Alarm"));
    for (QPushButton* b : {m_btnMatch, m_btnNoMatch}) {
        b->setCheckable(true);
        b->setChecked(true);
    }
    auto* moreAlarm = new CustomLinkBtn(compare);
    moreAlarm->setObjectName(QStringLiteral("btnMoreAlarm"));
    moreAlarm->setText(tr("More >"));
    moreAlarm->setMinimumWidth(75);
    compareLay->addWidget(m_mode);
    compareLay->addWidget(m_btnMatch);
    compareLay->addWidget(m_btnNoMatch);
    compareLay->addStretch(1);
    columnLay->addWidget(compare);
    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(10, 8, 10, 8);
    m_filter = new CustomBaseComboBox(column);
    m_filter->setObjectName(QStringLiteral("cbxAlarmFilter"));
    m_filter->setMinimumWidth(150);
    m_filter->setView(new QListView(m_filter));
    m_filter->addItem(tr("All Cameras"), 0);
    m_filter->addItem(tr("Live Cameras"), 1);
    filterRow->addWidget(m_filter);
    filterRow->addStretch(1);
    filterRow->addWidget(moreAlarm);
    columnLay->addLayout(filterRow);
    m_listAll = faceLiveCardList(column, "listAllWdt", false);
    m_listMatch = faceLiveCardList(column, "listMatchWdt", false);
    m_listNoMatch = faceLiveCardList(column, "listNoMatchWdt", false);
    for (QListWidget* l : {m_listAll, m_listMatch, m_listNoMatch})
        columnLay->addWidget(l, 1);
    m_listMatch->hide();
    m_listNoMatch->hide();

    // The skin selects on these names.
    m_listSnap->setObjectName(QStringLiteral("listSnapWdt"));

    connect(one, &QPushButton::clicked, this, [this] { m_grid->SetPaneLayout(VIDEO_LAYOUT_E(0)); });
    connect(four, &QPushButton::clicked, this,
            [this] { m_grid->SetPaneLayout(VIDEO_LAYOUT_E(3)); });
    connect(closeAll, &QPushButton::clicked, this, [this] { m_grid->OnCloseAllInThread(); });
    connect(hideDown, &QPushButton::toggled, m_snapFrame, &QWidget::setVisible);
    connect(temp, &QPushButton::clicked, this, [this] {
        SysConfigDlg dlg(9, this);
        dlg.exec();
    });
    connect(attr, &QPushButton::clicked, this, [this] {
        SysConfigDlg dlg(10, this);
        dlg.exec();
    });
    connect(zero, &QPushButton::clicked, m_counters, &FaceDayCounters::Clear);
    connect(moreSnap, &QPushButton::clicked, this, [this] { emit sigJmpMenu(24); });
    connect(moreAlarm, &QPushButton::clicked, this, [this] { emit sigJmpMenu(23); });
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceLiveForm::slotRecordFilter);
    connect(m_filter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceLiveForm::OnAlarmFilter);
    for (QPushButton* b : {m_btnMatch, m_btnNoMatch}) {
        connect(b, &QPushButton::toggled, this,
                [this] { m_feed.SetKinds(m_btnMatch->isChecked(), m_btnNoMatch->isChecked()); });
        connect(b, &QPushButton::clicked, this, &FaceLiveForm::slotSetCurrentAlarmRecord);
    }
    for (QListWidget* l : {m_listSnap, m_listAll, m_listMatch, m_listNoMatch})
        connect(l, &QListWidget::itemClicked, this, &FaceLiveForm::OpenDetails);
}

void FaceLiveForm::RefreshForm()
{
    m_feed.Reset();
    m_currentItem = nullptr;
    m_notShown->Reset();
    m_panel->Reload();
    m_btnMatch->setChecked(true);
    m_btnNoMatch->setChecked(true);
    ShowAlarmList(m_listAll);
}

void FaceLiveForm::ResetForm()
{
    svc()->SmartSubscribeClear();
    m_grid->OnCloseAllInThread();
    m_grid->ResetLayout();
    m_panel->Reload();
}

// --- play changes and full screen -------------------------------------------------

void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND pane)
{
    if (state == VIDEO_PLAY_LIVE) {
        svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, channel, pane);
        FaceLiveAddPlayingWnd(channel, pane);
    } else if (state == VIDEO_PLAY_NONE) {
        svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, pane);
        FaceLiveRemovePlayingWnd(pane);
    }
    m_liveChannels.clear();
    for (const auto& entry : faceLivePlaying().Channels())
        m_liveChannels.append(entry.first);
    m_feed.SetLiveChannels(m_liveChannels);
    // A list narrowed to the live cameras follows the new set.
    OnAlarmFilter();
}

void FaceLiveForm::OnFullScreen()
{
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_left->hide();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, [this] {
            if (!m_fullScreen)
                return;
            showFullScreen();
            setGeometry(
                QApplication::desktop()->screenGeometry(parentWidget() ? parentWidget() : this));
            emit sig_full_screen(kFaceLivePage, true);
        });
    } else {
        m_fullScreen = false;
        m_left->show();
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        emit sig_full_screen(kFaceLivePage, false);
    }
    m_grid->SetPanesFlag(m_fullScreen);
}

void FaceLiveForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

// --- events -----------------------------------------------------------------------

void FaceLiveForm::OnReportEvent(const ServiceEvent& event)
{
    if (m_notShown->Take(event))
        return;
    if (event.code == SvcEvent::TEMPERATURE_UNIT) {
        // The library changed record 203 itself: the kept copy is old.
        m_cardSettings.reset();
        for (QListWidget* l : {m_listMatch, m_listAll, m_listNoMatch, m_listSnap})
            for (int i = 0; i < l->count(); ++i)
                if (auto* card = qobject_cast<FaceSnapInfoWdt*>(l->itemWidget(l->item(i))))
                    card->SetTemperatureUnit(event.p2 != 0);
        return;
    }
    if (event.code == SvcEvent::FACE_RECORD && event.faceRecord) {
        TakeRecord(*event.faceRecord);
        m_feed.Schedule();
    }
}

void FaceLiveForm::HandleRecord(const CFaceRecordLogInfo& record)
{
    TakeRecord(record);
    m_feed.ShowMarked();
}

void FaceLiveForm::TakeRecord(const CFaceRecordLogInfo& record)
{
    const CPreventionParam prevention = CardSettings().prevention;
    m_feed.Take(record, prevention);
    if (record.snapFlag != 0 && m_feed.IsLive(record))
        m_counters->Count(record, prevention);
    ShowCounters();
    Notify(record, prevention);
}

const FaceCardSettings& FaceLiveForm::CardSettings()
{
    // Reading the records waits on the store, which the capture writer holds
    // through its commit: once per capture that stalled the page in a flood.
    const unsigned writes = SysConfigCommon::RecordWrites();
    if (!m_cardSettings || writes != m_cardSettingsAt) {
        m_cardSettingsAt = writes;
        m_cardSettings = std::make_unique<FaceCardSettings>(FaceCardSettings::Read());
    }
    return *m_cardSettings;
}

// --- cards ------------------------------------------------------------------------

QListWidget* FaceLiveForm::ListOf(FaceCardFeed::List list) const
{
    switch (list) {
    case FaceCardFeed::Snaps: return m_listSnap;
    case FaceCardFeed::Match: return m_listMatch;
    case FaceCardFeed::NoMatch: return m_listNoMatch;
    case FaceCardFeed::All: break;
    }
    return m_listAll;
}

int FaceLiveForm::Count(FaceCardFeed::List list) const
{
    return ListOf(list)->count();
}

const CFaceRecordLogInfo& FaceLiveForm::RecordAt(FaceCardFeed::List list, int row) const
{
    return static_cast<CustomListWidgetItem*>(ListOf(list)->item(row))->GetRecord();
}

void FaceLiveForm::FillCard(QListWidget* list, QListWidgetItem* item, FaceSnapInfoWdt* card,
                            const CFaceRecordLogInfo& record,
                            const FaceCardFeed::Pictures& pictures)
{
    card->SetSnapInfo(record, 0, pictures.face, pictures.libraryFace, CardSettings());
    if (list == m_listSnap) {
        item->setSizeHint(QSize(150, 175));
    } else if (list == m_listAll) {
        card->setContentsMargins(10, 5, 10, 5);
        item->setSizeHint(QSize(242, 190 - 17 * card->GetHiddenLineCount()));
    } else {
        item->setSizeHint(QSize(230, 190));
    }
}

void FaceLiveForm::Insert(FaceCardFeed::List which, int row, const CFaceRecordLogInfo& record,
                          const FaceCardFeed::Pictures& pictures)
{
    QListWidget* list = ListOf(which);
    // The item adds itself at the end; it belongs at row.
    auto* item = new CustomListWidgetItem(list, record);
    if (row != list->row(item)) {
        list->takeItem(list->row(item));
        list->insertItem(row, item);
    }
    // Made inside the list: a child of the page became a native window of its
    // own (the page holds the panes' native video areas, so Qt makes every
    // later child of it native), and showing such a card while the list
    // painted made the window paint again inside that paint.
    auto* card = new FaceSnapInfoWdt(list->viewport());
    FillCard(list, item, card, record, pictures);
    list->setItemWidget(item, card);
    if (list != m_listMatch)
        connect(card, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this,
                &FaceLiveForm::slotAddFaceToLib);
}

bool FaceLiveForm::Refill(FaceCardFeed::List which, int row, const CFaceRecordLogInfo& record,
                          const FaceCardFeed::Pictures& pictures)
{
    QListWidget* list = ListOf(which);
    auto* item = static_cast<CustomListWidgetItem*>(list->item(row));
    auto* card = qobject_cast<FaceSnapInfoWdt*>(list->itemWidget(item));
    if (!card)
        return false;
    // Another record in the row: what was selected was the old one.
    if (item == m_currentItem)
        m_currentItem = nullptr;
    item->setSelected(false);
    item->SetRecord(record);
    FillCard(list, item, card, record, pictures);
    return true;
}

void FaceLiveForm::Remove(FaceCardFeed::List list, int row)
{
    QListWidgetItem* item = ListOf(list)->item(row);
    if (item == m_currentItem)
        m_currentItem = nullptr;
    delete item;
}

void FaceLiveForm::Clear(FaceCardFeed::List which)
{
    QListWidget* list = ListOf(which);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i) == m_currentItem)
            m_currentItem = nullptr;
    list->clear();
}

void FaceLiveForm::BeginShow(FaceCardFeed::List list)
{
    m_holdsCurrent = m_currentItem && ListOf(list)->row(m_currentItem) >= 0;
    m_heldRecord = m_holdsCurrent ? m_currentItem->GetRecord() : CFaceRecordLogInfo();
}

void FaceLiveForm::EndShow(FaceCardFeed::List which, bool changed)
{
    QListWidget* list = ListOf(which);
    if (m_holdsCurrent && !m_currentItem) {
        for (int i = 0; i < list->count(); ++i) {
            const CFaceRecordLogInfo& r = RecordAt(which, i);
            if (r.id == m_heldRecord.id && r.kind == m_heldRecord.kind
                && r.snapFlag == m_heldRecord.snapFlag) {
                m_currentItem = static_cast<CustomListWidgetItem*>(list->item(i));
                m_detail->SetListItem(m_currentItem);
                break;
            }
        }
    }
    m_holdsCurrent = false;
    if (changed && list->count() > 0) {
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        list->scrollToItem(list->item(0));
    }
}

void FaceLiveForm::ShowAlarmList(QListWidget* list)
{
    for (QListWidget* l : {m_listAll, m_listMatch, m_listNoMatch})
        l->setVisible(l == list);
}

void FaceLiveForm::OnAlarmFilter()
{
    m_feed.SetCameraFilter(m_filter->currentData().toInt());
}

void FaceLiveForm::slotRecordFilter(int index)
{
    const bool masks = index == 1;
    m_stats->setVisible(masks);
    ShowAlarmList(m_listAll);
    m_btnMatch->setVisible(!masks);
    m_btnNoMatch->setVisible(!masks);
    m_feed.SetComparisonMode(!masks);
    if (!masks) {
        m_btnMatch->setChecked(true);
        m_btnNoMatch->setChecked(true);
    }
}

void FaceLiveForm::slotSetCurrentAlarmRecord()
{
    const int shown = m_feed.VisibleAlarmList();
    ShowAlarmList(ListOf(FaceCardFeed::List(shown < 0 ? FaceCardFeed::All : shown)));
    m_feed.ShowKinds();
}

void FaceLiveForm::slotAddFaceToLib(CPicFile& picture)
{
    FaceAddToLibDialog dialog(picture, this);
    dialog.exec();
}

// --- details ----------------------------------------------------------------------

void FaceLiveForm::OpenDetails(QListWidgetItem* clicked)
{
    auto* item = dynamic_cast<CustomListWidgetItem*>(clicked);
    if (!item) {
        UiLog(4, "UI/face_live_form", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    QListWidget* list = item->listWidget();
    int row = list->row(item);
    int count = list->count();
    const int shown = m_feed.VisibleAlarmList();
    if (list != m_listSnap && (shown < 0 || list != ListOf(FaceCardFeed::List(shown)))) {
        row = -1;
        count = -1;
    }
    m_currentItem = item;
    m_detail->SetListItem(item);
    m_detail->SetRecord(item->GetRecord(), row, count);
    m_detail->exec();
    if (m_currentItem)
        m_currentItem->setSelected(false);
}

void FaceLiveForm::MoveDetails(bool older, int kind, bool snap)
{
    QListWidget* list = nullptr;
    if (snap)
        list = m_listSnap;
    else if (!m_feed.ComparisonMode() || (m_btnMatch->isChecked() && m_btnNoMatch->isChecked()))
        list = m_listAll;
    else if (kind == 0)
        list = m_listMatch;
    else if (kind == 1)
        list = m_listNoMatch;
    if (!list || list->count() == 0)
        return;
    const int count = list->count();
    int row = kMaxCards - 1;
    if (m_currentItem) {
        const int r = list->row(m_currentItem);
        row = older ? (count + r + 1) % count : (count + r - 1) % count;
    }
    auto* item = dynamic_cast<CustomListWidgetItem*>(list->item(row));
    if (!item)
        return;
    list->setCurrentItem(item);
    m_currentItem = item;
    m_detail->SetListItem(item);
    m_detail->SetRecord(item->GetRecord(), row, count);
}

void FaceLiveForm::OnAlarmPreDetailShow(COMMON_ID, int kind, bool snap, CustomListWidgetItem*)
{
    MoveDetails(true, kind, snap);
}

void FaceLiveForm::OnAlarmNextDetailShow(COMMON_ID, int kind, bool snap, CustomListWidgetItem*)
{
    MoveDetails(false, kind, snap);
}

// --- counters and notifications -----------------------------------------------------

void FaceLiveForm::ShowCounters()
{
    m_labTotal->setText(QString::number(m_counters->Total()));
    m_labNoMask->setText(QString::number(m_counters->NoMask()));
    m_labTemp->setText(QString::number(m_counters->AbnormalTemperature()));
}

void FaceLiveForm::Notify(const CFaceRecordLogInfo& record, const CPreventionParam& prevention)
{
    if (!FaceCardFeed::IsAbnormal(record, prevention, true))
        return;
    if (prevention.popupWindow == 1 && !m_notify->isActive()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(4, QString(), QString(), -1, QString(), record));
        m_notify->start();
        ++m_popupsRaised;
    }
    if (prevention.sendMail == 1) {
        m_mail->AddLetter(ComposeLetter(record, prevention));
        ++m_lettersQueued;
    }
}

CEmailLetter FaceLiveForm::ComposeLetter(const CFaceRecordLogInfo& record,
                                         const CPreventionParam& prevention)
{
    QString mask;
    switch (record.mask) {
    case 2: mask = tr("Mask"); break;
    case 1: mask = tr("No Mask"); break;
    case 0: mask = tr("Unknown"); break;
    default:
        UiLog(3, "UI/face_live_form", __LINE__,
              QStringLiteral("Invalid Mask type [%1]").arg(record.mask));
        mask = tr("Unknown");
    }
    // A face the camera did not measure has no temperature to mail.
    QString temperature;
    if (record.temperature == 0.0f)
        temperature = tr("Temperature: %1%2").arg(tr("Unknown"), QString());
    else if (prevention.temperatureUnit == 1)
        temperature = tr("Temperature: %1%2")
                          .arg(QString::number(record.temperature, 'f', 1),
                               QStringLiteral("(\u2103)"));
    else
        temperature = tr("Temperature: %1%2")
                          .arg(QString::number(record.temperature * 9.0f / 5.0f + 32.0f, 'f', 1),
                               QStringLiteral("(\u2109)"));
    // The body is HTML: a camera name is text, never markup.
    const QStringList lines = {
        tr("Alarm Time: %1").arg(CCommonUtil::GetLocalTimeString(int(record.time))),
        tr("Alarm Source: %1").arg(QString::fromStdString(record.chnName).toHtmlEscaped()),
        tr("Mask Type: %1").arg(mask), temperature};
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    letter.body = lines.join(QStringLiteral("<br>")).toStdString();
    letter.snapPicId = record.snapshot.id;
    return letter;
}

#include "moc_face_live_form.cpp"
