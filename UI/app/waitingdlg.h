#pragma once

// Blocking library calls run as one-shot task threads under a waiting overlay:
// TaskThread is the task, WaitWidget (and Celebrate) the overlay, and
// WaitTaskWidget / WaitTaskDialog the owners that run one task at a time and
// hand its result code to a hook on the GUI thread.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <functional>

class QLabel;
class QMovie;

class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread();

    int ResultCode() const { return m_nResult; }

protected:
    void run() override;
    virtual int RunTask() = 0;

private:
    int m_nResult = 0;
};

class WaitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitWidget(bool small);
    ~WaitWidget() override;

    void AttachTo(QWidget* host);
    // Sized to the host's rectangle, shown and raised over it.
    void Cover();
    QWidget* Host() const { return m_pHost; }
    QLabel* AnimationLabel() const { return m_pLabel; }
    QMovie* Animation() const { return m_pMovie; }
    bool IsSmall() const { return m_bSmall; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void SetAnimation(const QString& file);
    void PlaceLabel();

private:
    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabel = nullptr;
    QWidget* m_pHost = nullptr;
    bool m_bSmall = false;
};

// Overlay that plays the celebration animation until the first mouse press.
class Celebrate : public WaitWidget
{
    Q_OBJECT
public:
    Celebrate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The one task of a WaitTaskWidget or WaitTaskDialog: owned from StartTask
// until its result has been handed to the owner's hook, then deleted.
class TaskHolder
{
public:
    explicit TaskHolder(QObject* owner)
        : m_pOwner(owner)
    {}
    TaskHolder(const TaskHolder&) = delete;
    TaskHolder& operator=(const TaskHolder&) = delete;

    TaskThread* Task() const { return m_pTask; }

    // Takes ownership of pThread. True when the caller is to start it; false
    // when it is null (logged) or a task runs already (deleted unstarted).
    bool Admit(TaskThread* pThread);

    // Runs an admitted task; its finished() reaches the owner's slot queued,
    // on the GUI thread, and is connected before the thread starts.
    template<class Owner> void Start(TaskThread* pThread, void (Owner::*slot)())
    {
        m_pTask = pThread;
        QObject::connect(pThread, &QThread::finished, static_cast<Owner*>(m_pOwner), slot);
        pThread->start(QThread::InheritPriority);
    }

    // Hands the finished task to hook, then deletes it. The task is still the
    // running one while the hook runs, so a task the hook starts is refused.
    void Finish(const std::function<void(int, TaskThread*)>& hook);

    // For the owner's destructor: waits up to waitMs (ULONG_MAX: no limit)
    // and deletes the task without calling any hook. A thread still running
    // then is never destroyed: it is left to delete itself once it returns.
    void Drop(unsigned long waitMs);

private:
    QObject* m_pOwner;
    TaskThread* m_pTask = nullptr;
};

class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    WaitTaskWidget(QWidget* parent, bool global, bool small);
    ~WaitTaskWidget() override;

    // Takes ownership of pThread in every case.
    void StartTask(TaskThread* pThread);
    void ShowWaiting(bool show);
    bool IsBusy() const { return m_task.Task() != nullptr; }
    WaitWidget* Overlay() const { return m_pWait; }

    // How long the destructor waits for a running task before leaving the
    // thread to finish and delete itself (tests shorten it).
    static void SetDestroyWaitMs(int ms);

public slots:
    void OnTaskFinished();

protected:
    virtual void OnTaskFinished(int result, TaskThread* pThread);

private:
    void HideOverlays();
    WaitWidget* OwnOverlay(bool small);

    TaskHolder m_task{this};
    WaitWidget* m_pWait = nullptr;
    bool m_bGlobal = false;
    bool m_bSmall = false;
    QList<QPointer<WaitTaskWidget>> m_coveredWnds;
};

class WaitTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitTaskDialog(QWidget* parent);
    ~WaitTaskDialog() override;

    void StartTask(TaskThread* pThread);
    bool IsBusy() const { return m_task.Task() != nullptr; }
    WaitWidget* Overlay() const { return m_pWait; }

public slots:
    void OnTaskFinished();

protected:
    virtual void OnTaskFinished(int result, TaskThread* pThread);
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TaskHolder m_task{this};
    WaitWidget* m_pWait = nullptr;
};
