// The main window's status bar with its task window: the download indicator
// that replaces the task button while downloads are active, the progress and
// speed texts, showing the task window from the button, the indicator and a
// notification, the indicator's animation after a skin change, and the main
// window's download question and its stop of all downloads on the way out.

#include "dialogs/pop_info.h"
#include "dialogs/progress_bar_dialog.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "task/task_window.h"
#include "test_env.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {} // namespace

// One Frame, with its status bar and task window, serves all cases, so what a case leaves behind
// is seen by the next. Task changes come in three ways: as events made up by report(), as signals
// emitted directly on the task window, and in the last case as a real download in the library. A
// case that reports a waiting task therefore also reports its end, so that the bar is idle again
// for the cases that follow.
class TaskStatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formNamesAndOrder();
    void indicatorFollowsActivity();
    void progressTexts_data();
    void progressTexts();
    void speedTexts_data();
    void speedTexts();
    void showingTheTaskWindow();
    void skinChangeReplacesTheAnimation();
    void downloadQuestion();
    void closingTabsStopsDownloads();

private:
    void report(unsigned int id, int state);

    Frame* m_frame = nullptr;
    FrameStatue* m_bar = nullptr;
    TaskWindow* m_tasks = nullptr;
    // -1 until initTestCase() has found an online camera.
    CHN_ID m_camera = -1;
};

// The order matters: login before the frame, whose user label names the user from the start, and
// the download folder before any download can begin.
void TaskStatusBarTest::initTestCase()
{
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans) {
            // Keeps the first online channel; once m_camera is set, later ones are passed over.
            if (SvcIsOnlineStatus(c.stateCode) && m_camera < 0)
                m_camera = c.chnId;
        }
    }
    QVERIFY(m_camera > 0);
    CRecordParam p;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    // Keeps downloaded files inside the test's own data folder.
    p.downloadFolder = HalvernTest::dataDir() + QStringLiteral("downloads/");
    QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &p), 0);
    m_frame = new Frame;
    // Answers No to a question, so that no case waits for a user. downloadQuestion() puts in its
    // own handler for a while.
    m_frame->SetQuestionHandler([](const QString&) { return false; });
    m_bar = m_frame->Statue();
    m_tasks = m_bar->Tasks();
    QVERIFY(m_tasks);
    // The bar is the task window's parent and so deletes it; m_bar and m_tasks are not deleted
    // separately.
    QCOMPARE(m_tasks->parent(), m_bar);
    QVERIFY(m_tasks->isHidden());
}

void TaskStatusBarTest::cleanupTestCase()
{
    // The frame goes before the service it works with is shut down.
    delete m_frame;
    PopInfo::GetInstance()->CloseButton()->click();
    lib()->CleanupService();
}

// Delivers a download event to the task window as if the library had sent it. The event carries
// just the address of the local t, so it must be handled before this method returns; the cases
// rely on that and check the bar right after the call.
void TaskStatusBarTest::report(unsigned int id, int state)
{
    CDownloadTaskBean t;
    t.taskId = id;
    t.state = state;
    t.chnId = m_camera;
    HalvernTest::deliverEvent(
        m_tasks,
        CEventBean(SvcEvent::TASK_EVENT, 0, reinterpret_cast<long long>(&t), TASK_EVENT_DOWNLOAD));
}

// The skin's style sheet reaches the bar through these names only.
void TaskStatusBarTest::formNamesAndOrder()
{
    QCOMPARE(m_bar->objectName(), QString("status"));
    QCOMPARE(m_bar->height(), 40);
    auto* frame = m_bar->findChild<QFrame*>("FrameStatus");
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::NoFrame);
    auto* row = qobject_cast<QHBoxLayout*>(frame->layout());
    QVERIFY(row);
    QCOMPARE(row->contentsMargins(), QMargins(0, 1, 15, 0));
    QStringList order;
    // Spacers and nested layouts have no widget and are skipped, so the list holds the widgets of
    // the row from left to right.
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget())
            order << w->objectName();
    QCOMPARE(order, (QStringList{"FrameAlarm", "FrameAlarmPage", "MultiDown", "lblDownloading",
                                 "FrameTask", "tab_DownStatus"}));
    QCOMPARE(m_bar->AlarmButton()->toolTip(), QString("Latest Alarm"));
    QCOMPARE(m_bar->AlarmPageButton()->toolTip(), QString("Alarm Live View"));
    QCOMPARE(m_bar->MultiDownButton()->toolTip(), QString("Recording Download"));

    CustomProgressBar* bar = m_bar->DownloadProgress();
    QCOMPARE(bar->objectName(), QString("progressBar"));
    QCOMPARE(bar->parentWidget(), m_bar->DownloadStatus());
    // Equal minimum and maximum sizes fix the bar at 105 by 15.
    QCOMPARE(bar->minimumSize(), QSize(105, 15));
    QCOMPARE(bar->maximumSize(), QSize(105, 15));
    auto* progressLabel = m_bar->findChild<QLabel*>("labelDownProgress");
    QVERIFY(progressLabel);
    QCOMPARE(progressLabel->text(), QString("Download Progress:"));

    // The user label names the logged-in user from the start.
    auto* user = m_bar->findChild<QLabel*>("user");
    QVERIFY(user);
    QCOMPARE(user->text(), QString("admin"));
}

void TaskStatusBarTest::indicatorFollowsActivity()
{
    // isHidden() looks at the widget's own state. isVisible() would also need the frame to be
    // shown, which this class never asks for.
    QVERIFY(!m_bar->TaskButton()->isHidden());
    QVERIFY(m_bar->DownloadIndicator()->isHidden());
    QVERIFY(m_bar->DownloadStatus()->isHidden());
    QCOMPARE(m_bar->DownloadSpeed()->text(), QString("0.00kbps"));
    QCOMPARE(m_bar->TaskButton()->toolTip(), QString("Task Management"));

    // A waiting task already counts as active and is part of the total, hence 0/1 and the
    // indicator in place of the button.
    report(2001, DOWNLOAD_STATE_WAITING);
    QVERIFY(m_bar->TaskButton()->isHidden());
    QVERIFY(!m_bar->DownloadIndicator()->isHidden());
    QVERIFY(!m_bar->DownloadStatus()->isHidden());
    QCOMPARE(m_bar->DownloadProgress()->text(), QString("0/1"));

    // The same id updates the entry instead of adding one, so the total stays 1. With nothing
    // active the button comes back.
    report(2001, DOWNLOAD_STATE_FINISHED);
    QCOMPARE(m_bar->DownloadProgress()->text(), QString("1/1"));
    QVERIFY(!m_bar->TaskButton()->isHidden());
    QVERIFY(m_bar->DownloadIndicator()->isHidden());
    QVERIFY(m_bar->DownloadStatus()->isHidden());
}

// The value is done * 100 / total cut to a whole number: 1 of 3 gives 33 and 2 of 3 gives 66. A
// total of 0 gives 100 instead of a division by zero. The colour is an index for GetColor(), 76
// from half on and 75 below; "none" keeps 75 although its value is 100, so the colour cannot be
// derived from the value alone.
void TaskStatusBarTest::progressTexts_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("colour");
    QTest::newRow("none") << 0 << 0 << "0/0" << 100 << 75;
    QTest::newRow("half") << 1 << 2 << "1/2" << 50 << 76;
    QTest::newRow("third") << 1 << 3 << "1/3" << 33 << 75;
    QTest::newRow("two thirds") << 2 << 3 << "2/3" << 66 << 76;
}

void TaskStatusBarTest::progressTexts()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, colour);
    // Qt signals are public, so the bar can be given counts without any tasks behind them.
    emit m_tasks->sigUpdateDownProgress(done, total);
    QProgressBar* bar = m_bar->DownloadProgress();
    QCOMPARE(bar->text(), text);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->palette().color(QPalette::Active, QPalette::Text),
             StyleSheet::GetInstance()->GetColor(colour));
    // The disabled group is checked as well, so the text keeps its colour when the bar is
    // disabled.
    QCOMPARE(bar->palette().color(QPalette::Disabled, QPalette::Text),
             StyleSheet::GetInstance()->GetColor(colour));
}

// A speed of exactly 1000000 is still shown in kbps; the switch to Mbps comes above it. 999999 /
// 1000 is 999.999, which two decimals round to 1000.00, while 1500000 / 1000000 gives 1.50.
void TaskStatusBarTest::speedTexts_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0.00kbps";
    QTest::newRow("1.5M") << 1500000 << "1.50Mbps";
    QTest::newRow("1M") << 1000000 << "1000.00kbps";
    QTest::newRow("999999") << 999999 << "1000.00kbps";
}

void TaskStatusBarTest::speedTexts()
{
    QFETCH(int, speed);
    QFETCH(QString, text);
    emit m_tasks->sigUpdateDownSpeed(speed);
    QCOMPARE(m_bar->DownloadSpeed()->text(), text);
}

void TaskStatusBarTest::showingTheTaskWindow()
{
    // The signal is expected when the task window is shown and not when it is hidden, so the count
    // stays 1 after the second click.
    QSignalSpy hidePop(m_bar, &FrameStatue::hide_frame_pop);
    m_bar->TaskButton()->click();
    QVERIFY(m_tasks->isVisible());
    QCOMPARE(hidePop.size(), 1);
    m_bar->TaskButton()->click();
    QVERIFY(m_tasks->isHidden());
    QCOMPARE(hidePop.size(), 1);

    // The indicator toggles it as well.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent straight to the label, which receives it even while it is hidden, as it is with no
    // download active.
    QCoreApplication::sendEvent(m_bar->DownloadIndicator(), &press);
    QVERIFY(m_tasks->isVisible());
    QCoreApplication::sendEvent(m_bar->DownloadIndicator(), &press);
    QVERIFY(m_tasks->isHidden());

    // "View Task" of a batch notification opens the batch page.
    emit PopInfo::GetInstance()->show_task(2);
    QVERIFY(m_tasks->isVisible());
    QVERIFY(m_tasks->ConfigButton()->isChecked());
    // Three showings so far: by the button, by the indicator and by the notification.
    QCOMPARE(hidePop.size(), 3);
    // The window is already open here, so this has to change the page.
    emit PopInfo::GetInstance()->show_task(1);
    QVERIFY(m_tasks->DownloadButton()->isChecked());
    // Leaves the window hidden, as the case found it.
    m_tasks->hide();
}

void TaskStatusBarTest::skinChangeReplacesTheAnimation()
{
    QMovie* before = m_bar->DownloadIndicator()->movie();
    QVERIFY(before);
    QCOMPARE(before->fileName(), StyleSheet::GetInstance()->GetStyle(73));
    // An unrelated event must leave the very same movie object in place.
    HalvernTest::deliverEvent(m_bar, CEventBean(SvcEvent::DEVICE_STATUS, 0, 0, 0));
    QCOMPARE(m_bar->DownloadIndicator()->movie(), before);
    // From here on, before is used as an address only, since the old movie may have been deleted.
    HalvernTest::deliverEvent(m_bar, CEventBean(SvcEvent::SKIN_CHANGED, 0, 0, -1));
    QVERIFY(m_bar->DownloadIndicator()->movie() != before);
    QCOMPARE(m_bar->DownloadIndicator()->movie()->fileName(),
             StyleSheet::GetInstance()->GetStyle(73));
    // The new animation runs only while the indicator shows.
    QCOMPARE(m_bar->DownloadIndicator()->movie()->state() == QMovie::Running,
             m_bar->DownloadIndicator()->isVisible());
}

void TaskStatusBarTest::downloadQuestion()
{
    QStringList asked;
    bool answer = false;
    // Captures asked and answer by reference, so a later change of answer takes effect at once.
    // The handler has to be replaced before these locals go out of scope, which the last line of
    // the case does.
    m_frame->SetQuestionHandler([&](const QString& q) {
        asked << q;
        return answer;
    });
    QSignalSpy relogin(m_frame, &Frame::reloginRequested);
    const QString download("All current recording download task(s) will stop. Continue?");

    // Nothing running: exit asks whether to log out; switching asks nothing.
    m_frame->OnExit();
    m_frame->OnSwitchUser();
    // One question for two calls: leaving asks and is answered No, while switching goes straight
    // to the request for a new login.
    QCOMPARE(asked, QStringList{"Are you sure you want to log out?"});
    QCOMPARE(relogin.size(), 1);

    asked.clear();
    report(2002, DOWNLOAD_STATE_WAITING);
    m_frame->OnExit();
    QCloseEvent close;
    QCoreApplication::sendEvent(m_frame, &close);
    // A close event starts out as accepted, so this shows that the frame turned it down after the
    // No.
    QVERIFY(!close.isAccepted());
    m_frame->OnSwitchUser();
    m_frame->OnSwitchCloudDev();
    // One question each for exit, close, user switch and cloud switch, and all four were stopped
    // by the No.
    QCOMPARE(asked, (QStringList{download, download, download, download}));
    QCOMPARE(relogin.size(), 1);
    // Lock asks nothing; a Yes lets the switch go on.
    m_frame->OnLockUser();
    answer = true;
    m_frame->OnSwitchCloudDev();
    // The fifth question belongs to the cloud switch; the lock before it added none.
    QCOMPARE(asked.size(), 5);
    // One request from before, one from the lock and one from the cloud switch that was allowed.
    QCOMPARE(relogin.size(), 3);
    QCOMPARE(relogin.last(), (QList<QVariant>{2, -1}));
    // Ends task 2002. Left active, it would satisfy the wait for a running download in
    // closingTabsStopsDownloads() too early.
    report(2002, DOWNLOAD_STATE_NO_RECORDING);
    m_frame->SetQuestionHandler([](const QString&) { return false; });
}

void TaskStatusBarTest::closingTabsStopsDownloads()
{
    // The span is one hour long and ends a day ago, so it lies well in the past.
    const int to = int(QDateTime::currentSecsSinceEpoch()) - 86400;
    QCOMPARE(lib()->AvRecordStartDownload(m_camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                          to - 3600, to, DOWNLOAD_SPEED_NORMAL),
             0);
    // The task is reported through events after the start has returned, so the state is polled for
    // up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_tasks->HasActiveDownload(), 30000);
    QVERIFY(!m_bar->DownloadStatus()->isHidden());
    // Kept to show after the stop that the first entry is still the same task.
    const unsigned int id = m_tasks->TaskList().first().task.taskId;
    // Closing the tabs (on exit and on the log-out before a new login) stops
    // every running download; the entries stay, as the library reports them.
    m_frame->closeAllTabs();
    // Stopping is reported later as well, so this waits before the state is read.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tasks->HasActiveDownload(), 30000);
    QCOMPARE(m_tasks->TaskList().first().task.taskId, id);
    QCOMPARE(m_tasks->TaskList().first().task.state, int(DOWNLOAD_STATE_STOPPED));
    // Clears the stopped task from the library at the end of the case.
    lib()->AvRecordDownloadTaskClear(id);
}

HALVERN_TEST_MAIN(TaskStatusBarTest)
#include "tst_task_status_bar.moc"
