/*
 * Checks a CommonPageControlWdt as a request and answer pair. A click or a typed page only emits
 * page_search with an offset and a count; the labels, edit and buttons move when SetPageInfo()
 * brings the offset, the number of records received and the total. Tests of navigation therefore
 * fill the options first, then set the page info, and attach the spy last so that it misses the
 * signals of the setup. The helpers find the children by object name or type, and Nav() condenses
 * the four button states into one string.
 */
#include "test_env.h"

#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_control_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The paging bar with first, previous, next and last buttons.
class TestPageControlBar : public QObject
{
    Q_OBJECT

private:
    // QMap orders by key text, which matches the numeric order here because all keys have two
    // digits. "20" comes first and becomes the selected size.
    static QMap<QString, quint32> ThreeOptions() { return {{"20", 20}, {"30", 30}, {"50", 50}}; }
    static QLabel* Total(CommonPageControlWdt& b) { return b.findChild<QLabel*>("labelTotal"); }
    static QLabel* Pages(CommonPageControlWdt& b)
    {
        return b.findChild<QLabel*>("labelPageNumber");
    }
    static CustomEdit* Edit(CommonPageControlWdt& b) { return b.findChild<CustomEdit*>(); }
    static QPushButton* Btn(CommonPageControlWdt& b, const char* name)
    {
        return b.findChild<QPushButton*>(name);
    }
    // Enabled state of first, previous, next, last as "1100".
    static QString Nav(CommonPageControlWdt& b)
    {
        QString s;
        for (const char* n : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
            s += Btn(b, n)->isEnabled() ? '1' : '0';
        return s;
    }

private slots:
    void construction()
    {
        CommonPageControlWdt bar;
        QCOMPARE(Total(bar)->text(), QString("Total 0"));
        QCOMPARE(Pages(bar)->text(), QString("/1"));
        QCOMPARE(Edit(bar)->text(), QString("1"));
        // One page only, so there is nowhere to go and all four buttons are off.
        QCOMPARE(Nav(bar), QString("0000"));
        QVERIFY(bar.findChild<QFrame*>("PanelBackgroud5_1"));
    }

    void optionsFillAndRefill()
    {
        CommonPageControlWdt bar;
        QSignalSpy spy(&bar, &CommonPageControlWdt::page_search);
        bar.SetPerPageOptions(ThreeOptions());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), QVariantList({0u, 20u}));
        auto* combo = bar.findChild<CustomBaseComboBox*>();
        QCOMPARE(combo->count(), 3);
        bar.SetPerPageOptions(ThreeOptions());
        QCOMPARE(spy.count(), 2);
        // A refill first emits a slice with count 0 and then the real one, so a listener has to
        // accept a count of 0.
        QCOMPARE(spy.at(0), QVariantList({0u, 0u}));
        QCOMPARE(spy.at(1), QVariantList({0u, 20u}));
    }

    void singleOptionShownReadOnly()
    {
        CommonPageControlWdt bar;
        bar.SetPerPageOptions({{"20", 20}});
        auto* number = bar.findChild<QLineEdit*>("PageNumber");
        // With a single option there is nothing to choose: the combo box hides and a read-only
        // edit shows the size. ResetPage() writes its value to the same edit.
        QVERIFY(bar.findChild<CustomBaseComboBox*>()->isHidden());
        QVERIFY(number->isReadOnly());
        QCOMPARE(number->text(), QString("20"));
        QCOMPARE(bar.GetPerPageCount(), 20u);
        bar.ResetPage(12);
        QCOMPARE(number->text(), QString("12"));
    }

    void pageInfoMovesDisplay()
    {
        CommonPageControlWdt bar;
        bar.SetPerPageOptions(ThreeOptions());
        bar.SetPageInfo(0, 20, 57);
        QCOMPARE(Total(bar)->text(), QString("1 - 20 Total 57"));
        // 57 records at 20 per page round up to 3 pages, and the last one starts at offset 40.
        QCOMPARE(Pages(bar)->text(), QString("/3"));
        QCOMPARE(Nav(bar), QString("0011"));
        QSignalSpy spy(&bar, &CommonPageControlWdt::page_search);
        Btn(bar, "LastPage")->click();
        QCOMPARE(spy.takeFirst(), QVariantList({40u, 20u}));
        // Offset 40 with 17 records shows 40 + 1 = 41 to 40 + 17 = 57. The short page does not
        // change the page size, so going back asks for 20 records again.
        bar.SetPageInfo(40, 17, 57);
        QCOMPARE(Total(bar)->text(), QString("41 - 57 Total 57"));
        QCOMPARE(Edit(bar)->text(), QString("3"));
        QCOMPARE(Nav(bar), QString("1100"));
        Btn(bar, "PrevPage")->click();
        QCOMPARE(spy.takeFirst(), QVariantList({20u, 20u}));
        // An empty result drops the range from the label but still counts as one page.
        bar.SetPageInfo(0, 0, 0);
        QCOMPARE(Total(bar)->text(), QString("Total 0"));
        QCOMPARE(Pages(bar)->text(), QString("/1"));
        QCOMPARE(Nav(bar), QString("0000"));
    }

    void typedPageClampsAndEmits()
    {
        CommonPageControlWdt bar;
        bar.SetPerPageOptions(ThreeOptions());
        bar.SetPageInfo(0, 20, 57);
        QSignalSpy spy(&bar, &CommonPageControlWdt::page_search);
        Edit(bar)->setText("9");
        emit Edit(bar)->editingFinished();
        QCOMPARE(spy.count(), 1);
        // Page 9 is beyond the last, so page 3 is requested, at offset 40. The edit keeps the
        // typed "9" until SetPageInfo() reports the page reached.
        QCOMPARE(spy.takeFirst(), QVariantList({40u, 20u}));
        QCOMPARE(Edit(bar)->text(), QString("9"));
        bar.SetPageInfo(40, 17, 57);
        QCOMPARE(Edit(bar)->text(), QString("3"));
        emit Edit(bar)->editingFinished(); // the current page again
        QCOMPARE(spy.count(), 0);
        Edit(bar)->setText("0");
        emit Edit(bar)->editingFinished();
        // 0 is raised to page 1, which differs from the current page 3 and so emits.
        QCOMPARE(spy.takeFirst(), QVariantList({0u, 20u}));
    }

    void resetWithUnknownValueBlanksCombo()
    {
        CommonPageControlWdt bar;
        bar.SetPerPageOptions(ThreeOptions());
        bar.SetPageInfo(0, 20, 57);
        QSignalSpy spy(&bar, &CommonPageControlWdt::page_search);
        // 25 is not among the options, so the combo box ends with no selection and the page size
        // is 0. That gives the request 0, 0, and the total is cleared as well.
        bar.ResetPage(25);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), QVariantList({0u, 0u}));
        QCOMPARE(bar.findChild<CustomBaseComboBox*>()->currentIndex(), -1);
        QCOMPARE(Nav(bar), QString("0000"));
        QCOMPARE(bar.GetTotalCount(), 0u);
    }

    void firstAndLastOnOnePageDoNothing()
    {
        CommonPageControlWdt bar;
        bar.SetPerPageOptions(ThreeOptions());
        bar.SetPageInfo(0, 5, 5);
        QCOMPARE(Nav(bar), QString("0000"));
        QSignalSpy spy(&bar, &CommonPageControlWdt::page_search);
        // Disabled buttons ignore click(). Enabling them first makes the clicks test that the
        // handlers themselves stay silent on a single page.
        bar.SetNavigationEnabled(true);
        for (const char* n : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
            Btn(bar, n)->click();
        QCOMPARE(spy.count(), 0);
    }
};

HALVERN_TEST_MAIN(TestPageControlBar)
#include "tst_page_control_bar.moc"
