#pragma once

// A thread of its own for a page's blocking requests (a search, a lookup that
// may reach a device), so that the window stays responsive while they run.
// Work runs in the order posted; each returns what to do with its answer on
// the GUI thread. Supersede() starts a new batch: work of older batches not
// started yet is skipped, and the answers of older batches are dropped, also
// that of the one running. Nothing is handed back once the worker is gone.

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

class SupersedingWorker : public QObject
{
    Q_OBJECT

public:
    // Runs on the worker's thread; returns what runs on the GUI thread (may
    // be empty).
    using Work = std::function<std::function<void()>()>;

    explicit SupersedingWorker(const QString& threadName, QObject* parent = nullptr);
    // Waits for the work running; the rest is skipped.
    ~SupersedingWorker() override;

    void Post(Work work);
    // Runs idle-time preparation on the thread (first use of a decoder, the
    // thread's first memory): not work of a batch, never busy, no answer;
    // skipped when the worker is superseded before it starts.
    void Prepare(std::function<void()> job);
    void Supersede();
    // Work posted whose answer has not come back yet.
    bool IsBusy() const { return m_pending > 0; }

signals:
    void busyChanged(bool busy);

private:
    void EnsureStarted();
    void Finished();

    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
    std::atomic<quint64> m_generation{0};
    int m_pending = 0;
};
