// View plans in the store and their play on the live screens: what is saved
// comes back after a restart, bad plans are refused without touching what is
// stored, and a started plan shows its views on its own screen in time.

#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"

#include "../../svc/src/session_hooks.h"

#include <QDateTime>
#include <QTime>
#include <QtTest>

#include <initializer_list>
#include <string>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

CPatrolPlanInfo intervalPlan(const std::string& name, std::initializer_list<long long> views,
                             int interval = 30)
{
    CPatrolPlanInfo plan;
    plan.name = name;
    plan.selectMode = 0;
    plan.timer.interval = interval;
    for (long long v : views) {
        plan.timer.itemIds.push_back(v);
        CPatrolTimeTableInfo e;
        e.itemId = v;
        plan.timeTable.entries.push_back(e);
    }
    return plan;
}

CSeqPlanPlayCtrlInfo command(long long plan, int cmd)
{
    CSeqPlanPlayCtrlInfo c;
    c.planId = plan;
    c.command = cmd;
    return c;
}

std::list<CPatrolPlanInfo> plans()
{
    std::list<CPatrolPlanInfo> out;
    lib()->ViewPlanGetList(out);
    return out;
}

long long g_fakeNow = 0;
long long fakeNow()
{
    return g_fakeNow;
}

} // namespace

class ViewPlansTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void plansAreStoredAndSurviveARestart();
    void badPlansAreRefused_data();
    void badPlansAreRefused();
    void intervalPlanPlaysPausesAndStops();
    void controlRefusals();
    void deletingARunningPlanStopsIt();
    void dayPlanShowsTheViewOfTheHour();
    void newObserverHearsOfThePlans();
    void storeStopsAt999999Plans();
    void cleanupTestCase();

private:
    // The player has shown what was due up to the clock's moment, and its
    // announcements have arrived.
    bool settled()
    {
        const bool idle = m_clock->settle();
        lib()->WaitEventsDelivered();
        return idle;
    }

    FakeClock* m_clock = nullptr;
};

void ViewPlansTest::initTestCase()
{
    m_clock = new FakeClock;
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void ViewPlansTest::cleanup()
{
    for (const CPatrolPlanInfo& p : plans())
        lib()->ViewPlanDeleteElement(int(p.id));
    svc::setClockForTests(nullptr);
}

// The store keeps at most 999999 view plans: the one over is refused with
// RANGE_EXCEEDED and nothing stored, and a deletion makes room.
void ViewPlansTest::storeStopsAt999999Plans()
{
    QVERIFY(
        HalvernTest::runOnStore("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                "WHERE x < 999998) INSERT INTO view_plans(name, timer_items) "
                                "SELECT 'Filler ' || x, '[\"1\"]' FROM n"));
    CPatrolPlanInfo last = intervalPlan("Last", {1});
    QCOMPARE(lib()->ViewPlanAddElement(last), 0);
    CPatrolPlanInfo over = intervalPlan("Over", {1});
    over.id = -1;
    QCOMPARE(lib()->ViewPlanAddElement(over), int(SvcErr::RANGE_EXCEEDED));
    QCOMPARE(over.id, -1LL);
    QCOMPARE(lib()->ViewPlanDeleteElement(int(last.id)), 0);
    QCOMPARE(lib()->ViewPlanAddElement(over), 0);
    QVERIFY(over.id > last.id);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(0, over.id), 1);
    // Empty again for the next test, without listing a million plans.
    QVERIFY(HalvernTest::runOnStore("DELETE FROM view_plans"));
}

void ViewPlansTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
    delete m_clock;
}

void ViewPlansTest::plansAreStoredAndSurviveARestart()
{
    EventRecorder events(EVENT_GROUP_VIEW_PLAN);
    QTRY_COMPARE(events.count(SvcEvent::VIEW_PLANS), 1); // the attach
    CPatrolPlanInfo plan = intervalPlan("Lobby 大厅", {1, 2, 3}, 45);
    plan.remarks = "Night rounds";
    QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
    QVERIFY(plan.id > 0);
    CPatrolPlanInfo day;
    day.name = "Day";
    day.selectMode = 1;
    CPatrolTimeTableInfo e;
    e.itemId = 4;
    e.startTime = "08:00:00";
    day.timeTable.entries.push_back(e);
    QCOMPARE(lib()->ViewPlanAddElement(day), 0);
    QTRY_COMPARE(events.count(SvcEvent::VIEW_PLANS), 3);

    plan.name = "Lobby";
    plan.timer.itemIds = {3, 1};
    QCOMPARE(lib()->ViewPlanModifyElement(plan), 0);
    QTRY_COMPARE(events.count(SvcEvent::VIEW_PLANS), 4);
    CPatrolPlanInfo ghost = intervalPlan("Ghost", {1});
    ghost.id = plan.id + 100;
    QCOMPARE(lib()->ViewPlanModifyElement(ghost), int(SvcErr::NOT_FOUND));

    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    const std::list<CPatrolPlanInfo> stored = plans();
    QCOMPARE(int(stored.size()), 2);
    const CPatrolPlanInfo& back = stored.front();
    QCOMPARE(back.id, plan.id);
    QCOMPARE(back.name, std::string("Lobby"));
    QCOMPARE(back.remarks, std::string("Night rounds"));
    QCOMPARE(back.timer.interval, 45);
    QCOMPARE(back.timer.itemIds, (std::list<long long>{3, 1}));
    QCOMPARE(int(back.timeTable.entries.size()), 3);
    QCOMPARE(back.runState, 1);
    QCOMPARE(stored.back().selectMode, 1);
    QCOMPARE(stored.back().timeTable.entries.front().startTime, std::string("08:00:00"));

    QCOMPARE(lib()->ViewPlanDeleteElement(int(plan.id)), 0);
    QCOMPARE(lib()->ViewPlanDeleteElement(int(plan.id)), int(SvcErr::NOT_FOUND));
    QCOMPARE(int(plans().size()), 1);
}

void ViewPlansTest::badPlansAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<qlonglong>>("views");
    QTest::addColumn<QString>("start");

    const QList<qlonglong> ok{1, 2};
    QTest::newRow("empty name") << ""
                                << "" << 0 << 30 << ok << "";
    QTest::newRow("name of 65") << QString(65, 'n') << "" << 0 << 30 << ok << "";
    QTest::newRow("remarks of 129") << "P" << QString(129, 'r') << 0 << 30 << ok << "";
    QTest::newRow("unknown mode") << "P"
                                  << "" << 2 << 30 << ok << "";
    QTest::newRow("interval 0") << "P"
                                << "" << 0 << 0 << ok << "";
    QTest::newRow("interval 86401") << "P"
                                    << "" << 0 << 86401 << ok << "";
    QTest::newRow("no item") << "P"
                             << "" << 0 << 30 << QList<qlonglong>() << "";
    QTest::newRow("not a view") << "P"
                                << "" << 0 << 30 << QList<qlonglong>{1, 999} << "";
    QTest::newRow("day plan without a time") << "P"
                                             << "" << 1 << 30 << ok << "";
    QTest::newRow("day plan at 25 h") << "P"
                                      << "" << 1 << 30 << ok << "25:00:00";
}

void ViewPlansTest::badPlansAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, remarks);
    QFETCH(int, mode);
    QFETCH(int, interval);
    QFETCH(QList<qlonglong>, views);
    QFETCH(QString, start);

    CPatrolPlanInfo good = intervalPlan("Kept", {1});
    QCOMPARE(lib()->ViewPlanAddElement(good), 0);

    CPatrolPlanInfo plan;
    plan.name = name.toStdString();
    plan.remarks = remarks.toStdString();
    plan.selectMode = mode;
    plan.timer.interval = interval;
    for (qlonglong v : views) {
        plan.timer.itemIds.push_back(v);
        CPatrolTimeTableInfo e;
        e.itemId = v;
        e.startTime = start.toStdString();
        plan.timeTable.entries.push_back(e);
    }
    QCOMPARE(lib()->ViewPlanAddElement(plan), int(SvcErr::INVALID_PARAM));
    plan.id = good.id;
    QCOMPARE(lib()->ViewPlanModifyElement(plan), int(SvcErr::INVALID_PARAM));
    const std::list<CPatrolPlanInfo> stored = plans();
    QCOMPARE(int(stored.size()), 1);
    QCOMPARE(stored.front().name, std::string("Kept"));
    QCOMPARE(stored.front().timer.itemIds, (std::list<long long>{1}));
}

void ViewPlansTest::intervalPlanPlaysPausesAndStops()
{
    EventRecorder shown(EVENT_GROUP_VIEW_PLAN_DISPLAY);
    EventRecorder changes(EVENT_GROUP_VIEW_PLAN);
    QTRY_COMPARE(changes.count(SvcEvent::VIEW_PLANS), 1);
    CPatrolPlanInfo plan = intervalPlan("Rounds", {2, 3}, 30);
    QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
    QTRY_COMPARE(changes.count(SvcEvent::VIEW_PLANS), 2);

    QCOMPARE(lib()->ViewPlanCtrled(3, command(plan.id, 1)), 0);
    // The first view at once, on screen 3 only.
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 1);
    QVERIFY(shown.has(CEventBean(SvcEvent::VIEW_PLAN_SHOW, 2, 3)));
    QTRY_COMPARE(changes.count(SvcEvent::VIEW_PLANS), 3);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(3, plan.id), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(2, plan.id), 1);
    QCOMPARE(plans().front().runState, 0);

    m_clock->advance(29000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 1);
    m_clock->advance(1000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 2);
    QVERIFY(shown.has(CEventBean(SvcEvent::VIEW_PLAN_SHOW, 3, 3)));
    m_clock->advance(30000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 3);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 2, 3));

    // Paused 10 s into a view: the rest of it, 20 s, follows the resume.
    m_clock->advance(10000);
    QCOMPARE(lib()->ViewPlanCtrled(3, command(plan.id, 2)), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(3, plan.id), 2);
    QCOMPARE(plans().front().runState, 2);
    m_clock->advance(120000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 3);
    QCOMPARE(lib()->ViewPlanCtrled(3, command(plan.id, 3)), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(3, plan.id), 0);
    m_clock->advance(19000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 3);
    m_clock->advance(1000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 4);

    QCOMPARE(lib()->ViewPlanCtrled(3, command(plan.id, 0)), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(3, plan.id), 1);
    m_clock->advance(60000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 4);
    // start, pause, resume, stop: one report each.
    QTRY_COMPARE(changes.count(SvcEvent::VIEW_PLANS), 6);
}

void ViewPlansTest::controlRefusals()
{
    CPatrolPlanInfo first = intervalPlan("First", {1});
    CPatrolPlanInfo second = intervalPlan("Second", {2});
    QCOMPARE(lib()->ViewPlanAddElement(first), 0);
    QCOMPARE(lib()->ViewPlanAddElement(second), 0);

    QCOMPARE(lib()->ViewPlanCtrled(0, command(second.id, 2)), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->ViewPlanCtrled(0, command(second.id, 3)), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->ViewPlanCtrled(0, command(second.id, 0)), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->ViewPlanCtrled(0, command(first.id, 7)), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->ViewPlanCtrled(-1, command(first.id, 1)), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->ViewPlanCtrled(0, command(second.id + 50, 1)), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->ViewPlanGetRunningPlan(0, second.id + 50), int(SvcErr::NOT_FOUND));

    QCOMPARE(lib()->ViewPlanCtrled(0, command(first.id, 1)), 0);
    // One plan per screen; the same plan may play on another screen.
    QCOMPARE(lib()->ViewPlanCtrled(0, command(second.id, 1)), int(SvcErr::OPERATION_FAILED));
    QCOMPARE(lib()->ViewPlanCtrled(2, command(second.id, 1)), 0);
    QCOMPARE(lib()->ViewPlanCtrled(4, command(first.id, 1)), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(0, first.id), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(4, first.id), 0);
    QCOMPARE(lib()->ViewPlanGetRunningPlan(0, second.id), 1);
    QCOMPARE(lib()->ViewPlanCtrled(0, command(first.id, 3)), int(SvcErr::INVALID_PARAM));
}

void ViewPlansTest::deletingARunningPlanStopsIt()
{
    CViewBean view;
    view.name = "Short-lived";
    view.layout = 3;
    QCOMPARE(lib()->ViewAddElement(view), 0);
    CPatrolPlanInfo plan = intervalPlan("Gone", {1, view.id, 2}, 10);
    QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
    std::list<CBatchTaskResult> del(1);
    del.front().lId = view.id;
    QCOMPARE(lib()->ViewDelElements(del), 0);

    EventRecorder shown(EVENT_GROUP_VIEW_PLAN_DISPLAY);
    QCOMPARE(lib()->ViewPlanCtrled(2, command(plan.id, 1)), 0);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 1);
    // The deleted view is passed over.
    m_clock->advance(10000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 2);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 2, 2));

    QCOMPARE(lib()->ViewPlanDeleteElement(int(plan.id)), 0);
    m_clock->advance(60000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 2);
    // The screen is free for another plan.
    CPatrolPlanInfo next = intervalPlan("Next", {1});
    QCOMPARE(lib()->ViewPlanAddElement(next), 0);
    QCOMPARE(lib()->ViewPlanCtrled(2, command(next.id, 1)), 0);
}

void ViewPlansTest::dayPlanShowsTheViewOfTheHour()
{
    g_fakeNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)).toSecsSinceEpoch();
    svc::setClockForTests(&fakeNow);
    CPatrolPlanInfo plan;
    plan.name = "Day";
    plan.selectMode = 1;
    const std::pair<long long, const char*> rows[] = {
        {3, "23:00:00"}, {1, "09:00:00"}, {2, "10:30:00"}};
    for (const auto& [view, at] : rows) {
        CPatrolTimeTableInfo e;
        e.itemId = view;
        e.startTime = at;
        plan.timeTable.entries.push_back(e);
        plan.timer.itemIds.push_back(view);
    }
    QCOMPARE(lib()->ViewPlanAddElement(plan), 0);

    EventRecorder shown(EVENT_GROUP_VIEW_PLAN_DISPLAY);
    QCOMPARE(lib()->ViewPlanCtrled(4, command(plan.id, 1)), 0);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 1);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 1, 4));
    m_clock->advance(29 * 60 * 1000);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 1);
    m_clock->advance(60 * 1000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 2);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 2, 4));
    // 23:00, then past midnight the last view stays until 09:00.
    m_clock->advance(12 * 3600 * 1000LL + 30 * 60 * 1000);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 3);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 3, 4));
    m_clock->advance(9 * 3600 * 1000LL);
    QVERIFY(settled());
    QCOMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 3);
    m_clock->advance(1 * 3600 * 1000LL);
    QTRY_COMPARE(shown.count(SvcEvent::VIEW_PLAN_SHOW), 4);
    QCOMPARE(shown.seen().back().event, CEventBean(SvcEvent::VIEW_PLAN_SHOW, 1, 4));
}

void ViewPlansTest::newObserverHearsOfThePlans()
{
    EventRecorder plansGroup(EVENT_GROUP_VIEW_PLAN);
    QTRY_COMPARE(plansGroup.count(SvcEvent::VIEW_PLANS), 1);
    EventRecorder other(EVENT_GROUP_VIEW);
    lib()->WaitEventsDelivered();
    QCOMPARE(other.count(SvcEvent::VIEW_PLANS), 0);
}

HALVERN_TEST_MAIN(ViewPlansTest)
#include "tst_view_plans.moc"
