#pragma once

// The one non-modal notification window: shows queued messages one at a time
// at the lower right of the main window's screen, one tick of its timer each,
// hands every message shown or dismissed to the history, and offers Next,
// History, Close and the action of file and task messages.

#include "pop_msg.h"

#include "svc_beans_core.h"

#include <QDialog>
#include <QList>

#include <list>

class QFrame;
class QLabel;
class QPushButton;
class ClockTimer;
class CustomHeightLabel;

namespace Ui {
class PopInfo;
}

class PopInfo : public QDialog
{
    Q_OBJECT

public:
    static PopInfo* GetInstance();
    static void Release();

    // The card of face alarms belongs to the face folder, which registers how
    // to build one and how to fill it with a record; the pop-up is built with
    // the card registered at that time (without one, a face alarm shows as a
    // plain alarm message).
    using FaceCardFactory = QWidget* (*)(QWidget* parent);
    using FaceCardFiller = void (*)(QWidget* card, const CFaceRecordLogInfo& record);
    static void SetFaceCardFactory(FaceCardFactory create, FaceCardFiller fill);

    // Queues a copy. Before the main window has registered, messages are kept
    // and shown once it has.
    void ShowMsg(const PopMsg& msg);
    // "Result: %1 succeeded, %2 failed." as a failure when an item failed,
    // otherwise "Operation succeeded." when showSuccess is true.
    void ShowBatchResult(const std::list<CBatchTaskResult>& results, bool showSuccess);

    // The main window registers itself and its screen's available width; the
    // fields may also be written directly.
    void RegisterMainFrame(QWidget* frame, int screenWidth);

    // Time each message stays; 3000 ms unless changed.
    void SetTickInterval(int ms);
    int TickInterval() const;

    // At most this many messages wait; older waiting ones go to the history
    // unseen, as Close would send them, so a burst cannot grow without bound.
    static constexpr int kMaxQueued = 100;

    int QueuedCount() const { return msgQueue.size(); }

    // The widgets as the operator sees them.
    CustomHeightLabel* MessageLabel() const;
    QLabel* TimeLabel() const;
    QPushButton* IconButton() const;
    QPushButton* NextButton() const;
    QPushButton* OpenButton() const;
    QPushButton* HistoryButton() const;
    QPushButton* CloseButton() const;
    QFrame* NormalFrame() const;
    QFrame* StatusFrame() const;
    // The face card shown for face alarms; null when none is registered.
    QWidget* FaceCard() const;

    QWidget* pMainFrame = nullptr;
    int nScreenWidth = 0;

signals:
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int kind);

public slots:
    void OnTimeout();

private slots:
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();
    void OnCheckMainFrame();

private:
    PopInfo();
    ~PopInfo() override;

    void Enqueue(const PopMsg& msg);
    void Open();

    Ui::PopInfo* ui;
    QList<PopMsg> msgQueue;
    ClockTimer* hideTimer = nullptr;
    QString secondText;
    int taskKind = -1;
    QString thirdText;
    QWidget* faceCard = nullptr;
    ClockTimer* frameWaitTimer = nullptr;
};
