// Task threads under waiting overlays: one task at a time, the hook on the
// GUI thread, global overlays, and safe destruction while a task runs.

#include "app/page_form.h"
#include "app/waitingdlg.h"
#include "test_env.h"

#include <QLabel>
#include <QMovie>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// Counts the GateTask objects that exist, started or not, so a test can see that a task was
// deleted and not merely finished. Atomic because tasks involve more than one thread.
std::atomic<int> g_alive{0};

// A task that runs until released and reports its own life.
class GateTask : public TaskThread
{
public:
    explicit GateTask(int result, bool* ran = nullptr)
        : m_result(result)
        , m_ran(ran)
    {
        ++g_alive;
    }
    ~GateTask() override { --g_alive; }
    // May be called before the thread has reached the gate: the semaphore keeps the permit, so the
    // release is not lost.
    void release() { m_gate.release(); }

protected:
    int RunTask() override
    {
        // Written on the task's thread, so the flag has to outlive the task. It stays false for a
        // task that is deleted unstarted.
        if (m_ran)
            *m_ran = true;
        // Waits without a time limit; a task that was started ends only after release().
        m_gate.acquire();
        return m_result;
    }

private:
    QSemaphore m_gate;
    int m_result;
    bool* m_ran;
};

// Records what the result hook sees, for either owner class.
template<class Base> class Recording : public Base
{
public:
    using Base::Base;
    ~Recording() override
    {
        if (onDestroy)
            onDestroy();
    }

    // Runs as destruction begins, before the base class waits for the task.
    std::function<void()> onDestroy;
    QList<int> results;
    bool hookSawBusy = false;
    bool hookOnGuiThread = false;
    bool startFromHook = false;
    bool nestedRan = false;

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override
    {
        results << result;
        // True only if the owner still counts as busy inside the hook and the pointer still leads
        // to the live task, so clearing the state and deleting the task have to come after the
        // hook.
        hookSawBusy = this->IsBusy() && dynamic_cast<GateTask*>(pThread);
        hookOnGuiThread = QThread::currentThread() == qApp->thread();
        // The owner is still busy here, so this task has to be dropped; nestedRan would show that
        // it ran after all.
        if (startFromHook)
            this->StartTask(new GateTask(9, &nestedRan));
    }
};

using Owner = Recording<WaitTaskWidget>;

class DialogOwner : public Recording<WaitTaskDialog>
{
public:
    DialogOwner()
        : Recording(nullptr)
    {}
};

// The least a page needs to be made in a test; refreshing it does nothing.
class Page : public PageForm
{
public:
    Page()
        : PageForm(nullptr)
    {}
    void RefreshPage() override {}
};

// One task at a time: a second one and one started from the hook are
// deleted unstarted, and a null one changes nothing.
template<class O> void dropExtraTasks(O& owner)
{
    auto* first = new GateTask(1);
    bool secondRan = false;
    owner.StartTask(first);
    owner.StartTask(new GateTask(2, &secondRan));
    QCOMPARE(g_alive.load(), 1); // the second one was deleted at once
    // Set before the release, because the hook reads it when the first task ends.
    owner.startFromHook = true;
    first->release();
    QTRY_COMPARE(owner.results.size(), 1);
    QVERIFY(!secondRan);
    QVERIFY(!owner.nestedRan);
    QVERIFY(!owner.IsBusy());
    // Also covers the task made in the hook: had it been dropped without being deleted, the count
    // would stay at 1.
    QCOMPARE(g_alive.load(), 0);
    owner.StartTask(nullptr); // logged, nothing else
    QVERIFY(!owner.IsBusy());
}

// The task is released only from onDestroy, so it is certain to be unfinished when the delete
// begins and to end during the owner's wait. Released earlier, it could finish before the
// destruction this is about.
template<class O> void destroyWhileTaskEndsSoon(O* owner)
{
    auto* task = new GateTask(5);
    owner->StartTask(task);
    owner->onDestroy = [task] { task->release(); };
    delete owner; // waits, deletes the finished thread, no hook
    // Checked without polling: the task has to be gone by the time delete returns.
    QCOMPARE(g_alive.load(), 0);
}

} // namespace

class TestWaitTask : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test. A task left over from one test would upset the counts of the next, and
    // the wait limit is static, so the 20 ms set by destroyingOwnerLeavesLongTaskToDeleteItself
    // would otherwise stay in force.
    void cleanup()
    {
        QTRY_COMPARE(g_alive.load(), 0);
        WaitTaskWidget::SetDestroyWaitMs(20000);
    }

    void hookGetsResultOnGuiThreadThenTaskIsDeleted()
    {
        Owner owner(nullptr, false, true);
        owner.resize(200, 100);
        owner.show();
        auto* task = new GateTask(42);
        owner.StartTask(task);
        QVERIFY(owner.IsBusy());
        QVERIFY(owner.Overlay() && owner.Overlay()->isVisible());
        QCOMPARE(owner.Overlay()->geometry(), owner.rect());
        task->release();
        // Polling runs the event loop, which the hook needs to be called on this thread. The
        // checks after it do not wait: the busy state, the overlay and the task have to be settled
        // in the same round of events that delivered the result.
        QTRY_COMPARE(owner.results, QList<int>{42});
        QVERIFY(owner.hookSawBusy);
        QVERIFY(owner.hookOnGuiThread);
        QVERIFY(!owner.IsBusy());
        QVERIFY(!owner.Overlay()->isVisible());
        QCOMPARE(g_alive.load(), 0);
    }

    void secondTaskAndTaskFromHookAreDroppedUnstarted_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("widget") << false;
        QTest::newRow("dialog") << true;
    }

    void secondTaskAndTaskFromHookAreDroppedUnstarted()
    {
        QFETCH(bool, dialog);
        if (dialog) {
            DialogOwner owner;
            dropExtraTasks(owner);
        } else {
            Owner owner(nullptr, false, false);
            dropExtraTasks(owner);
        }
    }

    void globalTasksCoverShownTopLevelOwnersOnly()
    {
        Owner mainWnd(nullptr, true, false);
        mainWnd.resize(300, 200);
        mainWnd.show();
        // Never shown, so it must not even get an overlay; the plain widget below is shown but has
        // none to offer.
        Owner hiddenWnd(nullptr, true, false);
        QWidget plain;
        plain.show();
        Page pageA;
        Page pageB;

        auto* a = new GateTask(1);
        auto* b = new GateTask(2);
        pageA.StartTask(a);
        pageB.StartTask(b);
        QVERIFY(mainWnd.Overlay() && mainWnd.Overlay()->isVisible());
        QVERIFY(!hiddenWnd.Overlay());

        // A covered window refuses to close while its task runs.
        mainWnd.close();
        QVERIFY(mainWnd.isVisible());

        a->release();
        QTRY_VERIFY(!pageA.IsBusy());
        // Overlays are shared: the first task to end hides it.
        QVERIFY(!mainWnd.Overlay()->isVisible());
        QVERIFY(pageB.IsBusy());
        b->release();
        QTRY_VERIFY(!pageB.IsBusy());
        // close() returns true only if the window accepts it, unlike the attempt made while the
        // tasks ran.
        QVERIFY(mainWnd.close());
    }

    void globalTaskWithoutShownWindowStillCallsHook()
    {
        // Nothing can be covered here, and the result still has to arrive.
        Owner page(nullptr, true, false); // hidden: covers nothing
        auto* task = new GateTask(7);
        page.StartTask(task);
        QVERIFY(!page.Overlay());
        task->release();
        QTRY_COMPARE(page.results, QList<int>{7});
    }

    void coveredWindowDestroyedDuringTaskIsNotTouched()
    {
        auto* mainWnd = new Owner(nullptr, true, false);
        mainWnd->show();
        Page page;
        auto* task = new GateTask(3);
        page.StartTask(task);
        // The window's overlay goes with it while the task still counts on hiding it; a pointer
        // kept to either would be used after deletion when the task ends.
        delete mainWnd;
        task->release();
        QTRY_VERIFY(!page.IsBusy());
    }

    void overlayPlacesAnimationByItsSize_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("offset");
        // The offset is the distance from the overlay's centre to the label's top left corner. In
        // a 301 by 201 host the centre rounds down to (150, 100), so the small animation sits at
        // (120, 70) and the large one at (100, 50).
        QTest::newRow("small") << true << 30;
        QTest::newRow("large") << false << 50;
    }

    void overlayPlacesAnimationByItsSize()
    {
        QFETCH(bool, small);
        QFETCH(int, offset);
        QWidget host;
        host.resize(301, 201);
        host.show();
        WaitWidget* wait = new WaitWidget(small);
        wait->AttachTo(&host);
        wait->setGeometry(host.rect());
        wait->show();
        QCOMPARE(wait->AnimationLabel()->pos(), QPoint(150 - offset, 100 - offset));
        host.resize(401, 301);
        // Only the host was resized, so the overlay has to follow it and place its label again:
        // the centre is now (200, 150).
        QCOMPARE(wait->geometry(), QRect(0, 0, 401, 301));
        QCOMPARE(wait->AnimationLabel()->pos(), QPoint(200 - offset, 150 - offset));
    }

    // Regression: every overlay played its animation from construction on,
    // so each page's and dialog's hidden overlay decoded pictures all day.
    void animationRunsOnlyWhileShown()
    {
        QWidget host;
        host.resize(200, 200);
        host.show();
        WaitWidget* wait = new WaitWidget(false);
        wait->AttachTo(&host);
        QVERIFY(wait->Animation()->isValid());
        QVERIFY(!wait->AnimationLabel()->size().isEmpty());
        // Attached but not yet shown, so the movie must not have started.
        QCOMPARE(wait->Animation()->state(), QMovie::NotRunning);
        wait->show();
        QCOMPARE(wait->Animation()->state(), QMovie::Running);
        wait->hide();
        QCOMPARE(wait->Animation()->state(), QMovie::NotRunning);
        // Hiding the covered window hides the overlay with it.
        wait->show();
        // The overlay gets no hide() of its own here; it has to notice that its host went away.
        host.hide();
        QCOMPARE(wait->Animation()->state(), QMovie::NotRunning);
    }

    void celebrateHidesOnMousePress()
    {
        QWidget host;
        host.resize(200, 200);
        host.show();
        Celebrate* c = new Celebrate;
        c->AttachTo(&host);
        c->setGeometry(host.rect());
        c->show();
        // Unlike the waiting animation, this one starts at the corner and is not centred.
        QCOMPARE(c->AnimationLabel()->pos(), QPoint(0, 0));
        QTest::mouseClick(c, Qt::LeftButton);
        QVERIFY(!c->isVisible());
    }

    void destroyingOwnerWhileTaskEndsSoonSkipsHook_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("widget") << false;
        QTest::newRow("dialog") << true;
    }

    void destroyingOwnerWhileTaskEndsSoonSkipsHook()
    {
        QFETCH(bool, dialog);
        if (dialog)
            destroyWhileTaskEndsSoon(new DialogOwner);
        else
            destroyWhileTaskEndsSoon(new Owner(nullptr, false, false));
    }

    // Regression: a widget destroyed while its task still ran deleted the running thread.
    void destroyingOwnerLeavesLongTaskToDeleteItself()
    {
        // The gate stays closed, so these 20 ms are sure to run out and the owner's destructor
        // returns with the thread still running.
        WaitTaskWidget::SetDestroyWaitMs(20);
        auto* owner = new Owner(nullptr, false, false);
        auto* task = new GateTask(5);
        owner->StartTask(task);
        delete owner;
        // The task may still be used here because it cannot end before its release; after that it
        // deletes itself and the pointer must not be touched.
        QVERIFY(task->isRunning());
        QCOMPARE(g_alive.load(), 1);
        task->release();
        QTRY_COMPARE(g_alive.load(), 0);
    }

    void dialogRunsTaskUnderOverlay()
    {
        DialogOwner dlg;
        dlg.resize(200, 150);
        dlg.show();
        QCOMPARE(dlg.objectName(), QStringLiteral("DialogBK"));
        QVERIFY(!dlg.Overlay()); // made by the first task
        auto* task = new GateTask(11);
        dlg.StartTask(task);
        // The overlay is made on the first StartTask(), so the pointer is valid only from here on.
        QVERIFY(dlg.Overlay()->isVisible());
        QCOMPARE(dlg.Overlay()->geometry(), dlg.rect());
        task->release();
        QTRY_COMPARE(dlg.results, QList<int>{11});
        QVERIFY(!dlg.Overlay()->isVisible());
        QVERIFY(!dlg.IsBusy());
    }

    // Pins the state of a page before anything has placed it, so a change to the default id shows
    // up here.
    void pageStartsUnplaced()
    {
        Page page;
        QCOMPARE(int(page.GetPageId()), 26);
        QVERIFY(!page.IsOpened());
    }
};

HALVERN_TEST_MAIN(TestWaitTask)
#include "tst_wait_task.moc"
