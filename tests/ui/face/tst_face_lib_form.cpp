// The face library page: a library chosen in the tree shows its persons page
// by page, the search narrows them, check marks follow the persons across
// pages and are dropped with another library, Delete removes the checked
// persons, and the library's events reload the page unless an import runs.

#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_model.h"
#include "face/face_wipe_in_dlg.h"
#include "face_site.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_show_pictrue_wdt.h"
#include "library_events.h"
#include "page_said.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/pic_table_widget.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace FaceTest;

// Drives FaceLibForm through its buttons, its model and its page bar, and compares what the table,
// the cards and the messages show with what the libraries hold. Qt Test runs the slots in the
// order declared here; initTestCase starts the site and fills two libraries that the later tests
// share, so their sizes and the order of their persons have to stay as they are. A test that
// deletes or adds persons makes a library of its own first. Libraries report changes by events, so
// checks on a reloaded page wait with QTRY, while those on the library's own count compare at
// once. Tests that put a library under a monitoring task delete that task again, or the library
// would stay in use.
class FaceLibFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void search_data();
    void search();
    void pagesOfTheLibrary();
    void pagerGoesWithTheTable();
    void checksFollowPersonsAcrossPages();
    void deleteCheckedPersons();
    void eventsWaitForTheImport();
    void watchedLibraryRefusesDelete();
    void picturesKeepTheChecks();
    void selectAllChecksEveryCard();
    void editFromTheTableRow();
    void editFromACardKeepsThePage();
    void deleteFromACard();
    void removeFromTheLibrary();
    void assignSkipsLibrariesInUse();
    void assignThroughTheDialog();
    void cleanupTestCase();

private:
    // The grid holds eight cards a row, so card 9 is row 1, column 1. The cast gives null for a
    // cell without a card, and callers use the result at once: i has to be below the number of
    // persons on the page.
    static FaceShowPictrueWdt* card(const FaceLibForm& form, int i)
    {
        return dynamic_cast<FaceShowPictrueWdt*>(form.PictureGrid()->cellWidget(i / 8, i % 8));
    }
    // Runs act on the member dialog as soon as it is open.
    void onMemberDialog(std::function<void(FaceLibMemberDlg&)> act)
    {
        // Call this before the click that opens the dialog. That click returns only when the
        // dialog is closed, and the zero timer fires from the event loop that runs in between. So
        // act has to close the dialog itself, by OK or Cancel, or the test stays inside the click.
        // Dialogs that are not visible are passed over.
        QTimer::singleShot(0, this, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<FaceLibMemberDlg*>(w); d && d->isVisible())
                    act(*d);
        });
    }
    QStringList shownNames(const FaceLibForm& form) const;
    // Sends the list's own signal, as if the library had been picked in the tree. The page is
    // loaded when it returns, so callers read the table on the next line. An id of -1 leaves no
    // library shown.
    void choose(FaceLibForm& form, COMMON_ID lib) { emit form.LibList()->query_lib(lib); }
    bool addNamed(COMMON_ID lib, const std::string& name, int gender, const std::string& idNo);

    // Also used under a monitoring task by one test, which takes the task away again; the tests
    // after it need the five persons free and unchanged.
    COMMON_ID m_small = -1; // five persons
    COMMON_ID m_big = -1;   // 26 persons
};

// Adds one person by a batch of one. The picture is the same for everyone, as no test here tells
// persons apart by it.
bool FaceLibFormTest::addNamed(COMMON_ID lib, const std::string& name, int gender,
                               const std::string& idNo)
{
    CFaceInfo f;
    f.name = name;
    f.gender = gender;
    f.idNo = idNo;
    f.picture.bytes = jpeg(120, 160);
    std::list<CFaceInfo> faces{f};
    std::list<CBatchTaskResult> results;
    // The call has a code of its own and each person a separate result; both must be 0. The
    // results are read only after the call succeeded, since front() on an empty list is undefined.
    return HalvernTest::lib()->BatchAddFace(lib, faces, results) == 0
           && results.front().nResult == 0;
}

// Reads the names from column 1 of the rows now in the model, which is the loaded page and not the
// whole library: for 26 persons at 16 a page it gives 16 names. Column 0 carries the check marks.
QStringList FaceLibFormTest::shownNames(const FaceLibForm& form) const
{
    QStringList out;
    const ModelEx* model = form.Model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 1).data(ModelEx::TEXT_ROLE).toString();
    return out;
}

void FaceLibFormTest::initTestCase()
{
    QVERIFY(startSite());
    const DEV_ID cam = deviceNamed("Camera 01");
    m_small = addLib(cam, QStringLiteral("Small"));
    m_big = addLib(cam, QStringLiteral("Big"));
    QVERIFY(m_small > 0 && m_big > 0);
    QVERIFY(addNamed(m_small, "Li Wei", 1, "110101"));
    // A comma and quotes in the name let the search show that such characters are taken as plain
    // text.
    QVERIFY(addNamed(m_small, "Lin, \"Hua\"", 2, "220202"));
    QVERIFY(addNamed(m_small, "Anna", 2, "330303"));
    QVERIFY(addNamed(m_small, "Bo", 1, "440404"));
    QVERIFY(addNamed(m_small, "Cy", 0, "550505"));
    // The number is padded to two digits, giving P01 to P26 with the ID numbers 901 to 926. At 16
    // a page, page 1 ends with P16 and page 2 starts with P17, which later tests count on.
    for (int i = 1; i <= 26; ++i)
        QVERIFY(addNamed(m_big, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(),
                         1, std::to_string(900 + i)));
}

void FaceLibFormTest::search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    // 0 sets no limit on the gender: the row "Li" uses it and expects a person stored with 1 and
    // one stored with 2.
    QTest::addColumn<int>("gender");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("everything") << ""
                                << "" << 0
                                << QStringList{"Li Wei", "Lin, \"Hua\"", "Anna", "Bo", "Cy"};
    QTest::newRow("Li") << "Li"
                        << "" << 0 << QStringList{"Li Wei", "Lin, \"Hua\""};
    QTest::newRow("Female") << ""
                            << "" << 2 << QStringList{"Lin, \"Hua\"", "Anna"};
    // The conditions apply together. Of the two persons with gender 1, Li Wei has 110101 and drops
    // out; Bo has 440404, which contains 04.
    QTest::newRow("Male with 04 in the ID") << ""
                                            << "04" << 1 << QStringList{"Bo"};
    QTest::newRow("a quote") << "\""
                             << "" << 0 << QStringList{"Lin, \"Hua\""};
}

void FaceLibFormTest::search()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(int, gender);
    QFETCH(QStringList, expected);
    FaceLibForm form;
    choose(form, m_small);
    // All five must be there before the search, or a short result could come from a library that
    // was not fully loaded.
    QCOMPARE(shownNames(form).size(), 5);
    QTest::keyClicks(form.NameEdit(), name);
    QTest::keyClicks(form.IdEdit(), idNo);
    form.GenderButton(gender)->click();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnQuery")), Qt::LeftButton);
    QCOMPARE(shownNames(form), expected);
    // The page bar counts the matches and not the library: 2 for "Li", although five persons are
    // in it.
    QCOMPARE(form.PageBar()->GetTotalCount(), expected.size());

    // Reset shows the whole library again.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnReset")), Qt::LeftButton);
    // The full list is back without another click on the query button, so the reset has to reload
    // the page as well as clear the fields.
    QCOMPARE(shownNames(form).size(), 5);
    QVERIFY(form.NameEdit()->text().isEmpty());
    QVERIFY(form.GenderButton(0)->isChecked());
}

void FaceLibFormTest::pagesOfTheLibrary()
{
    FaceLibForm form;
    choose(form, m_big);
    QCOMPARE(shownNames(form).size(), 16);
    QCOMPARE(form.PageBar()->GetTotalCount(), 26);
    // 26 persons at 16 a page need two pages, the second holding the remaining 10.
    QCOMPARE(form.PageBar()->GetPageCount(), 2);
    form.PageBar()->SetCurrentPage(2);
    form.PageBar()->EmitCurrentPage();
    QCOMPARE(shownNames(form).first(), QStringLiteral("P17"));
    QCOMPARE(shownNames(form).size(), 10);

    // 32 a page: everything on page 1 again.
    auto* perPage = form.PageBar()->findChild<QComboBox*>();
    QVERIFY(perPage);
    QCOMPARE(perPage->count(), 3);
    // The third entry is 32 a page. The page shown was 2, which no longer exists once all 26 fit
    // on one, so the current page has to fall back to 1 as well.
    perPage->setCurrentIndex(2);
    QCOMPARE(shownNames(form).size(), 26);
    QCOMPARE(form.PageBar()->GetCurrentPage(), 1);
}

// Regression: after a user switch the next user's page showed the last
// user's "Total 1305" and its pages over an empty table until a library was
// clicked; so did a library choice that left no library shown.
void FaceLibFormTest::pagerGoesWithTheTable()
{
    FaceLibForm form;
    form.resize(1200, 800);
    form.show();
    // isVisible() is false for a child of a window that is not shown, so without this the check
    // that the page bar is visible would fail for a full library too.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* total = form.PageBar()->findChild<QLabel*>(QStringLiteral("PageLabel"));
    QVERIFY(total);
    // Both ways of emptying the page are tried. Each pass first loads the big library again, so
    // that there is a total and a second page to be cleared.
    for (const bool reset : {true, false}) {
        choose(form, m_big);
        QCOMPARE(shownNames(form).size(), 16);
        QVERIFY(form.PageBar()->isVisible());
        QCOMPARE(total->text(), QStringLiteral("Total 26"));
        if (reset)
            form.ResetQuery(); // what a new login does to the page
        else
            choose(form, -1);
        QCOMPARE(shownNames(form).size(), 0);
        QCOMPARE(form.PageBar()->GetTotalCount(), 0);
        // Either outcome will do: the bar is gone, or it stays and says 0. What must not remain is
        // "Total 26" over an empty table.
        QVERIFY(!form.PageBar()->isVisible() || total->text() == QStringLiteral("Total 0"));
    }
}

void FaceLibFormTest::checksFollowPersonsAcrossPages()
{
    FaceLibForm form;
    choose(form, m_big);
    ModelEx* model = form.Model();
    QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    form.PageBar()->SetCurrentPage(2);
    form.PageBar()->EmitCurrentPage();
    QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QList<CFaceInfo> checked;
    form.GetCheckedMembers(checked);
    // P01 is still marked on page 1 but is not returned, because only the loaded page is read. Row
    // 1 of page 2 is the 18th person, P18.
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first().name, std::string("P18")); // this page's marks only

    form.PageBar()->SetCurrentPage(1);
    form.PageBar()->EmitCurrentPage();
    form.GetCheckedMembers(checked);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first().name, std::string("P01"));
    // The mark is back on the row itself and not just in the returned list: it was kept by person
    // while page 2 filled the same rows.
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // Another library drops the marks.
    choose(form, m_small);
    // Going away and coming back tells dropped marks from hidden ones: marks that were merely out
    // of sight would show again here.
    choose(form, m_big);
    form.GetCheckedMembers(checked);
    QVERIFY(checked.isEmpty());
}

void FaceLibFormTest::deleteCheckedPersons()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Gone"));
    QVERIFY(addNamed(lib, "D1", 1, "D1"));
    QVERIFY(addNamed(lib, "D2", 1, "D2"));
    QVERIFY(addNamed(lib, "D3", 1, "D3"));
    FaceLibForm form;
    choose(form, lib);
    HalvernTest::PageSaid said;
    QTest::mouseClick(form.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));

    ModelEx* model = form.Model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    said.answer = 0;
    // With the answer 0 nothing is deleted and the marks stay, so the next click on Delete works
    // on the same two persons without marking them again.
    QTest::mouseClick(form.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.questions.last(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(memberCount(lib), 3);
    said.answer = 1;
    QTest::mouseClick(form.DeleteButton(), Qt::LeftButton);
    // The persons are gone from the library when the click returns; the table follows later, by
    // the event. Rows 0 and 2 were D1 and D3, which leaves D2.
    QCOMPARE(memberCount(lib), 1);
    // The library's event reloads the page.
    QTRY_COMPARE(shownNames(form), QStringList{"D2"});
    // The ids of deleted persons must not stay among the marks, where they would count as a
    // selection that no row shows.
    QVERIFY(model->GetCheckedIds().isEmpty());
}

void FaceLibFormTest::eventsWaitForTheImport()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Import"));
    FaceLibForm form;
    choose(form, lib);
    QVERIFY(shownNames(form).isEmpty());
    // True as the first argument says that an import is running. From here on the library's events
    // must not reload the page, until the call with false lifts the hold.
    form.OnRefreshLater(true, false);
    QVERIFY(addNamed(lib, "I1", 1, "I1"));
    // Brings the event in now. Without it the table could be empty just because the event had not
    // arrived yet, and the check would prove nothing.
    HalvernTest::deliverLibraryEvents();
    QVERIFY(shownNames(form).isEmpty());
    form.OnRefreshLater(false, true);
    // Compared without waiting: ending the hold reloads the page within the call and makes up for
    // the event that was passed over.
    QCOMPARE(shownNames(form), QStringList{"I1"});
    // Without an import the event alone reloads.
    QVERIFY(addNamed(lib, "I2", 1, "I2"));
    QTRY_COMPARE(shownNames(form), (QStringList{"I1", "I2"}));
}

void FaceLibFormTest::watchedLibraryRefusesDelete()
{
    FaceLibForm form;
    choose(form, m_small);
    CFaceTaskInfo task;
    task.name = "watch";
    task.libIds = {m_small};
    const long long chn = HalvernTest::firstChannelOf("Camera 01");
    // The task's id is read from this same object further down, to delete the task.
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(chn, task), 0);
    // The task event reloads the page: the persons are in use now.
    QTRY_COMPARE(form.Members().first().inUse, 1);
    HalvernTest::PageSaid said;
    ModelEx* model = form.Model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(form.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.last(),
             QStringLiteral("This face library is in use for monitoring and cannot be edited."));
    // The refusal comes before the question, so nobody is asked to confirm a deletion that cannot
    // happen.
    QVERIFY(said.questions.isEmpty());
    QCOMPARE(memberCount(m_small), 5);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.id;
    // The library is shared, so the task has to go before the next test; with it, the persons
    // would still count as in use.
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(chn, items), 0);
}

void FaceLibFormTest::picturesKeepTheChecks()
{
    FaceLibForm form;
    choose(form, m_big);
    ModelEx* model = form.Model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(9, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(form.PictureButton(), Qt::LeftButton);
    QVERIFY(form.IsPictureMode() && form.TableButton()->isChecked() == false);
    QCOMPARE(form.PictureGrid()->rowCount(), 2); // 16 cards, 8 a row
    QVERIFY(!form.SelectAll()->isHidden());
    // Cards and table rows have the same order, so the marks of rows 0 and 9 are expected on cards
    // 0 and 9.
    QVERIFY(card(form, 0)->GetCheckBox()->isChecked());
    QVERIFY(card(form, 9)->GetCheckBox()->isChecked());
    QVERIFY(!card(form, 1)->GetCheckBox()->isChecked());
    QVERIFY(!form.SelectAll()->IsChecked());

    // A card's box takes a mark off; Delete and the selection read the cards.
    card(form, 0)->GetCheckBox()->click();
    card(form, 3)->GetCheckBox()->click();
    QList<CFaceInfo> checked;
    form.GetCheckedMembers(checked);
    // Started from cards 0 and 9; the clicks took 0 off and put 3 on. The result comes in the
    // order of the page and not of the clicks: P04 from card 3, then P10 from card 9.
    QCOMPARE(checked.size(), 2);
    QCOMPARE(checked.at(0).name, std::string("P04"));
    QCOMPARE(checked.at(1).name, std::string("P10"));

    // Page 2 and back in picture mode keep page 1's marks.
    form.PageBar()->SetCurrentPage(2);
    form.PageBar()->EmitCurrentPage();
    QCOMPARE(card(form, 0)->NameLabel()->text(), QStringLiteral("P17"));
    form.PageBar()->SetCurrentPage(1);
    form.PageBar()->EmitCurrentPage();
    QVERIFY(card(form, 3)->GetCheckBox()->isChecked());
    QVERIFY(!card(form, 0)->GetCheckBox()->isChecked());

    QTest::mouseClick(form.TableButton(), Qt::LeftButton);
    QVERIFY(form.PictureGrid()->isHidden() && form.SelectAll()->isHidden());
    // The marks made on the cards have to reach the model, or switching back to the table would
    // show the old ones: row 3 on, row 0 off.
    QCOMPARE(model->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(9, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void FaceLibFormTest::selectAllChecksEveryCard()
{
    FaceLibForm form;
    choose(form, m_small);
    QTest::mouseClick(form.PictureButton(), Qt::LeftButton);
    form.SelectAll()->CheckBox()->click();
    QList<CFaceInfo> checked;
    form.GetCheckedMembers(checked);
    QCOMPARE(checked.size(), 5);
    // Unchecking one card clears "Select All"; checking it again sets it.
    card(form, 2)->GetCheckBox()->click();
    // The box follows the cards in both directions: four of five clears it, the fifth sets it
    // again.
    QVERIFY(!form.SelectAll()->IsChecked());
    card(form, 2)->GetCheckBox()->click();
    QVERIFY(form.SelectAll()->IsChecked());
    form.UncheckAll();
    form.GetCheckedMembers(checked);
    QVERIFY(checked.isEmpty());
    // An empty library leaves "Select All" off.
    const COMMON_ID empty = addLib(deviceNamed("Camera 02"), QStringLiteral("Nobody"));
    choose(form, empty);
    // With no cards, the checked ones and the cards are both 0, so comparing the two counts alone
    // would switch the box on.
    QVERIFY(!form.SelectAll()->IsChecked());
}

void FaceLibFormTest::editFromTheTableRow()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Edits"));
    QVERIFY(addNamed(lib, "E1", 1, "E1"));
    QVERIFY(addNamed(lib, "E2", 1, "E2"));
    FaceLibForm form;
    form.resize(1600, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    choose(form, lib);
    TableViewEx* table = form.Table();
    table->viewport()->repaint(); // the buttons' places are where they were painted
    // The buttons in this column are painted by the view and are no widgets, so the press has to
    // be aimed by the cell's place. Row 1 is E2.
    const QRect cell = table->visualRect(
        form.Model()->index(1, FaceLibMemeberModel::COLUMN_OPERATION));
    QString shown;
    onMemberDialog([&shown](FaceLibMemberDlg& d) {
        shown = d.NameEdit()->text();
        d.NameEdit()->setText(QStringLiteral("E2 renamed"));
        d.OkButton()->click();
    });
    const QPoint at(cell.left() + 30, cell.center().y());
    // A press without a release is enough to open the dialog. The event is sent and not posted, so
    // the next line returns after the dialog was filled in and closed, and the name it showed is
    // there to compare.
    QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &press);
    QCOMPARE(shown, QStringLiteral("E2"));
    QTRY_COMPARE(shownNames(form), (QStringList{"E1", "E2 renamed"}));
}

void FaceLibFormTest::editFromACardKeepsThePage()
{
    FaceLibForm form;
    choose(form, m_big);
    QTest::mouseClick(form.PictureButton(), Qt::LeftButton);
    form.PageBar()->SetCurrentPage(2);
    form.PageBar()->EmitCurrentPage();
    // Card 5 on page 2 is P22. It is checked so that the edit of another card has a mark to take
    // away.
    card(form, 5)->GetCheckBox()->click();
    // Cancel: only the edited card stays checked, the next query starts at page 1.
    onMemberDialog([](FaceLibMemberDlg& d) { d.CancelButton()->click(); });
    // Card 1 on page 2 is P18. The click returns after Cancel, and P18 is then the only one
    // checked, in place of P22.
    QTest::mouseClick(card(form, 1)->EditButton(), Qt::LeftButton);
    QList<CFaceInfo> checked;
    form.GetCheckedMembers(checked);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first().name, std::string("P18"));
    // Saved: the reload the edit brings stays on page 2.
    onMemberDialog([](FaceLibMemberDlg& d) {
        d.NationalityEdit()->setText(QStringLiteral("Ruritania"));
        d.OkButton()->click();
    });
    QTest::mouseClick(card(form, 1)->EditButton(), Qt::LeftButton);
    // Waits for the nationality in the reloaded members, since no name changes here that could
    // show that the reload has happened.
    QTRY_COMPARE(form.Members().at(1).nationality, std::string("Ruritania"));
    QCOMPARE(form.PageBar()->GetCurrentPage(), 2);
    QCOMPARE(card(form, 0)->NameLabel()->text(), QStringLiteral("P17"));
}

void FaceLibFormTest::deleteFromACard()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Cards"));
    QVERIFY(addNamed(lib, "C1", 1, "C1"));
    QVERIFY(addNamed(lib, "C2", 1, "C2"));
    FaceLibForm form;
    choose(form, lib);
    QTest::mouseClick(form.PictureButton(), Qt::LeftButton);
    HalvernTest::PageSaid said;
    said.answer = 1;
    // The card's own button needs no check mark and acts on that card's person alone.
    QTest::mouseClick(card(form, 0)->DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.questions.last(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(memberCount(lib), 1);
    // The wait has to come before the card is read: until the reload, card 0 is still C1.
    QTRY_COMPARE(form.Members().size(), 1);
    QCOMPARE(card(form, 0)->NameLabel()->text(), QStringLiteral("C2"));
}

void FaceLibFormTest::removeFromTheLibrary()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Removals"));
    QVERIFY(addNamed(lib, "R1", 1, "R1"));
    QVERIFY(addNamed(lib, "R2", 1, "R2"));
    FaceLibForm form;
    choose(form, lib);
    HalvernTest::PageSaid said;
    form.RemoveButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));
    form.Model()->setData(form.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    said.answer = 0;
    form.RemoveButton()->click();
    QCOMPARE(said.questions.last(),
             QStringLiteral("Do you want to remove face(s) from the library?"));
    QCOMPARE(memberCount(lib), 2);
    said.answer = 1;
    form.RemoveButton()->click();
    QCOMPARE(memberCount(lib), 1);
    QTRY_COMPARE(shownNames(form), QStringList{"R2"});

    // A library in use refuses even with nothing checked.
    CFaceTaskInfo task;
    task.name = "watch removals";
    task.libIds = {lib};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(HalvernTest::firstChannelOf("Camera 02"), task),
             0);
    // With nothing checked, the answer shows which test comes first: the library in use is
    // reported, and not the empty selection.
    form.UncheckAll();
    form.RemoveButton()->click();
    // This refusal comes through the question box, so it is looked up among the questions; Delete
    // reports a library in use as a plain message.
    QCOMPARE(said.questions.last(),
             QStringLiteral("This face library is in use for monitoring and you cannot remove "
                            "face(s) from it."));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.id;
    QCOMPARE(
        HalvernTest::lib()->FaceDeleteTaskInfoList(HalvernTest::firstChannelOf("Camera 02"), items),
        0);
}

void FaceLibFormTest::assignSkipsLibrariesInUse()
{
    const COMMON_ID from = addLib(deviceNamed("Camera 01"), QStringLiteral("Assign from"));
    const COMMON_ID free = addLib(deviceNamed("Camera 01"), QStringLiteral("Assign free"));
    const COMMON_ID used = addLib(deviceNamed("Camera 01"), QStringLiteral("Assign used"));
    QVERIFY(addNamed(from, "W1", 1, "W1"));
    CFaceTaskInfo task;
    task.name = "watch assign";
    task.libIds = {used};
    const long long chn = HalvernTest::firstChannelOf("Camera 01");
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(chn, task), 0);
    FaceLibForm form;
    choose(form, from);
    form.Model()->setData(form.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QList<COMMON_ID> members;
    QList<COMMON_ID> libs{used, free};
    // Both lists are passed by reference, hence the named variables. The members go in empty and
    // come back filled with the checked person, which the next line compares.
    form.slot_OnWipeFaceLib(members, libs);
    QCOMPARE(members, QList<COMMON_ID>{form.Members().first().id});
    // Both libraries were in the list, but only the free one gets the person; the one under the
    // task is left out without stopping the other.
    QCOMPARE(memberCount(free), 1);
    QCOMPARE(memberCount(used), 0);
    // Members without libraries go to the library shown.
    const COMMON_ID other = addLib(deviceNamed("Camera 01"), QStringLiteral("Assign other"));
    choose(form, other);
    libs.clear();
    // The members still hold W1 from the first call, and the list of libraries is now empty, so W1
    // goes to the library shown at this moment.
    form.slot_OnWipeFaceLib(members, libs);
    QCOMPARE(memberCount(other), 1);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(chn, items), 0);
}

// Assign: the dialog offers neither the root library, the persons' own nor
// one in use, asks about one that came into use meanwhile, and the page
// adds the checked persons to the libraries checked there.
void FaceLibFormTest::assignThroughTheDialog()
{
    const DEV_ID cam = deviceNamed("Camera 01");
    const COMMON_ID from = addLib(cam, QStringLiteral("Wipe from"));
    const COMMON_ID a = addLib(cam, QStringLiteral("Wipe A"));
    const COMMON_ID b = addLib(cam, QStringLiteral("Wipe B"));
    const COMMON_ID used = addLib(cam, QStringLiteral("Wipe used"));
    QVERIFY(addNamed(from, "V1", 1, "V1"));
    QVERIFY(addNamed(from, "V2", 1, "V2"));
    const long long chn = HalvernTest::firstChannelOf("Camera 01");
    CFaceTaskInfo task;
    task.name = "watch wipe";
    task.libIds = {used};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(chn, task), 0);
    HalvernTest::PageSaid said;
    FaceLibForm form;
    choose(form, from);
    QVERIFY(form.WipeInButton()->isHidden());
    // click() works on a hidden button as long as it is enabled, so the handler can be reached
    // although the page does not show the button.
    form.WipeInButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));

    {
        FaceWipeInDlg dlg(from);
        TreeModel* model = dlg.Model();
        for (COMMON_ID gone : {COMMON_ID(1), from, used})
            QVERIFY(!model->FindIndexById(QVariant::fromValue<qlonglong>(gone), 26).isValid());
        QVERIFY(model->FindIndexById(QVariant::fromValue<qlonglong>(a), 26).isValid());
        // Nothing checked.
        dlg.OkButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));
        // The dialog was never run or accepted, so its result is still 0: an OK with nothing
        // checked must not accept it.
        QVERIFY(!dlg.result());
        // A and B checked, both in use by now: the plural question; No keeps
        // the dialog and sends nothing.
        int sent = 0;
        connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this,
                [&sent](QList<COMMON_ID>&, QList<COMMON_ID>&) { ++sent; });
        for (COMMON_ID lib : {a, b})
            model->setData(model->FindIndexById(QVariant::fromValue<qlonglong>(lib), 26),
                           Qt::Checked, Qt::CheckStateRole);
        CFaceTaskInfo later;
        later.name = "watch later";
        later.libIds = {a, b};
        // The task has to come after the dialog was built. Had it been there before, A and B would
        // be missing from the tree, as the used library is, and could not be checked.
        QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(chn, later), 0);
        // 2 is the No of this question; the Delete and Remove tests decline with 0.
        said.answer = 2;
        dlg.OkButton()->click();
        QCOMPARE(said.questions.last(),
                 QStringLiteral("Wipe A, Wipe B are already in use for monitoring, and the assign "
                                "operation will be synced to the libraries on the monitoring "
                                "device(s) and affect the related monitoring task(s). Continue?"));
        QCOMPARE(sent, 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = later.id;
        // The page opens a new dialog below, which offers only libraries not in use, so this task
        // has to be gone for A to be found there.
        QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(chn, items), 0);
    }

    // Through the page: both persons go to A.
    form.Model()->setData(form.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    form.Model()->setData(form.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // Queued before the click for the same reason as in onMemberDialog: the click returns only
    // when the assign dialog is closed. It picks A in the tree and closes the dialog by OK.
    QTimer::singleShot(0, this, [a] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FaceWipeInDlg*>(w); d && d->isVisible()) {
                d->Model()->setData(
                    d->Model()->FindIndexById(QVariant::fromValue<qlonglong>(a), 26), Qt::Checked,
                    Qt::CheckStateRole);
                d->OkButton()->click();
            }
    });
    form.WipeInButton()->click();
    QCOMPARE(memberCount(a), 2);
    QCOMPARE(memberCount(b), 0);
    // Assigning adds the persons to A and leaves them where they were, so the first library still
    // has both.
    QCOMPARE(memberCount(from), 2);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(chn, items), 0);
}

void FaceLibFormTest::cleanupTestCase()
{
    // Qt Test calls this after the last test even if some failed, so the site that initTestCase
    // started is stopped in that case too.
    stopSite();
}

HALVERN_TEST_MAIN(FaceLibFormTest)
#include "tst_face_lib_form.moc"
