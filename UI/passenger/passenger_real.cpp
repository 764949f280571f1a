/*
 * Counts people for the checked cameras over the current day and shows the totals and a chart
 * beside a live screen. The Count button stores the selection, builds the condition and starts a
 * search; the progress timer polls it, and at the end OnStopSearchData fetches the records,
 * releases the search and updates labels and chart. The refresh timer then searches again with the
 * same condition, moved on when the day is over. At most one search is open at a time, and an
 * active progress timer is the sign of it.
 */
#include "passenger/passenger_real.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_windows.h"
#include "widgets/custom_btn.h"

#include "common_util.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopWidget>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kRealLogSource = "UI/passenger_real";
constexpr int kRealRefreshMs = 30000;
// Has to stay below kRealRefreshMs: a refresh drops a search that is still polling, so with a
// longer poll each search would be cut off before its progress was asked for.
constexpr int kRealPollMs = 1000;
constexpr int kRealScreen = 7;

// Type 0 goes with error texts here, type 1 with the prompt to choose a channel.
void realPop(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, QString(), -1, QString()));
}

} // namespace

// Builds the widgets first, then the playing marks and the screen, then timers and signals.
// Neither timer is started here: counting begins with a click on the button.
PassengerReal::PassengerReal(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PassengerReal"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Passenger"));
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    auto* left = new QFrame(splitter);
    m_leftPart = left;
    left->setObjectName(QStringLiteral("PanelBackgroudLeft"));
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(14, 5, 0, 0);
    auto* title = new CustomTranPicBtn(left);
    title->setText(tr("Video Channel"));
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new PassengerRealChnPanel(left);
    m_panel->setObjectName(QStringLiteral("oGrouppanel"));
    m_btnCount = new CustomMainBtn(left);
    m_btnCount->setText(tr("Count"));
    m_btnCount->setObjectName(QStringLiteral("btnCount"));
    leftBox->addWidget(title);
    leftBox->addWidget(m_panel, 1);
    leftBox->addSpacing(10);
    leftBox->addWidget(m_btnCount);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("PanelBackgroudRight"));
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(1, 1, 1, 0);
    rightBox->setSpacing(0);
    m_screen = new LiveVideoManager(right);
    m_screen->setObjectName(QStringLiteral("oVideoPlay"));
    m_playCtrl = new PassengerRealPlayCtrl(right);
    m_playCtrl->setObjectName(QStringLiteral("oPassPlayCtrl"));
    rightBox->addWidget(m_screen, 1);
    rightBox->addWidget(m_playCtrl);
    auto* strip = new QFrame(right);
    strip->setObjectName(QStringLiteral("RealPanelBackgroud"));
    strip->setMinimumHeight(240);
    auto* stripBox = new QHBoxLayout(strip);
    auto* totals = new QFrame(strip);
    totals->setObjectName(QStringLiteral("real_statics"));
    totals->setFixedWidth(350);
    auto* totalsBox = new QVBoxLayout(totals);
    totalsBox->setSpacing(30);
    m_remain = new QLabel(totals);
    m_remain->setObjectName(QStringLiteral("PeopleRealRemainVaue"));
    m_remain->setAlignment(Qt::AlignCenter);
    auto* remainCaption = new QPushButton(tr("People Remaining"), totals);
    remainCaption->setObjectName(QStringLiteral("PeopleRealRemain"));
    auto* form = new QFormLayout;
    form->setSpacing(10);
    auto* enterCaption = new QPushButton(tr("People Entered"), totals);
    enterCaption->setObjectName(QStringLiteral("PeopleRealEnter"));
    m_enter = new QLabel(totals);
    m_enter->setObjectName(QStringLiteral("CommonLabelColor"));
    auto* leftCaption = new QPushButton(tr("People Left"), totals);
    leftCaption->setObjectName(QStringLiteral("PeopleRealLeft"));
    m_left = new QLabel(totals);
    m_left->setObjectName(QStringLiteral("CommonLabelColor"));
    form->addRow(enterCaption, m_enter);
    form->addRow(leftCaption, m_left);
    totalsBox->addWidget(m_remain);
    totalsBox->addWidget(remainCaption, 0, Qt::AlignCenter);
    totalsBox->addLayout(form);
    stripBox->addWidget(totals);

    auto* chartFrame = new QFrame(strip);
    chartFrame->setObjectName(QStringLiteral("PanelBorderLeft"));
    auto* chartGrid = new QVBoxLayout(chartFrame);
    chartGrid->setContentsMargins(10, 10, 10, 10);
    auto* chartRow = new QHBoxLayout;
    auto* yBox = new QVBoxLayout;
    // The same 0 to 10 range that ResetRealtime puts back.
    m_yMax = new QLabel(QStringLiteral("10"), chartFrame);
    m_yZero = new QLabel(QStringLiteral("0"), chartFrame);
    for (QLabel* l : {m_yMax, m_yZero}) {
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("CommonLabelColor"));
    }
    yBox->addWidget(m_yMax);
    yBox->addStretch(1);
    yBox->addWidget(m_yZero);
    m_chart = new CustomPlotReal(chartFrame);
    m_chart->setObjectName(QStringLiteral("ChartPanelBackgroud"));
    chartRow->addLayout(yBox);
    chartRow->addWidget(m_chart, 1);
    auto* xRow = new QHBoxLayout;
    xRow->setContentsMargins(60, 0, 0, 0);
    m_xBegin = new QLabel(chartFrame);
    m_xEnd = new QLabel(chartFrame);
    xRow->addWidget(m_xBegin);
    xRow->addStretch(1);
    xRow->addWidget(m_xEnd);
    chartGrid->addLayout(chartRow, 1);
    chartGrid->addLayout(xRow);
    stripBox->addWidget(chartFrame, 1);
    rightBox->addWidget(strip);
    // With a stretch of 0 on the left, extra width goes to the screen and chart.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // The tree marks what the panes of screen 7 play; its boxes choose what
    // is counted, and keep their ticks through the tree's rebuilds.
    PlayingWindows& playing = PlayingWindowsOf(PlayingPage::PeopleCounting);
    m_panel->ShowPlaying(&playing.Channels(), true);
    // Paired with RemoveTree in the destructor, so that the registry is not left with a tree that
    // is gone.
    playing.AddTree(m_panel);
    m_screen->Init(kRealScreen, true, 0);

    // The count has two clocks: this one starts a new search, the other asks how far the open one
    // has got.
    m_refreshTimer = new ClockTimer(this);
    m_refreshTimer->setInterval(kRealRefreshMs);
    connect(m_refreshTimer, &ClockTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    m_progressTimer = new ClockTimer(this);
    m_progressTimer->setInterval(kRealPollMs);
    connect(m_progressTimer, &ClockTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
    connect(m_btnCount, &QPushButton::clicked, this, &PassengerReal::on_btnCount_clicked);
    // Play requests go from the tree to the screen, and sel_chn brings the screen's selected
    // channel back to the tree.
    connect(m_panel, &LiveVideoChnPanel::play_stream, m_screen, &LiveVideoManager::OnPlayStream);
    connect(m_panel, &LiveVideoChnPanel::play_group, m_screen, &LiveVideoManager::OnPlayGroup);
    connect(m_screen, &VideoManager::sel_chn, m_panel, &DevicePanel::OnSetSelectChn);
    connect(m_screen, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(m_playCtrl->LayoutChooser(), &PlayCtrlLayout::OnClickLayout, m_screen,
            &VideoManager::SetPaneLayout);
    connect(m_playCtrl, &PassengerRealPlayCtrl::sig_closeall, m_screen,
            &VideoManager::OnCloseAllInThread);
    connect(m_playCtrl, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    connect(m_chart, &CustomPlotReal::update_axislabel, this, &PassengerReal::OnUpdateXYlabels);
    // Dashes stand until a search brings records, since a 0 would read as a result.
    for (QLabel* l : {m_remain, m_enter, m_left})
        l->setText(QStringLiteral("--"));
    m_screen->SetSelPane(0);
    QPen grid(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_114), 0, Qt::SolidLine);
    // A cosmetic pen keeps its width whatever the painter's scale, so the grid lines stay thin.
    grid.setCosmetic(true);
    m_chart->xAxis->grid()->setPen(grid);
}

// The body runs before QWidget deletes the children, so the timers and the tree used here still
// exist.
PassengerReal::~PassengerReal()
{
    // A search left running would hold its results in the library for good.
    StopSearch();
    PlayingWindowsOf(PlayingPage::PeopleCounting).RemoveTree(m_panel);
}

// The progress timer doubles as the mark of an open search: it starts only after the library has
// accepted one, and each place that stops it releases the search too. Keep the two together, or a
// search is left open or released twice.
bool PassengerReal::Polling() const
{
    return m_progressTimer->isActive();
}

// Ends the periodic refresh as well as the open search. A finished search was already released by
// OnStopSearchData, so the library is called only while polling.
void PassengerReal::StopSearch()
{
    m_refreshTimer->stop();
    if (Polling()) {
        m_progressTimer->stop();
        svc()->AvStopTrafficSearch(m_searchId);
    }
}

// Compares the checked channels with those being counted and restarts the count only if they
// differ.
void PassengerReal::on_btnCount_clicked()
{
    QList<qint64> ids;
    m_panel->GetCheckedChannels(ids, false);
    const QSet<CHN_ID> chosen(ids.begin(), ids.end());
    // Sets compare without regard to order: with 3 and 5 being counted, a list of 5 and 3 is
    // equal, and the running count keeps its chart and timers.
    if (chosen == m_counting) {
        if (chosen.isEmpty())
            realPop(1, tr("Please select at least one video channel."));
        return;
    }
    // The old search ends and its samples go before the new set is stored, so results of the
    // former cameras cannot land in the new chart.
    StopSearch();
    m_chart->ClearSamples();
    m_panel->SetCountingChannels(ids);
    m_counting = chosen;
    // Reached when a former selection has been unticked altogether. StopSearch has already ended
    // the refresh, so counting stays off.
    if (ids.isEmpty()) {
        realPop(1, tr("Please select at least one video channel."));
        return;
    }
    BuildCondition();
    OnSearchPassengerReal();
    // Started whatever the first search returned, so a search that failed to start is tried again
    // at the next refresh.
    m_refreshTimer->start();
}

// Fills the condition for the chosen channels from local midnight on, 86400 seconds long. It runs
// once per new selection; later refreshes reuse the result.
void PassengerReal::BuildCondition()
{
    m_cond.chnIds.assign(m_counting.begin(), m_counting.end());
    m_cond.nKind = 2;
    m_cond.nUnit = TRAFFIC_UNIT_DAY;
    m_cond.udwStart = uint32_t(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    m_cond.udwEnd = m_cond.udwStart + 86400;
}

void PassengerReal::OnSearchPassengerReal()
{
    // A search still unfinished when the next one is due is given up first, because m_searchId has
    // room for one id and the old search could no longer be released.
    if (Polling()) {
        m_progressTimer->stop();
        svc()->AvStopTrafficSearch(m_searchId);
        UiLog(3, kRealLogSource, __LINE__, QStringLiteral("Stop last searching"));
    }
    const int rc = svc()->AvSearchPassengerFlow(m_cond, m_searchId);
    UiLog(3, kRealLogSource, __LINE__,
          QStringLiteral("OnSearchPassengerReal lRet:%1 m_udwSearchId:%2").arg(rc).arg(m_searchId));
    if (rc == 0)
        m_progressTimer->start();
    else
        realPop(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

void PassengerReal::OnGetSearchProgress()
{
    unsigned progress = 0;
    const int rc = svc()->AvGetTreafficSearchPro(m_searchId, progress);
    UiLog(3, kRealLogSource, __LINE__,
          QStringLiteral("OnGetSearchProgress lRet:%1 m_udwSearchId:%2 udwProgress:%3")
              .arg(rc)
              .arg(m_searchId)
              .arg(progress));
    // A failed query ends the search just as completion does, so it is still released. The user
    // sees an error only if fetching the data fails too.
    if (rc != 0 || progress >= 100)
        OnStopSearchData();
}

// Adds up the 24 entries of each record over all the channels and stamps the result with the
// present time. No records give zeros.
CPassengerRealData PassengerReal::SumTotals(const std::list<CTrafficStatisticsData>& records)
{
    uint32_t entered = 0;
    uint32_t left = 0;
    for (const CTrafficStatisticsData& r : records) {
        for (int i = 0; i < 24; ++i) {
            entered += r.udwEnter[i];
            left += r.udwLeft[i];
        }
    }
    CPassengerRealData totals;
    totals.m_ulTotalEnter = entered;
    // Capped on the whole sum, not per entry: 3 in and 5 out, then 4 in and 1 out, give 7 entered,
    // 6 left and 1 remaining. With 5 in and 7 out, left becomes 5 and remaining 0; uncapped, the
    // unsigned subtraction would wrap to a huge number.
    totals.m_ulTotalLeft = std::min(left, entered);
    totals.m_ulRemainPass = entered - totals.m_ulTotalLeft;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    totals.strTime = CCommonUtil::GetLocalTimeString(now).toStdString();
    return totals;
}

// Collects the result of the search and closes it. The timer stops first, so no further poll uses
// the id once it is released.
void PassengerReal::OnStopSearchData()
{
    m_progressTimer->stop();
    std::list<CTrafficStatisticsData> records;
    const int rc = svc()->AvGetTrafficData(m_searchId, records);
    // Comes after the fetch, since the library holds the results until the search is stopped, and
    // before the error check, so that a failed fetch releases them too.
    svc()->AvStopTrafficSearch(m_searchId);
    if (rc != 0) {
        realPop(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // A search that found nothing leaves the last totals on screen.
    if (records.empty())
        return;
    const CPassengerRealData totals = SumTotals(records);
    ShowTotals(totals);
    UiLog(3, kRealLogSource, __LINE__,
          QStringLiteral("OnStopSearchData lRet:%1 m_udwSearchId:%2 m_ulTotalEnter:%3 "
                         "m_ulTotalLeft%4 m_ulRemainPass:%5")
              .arg(0)
              .arg(m_searchId)
              .arg(totals.m_ulTotalEnter)
              .arg(totals.m_ulTotalLeft)
              .arg(totals.m_ulRemainPass));
    // The sample goes in before the axes are set and the graph is drawn, so that both can take it
    // into account.
    m_chart->AddSample(totals);
    m_chart->InitAxes();
    m_chart->DrawGraph();
}

void PassengerReal::ShowTotals(const CPassengerRealData& totals)
{
    m_remain->setText(QString::number(totals.m_ulRemainPass));
    m_enter->setText(QString::number(totals.m_ulTotalEnter));
    m_left->setText(QString::number(totals.m_ulTotalLeft));
}

// Moves the condition to the next day when its end has passed, then searches again.
void PassengerReal::OnSearchTimeout()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // With a start of 1000000 and an end of 1086400, a time of 1086401 gives 1086400 to 1172800:
    // the new day begins where the old one ended. At exactly 1086400 the old day is still
    // searched.
    if (qint64(now) > qint64(m_cond.udwEnd)) {
        const uint32_t start = m_cond.udwStart;
        m_cond.udwStart = start + 86400;
        m_cond.udwEnd = start + 172800;
    }
    OnSearchPassengerReal();
}

void PassengerReal::OnUpdateXYlabels(QString xBegin, QString xEnd, quint32 yMin, quint32 yMax)
{
    m_xBegin->setText(xBegin);
    m_xEnd->setText(xEnd);
    // The lower label shows the axis minimum it is given, which need not be zero.
    m_yZero->setText(QString::number(yMin));
    m_yMax->setText(QString::number(yMax));
}

// Reloads the tree alone; a running count and its timers go on.
void PassengerReal::RefreshRealtime()
{
    m_panel->Reload();
}

// Brings the tab back to its state before any counting: default layout, no ticks or marks, no
// search, an empty chart and dashes for totals.
void PassengerReal::ResetRealtime()
{
    // In full screen the tab is a window of its own, which hiding the page
    // leaves on the screen: a reset (a logout) puts it back first.
    if (m_fullScreen)
        OnFullScreen();
    m_screen->ResetLayout();
    m_panel->SetCountingChannels({});
    m_panel->ClearChecked();
    m_panel->Reload();
    StopSearch();
    // Without this, ticking the same cameras again would compare equal in on_btnCount_clicked and
    // no search would start.
    m_counting.clear();
    m_chart->ClearSamples();
    m_chart->DrawGraph();
    for (QLabel* l : {m_remain, m_enter, m_left})
        l->setText(QStringLiteral("--"));
    // Comes after DrawGraph, so that labels sent by the drawing cannot replace the empty ones.
    OnUpdateXYlabels(QString(), QString(), 0, 10);
}

// Switches between the tab inside the page and a window of its own. Entering is finished by
// OnFullScreenTimeout; leaving is done at once.
void PassengerReal::OnFullScreen()
{
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_leftPart->hide();
        // Turning the widget into a window hides it in Qt, so it stays out of sight until
        // OnFullScreenTimeout shows it.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PassengerReal::OnFullScreenTimeout);
    } else {
        m_fullScreen = false;
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        // Needed because the change of window flags above has hidden the widget.
        showNormal();
        emit real_full_screen(TAB_PAGE_PASSENGER, false);
        m_leftPart->show();
    }
    m_playCtrl->SetFullScreenState(m_fullScreen);
    m_screen->SetPanesFlag(m_fullScreen);
}

void PassengerReal::OnFullScreenTimeout()
{
    // Left again within the delay: nothing to fill the screen with.
    if (!m_fullScreen)
        return;
    showFullScreen();
    // Takes the display the parent is on, so the window opens on the page's own monitor when there
    // are several.
    setGeometry(QApplication::desktop()->screenGeometry(parentWidget() ? parentWidget() : this));
    emit real_full_screen(TAB_PAGE_PASSENGER, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    // Every key release stops here: only Escape in full screen does anything.
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

#include "moc_passenger_real.cpp"
