#include "app/term_signal.h"

#include "common/client_log.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// How long the dialogs get to close before the client ends without its own
// exit: the session kills at about 5 s.
constexpr qint64 kCloseBudgetMs = 3500;

} // namespace

TermSignal::TermSignal(std::function<void()> leave, QObject* parent)
    : QObject(parent)
    , m_leave(std::move(leave))
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // Blocked here too, in case the start's mask left it out: a signalfd
    // only sees a signal that is not delivered the ordinary way.
    pthread_sigmask(SIG_BLOCK, &term, nullptr);
    m_fd = ::signalfd(-1, &term, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        UiLog(4, "UI/app", __LINE__, QStringLiteral("SIGTERM cannot be watched"));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TermSignal::readSignal);
}

TermSignal::~TermSignal()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void TermSignal::readSignal()
{
    signalfd_siginfo info;
    bool got = false;
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        got = got || info.ssi_signo == SIGTERM;
    if (!got || m_ending)
        return;
    m_ending = true;
    m_since.start();
    UiLog(3, "UI/app", __LINE__,
          QStringLiteral("SIGTERM from process %1: the client ends").arg(info.ssi_pid));
    endStep();
}

void TermSignal::endStep()
{
    // A dialog's or a menu's own event loop runs its caller's code once it
    // returns: the exit waits until the main loop is the one running, as a
    // user's exit from the menu would.
    QWidget* open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    const bool nested = QThread::currentThread()->loopLevel() > 1;
    if (!open && !nested) {
        m_leave();
        return;
    }
    if (m_since.elapsed() > kCloseBudgetMs) {
        UiLog(4, "UI/app", __LINE__,
              QStringLiteral("A window would not close: the client ends without saving"));
        QCoreApplication::exit(0);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(open))
        dialog->reject();
    else if (open)
        open->close();
    QTimer::singleShot(10, this, &TermSignal::endStep);
}

#include "moc_term_signal.cpp"
