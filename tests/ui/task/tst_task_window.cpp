// The task window: the task list kept from the library's task events, the
// four state pages with their counts, hover buttons and status button, the
// signals for the status bar (activity, progress, speed), the notifications,
// the row and status buttons on checked tasks, real downloads of the library
// followed to their end, stopped and deleted, and the batch configuration tree.
// Downloads and the speed timer run on a clock the test moves.

#include "library_under_test.h"
#include "task/task_window.h"

#include "../../../svc/src/batch_tasks.h"
#include "common/clock_timer.h"
#include "dialogs/pop_info.h"
#include "fake_clock.h"
#include "library_events.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "task/task_tree.h"
#include "test_env.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <future>

using HalvernTest::lib;

namespace {

// Notifications as they reach the pop-up's history.
struct Notices
{
    // The connection has no receiver object, so Qt cannot end it by itself when this object dies.
    // The handle is kept in conn and the destructor disconnects with it; otherwise the pop-up, a
    // singleton, would go on calling a lambda whose this is gone.
    Notices()
    {
        conn = QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                                [this](PopMsg& m) { msgs.append(m); });
    }
    ~Notices() { QObject::disconnect(conn); }
    // Sends the waiting messages to the history and returns all seen so far.
    QList<PopMsg> take()
    {
        PopInfo::GetInstance()->CloseButton()->click();
        QList<PopMsg> out;
        // The swap empties msgs, so each call returns just the messages that arrived since the
        // previous one. Tests also call take() and ignore the result to drop creation notices
        // before the step they want to look at.
        out.swap(msgs);
        return out;
    }
    QList<PopMsg> msgs;
    QMetaObject::Connection conn;
};

// file: URLs the window asks the desktop to open.
class Opener : public QObject
{
    Q_OBJECT
public:
    // The handler is named by a string and found through the meta-object system, so open() has to
    // stay a slot with exactly one QUrl parameter, and the class needs Q_OBJECT.
    Opener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unregistering here keeps QDesktopServices from calling into a destroyed object when a later
    // test opens a file: URL.
    ~Opener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Builds a report as the library would send it. The folder ends with a separator and the file name
// follows from the id, so id 1002 gives "fake/task_1002.mp4" under the data directory. The handle
// is left as the bean sets it, so these tasks stand for no real download.
CDownloadTaskBean task(unsigned int id, int state, CHN_ID chn, int progress = 0)
{
    CDownloadTaskBean t;
    t.taskId = id;
    t.state = state;
    t.chnId = chn;
    t.progress = progress;
    t.folder = HalvernTest::dataDir() + QStringLiteral("fake/");
    t.fileName = QStringLiteral("task_%1.mp4").arg(id);
    return t;
}

QStringList pageTexts(TaskWindow* w)
{
    QStringList out;
    for (int i = 0; i < w->PageList()->count(); ++i)
        out << w->PageList()->item(i)->text();
    return out;
}

// Keeps the order of the list, so a comparison with its result also checks the sorting, not only
// the membership.
QList<unsigned int> idsOf(const DownloadTaskList& list)
{
    QList<unsigned int> out;
    for (const DownloadTaskEntry& e : list)
        out << e.task.taskId;
    return out;
}

} // namespace

// The library and the clock are shared by all tests, while the window is built anew for each test
// and each data row. Tests therefore start with an empty task list but must not rely on the
// library being untouched.
class TaskWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void builtAsDescribed();
    void tabs();
    void newWaitingTaskStartsTheIndicator();
    void reportsOfKnownAndUnknownTasks();
    void timerRunsWhileTasksMayResume();
    void pagesButtonsAndTexts_data();
    void pagesButtonsAndTexts();
    void statusButtonActsOnCheckedTasksOfThePage();
    void rowButtonsActOnThePressedRow();
    void openFolderFindsTheFile();
    void realDownloadFollowedToTheEnd();
    void deleteAndStopAllReachTheLibrary();
    void batchRowsOrderAndExpansion();
    void batchResultsAndSummary();
    void batchStopZone();

private:
    void report(const CDownloadTaskBean& t);
    void switchTo(int item);
    CHN_ID channelOf(const std::string& deviceName, std::string* name = nullptr);

    // Created before the library starts and deleted after it has been cleaned up, so that it
    // outlives every library thread that waits on it.
    HalvernTest::FakeClock* m_clock = nullptr;
    TaskWindow* m_w = nullptr;
    // -1 is also what channelOf() returns on failure, so the check for a value above 0 in
    // initTestCase() covers both a camera never looked up and one not found.
    CHN_ID m_camera = -1;
    CHN_ID m_camera2 = -1;
    std::string m_cameraName;
};

// Goes through the encoders and takes the first video channel of the first device with this name.
// Returns -1 when no device matches or the match has no video channel; name is written only on
// success.
CHN_ID TaskWindowTest::channelOf(const std::string& deviceName, std::string* name)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != deviceName)
            continue;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        if (chans.empty())
            return -1;
        if (name)
            *name = chans.front().name;
        return chans.front().chnId;
    }
    return -1;
}

void TaskWindowTest::initTestCase()
{
    qRegisterMetaType<PopMsg>();
    m_clock = new HalvernTest::FakeClock;
    // A small recorded stream: the downloads read hours of recorded minutes.
    HalvernTest::writeVideo({{QStringLiteral("RecordStream"), QStringLiteral("160x96@5,48")}});
    // The downloads are the only threads on the test's clock: no door
    // passages or simulated alarms pace themselves on it meanwhile.
    HalvernTest::writeSite({});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_camera = channelOf("Camera 01", &m_cameraName);
    m_camera2 = channelOf("Camera 02");
    // A failure here ends initTestCase(), and QtTest then skips all test functions, so the tests
    // can use the channels without checking them again.
    QVERIFY(m_camera > 0 && m_camera2 > 0 && !m_cameraName.empty());
    CRecordParam p;
    // The whole record configuration is read first and written back with one field changed, so the
    // other settings keep their values. The folder lies in the test's data directory, which keeps
    // real downloads away from the user's files.
    QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    p.downloadFolder = HalvernTest::dataDir() + QStringLiteral("downloads/");
    QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &p), 0);
}

void TaskWindowTest::init()
{
    // Every test starts with the library's threads held on the clock. They get on only when a test
    // lets them, with allowThreads() or runThreads().
    m_clock->holdThreads();
    m_w = new TaskWindow;
}

void TaskWindowTest::cleanup()
{
    delete m_w;
    m_w = nullptr;
    // The pop-up outlives the window. Closing it moves leftover messages to the history while no
    // Notices object is listening, so the next test's first take() does not return them.
    PopInfo::GetInstance()->CloseButton()->click();
}

void TaskWindowTest::cleanupTestCase()
{
    lib()->CleanupService();
    delete m_clock; // after the library's download threads have ended
    m_clock = nullptr;
}

// Hands one task report to the window in the form the library uses: the event carries the address
// of the bean as an integer. The bean is a local copy, so the window has to be done with it when
// this returns; callers check the result right away, without waiting.
void TaskWindowTest::report(const CDownloadTaskBean& t)
{
    CDownloadTaskBean copy = t;
    HalvernTest::deliverEvent(m_w,
                              CEventBean(SvcEvent::TASK_EVENT, 0,
                                         reinterpret_cast<long long>(&copy), TASK_EVENT_DOWNLOAD));
}

// The argument is the row in the page list: 0 downloading, 1 waiting, 2 stopped, 3 completed. It
// is not the item's type, which numbers the last three rows the other way round.
void TaskWindowTest::switchTo(int item)
{
    m_w->slotSwitchWindows(m_w->PageList()->item(item));
}

void TaskWindowTest::builtAsDescribed()
{
    QCOMPARE(m_w->size(), QSize(983, 605));
    for (const char* name : {"TaskWndDefBk", "TaskWndPanelFrame", "DevListWidget",
                             "LeftBorderFrame", "TopBorderFrame"})
        QVERIFY2(m_w->findChild<QWidget*>(name), name);
    QCOMPARE(m_w->ConfigButton()->objectName(), QString("TaskWndBtn"));
    QCOMPARE(m_w->DownloadButton()->objectName(), QString("TaskWndBtn"));
    QCOMPARE(m_w->PageList()->objectName(), QString("DevListWidget"));
    QVERIFY(m_w->DownloadButton()->isChecked());
    QVERIFY(m_w->CloseButton()->isDefault());
    QVERIFY(m_w->BatchPage()->isHidden());
    QCOMPARE(pageTexts(m_w),
             (QStringList{"Downloading (0)", "Waiting (0)", "Stopped (0)", "Completed (0)"}));
    QList<int> types;
    for (int i = 0; i < 4; ++i)
        types << m_w->PageList()->item(i)->type();
    // Row and type differ on purpose in this check: waiting is row 1 with type 3, completed is row
    // 3 with type 1. Code that takes one for the other would work only for rows 0 and 2.
    QCOMPARE(types, (QList<int>{0, 3, 2, 1}));
    QCOMPARE(m_w->Table()->GetOperationTypes(),
             (QList<TABLEVIEW_OPERAT_TYPE>{OPERAT_STOP, OPERAT_OPEN_FOLDER, OPERAT_DELETE2}));
    QCOMPARE(m_w->Table()->columnWidth(1), 220);
    QCOMPARE(m_w->StatusButton()->text(), QString("Stop"));
    QCOMPARE(m_w->CurrentPage(), 0);
    QVERIFY(!m_w->SpeedTimer()->isActive());
    QVERIFY(!m_w->HasActiveDownload());
}

void TaskWindowTest::tabs()
{
    // Tab numbers 2 and 3 both lead to the batch page, 0 and 1 both to the download page.
    m_w->ShowTab(2);
    QVERIFY(m_w->DownloadPage()->isHidden());
    QVERIFY(!m_w->BatchPage()->isHidden());
    QVERIFY(m_w->ConfigButton()->isChecked() && !m_w->DownloadButton()->isChecked());
    // Going back to the download page first makes the next call prove something: without it the
    // batch page would already be showing and ShowTab(3) could do nothing unnoticed.
    m_w->ShowTab(0);
    m_w->ShowTab(3);
    QVERIFY(m_w->ConfigButton()->isChecked());
    m_w->DownloadButton()->click();
    QVERIFY(!m_w->DownloadPage()->isHidden());
    QVERIFY(m_w->BatchPage()->isHidden());
    m_w->ConfigButton()->click();
    QVERIFY(m_w->DownloadPage()->isHidden());
    m_w->ShowTab(1);
    QVERIFY(m_w->DownloadButton()->isChecked());
    QVERIFY(m_w->BatchPage()->isHidden());
    // Close only hides; tasks go on.
    m_w->show();
    m_w->CloseButton()->click();
    QVERIFY(m_w->isHidden());
}

void TaskWindowTest::newWaitingTaskStartsTheIndicator()
{
    Notices notices;
    QSignalSpy status(m_w, &TaskWindow::update_status);
    QSignalSpy speed(m_w, &TaskWindow::sigUpdateDownSpeed);
    QSignalSpy progress(m_w, &TaskWindow::sigUpdateDownProgress);
    report(task(1001, DOWNLOAD_STATE_FINISHED, m_camera)); // unknown, not waiting: dropped
    QVERIFY(m_w->TaskList().isEmpty());
    report(task(1001, DOWNLOAD_STATE_WAITING, m_camera));
    report(task(1002, DOWNLOAD_STATE_WAITING, m_camera2));
    // New tasks go to the front, so the first one reported is last() from here on. Several tests
    // rely on this to find a task in the list.
    QCOMPARE(idsOf(m_w->TaskList()), (QList<unsigned int>{1002, 1001}));
    QCOMPARE(m_w->TaskList().last().chnName, m_cameraName);
    QCOMPARE(pageTexts(m_w)[1], QString("Waiting (2)"));
    QVERIFY(m_w->HasActiveDownload());
    // The status signal marks the change from idle to active. The second waiting task does not
    // change that, so there is one signal for two tasks.
    QCOMPARE(status.size(), 1);
    // The clock has not moved, so this single signal does not come from a timer tick. It is sent
    // at the start and reports a speed of 0.
    QCOMPARE(speed.size(), 1);
    QCOMPARE(speed.first().at(0).toInt(), 0);
    QVERIFY(m_w->SpeedTimer()->isActive());
    QCOMPARE(m_w->SpeedTimer()->interval(), 2000);
    // The pair is the number of finished tasks followed by the number of all tasks, here none of
    // two.
    QCOMPARE(progress.last(), (QList<QVariant>{0, 2}));

    // The waiting page shows the newest first.
    switchTo(1);
    QCOMPARE(idsOf(m_w->ShownList()), (QList<unsigned int>{1002, 1001}));

    const QList<PopMsg> msgs = notices.take();
    // Two messages for three reports: the dropped one for the unknown finished task announces
    // nothing. Unlike the task list, the messages come oldest first, so msgs[0] belongs to task
    // 1001 and its camera.
    QCOMPARE(msgs.size(), 2);
    QCOMPARE(msgs[0].text, QString("A recording download task is created(%1).")
                               .arg(QString::fromStdString(m_cameraName)));
    QCOMPARE(msgs[0].type, 3);
    // The value is the tab that belongs to the notice. 1 is a number ShowTab() takes for the
    // download page, as 2 in the batch notice is one for the batch page.
    QCOMPARE(msgs[0].value, 1);

    // A channel the library does not know leaves the name empty.
    report(task(1003, DOWNLOAD_STATE_WAITING, SvcMakeChannelId(9999, 1)));
    QCOMPARE(m_w->TaskList().first().chnName, std::string());
    QCOMPARE(notices.take().first().text, QString("A recording download task is created()."));
}

void TaskWindowTest::reportsOfKnownAndUnknownTasks()
{
    Notices notices;
    report(task(1001, DOWNLOAD_STATE_WAITING, m_camera));
    report(task(1002, DOWNLOAD_STATE_WAITING, m_camera));
    QCOMPARE(notices.take().size(), 2);
    QSignalSpy progress(m_w, &TaskWindow::sigUpdateDownProgress);
    CDownloadTaskBean running = task(1001, DOWNLOAD_STATE_DOWNLOADING, m_camera, 40);
    running.fileName = QStringLiteral("renamed.mp4");
    report(running);
    QCOMPARE(m_w->TaskList().last().task.progress, 40);
    QCOMPARE(m_w->TaskList().last().task.fileName, QString("renamed.mp4"));
    QCOMPARE(m_w->TaskList().last().chnName, m_cameraName); // the name stays
    // No page was chosen in this test, so this also shows that a fresh window lists the
    // downloading page and that a state change refreshes it.
    QCOMPARE(m_w->ShownList().size(), 1);                   // downloading page
    QVERIFY(notices.take().isEmpty());

    // Finished and stopped are announced every time they arrive.
    report(task(1001, DOWNLOAD_STATE_FINISHED, m_camera, 100));
    report(task(1001, DOWNLOAD_STATE_FINISHED, m_camera, 100));
    report(task(1002, DOWNLOAD_STATE_STOPPED, m_camera, 10));
    const QString name = QString::fromStdString(m_cameraName);
    QList<QString> texts;
    for (const PopMsg& m : notices.take())
        texts << m.text;
    QCOMPARE(texts, (QList<QString>{QString("Recording download(%1) completed.").arg(name),
                                    QString("Recording download(%1) completed.").arg(name),
                                    QString("Recording download(%1) stopped.").arg(name)}));
    // Two reports of the same finished task count once, since the numbers are taken from the list
    // and not from the events. The stopped task is part of the total but not of the finished ones,
    // hence 1 of 2.
    QCOMPARE(progress.last(), (QList<QVariant>{1, 2}));

    // No recording: off every page, still counted in the total.
    report(task(1002, DOWNLOAD_STATE_NO_RECORDING, m_camera));
    QCOMPARE(pageTexts(m_w),
             (QStringList{"Downloading (0)", "Waiting (0)", "Stopped (0)", "Completed (1)"}));
    QCOMPARE(progress.last(), (QList<QVariant>{1, 2}));
    for (int item = 0; item < 4; ++item) {
        switchTo(item);
        QVERIFY(!idsOf(m_w->ShownList()).contains(1002));
    }
    // Other sub-kinds and codes, and a missing payload, are dropped: the
    // list is not even refreshed.
    const int refreshes = progress.size();
    // The payload 1 is no usable address, so an unknown sub-kind has to be rejected before the
    // payload is read; reading it first would crash here.
    HalvernTest::deliverEvent(m_w, CEventBean(SvcEvent::TASK_EVENT, 0, 1, 9));
    HalvernTest::deliverEvent(m_w, CEventBean(SvcEvent::TASK_EVENT, 0, 0, TASK_EVENT_DOWNLOAD));
    HalvernTest::deliverEvent(m_w, CEventBean(SvcEvent::DEVICE_STATUS, 0, 0, 0));
    QCOMPARE(progress.size(), refreshes);
}

void TaskWindowTest::timerRunsWhileTasksMayResume()
{
    QSignalSpy status(m_w, &TaskWindow::update_status);
    report(task(1001, DOWNLOAD_STATE_WAITING, m_camera));
    report(task(1002, DOWNLOAD_STATE_WAITING, m_camera));
    QCOMPARE(status.size(), 1);
    report(task(1001, DOWNLOAD_STATE_STOPPED, m_camera));
    report(task(1002, DOWNLOAD_STATE_FINISHED, m_camera));
    // A stopped task may be resumed: the timer goes on, without a status change.
    QVERIFY(!m_w->HasActiveDownload());
    // The timer does not follow HasActiveDownload(): it also runs for a list that holds nothing
    // but stopped and finished tasks, as long as one is stopped.
    QVERIFY(m_w->SpeedTimer()->isActive());
    QCOMPARE(status.size(), 1);
    QSignalSpy speed(m_w, &TaskWindow::sigUpdateDownSpeed);
    // Stops one millisecond short of the 2000 ms interval and then adds the last one, which pins
    // the tick to the exact moment. Only the test moves this clock, so a slow machine cannot shift
    // it.
    m_clock->advance(1999);
    QCOMPARE(speed.size(), 0);
    m_clock->advance(1); // two seconds after the first task
    QCOMPARE(speed.size(), 1);
    QCOMPARE(speed.last().at(0).toInt(), 0);

    // Deleting the stopped task ends it at the next count.
    switchTo(2);
    // CheckedIds() gives access to the model's own list, so a test can set the marks directly
    // instead of clicking on check boxes.
    m_w->Model()->CheckedIds() = {1001};
    m_w->slotDelete();
    // Only the finished task 1002 is left, and that cannot go on. The count made by the deletion
    // stops the timer and sends the second status signal, which did not come when the last task
    // left the active states.
    QVERIFY(!m_w->SpeedTimer()->isActive());
    QCOMPARE(status.size(), 2);
    QCOMPARE(idsOf(m_w->TaskList()), (QList<unsigned int>{1002}));
}

void TaskWindowTest::pagesButtonsAndTexts_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<TABLEVIEW_OPERAT_TYPE>>("buttons");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<unsigned int>>("shown");
    // The downloading and waiting pages share these buttons. A stopped task can be played and
    // resumed but not stopped again; a completed one can be neither stopped nor resumed.
    const QList<TABLEVIEW_OPERAT_TYPE> stop{OPERAT_STOP, OPERAT_OPEN_FOLDER, OPERAT_DELETE2};
    QTest::newRow("downloading") << 0 << stop << "Stop Download" << QList<unsigned int>{1003};
    QTest::newRow("waiting") << 1 << stop << "Stop Download" << QList<unsigned int>{1004, 1001};
    QTest::newRow("stopped") << 2
                             << QList<TABLEVIEW_OPERAT_TYPE>{OPERAT_PLAY, OPERAT_RESUME,
                                                             OPERAT_OPEN_FOLDER, OPERAT_DELETE2}
                             << "Start Download" << QList<unsigned int>{1002};
    QTest::newRow("completed") << 3
                               << QList<TABLEVIEW_OPERAT_TYPE>{OPERAT_PLAY, OPERAT_OPEN_FOLDER,
                                                               OPERAT_DELETE2}
                               << "Clear All" << QList<unsigned int>{1005};
}

void TaskWindowTest::pagesButtonsAndTexts()
{
    QFETCH(int, item);
    QFETCH(QList<TABLEVIEW_OPERAT_TYPE>, buttons);
    QFETCH(QString, text);
    QFETCH(QList<unsigned int>, shown);
    // Every task is reported as waiting first, because a task the window does not know yet is
    // dropped in any other state tried here. The reports below then spread the five over the
    // pages: 1003 downloading, 1004 and 1001 waiting, 1002 stopped, 1005 completed.
    for (unsigned int id = 1001; id <= 1005; ++id)
        report(task(id, DOWNLOAD_STATE_WAITING, m_camera));
    report(task(1002, DOWNLOAD_STATE_STOPPED, m_camera));
    report(task(1003, DOWNLOAD_STATE_DOWNLOADING, m_camera));
    report(task(1005, DOWNLOAD_STATE_FINISHED, m_camera));
    switchTo(item);
    QCOMPARE(m_w->Table()->GetOperationTypes(), buttons);
    QCOMPARE(m_w->StatusButton()->text(), text);
    QCOMPARE(idsOf(m_w->ShownList()), shown);
    QCOMPARE(m_w->Model()->rowCount(), shown.size());
    QCOMPARE(pageTexts(m_w),
             (QStringList{"Downloading (1)", "Waiting (2)", "Stopped (1)", "Completed (1)"}));
}

void TaskWindowTest::statusButtonActsOnCheckedTasksOfThePage()
{
    Notices notices;
    QPushButton* button = m_w->StatusButton();
    // Nothing is checked anywhere, which is the case that asks for a selection. Marks that exist
    // only on other pages are treated differently further down: the button then stays silent.
    button->click();
    QCOMPARE(notices.take().first().text, QString("Please select at least one record."));

    for (unsigned int id = 1001; id <= 1003; ++id)
        report(task(id, DOWNLOAD_STATE_WAITING, m_camera));
    report(task(1001, DOWNLOAD_STATE_FINISHED, m_camera, 100));
    report(task(1002, DOWNLOAD_STATE_FINISHED, m_camera, 100));
    notices.take();

    // Marks belong to ids and survive page switches.
    switchTo(3);
    m_w->Model()->CheckAll();
    QCOMPARE(m_w->Model()->CheckedIds().size(), 2);
    switchTo(1);
    switchTo(3);
    // The rows were replaced twice since CheckAll(), so the mark on row 0 can only come from
    // looking up the task's id in the checked list.
    QCOMPARE(m_w->Model()->data(m_w->Model()->index(0, 0), Qt::CheckStateRole).toInt(),
             int(Qt::Checked));
    // On another page, only other pages' tasks checked: nothing, no message.
    switchTo(1);
    button->click();
    QCOMPARE(m_w->TaskList().size(), 3);
    QVERIFY(notices.take().isEmpty());
    QCOMPARE(m_w->Model()->CheckedIds().size(), 2);
    // "Clear All" on the completed page removes the checked finished tasks.
    switchTo(3);
    button->click();
    // Task 1003 is still waiting and was never checked, so it survives although the button says
    // "Clear All": the button works on checked tasks, not on the whole page.
    QCOMPARE(idsOf(m_w->TaskList()), (QList<unsigned int>{1003}));
    QCOMPARE(pageTexts(m_w)[3], QString("Completed (0)"));
}

void TaskWindowTest::rowButtonsActOnThePressedRow()
{
    Opener opener;
    for (unsigned int id = 1001; id <= 1003; ++id) {
        report(task(id, DOWNLOAD_STATE_WAITING, m_camera));
        report(task(id, DOWNLOAD_STATE_FINISHED, m_camera, 100));
    }
    switchTo(3);
    // Nothing checked: a row button does nothing.
    m_w->slotPlay();
    QVERIFY(opener.urls.isEmpty());

    TableViewEx* view = m_w->Table();
    m_w->show();
    // The view needs a size with room for three rows; visualRect() and the click below work on the
    // actual layout.
    view->resize(800, 300);
    m_w->Model()->CheckAll();
    QCOMPARE(m_w->Model()->CheckedIds().size(), 3);
    // A press on the second row outside the check column checks it alone.
    const QRect cell = view->visualRect(m_w->Model()->index(1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The press replaces the three marks by the pressed row. That is how a row button finds its
    // task: slotPlay() and slotDelete() take no row and act on the checked ids.
    QCOMPARE(m_w->Model()->CheckedIds(), (QList<unsigned int>{1002}));
    m_w->slotPlay();
    QCOMPARE(opener.urls.size(), 1);
    QCOMPARE(opener.urls.first().toLocalFile(),
             HalvernTest::dataDir() + QStringLiteral("fake/task_1002.mp4"));
    m_w->slotDelete();
    QCOMPARE(idsOf(m_w->TaskList()), (QList<unsigned int>{1003, 1001}));
    m_w->hide();
}

void TaskWindowTest::openFolderFindsTheFile()
{
    // The file browser is asked for the folder of a file it should show
    // (without a trailing separator) or for the task's folder as stored (with one).
    Opener opener;
    const QString folder = HalvernTest::dataDir() + QStringLiteral("fake/");
    QVERIFY(QDir().mkpath(folder));
    // cleanPath() drops the trailing separator, so the two possible answers differ by one
    // character: ".../fake" when the file was found and ".../fake/" when only the stored folder
    // was used.
    const QString shown = QDir::cleanPath(folder);
    // Brings a task into the given state, checks it, switches to the page that lists it and
    // returns the path the desktop was asked for. "none" stands for no request or more than one,
    // so a double opening fails the comparison too.
    auto openFor = [&](unsigned int id, int state) {
        report(task(id, DOWNLOAD_STATE_WAITING, m_camera));
        report(task(id, state, m_camera));
        m_w->Model()->CheckedIds() = {id};
        switchTo(state == DOWNLOAD_STATE_DOWNLOADING ? 0
                 : state == DOWNLOAD_STATE_WAITING   ? 1
                 : state == DOWNLOAD_STATE_STOPPED   ? 2
                                                     : 3);
        opener.urls.clear();
        m_w->slotOpen();
        return opener.urls.size() == 1 ? opener.urls.first().toLocalFile() : QString("none");
    };
    // A running download is still written without its extension.
    QFile partial(folder + QStringLiteral("task_1101"));
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.close();
    // The file on disk is "task_1101" while the task's name is "task_1101.mp4", so this passes
    // only if the window looks for the name without its extension.
    QCOMPARE(openFor(1101, DOWNLOAD_STATE_DOWNLOADING), shown);
    QCOMPARE(openFor(1102, DOWNLOAD_STATE_DOWNLOADING), folder); // nothing there yet
    QFile done(folder + QStringLiteral("task_1103.mp4"));
    QVERIFY(done.open(QIODevice::WriteOnly));
    done.close();
    QCOMPARE(openFor(1103, DOWNLOAD_STATE_FINISHED), shown);
    QCOMPARE(openFor(1104, DOWNLOAD_STATE_FINISHED), folder); // file gone
    QFile waiting(folder + QStringLiteral("task_1105.mp4"));
    QVERIFY(waiting.open(QIODevice::WriteOnly));
    waiting.close();
    // The file does exist here, unlike for 1102 and 1104, so the result shows that a waiting
    // task's file is not looked for at all.
    QCOMPARE(openFor(1105, DOWNLOAD_STATE_WAITING), folder); // always the folder
}

void TaskWindowTest::realDownloadFollowedToTheEnd()
{
    QSignalSpy progress(m_w, &TaskWindow::sigUpdateDownProgress);
    QSignalSpy speed(m_w, &TaskWindow::sigUpdateDownSpeed);
    // The range ends an hour in the past, so all of it is recorded time whenever the test runs.
    const int to = int(QDateTime::currentSecsSinceEpoch()) - 3600;
    // 20 s of recording at the normal pace: a little over a second.
    QCOMPARE(lib()->AvRecordStartDownload(m_camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, to - 20,
                                          to, DOWNLOAD_SPEED_NORMAL),
             0);
    // This task comes from the library itself, so it arrives only while events are processed. The
    // macro runs the event loop between its tries; a plain comparison would see an empty list.
    QTRY_COMPARE_WITH_TIMEOUT(m_w->TaskList().size(), 1, 5000);
    QCOMPARE(m_w->TaskList().first().chnName, m_cameraName);
    // init() held the download's thread until here, so the entry could be checked before the
    // download could finish. The allowance is in clock milliseconds, well above the little over a
    // second the download takes.
    m_clock->allowThreads(60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_w->TaskList().first().task.state, int(DOWNLOAD_STATE_FINISHED),
                              20000);
    QCOMPARE(progress.last(), (QList<QVariant>{1, 1}));
    const CDownloadTaskBean done = m_w->TaskList().first().task;
    QVERIFY(QFile::exists(done.folder + done.fileName));
    QVERIFY(!m_w->HasActiveDownload());
    QVERIFY(!m_w->SpeedTimer()->isActive());
    QVERIFY(speed.size() >= 1);
}

void TaskWindowTest::deleteAndStopAllReachTheLibrary()
{
    // A day back, with each of the three ranges an hour before the previous one. At 1800 s each
    // they do not overlap: the second runs from to - 5400 to to - 3600.
    const int to = int(QDateTime::currentSecsSinceEpoch()) - 86400;
    // Half an hour each at the normal pace: they run throughout the test.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lib()->AvRecordStartDownload(i == 1 ? m_camera2 : m_camera, SVC_RECORD_SRC_DEVICE,
                                              RECORD_TYPE_ALL, to - 1800 - i * 3600, to - i * 3600,
                                              DOWNLOAD_SPEED_NORMAL),
                 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_w->TaskList().size(), 3, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(m_w->TaskList().begin(), m_w->TaskList().end(),
                                         [](const DownloadTaskEntry& e) {
                                             return e.task.state == DOWNLOAD_STATE_DOWNLOADING;
                                         }),
                             5000);
    // Two seconds on, the summed rate of the running downloads reaches the
    // status bar.
    QSignalSpy speed(m_w, &TaskWindow::sigUpdateDownSpeed);
    // Each download first makes the recorded minutes it copies, then paces
    // its bytes on the clock.
    QVERIFY(m_clock->waitBlocked(3, 60000));
    QVERIFY(m_clock->runThreads(2000, 3));
    // 2000 ms are exactly one timer interval, so there is one tick and one signal.
    QCOMPARE(speed.size(), 1);
    int sum = 0;
    for (const DownloadTaskEntry& e : m_w->TaskList()) {
        int rate = 0;
        QCOMPARE(lib()->AvGetRecordDownloadSpeed(e.task.handle, rate), 0);
        // Without this check the comparison of the sums would also pass if both sides were 0.
        QVERIFY(rate > 0);
        sum += rate;
    }
    QCOMPARE(speed.last().at(0).toInt(), sum);

    // Delete a running one: stopped and cleared in the library, gone at once.
    switchTo(0);
    // A copy, not a reference: the deletion removes the entry from the list, and its id and handle
    // are still needed for the checks after it.
    const DownloadTaskEntry victim = m_w->ShownList().first();
    m_w->Model()->CheckedIds() = {victim.task.taskId};
    m_w->slotDelete();
    QVERIFY(!idsOf(m_w->TaskList()).contains(victim.task.taskId));
    int rate = 0;
    // The library no longer knows the task by its handle, nor by its id in the next check. This
    // shows that the window cleared it there and did not just drop its own row.
    QCOMPARE(lib()->AvGetRecordDownloadSpeed(victim.task.handle, rate), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AvRecordDownloadTaskClear(victim.task.taskId), int(SvcErr::NOT_FOUND));

    // Stop all: the entries stay and turn stopped as the library reports.
    m_w->StopAllDownloads();
    QTRY_COMPARE_WITH_TIMEOUT(pageTexts(m_w)[2], QString("Stopped (2)"), 5000);
    QCOMPARE(m_w->TaskList().size(), 2);
    QVERIFY(!m_w->HasActiveDownload());

    // Resumed from the stopped page: queued again and running.
    switchTo(2);
    m_w->Model()->CheckAll();
    m_w->StatusButton()->click();
    // The button clears the marks once it has acted, so a second press would not resume the same
    // tasks again.
    QVERIFY(m_w->Model()->CheckedIds().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(pageTexts(m_w)[0], QString("Downloading (2)"), 5000);
    for (const DownloadTaskEntry& e : m_w->TaskList())
        lib()->AvRecordDownloadTaskClear(e.task.taskId);
}

void TaskWindowTest::batchRowsOrderAndExpansion()
{
    TaskTreeModel* model = m_w->TreeModel();
    TaskTreeViewEx* view = m_w->Tree();
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    QVERIFY(devices.size() >= 2);
    Notices notices;
    m_w->AddBatchTask(5, {devices.front(), 424242});
    // The pointer is kept to show later that adding batches moves this item to another row but
    // does not create it anew.
    TaskTreeItem* first = model->Root()->Child(0);
    QCOMPARE(first->ChildCount(), 2);
    CDeviceBean d;
    lib()->DevGetElement(devices.front(), d);
    QCOMPARE(first->Child(0)->title, QString::fromStdString(d.model + d.address));
    QCOMPARE(first->Child(0)->statusText, QString("Waiting"));
    // State 1 is a device without an answer yet. The other tests show the two results: 0 for
    // success and 2 for failure.
    QCOMPARE(first->Child(0)->state, 1);
    QCOMPARE(first->Child(1)->title, QString()); // unknown device: empty record
    QVERIFY(view->isExpanded(model->index(0, 0)));
    QVERIFY(first->expanded);

    // The operator collapses it; a second batch comes first and expanded,
    // the collapsed one stays collapsed.
    view->collapse(model->index(0, 0));
    // Collapsing in the view is written to the item. The flag on the item is what can restore the
    // row after the tree is rebuilt for another batch.
    QVERIFY(!first->expanded);
    m_w->AddBatchTask(6, {devices.back()});
    QCOMPARE(model->Root()->Child(0)->batchId, 6);
    QCOMPARE(model->Root()->Child(1), first);
    QVERIFY(view->isExpanded(model->index(0, 0)));
    QVERIFY(!view->isExpanded(model->index(1, 0)));
    // An empty batch gets a hidden row; a result keeps the expansion too.
    m_w->AddBatchTask(7, {});
    QVERIFY(view->isRowHidden(0, QModelIndex()));
    QVERIFY(!view->isRowHidden(1, QModelIndex()));
    // Batch 7 took row 0, so batch 6 is now row 1 and the collapsed first batch row 2. The result
    // must leave the hidden row and both expansion states as they were.
    m_w->UpdateBatchItemResult(6, devices.back(), 0);
    QVERIFY(view->isRowHidden(0, QModelIndex()));
    QVERIFY(view->isExpanded(model->index(1, 0)));
    QVERIFY(!view->isExpanded(model->index(2, 0)));
    QCOMPARE(model->Root()->Child(1)->Child(0)->statusText, QString("Succeeded."));
    // The event of a batch's start announces it with "View Task" on page 2.
    std::list<long long> ids{devices.front()};
    // The event carries the batch id in its second argument and the address of the device list as
    // its payload, so the list has to live until the delivery returns.
    HalvernTest::deliverEvent(m_w,
                              CEventBean(SvcEvent::TASK_EVENT, 8, reinterpret_cast<long long>(&ids),
                                         TASK_EVENT_BATCH_START));
    QCOMPARE(model->Root()->Child(0)->batchId, 8);
    const QList<PopMsg> msgs = notices.take();
    // One message although four batches were added: the direct AddBatchTask() calls are silent,
    // only the library's event announces a batch.
    QCOMPARE(msgs.size(), 1);
    QCOMPARE(msgs.first().text, QString("Started to configure recording schedules."));
    QCOMPARE(msgs.first().value, 2);
}

void TaskWindowTest::batchResultsAndSummary()
{
    TaskTreeModel* model = m_w->TreeModel();
    // Device 12 is in the batch twice, as rows 1 and 3. Results are matched by device id, so this
    // is the case where one answer could touch two rows.
    m_w->AddBatchTask(9, {11, 12, 13, 12, 14});
    TaskTreeItem* batch = model->Root()->Child(0);
    QCOMPARE(UpgradeDelegate::BatchTitle(batch),
             QString("Recording Schedule Configuration(5 Items)"));
    m_w->UpdateBatchItemResult(9, 11, 0);
    m_w->UpdateBatchItemResult(9, 12, 2019);
    m_w->UpdateBatchItemResult(9, 12, 0); // overwrites, first row of the device only
    m_w->UpdateBatchItemResult(9, 13, 0);
    m_w->UpdateBatchItemResult(9, 14, 5000);
    m_w->UpdateBatchItemResult(77, 11, 3); // no such batch: no row changes
    QCOMPARE(batch->Child(1)->statusText, QString("Succeeded."));
    QCOMPARE(batch->Child(3)->state, 1);
    QCOMPARE(batch->Child(4)->state, 2);
    QVERIFY(!batch->Child(4)->statusText.isEmpty());
    QVERIFY(batch->Child(4)->statusText != QString("Succeeded."));
    // Four of five answered: a bar at 80 percent in colour 76, still running.
    QVERIFY(UpgradeDelegate::IsRunning(batch));
    // Answered devices count 100 whether they succeeded or failed, the open one 0: (4 * 100 + 0) /
    // 5 = 80.
    QCOMPARE(UpgradeDelegate::MeanProgress(batch), 80);
    const QStyleOptionProgressBar bar = UpgradeDelegate::SummaryBar(QRect(0, 0, 200, 14), 80);
    QCOMPARE(bar.text, QString("80%"));
    QCOMPARE(bar.palette.color(QPalette::Active, QPalette::Text),
             StyleSheet::GetInstance()->GetColor(76));
    QCOMPARE(UpgradeDelegate::SummaryBar(QRect(), 49).palette.color(QPalette::Text),
             StyleSheet::GetInstance()->GetColor(75));
    // A success can be overwritten by a later failure as well. Row 3 still has no answer, since a
    // further result for device 12 goes to its first row again.
    m_w->UpdateBatchItemResult(9, 12, 2019);
    QCOMPARE(batch->Child(1)->state, 2);
    QCOMPARE(batch->Child(3)->state, 1);
    // Set by hand because UpdateBatchItemResult() never gets to the second row of a device. With
    // it no row is open: 11 and 13 succeeded, both rows of 12 and the one of 14 failed.
    batch->Child(3)->state = 2;
    batch->Child(3)->progress = 100;
    QVERIFY(!UpgradeDelegate::IsRunning(batch));
    QCOMPARE(UpgradeDelegate::SummaryText(batch), QString("2 succeeded, 3 failed."));
}

void TaskWindowTest::batchStopZone()
{
    // A real batch of the library: three devices, the first one held until
    // the stop has been pressed.
    std::atomic<int> calls{0};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The function is called for a device when its turn comes, on a thread of the batch, hence the
    // atomic counter. The first call blocks until the promise is set, with a limit of ten seconds
    // so that a failed check cannot hang the run.
    const int id = svc::startBatch({21, 22, 23}, [&calls, released](DEV_ID) {
        if (calls++ == 0)
            released.wait_for(std::chrono::seconds(10));
        return 0;
    });
    TaskTreeModel* model = m_w->TreeModel();
    QTRY_VERIFY_WITH_TIMEOUT(model->Root()->ChildCount() == 1, 5000);
    QCOMPARE(model->Root()->Child(0)->batchId, id);

    TaskTreeViewEx* view = m_w->Tree();
    m_w->ShowTab(2);
    m_w->show();
    // The rectangles below are in viewport coordinates and need a window that is laid out and
    // shown. The device row also has one only because new batches come expanded.
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    const QRect batchRow = view->visualRect(model->index(0, 0));
    const QRect deviceRow = view->visualRect(model->index(0, 0, model->index(0, 0)));
    const int zoneX = view->width() - 20;
    // The zone is at the right edge of batch rows: 20 pixels from the edge is inside, 40 is
    // outside, and the same x on a device row does not count.
    QVERIFY(view->IsStopZone(QPoint(zoneX, batchRow.center().y())));
    QVERIFY(!view->IsStopZone(QPoint(view->width() - 40, batchRow.center().y())));
    QVERIFY(!view->IsStopZone(QPoint(zoneX, deviceRow.center().y())));
    auto moveTo = [&](const QPoint& pos) {
        // The move is sent straight to the viewport, so the test does not depend on where the real
        // mouse pointer is.
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
    };
    moveTo(QPoint(zoneX, batchRow.center().y()));
    QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
    moveTo(QPoint(zoneX, deviceRow.center().y()));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);

    // A press there stops the batch: the devices it did not reach fail.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(zoneX, batchRow.center().y()));
    // Released only after the press, so the stop is in place before the first device finishes.
    // Device 21 then ends normally, while 22 and 23 are failed without the function being called,
    // which leaves the counter at 1.
    release.set_value();
    TaskTreeItem* batch = model->Root()->Child(0);
    QTRY_VERIFY_WITH_TIMEOUT(!UpgradeDelegate::IsRunning(batch), 5000);
    QCOMPARE(batch->Child(0)->state, 0);
    QCOMPARE(batch->Child(1)->state, 2);
    QCOMPARE(batch->Child(2)->state, 2);
    QCOMPARE(calls.load(), 1);
    // Stopping a batch that has already ended is no error; only an id the library never gave out
    // is reported as not found.
    QCOMPARE(lib()->StopCopyRecPlan(id), 0);
    QCOMPARE(lib()->StopCopyRecPlan(id + 100), int(SvcErr::NOT_FOUND));
    m_w->hide();
}

// The moc output is included after this because the classes with Q_OBJECT are declared in this
// source and not in a header.
HALVERN_TEST_MAIN(TaskWindowTest)
#include "tst_task_window.moc"
