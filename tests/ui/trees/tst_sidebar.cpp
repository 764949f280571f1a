// Resource side bar: which kinds show, selection and its signal, moving the
// selection off a hidden kind in value order, widening while hovered, the
// items' looks and the elided texts.
#include "skin_switch.h"
#include "test_env.h"

#include "trees/sidebar.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives one side-bar text a translation too wide for the bar.
class LongTranslator : public QTranslator
{
public:
    // Matches on context and source text alone. For any other text the null string makes Qt fall
    // back to the next translator or the source text, so "Favorites" stays as it is.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("Sidebar")
            && QLatin1String(source) == QLatin1String("Video Channel"))
            return QStringLiteral("Video channels of every device and organisation of the site");
        return QString();
    }
    // No message file is loaded, so the base class would call this translator empty although
    // translate() has an answer.
    bool isEmpty() const override { return false; }
};

// Walks the kinds by value, so the result is in value order and not in bar order. isHidden() tells
// what was asked of the item itself; isVisible() would be false for every item of a bar that is
// not shown, as in the tests that use this.
QList<SIDEBAR_BTN_E> VisibleKinds(Sidebar& bar)
{
    QList<SIDEBAR_BTN_E> out;
    for (int k = 0; k <= SIDEBAR_BTN_ALARMOUTPUT; ++k) {
        if (!bar.Item(SIDEBAR_BTN_E(k))->isHidden())
            out << SIDEBAR_BTN_E(k);
    }
    return out;
}

// Delivers the event straight to the target and returns after it was handled. The pointer does not
// move and no window need be shown, so hover effects can be checked on the next line.
void Send(QObject* target, QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress) {
        QMouseEvent press(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        return;
    }
    QEvent e(type);
    QApplication::sendEvent(target, &e);
}

// The inner frame of an item, found by object name; the hover events go to it and the skin colours
// are read from it.
QFrame* ItemFrame(SidebarItem* item)
{
    return item->findChild<QFrame*>(QStringLiteral("SidebarItem"));
}

} // namespace

// Each test builds its own bar, so no selection or width carries over between them.
class SidebarTest : public QObject
{
    Q_OBJECT

private slots:
    void freshBarShowsNothing();
    void selectingShowsTheCheckedLook();
    void hidingTheCurrentKindSelectsTheLowestVisibleValue_data();
    void hidingTheCurrentKindSelectsTheLowestVisibleValue();
    void hoverWidensAndShowsTexts();
    void itemLooksFollowThePointer();
    void clicksSelectAndRepeat();
    void skinsDrawTheSelectedAndHoveredItems_data();
    void skinsDrawTheSelectedAndHoveredItems();
    void wideTextsAreElided();
};

// A new bar already holds its items, texts and order, but all hidden and with no current kind; the
// owner chooses what to show.
void SidebarTest::freshBarShowsNothing()
{
    Sidebar bar;
    QVERIFY(VisibleKinds(bar).isEmpty());
    QVERIFY(!bar.HasCurrent());
    QCOMPARE(bar.width(), 40);
    QCOMPARE(bar.Info(SIDEBAR_BTN_COLLECT).text, QStringLiteral("Favorites"));
    QCOMPARE(bar.Item(SIDEBAR_BTN_DOOR)->objectName(), QStringLiteral("itemDoor"));
    // The bar's order differs from the value order: Signal Source is fifth.
    auto* layout = bar.findChild<QFrame*>(QStringLiteral("barFrame"))->layout();
    QCOMPARE(layout->indexOf(bar.Item(SIDEBAR_BTN_SIGNALSOURCE)), 4);
    QCOMPARE(layout->indexOf(bar.Item(SIDEBAR_BTN_PATROL)), 5);
    QCOMPARE(layout->indexOf(bar.Item(SIDEBAR_BTN_SCENEPLAN)), 12);
}

// Selecting from code sends the same signal as a click, so the spy stands before the call.
void SidebarTest::selectingShowsTheCheckedLook()
{
    Sidebar bar;
    QSignalSpy pressed(&bar, &Sidebar::sigSidebarMousePress);
    bar.SetItemVisible(SIDEBAR_BTN_GROUP, true);
    bar.SelectItem(SIDEBAR_BTN_GROUP);
    QCOMPARE(VisibleKinds(bar), QList<SIDEBAR_BTN_E>{SIDEBAR_BTN_GROUP});
    QCOMPARE(bar.Item(SIDEBAR_BTN_GROUP)->State(), QStringLiteral("checked"));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_GROUP);

    // An unknown value leaves every item normal and repeats the current kind.
    bar.SelectItem(SIDEBAR_BTN_E(42));
    QCOMPARE(bar.Item(SIDEBAR_BTN_GROUP)->State(), QStringLiteral("normal"));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(1).at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_GROUP);
}

void SidebarTest::hidingTheCurrentKindSelectsTheLowestVisibleValue_data()
{
    QTest::addColumn<QList<int>>("visible");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("selected"); // -1: no signal
    QTest::newRow("favourites hidden") << QList<int>{0, 1, 3} << 1 << 1 << 0;
    QTest::newRow("not current") << QList<int>{0, 1, 3} << 1 << 3 << -1;
    // Hiding 0 leaves 9 and 4, and 4 wins as the lower value although 9 was made visible first.
    QTest::newRow("value order, not bar order") << QList<int>{0, 9, 4} << 0 << 0 << 4;
    // With nothing left to move to, no signal is sent and the hidden kind 0 stays the current one.
    QTest::newRow("none left") << QList<int>{0} << 0 << 0 << -1;
}

void SidebarTest::hidingTheCurrentKindSelectsTheLowestVisibleValue()
{
    QFETCH(QList<int>, visible);
    QFETCH(int, current);
    QFETCH(int, hidden);
    QFETCH(int, selected);
    Sidebar bar;
    for (int k : visible)
        bar.SetItemVisible(SIDEBAR_BTN_E(k), true);
    bar.SelectItem(SIDEBAR_BTN_E(current));
    // Created after SelectItem, so that call's own signal is not counted.
    QSignalSpy pressed(&bar, &Sidebar::sigSidebarMousePress);
    bar.SetItemVisible(SIDEBAR_BTN_E(hidden), false);
    if (selected < 0) {
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(int(bar.CurrentKind()), current);
        return;
    }
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(int(pressed.at(0).at(0).value<SIDEBAR_BTN_E>()), selected);
    QCOMPARE(bar.Item(SIDEBAR_BTN_E(selected))->State(), QStringLiteral("checked"));
    QCOMPARE(bar.Item(SIDEBAR_BTN_E(current))->State(), QStringLiteral("normal"));
}

void SidebarTest::hoverWidensAndShowsTexts()
{
    Sidebar bar;
    bar.SetItemVisible(SIDEBAR_BTN_GROUP, true);
    QFrame* frame = bar.findChild<QFrame*>(QStringLiteral("barFrame"));
    QVERIFY(!bar.Item(SIDEBAR_BTN_GROUP)->IsTextVisible());
    // The frame inside the bar takes the hover events. The width is compared without waiting, so
    // the bar must change from 40 to 200 and back at once.
    Send(frame, QEvent::Enter);
    QCOMPARE(bar.width(), 200);
    QVERIFY(bar.Item(SIDEBAR_BTN_GROUP)->IsTextVisible());
    Send(frame, QEvent::Leave);
    QCOMPARE(bar.width(), 40);
    QVERIFY(!bar.Item(SIDEBAR_BTN_GROUP)->IsTextVisible());
}

// The selected item keeps its checked look under the pointer. Another one goes to enter and then
// to leave, a state of its own and not the same as normal, so a skin has to provide for both.
void SidebarTest::itemLooksFollowThePointer()
{
    Sidebar bar;
    bar.SetItemVisible(SIDEBAR_BTN_GROUP, true);
    bar.SetItemVisible(SIDEBAR_BTN_VIEW, true);
    bar.SelectItem(SIDEBAR_BTN_GROUP);
    SidebarItem* selected = bar.Item(SIDEBAR_BTN_GROUP);
    SidebarItem* other = bar.Item(SIDEBAR_BTN_VIEW);
    Send(ItemFrame(selected), QEvent::Enter);
    QCOMPARE(selected->State(), QStringLiteral("checked"));
    Send(ItemFrame(other), QEvent::Enter);
    QCOMPARE(other->State(), QStringLiteral("enter"));
    Send(ItemFrame(other), QEvent::Leave);
    QCOMPARE(other->State(), QStringLiteral("leave"));
}

void SidebarTest::clicksSelectAndRepeat()
{
    Sidebar bar;
    bar.resize(40, 600);
    bar.SetItemVisible(SIDEBAR_BTN_GROUP, true);
    bar.SetItemVisible(SIDEBAR_BTN_COLLECT, true);
    bar.SelectItem(SIDEBAR_BTN_GROUP);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy pressed(&bar, &Sidebar::sigSidebarMousePress);
    SidebarItem* favourites = bar.Item(SIDEBAR_BTN_COLLECT);
    QTest::mouseClick(favourites, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<SIDEBAR_BTN_E>(), SIDEBAR_BTN_COLLECT);
    QCOMPARE(favourites->State(), QStringLiteral("checked"));
    QCOMPARE(bar.Item(SIDEBAR_BTN_GROUP)->State(), QStringLiteral("normal"));
    // Clicking the current kind again sends the signal again, so receivers must cope with a repeat
    // for an unchanged kind.
    QTest::mouseClick(favourites, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(pressed.count(), 2);
}

void SidebarTest::skinsDrawTheSelectedAndHoveredItems_data()
{
    HalvernTest::addSkinSheetRows();
}

// The skins select on the item's state: the chosen kind and the one under
// the pointer must look different from the rest, or the bar does not say
// which list is showing.
void SidebarTest::skinsDrawTheSelectedAndHoveredItems()
{
    QFETCH(QString, sheet);
    const QString qss = HalvernTest::skinSheet(sheet);
    QVERIFY(!qss.isEmpty());
    QWidget window;
    window.setStyleSheet(qss);
    auto* bar = new Sidebar(&window);
    bar->resize(40, 600);
    bar->SetItemVisible(SIDEBAR_BTN_GROUP, true);
    bar->SetItemVisible(SIDEBAR_BTN_COLLECT, true);
    bar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    window.resize(40, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SidebarItem* chosen = bar->Item(SIDEBAR_BTN_COLLECT);
    QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(chosen->State(), QStringLiteral("checked"));
    const auto look = [](SidebarItem* item) {
        // The left edge carries the selection's mark; the picture sits
        // further in, the same on every item.
        return ItemFrame(item)->grab().toImage().pixel(1, 2);
    };
    SidebarItem* rest = bar->Item(SIDEBAR_BTN_GROUP);
    SidebarItem* hovered = bar->Item(SIDEBAR_BTN_VIEW);
    QVERIFY(look(chosen) != look(rest));
    const QRgb before = look(hovered);
    // First shows that both items look alike while untouched, so the difference after Enter can
    // come from the hover alone.
    QCOMPARE(before, look(rest));
    Send(ItemFrame(hovered), QEvent::Enter);
    QVERIFY(look(hovered) != before);
    Send(ItemFrame(hovered), QEvent::Leave);
    // The state is now leave and not normal, yet it must be drawn the same as before the hover.
    QCOMPARE(look(hovered), before);
}

void SidebarTest::wideTextsAreElided()
{
    LongTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Sidebar bar;
    // The bar fetches its texts while it is built, so the translator is installed for that one
    // line; the full text checked next shows that the bar keeps it.
    QCoreApplication::removeTranslator(&translator);
    const QString full = QStringLiteral("Video channels of every device and organisation of the "
                                        "site");
    // Info keeps the whole translation, while the item's text is cut and ends in the ellipsis
    // character U+2026.
    QCOMPARE(bar.Info(SIDEBAR_BTN_GROUP).text, full);
    const QString shown = bar.Item(SIDEBAR_BTN_GROUP)->Text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // With the ellipsis included, the text must fit 155 pixels in a plain label's font.
    QVERIFY(QFontMetrics(QLabel().font()).horizontalAdvance(shown) <= 155);
    QCOMPARE(bar.Item(SIDEBAR_BTN_COLLECT)->Text(), QStringLiteral("Favorites"));
}

HALVERN_TEST_MAIN(SidebarTest)
#include "tst_sidebar.moc"
