/*
 * Drives a CommonPageWdt through its setters and child widgets, then checks the button row, the
 * page edit and the signals. Page size and total give the page count, and sigPageChange carries
 * the offset of the page's first record with the page size: page 5 at 20 per page is 80, 20.
 * SetCurrentPage() only stores the page and SetTotalCount() redraws the row, so tests that start
 * on another page call them in that order. Each test builds its own bar, and the static helpers
 * find the children by object name or type.
 */
#include "test_env.h"

#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The paging bar with numbered page buttons.
class TestPageBar : public QObject
{
    Q_OBJECT

private:
    // The list includes hidden buttons and ellipses, so an index is a place in the row and not a
    // page number.
    static QList<QPushButton*> PageButtons(CommonPageWdt& bar)
    {
        // Named alike for the skin; left to right in creation order.
        return bar.findChildren<QPushButton*>("PageBtn");
    }
    // The shown buttons as text: numbers, "..." for an ellipsis, "[n]" checked.
    static QString Shown(CommonPageWdt& bar)
    {
        QStringList out;
        for (QPushButton* b : PageButtons(bar)) {
            // isHidden() reads the button's own hide state. isVisible() would be false for every
            // button here while the bar itself is not on screen.
            if (b->isHidden())
                continue;
            // An ellipsis must be disabled; an enabled one reads "...!".
            QString t = b->text().isEmpty() ? QString(b->isEnabled() ? "...!" : "...") : b->text();
            out << (b->isChecked() ? "[" + t + "]" : t);
        }
        return out.join(' ');
    }
    static QPushButton* Prev(CommonPageWdt& bar)
    {
        return bar.findChild<QPushButton*>("PrePageBtn");
    }
    static QPushButton* Next(CommonPageWdt& bar)
    {
        return bar.findChild<QPushButton*>("NextPageBtn");
    }
    static CustomEdit* Edit(CommonPageWdt& bar) { return bar.findChild<CustomEdit*>(); }

private slots:
    void constructionNamesAndHides()
    {
        CommonPageWdt bar;
        QCOMPARE(bar.objectName(), QString("CommonPageWdt"));
        QVERIFY(bar.isHidden());
        // Nine is the widest row: first page, ellipsis, five pages around the current one,
        // ellipsis, last page.
        QCOMPARE(bar.findChildren<QPushButton*>("PageBtn").size(), 9);
        QCOMPARE(bar.findChildren<QLabel*>("PageLabel").size(), 3);
        QVERIFY(bar.findChild<CustomBaseComboBox*>("PerPageComb"));
        QCOMPARE(Edit(bar)->text(), QString("1"));
    }

    void perPageOptionsEmitOnceThenTwice()
    {
        CommonPageWdt bar;
        QSignalSpy spy(&bar, &CommonPageWdt::sigPerNumberChange);
        bar.SetPerPageOptions({16, 24, 32});
        // The first fill emits once. The second fill below adds two signals, 1 + 2 = 3, so a
        // listener must cope with an extra one. Either way the first option becomes the page size.
        QCOMPARE(spy.count(), 1);
        auto* combo = bar.findChild<CustomBaseComboBox*>("PerPageComb");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QString("24 per page"));
        QCOMPARE(bar.GetPerPageCount(), 16);
        bar.SetPerPageOptions({10, 20});
        QCOMPARE(spy.count(), 3);
        QCOMPARE(bar.GetPerPageCount(), 10);
    }

    void totalShowsAndHides()
    {
        CommonPageWdt bar;
        bar.SetPerPageOptions({10, 20, 30});
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        // A total of 0 hides the bar but still updates the label, the first of the three named
        // "PageLabel".
        bar.SetTotalCount(0);
        QVERIFY(bar.isHidden());
        QCOMPARE(bar.findChild<QLabel*>("PageLabel")->text(), QString("Total 0"));
        // 25 records at 10 per page make 3 pages, the last one partly filled.
        bar.SetTotalCount(25);
        QVERIFY(!bar.isHidden());
        QCOMPARE(bar.findChild<QLabel*>("PageLabel")->text(), QString("Total 25"));
        QCOMPARE(Shown(bar), QString("[1] 2 3"));
        QVERIFY(!Prev(bar)->isEnabled());
        QVERIFY(Next(bar)->isEnabled());
        bar.SetTotalCount(7);
        QCOMPARE(Shown(bar), QString("[1]"));
        QVERIFY(!Prev(bar)->isEnabled());
        QVERIFY(!Next(bar)->isEnabled());
        QCOMPARE(spy.count(), 0); // setting the total never asks for a page
    }

    void buttonLayouts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        // With 10 per page the count is total / 10. Up to seven pages are all shown.
        QTest::newRow("7 pages") << 70 << 3 << "1 2 [3] 4 5 6 7";
        QTest::newRow("8 pages, page 1") << 80 << 1 << "[1] 2 3 4 5 ... 8";
        // Two pages are shown on each side of the current one, here 2 to 6. Page 2 follows 1
        // directly, so no ellipsis stands on the left.
        QTest::newRow("8 pages, page 4") << 80 << 4 << "1 2 3 [4] 5 6 ... 8";
        QTest::newRow("20 pages, page 4") << 200 << 4 << "1 2 3 [4] 5 6 ... 20";
        QTest::newRow("20 pages, page 10") << 200 << 10 << "1 ... 8 9 [10] 11 12 ... 20";
        // The window 15 to 19 touches page 20, so the right ellipsis goes; the next rows keep five
        // pages at the end.
        QTest::newRow("20 pages, page 17") << 200 << 17 << "1 ... 15 16 [17] 18 19 20";
        QTest::newRow("20 pages, page 19") << 200 << 19 << "1 ... 16 17 18 [19] 20";
        QTest::newRow("20 pages, page 20") << 200 << 20 << "1 ... 16 17 18 19 [20]";
        // Page 25 of 20 shows the last five pages and checks none of them.
        QTest::newRow("page beyond the count") << 200 << 25 << "1 ... 16 17 18 19 20";
    }
    void buttonLayouts()
    {
        QFETCH(int, total);
        QFETCH(int, page);
        QFETCH(QString, shown);
        CommonPageWdt bar;
        bar.SetPerPageOptions({10});
        // Set before the total, since it is SetTotalCount() that draws the row for this page.
        bar.SetCurrentPage(page);
        bar.SetTotalCount(total);
        QCOMPARE(Shown(bar), shown);
    }

    // The button of skipped pages showed a house: its picture is the "..."
    // it stands for, dots in a row, as wide as three and a single dot high.
    void ellipsisShowsDotsInARow()
    {
        CommonPageWdt bar;
        bar.SetPerPageOptions({10});
        // 20 pages with page 1 current leave exactly one ellipsis, on the right.
        bar.SetTotalCount(200);
        QPushButton* ellipsis = nullptr;
        for (QPushButton* b : PageButtons(bar))
            if (!b->isHidden() && b->text().isEmpty())
                ellipsis = b;
        QVERIFY(ellipsis);
        const QImage picture = ellipsis->icon().pixmap(QSize(24, 24)).toImage();
        QVERIFY(!picture.isNull());
        QRect ink;
        QList<int> columns; // x of each column holding ink
        // Scans column by column, so columns grows in ascending order without duplicates. Pixels
        // with an alpha of 128 or less, such as faint smoothed edges, do not count as ink.
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (qAlpha(picture.pixel(x, y)) > 128) {
                    ink |= QRect(x, y, 1, 1);
                    if (columns.isEmpty() || columns.last() != x)
                        columns << x;
                }
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() >= 3 * ink.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        int dots = 0;
        // Counts runs of adjacent columns: a dot starts at the first column and after each gap.
        // Columns 3, 4, 8, 9, 13, 14 would give 3. The test for i == 0 comes first and keeps
        // columns[-1] from being read.
        for (int i = 0; i < columns.size(); ++i)
            dots += i == 0 || columns[i] != columns[i - 1] + 1 ? 1 : 0;
        QCOMPARE(dots, 3);
    }

    void navigationEmitsOnce()
    {
        CommonPageWdt bar;
        bar.SetPerPageOptions({20, 30, 50});
        bar.SetTotalCount(200); // 10 pages
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        QTest::mouseClick(Prev(bar), Qt::LeftButton); // on page 1: disabled, nothing
        // click() has no effect on a disabled button, so neither way of pressing may emit.
        bar.findChild<QPushButton*>("PrePageBtn")->click();
        QCOMPARE(spy.count(), 0);

        // Place 4 holds page 5 in both rows, "[1] 2 3 4 5 ... 10" before the click and the one
        // checked below. The offset is (5 - 1) * 20 = 80.
        PageButtons(bar)[4]->click(); // page 5
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), QVariantList({80, 20}));
        QCOMPARE(bar.GetCurrentPage(), 5);
        QCOMPARE(Shown(bar), QString("1 ... 3 4 [5] 6 7 ... 10"));

        PageButtons(bar)[4]->click(); // the current page again: same slice
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), QVariantList({80, 20}));
        // Clicking the checked button must not toggle it off.
        QVERIFY(PageButtons(bar)[4]->isChecked());

        Next(bar)->click();
        // Page 6 starts at record 5 * 20 = 100.
        QCOMPARE(spy.takeFirst(), QVariantList({100, 20}));
        bar.SetCurrentPage(10);
        bar.SetTotalCount(200);
        Next(bar)->setEnabled(true); // even when reachable, the last page goes nowhere
        Next(bar)->click();
        QCOMPARE(spy.count(), 0);
        Prev(bar)->click();
        // The last page stayed current, so one step back is page 9, at offset 8 * 20 = 160.
        QCOMPARE(spy.takeFirst(), QVariantList({160, 20}));
    }

    void goToClamps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("edit");
        QTest::newRow("beyond last") << "999" << 12 << "12";
        QTest::newRow("zero") << "0" << 1 << "1";
        QTest::newRow("double zero") << "00" << 1 << "1";
        QTest::newRow("inside") << "7" << 7 << "7";
    }
    void goToClamps()
    {
        QFETCH(QString, typed);
        QFETCH(int, page);
        QFETCH(QString, edit);
        CommonPageWdt bar;
        bar.SetPerPageOptions({10});
        // Starting on page 3 makes each typed value a real change; typing the current page would
        // emit nothing.
        bar.SetCurrentPage(3);
        bar.SetTotalCount(120); // 12 pages
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        Edit(bar)->setText(typed);
        // setText() does not raise editingFinished, so the test emits it in place of Enter or a
        // loss of focus.
        emit Edit(bar)->editingFinished();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), QVariantList({(page - 1) * 10, 10}));
        QCOMPARE(bar.GetCurrentPage(), page);
        QCOMPARE(Edit(bar)->text(), edit);
    }

    void goToCurrentPageIsSilentAndLettersRefused()
    {
        CommonPageWdt bar;
        bar.SetPerPageOptions({10});
        bar.SetCurrentPage(3);
        bar.SetTotalCount(120);
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        Edit(bar)->setText("3");
        emit Edit(bar)->editingFinished();
        QCOMPARE(spy.count(), 0);
        Edit(bar)->clear();
        // Real key events are needed here, as setText() bypasses the handling of typed keys. The
        // letters are dropped one by one and the digit stays.
        QTest::keyClicks(Edit(bar), "a4b");
        QCOMPARE(Edit(bar)->text(), QString("4"));
    }

    void setCurrentPageWaitsForRefreshAndResetKeepsLabels()
    {
        CommonPageWdt bar;
        bar.SetPerPageOptions({10});
        bar.SetTotalCount(50);
        bar.SetCurrentPage(4);
        // The stored page is already 4, but the row still marks page 1 until the total is set
        // again.
        QCOMPARE(Shown(bar), QString("[1] 2 3 4 5"));
        bar.SetTotalCount(50);
        QCOMPARE(Shown(bar), QString("1 2 3 [4] 5"));
        bar.ResetPage();
        QCOMPARE(bar.GetCurrentPage(), 1);
        QCOMPARE(Edit(bar)->text(), QString("1"));
        // ResetPage() changes the page and the edit without redrawing: the numbers stay and no
        // button is checked until the next SetTotalCount().
        QCOMPARE(Shown(bar), QString("1 2 3 4 5"));
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        bar.EmitCurrentPage();
        QCOMPARE(spy.takeFirst(), QVariantList({0, 10}));
    }

    void withoutOptionsPageCountStays()
    {
        CommonPageWdt bar;
        bar.SetTotalCount(100);
        // Without options the page size is 0, and the page count keeps its initial 1 instead of
        // being computed from it. The emitted slice is then empty: 0, 0.
        QCOMPARE(bar.GetPageCount(), 1);
        QSignalSpy spy(&bar, &CommonPageWdt::sigPageChange);
        bar.EmitCurrentPage();
        QCOMPARE(spy.takeFirst(), QVariantList({0, 0}));
    }
};

HALVERN_TEST_MAIN(TestPageBar)
#include "tst_page_bar.moc"
