/*
 * Checks button groups that each sit over their own page stack, and how two of them under one
 * PanelCtrlBtnGroupPanel give way to each other. A button opens its page in the stack, the point
 * button opens or closes its group's stack, and opening or closing one group does the reverse to
 * the other. Before each test init builds two hidden groups without control buttons, and the test
 * adds the ones it needs.
 */
#include "test_env.h"

#include "widgets/panelctrl_btn.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// One group over its own stacked widget with two pages and a point button.
struct GroupFixture
{
    PanelCtrlBtnGroup* group = nullptr;
    QStackedWidget* stack = nullptr;
    PanelCtrlBtn* point = nullptr;
    PanelCtrlBtn* a = nullptr;
    PanelCtrlBtn* b = nullptr;

    void build(QWidget* host)
    {
        group = new PanelCtrlBtnGroup(host);
        // Hidden from the start, so that the first AddCtrlButton has something to show and the
        // signal counts in the tests begin there.
        group->hide();
        stack = new QStackedWidget(host);
        host->layout()->addWidget(group);
        host->layout()->addWidget(stack);
        auto make = [&](QWidget* page) {
            auto* btn = new PanelCtrlBtn(group);
            btn->setCheckable(true);
            // The page and the stack that holds it are set together; unboundButtonAnswersNotShown
            // covers a button with neither.
            btn->panel = page;
            btn->parentPanel = stack;
            return btn;
        };
        QWidget* p1 = new QWidget;
        QWidget* p2 = new QWidget;
        stack->addWidget(p1);
        stack->addWidget(p2);
        a = make(p1);
        b = make(p2);
        // The point button starts on p1, the same page as a, because it stands for the group's
        // first page.
        point = make(p1);
        // InitPoint is not told which button to set up, so pointBtn has to be set before it.
        group->pointBtn = point;
        group->InitPoint();
    }
};

} // namespace

class TestPanelCtrlBtn : public QObject
{
    Q_OBJECT

    QWidget* host = nullptr;
    GroupFixture g1, g2;
    PanelCtrlBtnGroupPanel* panel = nullptr;

private slots:
    void init()
    {
        host = new QWidget;
        new QVBoxLayout(host);
        g1 = GroupFixture();
        g2 = GroupFixture();
        g1.build(host);
        g2.build(host);
        panel = new PanelCtrlBtnGroupPanel(host);
        panel->AddGroup(g1.group);
        panel->AddGroup(g2.group);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    // The groups and stacks sit in host's layout and the pages in the stacks, so they go with
    // host. The pointers in g1 and g2 are stale from here until init resets both fixtures.
    void cleanup() { delete host; }

    void addingShowsGroupOnceAndOpensTheOthers()
    {
        // g2 gets its button first: only a group that has one can open when g1 appears.
        g2.group->AddCtrlButton(g2.a);
        QSignalSpy shown(g1.group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
        g1.group->AddCtrlButton(g1.a);
        g1.group->AddCtrlButton(g1.a); // a repeat keeps one entry
        g1.group->AddCtrlButton(g1.b); // the group is visible already
        // Three calls, one signal: just the first call turns the group from hidden to shown.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(g1.group->CtrlButtons().size(), 2);
        QVERIFY(g1.group->isVisible());
        // the other, non-empty group opened on its first page, point shown
        QVERIFY(g2.a->isChecked());
        QVERIFY(g2.stack->isVisible());
        QVERIFY(g2.point->isVisible());

        // one click, one handling: a doubled connection would emit twice
        g1.stack->hide();
        QSignalSpy mutex(g1.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
        g1.a->click();
        QCOMPARE(mutex.count(), 1);
    }

    void removingCheckedMovesCheckAndLastHidesGroup()
    {
        g1.group->AddCtrlButton(g1.a);
        g1.group->AddCtrlButton(g1.b);
        g2.group->AddCtrlButton(g2.a);
        g1.b->click();
        QVERIFY(g1.b->isChecked());
        QCOMPARE(g1.stack->currentWidget(), g1.b->panel);

        // b is the checked button, so taking it away must hand the check to a, and the stack and
        // the point button must follow to a's page.
        g1.group->RemoveCtrlButton(g1.b);
        QVERIFY(g1.a->isChecked());
        QCOMPARE(g1.stack->currentWidget(), g1.a->panel);
        QCOMPARE(g1.point->panel, g1.a->panel);

        // Created only now, so that it counts the hiding of the group and not the showing done by
        // the first AddCtrlButton.
        QSignalSpy shown(g1.group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
        g1.group->RemoveCtrlButton(g1.a);
        QVERIFY(!g1.a->isChecked());
        QVERIFY(!g1.stack->isVisible());
        QVERIFY(g1.group->isHidden());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(1).toBool(), false);
        // With g1 gone there is nothing left to switch between, so g2 loses its point button, yet
        // it is opened in place of g1.
        QVERIFY(g2.point->isHidden());
        QVERIFY(g2.a->isChecked());
    }

    void clickingShownPageEmitsNothing()
    {
        g1.group->AddCtrlButton(g1.a);
        g1.a->click();
        // The spy starts after the first click, so it counts only the second one, on a page that
        // already shows.
        QSignalSpy mutex(g1.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
        g1.a->click();
        QCOMPARE(mutex.count(), 0);
        QVERIFY(g1.a->isChecked());
        QCOMPARE(g1.point->styleSheet(), QLatin1String(PanelCtrlBtnGroup::kOpenStyle));
    }

    void pointClosesOneAndOpensTheOther()
    {
        g1.group->AddCtrlButton(g1.a);
        g1.group->AddCtrlButton(g1.b);
        g2.group->AddCtrlButton(g2.a);
        g1.b->click(); // g1 open on its second page, g2 closed
        QVERIFY(!g2.stack->isVisible());

        // point while another page shows: switch to the first page, stay open
        g1.point->click();
        QVERIFY(g1.stack->isVisible());
        QCOMPARE(g1.stack->currentWidget(), g1.a->panel);
        QVERIFY(g1.a->isChecked() && !g1.b->isChecked());

        // point while the first page shows: close, the other group opens
        g1.point->click();
        QVERIFY(!g1.stack->isVisible());
        QVERIFY(!g1.a->isChecked());
        QCOMPARE(g1.point->styleSheet(), QLatin1String(PanelCtrlBtnGroup::kClosedStyle));
        QVERIFY(g2.stack->isVisible());
        QVERIFY(g2.a->isChecked());
    }

    void unboundButtonAnswersNotShown()
    {
        PanelCtrlBtn loose;
        QVERIFY(!loose.IsPanelShown());
        loose.ShowPanel(); // logs, does nothing
    }
};

HALVERN_TEST_MAIN(TestPanelCtrlBtn)
#include "tst_panelctrl_btn.moc"
