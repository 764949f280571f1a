// The alarm plan page: the sources list, the wizard's three steps, the
// channel linkage tabs with their limits, the wizard's checks and saving,
// the plan list's batch work and the page reached from the linkage page.

#include "alarm/alarm_config_dialog.h"
#include "alarm/alarm_config_form.h"
#include "alarm/alarm_config_link_action.h"
#include "alarm/alarm_config_link_info.h"
#include "alarm/alarm_config_link_panels.h"
#include "alarm/alarm_config_plan.h"
#include "alarm/alarm_config_source.h"
#include "alarm/alarm_config_src_list.h"
#include "alarm/alarm_linkage_form.h"
#include "dialogs/page_messages.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "test_env.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_menu.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Builds the key by which a source is recognised: type, sub-type and source id together. The
// sub-type falls back to 0, which is what sources without a sub-type carry, so src(1, x) and
// src(2, x) are two different sources on the same channel.
CAlarmSrcBean src(int type, qint64 id, int sub = 0)
{
    CAlarmSrcBean s;
    s.alarmType = type;
    s.subType = sub;
    s.sourceId = id;
    return s;
}

} // namespace

// Qt Test runs initTestCase once, then init before each test function and each data row, then
// cleanupTestCase. The library stays started and logged in for the whole run, so stored plans
// outlive the test that added them; tests that count plans call clearPlans first. Messages of the
// pages do not open a box here: the sinks set in initTestCase put their text into pops and give
// the value of answer to questions.
class TestAlarmPlanWizard : public QObject
{
    Q_OBJECT

    QStringList pops;
    // What the ask sink returns for a question: 1 agrees and 0 declines. A test that sets 0 need
    // not restore it, because init puts 1 back.
    int answer = 1;
    // Tests pick channels by index, so the order of filling matters: 0 to 7 belong to NVR 01, 8 to
    // 15 to NVR 02, and 16 to 19 to Camera 01 to Camera 04.
    QList<qint64> m_channels; // every video channel of the site, tree order aside

    // Deletes what earlier tests left in the library, so that a plan count or a plan name starts
    // fresh. A failing QCOMPARE in here returns from this helper only; the calling test is marked
    // failed but runs on.
    void clearPlans()
    {
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(lib()->AlarmGetAllPlans(all), 0);
        std::list<CBatchTaskResult> items;
        for (const CAlarmPlanInfo& p : all) {
            // The batch call takes its work as result items; the plan id is the one field filled
            // in before the call.
            CBatchTaskResult i;
            i.lId = p.id;
            items.push_back(i);
        }
        // With no plans there is nothing to ask for, so the delete call is left out instead of
        // being made with an empty list.
        if (!items.empty())
            QCOMPARE(lib()->AlarmDelPlan(items), 0);
    }

    // Stores a plan with one source of type 1 straight through the library, without the wizard,
    // and returns the id the library wrote into the bean. Failure gives -1, since QCOMPARE cannot
    // be used in a function that returns a value.
    qint64 addPlan(const std::string& name, qint64 channel)
    {
        CAlarmPlanBean p;
        p.name = name;
        // Template 1 is the one the plan list shows as "All Day".
        p.templateId = 1;
        CAlarmLinkRule r;
        r.source = src(1, channel);
        p.rules.push_back(r);
        if (lib()->AlarmAddPlan(p) != 0)
            return -1;
        return p.id;
    }

private slots:
    void initTestCase()
    {
        // The site is written before the service starts, and the login comes before the channels
        // are read. Two recorders with eight channels each and four cameras give the 20 video
        // channels counted below; the four bells are used by the external-alarm test.
        HalvernTest::writeSite({{"Recorders", 2},
                                {"RecorderChannels", 8},
                                {"Cameras", 4},
                                {"EmergencyBells", 4},
                                {"OfflineCameras", QString()}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // The order of these names fixes the index layout of m_channels. Putting a device
        // elsewhere in the list would make the tests use other channels than their expected texts
        // name.
        for (const char* name :
             {"NVR 01", "NVR 02", "Camera 01", "Camera 02", "Camera 03", "Camera 04"}) {
            std::list<CChannelBean> chans;
            QCOMPARE(lib()->DevGetChannelList(HalvernTest::deviceNamed(name), CHANNEL_TYPE_VIDEO, 0,
                                              chans),
                     0);
            for (const CChannelBean& c : chans)
                m_channels << c.chnId;
        }
        QCOMPARE(m_channels.size(), 20);
        // Both sinks capture this object, so cleanupTestCase takes them out again before the
        // object goes away.
        PageMessages::SetPopSink([this](int, const QString& text) { pops << text; });
        PageMessages::SetAskSink([this](const QString& text) {
            pops << text;
            return answer;
        });
    }

    // Runs before each data row too. That is why a row may compare the whole of pops, as the limit
    // rows do, without seeing messages of the row before it.
    void init()
    {
        pops.clear();
        answer = 1;
    }

    // Keys stay with their rows: numbers shown follow the rows, marks the keys.
    void sourcesListKeysDuplicatesAndDelete()
    {
        AlarmConfigSrcList list;
        list.SetEditable(true);
        list.SetAlarmSrcList({src(1, m_channels[0]), src(1, m_channels[1]), src(1, m_channels[2])});
        // The second source given is already in the list and is skipped: three rows plus one new
        // one make four. The new row takes the next key, 3, after the keys 0, 1 and 2 of the first
        // call.
        list.AddAlarmSrc({src(1, m_channels[16]), src(1, m_channels[0])});
        QCOMPARE(list.Rows().size(), 4);
        QCOMPARE(list.Rows().last().key, 3);
        QVERIFY(list.Model()
                    ->data(list.Model()->index(1, 2), ModelEx::TEXT_ROLE)
                    .toString()
                    .startsWith("NVR 01:"));

        // The whole of pops is compared, not just its last entry: a slot connected twice would
        // have put the message there twice.
        list.findChild<QPushButton*>("IconToolBtn_Del")->click(); // connected once, by name
        QCOMPARE(pops, QStringList{"Please select at least one item."});
        // Row 1 holds key 1. After the delete the keys 0, 2 and 3 remain with their rows and are
        // not renumbered, so a mark kept by key still means the same source.
        list.Model()->SetRowChecked(1, true);
        list.on_btnDel_clicked();
        QList<int> keys;
        for (const AlarmSrcRow& r : list.Rows())
            keys << r.key;
        QCOMPARE(keys, (QList<int>{0, 2, 3}));
        // The number shown is the row index plus one: row 2 reads "3" now, while the same source
        // read "4" before the delete.
        QCOMPARE(list.Model()->data(list.Model()->index(2, 1), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("3"));

        // The keyword is matched without regard to case.
        list.KeyEdit()->setText("nvr 01");
        // Rows 0 and 1 are channels of NVR 01 and row 2 is the camera. The search hides rows and
        // does not remove them, so the row indexes stay as they were.
        list.on_btnSearch_clicked();
        QVERIFY(!list.Table()->isRowHidden(0));
        QVERIFY(list.Table()->isRowHidden(2)); // Camera 01
    }

    // A list that cannot be edited announces its first source by itself when it is filled, so that
    // whoever shows the details of a source has one to start with. An empty list announces
    // nothing.
    void readOnlyListReportsItsFirstSource()
    {
        AlarmConfigSrcList list;
        list.SetEditable(false);
        QList<CAlarmSrcBean> clicked;
        // The signal hands out a reference, so the handler takes a copy to compare after the call
        // has ended.
        connect(&list, &AlarmConfigSrcList::click_alarm_src, this,
                [&clicked](CAlarmSrcBean& s) { clicked << s; });
        list.SetAlarmSrcList({});
        QCOMPARE(clicked.size(), 0);
        list.SetAlarmSrcList({src(1, m_channels[5]), src(1, m_channels[6])});
        QCOMPARE(clicked.size(), 1);
        QVERIFY(clicked.first() == src(1, m_channels[5]));
    }

    // In storage an expression is a number and not its name. The rows together fix the numbering:
    // Organization is 0, Device 1, Alarm Source 2, Alarm Time 3 and Alarm Type 4. Plans already
    // stored depend on it, so a new expression must not shift these numbers.
    void expressionsStoredByNumber_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("time and device") << "${Alarm Time} ${Device}"
                                         << "${3} ${1}";
        QTest::newRow("type") << "${Alarm Type}"
                              << "${4}";
        QTest::newRow("text around") << "At ${Organization}: ${Alarm Source}!"
                                     << "At ${0}: ${2}!";
        QTest::newRow("no expression") << "plain text"
                                       << "plain text";
    }

    // Converts each row in both directions, true for shown to stored and false for the way back.
    // The two must undo each other, or a plan would change its text merely by being opened and
    // saved.
    void expressionsStoredByNumber()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        AlarmConfigLinkInfo step;
        QCOMPARE(step.ConvertTokens(true, shown), stored);
        QCOMPARE(step.ConvertTokens(false, stored), shown);
    }

    void contentEditKeepsExpressionsWhole()
    {
        AlarmConfigLinkInfo step;
        step.show();
        SoundTextEdit* edit = step.SoundEdit();
        edit->setFocus();
        QTest::keyClicks(edit, "ab/\\*<>|&${}c");
        QCOMPARE(edit->text(), QStringLiteral("abc"));

        // The menu offers only unused expressions; choosing one inserts it.
        QCOMPARE(step.ExpressionMenu()->actions().size(), 5);
        // The menu order follows the stored numbers, so index 1 is Device, the expression stored
        // as ${1}.
        QAction* device = step.ExpressionMenu()->actions().at(1);
        QCOMPARE(device->text(), QStringLiteral("${Device}"));
        // Insertion happens at the cursor. Position 3 is the end of "abc", so the expression lands
        // behind the letters.
        edit->setCursorPosition(3);
        step.OnTriggered(device);
        QCOMPARE(edit->text(), QStringLiteral("abc${Device}"));
        QCOMPARE(step.ExpressionMenu()->actions().size(), 4);

        // The cursor steps over an expression as if it were one character. From 3, one Right goes
        // past the nine characters of ${Device} to 12, and one Left comes back to 3, so it cannot
        // stop inside and split the expression.
        edit->setCursorPosition(3);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), edit->text().size());
        QTest::keyClick(edit, Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), 3);
        QTest::keyClick(edit, Qt::Key_End);
        // One Backspace behind the expression removes all nine characters. As it is unused again,
        // the menu goes back from four entries to five.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(step.ExpressionMenu()->actions().size(), 5);
        // With the cursor before the "a" the Delete key takes nothing away: the text is still
        // "abc".
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
    }

    // Loads a plan into the first step and saves it into another bean. The content travels as ${3}
    // ${1} in the plan and as names in the editor, so both conversions are covered on the way.
    void globalStepShowsAndWritesThePlan()
    {
        AlarmConfigLinkInfo step;
        CAlarmPlanInfo plan;
        plan.name = "Lobby";
        plan.templateId = 2;
        plan.soundEnabled = 1;
        plan.soundText = "${3} ${1}";
        step.LoadPlan(plan);
        QCOMPARE(step.TemplateBox()->currentText(), QStringLiteral("Work Day"));
        QCOMPARE(step.SoundEdit()->text(), QStringLiteral("${Alarm Time} ${Device}"));
        // A fresh bean with an id of its own shows what SavePlan leaves alone: the step writes its
        // own fields and the id stays 77.
        CAlarmPlanInfo back;
        back.id = 77;
        step.SavePlan(back);
        QCOMPARE(back.id, 77LL);
        QCOMPARE(back.templateId, 2LL);
        QCOMPARE(back.soundText, std::string("${3} ${1}"));
        QCOMPARE(back.soundEnabled, 1);

        // A template that is gone opens on the first template.
        plan.templateId = 123456;
        step.LoadPlan(plan);
        QCOMPARE(step.TemplateIndex(), 0);

        // CheckInput both returns false and says why, so a caller needs no message of its own.
        step.NameEdit()->clear();
        QVERIFY(!step.CheckInput());
        QCOMPARE(pops.last(), QStringLiteral("Please enter alarm plan name."));
    }

    // Each row has the actions already in the table, those of the plan's other sources, the new
    // channels ticked, the rows expected afterwards and the messages in their order. Two limits
    // apply: 16 for one source, and 256 for one type of action over the whole plan.
    void linkTableLimits_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QStringList>("said");
        const QString per = "Up to 16 triggered actions are allowed.";
        const QString plan = "Up to 256 triggered actions of the same type (live view, goto "
                             "preset, or alarm output) are allowed in one alarm plan.";
        // 10 + 8 would be 18, so six of the eight are added and the table stops at 16.
        QTest::newRow("16 per source") << 10 << 0 << 8 << 16 << QStringList{per};
        // The plan holds 250 + 3 = 253 actions, which leaves room for three of the five: the table
        // ends at six rows.
        QTest::newRow("256 per plan") << 3 << 250 << 5 << 6 << QStringList{plan};
        // 10 + 8 passes 16, which gives the first message. The plan already holds 245 + 10 = 255,
        // so just one more fits and the second message follows: 11 rows.
        QTest::newRow("both") << 10 << 245 << 8 << 11 << QStringList{per, plan};
        QTest::newRow("room enough") << 2 << 0 << 3 << 5 << QStringList{};
    }

    void linkTableLimits()
    {
        QFETCH(int, rows);
        QFETCH(int, others);
        QFETCH(int, checked);
        QFETCH(int, rowsAfter);
        QFETCH(QStringList, said);
        AlarmConfigLinkLive tab;
        // The tab does not know the other sources. It asks through this signal, and the handler
        // answers by writing into the reference, which works because a connection within one
        // thread runs the handler before the emit returns.
        connect(&tab, &AlarmConfigLinkLive::link_live_changed, this,
                [others](qint32& count) { count = others; });
        std::list<CLinkLiveBean> stored;
        for (int i = 0; i < rows; ++i) {
            CLinkLiveBean b;
            b.channelId = m_channels[i];
            stored.push_back(b);
        }
        tab.LoadActions(stored);
        // One channel already in the table counts toward nothing.
        tab.Tree()->SetCheckedItems(m_channels.mid(rows - 1, checked + 1), TREE_NODE_CHANNEL);
        tab.on_btnAdd_clicked();
        QCOMPARE(tab.Table()->rowCount(), rowsAfter);
        QCOMPARE(pops, said);
    }

    // What a table shows and what it saves can differ: a channel the site does not have still gets
    // a row, but is left out when saving.
    void linkTablesLoadAndSave()
    {
        AlarmConfigLinkLive live;
        CLinkLiveBean l;
        l.channelId = m_channels[0];
        l.playTime = -1;
        CLinkLiveBean unknown;
        unknown.channelId = 999999999;
        live.LoadActions({l, unknown});
        QCOMPARE(live.Table()->rowCount(), 2);
        std::list<CLinkLiveBean> back;
        live.SaveActions(back);
        QCOMPARE(int(back.size()), 1); // the unknown channel is dropped
        // A play time of -1 is not written back as it came: the row saves 30.
        QCOMPARE(back.front().playTime, 30);

        // The call is a toggle over all rows: the first one checks both, and the second, finding
        // all checked, unchecks both.
        live.checkAll(0);
        QVERIFY(live.IsRowChecked(0) && live.IsRowChecked(1));
        live.checkAll(0);
        QVERIFY(!live.IsRowChecked(0) && !live.IsRowChecked(1));
        // One row alone is checked, so the delete must leave the other in place.
        live.SetRowChecked(1, true);
        live.on_btnDel_clicked();
        QCOMPARE(live.Table()->rowCount(), 1);
    }

    // Regression: opening a stored preset's box dropped the choice, and saving
    // then wrote preset 0.
    void presetChoiceSurvivesItsList()
    {
        const qint64 ptz = m_channels[19]; // Camera 04 turns
        CResourceBean preset;
        // The preset has to exist in the library, because the box is to find number 5 in the
        // camera's list.
        preset.id = 5;
        preset.name = "Gate";
        QCOMPARE(lib()->PtzSetPreset(ptz, preset), 0);
        AlarmConfigLinkPreset tab;
        CLinkPresetBean p;
        p.channelId = ptz;
        p.presetNo = 5;
        tab.LoadActions({p});
        auto* box = qobject_cast<QComboBox*>(tab.Table()->cellWidget(0, 2));
        QVERIFY(box);
        // Opening and closing the box without a choice is the critical step: number 5 must still
        // be the current data afterwards, and the save below must write it.
        box->showPopup();
        box->hidePopup();
        QCOMPARE(box->currentData().toInt(), 5);
        std::list<CLinkPresetBean> back;
        tab.SaveActions(back);
        QCOMPARE(back.front().presetNo, 5);
    }

    // The link step holds one rule per source and shows the rule of one source at a time in its
    // tabs. The test follows three sources: a is kept, b is dropped and c is added.
    void linkStepKeepsOneRulePerSource()
    {
        CAlarmLinkRule a;
        a.id = 11;
        a.source = src(1, m_channels[0]);
        CLinkLiveBean l;
        l.channelId = m_channels[3];
        // Two entries for a and one for b keep the counts apart: leaving out the shown source
        // gives 1, while counting everything would give 3. The text list stands for rule content
        // that has to pass through the step unchanged.
        a.liveList = {l, l};
        a.textList = {"carried"};
        CLinkWallBean w;
        w.taskId = -5;
        w.playTime = 9;
        a.wallList = {w};
        CAlarmLinkRule b;
        b.id = 12;
        b.source = src(1, m_channels[1]);
        b.liveList = {l};

        AlarmConfigLinkAction step;
        step.SetPlanSources({a, b});
        // The first source given becomes the shown one without a click.
        QVERIFY(step.Current() == a.source);
        QCOMPARE(step.LiveTab()->Table()->rowCount(), 2);
        // The value -1 cannot be a count, so reading 1 afterwards proves that the call wrote it.
        qint32 count = -1;
        step.OnLinkLiveActionChanged(count);
        QCOMPARE(count, 1); // the shown source's own rule is left out

        // Keep a, drop b, add c: a keeps its id and lists; c starts empty.
        step.SetAlarmSources({a.source, src(2, m_channels[2])});
        QCOMPARE(int(step.Rules().size()), 2);
        QCOMPARE(step.Rules().front().id, 11LL);
        QCOMPARE(step.Rules().back().id, -1LL);
        std::list<CAlarmLinkRule> out;
        step.SaveActions(out);
        QCOMPARE(int(out.front().liveList.size()), 2);
        QCOMPARE(out.front().textList, std::list<std::string>{"carried"});
        // Task -5 does not exist on any wall: it is not saved into the plan.
        QVERIFY(out.front().wallList.empty());

        // The shown source removed: its tabs go, the first remaining shows.
        CAlarmSrcBean c = src(2, m_channels[2]);
        step.SetAlarmSources({c});
        QVERIFY(step.Current() == c);
        QCOMPARE(step.LiveTab()->Table()->rowCount(), 0);
    }

    // Sources beyond 128 are refused one by one, not the whole selection: what still fits is
    // added, and the message comes once.
    void sourceStepStopsAt128()
    {
        AlarmConfigSource step;
        std::list<CAlarmLinkRule> rules;
        // 127 made-up sources leave room for exactly one. Their type and ids differ from the real
        // channels below, so none of them counts as a duplicate.
        for (int i = 0; i < 127; ++i) {
            CAlarmLinkRule r;
            r.source = src(9999, 100000 + i);
            rules.push_back(r);
        }
        step.SetAlarmSrcList(rules);
        // The id is looked up as qlonglong. The index found is what a click on that type in the
        // tree would hand over.
        const QModelIndex type = step.TypeModel()->FindIndexById(qlonglong(501),
                                                                 TREE_NODE_ALARM_TYPE);
        QVERIFY(type.isValid());
        // With -1 the call is a plain click on the item: it selects the type and its group, here
        // 501 in group 5002.
        step.OnClickAlarmTypeTree(-1, type);
        QCOMPARE(step.CurrentGroup(), 5002);
        QCOMPARE(step.CurrentType(), 501);
        // Three channels are ticked and one fits: 127 + 1 = 128.
        step.ResourceTree()->SetCheckedItems(m_channels.mid(0, 3), TREE_NODE_CHANNEL);
        step.on_btnAdd_clicked();
        QList<CAlarmSrcBean> all;
        step.GetAlarmSrcList(all);
        QCOMPARE(all.size(), 128);
        QCOMPARE(pops, QStringList{"Up to 128 alarm sources are allowed."});

        // The same channel under the same type is no new source.
        pops.clear();
        // The list is full here, and still no limit message appears: a duplicate is sorted out
        // before the limit is looked at.
        step.ResourceTree()->SetCheckedItems({all.last().sourceId}, TREE_NODE_CHANNEL);
        step.on_btnAdd_clicked();
        QVERIFY(pops.isEmpty());
    }

    // A plan's door-access sub-type that the operator has dropped from the
    // offered set is offered again when the plan is loaded; the tree's delete
    // button drops it from the library's set.
    void planSubTypesAreOfferedAgain()
    {
        // Two empty lists set the offered sub-types to none, so what the library offers later can
        // only come from loading the plan.
        std::list<long long> none;
        QCOMPARE(lib()->InitAlarmSubType(none, none), 0);
        AlarmConfigSource step;
        CAlarmLinkRule rule;
        rule.source.alarmType = 801;
        rule.source.subType = 100402;
        rule.source.sourceId = m_channels[0];
        step.SetAlarmSrcList({rule});
        std::list<long long> door;
        // Loading the rule has put sub-type 100402 into the library's door group 5006, not just
        // into the tree of this step.
        QCOMPARE(lib()->GetAlarmType(5006, door), 0);
        QCOMPARE(door, std::list<long long>{100402});
        const QModelIndex item = step.TypeModel()->FindIndexById(qlonglong(100402),
                                                                 TREE_NODE_ALARM_TYPE);
        QVERIFY(item.isValid());
        // The value 101 in place of -1 stands for the delete button of the item, so the click
        // removes the sub-type instead of selecting it.
        step.OnClickAlarmTypeTree(101, item);
        // The same list is passed in again with its old entry and comes back empty, so the call
        // replaces the content and does not append to it.
        QCOMPARE(lib()->GetAlarmType(5006, door), 0);
        QVERIFY(door.empty());
        QCOMPARE(pops, QStringList());
    }

    // The external-alarm group lists emergency-bell kinds: a kind narrows the
    // resource tree to the bells of that kind, and every bell is kept as an
    // alarm-input source without sub-type.
    void externalAlarmGroupOffersTheClickedBellKind()
    {
        QList<CDeviceBean> hosts;
        QCOMPARE(lib()->DevQueryListByType({0}, {4}, hosts), 0);
        QCOMPARE(hosts.size(), 1);
        std::list<CChannelBean> bells;
        QCOMPARE(lib()->DevGetChannelList(hosts.front().id, CHANNEL_TYPE_DOORBELL, 0, bells), 0);
        // The expected result is built from the library's own channel data: the ids by kind, and
        // all ids together. The lists are sorted because the tree may give its channels in another
        // order.
        QMap<int, QList<qint64>> byKind;
        QList<qint64> all;
        for (const CChannelBean& b : bells) {
            byKind[b.extAlarmKind] << b.chnId;
            all << b.chnId;
        }
        QCOMPARE(byKind.keys(), (QList<int>{0, 1}));
        for (QList<qint64>& ids : byKind)
            std::sort(ids.begin(), ids.end());

        AlarmConfigSource step;
        step.SetAlarmSrcList({});
        TreeModel* types = step.TypeModel();
        // Groups are tree nodes of another kind than types, so the lookup needs TREE_NODE_ORG here
        // and TREE_NODE_ALARM_TYPE for the types. Its two children are the bell kinds 0 and 1.
        const QModelIndex group = types->FindIndexById(qlonglong(5007), TREE_NODE_ORG);
        QVERIFY(group.isValid());
        QCOMPARE(types->rowCount(group), 2);
        QList<CAlarmSrcBean> expected;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex type = types->index(row, 0, group);
            // For the children of this group the item id is the bell kind itself, and CurrentType
            // returns it after the click.
            const int kind = int(TreeIdToInt64(types->ItemOf(type)->bean.id));
            step.OnClickAlarmTypeTree(-1, type);
            QCOMPARE(step.CurrentGroup(), 5007);
            QCOMPARE(step.CurrentType(), kind);
            // Every bell asked for: only those of the clicked kind are there.
            step.ResourceTree()->SetCheckedItems(all, TREE_NODE_ALARM_IN);
            QList<qint64> offered;
            QVERIFY(step.ResourceTree()->GetCheckedChannels(offered, false));
            std::sort(offered.begin(), offered.end());
            QCOMPARE(offered, byKind[kind]);
            step.on_btnAdd_clicked();
            // The kind narrows the choice but is not stored. Each bell is expected as type 601
            // with sub-type 0, whichever kind it was found under.
            for (qint64 id : qAsConst(offered))
                expected << src(601, id);
        }
        QList<CAlarmSrcBean> sources;
        step.GetAlarmSrcList(sources);
        // Adding under the second kind keeps what the first one added: the two rounds together
        // give all four bells.
        QCOMPARE(sources.size(), 4);
        for (const CAlarmSrcBean& s : qAsConst(expected))
            QVERIFY(sources.contains(s));

        // Any other group shows every bell kind's channels again.
        step.OnClickAlarmTypeTree(-1, types->FindIndexById(qlonglong(601), TREE_NODE_ALARM_TYPE));
        // Type 601 belongs to group 5004. Leaving the bell group has to lift the filter, or the
        // resource tree would go on hiding bells of the other kind.
        QCOMPARE(step.CurrentGroup(), 5004);
        QCOMPARE(step.ResourceTree()->BellKind(), int(AlarmSrcPanel::kAnyBell));
    }

    // Walks through the wizard as a new plan does, with the checks that hold it back at each step,
    // and then reads the stored plan from the library. The second wizard relies on the plan that
    // the first one stored.
    void wizardAddsAPlanThroughItsChecks()
    {
        clearPlans();
        // The id -1 opens the wizard for a new plan; an existing id loads that plan instead.
        AlarmConfigDialog wizard(-1);
        QVERIFY(wizard.IsLoaded());
        QCOMPARE(wizard.CurrentStep(), 0);
        // The dialog is never shown in this test, so isVisible would be false for every child.
        // isVisibleTo asks whether the button would show if the wizard did.
        QVERIFY(!wizard.OkButton()->isVisibleTo(&wizard));
        wizard.on_btnSrc_clicked(); // empty name
        QCOMPARE(wizard.CurrentStep(), 0);
        QCOMPARE(pops.last(), QStringLiteral("Please enter alarm plan name."));

        wizard.GlobalStep()->NameEdit()->setText("Night watch");
        wizard.on_btnNext_clicked();
        QCOMPARE(wizard.CurrentStep(), 1);
        // The slot is called directly although this step is not the last one. The source check
        // still applies and keeps the wizard where it is.
        wizard.on_btnOK_clicked(); // no source yet
        QCOMPARE(wizard.CurrentStep(), 1);
        QCOMPARE(pops.last(), QStringLiteral("Please add at least one alarm source."));

        AlarmConfigSource* source = wizard.SourceStep();
        source->OnClickAlarmTypeTree(
            -1, source->TypeModel()->FindIndexById(qlonglong(501), TREE_NODE_ALARM_TYPE));
        source->ResourceTree()->SetCheckedItems({m_channels[0]}, TREE_NODE_CHANNEL);
        source->on_btnAdd_clicked();
        wizard.on_btnNext_clicked();
        QCOMPARE(wizard.CurrentStep(), 2);
        AlarmConfigLinkLive* live = wizard.LinkStep()->LiveTab();
        live->Tree()->SetCheckedItems({m_channels[4]}, TREE_NODE_CHANNEL);
        live->on_btnAdd_clicked();
        wizard.on_btnOK_clicked();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));

        // Read back through the library and not from the wizard, so this covers what was stored:
        // one rule, with the channel chosen as source and the one chosen as live view.
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(lib()->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 1);
        CAlarmPlanBean stored;
        QCOMPARE(lib()->AlarmGetPlan(all.front().id, stored), 0);
        QCOMPARE(stored.name, std::string("Night watch"));
        QCOMPARE(int(stored.rules.size()), 1);
        QCOMPARE(stored.rules.front().source.sourceId, m_channels[0]);
        QCOMPARE(stored.rules.front().liveList.front().channelId, m_channels[4]);

        // A second plan of that name, or a name of blanks, is refused before
        // the Source step, with the reason.
        AlarmConfigDialog again(-1);
        again.GlobalStep()->NameEdit()->setText("Night watch");
        pops.clear();
        again.on_btnSrc_clicked();
        QCOMPARE(again.CurrentStep(), 0);
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops.last(), QStringLiteral("The name already exists."));
        again.GlobalStep()->NameEdit()->setText("   ");
        again.on_btnNext_clicked();
        QCOMPARE(again.CurrentStep(), 0);
        QCOMPARE(pops.last(), QStringLiteral("The name is empty."));
    }

    void stepMarkersAreTheSkinsPictures_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("White") << "White";
        QTest::newRow("Black") << "Black";
    }

    // The current step shows its filled marker, the others their quiet one
    // with the filled one on hover: pictures the skin compiles in.
    void stepMarkersAreTheSkinsPictures()
    {
        QFETCH(QString, skin);
        // Builds the style sheet for the skin of this row before the wizard exists, so the wizard
        // starts with that skin.
        CCustomMainColor look;
        look.skinName = skin.toStdString();
        StyleSheet::GetInstance()->Build(look);
        AlarmConfigDialog wizard(-1);
        wizard.GlobalStep()->NameEdit()->setText("Markers");
        // Captures what stands between the brackets of each url(...) in a button's style sheet, in
        // the order of the text. A button that is not current therefore yields the quiet picture
        // first and then the one for hover.
        const QRegularExpression url(QStringLiteral(R"(url\(([^)]+)\))"));
        const QStringList buttons{"btnGlobal", "btnSrc", "btnLink"};
        const QString folder = QStringLiteral(":/pic%1/wizard/").arg(skin.toLower());
        // The second round needs no more than the name set above: that lets the wizard pass from
        // the first step to the Source step.
        for (int step : {0, 1}) {
            if (step == 1)
                wizard.on_btnSrc_clicked();
            QCOMPARE(wizard.CurrentStep(), step);
            for (int i = 0; i < 3; ++i) {
                QStringList pictures;
                auto urls = url.globalMatch(
                    wizard.findChild<QPushButton*>(buttons[i])->styleSheet());
                while (urls.hasNext())
                    pictures << urls.next().captured(1);
                // Pictures are numbered from 1 and buttons from 0. In the White skin the first
                // button's filled marker is :/picwhite/wizard/1_active.png.
                const QString filled = folder + QStringLiteral("%1_active.png").arg(i + 1);
                const QString quiet = folder + QStringLiteral("%1_normal.png").arg(i + 1);
                const QStringList expected = i == step ? QStringList{filled}
                                                       : QStringList{quiet, filled};
                QCOMPARE(pictures, expected);
                // A path that names no picture would load as a null image of size 0 x 0, so the
                // size also proves that the resource exists.
                for (const QString& p : qAsConst(pictures))
                    QCOMPARE(QImage(p).size(), QSize(33, 33));
            }
        }
        // The style sheet object is shared by the whole process, so the skin is set back for the
        // tests that follow.
        StyleSheet::GetInstance()->Init();
    }

    // Without a template the plan must not be stored by either way through the wizard: Next
    // refuses at once, and OK refuses at the end and leads back to the first step.
    void wizardInsistsOnATemplate()
    {
        clearPlans();
        AlarmConfigDialog wizard(-1);
        wizard.GlobalStep()->NameEdit()->setText("No template");
        wizard.GlobalStep()->ClearTemplate();
        {
            // This message comes as a real box and not through the sinks, so an answerer has to
            // exist before the button is pressed. Its block ends the answerer, and the second one
            // starts with no texts.
            HalvernTest::MessageAnswerer answerer;
            wizard.on_btnNext_clicked();
            QCOMPARE(answerer.texts, QStringList{"Please select one time template."});
        }
        QCOMPARE(wizard.CurrentStep(), 0);
        // The step button skips that check; OK finds no such template.
        wizard.on_btnSrc_clicked();
        QCOMPARE(wizard.CurrentStep(), 1);
        AlarmConfigSource* source = wizard.SourceStep();
        source->OnClickAlarmTypeTree(
            -1, source->TypeModel()->FindIndexById(qlonglong(501), TREE_NODE_ALARM_TYPE));
        source->ResourceTree()->SetCheckedItems({m_channels[0]}, TREE_NODE_CHANNEL);
        source->on_btnAdd_clicked();
        {
            HalvernTest::MessageAnswerer answerer;
            wizard.on_btnOK_clicked();
            QCOMPARE(answerer.texts, QStringList{"The time template has been deleted."});
        }
        QCOMPARE(wizard.CurrentStep(), 0);
        // The box stays without a choice here, unlike LoadPlan with an unknown template, which
        // selects the first one. The name typed before is kept, so nothing has to be entered
        // twice.
        QCOMPARE(wizard.GlobalStep()->TemplateIndex(), -1);
        QCOMPARE(wizard.GlobalStep()->NameEdit()->text(), QStringLiteral("No template"));
        QVERIFY(wizard.result() != int(QDialog::Accepted));
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(lib()->AlarmGetAllPlans(all), 0);
        QVERIFY(all.empty());
    }

    void wizardEditsAndRefusesAMissingPlan()
    {
        clearPlans();
        const qint64 id = addPlan("Edit me", m_channels[1]);
        QVERIFY(id > 0);
        {
            AlarmConfigDialog wizard(id);
            QVERIFY(wizard.IsLoaded());
            wizard.GlobalStep()->NameEdit()->setText("Edited");
            // A stored plan already has its name, template and source, so the Link button can go
            // straight to the last step.
            wizard.on_btnLink_clicked();
            QCOMPARE(wizard.CurrentStep(), 2);
            wizard.on_btnOK_clicked();
            QCOMPARE(wizard.result(), int(QDialog::Accepted));
            CAlarmPlanBean back;
            QCOMPARE(lib()->AlarmGetPlan(id, back), 0);
            QCOMPARE(back.name, std::string("Edited"));
        }
        // Regression: a plan that could not be read left the steps unbuilt
        // and the buttons used them.
        AlarmConfigDialog gone(id + 1000);
        QVERIFY(!gone.IsLoaded());
        QCOMPARE(pops.size(), 1);
        gone.on_btnNext_clicked();
        gone.on_btnOK_clicked();
        // exec has to return by itself here; a dialog that opened would wait for a user and hang
        // the test.
        QCOMPARE(gone.exec(), int(QDialog::Rejected));
    }

    // One list object goes through editing, disabling and deleting. Each batch action works on the
    // checked ids, and the checks have to be gone afterwards so that the next action cannot reach
    // the same plans by accident.
    void planListBatchesAndChecks()
    {
        clearPlans();
        const qint64 a = addPlan("Plan A", m_channels[0]);
        qint64 b = addPlan("Plan B", m_channels[1]);
        AlarmConfigPlan list;
        list.LoadPlans();
        QCOMPARE(list.Plans().size(), 2);
        QCOMPARE(list.Model()->data(list.Model()->index(0, 2), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("All Day"));

        list.on_btnEdit_clicked();
        QCOMPARE(pops.last(), QStringLiteral("Please select one item."));
        QList<qint64> edited;
        // The handler receives the dialog that would have opened and gives its result. It notes
        // the plan id the wizard was opened with; -2 would show that some other dialog came.
        list.Modal().AnswerDialogs([&edited](QDialog& d) {
            auto* wizard = qobject_cast<AlarmConfigDialog*>(&d);
            edited << (wizard ? wizard->Plan().id : -2);
            return int(QDialog::Rejected);
        });
        list.Model()->SetCheckedIds({b});
        list.findChild<QPushButton*>("btnEdit")->click(); // connected once, by name
        QCOMPARE(edited, QList<qint64>{b});

        list.Model()->SetCheckedIds({a, b});
        list.on_btnDisable_clicked();
        QCOMPARE(list.Model()->data(list.Model()->index(0, 3), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Disabled"));
        QVERIFY(list.Model()->GetCheckedIds().isEmpty());

        // The question is declined, so both plans must still be there although one was checked.
        answer = 0;
        list.Model()->SetCheckedIds({a});
        list.on_btnDel_clicked();
        QCOMPARE(pops.last(),
                 QStringLiteral("Deleting the plan(s) may affect existing services. Continue?"));
        QCOMPARE(list.Plans().size(), 2);

        // One answer per plan: plans deleted elsewhere meanwhile fail, the
        // rest go.
        const qint64 c = addPlan("Plan C", m_channels[2]);
        list.LoadPlans();
        list.Model()->SetCheckedIds({a, b, c});
        // Removes b and c through the library while the list still shows and checks them. Of the
        // three deletes only that of a can succeed, which gives "1 succeeded, 2 failed".
        std::list<CBatchTaskResult> elsewhere(2);
        elsewhere.front().lId = b;
        elsewhere.back().lId = c;
        QCOMPARE(lib()->AlarmDelPlan(elsewhere), 0);
        answer = 1;
        list.on_btnDel_clicked();
        QCOMPARE(pops.last(), QStringLiteral("Result: 1 succeeded, 2 failed."));
        QVERIFY(list.Plans().isEmpty());
        b = addPlan("Plan B", m_channels[1]);
        list.LoadPlans();
        answer = 0;

        // Regression: a failed load kept the checks, so Delete removed plans
        // no longer shown.
        list.Model()->SetCheckedIds({b});
        // Without a session the plans cannot be read, which makes the next load fail.
        QCOMPARE(lib()->SessionLogout(), 0);
        list.LoadPlans();
        // The session is back before Delete is pressed, and the question would be agreed to. A
        // check left over from before would therefore really delete the plan, so only an empty
        // selection can lead to the message expected below.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QVERIFY(list.Plans().isEmpty());
        QVERIFY(list.Model()->GetCheckedIds().isEmpty());
        pops.clear();
        answer = 1;
        list.on_btnDel_clicked();
        QCOMPARE(pops, QStringList{"Please select at least one item."});
    }

    void pageReloadsOnPlanEventsAndOpensFromTheLinkagePage()
    {
        clearPlans();
        AlarmLinkageForm linkage(nullptr);
        // The plan window is made on the first press of the button and does not exist before.
        QVERIFY(!linkage.PlanWindow());
        linkage.AlarmPlanButton()->click();
        AlarmConfigForm* page = linkage.PlanWindow();
        QVERIFY(page && page->isWindow() && page->isVisible());
        QCOMPARE(page->Tabs()->tabText(0), QStringLiteral("Alarm Plan"));
        QCOMPARE(page->PlanList()->Plans().size(), 0);
        // The plan is added behind the page's back. The event that tells the page arrives later
        // through the event loop, so the count is awaited instead of being compared at once.
        addPlan("From elsewhere", m_channels[2]);
        QTRY_COMPARE(page->PlanList()->Plans().size(), 1);
        // A second press brings back the same window, so at most one plan page belongs to a
        // linkage page.
        linkage.AlarmPlanButton()->click();
        QCOMPARE(linkage.PlanWindow(), page);
    }

    void cleanupTestCase()
    {
        // The sinks go first, because they capture this object; then the service is shut down, and
        // its instance is deleted last.
        PageMessages::SetPopSink(nullptr);
        PageMessages::SetAskSink(nullptr);
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmPlanWizard)
#include "tst_alarm_plan_wizard.moc"
