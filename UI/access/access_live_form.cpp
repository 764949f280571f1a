#include "access/access_live_form.h"

#include "access/access_live_chn_panel.h"
#include "access/access_pass_feed.h"
#include "access/access_record_detail.h"
#include "access/access_snap_info_show.h"
#include "common/client_log.h"
#include "common/service.h"
#include "config/sys_config_dlg.h"
#include "imports/custom_label.h"
#include "pane/video_ctrl_panel_btn.h"
#include "texts/access_pass_texts.h"
#include "video/live_video_manager.h"
#include "video/playing_windows.h"
#include "widgets/custom_btn.h"
#include "widgets/pic_table_widget.h"

#include "common_util.h"
#include "svc_codes.h"
#include "svc_face_records.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kAccessLiveScreen = 16;
constexpr int kAccessLivePassBit = 0x2;

PlayingWindows& accessLivePlaying()
{
    return PlayingWindowsOf(PlayingPage::Access);
}

VideoCtrlPanelBtn* accessLiveBarButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new VideoCtrlPanelBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

void accessLivePaint(QWidget* w, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    w->setPalette(palette);
}

} // namespace

// --- page -----------------------------------------------------------------------

AccessLiveForm::AccessLiveForm(QWidget* parent, AccessPassFeed* feed)
    : QWidget(parent)
    , m_feed(feed)
{
    BuildForm();

    m_panel->ShowPlaying(&accessLivePlaying().Channels());
    accessLivePlaying().AddTree(m_panel);
    m_grid->Init(kAccessLiveScreen, true, 0);
    m_grid->SetSelPane(0);
    m_grid->SetPaneCount(4);

    m_detail = new AccessRecordDetail(this);
    connect(m_detail, &AccessRecordDetail::sigShowRecordDetail, this,
            &AccessLiveForm::slotSnapDetailShow);
    connect(m_panel, &LiveVideoChnPanel::play_stream, m_grid, &LiveVideoManager::OnPlayStream);
    connect(m_panel, &LiveVideoChnPanel::play_group, m_grid, &LiveVideoManager::OnPlayGroup);
    connect(m_grid, &VideoManager::sel_chn, m_panel, &DevicePanel::OnSetSelectChn);
    connect(m_grid, &VideoManager::sig_full_screen, this, &AccessLiveForm::slotFullScreen);

    if (!m_feed) {
        m_feed = new AccessPassFeed(this);
        m_feed->Attach({EVENT_GROUP_ACCESS_PASS});
    }
    // The passes that came before the page was made, oldest first: the
    // newest ends on top, as if they had come now.
    for (const ServiceEvent& pass : m_feed->Kept())
        AddPassCard(*pass.faceRecord);
    connect(m_feed, &CaptureFeed::arrived, this, &AccessLiveForm::OnPass);
    m_events.Attach({EVENT_GROUP_TEMPERATURE_UNIT});
}

AccessLiveForm::~AccessLiveForm()
{
    m_events.Detach();
    disconnect(m_feed, nullptr, this, nullptr);
    accessLivePlaying().RemoveTree(m_panel);
}

void AccessLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("AccessLiveForm"));
    setWindowTitle(QStringLiteral("AccessLiveForm"));
    resize(1099, 644);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_left = new QFrame(this);
    m_left->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* leftLay = new QVBoxLayout(m_left);
    leftLay->setSpacing(0);
    leftLay->setContentsMargins(10, 0, 0, 0);
    auto* title = new QPushButton(tr("Video Channel"), m_left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new AccessLiveChnPanel(m_left);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    leftLay->addWidget(title);
    leftLay->addWidget(m_panel, 1);
    outer->addWidget(m_left);

    m_hideColumn = new QFrame(this);
    m_hideColumn->setObjectName(QStringLiteral("frameHideDown"));
    m_hideColumn->setMaximumWidth(12);
    auto* hideLay = new QVBoxLayout(m_hideColumn);
    hideLay->setContentsMargins(0, 0, 0, 0);
    m_btnHide = new QPushButton(m_hideColumn);
    m_btnHide->setObjectName(QStringLiteral("btnHideVertical"));
    m_btnHide->setMaximumWidth(10);
    m_btnHide->setMinimumHeight(10);
    m_btnHide->setCheckable(true);
    hideLay->addStretch(1);
    hideLay->addWidget(m_btnHide);
    hideLay->addStretch(1);
    outer->addWidget(m_hideColumn);

    auto* right = new QWidget(this);
    auto* rightLay = new QHBoxLayout(right);
    rightLay->setSpacing(0);
    rightLay->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(right, 5);

    m_liveFrame = new QFrame(right);
    m_liveFrame->setObjectName(QStringLiteral("LiveFrm"));
    auto* liveLay = new QVBoxLayout(m_liveFrame);
    liveLay->setSpacing(0);
    liveLay->setContentsMargins(0, 0, 0, 0);
    m_grid = new LiveVideoManager(m_liveFrame);
    m_grid->setObjectName(QStringLiteral("oVideoPlay"));
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    liveLay->addWidget(m_grid, 1);
    m_blank = new QFrame(m_liveFrame);
    m_blank->setObjectName(QStringLiteral("blankframe"));
    m_blank->setMinimumHeight(2);
    m_blank->hide();
    liveLay->addWidget(m_blank);
    m_toolBar = new QFrame(m_liveFrame);
    m_toolBar->setObjectName(QStringLiteral("AccessToolPanel"));
    auto* barLay = new QHBoxLayout(m_toolBar);
    barLay->setContentsMargins(0, 0, 0, 0);
    auto* one = accessLiveBarButton(m_toolBar, "btnScreen1", tr("1-Window"));
    auto* three = accessLiveBarButton(m_toolBar, "btnScreen3", tr("3-Window"));
    auto* four = accessLiveBarButton(m_toolBar, "btnScreen4", tr("4-Window"));
    auto* closeAll = accessLiveBarButton(m_toolBar, "btnClosePanel", tr("Close All"));
    auto* snapAll = accessLiveBarButton(m_toolBar, "btnSnapAll", tr("Snapshot All"));
    m_btnFull = accessLiveBarButton(m_toolBar, "btnFullScreen", tr("Full Screen"));
    m_btnFull->setCheckable(true);
    for (QPushButton* b : {static_cast<QPushButton*>(one), static_cast<QPushButton*>(three),
                           static_cast<QPushButton*>(four), static_cast<QPushButton*>(closeAll),
                           static_cast<QPushButton*>(snapAll)})
        barLay->addWidget(b);
    barLay->addStretch(1);
    barLay->addWidget(m_btnFull);
    liveLay->addWidget(m_toolBar);
    rightLay->addWidget(m_liveFrame, 1);

    auto* border = new QFrame(right);
    border->setObjectName(QStringLiteral("AccessRightFrame"));
    auto* borderLay = new QVBoxLayout(border);
    borderLay->setContentsMargins(1, 0, 0, 0);
    borderLay->setSpacing(0);
    m_header = new QFrame(border);
    m_header->setObjectName(QStringLiteral("Record"));
    auto* headerLay = new QHBoxLayout(m_header);
    headerLay->setSpacing(10);
    auto* label = new QLabel(tr("Pass-Thru Records"), m_header);
    label->setObjectName(QStringLiteral("LabWallPlayBackPanel"));
    label->setMinimumHeight(30);
    label->setMargin(10);
    auto* config = new CustomTranPicBtn(m_header);
    config->setObjectName(QStringLiteral("btnAccessConfig"));
    config->setFixedSize(40, 40);
    config->setToolTip(tr("Access Config"));
    config->SetPictures(StyleId::PLAY_CTRL_ACCESS_CFG_NORMAL, StyleId::PLAY_CTRL_ACCESS_CFG_ACTIVE,
                        StyleId::PLAY_CTRL_ACCESS_CFG_DISABLE);
    headerLay->addWidget(label);
    headerLay->addStretch(1);
    headerLay->addWidget(config);
    borderLay->addWidget(m_header);
    m_list = new QListWidget(border);
    m_list->setObjectName(QStringLiteral("FaceSnapList"));
    m_list->setMinimumWidth(263);
    borderLay->addWidget(m_list, 1);
    rightLay->addWidget(border);

    SetLiveState("normal");
    m_toolBar->installEventFilter(this);
    m_blank->installEventFilter(this);

    connect(m_btnHide, &QPushButton::clicked, this, &AccessLiveForm::slotHideDevTable);
    connect(one, &QPushButton::clicked, this, [this] { m_grid->SetPaneLayout(VIDEO_LAYOUT_E(0)); });
    connect(three, &QPushButton::clicked, this,
            [this] { m_grid->SetPaneLayout(VIDEO_LAYOUT_E(2)); });
    connect(four, &QPushButton::clicked, this,
            [this] { m_grid->SetPaneLayout(VIDEO_LAYOUT_E(3)); });
    connect(closeAll, &QPushButton::clicked, this, &AccessLiveForm::slotCloseAllScreen);
    connect(snapAll, &QPushButton::clicked, m_grid, &VideoManager::OnClickSnapAll);
    connect(m_btnFull, &QPushButton::clicked, this, &AccessLiveForm::slotFullScreen);
    connect(config, &QPushButton::clicked, this, &AccessLiveForm::slotBtnConfigClicked);
}

QPushButton* AccessLiveForm::Button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

void AccessLiveForm::SetLiveState(const char* state)
{
    m_liveFrame->setProperty("state", QLatin1String(state));
    m_liveFrame->setStyle(m_liveFrame->style());
}

void AccessLiveForm::RefreshPage()
{
    m_panel->Reload();
}

void AccessLiveForm::ResetPage()
{
    m_grid->ResetLayout();
    m_panel->Reload();
    m_list->clear();
    m_feed->Clear();
    m_left->show();
    m_hideColumn->show();
}

void AccessLiveForm::slotHideDevTable()
{
    m_left->setVisible(m_left->isHidden());
}

void AccessLiveForm::slotCloseAllScreen()
{
    m_grid->OnCloseAllInThread();
}

void AccessLiveForm::slotBtnConfigClicked()
{
    SysConfigDlg dlg(9, this);
    dlg.exec();
}

// --- full screen ------------------------------------------------------------------

void AccessLiveForm::slotFullScreen()
{
    if (!m_fullScreen) {
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        m_blank->show();
        for (QWidget* w : {static_cast<QWidget*>(m_hideColumn), static_cast<QWidget*>(m_list),
                           static_cast<QWidget*>(m_left), static_cast<QWidget*>(m_header),
                           static_cast<QWidget*>(m_toolBar)})
            w->hide();
        SetLiveState("active");
        m_toolBar->setGeometry(screen.left(), screen.height() - m_toolBar->height(), screen.width(),
                               m_toolBar->height());
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        accessLivePaint(this, QColor(51, 51, 51));
        QTimer::singleShot(100, this, [this] {
            if (!m_fullScreen)
                return;
            showFullScreen();
            setGeometry(
                QApplication::desktop()->screenGeometry(parentWidget() ? parentWidget() : this));
        });
    } else {
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        m_blank->hide();
        for (QWidget* w : {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_list),
                           static_cast<QWidget*>(m_left), static_cast<QWidget*>(m_hideColumn),
                           static_cast<QWidget*>(m_toolBar)})
            w->show();
        SetLiveState("normal");
    }
    m_fullScreen = !m_fullScreen;
    m_btnFull->setChecked(m_fullScreen);
    m_btnFull->setToolTip(m_fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    m_grid->SetPanesFlag(m_fullScreen);
}

bool AccessLiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fullScreen) {
        if (watched == m_blank && event->type() == QEvent::Enter) {
            accessLivePaint(m_toolBar, QColor(52, 66, 87));
            m_toolBar->setAutoFillBackground(true);
            m_toolBar->show();
        } else if (watched == m_toolBar
                   && (event->type() == QEvent::Leave
                       || event->type() == QEvent::WindowDeactivate)) {
            m_toolBar->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AccessLiveForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        slotFullScreen();
}

// --- passes -----------------------------------------------------------------------

void AccessLiveForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::TEMPERATURE_UNIT)
        slotTempTypeChanged(event.p2 != 0);
}

void AccessLiveForm::HandlePass(const CFaceRecordLogInfo& record)
{
    m_feed->Receive(AccessPassFeed::PassEvent(record));
}

int AccessLiveForm::PopupsRaised() const
{
    return m_feed->PopupsRaised();
}

int AccessLiveForm::LettersQueued() const
{
    return m_feed->LettersQueued();
}

void AccessLiveForm::OnPass(const ServiceEvent& event)
{
    const CFaceRecordLogInfo& record = *event.faceRecord;
    AddPassCard(record);
    UiLog(1, "UI/access_liveform", __LINE__,
          QStringLiteral("Access Report Handle End DevId:%1 udwSeq:%2 ")
              .arg(record.chnId)
              .arg(record.id));
}

void AccessLiveForm::AddPassCard(const CFaceRecordLogInfo& record)
{
    auto* row = new CustomListWidgetItem(m_list, record);
    // Made inside the list: a child of the page, which holds the panes' native
    // video areas, would become a native window of its own.
    auto* card = new AccessSnapInfoShow(m_list->viewport());
    connect(card, &AccessSnapInfoShow::sigShowSnapDetail, this,
            &AccessLiveForm::slotSnapInfoClicked, Qt::DirectConnection);
    connect(card, &AccessSnapInfoShow::sigPlayLive, m_grid, &LiveVideoManager::slotSetSelPaneByChn);
    connect(card, &AccessSnapInfoShow::sigSelChn, m_panel, &DevicePanel::OnSetSelectChn);
    connect(card, &AccessSnapInfoShow::sigBtnAddFaceToLibClick, this,
            &AccessLiveForm::slotAddFaceToLib);
    // As tall as the card's lines need under the skin, so that none is
    // squeezed away.
    card->ensurePolished();
    row->setSizeHint(QSize(card->width(), qMax(200, card->sizeHint().height())));
    CFaceRecordLogInfo shown = record;
    card->SetSnapInfo(&shown, false);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_list->setItemWidget(row, card);
    m_list->setCurrentRow(m_list->row(row), QItemSelectionModel::Current);
    while (m_list->count() > kMaxCards)
        delete m_list->takeItem(0);
}

void AccessLiveForm::slotSnapInfoClicked(COMMON_ID lAlarmId)
{
    for (int i = 0; i < m_list->count(); ++i) {
        auto* row = static_cast<CustomListWidgetItem*>(m_list->item(i));
        if (row->GetRecord().id != lAlarmId)
            continue;
        m_list->setCurrentRow(i);
        CFaceRecordLogInfo copy = row->GetRecord();
        m_detail->SetRecordInfo(copy, AccessRecordDetail::FromRecord);
        m_detail->setModal(true);
        m_detail->show();
        return;
    }
}

void AccessLiveForm::slotSnapDetailShow(bool bShowPreNext, COMMON_ID, int lEventType)
{
    const int count = m_list->count();
    if ((lEventType & kAccessLivePassBit) == 0 || count == 0)
        return;
    SetCustomListWidgetItem((count + m_list->currentRow() + (bShowPreNext ? 1 : -1)) % count);
}

void AccessLiveForm::SetCustomListWidgetItem(int nIndex)
{
    auto* row = static_cast<CustomListWidgetItem*>(m_list->item(nIndex));
    if (!row)
        return;
    m_list->setCurrentRow(nIndex);
    CFaceRecordLogInfo copy = row->GetRecord();
    m_detail->SetRecordInfo(copy, AccessRecordDetail::FromRecord);
}

void AccessLiveForm::slotAddFaceToLib(CFaceInfo& face)
{
    CustomLabel::AddAccessPerson(this, face);
}

void AccessLiveForm::slotTempTypeChanged(bool bCentigrade)
{
    for (int i = 0; i < m_list->count(); ++i)
        if (auto* card = qobject_cast<AccessSnapInfoShow*>(m_list->itemWidget(m_list->item(i))))
            card->SwitchTempUnit(bCentigrade);
}

#include "moc_access_live_form.cpp"
#include "skin/style_ids.h"
