// The schedule widgets: typed periods and their checks, the week table's
// mouse editing in 15-minute slots with its limit message and copies, the
// template editor's menu, holidays and change question, and the schedule
// page's save question, read-only channels and switched-off schedules.

#include "dialogs/page_messages.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "page_said.h"
#include "schedule/recplan_copy_to.h"
#include "schedule/recplan_edit.h"
#include "schedule/recplan_form.h"
#include "schedule/recplan_table_view.h"
#include "schedule/recplan_time_section.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"
#include "widgets/custom_check.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <iterator>

using HalvernTest::lib;

namespace {

using Said = HalvernTest::PageSaid;

// The copy dialog opens on the page: the channels are ticked in its tree and
// its OK pressed, as the operator does.
void answerCopyWith(RecPlanForm& page, const QList<qint64>& channels)
{
    page.Modal().AnswerDialogs([channels](QDialog& d) {
        auto* copy = qobject_cast<RecPlanCopyTo*>(&d);
        if (!copy)
            return int(QDialog::Rejected);
        copy->Panel()->SetCheckedItems(channels, TREE_NODE_CHANNEL);
        copy->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return copy->result();
    });
}

void type(QLineEdit* e, const QString& text)
{
    e->setText(text);
    emit e->editingFinished();
}

void setPeriod(RecPlanTimeSection& s, int i, const char* sh, const char* sm, const char* eh,
               const char* em)
{
    TimeSection* t = s.Section(i);
    t->StartHour()->setText(sh);
    t->StartMinute()->setText(sm);
    t->EndHour()->setText(eh);
    t->EndMinute()->setText(em);
}

CChannelBean channelNamed(const std::string& name)
{
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long dev : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 4096, chans);
        for (const CChannelBean& c : chans)
            if (c.name == name)
                return c;
    }
    return CChannelBean();
}

} // namespace

class RecPlanEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void periodChecks_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("touching") << QStringList{"08", "00", "12", "00"}
                                  << QStringList{"12", "00", "18", "00"}
                                  << "The 1 time period and the 2 time period overlap.";
        QTest::newRow("inside") << QStringList{"08", "00", "18", "00"}
                                << QStringList{"10", "00", "12", "00"}
                                << "The 2 time period and the 1 time period overlap.";
        QTest::newRow("start 24:00")
            << QStringList{"24", "00", "24", "00"} << QStringList{"00", "00", "00", "00"}
            << "The start time of the 1 time period should be earlier "
               "than the end time.";
        QTest::newRow("whole day") << QStringList{"00", "00", "24", "00"}
                                   << QStringList{"00", "00", "00", "00"} << QString();
    }
    void periodChecks()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, message);
        Said said;
        RecPlanTimeSection s;
        QSignalSpy edited(&s, &RecPlanTimeSection::edit_timesection);
        const auto set = [&](int i, const QStringList& v) {
            setPeriod(s, i, qPrintable(v[0]), qPrintable(v[1]), qPrintable(v[2]), qPrintable(v[3]));
        };
        set(0, first);
        set(1, second);
        s.OnTimeEdited();
        QCOMPARE(said.last(), message);
        QCOMPARE(edited.count(), message.isEmpty() ? 1 : 0);
    }

    void typedFieldsAndStoredTexts()
    {
        RecPlanTimeSection s;
        TimeSection* t = s.Section(0);
        type(t->StartMinute(), "7");
        QCOMPARE(t->StartMinute()->text(), QString("07"));
        type(t->StartMinute(), "0");
        QCOMPARE(t->StartMinute()->text(), QString("00"));
        t->EndHour()->setText("24");
        t->EndMinute()->setText("30"); // 24 o'clock keeps its minutes at 00
        QCOMPARE(t->EndMinute()->text(), QString("00"));

        CPlanPeriod periods[PLAN_PERIOD_COUNT];
        periods[0].start = "08:00:00";
        periods[0].end = "23:59:59";
        s.SetTimeSections(periods);
        QCOMPARE(t->EndHour()->text(), QString("24"));
        QCOMPARE(t->EndMinute()->text(), QString("00"));
        CPlanPeriod back[PLAN_PERIOD_COUNT];
        s.GetTimeSections(back);
        QCOMPARE(back[0].end, std::string("24:00:00"));
        QCOMPARE(back[0].start, std::string("08:00:00"));
    }

    void mouseDrawsInQuarterHours()
    {
        Said said;
        RecPlanEdit edit;
        edit.resize(900, 600);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        RecPlanTableViewEx* table = edit.Table();
        CPlanBean& plan = edit.EditTemplate().plan;
        const int y = table->rowViewportPosition(0) + 5;
        const auto xAt = [&](int slot) {
            const int w = RecPlanTableViewEx::StripWidth(table->columnWidth(1));
            return table->columnWidth(0) + int((slot + 0.5) * w / 96.0);
        };
        // First press selects the row, the second draws; a drag extends.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(32), y));
        QCOMPARE(plan.days[1].periods[0].end, std::string("00:00:00"));
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(32), y));
        QMouseEvent move(QEvent::MouseMove, QPoint(xAt(35), y), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(35), y));
        QCOMPARE(plan.days[1].periods[0].start, std::string("08:00:00"));
        QCOMPARE(plan.days[1].periods[0].end, std::string("09:00:00"));
        QCOMPARE(plan.days[1].periods[1].end, std::string("00:00:00"));

        // Eight separate periods, then a ninth is refused with one message
        // however fast the presses come.
        CPlanPeriod* row = plan.days[1].periods;
        for (int i = 0; i < 8; ++i) {
            CCommonUtil::SecCountToString2(i * 7200, row[i].start);
            CCommonUtil::SecCountToString2(i * 7200 + 900, row[i].end);
        }
        const int boxesBefore = said.questions.size();
        // The clock stands still while the presses come, however slow the
        // machine is; half a second later the message may show again.
        HalvernTest::FakeClock clock;
        clock.advance(600);
        for (int slot : {6, 10, 14})
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(slot), y));
        QCOMPARE(said.questions.size() - boxesBefore, 1);
        QCOMPARE(said.questions.last(), QString("A maximum of 8 time periods is allowed."));
        clock.advance(600);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(18), y));
        QCOMPARE(said.questions.size() - boxesBefore, 2);

        // Copy "All" puts the current row's periods on every row.
        table->copyTo(0);
        for (const CDayPlan& d : plan.days)
            QCOMPARE(d.periods[7].start, row[7].start);
    }

    // Regression: the half second between limit messages counted from when
    // the box opened, so a drag held at the limit while the operator read the
    // box opened a new one for every quarter hour it crossed.
    void dragAtTheLimitShowsOneMessage()
    {
        Said said;
        RecPlanEdit edit;
        edit.resize(900, 600);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        RecPlanTableViewEx* table = edit.Table();
        CPlanPeriod* monday = edit.EditTemplate().plan.days[1].periods;
        const int y = table->rowViewportPosition(0) + 5;
        const auto xAt = [&](int slot) {
            const int w = RecPlanTableViewEx::StripWidth(table->columnWidth(1));
            return table->columnWidth(0) + int((slot + 0.5) * w / 96.0);
        };
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(40), y));
        // Eight quarter-hour periods two hours apart: slots 3 to 6 are free and
        // touch none of them.
        for (int i = 0; i < 8; ++i) {
            CCommonUtil::SecCountToString2(i * 7200, monday[i].start);
            CCommonUtil::SecCountToString2(i * 7200 + 900, monday[i].end);
        }
        CPlanPeriod before[PLAN_PERIOD_COUNT];
        std::copy(monday, monday + PLAN_PERIOD_COUNT, before);

        HalvernTest::FakeClock clock;
        clock.advance(600);
        // Each box stays open two seconds while the operator reads it.
        PageMessages::SetAskSink([&](const QString& text) {
            said.questions << text;
            clock.advance(2000);
            return 1;
        });
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(3), y));
        for (int slot : {4, 5, 6}) {
            QMouseEvent move(QEvent::MouseMove, QPoint(xAt(slot), y), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(table->viewport(), &move);
        }
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, QPoint(xAt(6), y));
        QCOMPARE(said.questions, QStringList{"A maximum of 8 time periods is allowed."});
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
            QVERIFY(monday[i] == before[i]);
    }

    void templateMenuAndHolidays()
    {
        Said said;
        RecPlanEdit edit;
        QCOMPARE(edit.TemplateAction(1)->text(), QString("All Day"));
        QCOMPARE(edit.TemplateAction(2)->text(), QString("Work Day"));
        QCOMPARE(edit.TemplateAction(3)->text(), QString("Template 1"));
        QVERIFY(!edit.TemplateAction(0));

        edit.SetHolidayEnabled(true);
        edit.SetEditable(true);
        QVERIFY(edit.AddHoliday("2027-05-01"));
        QVERIFY(edit.AddHoliday("2027-01-01"));
        QCOMPARE(edit.EditTemplate().plan.holidays.front().date, std::string("2027-01-01"));
        QCOMPARE(edit.EditTemplate().plan.holidays.front().number, 1);
        QVERIFY(!edit.AddHoliday("2027-05-01"));
        QCOMPARE(said.last(), QString("The date already exists."));
        for (int i = 0; i < 14; ++i)
            QVERIFY(edit.AddHoliday(QDate(2028, 1, 1).addDays(i).toString("yyyy-MM-dd")));
        QCOMPARE(edit.RowCount(), 8 + 16);
        QVERIFY(!edit.HolidayButton()->isEnabled());
    }

    void templateModeKeepsEditsWhenSaveFails()
    {
        Said said;
        RecPlanEdit edit;
        bool storeOk = false;
        connect(&edit, &RecPlanEdit::click_ok, [&](bool& ok) { ok = storeOk; });
        edit.SetMode(1);
        // The built-in templates are read-only.
        QVERIFY(!edit.SaveButton()->isEnabled());
        edit.OnActionTriggered(edit.TemplateAction(3));
        edit.on_oClearBtn_clicked();
        edit.EditTemplate().plan.days[2].periods[0].end = "06:00:00";
        said.answer = 1;
        edit.OnActionTriggered(edit.TemplateAction(4));
        QCOMPARE(said.questions.last(),
                 QString("The recording schedule has been changed. Save the settings?"));
        // The store failed: the edits stay, template 3 stays shown.
        QCOMPARE(edit.EditTemplate().id, 3LL);
        QCOMPARE(edit.EditTemplate().plan.days[2].periods[0].end, std::string("06:00:00"));
        storeOk = true;
        edit.OnActionTriggered(edit.TemplateAction(4));
        QCOMPARE(edit.EditTemplate().id, 4LL);
    }

    void pageSavesAsksAndKeeps()
    {
        Said said;
        RecPlanForm page;
        const CChannelBean cam = channelNamed("Camera 01");
        const CChannelBean other = channelNamed("Camera 03");
        page.SelectChannel(cam.chnId);
        QVERIFY(page.SaveButton()->isEnabled());

        // An edit, then another channel: the question; Yes stores it.
        CPlanBean& plan = page.Editor()->EditTemplate().plan;
        plan.days[3].periods[0].start = "01:00:00";
        plan.days[3].periods[0].end = "02:00:00";
        said.answer = 1;
        page.SelectChannel(other.chnId);
        QCOMPARE(said.questions.last(),
                 QString("The recording schedule has been changed. Save the settings?"));
        QCOMPARE(said.last(), QString("Configuration succeeded"));
        CLocalRecordPlanBean stored;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(cam.chnId, stored), 0);
        QCOMPARE(stored.plan.days[3].periods[0].end, std::string("02:00:00"));

        // Unticking "Enable" and saving stores the schedule switched off
        // and emptied; ticking again starts from the library's default plan.
        page.SelectChannel(cam.chnId);
        QVERIFY(page.EnableCheck()->IsChecked());
        page.EnableCheck()->CheckBox()->click();
        QVERIFY(!page.EnableCheck()->IsChecked());
        page.SaveButton()->click();
        QCOMPARE(said.last(), QString("Configuration succeeded"));
        QCOMPARE(lib()->CameraGetLocalRecordPlan(cam.chnId, stored), 0);
        QCOMPARE(stored.enabled, 0);
        for (const CDayPlan& d : stored.plan.days)
            for (const CPlanPeriod& p : d.periods)
                QVERIFY(p.start == "00:00:00" && p.end == "00:00:00");
        page.EnableCheck()->CheckBox()->click();
        CLocalRecordPlanBean defaults;
        QCOMPARE(lib()->CameraGetDefaultLocalRecordPlan(cam.chnId, defaults), 0);
        CPlanBean shown;
        page.Editor()->GetPlan(shown);
        QVERIFY(std::equal(std::begin(shown.days), std::end(shown.days),
                           std::begin(defaults.plan.days)));
        said.answer = 0;

        // A read-only channel: everything disabled, no message, no question.
        const int popsBefore = said.pops.size();
        page.SelectChannel(channelNamed("Camera 02").chnId);
        QVERIFY(!page.SaveButton()->isEnabled());
        QVERIFY(!page.CopyButton()->isEnabled());
        QCOMPARE(said.pops.size(), popsBefore);
        const int asked = said.questions.size();
        page.SelectChannel(-1);
        QCOMPARE(said.questions.size(), asked);
    }

    void pageCopiesTheEditedPlan()
    {
        Said said;
        RecPlanForm page;
        const CChannelBean cam = channelNamed("Camera 01");
        page.SelectChannel(cam.chnId);
        page.Editor()->EditTemplate().plan.days[5].periods[0].end = "05:00:00";
        QList<qint64> targets{channelNamed("Camera 03").chnId};
        answerCopyWith(page, targets);
        page.on_oLocalCopyBtn_clicked();
        CLocalRecordPlanBean copied;
        QTRY_VERIFY(lib()->CameraGetLocalRecordPlan(targets.first(), copied) == 0
                    && copied.plan.days[5].periods[0].end == "05:00:00");
    }

    // Regression: an operator without the recording-schedule right cleared
    // and saved a camera's schedule ("Configuration succeeded"), and it was
    // kept after a restart. The library refuses it and the page says so.
    void operatorWithoutTheRightIsRefused()
    {
        const CChannelBean cam = channelNamed("Camera 01");
        CLocalRecordPlanBean kept;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(cam.chnId, kept), 0);
        kept.enabled = 1;
        kept.plan.days[2].periods[0].start = "08:00:00";
        kept.plan.days[2].periods[0].end = "18:00:00";
        QCOMPARE(lib()->CameraSetLocalRecordPlan(cam.chnId, kept), 0);
        for (const auto& [name, right] :
             {std::make_pair("viewer", int(SvcRight::LIVE_VIEW)),
              std::make_pair("scheduler", int(SvcRight::RECORDING_SCHEDULE))}) {
            CUserBean u;
            u.name = name;
            u.password = "Operator-Pw-1";
            u.level = USER_LEVEL_OPERATOR;
            u.menuRights = {right};
            QCOMPARE(lib()->UserAddElement(u), 0);
        }
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("viewer", "Operator-Pw-1", 0), 0);
        const QString refused = QStringLiteral("You do not have device or operate permission.");
        {
            Said said;
            RecPlanForm page;
            page.SelectChannel(cam.chnId);
            page.EnableCheck()->CheckBox()->click();
            page.SaveButton()->click();
            QCOMPARE(said.last(), refused);
            answerCopyWith(page, {channelNamed("Camera 03").chnId});
            page.on_oLocalCopyBtn_clicked();
            QCOMPARE(said.last(), refused);
            for (const auto& pop : said.pops)
                QVERIFY(pop.second != QLatin1String("Configuration succeeded"));
        }

        // Kept as it was, also after a restart of the library.
        QCOMPARE(lib()->SessionLogout(), 0);
        lib()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CLocalRecordPlanBean after;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(cam.chnId, after), 0);
        QCOMPARE(after.enabled, 1);
        QCOMPARE(after.plan.days[2].periods[0].end, std::string("18:00:00"));

        // The right lets an operator save.
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("scheduler", "Operator-Pw-1", 0), 0);
        {
            Said said;
            RecPlanForm page;
            page.SelectChannel(cam.chnId);
            page.EnableCheck()->CheckBox()->click();
            page.SaveButton()->click();
            QCOMPARE(said.last(), QString("Configuration succeeded"));
        }
        QCOMPARE(lib()->CameraGetLocalRecordPlan(cam.chnId, after), 0);
        QCOMPARE(after.enabled, 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
};

HALVERN_TEST_MAIN(RecPlanEditTest)
#include "tst_recplan_edit.moc"
