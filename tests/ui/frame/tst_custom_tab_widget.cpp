// The module tab bar: tabs that do not fit the row wait in the overflow menu
// in order and come back one by one, the more button and the separators follow
// the row, tabs close, drop in and move sideways, and a tab dragged nowhere
// asks for a window of its own. Also the gestures of one tab button.

#include "frame/custom_tab_widget.h"
#include "frame/frame_central.h"
#include "frame/maintabbutton.h"
#include "mouse_input.h"
#include "test_env.h"
#include "widgets/custom_menu.h"

#include "app/page_form.h"

#include <QAction>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A page that notes the hooks the bar calls.
class NotingPage : public PageForm
{
public:
    explicit NotingPage(int id)
        : PageForm(nullptr)
    {
        SetPageId(TAB_PAGE_E(id));
    }
    void RefreshPage() override {}
    void OnTabOpened() override { ++opened; }
    void ResetPage() override { ++resets; }
    void OnCurrentPageChanged(int page) override { changes << page; }

    int opened = 0;
    int resets = 0;
    QList<int> changes;
};

// One window with a page host and its bar, as the main window (home first)
// or an auxiliary window builds them.
struct Window
{
    QWidget top;
    FrameCentral* host;
    CCustomTabWidget* bar;
    NotingPage* pages[TAB_PAGE_COUNT] = {};
    PageForm* table[TAB_PAGE_COUNT] = {};

    explicit Window(bool homeFirst, bool actionGroup = true)
    {
        auto* layout = new QVBoxLayout(&top);
        bar = new CCustomTabWidget(nullptr);
        host = new FrameCentral;
        layout->addWidget(bar);
        layout->addWidget(host, 1);
        for (int id = 0; id < TAB_PAGE_COUNT; ++id)
            table[id] = pages[id] = new NotingPage(id);
        bar->SetPageHost(host->GetStackedLayout());
        bar->InitTabs(table, homeFirst);
        if (actionGroup)
            bar->InitActionGroup();
        top.resize(3000, 600);
        top.show();
        if (homeFirst) {
            bar->AddPage(TAB_PAGE_HOME);
            bar->ShowTab(TAB_PAGE_HOME, false, true);
        }
    }
    ~Window()
    {
        bar->ReturnAllPages();
        for (NotingPage* p : pages)
            delete p;
    }

    int tabWidth(int page) const { return bar->Button(page)->sizeHint().width(); }
    // Bar width in which exactly these tabs fit.
    int widthFor(const QList<int>& tabs) const
    {
        int sum = 50;
        for (int p : tabs)
            sum += tabWidth(p);
        return sum;
    }
    void setBarWidth(int w)
    {
        bar->setFixedWidth(w);
        top.layout()->activate();
        QCOMPARE(bar->width(), w);
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QAction* a : bar->OverflowMenu()->actions())
            texts << a->text();
        return texts;
    }
};

QList<TAB_PAGE_E> pages(std::initializer_list<int> ids)
{
    QList<TAB_PAGE_E> out;
    for (int id : ids)
        out << TAB_PAGE_E(id);
    return out;
}

} // namespace

class TestCustomTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void tabsOverflowInOrderAndComeBack()
    {
        Window w(true);
        for (int id : {5, 6, 7, 8})
            QVERIFY(w.bar->OpenPage(id, false, false));
        // Opened by module buttons: each new tab right after the home tab.
        QCOMPARE(w.bar->ShownPages(), pages({0, 8, 7, 6, 5}));
        QVERIFY(w.bar->MoreButton()->isHidden());

        // Shrinking moves the rightmost tabs, one by one, to the menu's front.
        w.setBarWidth(w.widthFor({0, 8, 7, 6}) - 1);
        QCOMPARE(w.bar->ShownPages(), pages({0, 8, 7}));
        QCOMPARE(w.bar->OverflowPages(), pages({6, 5}));
        QCOMPARE(w.bar->GetTabPages(), pages({0, 8, 7, 6, 5}));
        QVERIFY(!w.bar->MoreButton()->isHidden());
        QCOMPARE(w.menuTexts(), (QStringList{w.bar->Action(6)->text(), w.bar->Action(5)->text()}));
        QVERIFY(w.bar->Button(6)->isHidden());
        QVERIFY(!w.bar->Button(6)->Container());
        QCOMPARE(w.bar->Button(7)->Container(), w.bar);

        // Widening brings the first waiting tab back only when all of it fits.
        w.setBarWidth(w.widthFor({0, 8, 7, 6}));
        QCOMPARE(w.bar->ShownPages(), pages({0, 8, 7, 6}));
        QCOMPARE(w.bar->OverflowPages(), pages({5}));
        w.setBarWidth(w.widthFor({0, 8, 7, 6, 5}) - 1);
        QCOMPARE(w.bar->OverflowPages(), pages({5}));
        w.setBarWidth(w.widthFor({0, 8, 7, 6, 5}));
        QCOMPARE(w.bar->ShownPages(), pages({0, 8, 7, 6, 5}));
        QVERIFY(w.bar->MoreButton()->isHidden());
        QVERIFY(w.menuTexts().isEmpty());
        QVERIFY(!w.bar->Button(5)->isHidden());

        // Even the home tab waits when nothing fits; the row never runs negative.
        w.setBarWidth(60);
        QVERIFY(w.bar->ShownPages().isEmpty());
        QCOMPARE(w.bar->OverflowPages(), pages({0, 8, 7, 6, 5}));
    }

    void menuAndAppendedTabs()
    {
        Window w(true);
        for (int id : {5, 6, 7})
            w.bar->OpenPage(id, false, false);
        // Room for a tab 5 in place of 6 once it comes to the front.
        w.setBarWidth(w.widthFor({0, 7, 6}) + qMax(0, w.tabWidth(5) - w.tabWidth(6)));
        QCOMPARE(w.bar->OverflowPages(), pages({5}));

        // Restored tabs are appended: behind the waiting ones while any wait.
        QVERIFY(w.bar->OpenPage(9, true, false));
        QCOMPARE(w.bar->OverflowPages(), pages({5, 9}));
        QVERIFY(w.bar->Button(9)->isHidden());
        // Never drawn selected, the waiting tab has the look of a deselected one.
        const auto middleSheet = [&](int page) {
            return w.bar->Button(page)->findChild<QFrame*>(QStringLiteral("middle"))->styleSheet();
        };
        QVERIFY(!middleSheet(6).isEmpty());
        QCOMPARE(middleSheet(9), middleSheet(6));
        QCOMPARE(w.bar->GetCurrentPage(), 9);
        w.bar->AppendTab(26); // no such page
        QCOMPARE(w.bar->GetTabPages(), pages({0, 7, 6, 5, 9}));

        // Chosen in the menu, a tab comes to the front and the last shown waits.
        w.bar->Action(5)->trigger();
        QCOMPARE(w.bar->GetCurrentPage(), 5);
        QCOMPARE(w.host->GetStackedLayout()->currentWidget(), w.pages[5]);
        QCOMPARE(w.bar->ShownPages().mid(0, 2), pages({0, 5}));
        QCOMPARE(w.bar->ShownPages(), pages({0, 5, 7}));
        QCOMPARE(w.bar->OverflowPages(), pages({6, 9}));
        QCOMPARE(w.pages[5]->opened, 1); // a tab coming back is not a new tab

        // An action that is not the bar's does nothing.
        QAction foreign("foreign");
        const QList<TAB_PAGE_E> before = w.bar->GetTabPages();
        w.bar->OnTriggeredAction(&foreign);
        QCOMPARE(w.bar->GetTabPages(), before);

        // Without the action group (an auxiliary window) the menu chooses nothing.
        Window aux(false, false);
        for (int id : {5, 6, 7})
            aux.bar->OpenPage(id, true, false);
        aux.setBarWidth(aux.widthFor({5, 6}));
        QCOMPARE(aux.bar->OverflowPages(), pages({7}));
        aux.bar->Action(7)->trigger();
        QCOMPARE(aux.bar->OverflowPages(), pages({7}));
    }

    void separatorsAroundSelectedAndHovered()
    {
        Window w(true);
        for (int id : {5, 6, 7})
            w.bar->OpenPage(id, true, false);
        QCOMPARE(w.bar->ShownPages(), pages({0, 5, 6, 7}));
        w.bar->on_tabbar_clicked(TAB_PAGE_E(6));
        auto lines = [&] {
            QList<bool> on;
            for (TAB_PAGE_E p : w.bar->ShownPages())
                on << w.bar->Button(p)->IsLineVisible();
            return on;
        };
        QCOMPARE(lines(), (QList<bool>{true, false, false, true}));
        QCOMPARE(w.bar->Button(6)->StoredState(), int(MainTabButton::StateSelected));

        // Hovering tab 0 hides its line too (queued from the tab), leaving restores it.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.bar->Button(0), &enter);
        QTRY_COMPARE(lines(), (QList<bool>{false, false, false, true}));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.bar->Button(0), &leave);
        QTRY_COMPARE(lines(), (QList<bool>{true, false, false, true}));
        // A blank keeps the tab's width whichever shows.
        MainTabButton* tab = w.bar->Button(7);
        const int width = tab->sizeHint().width();
        tab->SetLineVisible(false);
        QCOMPARE(tab->sizeHint().width(), width);
    }

    void closingTabs()
    {
        Window w(true);
        QSignalSpy closed(w.bar, &CCustomTabWidget::sigCloseTabBtn);
        QSignalSpy shut(w.bar, &CCustomTabWidget::shut_down_aux);
        w.bar->OpenPage(5, false, false);
        w.bar->OpenPage(6, false, false);
        QVERIFY(w.pages[6]->IsOpened());
        QCOMPARE(w.pages[6]->opened, 1);

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.bar->Button(6), &enter);
        QVERIFY(!w.bar->Button(6)->CloseButton()->isHidden());
        QPointer<MainTabButton> tab6 = w.bar->Button(6);
        tab6->CloseButton()->click();
        QCOMPARE(w.bar->GetTabPages(), pages({0, 5}));
        QCOMPARE(w.bar->GetCurrentPage(), 0);
        QVERIFY(!w.pages[6]->IsOpened());
        QCOMPARE(w.pages[6]->resets, 1);
        QVERIFY(w.host->GetStackedLayout()->indexOf(w.pages[6]) < 0);
        // The closed tab goes with its page, once its own click is handled.
        QVERIFY(tab6->isHidden());
        QVERIFY(!w.bar->Button(6));
        QTRY_VERIFY(tab6.isNull());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(shut.size(), 0);

        // A page without a tab: nothing happens, not even the signal.
        w.bar->CloseTab(6, true);
        QCOMPARE(closed.size(), 1);
        // The home tab shows no close button on hover.
        QApplication::sendEvent(w.bar->Button(0), &enter);
        QVERIFY(w.bar->Button(0)->CloseButton()->isHidden());
        // Reopened, the page has a tab again, selected.
        QVERIFY(w.bar->OpenPage(6, false, false));
        QVERIFY(w.bar->Button(6) && !w.bar->Button(6)->isHidden());
        QCOMPARE(w.bar->Button(6)->StoredState(), int(MainTabButton::StateSelected));

        // An auxiliary window whose last tab closes asks to go; closing a
        // current tab there selects the tab of the page the host falls back to.
        Window aux(false, false);
        QSignalSpy auxShut(aux.bar, &CCustomTabWidget::shut_down_aux);
        aux.bar->OpenPage(7, true, false);
        aux.bar->OpenPage(8, true, false);
        aux.bar->on_tabbar_closeClicked(TAB_PAGE_E(8));
        QCOMPARE(aux.bar->GetCurrentPage(), 7);
        QCOMPARE(aux.bar->Button(7)->StoredState(), int(MainTabButton::StateSelected));
        QCOMPARE(auxShut.size(), 0);
        aux.bar->on_tabbar_closeClicked(TAB_PAGE_E(7));
        QCOMPARE(auxShut.size(), 1);
        QVERIFY(aux.bar->GetTabPages().isEmpty());
    }

    void dropsMovesAndClicks()
    {
        Window main(true);
        Window aux(false);
        aux.bar->OpenPage(9, true, false);
        aux.bar->OpenPage(10, true, false);
        main.bar->OpenPage(5, false, false);

        // Only a page-tab drag is taken by a drop area.
        auto dropOn = [](CCustomTabWidget* bar, QVariant type, int id) {
            QMimeData data;
            data.setProperty("type", type);
            data.setProperty("id", id);
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(bar->DropArea(), &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar->DropArea(), &drop);
            return enter.isAccepted();
        };
        aux.bar->CloseTab(10, false); // the drag's first step in the source
        QVERIFY(!dropOn(main.bar, 7, 10));
        QVERIFY(!main.bar->HasPage(10));
        QVERIFY(dropOn(main.bar, kDragTypePageTab, 10));
        QCOMPARE(main.bar->ShownPages(), pages({0, 10, 5}));
        QCOMPARE(main.bar->GetCurrentPage(), 10);
        QVERIFY(main.pages[10]->IsOpened());
        QCOMPARE(main.pages[10]->resets, 0); // a moving page keeps its state

        // The same through the helper; the emptied window asks to go.
        QSignalSpy auxShut(aux.bar, &CCustomTabWidget::shut_down_aux);
        QVERIFY(main.bar->MovePageFrom(aux.bar, 9));
        QCOMPARE(main.bar->ShownPages(), pages({0, 9, 10, 5}));
        QCOMPARE(auxShut.size(), 1);

        // Sideways: the current tab goes where the pointer was released.
        main.bar->DropArea()->layout()->activate();
        auto centreOf = [&](int page) {
            const QRect r = main.bar->Button(page)->geometry();
            return (r.left() + r.right()) / 2;
        };
        main.bar->on_tabbar_clicked(TAB_PAGE_E(5));
        QCOMPARE(main.pages[9]->changes.last(), 5); // every page of the window hears it
        QCOMPARE(main.pages[5]->changes.last(), 5);
        main.bar->OnMoveHorizonal(centreOf(0) - 1);
        QCOMPARE(main.bar->ShownPages(), pages({0, 5, 9, 10})); // never before the home tab
        main.bar->DropArea()->layout()->activate();
        main.bar->OnMoveHorizonal(centreOf(10) + 1);
        QCOMPARE(main.bar->ShownPages(), pages({0, 9, 10, 5}));
        main.bar->DropArea()->layout()->activate();
        main.bar->OnMoveHorizonal(centreOf(9));
        QCOMPARE(main.bar->ShownPages(), pages({0, 9, 5, 10}));
        main.bar->on_tabbar_clicked(TAB_PAGE_HOME);
        main.bar->OnMoveHorizonal(100000); // the home tab does not move
        QCOMPARE(main.bar->ShownPages(), pages({0, 9, 5, 10}));
    }

    void tabDraggedNowhereWantsAWindow()
    {
        Window aux(false);
        aux.bar->OpenPage(11, true, false);
        QSignalSpy out(aux.bar, &CCustomTabWidget::dragTab_out);
        QSignalSpy shut(aux.bar, &CCustomTabWidget::shut_down_aux);
        // Escape ends the drag without a drop.
        QTimer::singleShot(50, [&] {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&aux.top, &esc);
        });
        aux.bar->OnDragStart(TAB_PAGE_E(11));
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.first().at(0).value<TAB_PAGE_E>(), TAB_PAGE_E(11));
        QCOMPARE(shut.size(), 1);
        QVERIFY(!aux.pages[11]->IsOpened());
        QCOMPARE(aux.pages[11]->resets, 0);
    }

    void tabButtonGestures()
    {
        Window w(true);
        w.bar->OpenPage(5, true, false);
        w.bar->DropArea()->layout()->activate();
        MainTabButton* tab = w.bar->Button(5);
        QSignalSpy clicked(tab, &MainTabButton::clicked);
        QSignalSpy lines(tab, &MainTabButton::sigRefreshLineVisible);
        QSignalSpy moved(tab, &MainTabButton::drag_completed);
        QSignalSpy started(tab, &MainTabButton::drag_start);

        // A press without a move selects and asks for the separators only.
        HalvernTest::sendMouse(tab, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton,
                               Qt::LeftButton);
        HalvernTest::sendMouse(tab, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton,
                               Qt::NoButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().at(1).toBool(), false);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(w.bar->GetCurrentPage(), 5);

        // Sideways: the release reports the pointer's x in the row.
        const int x0 = tab->x();
        HalvernTest::drag(tab, QPoint(10, 10), QPoint(40, 12));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toInt(), x0 + 30 + 40);
        QCOMPARE(started.size(), 0);

        // Leaving downward while held starts a page drag.
        HalvernTest::sendMouse(tab, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton,
                               Qt::LeftButton);
        QObject::disconnect(tab, &MainTabButton::drag_start, w.bar, nullptr);
        HalvernTest::sendMouse(tab, QEvent::MouseMove, QPoint(10, tab->height() + 20), Qt::NoButton,
                               Qt::LeftButton);
        QCOMPARE(started.size(), 1);

        // The home tab neither moves nor drags.
        MainTabButton* home = w.bar->Button(0);
        QSignalSpy homeMoved(home, &MainTabButton::drag_completed);
        QSignalSpy homeStarted(home, &MainTabButton::drag_start);
        const QPoint at = home->pos();
        HalvernTest::drag(home, QPoint(10, 10), QPoint(10, home->height() + 30));
        QCOMPARE(home->pos(), at);
        QCOMPARE(homeMoved.size(), 0);
        QCOMPARE(homeStarted.size(), 0);
        QCOMPARE(w.bar->GetCurrentPage(), 0);

        // Hovering the selected tab shows its close button and keeps it selected.
        QEvent enter(QEvent::Enter);
        w.bar->on_tabbar_clicked(TAB_PAGE_E(5));
        QApplication::sendEvent(tab, &enter);
        QVERIFY(!tab->CloseButton()->isHidden());
        QCOMPARE(tab->StoredState(), int(MainTabButton::StateSelected));
        QCOMPARE(tab->CloseButton()->property("enState").toString(), QString("normal"));
        // Out of any row a tab counts as normal.
        MainTabButton loose(TAB_PAGE_E(20), nullptr);
        QCOMPARE(loose.GetState(), int(MainTabButton::StateNormal));
        // A page never opened has no tab.
        QVERIFY(!w.bar->Button(20));
    }
};

HALVERN_TEST_MAIN(TestCustomTabWidget)
#include "tst_custom_tab_widget.moc"
