// Alarm plans in the store: a whole plan read back as written (the action
// lists the client only carries included), rules keeping their ids across an
// edit, the limits and refusals, batch delete and enable with one answer per
// plan, the rights they need, and the time templates they name.

#include "../../svc/src/alarm_hooks.h"
#include "../../svc/src/core/library_clock.h"
#include "../../svc/src/core/time_templates.h"
#include "batch_items.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_plans.h"
#include "test_env.h"

#include <QtTest>

#include <list>
#include <mutex>
#include <vector>

using HalvernTest::lib;

using HalvernTest::items;
using HalvernTest::results;

namespace {

// The plan calls go through this interface of the same service manager instance. The pointer is
// fetched anew on each call, so nothing keeps it past DelInstance().
SvcAlarmPlans* plans()
{
    return CServiceManager::GetInstance();
}

// Builds a rule for one alarm type and source. Source 0x7fffffff00000005 with live = 2 gives the
// channels 0x100000005 and 0x200000005. Play times keep the default of the bean, which
// wholePlanReadBackAsWritten() expects to be 30 seconds.
CAlarmLinkRule rule(int type, long long source, int live = 0)
{
    CAlarmLinkRule r;
    r.source.alarmType = type;
    r.source.sourceId = source;
    for (int i = 0; i < live; ++i) {
        CLinkLiveBean l;
        // The (i + 1)-th channel of the source's device, whose id is the low
        // half: adding the whole source overflowed for a source past 2^62.
        l.channelId = (static_cast<long long>(i + 1) << 32) | (source & 0xffffffffLL);
        r.liveList.push_back(l);
    }
    return r;
}

// The rules get the sources 1000, 1001 and so on, because a plan that names one source twice is
// refused. The number of live views is rules times livePerRule.
CAlarmPlanBean plan(const std::string& name, int rules = 1, int livePerRule = 0)
{
    CAlarmPlanBean p;
    p.name = name;
    for (int i = 0; i < rules; ++i)
        p.rules.push_back(rule(501, 1000 + i, livePerRule));
    return p;
}

// The library's wall clock while a test sets it.
long long g_plansNow = 0;
// A plain function because it is handed to the library as its clock. It returns whatever second
// since the epoch the test put into g_plansNow.
long long plansNow()
{
    return g_plansNow;
}

// Compared before and after a call to show that a refused plan left nothing behind, or that a
// batch deleted exactly one.
int planCount()
{
    std::list<CAlarmPlanInfo> all;
    plans()->AlarmGetAllPlans(all);
    return int(all.size());
}

// What the alarm-linked view (42) and announcement (43) events carried while
// their records were valid.
class LinkedEvents : public IObserver<CEventBean>
{
public:
    // Create this after the plans are stored and before the alarm is raised, so that the alarm's
    // events are caught.
    LinkedEvents()
    {
        lib()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LIVE);
        lib()->AttachServiceEvent(this, EVENT_GROUP_ALARM_VOICE);
    }
    // Detaches before the mutex and lists are destroyed, so a later event cannot reach a dead
    // observer.
    ~LinkedEvents() override
    {
        lib()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LIVE);
        lib()->DetachServiceEvent(this, EVENT_GROUP_ALARM_VOICE);
    }
    // The lists behind p2 are read here and copied, since they are valid just for the duration of
    // the call. The event code decides the type p2 is cast to.
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (e->code == SvcEvent::ALARM_LIVE_VIEW) {
            // Each live event becomes one inner list of channel and seconds. The size of live() is
            // therefore the number of events, not of channels.
            QList<QPair<long long, int>> live;
            for (const CLinkLiveBean& l : *reinterpret_cast<std::list<CLinkLiveBean>*>(e->p2))
                live.append({l.channelId, l.playTime});
            m_live.append(live);
        } else if (e->code == SvcEvent::ALARM_VOICE) {
            // Texts are appended to one flat list, so the size of voice() counts texts and does
            // not tell which event brought them.
            for (const std::string& t : *reinterpret_cast<std::list<std::string>*>(e->p2))
                m_voice.append(QString::fromStdString(t));
        }
    }
    // Returns a copy under the lock, so a test can poll it with QTRY_COMPARE while events may
    // still be arriving.
    QList<QList<QPair<long long, int>>> live() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_live;
    }
    QStringList voice() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_voice;
    }

private:
    // Mutable because live() and voice() are const and still have to lock it.
    mutable std::mutex m_mutex;
    QList<QList<QPair<long long, int>>> m_live;
    QStringList m_voice;
};

} // namespace

class AlarmPlansTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order, and plans stay in the store from one to the next:
    // "Taken" from initTestCase() is needed by refusals(), and "Night watch" from
    // wholePlanReadBackAsWritten() by timeTemplates().
    void initTestCase();
    void wholePlanReadBackAsWritten();
    void editKeepsRuleIdsAndCarriedLists();
    void refusals_data();
    void refusals();
    void deleteAndEnableAnswerPerPlan();
    void writesNeedTheAlarmConfigurationRight();
    void timeTemplates();
    void alarmSetsOffEnabledPlansInsideTheirTemplate();
    void planArmedOnlyInItsTemplatesHours_data();
    void planArmedOnlyInItsTemplatesHours();
    void storedTemplateTimesOutsideADayAreLeftOut_data();
    void storedTemplateTimesOutsideADayAreLeftOut();
    void cleanupTestCase();
};

void AlarmPlansTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 1}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    // Kept for the rest of the run, so that refusals() has a name already in use. It is a variable
    // because AlarmAddPlan writes the new ids back into its argument.
    CAlarmPlanBean taken = plan("Taken");
    QCOMPARE(plans()->AlarmAddPlan(taken), 0);
}

// Gives the fields values that a lossy store would change: ids wider than 32 bits, a negative task
// id, and play times both default and set. The plan is then read back and compared piece by piece.
void AlarmPlansTest::wholePlanReadBackAsWritten()
{
    EventRecorder events(EVENT_GROUP_ALARM_CONFIG);
    CAlarmPlanBean p = plan("Night watch", 0);
    p.templateId = 2;
    p.soundEnabled = 1;
    // The placeholders are stored as they stand; reading the plan back must not expand them.
    p.soundText = "${3} ${1} at the gate";
    p.remarks = "weekdays";
    CAlarmLinkRule r = rule(501, 0x7fffffff00000005LL, 2);
    // Changes the second live view alone, so the read below can tell the default of 30 seconds
    // from a stored 45.
    r.liveList.back().playTime = 45;
    CLinkPresetBean preset;
    preset.channelId = 0x100000003LL;
    preset.presetNo = 7;
    r.presetList.push_back(preset);
    CLinkSwitchBean out;
    out.channelId = 0x300000003LL;
    r.outputList.push_back(out);
    CLinkWallBean wall;
    wall.taskId = -2; // a task id past 2^31 as its lower 32 bits
    wall.playTime = 20;
    r.wallList.push_back(wall);
    p.rules.push_back(r);
    p.rules.push_back(rule(602, 1234));

    QCOMPARE(plans()->AlarmAddPlan(p), 0);
    QVERIFY(p.id > 0);
    // The add fills in the ids of the plan and its rules, with rule ids rising in the order of the
    // list.
    QVERIFY(p.rules.front().id > 0 && p.rules.back().id > p.rules.front().id);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_PLANS_CHANGED), 1);

    CAlarmPlanBean back;
    QCOMPARE(plans()->AlarmGetPlan(p.id, back), 0);
    QCOMPARE(back.name, p.name);
    QCOMPARE(back.templateId, 2LL);
    QCOMPARE(back.soundEnabled, 1);
    QCOMPARE(back.soundText, p.soundText);
    QCOMPARE(back.remarks, p.remarks);
    QCOMPARE(int(back.rules.size()), 2);
    const CAlarmLinkRule& first = back.rules.front();
    // r was copied into the plan before the add and so has no stored id. Source and lists are
    // compared with r, the id with p.
    QVERIFY(first.source == r.source);
    QCOMPARE(first.id, p.rules.front().id);
    QCOMPARE(int(first.liveList.size()), 2);
    QCOMPARE(first.liveList.front().channelId, r.liveList.front().channelId);
    QCOMPARE(first.liveList.front().playTime, 30);
    QCOMPARE(first.liveList.back().playTime, 45);
    QVERIFY(first.presetList == r.presetList);
    QVERIFY(first.outputList == r.outputList);
    QVERIFY(first.wallList == r.wallList);
    QCOMPARE(back.rules.back().source.alarmType, 602);

    std::list<CAlarmPlanInfo> heads;
    QCOMPARE(plans()->AlarmGetAllPlans(heads), 0);
    // The plan just added is expected last in the list.
    QCOMPARE(heads.back().id, p.id);
    QCOMPARE(heads.back().name, p.name);

    CAlarmPlanBean none;
    QCOMPARE(plans()->AlarmGetPlan(p.id + 1000, none), int(SvcErr::NOT_FOUND));
}

// A rule sent with its id is the same rule and keeps it; one sent without an id is new. The lists
// that the client just carries have to survive the whole round: add, read, modify and read again.
void AlarmPlansTest::editKeepsRuleIdsAndCarriedLists()
{
    CAlarmPlanBean p = plan("Carried", 2);
    // A reference into p, so the lists filled below belong to the plan that is added.
    CAlarmLinkRule& carried = p.rules.front();
    CLinkTvwallBean tv;
    // Wider than 32 bits, like kv.second below, so a store that cut values to an int would fail
    // the comparison.
    tv.value = 0x123456789LL;
    tv.idA = -1;
    tv.text = "kept";
    carried.tvwallList.push_back(tv);
    CLinkKVTvwallBean kv;
    kv.first = 1;
    kv.second = 0x200000001LL;
    kv.third = 3;
    carried.kvTvwallList.push_back(kv);
    carried.storeList.push_back(CLinkStoreBean());
    carried.textList = {"one", "zwei"};
    QCOMPARE(plans()->AlarmAddPlan(p), 0);

    CAlarmPlanBean edit;
    QCOMPARE(plans()->AlarmGetPlan(p.id, edit), 0);
    const long long keptId = edit.rules.front().id;
    // Remembered so that the id of the rule added later can be shown not to be this one used
    // again.
    const long long droppedId = edit.rules.back().id;
    edit.rules.pop_back();
    edit.rules.push_back(rule(503, 777)); // new: id -1
    edit.name = "Carried and edited";
    // edit came from AlarmGetPlan and its first rule is untouched, so the carried lists reach this
    // call as the store returned them.
    QCOMPARE(plans()->AlarmModifyPlan(p.id, edit), 0);

    CAlarmPlanBean back;
    QCOMPARE(plans()->AlarmGetPlan(p.id, back), 0);
    QCOMPARE(back.name, std::string("Carried and edited"));
    QCOMPARE(int(back.rules.size()), 2);
    QCOMPARE(back.rules.front().id, keptId);
    QVERIFY(back.rules.back().id != droppedId && back.rules.back().id > 0);
    const CAlarmLinkRule& r = back.rules.front();
    QCOMPARE(int(r.tvwallList.size()), 1);
    QVERIFY(r.tvwallList.front() == tv);
    QCOMPARE(r.tvwallList.front().idA, -1LL);
    QCOMPARE(r.tvwallList.front().text, std::string("kept"));
    QVERIFY(r.kvTvwallList.front() == kv);
    QCOMPARE(int(r.storeList.size()), 1);
    QCOMPARE(r.textList, (std::list<std::string>{"one", "zwei"}));

    CAlarmPlanBean missing = edit;
    QCOMPARE(plans()->AlarmModifyPlan(p.id + 1000, missing), int(SvcErr::NOT_FOUND));
}

void AlarmPlansTest::refusals_data()
{
    // Picks the case in refusals(), which also uses it to name the plan it edits.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("empty name") << 0 << 2;
    QTest::newRow("name of 65 characters") << 1 << 2;
    QTest::newRow("name of another plan") << 2 << 7;
    QTest::newRow("unknown template") << 3 << 2;
    QTest::newRow("129 sources") << 4 << 14;
    QTest::newRow("17 live views in a rule") << 5 << 14;
    // The plan built for this row has 17 rules of 16 live views, 272 in total. No single rule is
    // over its own limit of 16, so the refusal can come just from the limit for the plan.
    QTest::newRow("257 live views in the plan") << 6 << 14;
    QTest::newRow("one source twice") << 7 << 2;
    QTest::newRow("live view of no time") << 8 << 2;
}

// Checks the same faulty plan twice, as a new plan and as an edit of a stored one. Both calls must
// give the same code and leave the store as it was.
void AlarmPlansTest::refusals()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    const int before = planCount();
    CAlarmPlanBean p = plan("Refused");
    switch (kind) {
    // Blanks alone count as no name.
    case 0: p.name = "   "; break;
    case 1: p.name = std::string(65, 'x'); break;
    // The leading blank does not make the name a different one: it is compared without it and
    // clashes with "Taken".
    case 2: p.name = " Taken"; break;
    case 3: p.templateId = 999; break;
    case 4: p = plan("Refused", 129); break;
    case 5: p = plan("Refused", 1, 17); break;
    case 6: p = plan("Refused", 17, 16); break;
    // The copy has the same alarm type and source as the first rule, which makes it a duplicate.
    case 7: p.rules.push_back(p.rules.front()); break;
    case 8:
        p = plan("Refused", 1, 1);
        p.rules.front().liveList.front().playTime = 0;
        break;
    }
    QCOMPARE(plans()->AlarmAddPlan(p), code);
    QCOMPARE(planCount(), before);
    // The same refusal for an edit of an existing plan, which stays as it was.
    CAlarmPlanBean other = plan("Edited " + std::to_string(kind));
    QCOMPARE(plans()->AlarmAddPlan(other), 0);
    // p gets the id of the stored plan, so the edit is refused for its content and not because its
    // id does not fit.
    p.id = other.id;
    QCOMPARE(plans()->AlarmModifyPlan(other.id, p), code);
    CAlarmPlanBean back;
    QCOMPARE(plans()->AlarmGetPlan(other.id, back), 0);
    QCOMPARE(back.name, other.name);
    QCOMPARE(int(back.rules.size()), 1);

    // The limits themselves are allowed.
    if (kind == 4) {
        // 128 sources are the most a plan may have; row 4 is refused with 129.
        CAlarmPlanBean full = plan("Full", 128);
        QCOMPARE(plans()->AlarmAddPlan(full), 0);
        // Reaches both live view limits at once: 16 in each rule and 16 x 16 = 256 in the plan.
        CAlarmPlanBean busy = plan("Busy", 16, 16);
        QCOMPARE(plans()->AlarmAddPlan(busy), 0);
        CAlarmPlanBean orphan = plan("Template gone");
        // An id of -1 means that the plan has no template and is accepted, whereas an id that
        // names no template, such as 999, is refused.
        orphan.templateId = -1;
        QCOMPARE(plans()->AlarmAddPlan(orphan), 0);
    }
}

// The batch calls return 0 once the request itself is valid and put the outcome for each plan into
// its own item. A bad switch value or an empty list refuses the whole call.
void AlarmPlansTest::deleteAndEnableAnswerPerPlan()
{
    CAlarmPlanBean a = plan("Batch A"), b = plan("Batch B");
    QCOMPARE(plans()->AlarmAddPlan(a), 0);
    QCOMPARE(plans()->AlarmAddPlan(b), 0);
    EventRecorder events(EVENT_GROUP_ALARM_CONFIG);

    // The unknown id stands in the middle to show that the plan after it is still handled: the
    // results are 0, 8, 0, and plan b reads as disabled.
    auto off = items({a.id, 987654, b.id});
    QCOMPARE(plans()->AlarmEnablePlan(0, off), 0);
    QCOMPARE(results(off), (QList<int>{0, 8, 0}));
    CAlarmPlanBean back;
    QCOMPARE(plans()->AlarmGetPlan(b.id, back), 0);
    QCOMPARE(back.enabled, 0);
    auto bad = items({a.id});
    QCOMPARE(plans()->AlarmEnablePlan(2, bad), int(SvcErr::INVALID_PARAM));
    std::list<CBatchTaskResult> none;
    QCOMPARE(plans()->AlarmEnablePlan(1, none), int(SvcErr::INVALID_PARAM));
    QCOMPARE(plans()->AlarmDelPlan(none), int(SvcErr::INVALID_PARAM));

    const int before = planCount();
    auto del = items({a.id, a.id + 100000});
    QCOMPARE(plans()->AlarmDelPlan(del), 0);
    QCOMPARE(results(del), (QList<int>{0, 8}));
    QCOMPARE(planCount(), before - 1);
    QCOMPARE(plans()->AlarmGetPlan(a.id, back), int(SvcErr::NOT_FOUND));
    // One event per batch that changed something, not one per plan: the first enable call changed
    // two plans and the delete one, which makes two events. The refused calls add none.
    QTRY_COMPARE(events.count(SvcEvent::ALARM_PLANS_CHANGED), 2);
    // Nothing changed: nothing announced.
    auto gone = items({a.id});
    QCOMPARE(plans()->AlarmDelPlan(gone), 0);
    QCOMPARE(results(gone), QList<int>{8});
    // The count is 2 already, so the test waits until delivery is finished before it can say that
    // no third event came.
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(SvcEvent::ALARM_PLANS_CHANGED), 2);
}

// The viewer may read plans but not change them. The last part shows that without a session even
// reading the list fails.
void AlarmPlansTest::writesNeedTheAlarmConfigurationRight()
{
    // Gives the refused calls a plan that exists, so that they fail for the missing right and not
    // for an unknown id.
    CAlarmPlanBean mine = plan("Admin's");
    QCOMPARE(plans()->AlarmAddPlan(mine), 0);
    CUserBean u;
    u.name = "viewer";
    u.password = "Viewer-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {1};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("viewer", "Viewer-Pw-1", 0), 0);

    CAlarmPlanBean p = plan("Viewer's");
    QCOMPARE(plans()->AlarmAddPlan(p), int(SvcErr::NO_PERMISSION));
    QCOMPARE(plans()->AlarmModifyPlan(mine.id, p), int(SvcErr::NO_PERMISSION));
    auto list = items({mine.id});
    QCOMPARE(plans()->AlarmEnablePlan(0, list), int(SvcErr::NO_PERMISSION));
    QCOMPARE(plans()->AlarmDelPlan(list), int(SvcErr::NO_PERMISSION));
    CAlarmPlanBean back;
    QCOMPARE(plans()->AlarmGetPlan(mine.id, back), 0);
    // Neither the refused disabling nor the refused deletion has touched the plan.
    QCOMPARE(back.enabled, 1);

    QCOMPARE(lib()->SessionLogout(), 0);
    std::list<CAlarmPlanInfo> heads;
    QVERIFY(plans()->AlarmGetAllPlans(heads) != 0);
    // The tests that follow store plans and need the administrator's session.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

// Covers the templates a plan can name and the name check a client can make before saving. The
// check returns 0 for a free name, and it leaves out the plan whose id is passed along.
void AlarmPlansTest::timeTemplates()
{
    std::list<CPlanTemplateInfo> all;
    QCOMPARE(plans()->TemplateGetAll(all), 0);
    QCOMPARE(int(all.size()), 19);
    QCOMPARE(all.front().id, 1LL);
    QCOMPARE(all.front().name, std::string("All Day"));
    CPlanTemplateInfo t;
    QCOMPARE(plans()->TempGetInfo(2, t), 0);
    QCOMPARE(t.name, std::string("Work Day"));
    QCOMPARE(plans()->TempGetInfo(999, t), int(SvcErr::NOT_FOUND));

    CAlarmPlanInfo info;
    // No id is set yet, so the name is checked as for a new plan and clashes with the one stored
    // by wholePlanReadBackAsWritten().
    info.name = "Night watch";
    QCOMPARE(plans()->CheckAlarmNameExit(info), int(SvcErr::NAME_EXISTS));
    std::list<CAlarmPlanInfo> heads;
    QCOMPARE(plans()->AlarmGetAllPlans(heads), 0);
    for (const CAlarmPlanInfo& h : heads)
        if (h.name == "Night watch")
            info.id = h.id;
    QCOMPARE(plans()->CheckAlarmNameExit(info), 0); // its own name
    info.name = "Nobody's";
    QCOMPARE(plans()->CheckAlarmNameExit(info), 0);
    info.name = "   ";
    QCOMPARE(plans()->CheckAlarmNameExit(info), int(SvcErr::NAME_EMPTY));
}

// Of two plans with the same source, the alarm may set off just the one whose template covers the
// present. Then a different alarm type and a disabled plan must leave the recorded events as they
// are.
void AlarmPlansTest::alarmSetsOffEnabledPlansInsideTheirTemplate()
{
    const long long cam1 = HalvernTest::firstChannelOf("Camera 01");
    const long long nvrChn = HalvernTest::firstChannelOf("NVR 01");
    QVERIFY(cam1 > 0 && nvrChn > 0);
    CAlarmPlanBean armed = plan("Always", 0);
    armed.templateId = 1; // "All Day"
    armed.soundEnabled = 1;
    armed.soundText = "${3} ${1}";
    CAlarmLinkRule r = rule(501, cam1);
    CLinkLiveBean l;
    l.channelId = nvrChn;
    l.playTime = 30;
    r.liveList.push_back(l);
    armed.rules.push_back(r);
    QCOMPARE(plans()->AlarmAddPlan(armed), 0);
    // Template 3 holds no period: its plan is never armed.
    CAlarmPlanBean never = armed;
    // The copy differs from "Always" in name, template, text and play time, so if it did act, the
    // 99 seconds or the text "never" would show up among the events.
    never.name = "Never";
    never.templateId = 3;
    never.soundText = "never";
    never.rules.front().liveList.front().playTime = 99;
    QCOMPARE(plans()->AlarmAddPlan(never), 0);

    LinkedEvents events;
    QCOMPARE(svc::raiseAlarm(501, cam1, 2), 0);
    QTRY_COMPARE(events.live().size(), 1);
    // One event with one channel. A second entry would mean that the plan on template 3 had acted
    // as well.
    QCOMPARE(events.live().first(), (QList<QPair<long long, int>>{{nvrChn, 30}}));
    // The announcement event carries the text with its placeholders unfilled.
    QTRY_COMPARE(events.voice(), QStringList{"${3} ${1}"});

    // Another alarm type of the same source sets nothing off.
    QCOMPARE(svc::raiseAlarm(502, cam1, 2), 0);
    // A disabled plan neither.
    auto off = items({armed.id});
    QCOMPARE(plans()->AlarmEnablePlan(0, off), 0);
    QCOMPARE(svc::raiseAlarm(501, cam1, 2), 0);
    // The counts below are already at 1, so delivery has to be finished before they can show that
    // the last two alarms set nothing off.
    lib()->WaitEventsDelivered();
    QCOMPARE(events.live().size(), 1);
    QCOMPARE(events.voice().size(), 1);
}

void AlarmPlansTest::planArmedOnlyInItsTemplatesHours_data()
{
    QTest::addColumn<QDateTime>("when"); // local time
    QTest::addColumn<bool>("armed");
    // 2026-12-16 is a Wednesday; the template arms 10:00 to 11:00 on it.
    const QDate wednesday(2026, 12, 16);
    QTest::newRow("inside") << QDateTime(wednesday, QTime(10, 30)) << true;
    // The start of a period belongs to it and the end does not: 10:00:00 is armed, 11:00:00 is
    // not.
    QTest::newRow("first second") << QDateTime(wednesday, QTime(10, 0)) << true;
    QTest::newRow("before") << QDateTime(wednesday, QTime(9, 59, 59)) << false;
    QTest::newRow("at its end") << QDateTime(wednesday, QTime(11, 0)) << false;
    // The right hour on the wrong day, which shows that the day of the week is looked at too.
    QTest::newRow("next day, same hour") << QDateTime(wednesday.addDays(1), QTime(10, 30)) << false;
}

void AlarmPlansTest::planArmedOnlyInItsTemplatesHours()
{
    QFETCH(QDateTime, when);
    QFETCH(bool, armed);
    const long long cam1 = HalvernTest::firstChannelOf("Camera 01");
    const long long nvrChn = HalvernTest::firstChannelOf("NVR 01");
    QVERIFY(cam1 > 0 && nvrChn > 0);
    // Qt Test calls this function once per data row. The template and plan are set up in the first
    // call and used by the rest; a second add would be refused for its name.
    static long long planId = 0;
    if (planId == 0) {
        CPlanTemplateBean t;
        // Reads the stored template first, so that the modified one goes back with the id and the
        // remaining fields it had.
        QCOMPARE(lib()->TempGetElement(4, t), 0);
        t.name = "Wednesday morning";
        // Clears the periods of the whole week, leaving the one hour set below as the only time
        // the template arms.
        t.plan = CPlanBean();
        // Index 3 is Wednesday, the day of the dates in the data rows.
        t.plan.days[3].periods[0].start = "10:00:00";
        t.plan.days[3].periods[0].end = "11:00:00";
        QCOMPARE(lib()->TempModifyElement(t), 0);
        CAlarmPlanBean p = plan("Wednesday watch", 0);
        p.templateId = 4;
        // Type 505 is used by no other plan here, so the plans other tests left for this camera
        // are not set off.
        CAlarmLinkRule r = rule(505, cam1);
        CLinkLiveBean l;
        l.channelId = nvrChn;
        l.playTime = 41;
        r.liveList.push_back(l);
        p.rules.push_back(r);
        QCOMPARE(plans()->AlarmAddPlan(p), 0);
        // Set last: a failed check above returns early and leaves planId at 0, so the next row
        // tries the setup again.
        planId = p.id;
    }
    g_plansNow = when.toSecsSinceEpoch();
    svc::setClockForTests(&plansNow);
    // Restores the real clock on every way out, including the early return of a failed QCOMPARE.
    // Otherwise later tests would run at this row's time.
    const auto restore = qScopeGuard([] { svc::setClockForTests(nullptr); });
    LinkedEvents events;
    QCOMPARE(svc::raiseAlarm(505, cam1, 2), 0);
    // Some rows expect no event at all, so the test waits for delivery to finish and not for a
    // count to be reached.
    lib()->WaitEventsDelivered();
    using Views = QList<QList<QPair<long long, int>>>;
    // When armed, one event with one channel of 41 seconds is expected; otherwise no event, not an
    // event with an empty list.
    const Views expected = armed ? Views{{{nvrChn, 41}}} : Views();
    QCOMPARE(events.live(), expected);
}

// A template's text as the store holds it, damaged: a time that is no time of
// a day is left out with its period, whatever its digits would sum to.
void AlarmPlansTest::storedTemplateTimesOutsideADayAreLeftOut_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The time asked about, 00:10, is 600 seconds into the day. The wrapped hours come to 1193047
    // x 3600 - 2^32 = 1904 seconds, or 00:31:44, so a sum kept in 32 bits would wrongly cover it.
    QTest::addColumn<bool>("covers"); // Wednesday 00:10
    QTest::newRow("as stored") << "00:00:00"
                               << "00:20:00" << true;
    // 24:00:00 is accepted as an end, so a period can run through the last second of the day.
    QTest::newRow("to the end of the day") << "00:00:00"
                                           << "24:00:00" << true;
    // Regression: 1193047 hours overflowed to an end at 00:31:44.
    QTest::newRow("hours wrapping round") << "00:00:00"
                                          << "1193047:00:00" << false;
    // 00:10 lies between these two times, so the expected false shows that the period was dropped
    // and not cut off at midnight.
    QTest::newRow("past the day") << "00:00:00"
                                  << "25:00:00" << false;
    // Taken as a number, the start would lie before 00:10 and the period would cover it; the sign
    // alone makes it invalid.
    QTest::newRow("negative start") << "-1:00:00"
                                    << "00:20:00" << false;
    QTest::newRow("no number") << "00:00:00"
                               << "xx:20:00" << false;
}

// Hands the text straight to templateCovers(), without store, plan or clock, because a damaged
// text could not be written through the template calls with certainty.
void AlarmPlansTest::storedTemplateTimesOutsideADayAreLeftOut()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, covers);
    // Three empty days come first, so the single period falls on index 3, Wednesday. Both times
    // are put in by one arg() call, which fills %1 and %2 together.
    const QString stored =
        QStringLiteral(R"({"days":[{},{},{},{"p":[{"s":"%1","e":"%2"}]}]})").arg(start, end);
    // 2026-12-16 is a Wednesday.
    const QDateTime when(QDate(2026, 12, 16), QTime(0, 10));
    QCOMPARE(svc::templateCovers(stored.toStdString(), when), covers);
}

// Stops the service first, since that call still needs the instance deleted on the next line.
void AlarmPlansTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

// Supplies main() for this test; the moc output included after it is needed because the class is
// declared in a .cpp file.
HALVERN_TEST_MAIN(AlarmPlansTest)
#include "tst_alarm_plans.moc"
