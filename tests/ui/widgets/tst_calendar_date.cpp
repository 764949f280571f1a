/*
 * Drives a 42-cell month page, the month and year pages and a two-page month-range picker through
 * direct calls and synthetic mouse events, then checks dates, signals and painted pixels. State
 * checks read a widget's "state" property as text, so the strings compared here must stay in step
 * with the ones the widgets set. Each slot builds its own widgets, so no state passes from one
 * slot to the next. Cells and buttons are numbered from 0: a day of the shown month sits at lead +
 * day - 1, and a month at month - 1.
 */
#include "test_env.h"

#include "widgets/calendar_date.h"
#include "widgets/custom_doublemonth.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

// The month page of days and the month / year pages with the month-range
// picker built on them.
class TestCalendarDate : public QObject
{
    Q_OBJECT

private:
    // An unset property reads as an empty string, so a widget that never got a state fails the
    // comparison instead of crashing.
    static QString State(QWidget* w) { return w->property("state").toString(); }
    static QString Texts(const CalendarDate& grid, int from, int to)
    {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << grid.Cell(i)->text();
        return out.join(' ');
    }
    // Scans the page in cell order and returns -1 when the date is not on it. Callers hand the
    // result straight to Cell(), so the date must be on the shown page.
    static int IndexOf(const CalendarDate& grid, const QDate& date)
    {
        for (int i = 0; i < 42; ++i) {
            if (grid.CellDate(i) == date)
                return i;
        }
        return -1;
    }

private slots:
    // Qt Test calls this before monthGrid() and runs that slot once per row. QFETCH looks a column
    // up by name and type, so both must match the declarations here.
    void monthGrid_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // Count of cells before the 1st, which is also the cell index of the 1st. A month that
        // starts on a Monday has 7 here, not 0.
        QTest::addColumn<int>("lead");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // Starts on a Monday: a whole row of December before it.
        QTest::newRow("2024-01") << 2024 << 1 << 7 << QDate(2023, 12, 25) << QDate(2024, 2, 4);
        // 1 February 2022 is a Tuesday, so one January day leads; 28 days follow and 13 March days
        // fill the rest (1 + 28 + 13 = 42).
        QTest::newRow("2022-02") << 2022 << 2 << 1 << QDate(2022, 1, 31) << QDate(2022, 3, 13);
        // The trailing days cross into the next year: 6 + 31 = 37 cells are used, leaving 1 to 5
        // January 2031.
        QTest::newRow("2030-12") << 2030 << 12 << 6 << QDate(2030, 11, 25) << QDate(2031, 1, 5);
        QTest::newRow("2024-02 leap") << 2024 << 2 << 3 << QDate(2024, 1, 29) << QDate(2024, 3, 10);
    }
    void monthGrid()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, lead);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        CalendarDate grid;
        // Attached after construction, so the count of 1 below comes from SetCurrentPage() alone.
        QSignalSpy spy(&grid, &CalendarDate::currentPageChanged);
        grid.SetCurrentPage(year, month);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), QVariantList({year, month}));
        QCOMPARE(grid.CellDate(0), first);
        QCOMPARE(grid.CellDate(41), last);
        const int days = QDate(year, month, 1).daysInMonth();
        for (int i = 0; i < 42; ++i) {
            QCOMPARE(grid.CellDate(i), first.addDays(i)); // consecutive days
            QCOMPARE(grid.Cell(i)->text(), QString::number(grid.CellDate(i).day()));
            // 0 is the month before, 1 the shown month, 2 the month after. For February 2024 (lead
            // 3, 29 days) cells 0-2 expect 0, cells 3-31 expect 1 and cells 32-41 expect 2.
            const int expected = i < lead ? 0 : (i < lead + days ? 1 : 2);
            QCOMPARE(int(grid.Cell(i)->GetDateProperty()), expected);
        }
        QCOMPARE(grid.CellDate(lead), QDate(year, month, 1));
    }

    // SetCurrentPage() emits only when the page changes, while slotPageChanged() emits even for
    // the page already shown.
    void samePageIsSilentRefillIsNot()
    {
        CalendarDate grid;
        grid.SetCurrentPage(2024, 1);
        QSignalSpy spy(&grid, &CalendarDate::currentPageChanged);
        grid.SetCurrentPage(2024, 1);
        QCOMPARE(spy.count(), 0);
        grid.slotPageChanged(2024, 1);
        QCOMPARE(spy.count(), 1);
        grid.NextMonth();
        grid.NextYear();
        QCOMPARE(spy.last(), QVariantList({2025, 2}));
        grid.SetCurrentPage(2024, 1);
        // Stepping back from January must carry into the year: 2024-01 becomes 2023-12.
        grid.PrevMonth();
        QCOMPARE(spy.last(), QVariantList({2023, 12}));
    }

    // January 2024 has lead 7, so cell 40 is 34 - 31 = 3 February and cell 20 is 14 January. A
    // press on a neighbouring month's day reports and stores the date, yet the page stays and the
    // cell keeps its neighbour state.
    void pressOnNeighbourDaySelectsWithoutTurning()
    {
        CalendarDate grid;
        grid.SetCurrentPage(2024, 1);
        QSignalSpy spy(&grid, &CalendarDate::selectDate);
        QSignalSpy pages(&grid, &CalendarDate::currentPageChanged);
        QTest::mousePress(grid.Cell(40), Qt::LeftButton); // 3 February
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toDate(), QDate(2024, 2, 3));
        QCOMPARE(grid.GetSelectedDate(), QDate(2024, 2, 3));
        QCOMPARE(pages.count(), 0);
        QCOMPARE(State(grid.Cell(40)), QString("nocurrentMonth"));
        QTest::mousePress(grid.Cell(3), Qt::LeftButton); // 28 December 2023
        QCOMPARE(spy.last().at(0).toDate(), QDate(2023, 12, 28));
        QTest::mousePress(grid.Cell(20), Qt::LeftButton); // 14 January
        QCOMPARE(State(grid.Cell(20)), QString("selected"));
        QCOMPARE(State(grid.Cell(21)), QString("currentMonth"));
    }

    // Runs against the real current date, so the expectations hold whatever day it is. The order
    // of precedence is range end, then today, then inside the range.
    void rangeStatesAndToday()
    {
        const QDate today = QDate::currentDate();
        CalendarDate grid;
        grid.SetRangeMode(true);
        grid.SetCurrentPage(today.year(), today.month());
        const QDate start(today.year(), today.month(), 1);
        const QDate end = start.addDays(start.daysInMonth() - 1);
        grid.SetSelectedRange(start, end);
        grid.slotBtnStatus();
        QCOMPARE(State(grid.Cell(IndexOf(grid, start))), QString("selected"));
        QCOMPARE(State(grid.Cell(IndexOf(grid, end))), QString("selected"));
        // When today is the first or last day of the month, its cell shows "selected", already
        // checked above.
        if (today != start && today != end)
            QCOMPARE(State(grid.Cell(IndexOf(grid, today))), QString("currentday"));
        // Takes the 2nd, or the 3rd when the 2nd is today, because today's own state would hide
        // "inselected".
        const QDate inside = start.addDays(1) == today ? start.addDays(2) : start.addDays(1);
        QCOMPARE(State(grid.Cell(IndexOf(grid, inside))), QString("inselected"));
        // Days of the neighbouring months never show the range.
        grid.SetSelectedRange(start.addDays(-10), end.addDays(10));
        // Cell 0 is at most 7 days before the 1st, so a range that starts 10 days before it does
        // cover that cell; the neighbour state must still win.
        grid.slotBtnStatus();
        QCOMPARE(State(grid.Cell(0)), QString("nocurrentMonth"));
    }

    // With one end chosen (step 1), hovering a day emits the preview range with the earlier date
    // first, whichever side of the chosen end the pointer is on. Step 2 ends the preview and turns
    // mouse tracking off.
    void rangePreviewFollowsPointer()
    {
        CalendarDate grid;
        grid.SetRangeMode(true);
        grid.SetCurrentPage(2024, 3); // 1 March is a Friday: lead 4
        grid.SetSelectedDate(QDate(2024, 3, 10));
        grid.SetSelectStep(1);
        QVERIFY(grid.hasMouseTracking());
        QSignalSpy spy(&grid, &CalendarDate::sigupdate);
        // The moves are also sent directly to the cell and the grid, which delivers them before
        // the lambda returns. A hover may therefore emit more than once, so the checks use
        // spy.last() and a minimum count.
        auto hover = [&](int cell) {
            QTest::mouseMove(grid.Cell(cell), QPoint(2, 2));
            QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(grid.Cell(cell), &move);
            QApplication::sendEvent(&grid, &move);
        };
        grid.resize(350, 250);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        hover(4 + 4); // 5 March, before the first end
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last(), QVariantList({QDate(2024, 3, 5), QDate(2024, 3, 10)}));
        hover(4 + 9); // the first end itself: one day
        QCOMPARE(spy.last(), QVariantList({QDate(2024, 3, 10), QDate(2024, 3, 10)}));
        // 36 - 4 + 1 = 33, and 33 - 31 days of March gives 2 April.
        hover(36); // 2 April, a day of the month after
        QCOMPARE(spy.last(), QVariantList({QDate(2024, 3, 10), QDate(2024, 4, 2)}));
        grid.SetSelectStep(2);
        QVERIFY(!grid.hasMouseTracking());
    }

    void recordDots()
    {
        CalendarDate grid;
        grid.SetCurrentPage(2024, 5);
        grid.resize(350, 260);
        // The grid is not shown here, so the layout is run by hand to give the cells real geometry
        // before the dot position is computed.
        grid.layout()->activate();
        const int cell = IndexOf(grid, QDate(2024, 5, 15));
        const QRect r = grid.Cell(cell)->geometry();
        // The dot is centred three pixels below the cell's bottom edge, so it belongs to the
        // grid's own painting and is sampled from a grab of the grid.
        const QPoint dot(r.x() + r.width() / 2, r.bottom() + 3);
        auto pixelAtDot = [&] { return grid.grab().toImage().pixelColor(dot); };

        CRecMonthResult marks;
        marks.nYear = 2024;
        marks.nMonth = 5;
        // nStatus is indexed by day of the month, not from 0, so day 15 is entry 15.
        marks.nStatus[15] = 1;
        marks.nStatus[31] = 2; // the last day of a month is a valid index
        grid.SetRecordMarks(marks);
        QCOMPARE(pixelAtDot(), QColor("#F06178"));
        marks.nStatus[15] = 2;
        grid.SetRecordMarks(marks);
        QCOMPARE(pixelAtDot(), QColor("#519AED"));

        marks.nMonth = 6; // a record of another month draws nothing
        grid.SetRecordMarks(marks);
        QVERIFY(pixelAtDot() != QColor("#519AED"));
        marks.nMonth = 5;
        grid.SetRecordMarks(marks);
        // The marks match the shown month again, so it is range mode alone that hides the dot
        // here.
        grid.SetRangeMode(true);
        grid.update();
        QVERIFY(pixelAtDot() != QColor("#519AED"));
        // Range mode goes off first; otherwise the missing dot would not prove that
        // ClearRecordMarks() worked.
        grid.SetRangeMode(false);
        grid.ClearRecordMarks();
        QVERIFY(pixelAtDot() != QColor("#519AED"));
    }

    // Year pages hold 12 years counted from 1917, and the last one ends at 2108. For 2020, (2020 -
    // 1917) / 12 is 8 in whole numbers, so the page starts at 1917 + 96 = 2013. Paging past either
    // end leaves the page where it is.
    void yearPages()
    {
        CMonthWgt page;
        page.SetPageType(2, 2020);
        QString first;
        QString last;
        page.GetYearPageRange(first, last);
        QCOMPARE(first + "-" + last, QString("2013-2024"));
        page.SetPageType(2, 1917);
        page.PrevYearPage();
        page.GetYearPageRange(first, last);
        QCOMPARE(first, QString("1917"));
        page.SetPageType(2, 2108);
        page.GetYearPageRange(first, last);
        QCOMPARE(first + "-" + last, QString("2097-2108"));
        page.NextYearPage();
        page.GetYearPageRange(first, last);
        QCOMPARE(last, QString("2108"));
        page.PrevYearPage();
        page.GetYearPageRange(first, last);
        QCOMPARE(first + "-" + last, QString("2085-2096"));
        page.SetPageType(2, 1800); // outside: the current year's page
        page.GetYearPageRange(first, last);
        const int y = QDate::currentDate().year();
        QVERIFY(first.toInt() <= y && y <= last.toInt());
    }

    void singleModeStates()
    {
        const QDate today = QDate::currentDate();
        CMonthWgt page;
        page.SetPageType(1, 0);
        page.SetYear(today.year());
        // Picks June, or July when it is June now, so the selected month and the current month are
        // always two different buttons.
        const QDate other = today.month() == 6 ? QDate(today.year(), 7, 1)
                                               : QDate(today.year(), 6, 1);
        page.SetSelectedDate(other);
        QCOMPARE(State(page.Button(other.month() - 1)), QString("selected"));
        QCOMPARE(State(page.Button(today.month() - 1)), QString("currentmonth"));
        QSignalSpy spy(&page, QOverload<int>::of(&CMonthWgt::sigClicked));
        QTest::mousePress(page.Button(2), Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toInt(), 3);

        page.SetPageType(2, other.year());
        const int y = other.year();
        // Position within the 12-year page: for 2024, 107 % 12 = 11, the last button. This is also
        // the current year, so "selected" must win over the current-year state.
        const int index = (y - 1917) % 12;
        QCOMPARE(State(page.Button(index)), QString("selected"));
        QTest::mousePress(page.Button(0), Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toInt(), page.Button(0)->text().toInt());
    }

    // The first press only stores one end; the second completes the range, emits it in date order,
    // hides the picker and emits closed(true).
    void monthRangeClicks()
    {
        CDoubleMonth picker;
        picker.SetDateRange(QDate(2023, 6, 1), QDate(2023, 6, 1));
        QCOMPARE(picker.StartCaptionYear(), 2023);
        QCOMPARE(picker.EndCaptionYear(), 2024);
        QSignalSpy spy(&picker, &CDoubleMonth::sigSelectMonth);
        QSignalSpy closed(&picker, &CDoubleMonth::closed);
        picker.show();
        QTest::mousePress(picker.EndPage()->Button(2), Qt::LeftButton); // March 2024
        QCOMPARE(spy.count(), 0);
        QTest::mousePress(picker.StartPage()->Button(10), Qt::LeftButton); // November 2023
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), QVariantList({QDate(2023, 11, 1), QDate(2024, 3, 1)}));
        QVERIFY(!picker.isVisible());
        QCOMPARE(closed.last().at(0).toBool(), true);

        picker.show();
        // Two presses on the same month give a one-month range, which also shows that the earlier
        // pair was not carried over.
        QTest::mousePress(picker.StartPage()->Button(4), Qt::LeftButton);
        QTest::mousePress(picker.StartPage()->Button(4), Qt::LeftButton);
        QCOMPARE(spy.last(), QVariantList({QDate(2023, 5, 1), QDate(2023, 5, 1)}));
    }

    void monthRangeOpening()
    {
        CDoubleMonth picker;
        // The ends are passed in reverse; the picker must order them before choosing pages and
        // marking months.
        picker.SetDateRange(QDate(2024, 5, 1), QDate(2023, 2, 1));
        QCOMPARE(picker.StartCaptionYear(), 2023);
        QCOMPARE(picker.EndCaptionYear(), 2024);
        QCOMPARE(State(picker.StartPage()->Button(0)), QString("normal"));
        QCOMPARE(State(picker.StartPage()->Button(1)), QString("selected"));
        QCOMPARE(State(picker.StartPage()->Button(11)), QString("inselected"));
        QCOMPARE(State(picker.EndPage()->Button(3)), QString("inselected"));
        QCOMPARE(State(picker.EndPage()->Button(4)), QString("selected"));

        // A range within one year normally opens on that year and the next, but 2036 is the last
        // year, so the pages open on 2035 and 2036.
        picker.SetDateRange(QDate(2036, 3, 1), QDate(2036, 4, 1));
        QCOMPARE(picker.StartCaptionYear(), 2035);
        QCOMPARE(picker.EndCaptionYear(), 2036);
        picker.OnBtnStartYearNextClicked(); // the end page is at 2036
        QCOMPARE(picker.EndCaptionYear(), 2036);
        picker.SetDateRange(QDate(2001, 3, 1), QDate(2001, 4, 1));
        picker.OnBtnEndYearPreClicked();
        QCOMPARE(picker.StartCaptionYear(), 2001);
        // One step on the start page moves both pages, which stay a year apart.
        picker.OnBtnStartYearNextClicked();
        QCOMPARE(picker.StartCaptionYear(), 2002);
        QCOMPARE(picker.StartPage()->GetYear(), 2002);
        QCOMPARE(picker.EndPage()->GetYear(), 2003);
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file.
HALVERN_TEST_MAIN(TestCalendarDate)
#include "tst_calendar_date.moc"
