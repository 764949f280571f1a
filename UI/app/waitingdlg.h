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

class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    WaitTaskWidget(QWidget* parent, bool global, bool small);
    ~WaitTaskWidget() override;

    // Takes ownership of pThread in every case.
    void StartTask(TaskThread* pThread);
    void ShowWaiting(bool show);
    bool IsBusy() const { return m_pTask != nullptr; }
    WaitWidget* Overlay() const { return m_pWait; }

    // How long the destructor waits for a running task before leaving the
    // thread to finish and delete itself (tests shorten it).
    static void SetDestroyWaitMs(int ms);

public slots:
    void OnTaskFinished();

protected:
    virtual void OnTaskFinished(int result, TaskThread* pThread);

private:
    void EndTask(bool callHook);

    TaskThread* m_pTask = nullptr;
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
    bool IsBusy() const { return m_pTask != nullptr; }
    WaitWidget* Overlay() const { return m_pWait; }

public slots:
    void OnTaskFinished();

protected:
    virtual void OnTaskFinished(int result, TaskThread* pThread);
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TaskThread* m_pTask = nullptr;
    WaitWidget* m_pWait = nullptr;
};
