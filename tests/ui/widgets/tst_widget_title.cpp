/*
 * Drives a WidgetTitle with synthetic mouse input and checks that a drag moves its parent window
 * and a double click emits maxWdtSig, but neither over the button area at the right end. The drag
 * test takes its positions and expectations from the rows of its _data slot. The other test clicks
 * the buttons of a title that has no parent and is never shown.
 */
#include "mouse_input.h"
#include "test_env.h"

#include "widgets/widget_title.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace HalvernTest;

class TestWidgetTitle : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesTheParentOutsideTheButtons_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left part") << 10 << true << true;
        QTest::newRow("last pixel before the buttons") << 300 - 71 << true << true;
        QTest::newRow("first pixel of the buttons") << 300 - 70 << true << false;
        QTest::newRow("immovable") << 10 << false << false;
    }

    void dragMovesTheParentOutsideTheButtons()
    {
        QFETCH(int, x);
        QFETCH(bool, movable);
        QFETCH(bool, moves);
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto* title = new WidgetTitle(&window);
        title->setGeometry(0, 0, 300, 30);
        title->SetMovable(movable);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint before = window.pos();
        drag(title, QPoint(x, 10), QPoint(x + 30, 25));
        QCOMPARE(window.pos(), moves ? before + QPoint(30, 15) : before);

        QSignalSpy max(title, &WidgetTitle::maxWdtSig);
        sendMouse(title, QEvent::MouseButtonDblClick, QPoint(x, 10), Qt::LeftButton,
                  Qt::LeftButton);
        // With a button area of 70, as the rows assume, 229 + 70 = 299 still signals and 230 + 70
        // = 300 does not. The immovable row signals too: SetMovable governs dragging alone.
        QCOMPARE(max.count(), x + WidgetTitle::kButtonArea < 300 ? 1 : 0);
    }

    void buttonsTitleAndAlarmIcon()
    {
        WidgetTitle title;
        QSignalSpy max(&title, &WidgetTitle::maxWdtSig);
        QSignalSpy close(&title, &WidgetTitle::closeWdtSig);
        title.GetMaxButton()->click();
        title.GetCloseButton()->click();
        QCOMPARE(max.count(), 1);
        QCOMPARE(close.count(), 1);
        QCOMPARE(title.GetMaxButton()->objectName(), QStringLiteral("TitleMaxRestore"));
        QCOMPARE(title.GetCloseButton()->objectName(), QStringLiteral("TitleClose"));

        title.SetTitle(QStringLiteral("Camera 1"));
        QCOMPARE(title.GetTitle(), QStringLiteral("Camera 1"));
        QVERIFY(!title.IsAlarmIconVisible());
        title.SetAlarmIconVisible(true);
        // This must hold although the title itself is not on screen.
        QVERIFY(title.IsAlarmIconVisible());
        title.HideMaxButton();
        // isHidden tells an explicit hide apart; isVisible would be false here anyway.
        QVERIFY(title.GetMaxButton()->isHidden());
    }
};

HALVERN_TEST_MAIN(TestWidgetTitle)
#include "tst_widget_title.moc"
