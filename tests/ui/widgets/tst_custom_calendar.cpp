/*
 * Operates the calendar pop-up through its named buttons, day cells and year or month picker, and
 * checks that header, day page, edits and signals agree. A calendar is first given a value with
 * ShowDateTime, and the signal spies are mostly attached after that, so opening does not count as
 * a page change. Later tests open the same pop-up from a date-time edit and follow the chosen
 * value back into it. Page kind 0 is the day page, 1 the month picker and 2 the year picker.
 */
#include "test_env.h"

#include "widgets/calendar_date.h"
#include "widgets/common_datetime_edit.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/custom_time_edit.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The calendar pop-up and the date-time edits around it.
class TestCustomCalendar : public QObject
{
    Q_OBJECT

private:
    // Joins the two output values of GetYearMonth, so one comparison covers year and month.
    static QPair<int, int> Header(const CustomCalendar& c)
    {
        int y = 0;
        int m = 0;
        c.GetYearMonth(y, m);
        return {y, m};
    }
    // findChild returns null when no button carries the name, so the name must match the button's
    // object name exactly.
    static void Click(CustomCalendar& c, const char* name)
    {
        c.findChild<QPushButton*>(name)->click();
    }
    // Searches the 42 cells, six weeks of seven days, and gives the first index holding the date.
    // The callers pass the result straight to Cell, so the date has to be on the shown page; -1
    // means it is not.
    static int CellOf(const CalendarDate* grid, const QDate& date)
    {
        for (int i = 0; i < 42; ++i) {
            if (grid->CellDate(i) == date)
                return i;
        }
        return -1;
    }
    static void LimitYears(CustomCalendar& c)
    {
        c.SetMinYear(2001);
        c.SetMaxYear(2036);
    }

private slots:
    void monthArrowsStopAtBounds()
    {
        CustomCalendar c;
        LimitYears(c);
        c.ShowDateTime(QDateTime(QDate(2001, 1, 15), QTime(8, 0)));
        QSignalSpy pages(&c, &CustomCalendar::currentpage_changed);
        // January 2001 is the first page allowed, so the arrow changes nothing and raises no
        // signal.
        Click(c, "btnMonthPrevious");
        QCOMPARE(Header(c), qMakePair(2001, 1));
        QCOMPARE(pages.count(), 0);
        c.ShowDateTime(QDateTime(QDate(2002, 1, 15), QTime(8, 0)));
        // One month back from January 2002 crosses the year: header, day page and signal have to
        // arrive at December 2001 together.
        Click(c, "btnMonthPrevious");
        QCOMPARE(Header(c), qMakePair(2001, 12));
        QCOMPARE(c.DayPage()->GetPageMonth(), 12);
        QCOMPARE(pages.last(), QVariantList({2001, 12}));
        c.ShowDateTime(QDateTime(QDate(2036, 12, 1), QTime(8, 0)));
        Click(c, "btnMonthNext");
        QCOMPARE(Header(c), qMakePair(2036, 12));
    }

    void yearArrowsBoundedByHeaderYear()
    {
        CustomCalendar c;
        LimitYears(c);
        // QDateTime turns a null QTime with a valid date into midnight, so the value is still
        // valid.
        c.ShowDateTime(QDateTime(QDate(2036, 5, 1), QTime()));
        Click(c, "btnYearNext");
        QCOMPARE(Header(c), qMakePair(2036, 5));
        Click(c, "btnYearPrevious");
        QCOMPARE(Header(c), qMakePair(2035, 5));
        QCOMPARE(c.DayPage()->GetPageYear(), 2035);
        // The picker follows the year although it is not open, so it starts from the right block
        // when it is opened.
        QCOMPARE(c.Picker()->GetYear(), 2035);

        // On the year picker the arrows are bounded by the header year, not
        // by the block shown.
        c.show();
        c.ShowDateTime(QDateTime(QDate(2001, 5, 1), QTime()));
        Click(c, "btnYearInCalendar");
        QCOMPARE(c.GetPageKind(), 2);
        QVERIFY(c.YearRangeLabel()->isVisibleTo(&c));
        // A block has twelve years, and the next one begins twelve later: 2001-2012, then
        // 2013-2024.
        QCOMPARE(c.YearRangeLabel()->text(), QString("2001-2012"));
        Click(c, "btnYearNext");
        QCOMPARE(c.YearRangeLabel()->text(), QString("2013-2024"));
        Click(c, "btnYearPrevious"); // header year 2001: no way back
        QCOMPARE(c.YearRangeLabel()->text(), QString("2013-2024"));
        // Turning the blocks only browses; the day page stays at 2001 until a year is picked.
        QCOMPARE(c.DayPage()->GetPageYear(), 2001);
        c.hide(); // hiding puts the header buttons back
        QVERIFY(!c.YearRangeLabel()->isVisibleTo(&c));
    }

    void pickerChoicesKeepTheOtherPart()
    {
        CustomCalendar c;
        c.ShowDateTime(QDateTime(QDate(2020, 7, 9), QTime()));
        Click(c, "btnYearInCalendar");
        QSignalSpy pages(&c, &CustomCalendar::currentpage_changed);
        QTest::mousePress(c.Picker()->Button(0), Qt::LeftButton); // first year of the block
        // The year is read from the button, so the test does not depend on where the block
        // containing 2020 starts.
        const int year = c.Picker()->Button(0)->text().toInt();
        QCOMPARE(Header(c), qMakePair(year, 7));
        QCOMPARE(pages.last(), QVariantList({year, 7}));
        QCOMPARE(c.GetPageKind(), 0);
        QVERIFY(!c.Picker()->isVisibleTo(&c));
        QVERIFY(!c.YearRangeLabel()->isVisibleTo(&c));

        Click(c, "btnMonthInCalendar");
        QCOMPARE(c.GetPageKind(), 1);
        // Buttons count from 0, so Button(1) is month 2. The year picked before must survive this
        // choice.
        QTest::mousePress(c.Picker()->Button(1), Qt::LeftButton); // February
        QCOMPARE(Header(c), qMakePair(year, 2));
        QCOMPARE(c.DayPage()->GetPageMonth(), 2);
        QCOMPARE(c.GetPageKind(), 0);
    }

    void setDateTimeOnShownPage()
    {
        CustomCalendar c;
        c.ShowDateTime(QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3)));
        QSignalSpy pages(&c, &CustomCalendar::currentpage_changed);
        // The same month is already shown, so no page change is signalled. The edits take the new
        // value while the selection in the grid stays on 5 March.
        c.SetDateTime(QDateTime(QDate(2024, 3, 20), QTime(4, 5, 6)));
        QCOMPARE(pages.count(), 0);
        QCOMPARE(c.GetSelectedDate(), QDate(2024, 3, 5));
        QCOMPARE(c.DateEdit()->date(), QDate(2024, 3, 20));
        QCOMPARE(c.TimeEdit()->time(), QTime(4, 5, 6));
        // April is another page, hence exactly one signal.
        c.SetDateTime(QDateTime(QDate(2024, 4, 1), QTime()));
        QCOMPARE(pages.count(), 1);
    }

    void dayPressSignalsByType()
    {
        CustomCalendar c;
        c.SetCalendarType(0);
        c.ShowDateTime(QDateTime(QDate(2024, 1, 10), QTime()));
        QSignalSpy selection(&c, &CustomCalendar::selection_changed);
        QSignalSpy clicked(&c, &CustomCalendar::calendar_clicked);
        QSignalSpy pages(&c, &CustomCalendar::currentpage_changed);
        // Cell 0 of this page is 25 December 2023, so cell 40 is 3 February and cell 20 is 14
        // January. A day of the neighbouring month is accepted without turning the page.
        QTest::mousePress(c.DayPage()->Cell(40), Qt::LeftButton); // 3 February
        QCOMPARE(selection.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toDate(), QDate(2024, 2, 3));
        QCOMPARE(pages.count(), 0);

        c.SetCalendarType(2);
        // With type 2 a press moves the selection and the date edit but does not raise
        // calendar_clicked; the value is handed out by OK.
        QTest::mousePress(c.DayPage()->Cell(20), Qt::LeftButton); // 14 January
        QCOMPARE(selection.count(), 2);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(c.DateEdit()->date(), QDate(2024, 1, 14));
        QSignalSpy chosen(&c, &CustomCalendar::selected_datetime);
        c.TimeEdit()->setTime(QTime(9, 30, 0));
        c.show();
        // OK joins the pressed day with the time from the time edit, signals once and hides the
        // pop-up.
        Click(c, "btnOkInCalendar");
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toDateTime(), QDateTime(QDate(2024, 1, 14), QTime(9, 30, 0)));
        QVERIFY(!c.isVisible());
    }

    void outOfRangeValueOpensToday()
    {
        CustomCalendar c;
        LimitYears(c);
        // 1999 lies below the lower limit, so the calendar opens on today, and the given 12:00 is
        // dropped for midnight.
        c.ShowDateTime(QDateTime(QDate(1999, 5, 1), QTime(12, 0)));
        const QDate today = QDate::currentDate();
        QCOMPARE(Header(c), qMakePair(today.year(), today.month()));
        QCOMPARE(c.GetSelectedDate(), today);
        QCOMPARE(c.TimeEdit()->time(), QTime(0, 0, 0));
    }

    void unknownMonthNameReadsJanuary()
    {
        CustomCalendar c;
        QCOMPARE(c.MonthFromName("Dec"), 12);
        // A name that is not recognised gives 1 and not 0, so the result can still be used as a
        // month.
        QCOMPARE(c.MonthFromName("Foo"), 1);
    }

    void dateOnlyEditTakesTheDay()
    {
        QWidget window;
        window.resize(400, 600);
        auto* edit = new CustomDateTimeEdit(&window);
        // 400 pixels above the edit leave room for the 240 pixel high pop-up inside the window's
        // own height.
        edit->move(20, 400);
        edit->SetCalendarType(1);
        edit->setDateTime(QDateTime(QDate(2024, 1, 10), QTime(7, 8, 9)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(edit, Qt::LeftButton);
        CustomCalendar* popup = edit->Calendar();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), QSize(239, 240));
        // Above the edit by default: its bottom edge on the edit's top edge.
        QCOMPARE(popup->geometry().bottom() + 1, edit->mapToGlobal(QPoint(0, 0)).y());
        // With type 1 the press alone finishes the choice: the day changes, the edit's time
        // 07:08:09 stays, and the pop-up closes.
        QTest::mousePress(popup->DayPage()->Cell(CellOf(popup->DayPage(), QDate(2024, 1, 20))),
                          Qt::LeftButton);
        QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 1, 20), QTime(7, 8, 9)));
        QVERIFY(!popup->isVisible());
    }

    void dateTimeEditTakesOk()
    {
        QWidget window;
        auto* edit = new CustomDateTimeEdit(&window);
        edit->SetCalendarType(2);
        edit->SetPopupAbove(false);
        const QDateTime before(QDate(2024, 1, 10), QTime(7, 8, 9));
        edit->setDateTime(before);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(edit, Qt::LeftButton);
        CustomCalendar* popup = edit->Calendar();
        // Type 2 makes the pop-up 90 pixels higher than the date-only one.
        QCOMPARE(popup->size(), QSize(239, 330));
        // The point at the edit's full height is the first row below it, so the pop-up touches the
        // edit without covering it.
        QCOMPARE(popup->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());
        QTest::mousePress(popup->DayPage()->Cell(CellOf(popup->DayPage(), QDate(2024, 1, 20))),
                          Qt::LeftButton);
        // The pressed day stays inside the pop-up until OK; the edit still holds the old value
        // here.
        QCOMPARE(edit->dateTime(), before);
        popup->TimeEdit()->setTime(QTime(18, 0, 0));
        popup->findChild<QPushButton*>("btnOkInCalendar")->click();
        QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 1, 20), QTime(18, 0, 0)));
        QVERIFY(!popup->isVisible());

        QTest::mousePress(edit, Qt::LeftButton);
        QVERIFY(popup->isVisible());
        QTest::mousePress(edit, Qt::LeftButton); // a second press closes, changes nothing
        QVERIFY(!popup->isVisible());
        QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 1, 20), QTime(18, 0, 0)));
    }

    void dateBounds()
    {
        CustomDateTimeEdit limited;
        limited.LimitDateRange(true);
        limited.LimitDateRange(false); // keeps the earlier limit
        QCOMPARE(limited.minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(limited.maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));

        // This edit is bounded without any call: June 2000 is moved into 2001, and June 2037
        // becomes the last second of 2036.
        CustomDateTime plain;
        plain.setDateTime(QDateTime(QDate(2000, 6, 1), QTime(12, 0)));
        QCOMPARE(plain.dateTime().date().year(), 2001);
        plain.setDateTime(QDateTime(QDate(2037, 6, 1), QTime(12, 0)));
        QCOMPARE(plain.dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    }

    void commonDateTimeEdit()
    {
        // Taken before the edit is built; one second of difference is allowed because the clock
        // may tick in between.
        const QDateTime before = QDateTime::currentDateTime();
        CommonDateTimeEdit edit;
        QCOMPARE(edit.displayFormat(), QString("yyyy/MM/dd HH:mm:ss"));
        QVERIFY(qAbs(edit.dateTime().secsTo(before)) <= 1);
        QCOMPARE(edit.text(), edit.dateTime().toString("yyyy/MM/dd HH:mm:ss"));
        edit.setDateTime(QDateTime(QDate(1990, 1, 1), QTime()));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
        edit.setDateTime(QDateTime(QDate(2040, 1, 1), QTime()));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
        // Both calls replace the clamped 2036 value with today's date, at its last and its first
        // second.
        edit.SetTodayEnd();
        QCOMPARE(edit.dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        edit.SetTodayBegin();
        QCOMPARE(edit.dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    }
};

HALVERN_TEST_MAIN(TestCustomCalendar)
#include "tst_custom_calendar.moc"
