/*
 * Keeps reported alarms in m_waiting and shown ones in m_alarmList, and merges the first into the
 * second when the view can take them. On a visible page OnAlarmReport starts a single-shot timer,
 * whose timeout runs ShowWaiting; on a hidden page TakeWaiting merges at once and showEvent
 * refreshes the model later. The model and the delegate point at m_alarmList itself, so a change
 * to it on a visible page needs a RefreshModel. Apart from this, mail events become letters queued
 * on m_pMailThread.
 */
#include "alarm/pop_alarm_list.h"

#include "ui_pop_alarm_list.h"

#include "common/clock_timer.h"
#include "common/send_email_thread.h"
#include "texts/alarm_texts.h"

#include "service_manager.h"
#include "svc_event_codes.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// Applies to each list by itself: up to 10 alarms may wait while 10 others are shown.
constexpr int kMaxAlarms = 10;
constexpr int kPopAlarmListRefreshDelayMs = 1000;

} // namespace

PopAlarmList::PopAlarmList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopAlarmList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));

    AlarmRecordViewEx* view = ui->alarmList;
    m_pModel = new ALarmRecordModelEx(view, &m_alarmList, nullptr);
    view->setModel(m_pModel);
    view->setItemDelegate(new AlarmDelegate(this, view, &m_alarmList));

    view->setColumnHidden(0, true);
    view->setColumnWidth(1, 180);
    view->setColumnWidth(2, 200);
    view->setColumnWidth(3, 200);
    view->setColumnWidth(5, 150);
    view->setColumnHidden(5, true);
    view->verticalHeader()->setDefaultSectionSize(36);

    connect(view, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(view, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    view->setSortingEnabled(false);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PopAlarmList::onHeaderClicked);
    connect(view, &QAbstractItemView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(view, &AlarmRecordViewEx::openPreviewSig, m_pModel,
            &ALarmRecordModelEx::openPreviewSlot);
    // Enter and Leave of the view are sent to the view, so the page has to filter them to keep
    // m_bPointerOver up to date.
    view->installEventFilter(this);
    // Scrolled back to the top, the list takes the alarms that waited.
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == 0 && !m_waiting.isEmpty())
            ScheduleRefresh();
    });

    m_bRefreshPending = false;
    m_pRefreshTimer = new ClockTimer;
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this, &PopAlarmList::OnRefreshAllDelay);

    m_pMailThread = new SendEmailThread;

    // Attached last, because the handlers use the model, the timer and the mail thread created
    // above.
    m_alarms.Attach(&CServiceManager::AlarmAttachEvent, &CServiceManager::AlarmDetachEvent);
    m_events.Attach({EVENT_GROUP_ALARM_MAIL});
}

PopAlarmList::~PopAlarmList()
{
    // No report may arrive once the objects its handler uses start to go.
    m_alarms.Detach();
    m_events.Detach();
    delete m_pRefreshTimer;
    if (m_pMailThread->isRunning()) {
        // Stop only sets a flag that run() tests once a round, so the wait can span a send and the
        // one-second pause after it. Letters still queued are not sent.
        m_pMailThread->Stop();
        // A send still under way in the library may outlast the wait; the
        // thread object must not go while it runs.
        if (!m_pMailThread->wait(3000))
            m_pMailThread->wait();
    }
    delete m_pMailThread;
    // Deleting ui frees only the struct of pointers; the view lives on until the QWidget base is
    // destroyed. It must therefore let go of the model before the model is deleted.
    ui->alarmList->setModel(nullptr);
    delete ui;
    delete m_pModel;
    m_alarmList.clear();
}

AlarmRecordViewEx* PopAlarmList::View() const
{
    return ui->alarmList;
}

void PopAlarmList::OnAlarmReport(const CAlarmBean& alarm)
{
    m_pModel->ReadAhead(alarm.sourceId);
    // The newest alarm goes to the front, so trimming from the back drops the oldest.
    m_waiting.prepend(alarm);
    while (m_waiting.size() > kMaxAlarms)
        m_waiting.removeLast();
    if (isVisible())
        ScheduleRefresh();
    else
        TakeWaiting(); // shown when the list opens
}

void PopAlarmList::ScheduleRefresh()
{
    // A running timer is not started again, so a steady stream of alarms cannot put the refresh
    // off: reports at 0, 300 and 900 ms all appear at about 1000 ms.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(kPopAlarmListRefreshDelayMs);
}

bool PopAlarmList::IsHeld() const
{
    return m_bPointerOver || ui->alarmList->verticalScrollBar()->value() > 0;
}

void PopAlarmList::TakeWaiting()
{
    // Waiting alarms are newer than those shown and go in front. With 3 waiting and 9 shown, the
    // 12 are cut to 10 and the two oldest are lost.
    m_alarmList = m_waiting + m_alarmList;
    while (m_alarmList.size() > kMaxAlarms)
        m_alarmList.removeLast();
    m_waiting.clear();
}

bool PopAlarmList::ShowWaiting()
{
    const int added = m_waiting.size();
    // With nobody looking, no rows to keep in place or nothing new, a plain merge is enough.
    if (!IsHeld() || m_alarmList.isEmpty() || added == 0) {
        TakeWaiting();
        m_pModel->RefreshModel();
        return true;
    }
    // The new rows come in above: scroll down by as many rows so that the
    // rows under the pointer stay where they are. A list too short to
    // scroll that far keeps its rows and the new ones wait.
    AlarmRecordViewEx* view = ui->alarmList;
    QScrollBar* bar = view->verticalScrollBar();
    // Kept so that the merge can be undone if the rows cannot stay in place.
    const QList<CAlarmBean> before = m_alarmList;
    // rowAt gives -1 when no row is at the top, which counts as row 0. With row 2 at the top and 3
    // alarms added, the same alarm is now row 5.
    const int shifted = qMax(0, view->rowAt(0)) + added;
    const int oldValue = bar->value();
    const int hover = m_pModel->GetHoverRow();
    TakeWaiting();
    m_pModel->RefreshModel();
    view->doItemsLayout(); // the scroll range of the new rows, now
    // The row may have been cut off by the limit: top row 4 with 7 added would be row 11 of 10.
    // The check below then fails and the merge is undone.
    if (shifted < m_alarmList.size())
        view->scrollTo(m_pModel->index(shifted, 1), QAbstractItemView::PositionAtTop);
    // Asks the view where it ended up, since scrolling stops at the end of the range when too few
    // rows lie below.
    if (view->rowAt(0) == shifted) {
        if (hover >= 0)
            m_pModel->SetHoverRow(hover + added);
        return true;
    }
    // TakeWaiting cuts only the end, and no more than kMaxAlarms ever wait, so the first rows are
    // exactly the alarms that waited.
    m_waiting = m_alarmList.mid(0, added);
    m_alarmList = before;
    m_pModel->RefreshModel();
    view->doItemsLayout();
    // Only after the layout does the bar have the old range again, in which the old position is
    // valid.
    bar->setValue(oldValue);
    return false;
}

CEmailLetter PopAlarmList::ComposeLetter(const CAlarmBean& alarm)
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(alarm.sourceId, device);
    const QString typeText = GetAlarmTypeText(alarm.type, 0);
    // The body is HTML: names come from devices and operators, so they are
    // escaped rather than read as markup.
    const QStringList lines{
        tr("Alarm Time: %1").arg(QString::fromUtf8(alarm.alarmTime.c_str()).toHtmlEscaped()),
        tr("Alarm Source: %1").arg(QString::fromUtf8(device.name.c_str()).toHtmlEscaped()),
        tr("Alarm Type: %1").arg(typeText.toHtmlEscaped()),
        tr("Alarm Level: %1").arg(GetAlarmLevelText(alarm.level).toHtmlEscaped()),
    };
    CEmailLetter letter;
    letter.subject = QStringLiteral("Alarm Mail").toUtf8().toStdString();
    letter.body = lines.join(QStringLiteral("<br>")).toUtf8().toStdString();
    return letter;
}

void PopAlarmList::OnEventReport(const ServiceEvent& event)
{
    // An alarm to mail.
    if (event.alarm && m_pMailThread)
        m_pMailThread->AddLetter(ComposeLetter(*event.alarm));
}

void PopAlarmList::ClearAlarms()
{
    m_alarmList.clear();
    m_waiting.clear();
    // The timer is not stopped. If it fires with nothing waiting, ShowWaiting merely refreshes the
    // model.
    m_bRefreshPending = false;
    m_pModel->RefreshModel();
}

void PopAlarmList::showAlarmRecFromView()
{
    emit showAlarmRecSig();
}

void PopAlarmList::onHeaderClicked(int)
{
    // Sorting is off, so no arrow may suggest an order the rows do not have.
    ui->alarmList->horizontalHeader()->setSortIndicatorShown(false);
}

void PopAlarmList::mouseEnterListView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void PopAlarmList::OnRefreshAllDelay()
{
    m_bRefreshPending = false;
    // Alarms that cannot come in without moving the rows looked at wait
    // for the pointer to leave.
    ShowWaiting();
}

void PopAlarmList::showEvent(QShowEvent* event)
{
    m_bRefreshPending = false;
    // The pointer may have left while the page was hidden; the next Enter sets the flag again.
    m_bPointerOver = false;
    TakeWaiting();
    m_pModel->RefreshModel();
    QWidget::showEvent(event);
}

bool PopAlarmList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->alarmList) {
        if (event->type() == QEvent::Enter) {
            m_bPointerOver = true;
        } else if (event->type() == QEvent::Leave) {
            m_bPointerOver = false;
            if (!m_waiting.isEmpty())
                ScheduleRefresh();
        }
    }
    // The events are only watched here and still reach the view.
    return QWidget::eventFilter(watched, event);
}

#include "moc_pop_alarm_list.cpp"
