/*
 * Checks three combo boxes: where a custom popup opens and how its window is set up, a list that
 * opens by itself on first focus, and a box that maps ID type codes to entries. The popup and
 * focus slots need a window that is really shown, so they wait for it to be exposed or active
 * before going on.
 */
#include "test_env.h"

#include "widgets/combo_box_ex.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

class TestComboBoxEx : public QObject
{
    Q_OBJECT

private slots:
    // A plain QComboBox with the same items and geometry serves as the reference, so the expected
    // position is one pixel below the platform's own rather than a fixed coordinate.
    void popupOpensOnePixelLower()
    {
        QWidget window;
        window.resize(400, 300);
        auto* plain = new QComboBox(&window);
        auto* custom = new CustomBaseComboBox(&window);
        // The list type is spelled out because the two pointers have different types and could not
        // be deduced from the braces.
        for (QComboBox* c : std::initializer_list<QComboBox*>{plain, custom}) {
            c->addItems({"a", "b", "c"});
            c->setGeometry(10, 10, 120, 25);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No list window until the list is first opened.
        QVERIFY(!custom->findChild<QFrame*>());
        // view() creates the popup container on demand, so it must not be called before the check
        // above.
        plain->showPopup();
        const QPoint plainPos = plain->view()->window()->pos();
        plain->hidePopup();
        custom->showPopup();
        QWidget* customPopup = custom->view()->window();
        QVERIFY(customPopup->isVisible());
        QVERIFY(customPopup->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(customPopup->windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(customPopup->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(customPopup->pos(), plainPos + QPoint(0, 1));
        custom->hidePopup();
    }

    void streamComboOpensOnFirstFocusOnly()
    {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* combo = new StreamComobox(&window);
        combo->addItems({"Main", "Sub"});
        combo->move(0, 40);
        window.show();
        // Focus events reach a widget only in the active window, so setFocus() before this point
        // would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(combo->focusPolicy(), Qt::ClickFocus);
        QVERIFY(combo->IsPopupPending());
        combo->setFocus();
        QTRY_VERIFY(combo->view()->window()->isVisible());
        QVERIFY(!combo->IsPopupPending());
        combo->hidePopup();
        // Focus has to leave and come back, since setFocus() on the widget that already has it
        // sends no new event.
        other->setFocus();
        combo->setFocus();
        QCoreApplication::processEvents(); // focus opens the list within setFocus, if at all
        QVERIFY(!combo->view()->window()->isVisible());
    }

    // Codes are not list positions: index 2 is the driver's license, while code 2 selects the
    // passport. An unknown code clears the selection, and the type then reads as 0.
    void idTypes()
    {
        CbxIdType box;
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.itemText(2), QString("Driver's License"));
        box.SetCurrentType(99);
        QCOMPARE(box.currentText(), QString("Other"));
        QCOMPARE(box.GetCurrentType(), 99);
        box.SetCurrentType(1); // no such code
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.GetCurrentType(), 0);
        box.SetCurrentType(2);
        QCOMPARE(box.currentText(), QString("Passport"));
    }
};

HALVERN_TEST_MAIN(TestComboBoxEx)
#include "tst_combo_box_ex.moc"
