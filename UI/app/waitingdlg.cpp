/*
 * Runs one blocking task at a time on a thread of its own while a dimming overlay covers the
 * window that asked for it. StartTask has the holder admit the task, covers the owner and starts
 * the thread. The queued finished() then hides the overlay, hands the result code to the virtual
 * hook and deletes the task. The holder's task pointer is the busy flag throughout. An owner
 * destroyed early detaches from its task first, so no hook reaches a half-destroyed object.
 */
#include "app/waitingdlg.h"

#include "common/client_log.h"
#include "skin/style_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>

#include <atomic>
#include <climits>

namespace {
// Shared by every WaitTaskWidget and read only in its destructor, 20 s unless changed. Dialogs do
// not use it: they wait without a limit.
std::atomic<int> g_destroyWaitMs{20000};
}

// ---------------------------------------------------------------- TaskThread

TaskThread::TaskThread()
    : QThread(nullptr)
{}

void TaskThread::run()
{
    // Written on the worker thread before finished() is emitted. The GUI thread reads it after
    // that signal, so it needs no lock.
    m_nResult = RunTask();
}

// ---------------------------------------------------------------- WaitWidget

WaitWidget::WaitWidget(bool small)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_bSmall(small)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    // The label is shown and hidden with the overlay: the animation runs
    // only meanwhile. Every page and dialog keeps a hidden overlay, and
    // animating them all would decode pictures for nobody all day.
    m_pLabel->installEventFilter(this);
    SetAnimation(small ? QStringLiteral(":/piccommon/gif/loading_s.gif")
                       : StyleSheet::GetInstance()->GetStyle(StyleId::GIF_LOADING_CIRCLE));
    hide();
}

WaitWidget::~WaitWidget()
{
    if (m_pHost)
        m_pHost->removeEventFilter(this);
    // The movie has no parent and QLabel does not own it, so it is deleted by hand; the label goes
    // as a child.
    delete m_pMovie;
}

void WaitWidget::SetAnimation(const QString& file)
{
    // Only the first frame, for the size; the animation runs while shown.
    QMovie* movie = new QMovie(file);
    // The label gets the new movie before the old one is deleted, so it never points at a dead
    // movie.
    m_pLabel->setMovie(movie);
    movie->jumpToFrame(0);
    m_pLabel->resize(movie->frameRect().size());
    delete m_pMovie;
    m_pMovie = movie;
    if (m_pLabel->isVisible())
        movie->start();
}

void WaitWidget::AttachTo(QWidget* host)
{
    if (m_pHost)
        m_pHost->removeEventFilter(this);
    // Taking a parent turns the frameless top-level window into a child of the host and hides it,
    // so Cover must show it again.
    setParent(host);
    m_pHost = host;
    if (host)
        host->installEventFilter(this);
}

void WaitWidget::Cover()
{
    if (m_pHost)
        setGeometry(m_pHost->rect());
    show();
    // Siblings made after the overlay would otherwise lie above it.
    raise();
}

void WaitWidget::PlaceLabel()
{
    // The offset is half the edge of the picture meant to be centred: in an 800 x 600 overlay, 50
    // puts the label's corner at (350, 250).
    const int offset = m_bSmall ? 30 : 50;
    m_pLabel->move(width() / 2 - offset, height() / 2 - offset);
}

bool WaitWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Show and hide events can reach the label before the constructor has set a movie, hence the
    // null test.
    if (watched == m_pLabel && m_pMovie) {
        if (event->type() == QEvent::Show && m_pMovie->state() != QMovie::Running)
            m_pMovie->start();
        else if (event->type() == QEvent::Hide)
            m_pMovie->stop();
    }
    if (watched == m_pHost && isVisible()) {
        if (event->type() == QEvent::Close) {
            // The covered window stays open until its task has ended.
            event->ignore();
            // Returning true keeps the close event from the host altogether, so its closeEvent
            // does not run.
            return true;
        }
        // Resizes are followed only while the overlay is visible; a hidden one takes the host's
        // size at its next Cover. The event still goes on to the host.
        if (event->type() == QEvent::Resize) {
            setGeometry(0, 0, m_pHost->width(), m_pHost->height());
            PlaceLabel();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WaitWidget::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void WaitWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WaitWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceLabel();
}

// ----------------------------------------------------------------- Celebrate

Celebrate::Celebrate()
    : WaitWidget(false)
{
    // Replaces the loading animation that the base constructor has just set.
    SetAnimation(QStringLiteral(":/piccommon/gif/celebrate.gif"));
    hide();
}

void Celebrate::mousePressEvent(QMouseEvent*)
{
    // Hiding also hides the label, whose event filter then stops the animation.
    hide();
}

void Celebrate::showEvent(QShowEvent* event)
{
    // Goes past WaitWidget::showEvent on purpose of position: that one would centre the label,
    // while this animation starts at the top left corner.
    QWidget::showEvent(event);
    AnimationLabel()->move(0, 0);
    // Stop and start together play the animation from its first frame at each showing.
    Animation()->stop();
    Animation()->start();
}

// ---------------------------------------------------------------- TaskHolder

bool TaskHolder::Admit(TaskThread* pThread)
{
    if (!pThread) {
        UiLog(4, "UI/waitingdlg", __LINE__, QStringLiteral("pThread is null"));
        return false;
    }
    // The pointer stays set from Start until Finish or Drop, so a thread that has ended but whose
    // queued slot has not run yet still counts as busy.
    if (m_pTask) {
        delete pThread;
        return false;
    }
    return true;
}

void TaskHolder::Finish(const std::function<void(int, TaskThread*)>& hook)
{
    if (!m_pTask)
        return;
    // The holder's members are used again after the hook returns, so the hook must not delete the
    // owner directly.
    hook(m_pTask->ResultCode(), m_pTask);
    QObject::disconnect(m_pTask, &QThread::finished, m_pOwner, nullptr);
    delete m_pTask;
    m_pTask = nullptr;
}

void TaskHolder::Drop(unsigned long waitMs)
{
    TaskThread* task = m_pTask;
    if (!task)
        return;
    // Cleared and disconnected before the wait, so a finished() that comes meanwhile finds no task
    // and no slot.
    m_pTask = nullptr;
    QObject::disconnect(task, &QThread::finished, m_pOwner, nullptr);
    if (task->wait(waitMs)) {
        delete task;
        return;
    }
    // Never destroy a running thread: let it delete itself once its task returns.
    QObject::connect(task, &QThread::finished, task, &QObject::deleteLater);
    // Covers a thread that ended between the timed-out wait and the connect above, whose signal
    // was missed. If both paths fire, the second deleteLater does no harm.
    if (task->isFinished())
        task->deleteLater();
}

// ------------------------------------------------------------ WaitTaskWidget

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool global, bool small)
    : QWidget(parent)
    , m_bGlobal(global)
    , m_bSmall(small)
{}

WaitTaskWidget::~WaitTaskWidget()
{
    if (m_task.Task()) {
        // In global mode other windows are covered too, and only this object knows which: their
        // overlays must be hidden before it goes.
        m_task.Drop(static_cast<unsigned long>(g_destroyWaitMs.load()));
        HideOverlays();
    }
    // Deleted while the host still exists, because the overlay's destructor removes its event
    // filter from it.
    delete m_pWait;
    m_pWait = nullptr;
}

void WaitTaskWidget::SetDestroyWaitMs(int ms)
{
    g_destroyWaitMs = ms;
}

void WaitTaskWidget::StartTask(TaskThread* pThread)
{
    if (!m_task.Admit(pThread))
        return;
    // A global task covers each visible top-level window that is a WaitTaskWidget, this one
    // included only if it is a window itself. Other top-level windows stay usable.
    if (m_bGlobal) {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops) {
            auto* owner = qobject_cast<WaitTaskWidget*>(w);
            if (!owner || !w->isWindow() || w->isHidden())
                continue;
            m_coveredWnds.append(owner);
            owner->ShowWaiting(true);
        }
    } else {
        OwnOverlay(m_bSmall)->Cover();
    }
    m_task.Start(pThread, qOverload<>(&WaitTaskWidget::OnTaskFinished));
}

WaitWidget* WaitTaskWidget::OwnOverlay(bool small)
{
    // The size is settled by the first call: a later call with another value gets the existing
    // overlay.
    if (!m_pWait) {
        m_pWait = new WaitWidget(small);
        m_pWait->AttachTo(this);
    }
    return m_pWait;
}

void WaitTaskWidget::ShowWaiting(bool show)
{
    if (show)
        OwnOverlay(false)->Cover();
    else if (m_pWait)
        m_pWait->hide();
}

void WaitTaskWidget::OnTaskFinished()
{
    // Hidden before the hook runs: a visible overlay swallows the close event, so a hook could not
    // close its own window.
    HideOverlays();
    m_task.Finish([this](int result, TaskThread* pThread) { OnTaskFinished(result, pThread); });
}

void WaitTaskWidget::OnTaskFinished(int, TaskThread*) {}

void WaitTaskWidget::HideOverlays()
{
    if (m_bGlobal) {
        // The list holds QPointers, so a window destroyed while the task ran reads as null and is
        // passed over.
        for (const QPointer<WaitTaskWidget>& w : qAsConst(m_coveredWnds)) {
            if (w && w->isWindow() && w->m_pWait)
                w->m_pWait->hide();
        }
        m_coveredWnds.clear();
    } else if (m_pWait) {
        m_pWait->hide();
    }
}

// ------------------------------------------------------------ WaitTaskDialog

WaitTaskDialog::WaitTaskDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
}

WaitTaskDialog::~WaitTaskDialog()
{
    // ULONG_MAX means no time limit: the GUI thread blocks here until the task has returned, and
    // the thread is then always deleted.
    m_task.Drop(ULONG_MAX);
    delete m_pWait;
    m_pWait = nullptr;
}

void WaitTaskDialog::StartTask(TaskThread* pThread)
{
    if (!m_task.Admit(pThread))
        return;
    // The overlay is made at the first task, as a page's is: most dialogs
    // never run one, and each overlay decodes its animation's first picture.
    if (!m_pWait) {
        m_pWait = new WaitWidget(false);
        m_pWait->AttachTo(this);
    }
    m_pWait->Cover();
    m_task.Start(pThread, qOverload<>(&WaitTaskDialog::OnTaskFinished));
}

void WaitTaskDialog::OnTaskFinished()
{
    if (m_pWait)
        m_pWait->hide();
    m_task.Finish([this](int result, TaskThread* pThread) { OnTaskFinished(result, pThread); });
}

void WaitTaskDialog::OnTaskFinished(int, TaskThread*) {}

void WaitTaskDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Leaves a one-pixel edge unfilled: a 400 x 300 dialog is filled from (1, 1) over 398 x 298,
    // matching the contents margins of 1.
    painter.fillRect(QRect(1, 1, width() - 2, height() - 2),
                     StyleSheet::GetInstance()->GetColor(StyleId::COLOR_620));
}

void WaitTaskDialog::showEvent(QShowEvent* event)
{
    // QDialog::showEvent, which places an unmoved dialog over its parent, is bypassed.
    QWidget::showEvent(event);
}

#include "moc_waitingdlg.cpp"
