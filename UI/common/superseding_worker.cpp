#include "common/superseding_worker.h"

#include <QThread>

SupersedingWorker::SupersedingWorker(const QString& threadName, QObject* parent)
    : QObject(parent)
{
    m_thread = new QThread;
    m_thread->setObjectName(threadName);
}

void SupersedingWorker::EnsureStarted()
{
    // Started by the first work, not with its page or panel: a PTZ panel or
    // a record page that is never used holds no thread for the session.
    if (m_worker)
        return;
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SupersedingWorker::~SupersedingWorker()
{
    // Work not started is skipped; the one running ends before the thread.
    ++m_generation;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void SupersedingWorker::Supersede()
{
    ++m_generation;
}

void SupersedingWorker::Post(Work work)
{
    EnsureStarted();
    const quint64 generation = m_generation.load();
    if (m_pending++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(
        m_worker,
        [this, generation, work]() {
            std::function<void()> then;
            if (generation == m_generation.load())
                then = work();
            // Posted to this object: dropped by Qt when it is gone.
            QMetaObject::invokeMethod(
                this,
                [this, generation, then]() {
                    if (then && generation == m_generation.load())
                        then();
                    Finished();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SupersedingWorker::Prepare(std::function<void()> job)
{
    EnsureStarted();
    const quint64 generation = m_generation.load();
    QMetaObject::invokeMethod(
        m_worker,
        [this, generation, job]() {
            if (generation == m_generation.load())
                job();
        },
        Qt::QueuedConnection);
}

void SupersedingWorker::Finished()
{
    if (--m_pending == 0)
        emit busyChanged(false);
}

#include "moc_superseding_worker.cpp"
