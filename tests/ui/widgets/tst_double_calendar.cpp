/*
 * Checks the calendar that shows two neighbouring months, first alone and then inside the selector
 * that opens it. Two day presses make a range, ordered by date; current_time hands it out on OK
 * or, for the day-only type 3, on the second press. The selector writes the result into its start
 * and end edits and raises timeChanged, and type 4 opens a month picker instead. Pages and values
 * stay within 2001 to 2036, and the selector's frame shows its focus and hover state in a
 * property.
 */
#include "test_env.h"

#include "widgets/calendar_date.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/custom_time_edit.h"
#include "widgets/scope_select_wgt.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The two-month range calendar and the range selector that owns it.
class TestDoubleCalendar : public QObject
{
    Q_OBJECT

private:
    // current_time is overloaded for dates and date-times, so its plain address is ambiguous; a
    // cast to one of these types picks the overload to spy on.
    typedef void (CDoubleCalendar::*DateSignal)(const QDate&, const QDate&);
    typedef void (CDoubleCalendar::*DateTimeSignal)(const QDateTime&, const QDateTime&);

    // Sets the type before the range and uses 08:00 and 18:00 as times. The two values are named
    // locals because SetDateTimeRange takes them by reference and may correct them.
    static void Prepare(CDoubleCalendar& c, int type, QDate start, QDate end)
    {
        c.SetTimeFormatType(type);
        QDateTime s(start, QTime(8, 0));
        QDateTime e(end, QTime(18, 0));
        c.SetDateTimeRange(s, e);
    }
    // Presses the first cell with this date, which may be a greyed day of a neighbouring month.
    // QFAIL leaves just this helper, so the calling test runs on after a missing date.
    static void Press(CalendarDate* grid, const QDate& date)
    {
        for (int i = 0; i < 42; ++i) {
            if (grid->CellDate(i) == date) {
                QTest::mousePress(grid->Cell(i), Qt::LeftButton);
                return;
            }
        }
        QFAIL("date not on the page");
    }
    // Months are written without a leading zero, for example "2024-3 2024-4".
    static QString Pages(const CDoubleCalendar& c)
    {
        int sy = 0, sm = 0, ey = 0, em = 0;
        c.GetPages(sy, sm, ey, em);
        return QString("%1-%2 %3-%4").arg(sy).arg(sm).arg(ey).arg(em);
    }

private slots:
    void clicksMakeRanges()
    {
        CDoubleCalendar c;
        Prepare(c, 0, QDate(2024, 3, 1), QDate(2024, 3, 2));
        // Step 2 means that both ends are set, as they are after a range has been given; step 1
        // means that one end is still open.
        QCOMPARE(c.GetSelectStep(), 2);
        QSignalSpy dates(&c, static_cast<DateSignal>(&CDoubleCalendar::current_time));
        QSignalSpy times(&c, static_cast<DateTimeSignal>(&CDoubleCalendar::current_time));

        // Two presses on the same day are valid and give a range of one day.
        Press(c.StartGrid(), QDate(2024, 3, 10));
        Press(c.StartGrid(), QDate(2024, 3, 10));
        QCOMPARE(c.GetStartDate(), QDate(2024, 3, 10));
        QCOMPARE(c.GetEndDate(), QDate(2024, 3, 10));

        Press(c.EndGrid(), QDate(2024, 4, 5)); // a third click starts again
        QCOMPARE(c.GetSelectStep(), 1);
        // While the second end is open the grid tracks the mouse, so it receives moves with no
        // button held.
        QVERIFY(c.StartGrid()->hasMouseTracking());
        // 5 April was pressed first and 20 March second, so the ends are swapped: start 20 March,
        // end 5 April.
        Press(c.StartGrid(), QDate(2024, 3, 20)); // earlier: becomes the start
        QCOMPARE(c.GetStartDate(), QDate(2024, 3, 20));
        QCOMPARE(c.GetEndDate(), QDate(2024, 4, 5));
        QCOMPARE(c.StartDateEdit()->date(), QDate(2024, 3, 20));
        QCOMPARE(c.EndDateEdit()->date(), QDate(2024, 4, 5));
        // The first cell of the April page belongs to another month and keeps that mark while a
        // range is shown.
        QCOMPARE(c.EndGrid()->Cell(0)->property("state").toString(), QString("nocurrentMonth"));
        QCOMPARE(dates.count() + times.count(), 0); // only OK hands a range out
    }

    void dayOnlyTypeEndsOnSecondClick()
    {
        CDoubleCalendar c;
        Prepare(c, 3, QDate(2024, 3, 1), QDate(2024, 3, 2));
        // isVisibleTo tells whether the row would appear if the calendar were shown, so it can be
        // asked before show().
        QVERIFY(!c.EditRow()->isVisibleTo(&c));
        QVERIFY(!c.ButtonRow()->isVisibleTo(&c));
        c.show();
        QSignalSpy dates(&c, static_cast<DateSignal>(&CDoubleCalendar::current_time));
        QSignalSpy closed(&c, &CDoubleCalendar::closed);
        Press(c.EndGrid(), QDate(2024, 4, 9));
        // The first press sets one end and must not hand anything out yet.
        QCOMPARE(dates.count(), 0);
        // A greyed day of the neighbouring month: taken without turning pages.
        Press(c.StartGrid(), QDate(2024, 2, 27));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first(), QVariantList({QDate(2024, 2, 27), QDate(2024, 4, 9)}));
        QCOMPARE(Pages(c), QString("2024-3 2024-4"));
        QVERIFY(!c.isVisible());
        QCOMPARE(closed.last().at(0).toBool(), true);
    }

    void okAndCancel()
    {
        CDoubleCalendar c;
        Prepare(c, 1, QDate(2024, 3, 1), QDate(2024, 3, 2));
        QCOMPARE(c.StartTimeEdit()->displayFormat(), QString("hh:mm"));
        c.show();
        QSignalSpy times(&c, static_cast<DateTimeSignal>(&CDoubleCalendar::current_time));
        QSignalSpy closed(&c, &CDoubleCalendar::closed);
        // Cancel closes and reports closed with true, but no range goes out.
        c.findChild<QPushButton*>("btnCancelInCalendar")->click();
        QCOMPARE(times.count(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).toBool(), true);

        c.show();
        c.EndDateEdit()->setDate(QDate(2024, 2, 1)); // typed before the start: kept
        // The calendar still has the range from Prepare, so OK returns 1 March 08:00 as start.
        // Unlike pressed days, dates typed in the wrong order are not swapped.
        c.findChild<QPushButton*>("btnOkInCalendar")->click();
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.first(), QVariantList({QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                                              QDateTime(QDate(2024, 2, 1), QTime(18, 0))}));
        QVERIFY(!c.isVisible());
    }

    void preparingCorrectsTheRange()
    {
        CDoubleCalendar c;
        QDateTime start(QDate(2024, 5, 9), QTime(9, 0));
        QDateTime end(QDate(2024, 5, 2), QTime(10, 0));
        // The caller's variables are corrected too: 9 May and 2 May come back as 2 May and 9 May,
        // the same order as in the edits and the grid.
        c.SetDateTimeRange(start, end);
        QCOMPARE(start.date(), QDate(2024, 5, 2));
        QCOMPARE(end.date(), QDate(2024, 5, 9));
        QCOMPARE(c.StartDateEdit()->date(), QDate(2024, 5, 2));
        QCOMPARE(c.StartGrid()->GetRangeEnd(), QDate(2024, 5, 9));

        start = QDateTime(QDate(2000, 5, 9), QTime(9, 0));
        end = QDateTime(QDate(2037, 1, 1), QTime(9, 0));
        // With 2000 and 2037 outside the limits both ends fall back to today, the start at
        // midnight.
        c.SetDateTimeRange(start, end);
        QCOMPARE(start, QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(end.date(), QDate::currentDate());
    }

    void pagesAcrossYears_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("pages");
        // The second page would be January 2037, past the last year, so the pair moves back one
        // month. December 2030 has no such limit and runs on into January 2031.
        QTest::newRow("Dec 2036") << QDate(2036, 12, 5) << "2036-11 2036-12";
        QTest::newRow("Dec 2030") << QDate(2030, 12, 5) << "2030-12 2031-1";
        QTest::newRow("Jun 2024") << QDate(2024, 6, 5) << "2024-6 2024-7";
    }
    void pagesAcrossYears()
    {
        QFETCH(QDate, start);
        QFETCH(QString, pages);
        CDoubleCalendar c;
        Prepare(c, 0, start, start);
        QCOMPARE(Pages(c), pages);
        int sy = 0, sm = 0, ey = 0, em = 0;
        // The reported pages must match what the grids really show, checked here by the left year
        // and the right month.
        c.GetPages(sy, sm, ey, em);
        QCOMPARE(c.StartGrid()->GetPageYear(), sy);
        QCOMPARE(c.EndGrid()->GetPageMonth(), em);
    }

    void pagingStaysWithinBounds()
    {
        CDoubleCalendar c;
        Prepare(c, 0, QDate(2001, 1, 5), QDate(2001, 1, 6));
        // The pair is already at the lowest position, so neither arrow moves it.
        c.slotBtnYearPre();
        c.slotBtnMonthPre();
        QCOMPARE(Pages(c), QString("2001-1 2001-2"));
        c.slotBtnMonthNext();
        QCOMPARE(Pages(c), QString("2001-2 2001-3"));
        c.slotBtnYearNext();
        QCOMPARE(Pages(c), QString("2002-2 2002-3"));
        c.slotBtnYearPre();
        QCOMPARE(Pages(c), QString("2001-2 2001-3"));

        Prepare(c, 0, QDate(2036, 12, 5), QDate(2036, 12, 6));
        c.slotBtnYearNext();
        c.slotBtnMonthNext();
        QCOMPARE(Pages(c), QString("2036-11 2036-12"));
        Prepare(c, 0, QDate(2035, 12, 5), QDate(2035, 12, 6)); // end page in 2036
        // A year on would put the second page at January 2037, so the step is refused although the
        // first page would still fit. A single month on ends at February 2036 and is allowed.
        c.slotBtnYearNext();
        QCOMPARE(Pages(c), QString("2035-12 2036-1"));
        c.slotBtnMonthNext();
        QCOMPARE(Pages(c), QString("2036-1 2036-2"));
    }

    void selectorStartsWithToday()
    {
        CScopeSelectWgt w;
        QDateTime start;
        QDateTime end;
        QVERIFY(w.GetTimeRange(start, end));
        // The start is the current time, so two seconds are allowed for building the widget; the
        // end is the last second of today and can be compared exactly.
        QVERIFY(qAbs(start.secsTo(QDateTime::currentDateTime())) <= 2);
        QCOMPARE(end, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QCOMPARE(w.StartEdit()->displayFormat(), QString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(w.StartEdit()->minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        QCOMPARE(w.EndEdit()->maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    }

    void formats_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::newRow("0") << 0 << "yyyy-MM-dd hh:mm:ss";
        QTest::newRow("1") << 1 << "yyyy-MM-dd hh:mm";
        QTest::newRow("2") << 2 << "yyyy-MM-dd hh";
        QTest::newRow("3") << 3 << "yyyy-MM-dd";
        QTest::newRow("4") << 4 << "yyyy-MM";
        // A type outside 0 to 4 uses the full format, the same as type 0.
        QTest::newRow("other") << 9 << "yyyy-MM-dd hh:mm:ss";
    }
    void formats()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        CScopeSelectWgt w;
        w.SetTimeFormatType(type);
        // Setting the type leaves the edits as they are; the new format appears with the next
        // SetTimeRange.
        QCOMPARE(w.StartEdit()->displayFormat(), QString("yyyy-MM-dd hh:mm:ss"));
        const QDateTime a(QDate(2024, 3, 1), QTime(10, 20, 30));
        const QDateTime b(QDate(2024, 5, 1), QTime(11, 0, 0));
        w.SetTimeRange(a, b);
        QCOMPARE(w.StartEdit()->displayFormat(), format);
        QCOMPARE(w.EndEdit()->displayFormat(), format);
        QCOMPARE(w.StartEdit()->text(), a.toString(format));
    }

    void pickersWriteMidnight()
    {
        QWidget window;
        auto* w = new CScopeSelectWgt(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        w->SetTimeRange(QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                        QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
        QSignalSpy changed(w, &CScopeSelectWgt::timeChanged);

        // No SetTimeRange follows this call, so the new type has to take effect through the
        // calendar button and the pick.
        w->SetTimeFormatType(3);
        w->CalendarButton()->click();
        CDoubleCalendar* cal = w->Calendar();
        QVERIFY(cal->isVisible());
        QCOMPARE(cal->size(), QSize(480, 250));
        // The calendar opens directly below the selector with their left edges in line.
        QCOMPARE(cal->geometry().topLeft(), w->mapToGlobal(QPoint(0, w->height())));
        Press(cal->StartGrid(), QDate(2024, 3, 12));
        Press(cal->StartGrid(), QDate(2024, 3, 5));
        QDateTime start;
        QDateTime end;
        w->GetTimeRange(start, end);
        // The 09:00 of the earlier range is dropped: a picked day starts at midnight, at the end
        // of the range as well as at its start.
        QCOMPARE(start, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        QCOMPARE(end, QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
        QCOMPARE(w->StartEdit()->text(), QString("2024-03-05"));
        // One pick that moves both ends gives two timeChanged signals, so a receiver must expect
        // more than one per choice.
        QCOMPARE(changed.count(), 2);

        w->SetTimeFormatType(4);
        w->CalendarButton()->click();
        CDoubleMonth* months = w->MonthPicker();
        QVERIFY(months->isVisible());
        // Buttons count from 0, so 10 is November and 1 is February. The start page stands at 2024
        // and the end page at 2025.
        QTest::mousePress(months->StartPage()->Button(10), Qt::LeftButton); // Nov 2024
        QTest::mousePress(months->EndPage()->Button(1), Qt::LeftButton);    // Feb 2025
        w->GetTimeRange(start, end);
        QCOMPARE(start, QDateTime(QDate(2024, 11, 1), QTime(0, 0)));
        // A picked month is stored as its first day, even for the end: February 2025 becomes 1
        // February at midnight, not the month's last day.
        QCOMPARE(end, QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
        QCOMPARE(w->EndEdit()->text(), QString("2025-02"));
    }

    void reversedRangeAndCancel()
    {
        QWidget window;
        auto* w = new CScopeSelectWgt(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QDateTime a(QDate(2024, 5, 9), QTime(9, 0));
        const QDateTime b(QDate(2024, 5, 2), QTime(10, 0));
        w->SetTimeRange(a, b);
        QCOMPARE(w->StartEdit()->dateTime(), a); // kept as given
        QSignalSpy changed(w, &CScopeSelectWgt::timeChanged);
        w->CalendarButton()->click();
        // The calendar sorts the dates for its own display, while the selector's edits keep the
        // reversed order.
        QCOMPARE(w->Calendar()->StartDateEdit()->date(), QDate(2024, 5, 2));
        QCOMPARE(w->Frame()->property("state").toString(), QString("focus"));
        w->Calendar()->findChild<QPushButton*>("btnCancelInCalendar")->click();
        QCOMPARE(changed.count(), 0);
        // After Cancel the sorted order is not written back, so the end edit still holds 2 May
        // 10:00.
        QCOMPARE(w->EndEdit()->dateTime(), b);
        QCOMPARE(w->Frame()->property("state").toString(), QString("normal"));
    }

    void focusKeepsTheFieldLit()
    {
        QWidget window;
        auto* w = new CScopeSelectWgt(&window);
        auto* other = new QPushButton(&window);
        other->move(0, 100);
        window.show();
        // Waits for an active window and not just an exposed one, since keyboard focus is given
        // only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        w->StartEdit()->setFocus();
        QCOMPARE(w->Frame()->property("state").toString(), QString("focus"));
        // Focus in the start edit marks the whole field: the frame reads "focus" and both edits
        // read "hover".
        QCOMPARE(w->StartEdit()->property("state").toString(), QString("hover"));
        QEvent leave(QEvent::Leave);
        // Focus outranks the pointer, so a Leave must not reset the frame.
        QApplication::sendEvent(w->Frame(), &leave);
        QCOMPARE(w->Frame()->property("state").toString(), QString("focus"));
        QCOMPARE(w->EndEdit()->property("state").toString(), QString("hover"));
        // The extra button lies outside the selector and exists to take the focus away. From here
        // on the frame follows Enter and Leave.
        other->setFocus();
        QCOMPARE(w->Frame()->property("state").toString(), QString("normal"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w->Frame(), &enter);
        QCOMPARE(w->Frame()->property("state").toString(), QString("hover"));
        QApplication::sendEvent(w->Frame(), &leave);
        QCOMPARE(w->Frame()->property("state").toString(), QString("normal"));
    }
};

HALVERN_TEST_MAIN(TestDoubleCalendar)
#include "tst_double_calendar.moc"
