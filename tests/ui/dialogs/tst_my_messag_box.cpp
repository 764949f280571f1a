/*
 * Drives the message box through its blocking call ShowMessage and checks the texts, buttons,
 * results and position it gives. Because ShowMessage returns only once the box is answered, a test
 * that asks a question first queues its answer with whenShown, and the event loop of the open box
 * runs it. The box is one shared instance, so cleanup releases it after each test and no text,
 * hidden button or frame pointer carries over.
 */
#include "test_env.h"

#include "dialogs/dialog_title.h"
#include "dialogs/my_messag_box.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

namespace {

// Runs act on the open box once it is showing.
void whenShown(std::function<void(MyMessagBox*)> act)
{
    // A zero timer fires only from an event loop, here the one inside ShowMessage, so whenShown
    // must be called before it. act is captured by copy because whenShown has returned by the time
    // it runs.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(MyMessagBox::GetInstance()->isVisible());
        act(MyMessagBox::GetInstance());
    });
}

} // namespace

class TestMyMessagBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MyMessagBox::Release(); }

    // Mode 1 asks Yes or No, mode 2 shows OK alone, and 0 as well as the unlisted 7 give OK and
    // Cancel. The first button and Enter answer 1; the second button, Escape and the title's close
    // button answer 0.
    void modesAndResults_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");

        QTest::newRow("question, yes") << 1 << "Yes"
                                       << "No" << true << "first" << 1;
        QTest::newRow("question, no") << 1 << "Yes"
                                      << "No" << true << "second" << 0;
        QTest::newRow("notice") << 2 << "OK"
                                << "Cancel" << false << "first" << 1;
        QTest::newRow("confirm, enter") << 0 << "OK"
                                        << "Cancel" << true << "enter" << 1;
        QTest::newRow("other mode, escape") << 7 << "OK"
                                            << "Cancel" << true << "escape" << 0;
        QTest::newRow("title close is 0") << 1 << "Yes"
                                          << "No" << true << "close" << 0;
    }

    void modesAndResults()
    {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondShown);
        QFETCH(QString, how);
        QFETCH(int, result);

        whenShown([=](MyMessagBox* box) {
            QCOMPARE(box->Text(), QStringLiteral("Delete it?"));
            QCOMPARE(box->FirstButton()->text(), first);
            QCOMPARE(box->SecondButton()->text(), second);
            QCOMPARE(box->SecondButton()->isVisible(), secondShown);
            QVERIFY(box->Title()->GetMaxButton()->isHidden());
            QCOMPARE(box->Title()->GetTitle(), QStringLiteral("Message"));
            if (how == QLatin1String("first"))
                box->FirstButton()->click();
            else if (how == QLatin1String("second"))
                box->SecondButton()->click();
            else if (how == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->Title()->GetCloseButton()->click();
        });
        QCOMPARE(MyMessagBox::ShowMessage(mode, QStringLiteral("Delete it?")), result);
    }

    void customTextsAndSecondButtonComesBack()
    {
        whenShown([](MyMessagBox* box) {
            QCOMPARE(box->FirstButton()->text(), QStringLiteral("Install Now"));
            QCOMPARE(box->SecondButton()->text(), QStringLiteral("Install Later"));
            box->FirstButton()->click();
        });
        QCOMPARE(MyMessagBox::ShowMessage(1, QStringLiteral("Update?"),
                                          QStringLiteral("Install Now"),
                                          QStringLiteral("Install Later")),
                 1);

        // Mode 2 hides the second button of the shared box. The mode 0 question after it must show
        // that button again and carry the default OK, not the "Install Now" set earlier.
        whenShown([](MyMessagBox* box) { box->FirstButton()->click(); });
        MyMessagBox::ShowMessage(2, QStringLiteral("Done."));
        whenShown([](MyMessagBox* box) {
            QVERIFY(box->SecondButton()->isVisible());
            QCOMPARE(box->FirstButton()->text(), QStringLiteral("OK"));
            box->SecondButton()->click();
        });
        QCOMPARE(MyMessagBox::ShowMessage(0, QStringLiteral("Sure?")), 0);
    }

    // Regression: a message asked from inside the open box's loop rewrote the
    // open question and returned -1 at once.
    void nestedQuestionGetsItsOwnBox()
    {
        // -2 is neither an answer nor the -1 of a refused call, so an inner question that was not
        // asked shows in the last check.
        int inner = -2;
        whenShown([&inner](MyMessagBox* outerBox) {
            // Queued before the inner ShowMessage, this fires in that call's own loop. GetInstance
            // still names the outer box there, so the inner one is found as the active modal
            // widget and must differ from it.
            QTimer::singleShot(0, [] {
                QWidget* w = QApplication::activeModalWidget();
                auto* innerBox = qobject_cast<MyMessagBox*>(w);
                QTRY_VERIFY(innerBox && innerBox != MyMessagBox::GetInstance());
                QCOMPARE(innerBox->Text(), QStringLiteral("Inner?"));
                innerBox->FirstButton()->click();
            });
            inner = MyMessagBox::ShowMessage(1, QStringLiteral("Inner?"));
            // The inner question is over and the outer one still open, so its text and button must
            // be as they were.
            QCOMPARE(outerBox->Text(), QStringLiteral("Outer?"));
            QCOMPARE(outerBox->FirstButton()->text(), QStringLiteral("OK"));
            outerBox->SecondButton()->click();
        });
        QCOMPARE(MyMessagBox::ShowMessage(0, QStringLiteral("Outer?")), 0);
        QCOMPARE(inner, 1);
    }

    void placement()
    {
        // SetMessage places the box without opening it, so the position can be read at once with
        // no event loop.
        MyMessagBox* box = MyMessagBox::GetInstance();
        box->move(5, 7);
        box->SetMessage(2, QStringLiteral("x"), QString(), QString());
        QCOMPARE(box->pos(), QPoint(5, 7)); // no main window: not moved

        QWidget frame;
        box->pMainFrame = &frame;
        const QRect a = frame.screen()->availableGeometry();
        // With the limit at ten screen widths the box is centred on the frame's own screen: in an
        // area 1920 wide starting at 0, a box 400 wide gets x = 760.
        box->nScreenWidth = a.width() * 10; // the cursor is not right of it
        box->SetMessage(2, QStringLiteral("x"), QString(), QString());
        QCOMPARE(box->pos(), QPoint(a.left() + (a.width() - box->width()) / 2,
                                    a.top() + (a.height() - box->height()) / 2));

        // Not every platform moves the cursor, so the case runs only where the new position took.
        // A cursor 40 past the limit puts the box in the middle of the next screen width: 1920 +
        // 760 = 2680 for the same sizes.
        QCursor::setPos(a.width() + 40, 5);
        if (QCursor::pos().x() == a.width() + 40) {
            box->nScreenWidth = a.width();
            box->SetMessage(2, QStringLiteral("x"), QString(), QString());
            QCOMPARE(box->x(), a.width() + (a.width() - box->width()) / 2);
            QCursor::setPos(0, 0);
        }

        // frame is a local and dies with this test, so the pointer to it must go with the released
        // box.
        MyMessagBox::Release();
        MyMessagBox* fresh = MyMessagBox::GetInstance();
        QVERIFY(!fresh->pMainFrame);
    }
};

HALVERN_TEST_MAIN(TestMyMessagBox)
#include "tst_my_messag_box.moc"
