/*
 * Alarms are held newest first together with their linked channels, and the links of the current
 * alarm are played in the panes for their given times. A reported alarm goes through AddAlarm into
 * a delayed OnRefresh, then PlayLinkViews; a new channel list passes on through a posted event to
 * ShowLinkedLayout and StartLinkedPanes. Pending flags tell those late steps whether they still
 * have work, so a step that comes twice or after ClearAll does nothing. The two table models read
 * the widget's own lists through pointers, so a change to a list must be followed by a refresh of
 * its model.
 */
#include "alarm/alarm_view_widget.h"

#include "common/channel_names.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "svc_codes.h"
#include "texts/alarm_texts.h"
#include "ui_alarm_view_widget.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QtConcurrentRun>

namespace {

// The models below answer this role with the cell's text and leave the others to ModelEx.
constexpr int kTextRole = Qt::UserRole + 2;
constexpr int kHeadingStyle = 513;
constexpr int kRefreshDelayMs = 1000;
constexpr int kTickMs = 1000;
// Posted after a refresh's paint requests, at their priority: they are
// handled first.
QEvent::Type tablesPaintedEvent()
{
    // registerEventType gives a new number at each call, so the number is kept: the posting code
    // and customEvent must compare the same one.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

const char* kSeparatorStyle =
    "QLabel {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 #141414, stop:1 #424242); max-width:2px;}";

} // namespace

// The list belongs to the caller and is not copied. It must outlive the model, and RefreshModel
// has to be called after it changes.
AlarmSrcDevModelEx::AlarmSrcDevModelEx(TableViewEx* view, QList<CAlarmBean>* alarms,
                                       QObject* parent)
    : ModelEx(view, parent)
    , m_alarms(alarms)
{
    SetCheckable(false);
    m_headerLabels = QStringList{tr("Alarm Source"), tr("Alarm Type"), tr("Alarm Time")};
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_alarms->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // The list can shrink before the view hears of it, as in ClearAll, so a row that was valid may
    // be past the end.
    if (!index.isValid() || index.row() >= m_alarms->size())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const CAlarmBean& alarm = m_alarms->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromStdString(alarm.sourceName);
    case 1: return GetAlarmTypeText(alarm.type, alarm.subType);
    case 2: return QString::fromStdString(alarm.alarmTime);
    default: return QVariant();
    }
}

AlarmLinkDevModelEx::AlarmLinkDevModelEx(TableViewEx* view, QList<CHN_ID>* channels,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_channels(channels)
{
    SetCheckable(false);
    m_headerLabels = QStringList{tr("Window"), tr("Video Channel")};
    // With one thread the reads run one after another, in the order they were asked for.
    m_reader.setMaxThreadCount(1);
}

AlarmLinkDevModelEx::~AlarmLinkDevModelEx()
{
    // No read outlives the table: the library may be shut down next.
    m_reader.waitForDone();
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_channels->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_channels->size())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    // A null name means none is known yet and leaves the cell without a value; an empty name that
    // is not null is passed on as it is.
    const QString name = m_names.value(m_channels->at(index.row()));
    if (name.isNull())
        return QVariant();
    return name;
}

// The read runs on m_reader, and the finished handler runs in this object's thread, where the
// names are kept and done is called if there is one. Because this object is the connection's
// context, nothing is called once it is destroyed.
void AlarmLinkDevModelEx::ReadNames(const QList<CHN_ID>& channels,
                                    std::function<void(const Names&)> done)
{
    auto* watcher = new QFutureWatcher<Names>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done] {
        watcher->deleteLater();
        ChannelNames::Keep(watcher->result());
        if (done)
            done(watcher->result());
    });
    // The future is set after the connection is made, so that finished cannot be missed. The list
    // is captured by value because the widget may change its own during the read.
    watcher->setFuture(
        QtConcurrent::run(&m_reader, [channels] { return ChannelNames::ReadAll(channels); }));
}

// Fills the table in two steps: the names already known are shown at once, then a read in the
// background replaces them if it brings something different.
void AlarmLinkDevModelEx::ReloadNames()
{
    // Numbers this reload so that a late answer can be recognised: if reload 2 starts before the
    // answer to reload 1 arrives, 1 no longer equals m_reads and the answer is dropped. The count
    // rises for an empty list too, so clearing the list also discards a read on its way.
    const int reload = ++m_reads;
    const QList<CHN_ID> channels = *m_channels;
    m_names.clear();
    for (CHN_ID id : channels)
        m_names.insert(id, ChannelNames::Known(id));
    RefreshModel();
    if (channels.isEmpty())
        return;
    ReadNames(channels, [this, reload](const Names& read) {
        if (reload != m_reads)
            return; // the list changed again meanwhile
        if (read == m_names)
            return; // shown already: the table is not painted again
        m_names = read;
        RefreshModel();
    });
}

// Leaves the table and m_reads alone, so a reload still waiting for its answer stays valid.
void AlarmLinkDevModelEx::ReadAhead(const QList<CHN_ID>& channels)
{
    ReadNames(channels, nullptr);
}

AlarmViewWidget::AlarmViewWidget(int screen, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmViewWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("AlarmWidget"));
    setContentsMargins(1, 1, 1, 1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Alarm Triggered Live Video"));

    ui->titleWidget->SetTitle(tr("Alarm-triggered View"));
    ui->titleWidget->SetAlarmIconVisible(true);
    connect(ui->titleWidget, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(ui->titleWidget, &WidgetTitle::closeWdtSig, this, &QWidget::close);

    ui->ckLock->SetText(tr("Lock Layout"));
    ui->ckRefresh->SetText(tr("Lock Current Live View"));
    ui->btnGotoRecord->SetPictures(StyleId::SHEET_508, StyleId::BUTTON_ALARMRECORD_GOTO_ACTIVE,
                                   StyleId::SHEET_510);
    ui->oControlBar->setObjectName(QStringLiteral("PanelBackgroudRight"));
    ui->btnLayout->setObjectName(QStringLiteral("btnSplitPanel"));
    ui->label_sep1->setStyleSheet(QString::fromLatin1(kSeparatorStyle));
    ui->label_sep2->setStyleSheet(QString::fromLatin1(kSeparatorStyle));
    // The bar and its buttons may have been styled under their form names
    // already; the skin's rules select them by the names given here.
    QList<QWidget*> renamed = ui->oControlBar->findChildren<QWidget*>();
    // findChildren does not return the bar itself.
    renamed.prepend(ui->oControlBar);
    for (QWidget* w : renamed) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }

    m_srcModel = new AlarmSrcDevModelEx(ui->srcDevTable, &m_alarms);
    m_linkModel = new AlarmLinkDevModelEx(ui->destDevTable, &m_linkChannels);
    ui->srcDevTable->setModel(m_srcModel);
    ui->destDevTable->setModel(m_linkModel);
    for (TableViewEx* table : {ui->srcDevTable, ui->destDevTable}) {
        table->setFrameShape(QFrame::NoFrame);
        table->setShowGrid(true);
    }
    ui->srcDevTable->horizontalHeader()->setStretchLastSection(true);
    ui->srcDevTable->setColumnWidth(0, 150);
    ui->srcDevTable->setColumnWidth(1, 90);
    ui->srcDevTable->setColumnWidth(2, 150);
    ui->destDevTable->setColumnWidth(0, 100);
    RefreshStyle();

    m_layoutChooser = new PlayCtrlLayout(this, false);
    m_layoutChooser->hide();

    m_playTimer = new ClockTimer(this);

    ui->oVideoPlay->Init(screen, true, 0);
    ui->oVideoPlay->RecordScreenStateAside();
    connect(ui->oVideoPlay, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    connect(m_layoutChooser, &PlayCtrlLayout::OnClickLayout, ui->oVideoPlay,
            &VideoManager::SetPaneLayout);
    connect(ui->ckLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(ui->ckRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_playTimer, &ClockTimer::timeout, this, &AlarmViewWidget::OnTimeout);
    connect(ui->srcDevTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);
    ui->oVideoPlay->SetSelPane(0);
    ui->oVideoPlay->PreparePanes(kReadyPanes);

    // Attached last, because a report uses the tables, the timer and the panes set up above.
    m_events.Attach({EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_SKIN});
}

// The models point at m_alarms and m_linkChannels, which are members and are destroyed before the
// base class deletes its children. Deleting the models here makes them go first, after reports
// have been stopped; deleting the link model also waits for a name read still running.
AlarmViewWidget::~AlarmViewWidget()
{
    m_events.Detach();
    delete m_srcModel;
    delete m_linkModel;
    delete m_layoutChooser;
    delete ui;
}

LiveVideoManager* AlarmViewWidget::VideoManager() const
{
    return ui->oVideoPlay;
}

bool AlarmViewWidget::TimerRunning() const
{
    return m_playTimer->isActive();
}

// An alarm that is not held gives an empty list.
QList<CLinkLiveBean> AlarmViewWidget::LinksOf(long long alarmId) const
{
    return m_links.value(KeyOf(alarmId));
}

void AlarmViewWidget::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::SKIN_CHANGED) {
        RefreshStyle();
    } else if (event.code == SvcEvent::ALARM_LIVE_VIEW && event.alarm) {
        // A directly connected slot finishes before the alarm is added, so if it clears the view,
        // this alarm is not lost with the rest.
        emit show_alarm_view();
        AddAlarm(*event.alarm, event.liveLinks);
    }
}

void AlarmViewWidget::RefreshStyle()
{
    const QString style = StyleSheet::GetInstance()->GetStyle(kHeadingStyle);
    ui->btnRecord->setStyleSheet(style);
    ui->btnVideo->setStyleSheet(style);
}

// Stores the alarm at once but leaves showing it to OnRefresh. m_links and m_alarms are kept in
// step, one entry per alarm, so the oldest alarm takes its links with it when the limit is passed.
void AlarmViewWidget::AddAlarm(const CAlarmBean& alarm, const QList<CLinkLiveBean>& links)
{
    const int key = KeyOf(alarm.id);
    if (m_links.contains(key))
        return; // a repeated alarm keeps its first links
    m_links.insert(key, links);
    m_alarms.prepend(alarm);
    if (m_alarms.size() > kMaxAlarms)
        m_links.remove(KeyOf(m_alarms.takeLast().id));
    // While the live view is locked the current alarm stays as it is, and a new one only gets its
    // row.
    if (m_bAutoRefresh)
        m_current = alarm;
    if (!m_bLinkView)
        return;
    // A burst of alarms is folded into one refresh a second.
    if (!m_bRefreshScheduled) {
        // For alarms at 0, 300 and 900 ms the first starts the delay and the others find it
        // running; at about 1000 ms one refresh shows all three rows and, unless locked, plays the
        // links of the third.
        ClockTimer::singleShot(kRefreshDelayMs, this, &AlarmViewWidget::OnRefresh);
        m_bRefreshScheduled = true;
        // Its links' names are read meanwhile, off the GUI thread.
        if (m_bAutoRefresh) {
            QList<CHN_ID> channels;
            // Limited in the same way as in PlayLinkViews, so no name is read for a channel that
            // will not be shown. Only the alarm that starts the delay gets here; the names for a
            // later one are read by ReloadNames.
            for (int i = 0; i < links.size() && i < kMaxLinks; ++i)
                channels << links.at(i).channelId;
            m_linkModel->ReadAhead(channels);
        }
    }
    // Set for later alarms of a burst too, not just for the one that started the delay, because
    // each becomes the current one.
    if (m_bAutoRefresh)
        m_bLinkRefreshPending = true;
}

void AlarmViewWidget::OnRefresh()
{
    m_bRefreshScheduled = false;
    m_srcModel->RefreshModel();
    // An id of 0 or less means that there is no current alarm; ClearAll sets -1. The table has
    // been refreshed by then in either case.
    if (m_current.id <= 0)
        return;
    // New alarms are put on top and push the current one down, so its row is looked up anew, after
    // the model knows the new rows. An alarm that has left the list gives -1, which selects
    // nothing.
    ui->srcDevTable->selectRow(m_alarms.indexOf(m_current));
    // Without the flag, a refresh that only adds rows would start the current links again while
    // the live view is locked.
    if (m_bLinkRefreshPending) {
        PlayLinkViews(m_links.value(KeyOf(m_current.id)));
        m_bLinkRefreshPending = false;
    }
}

// A clicked alarm becomes the current one and is played at once, without the delay and also while
// the live view is locked.
void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_alarms.size())
        return;
    m_current = m_alarms.at(index.row());
    m_bLinkRefreshPending = true;
    OnRefresh();
}

void AlarmViewWidget::PlayLinkViews(const QList<CLinkLiveBean>& links)
{
    // An alarm without links leaves the panes and their times as they are.
    if (links.isEmpty())
        return;
    m_playTimes.clear();
    m_playTimer->stop();
    m_longest = -1;
    QList<CHN_ID> channels;
    // Entry i of the channels and of the play times stands for pane i; OnTimeout relies on this
    // when it closes panes by index.
    for (int i = 0; i < links.size() && i < kMaxLinks; ++i) {
        channels << links.at(i).channelId;
        m_playTimes << links.at(i).playTime;
        m_longest = qMax(m_longest, links.at(i).playTime);
    }
    m_elapsed = 0;
    // The order counts as well: the same channels in another order are a new list, since each
    // would move to another pane.
    if (channels == m_linkChannels) {
        if (!m_bLayoutLocked)
            ui->oVideoPlay->SetLayoutByPaneCount(channels.size());
        // The panes show these channels already: a burst of alarms with the
        // same links opens again only what their times closed, instead of
        // restarting every stream once a second.
        StartLinkedPanes(); // when their start is still to come
        // A locked layout can have fewer panes than there are channels, so both counts bound the
        // loop.
        for (int i = 0; i < channels.size() && i < ui->oVideoPlay->PaneCount(); ++i) {
            VideoPlay* pane = ui->oVideoPlay->Pane(i);
            if (!pane)
                continue;
            // The library's own state: the pane learns of a close only later.
            CPlayStatusBean status;
            const bool playing = svc()->AvPlayGetStatus(pane->GetHwnd(), status) == 0
                                 && status.nPlayStatus == PlayState::LIVE
                                 && status.lChnId == channels.at(i);
            if (!playing)
                pane->PlayLive(channels.at(i), SVC_ANY_STREAM, false, true, PLAY_TYPE_LIVE);
        }
    } else {
        // The link model reads this list through its pointer, so it is replaced before ReloadNames
        // runs.
        m_linkChannels = channels;
        m_linkModel->ReloadNames();
        // The new layout is shown in a later turn of the event loop, and the
        // streams start in the turn after it: the tables are painted first
        // (the event below comes after their paint requests), then the
        // layout's panes, and the GUI's other work runs between them instead
        // of waiting for all of it at once. A later list or ClearAll
        // meanwhile: the latest list, or nothing.
        m_bPaneStartPending = true;
        m_bLayoutPending = true;
        QCoreApplication::postEvent(this, new QEvent(tablesPaintedEvent()), Qt::LowEventPriority);
    }
    // Time counts from here, although the streams of a new list start some turns of the event loop
    // later. While the live view is locked, OnTimeout ignores the ticks.
    m_playTimer->start(kTickMs);
}

// Two lists in quick succession post two events; the first to reach ShowLinkedLayout takes the
// pending flag down and the second does nothing.
void AlarmViewWidget::customEvent(QEvent* event)
{
    if (event->type() == tablesPaintedEvent())
        QTimer::singleShot(1, this, &AlarmViewWidget::ShowLinkedLayout);
}

// Works from m_linkChannels as it is now, not as it was when the event was posted, so the latest
// list decides the number of panes.
void AlarmViewWidget::ShowLinkedLayout()
{
    if (!m_bLayoutPending)
        return;
    m_bLayoutPending = false;
    if (!m_bLayoutLocked)
        ui->oVideoPlay->SetLayoutByPaneCount(m_linkChannels.size());
    QTimer::singleShot(1, this, &AlarmViewWidget::StartLinkedPanes);
}

// Called by the timer or directly by PlayLinkViews. A direct call can come before the layout is
// set, so the layout is caught up first; the timer call that this arms then finds the flag down
// and does not start the streams twice.
void AlarmViewWidget::StartLinkedPanes()
{
    ShowLinkedLayout(); // when it is still to come
    if (!m_bPaneStartPending)
        return;
    m_bPaneStartPending = false;
    // A copy is handed over, so whatever the call does to its list cannot change the one that the
    // table shows.
    QList<CHN_ID> channels = m_linkChannels;
    ui->oVideoPlay->PlayChannelList(channels);
}

// One tick is one second. With play times 10 and 30, pane 0 is closed at tick 10 and pane 1 at
// tick 30, which is also the longest, so the timer stops. The first tick counts 1, so a play time
// of 0 is never met and its pane is not closed here.
void AlarmViewWidget::OnTimeout()
{
    if (!m_bAutoRefresh)
        return;
    ++m_elapsed;
    for (int i = 0; i < m_playTimes.size(); ++i) {
        if (m_playTimes.at(i) == m_elapsed)
            ui->oVideoPlay->ClosePane(i);
    }
    if (m_elapsed == m_longest) {
        m_elapsed = 0;
        m_playTimer->stop();
    }
}

// Nothing changes at once; the flag is read when the next layout would be set.
void AlarmViewWidget::OnLockWindow(bool checked)
{
    m_bLayoutLocked = checked;
}

// The box locks the view, so the flag is its opposite. m_elapsed is not reset: after unlocking,
// the count goes on from where it stopped.
void AlarmViewWidget::OnAutoRefreshWindow(bool checked)
{
    m_bAutoRefresh = !checked;
    if (checked)
        m_playTimer->stop();
    else
        m_playTimer->start(kTickMs);
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    if (m_layoutChooser->isVisible()) {
        m_layoutChooser->hide();
        return;
    }
    const QPoint at = ui->btnLayout->mapToGlobal(ui->btnLayout->pos());
    m_layoutChooser->move(at.x(), at.y() - m_layoutChooser->height() - 5);
    m_layoutChooser->show();
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    // This window stays on top of others and is modal, so it is closed before the record page is
    // asked for.
    close();
    emit show_alarm_record();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    if (m_current.id <= 0)
        return;
    // Here 0 is the answer that lets the map be opened; another value ends in the message.
    if (svc()->IsDeviceAlarm(m_current.type, m_current.sourceId) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Cannot locate device on map.")));
        return;
    }
    emit locate_chn_on_map(m_current.sourceId);
}

void AlarmViewWidget::OnFullScreen()
{
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    if (!m_bFullScreen) {
        // When maximized, the normal place was already saved by OnMaximize; saving again would
        // replace it with the maximized size.
        if (!m_bMaximized) {
            m_normalPos = pos();
            // Size and position are kept apart: a window of 800 x 600 at (100, 50) is given back
            // its size at (0, 0) and then moved to (100, 50).
            m_normalGeometry = QRect(QPoint(0, 0), size());
        }
        // Set from code because Escape and the video area's signal lead here too, not just the
        // button.
        ui->btnFullScreen->setChecked(true);
        ui->btnFullScreen->setToolTip(tr("Exit Full Screen"));
        m_bFullScreen = true;
        // QSplitter shares its space in proportion to these numbers, so the second part gets it
        // all; leaving full screen gives both equal shares again.
        ui->splitter->setSizes({0, 1});
        ui->titleWidget->hide();
        showFullScreen();
        setGeometry(screen);
        ui->oVideoPlay->SetPanesFlag(true);
        return;
    }
    ui->btnFullScreen->setChecked(false);
    ui->btnFullScreen->setToolTip(tr("Full Screen"));
    m_bFullScreen = false;
    // Full screen can be entered from either state, and m_bMaximized, which it does not change,
    // tells which one to go back to.
    if (m_bMaximized) {
        showMaximized();
        setGeometry(QApplication::desktop()->availableGeometry(this));
    } else {
        showNormal();
        setGeometry(m_normalGeometry);
        move(m_normalPos);
    }
    ui->splitter->setSizes({1, 1});
    ui->oVideoPlay->SetPanesFlag(false);
    ui->titleWidget->show();
}

// Switches between maximized and normal and shares the saved place with OnFullScreen. The title
// bar that raises it is hidden during full screen.
void AlarmViewWidget::OnMaximize()
{
    if (m_bMaximized) {
        showNormal();
        m_bMaximized = false;
        setGeometry(m_normalGeometry);
        move(m_normalPos);
        ui->titleWidget->GetMaxButton()->setChecked(false);
        return;
    }
    m_normalPos = pos();
    m_normalGeometry = QRect(QPoint(0, 0), size());
    showMaximized();
    setGeometry(QApplication::desktop()->availableGeometry(this));
    m_bMaximized = true;
    ui->titleWidget->GetMaxButton()->setChecked(true);
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

// Brings the view back to its state without alarms. A refresh already scheduled still fires, but
// finds no current alarm and only refreshes the table again.
void AlarmViewWidget::ClearAll()
{
    m_playTimes.clear();
    m_playTimer->stop();
    m_bPaneStartPending = false; // a start still to come starts nothing
    m_bLayoutPending = false;
    ui->oVideoPlay->OnCloseAllInThread();
    m_alarms.clear();
    m_current.id = -1;
    // Emptied along with the panes: if the old list stayed, the same channels arriving next would
    // be taken as shown already.
    m_linkChannels.clear();
    m_links.clear();
    m_bRefreshScheduled = false;
    m_srcModel->RefreshModel();
    // With the list empty, this clears the table and discards an answer still on its way.
    m_linkModel->ReloadNames();
    ui->ckLock->SetChecked(false);
    ui->ckRefresh->SetChecked(false);
    // Either of the two rights is enough to show the button.
    ui->btnGotoMap->setVisible(svc()->SessionQueryUserPermission(SvcRight::EMAP_EDIT) != 0
                               || svc()->SessionQueryUserPermission(SvcRight::EMAP_PREVIEW) != 0);
}

#include "moc_alarm_view_widget.cpp"
