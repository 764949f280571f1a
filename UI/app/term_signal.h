#pragma once

// Ends the client on SIGTERM, what a desktop session sends at log-out before
// it kills: the signal stays blocked in every thread (as the start leaves all
// signals) and the GUI thread reads it through a signalfd. On its arrival the
// open dialogs and menus are closed until the event loop is the main one
// again, and then the client leaves as its own exit does.

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QSocketNotifier;

class TermSignal : public QObject
{
    Q_OBJECT
public:
    // leave runs on the GUI thread once nothing modal is left; it ends the
    // main event loop itself.
    explicit TermSignal(std::function<void()> leave, QObject* parent = nullptr);
    ~TermSignal() override;

    // Whether SIGTERM is read here (false when the signalfd could not be made).
    bool IsWatching() const { return m_fd >= 0; }

private:
    void readSignal();
    void endStep();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_leave;
    bool m_ending = false;
    QElapsedTimer m_since;
};
