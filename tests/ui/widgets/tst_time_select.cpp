/*
 * Tests a popup with wheels for hours, minutes and seconds, and the time edit that opens it. The
 * wheels are driven by pointer moves, presses and wheel turns, and a change is reported as a value
 * with its unit. The edit applies such a change at once, and then OK keeps it or Cancel restores
 * the time from before the opening. The wheel helpers repaint before a value is read, so that
 * whatever a wheel does while painting is done by then.
 */
#include "test_env.h"

#include "widgets/custom_time_edit.h"
#include "widgets/time_select.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The time wheels and the time edit that pops them.
class TestTimeSelect : public QObject
{
    Q_OBJECT

private:
    // Rows of a 140-pixel wheel start at 0, 28, 56, 84 and 112.
    static void PointAtRow(CScrollBarWgt* wheel, int row)
    {
        // Aims at the middle of the row: row 4 is hit at 4 * 28 + 14 = 126. Row 2 is the centre
        // and stands for the current value, so a row means the value plus row - 2.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, row * 28 + 14), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(wheel, &move);
    }
    static void PressRow(CScrollBarWgt* wheel, int row)
    {
        PointAtRow(wheel, row);
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(10, row * 28 + 14));
        wheel->repaint();
    }
    static void Notch(CScrollBarWgt* wheel, int delta)
    {
        QWheelEvent event(QPointF(10, 70), QPointF(10, 70), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(wheel, &event);
        wheel->repaint();
    }

private slots:
    void wheelsKeepToTheirRange()
    {
        CTimeSelectWgt popup;
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        CScrollBarWgt* hour = popup.HourWheel();
        CScrollBarWgt* minute = popup.MinuteWheel();
        QCOMPARE(hour->height(), 140);
        QCOMPARE(hour->maximum(), 23);
        QCOMPARE(minute->maximum(), 59);

        PressRow(hour, 0); // -2 from 0: dropped
        QCOMPARE(hour->value(), 0);
        // Row 1 asks for -1, which is dropped as well: the wheel neither stops short nor wraps
        // round to 23.
        PressRow(hour, 1);
        QCOMPARE(hour->value(), 0);
        PressRow(hour, 4);
        QCOMPARE(hour->value(), 2);

        minute->setValue(58);
        PressRow(minute, 4); // +2 beyond 59: dropped
        QCOMPARE(minute->value(), 58);
        PressRow(minute, 3);
        QCOMPARE(minute->value(), 59);
        Notch(minute, -120); // towards the user at the maximum
        QCOMPARE(minute->value(), 59);
        Notch(minute, 120); // away from the user: one step down
        QCOMPARE(minute->value(), 58);
        // The wheel has come to rest, with no shift left over from the turn.
        QCOMPARE(minute->offset(), 0);
        Notch(minute, 60); // less than a notch does nothing
        QCOMPARE(minute->value(), 58);
    }

    void pointerMoveReportsValue()
    {
        CTimeSelectWgt popup;
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        popup.MinuteWheel()->setValue(30);
        QSignalSpy spy(&popup, &CTimeSelectWgt::sigTimeChange);
        PointAtRow(popup.MinuteWheel(), 2);
        popup.MinuteWheel()->repaint();
        QVERIFY(!spy.isEmpty());
        // The pointer is on the centre row, so the value reported is the current one, 30.
        QCOMPARE(spy.last().at(0).toInt(), 30);
        QCOMPARE(spy.last().at(1).value<TIME_TYPE_E>(), TIME_TYPE_MINUTE);
    }

    void setTimeAndType()
    {
        CTimeSelectWgt popup;
        // Set beforehand to show that a text without seconds leaves this wheel alone.
        popup.SecondWheel()->setValue(44);
        popup.SetTime("08:30");
        QCOMPARE(popup.HourWheel()->value(), 8);
        QCOMPARE(popup.MinuteWheel()->value(), 30);
        QCOMPARE(popup.SecondWheel()->value(), 44);
        // A single part sets the hour and keeps the minutes.
        popup.SetTime("11");
        QCOMPARE(popup.HourWheel()->value(), 11);
        QCOMPARE(popup.MinuteWheel()->value(), 30);
        popup.SetTime("1:2:3:4"); // four parts: nothing
        QCOMPARE(popup.HourWheel()->value(), 11);

        popup.SetTimeType(2);
        // The popup is never shown here, so isVisible would be false for all wheels; isVisibleTo
        // tells whether a wheel would appear with it.
        QVERIFY(!popup.HourWheel()->isHidden() && popup.HourWheel()->isVisibleTo(&popup));
        QVERIFY(!popup.MinuteWheel()->isVisibleTo(&popup));
        QVERIFY(!popup.SecondWheel()->isVisibleTo(&popup));
        popup.SetTimeType(1);
        QVERIFY(popup.MinuteWheel()->isVisibleTo(&popup));
        QVERIFY(!popup.SecondWheel()->isVisibleTo(&popup));
    }

    void editFollowsWheels()
    {
        QWidget window;
        auto* edit = new CustomTimeEdit(&window);
        edit->setDisplayFormat("hh:mm:ss");
        edit->setTime(QTime(10, 30, 15));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->PopupButton()->click();
        CTimeSelectWgt* popup = edit->Popup();
        QVERIFY(popup->isVisible());
        QCOMPARE(edit->property("state").toString(), QString("Focus"));
        QCOMPARE(popup->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());
        QCOMPARE(popup->HourWheel()->value(), 10);
        QCOMPARE(popup->SecondWheel()->value(), 15);

        // Calls the slot directly, as a turn of the hour wheel would reach it; the edit changes
        // before anything is confirmed.
        edit->slotTimeChange(7, TIME_TYPE_HOUR);
        QCOMPARE(edit->time(), QTime(7, 30, 15));
        popup->findChild<QPushButton*>("btnCancelInTime")->click();
        QCOMPARE(edit->time(), QTime(10, 30, 15));
        QVERIFY(!popup->isVisible());
        QCOMPARE(edit->property("state").toString(), QString("Normal"));

        edit->PopupButton()->click();
        edit->slotTimeChange(7, TIME_TYPE_HOUR);
        // After OK the new time is also the saved one.
        popup->findChild<QPushButton*>("btnOkInTime")->click();
        QCOMPARE(edit->time(), QTime(7, 30, 15));
        QCOMPARE(edit->SavedTime(), QTime(7, 30, 15));

        edit->PopupButton()->click();
        QVERIFY(popup->isVisible());
        edit->PopupButton()->click(); // the button toggles
        QVERIFY(!popup->isVisible());
    }

    void hoursAndMinutesType()
    {
        CustomTimeEdit edit;
        edit.SetTimeType(1);
        QCOMPARE(edit.displayFormat(), QString("hh:mm"));
        edit.setTime(QTime(9, 40, 0));
        // Replaces the minutes alone: 09:40 becomes 09:05, with the hour and the seconds kept.
        edit.slotTimeChange(5, TIME_TYPE_MINUTE);
        QCOMPARE(edit.text(), QString("09:05"));
        QCOMPARE(edit.time(), QTime(9, 5, 0));
        edit.SetTimeType(0); // keeps the stored format
        QCOMPARE(edit.displayFormat(), QString("hh:mm"));
        edit.SetTimeType(2);
        QCOMPARE(edit.displayFormat(), QString("hh"));
    }

    void popupAbove()
    {
        QWidget window;
        window.resize(300, 400);
        auto* edit = new CustomTimeEdit(&window);
        edit->move(10, 300);
        edit->SetPopupAbove(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->PopupButton()->click();
        // QRect::bottom() is the last row inside the rectangle, so one more is the edge that has
        // to meet the top of the edit.
        QCOMPARE(edit->Popup()->geometry().bottom() + 1, edit->mapToGlobal(QPoint(0, 0)).y());
    }
};

HALVERN_TEST_MAIN(TestTimeSelect)
#include "tst_time_select.moc"
