// The library management tab of the access module: a library's persons
// sixteen to a page as rows or cards, the check marks and the deletions they
// drive, the person template, the import of the person file with its failure
// file, batch add from pictures and the export with the persons' pictures.

#include "access_test_site.h"

#include "access_lib/access_face_batch_add_dlg.h"
#include "access_lib/access_face_lib_form.h"
#include "access_lib/access_face_lib_member_model.h"
#include "access_lib/access_form.h"
#include "access_lib/import_access_background.h"
#include "common/csv_reader.h"
#include "dialogs/export_path.h"
#include "file_answers.h"
#include "imports/access_face_lib_list.h"
#include "imports/access_lib_member_dlg.h"
#include "imports/access_select_lib_dlg.h"
#include "imports/face_import_dlg.h"
#include "outside_paths.h"
#include "page_said.h"
#include "texts/access_person_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/page_bar.h"
#include "widgets/pic_table_widget.h"
#include "widgets/tableview_ex.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace AccessTest;

namespace {

// Persons numbered P000.. named "Person 0".. with a picture each.
void addPersons(long long lib, int count, int from = 0)
{
    // Each person goes in through a call of its own, so results.front() is the answer for just
    // that person. The checks stop at the first refusal, but QCOMPARE leaves only this helper: the
    // calling test runs on, already marked as failed. A test that adds persons in several rounds
    // passes a new from, since the No. is made from it: addPersons(m_lib, 1, 2) adds only P002.
    for (int i = from; i < from + count; ++i) {
        // The No. is padded to three digits, so 7 gives P007 and 16 gives P016, and text order
        // equals number order up to 999.
        CFaceInfo p = person(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                             "Person " + std::to_string(i));
        // Other tests count on these numbers: person 5 gets ID1005, which searchAndReset looks up,
        // and person 3 gets face_3.jpg, whose name exportWithPictures takes a second time.
        p.idNo = "ID" + std::to_string(1000 + i);
        p.picture.path = QStringLiteral("face_%1.jpg").arg(i);
        std::list<CFaceInfo> persons{p};
        std::list<CBatchTaskResult> results;
        QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib, persons, results), 0);
        QCOMPARE(results.front().nResult, 0);
    }
}

QStringList shownNames(const AccessFaceLibForm& page)
{
    // The names stay in the order of the page's records, so comparing the list checks the sorting
    // as well as the content.
    QStringList names;
    for (const CFaceInfo& f : page.Members())
        names << QString::fromStdString(f.name);
    return names;
}

void checkRow(AccessFaceLibForm& page, int row, bool on = true)
{
    // The mark goes through setData with the check state role, the way a view hands over a click
    // on the box. A row the model refuses fails here and not later in a puzzling count.
    QAbstractItemModel* model = page.Model();
    QVERIFY(
        model->setData(model->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

QCheckBox* cardBox(AccessFaceLibForm& page, int index)
{
    // Turns a position in Members() into grid coordinates: the quotient is the row, the remainder
    // the column. With eight cards to a row, index 7 is row 0, column 7 and index 8 is row 1,
    // column 0. The result is null where no card stands, and the tests click it unchecked, so the
    // index must belong to a shown card.
    PicTileItf* tile = page.PictureGrid()->TileAt(index / AccessFaceLibForm::kCardsPerRow,
                                                  index % AccessFaceLibForm::kCardsPerRow);
    return tile ? tile->GetCheckBox() : nullptr;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // True only if every byte was taken. WriteOnly empties a file that exists already, but a
    // missing folder is not made, so the open fails. The file is closed when f goes out of scope,
    // so the content is complete for whoever reads it next.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QList<QStringList> readCsv(const QString& path)
{
    // The reader's error text is dropped. Tests therefore compare the number of rows first, before
    // they index into the list.
    QList<QStringList> rows;
    QString error;
    CsvReader::ReadFile(path, rows, error);
    return rows;
}

QStringList accessHeader()
{
    // Built from the same MemberColumns() the import workers receive, so titles and order follow
    // the product. The tests index this list and the rows by position: 0 is the name, 1 the No., 2
    // the ID No., 4 the remarks and 5 the picture path.
    QStringList header;
    for (int kind : AccessPersonTexts::MemberColumns())
        header << AccessPersonTexts::TemplateColumnText(kind);
    return header;
}

} // namespace

class AccessMembersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesOfSixteen();
    void searchAndReset();
    void picturesAndCheckMarksAcrossViews();
    void libraryEventsAndImportRefresh();
    void deleteChecked_data();
    void deleteChecked();
    void sortReordersThePage();
    void templateFile();
    void importColumns_data();
    void importColumns();
    void importHeaders_data();
    void importHeaders();
    void failureFileImportsAgain();
    void importThroughTheDialogs();
    void addOnePersonWithPrevious();
    void addOnePersonToATerminalWithoutLibrary();
    void editFromRowAndCard();
    void batchAddFromPictures();
    void exportWithPictures();
    void exportFailures();
    void moduleResetClearsThePage();

private:
    // The one terminal all tests share, set once by initTestCase; -1 stands until then.
    long long m_door = -1;
    // The "Staff" library, made anew by init, so its id must not be kept from one test to the
    // next.
    long long m_lib = -1;
    // One folder for the whole run: files of earlier tests and data rows are still in it. A test
    // that needs a file to be absent has to remove it first. The folder goes away with the test
    // object.
    QTemporaryDir m_dir;
    QString m_picture; // a picture file the library takes
};

void AccessMembersTest::initTestCase()
{
    // Runs once. If a check fails here, Qt Test skips all the tests, so none of them checks the
    // door or the folder again.
    m_door = startSite();
    QVERIFY(m_door > 0);
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("face.jpg"));
    // 20000 bytes lies well inside the accepted range of 10240 to 524288 bytes that importColumns
    // pins down, so this picture is never the reason a person is refused.
    QVERIFY(writeFile(m_picture, jpeg(80, 100, 20000)));
}

void AccessMembersTest::init()
{
    // Runs before each test and also before each data row, so every row starts with an empty
    // library and memberCount(m_lib) can be compared with absolute numbers.
    clearLibraries(m_door);
    m_lib = addLibrary(m_door, QStringLiteral("Staff"));
    QVERIFY(m_lib > 0);
}

void AccessMembersTest::cleanup()
{
    // The file answers set by the tests capture local variables by reference. Qt Test calls
    // cleanup after a failed test too, so dropping them here keeps a later file dialog from
    // calling into a stack frame that is gone.
    ModalRunner::Process().AnswerFiles(nullptr);
}

void AccessMembersTest::pagesOfSixteen()
{
    // Twenty persons make one full page and a rest: 16 on the first, 20 - 16 = 4 on the second.
    // The page bar's total must stay 20 and not shrink to what is shown.
    addPersons(m_lib, 20);
    AccessFaceLibForm page;
    // The library list's signal is emitted by hand in place of a click in the list. The page loads
    // inside the emission, which is why the next line can compare without waiting.
    emit page.LibList()->sigQueryLib(m_lib);
    QCOMPARE(page.Members().size(), 16);
    QCOMPARE(page.Model()->rowCount(), 16);
    QCOMPARE(page.Model()->columnCount(), 7);
    QCOMPARE(page.PageBar()->GetTotalCount(), 20);
    const QModelIndex no = page.Model()->index(0, 2);
    QCOMPARE(no.data(ModelEx::TEXT_ROLE).toString(), QStringLiteral("P000"));
    QCOMPARE(page.Model()->index(0, 3).data(ModelEx::TEXT_ROLE).toString(),
             QStringLiteral("ID1000"));

    // The second page, and the first page's marks are gone with it.
    checkRow(page, 0);
    // Setting the number comes first and announcing it second, so that the page loads page 2 and
    // not the one it shows already.
    page.PageBar()->SetCurrentPage(2);
    page.PageBar()->EmitCurrentPage();
    QCOMPARE(page.Members().size(), 4);
    // Persons are numbered from 0, so the first page holds 0 to 15 and the second begins with 16.
    QCOMPARE(shownNames(page).first(), QStringLiteral("Person 16"));
    QVERIFY(page.Model()->GetCheckedIds().isEmpty());

    // No library: nothing shown, no page to change to.
    emit page.LibList()->sigQueryLib(-1);
    QVERIFY(page.Members().isEmpty());
    QCOMPARE(page.PageBar()->GetTotalCount(), 0);
    // The library still holds its twenty persons. A search without a chosen library must find none
    // of them, and must not fall back to a query over all libraries.
    page.SearchButton()->click();
    QVERIFY(page.Members().isEmpty());
}

void AccessMembersTest::searchAndReset()
{
    // Twelve persons are enough for "Person 1" to match 1, 10 and 11, which shows that a part of
    // the name is enough, and few enough to stay on one page.
    addPersons(m_lib, 12);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    QCOMPARE(page.Members().size(), 12);
    QTest::keyClicks(page.NameEdit(), QStringLiteral("Person 1"));
    // Typed but not searched: nothing changes yet.
    QCOMPARE(page.Members().size(), 12);
    page.SearchButton()->click();
    QCOMPARE(shownNames(page), (QStringList{"Person 1", "Person 10", "Person 11"}));
    page.NameEdit()->clear();
    QTest::keyClicks(page.IdEdit(), QStringLiteral("ID1005"));
    page.SearchButton()->click();
    QCOMPARE(shownNames(page), QStringList{"Person 5"});
    // ID1005 is still in its box, so this search has both conditions. Either one being enough
    // would bring back Person 5; the empty result shows that both must hold.
    QTest::keyClicks(page.NameEdit(), QStringLiteral("Nobody"));
    page.SearchButton()->click();
    QVERIFY(page.Members().isEmpty());
    QCOMPARE(page.PageBar()->GetTotalCount(), 0);
    page.ResetButton()->click();
    QVERIFY(page.NameEdit()->text().isEmpty());
    QVERIFY(page.IdEdit()->text().isEmpty());
    // No click on Search came before this: the reset clears both boxes and loads the full list
    // itself.
    QCOMPARE(page.Members().size(), 12);
}

void AccessMembersTest::picturesAndCheckMarksAcrossViews()
{
    addPersons(m_lib, 9);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    checkRow(page, 1);
    checkRow(page, 4);
    page.PictureButton()->click();
    QVERIFY(page.IsPictureMode());
    QVERIFY(!page.SelectAll()->isHidden());
    QCOMPARE(page.PictureGrid()->rowCount(), 2);
    QVERIFY(page.PictureGrid()->TileAt(1, 0));
    QVERIFY(!page.PictureGrid()->TileAt(1, 1));
    QList<qint64> keys;
    page.PictureGrid()->GetCheckedKeys(keys);
    // Compared as sets because the order of the keys does not matter here. The keys are the
    // persons' ids, not their positions, so the marks can be matched between rows and cards.
    QCOMPARE(QSet<qint64>(keys.begin(), keys.end()),
             (QSet<qint64>{page.Members().at(1).id, page.Members().at(4).id}));

    // Marks made on the cards come back to the rows.
    cardBox(page, 1)->click();
    // A click toggles: card 1 came over checked and is now clear, card 7 was clear and is now
    // checked. The marks go from {1, 4} to {4, 7}, so one removal and one addition must both reach
    // the rows.
    cardBox(page, 7)->click();
    page.TableButton()->click();
    QVERIFY(!page.IsPictureMode());
    QVERIFY(page.SelectAll()->isHidden());
    const QList<qint64> rowIds = page.Model()->GetCheckedIds();
    QCOMPARE(QSet<qint64>(rowIds.begin(), rowIds.end()),
             (QSet<qint64>{page.Members().at(4).id, page.Members().at(7).id}));

    // Select All on the cards checks every card; a card's box unchecks it.
    page.PictureButton()->click();
    // The state is set before clicked is emitted, so whatever handles the signal finds the box
    // already checked, as after a real click.
    page.SelectAll()->SetChecked(true);
    emit page.SelectAll()->clicked();
    keys.clear();
    page.PictureGrid()->GetCheckedKeys(keys);
    QCOMPARE(keys.size(), 9);
    // Eight of nine cards stay checked, so the Select All box has to drop its own mark. Otherwise
    // it would claim a full selection that no longer exists.
    cardBox(page, 0)->click();
    QVERIFY(!page.SelectAll()->IsChecked());
}

void AccessMembersTest::libraryEventsAndImportRefresh()
{
    const long long other = addLibrary(m_door, QStringLiteral("Other"));
    addPersons(m_lib, 2);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    QCOMPARE(page.Members().size(), 2);

    // A change of another library leaves the page alone; one of the shown
    // library shows.
    addPersons(other, 1, 50);
    // The numbers go on from 2 here and from 50 in the other library, so no No. comes twice. The
    // change to the other library is made first; had its person been counted on this page, the
    // size would go past 3. The page learns of changes through events, hence the wait.
    addPersons(m_lib, 1, 2);
    QTRY_COMPARE_WITH_TIMEOUT(page.Members().size(), 3, 10000);

    // While an import runs, the events wait for its end. A second page that
    // is not importing tells when the event has come.
    AccessFaceLibForm witness;
    emit witness.LibList()->sigQueryLib(m_lib);
    // The first argument says whether an import is running: true holds back the reloads, and the
    // later call with false ends that state.
    page.slotRefresh(true, true);
    addPersons(m_lib, 1, 3);
    QTRY_COMPARE_WITH_TIMEOUT(witness.Members().size(), 4, 10000);
    // The witness may get the event before this page does. Running the event loop once more
    // delivers what is still queued, so the 3 below shows that the page held back and not that the
    // test looked too early.
    QCoreApplication::processEvents();
    QCOMPARE(page.Members().size(), 3);
    page.slotRefresh(false, true);
    // Compared without waiting: the call that ends the import also reloads the page, picking up
    // the person whose event was held back.
    QCOMPARE(page.Members().size(), 4);
    QVERIFY(!page.IsImporting());
}

void AccessMembersTest::deleteChecked_data()
{
    // pictures chooses the card view, answer is the reply to the question, with 1 for yes, and
    // left is the number of persons afterwards. Two of five are marked, so yes leaves 3 and no
    // leaves 5.
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("rows, yes") << false << 1 << 3;
    QTest::newRow("rows, no") << false << 0 << 5;
    QTest::newRow("cards, yes") << true << 1 << 3;
}

void AccessMembersTest::deleteChecked()
{
    QFETCH(bool, pictures);
    QFETCH(int, answer);
    QFETCH(int, left);
    addPersons(m_lib, 5);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    HalvernTest::PageSaid said;
    // Set before any click, because the question is asked and answered while the click on Delete
    // is still running.
    said.answer = answer;

    // Nothing checked: said so, nothing asked.
    page.DeleteButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));
    QVERIFY(said.questions.isEmpty());

    if (pictures) {
        // Marks on the rows do not count in the picture view.
        page.PictureButton()->click();
        cardBox(page, 0)->click();
        cardBox(page, 3)->click();
    } else {
        checkRow(page, 0);
        checkRow(page, 3);
    }
    // Taken before the deletion: afterwards the page has three records, with indexes 0 to 2, and
    // index 3 no longer exists.
    const QString deletedName = QString::fromStdString(page.Members().at(3).name);
    page.DeleteButton()->click();
    QCOMPARE(said.questions, QStringList{"Are you sure you want to delete it?"});
    // The library has already changed when the click returns, so this is compared at once. The
    // page follows later, so its size is waited for below, and only if something was deleted.
    QCOMPARE(memberCount(m_lib), left);
    if (answer == 1) {
        QTRY_COMPARE_WITH_TIMEOUT(page.Members().size(), left, 10000);
        QVERIFY(!shownNames(page).contains(deletedName));
    }
}

void AccessMembersTest::sortReordersThePage()
{
    addPersons(m_lib, 3);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    page.Model()->sort(1, Qt::DescendingOrder);
    // shownNames reads Members(), not the model, so this shows that sorting moves the page's
    // records along with the rows. If only the view were reordered, row 0 would show one person
    // and act on another.
    QCOMPARE(shownNames(page), (QStringList{"Person 2", "Person 1", "Person 0"}));
    // The row's delete button acts on the record shown in that row.
    HalvernTest::PageSaid said;
    page.Table()->selectRow(0);
    // After the sort row 0 holds Person 2. An action that used the order before sorting would
    // delete Person 0 instead, and the wait for Person 2 to vanish would run out.
    page.Model()->SetCheckedRows({0});
    emit page.Table()->sigItemDelete();
    QCOMPARE(memberCount(m_lib), 2);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(page).contains(QStringLiteral("Person 2")), false, 10000);
}

void AccessMembersTest::templateFile()
{
    AccessFaceLibForm page;
    const QString path = m_dir.filePath(QStringLiteral("template.csv"));
    // Only the dialog with the expected title gets a path, so a dialog opened under another title
    // writes no template and the row count below fails.
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString& title, const QString&, const QString&) {
            return title == QStringLiteral("Generate Template") ? path : QString();
        }));
    page.TemplateButton()->click();
    const QList<QStringList> rows = readCsv(path);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), accessHeader());
    QCOMPARE(rows.at(0).first(), QStringLiteral("Name(Max. 20 characters)"));
    // mid(1) passes over the sample's name. The quotation marks are still part of the fields after
    // reading; the import takes them off, so "C0001" in marks here becomes the plain No. C0001
    // further down.
    QCOMPARE(rows.at(1).mid(1), (QStringList{"\"C0001\"", "\"00000000000000000\"",
                                             "\"00000000000000000\"", "\"\"", QString()}));

    // The sample row imports as one person without a picture.
    ImportAccessBackground worker(0, AccessPersonTexts::MemberColumns());
    // The worker is called directly on this thread, without the dialog. When OnImportFile returns
    // the import is over, and its last message can be read from the spy straight away.
    worker.SetTargetLibs({m_lib});
    QSignalSpy said(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(path);
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Import finished."));
    QList<CFaceInfo> members;
    unsigned int total = 0;
    CAlarmQueryCond cond;
    CAlarmQueryCondItem item;
    item.condCode = 26;
    item.value = std::to_string(m_lib);
    cond.items.push_back(item);
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(-1, cond, total, members), 0);
    QCOMPARE(total, 1u);
    QCOMPARE(members.first().number, QStringLiteral("C0001"));
    // All seventeen zeros must survive. A value treated as a number on the way would come back as
    // a single 0.
    QCOMPARE(members.first().idNo, std::string(17, '0'));
    QCOMPARE(members.first().icNo, std::string(17, '0'));
    QVERIFY(members.first().remarks.isEmpty());
}

void AccessMembersTest::importColumns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("idNo");
    // 0: no picture, -1: a missing file, -2 a FIFO, -3 a device, -4 a folder, -5 a socket
    QTest::addColumn<int>("pictureBytes");
    QTest::addColumn<int>("code");

    const QString twenty(20, QLatin1Char('n'));
    // The No. takes hyphen, underscore and square brackets, while the full stop and blank rows
    // below are refused. Code 0 means that the row is accepted.
    QTest::newRow("complete") << "Ann"
                              << "A-1_[x]"
                              << "" << 20000 << 0;
    QTest::newRow("name of 20") << twenty << "A1"
                                << "X1" << 0 << 0;
    // With the row before it this fixes the limit that the template's header announces: 20
    // characters pass, 21 give 2140.
    QTest::newRow("name of 21") << twenty + "n"
                                << "A1"
                                << "X1" << 0 << 2140;
    QTest::newRow("empty name") << ""
                                << "A1"
                                << "X1" << 0 << 2139;
    // The marks around the name are taken off and not refused, so the person is called Bo. The
    // quoted names that the export writes depend on this.
    QTest::newRow("quoted name") << "\"Bo\""
                                 << "A1"
                                 << "" << 0 << 0;
    QTest::newRow("full stop in No.") << "Ann"
                                      << "A.1"
                                      << "" << 0 << 2108;
    QTest::newRow("blank in No.") << "Ann"
                                  << "A 1"
                                  << "" << 0 << 2108;
    // A No. that is too long has a code of its own, 2109, apart from 2108 for a forbidden
    // character and 2107 for an empty one.
    QTest::newRow("No. of 16") << "Ann" << QString(16, QLatin1Char('1')) << "" << 0 << 2109;
    QTest::newRow("empty No.") << "Ann"
                               << ""
                               << "" << 0 << 2107;
    // The ID No. is stricter than the No.: the hyphen accepted in "A-1_[x]" gives 2105 here.
    QTest::newRow("hyphen in ID No.") << "Ann"
                                      << "A1"
                                      << "X-1" << 0 << 2105;
    QTest::newRow("ID No. of 21") << "Ann"
                                  << "A1" << QString(21, QLatin1Char('9')) << 0 << 2106;
    // Two faults in one row: the No. is reported, not the name, although the name stands first.
    // The order of the checks decides which reason the user reads.
    QTest::newRow("empty name, bad No.") << ""
                                         << "A.1"
                                         << "" << 0 << 2108;
    QTest::newRow("picture 10239") << "Ann"
                                   << "A1"
                                   << "" << 10239 << 2151;
    // Both ends of the size range belong to it: 10240 (10 * 1024) and 524288 (512 * 1024) pass,
    // while one byte less gives 2151 and one byte more 2154.
    QTest::newRow("picture 10240") << "Ann"
                                   << "A1"
                                   << "" << 10240 << 0;
    QTest::newRow("picture 524288") << "Ann"
                                    << "A1"
                                    << "" << 524288 << 0;
    QTest::newRow("picture 524289") << "Ann"
                                    << "A1"
                                    << "" << 524289 << 2154;
    QTest::newRow("missing picture") << "Ann"
                                     << "A1"
                                     << "" << -1 << 2156;
    // Never opened, so never waited on nor read without end.
    QTest::newRow("picture a FIFO") << "Ann"
                                    << "A1"
                                    << "" << -2 << 5028;
    QTest::newRow("picture a device") << "Ann"
                                      << "A1"
                                      << "" << -3 << 5028;
    QTest::newRow("picture a folder") << "Ann"
                                      << "A1"
                                      << "" << -4 << 5028;
    QTest::newRow("picture a socket") << "Ann"
                                      << "A1"
                                      << "" << -5 << 5028;
}

void AccessMembersTest::importColumns()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, idNo);
    QFETCH(int, pictureBytes);
    QFETCH(int, code);

    QString picture;
    if (pictureBytes != 0) {
        // The value is part of the file name, so each kind of picture has its own path, such as
        // p_10240.jpg or p_-2.jpg.
        picture = m_dir.filePath(QStringLiteral("p_%1.jpg").arg(pictureBytes));
        // Clears what an earlier run of the same row left, since a FIFO or socket cannot be made
        // where a file exists. It does not remove a folder, which is why the folder case accepts
        // one that is there already.
        QFile::remove(picture);
        // -1 matches none of the branches, so the path stays without a file, which is just what
        // the missing picture row needs.
        if (pictureBytes > 0)
            QVERIFY(writeFile(picture, jpeg(80, 100, pictureBytes)));
        else if (pictureBytes == -2)
            QVERIFY(HalvernTest::makeFifo(picture));
        else if (pictureBytes == -3)
            picture = QStringLiteral("/dev/zero");
        else if (pictureBytes == -4)
            QVERIFY(QDir(picture).exists() || QDir().mkpath(picture));
        else if (pictureBytes == -5)
            QVERIFY(HalvernTest::makeSocketFile(picture));
    }
    CFaceInfo parsed;
    const QStringList header = accessHeader();
    const QStringList fields{name, number, idNo, QString(), QStringLiteral("note"), picture};
    ImportAccessBackground worker(0, AccessPersonTexts::MemberColumns());
    // Opening a FIFO for reading can wait forever for a writer, and /dev/zero never ends. The
    // guard puts a limit of sixty seconds on the parsing and carries the row's name, so a hang can
    // be traced to its row.
    HalvernTest::HangGuard guard(QTest::currentDataTag(), std::chrono::seconds(60));
    QCOMPARE(worker.ParseRecord(header, fields, &parsed), code);
    if (code == 0) {
        QCOMPARE(QString::fromStdString(parsed.name), QString(name).remove(QLatin1Char('"')));
        QCOMPARE(parsed.number, number);
        QCOMPARE(parsed.remarks, QStringLiteral("note"));
        // An accepted picture arrives with all its bytes, 524288 for the largest, and a row
        // without one has none.
        QCOMPARE(parsed.picture.bytes.size(), qMax(0, pictureBytes));
    }
}

void AccessMembersTest::importHeaders_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("added");
    const QStringList ordered = accessHeader();
    QStringList reversed = ordered;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("template order") << ordered << "Import finished." << 1;
    // Reversed titles with matching values must still import, so columns are found by title and
    // not by position. The one unknown column is allowed because a failure file carries one too,
    // "Error Info"; eight columns, as in the next row, are refused.
    QTest::newRow("other order, one extra")
        << (QStringList(reversed) << "Extra") << "Import finished." << 1;
    QTest::newRow("two extra") << (QStringList(ordered) << "Extra"
                                                        << "More")
                               << "The imported file is invalid. Please download the template "
                                  "and try again."
                               << 0;
}

void AccessMembersTest::importHeaders()
{
    QFETCH(QStringList, header);
    QFETCH(QString, said);
    QFETCH(int, added);
    // The values are keyed by title, so the line written below follows the header in any order.
    // Titles without a value here, "Extra" among them, get an empty field.
    QMap<QString, QString> values{{accessHeader().at(0), QStringLiteral("Cora")},
                                  {accessHeader().at(1), QStringLiteral("C7")},
                                  {accessHeader().at(5), m_picture}};
    QStringList line;
    for (const QString& column : header)
        line << values.value(column);
    const QString path = m_dir.filePath(QStringLiteral("headers.csv"));
    QVERIFY(writeFile(path, (header.join(',') + '\n' + line.join(',') + '\n').toUtf8()));
    ImportAccessBackground worker(0, AccessPersonTexts::MemberColumns());
    worker.SetTargetLibs({m_lib});
    // Both spies have to exist before OnImportFile, because the signals are sent during that call.
    QSignalSpy messages(&worker, &ImportBackground::show_error_msg);
    QSignalSpy progress(&worker, &ImportBackground::set_progress);
    worker.OnImportFile(path);
    QCOMPARE(messages.last().at(0).toString(), said);
    // The progress reaches 100 for the refused file as well, so whoever waits for the end is not
    // left hanging by a bad header.
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(memberCount(m_lib), added);
}

void AccessMembersTest::failureFileImportsAgain()
{
    const long long second = addLibrary(m_door, QStringLiteral("Second"));
    const QString later = m_dir.filePath(QStringLiteral("later.jpg"));
    // The persons file names this picture while it does not exist, which makes Fay fail in the
    // first round.
    QFile::remove(later);
    const QString path = m_dir.filePath(QStringLiteral("persons.csv"));
    QStringList lines{accessHeader().join(',')};
    // Between the No. and the picture are three empty fields. Dan is complete, Eve's No. has a
    // full stop, and Fay's picture is missing: one success and two different reasons.
    lines << QStringLiteral("Dan,D1,,,,%1").arg(m_picture)
          << QStringLiteral("Eve,E.1,,,,%1").arg(m_picture)
          << QStringLiteral("Fay,F1,,,,%1").arg(later);
    QVERIFY(writeFile(path, (lines.join('\n') + '\n').toUtf8()));
    // The path is the same for every import, so a file left by an earlier test could otherwise
    // pass for the result of this one.
    QFile::remove(ImportAccessBackground::FailureFilePath());

    ImportAccessBackground worker(0, AccessPersonTexts::MemberColumns());
    worker.SetTargetLibs({m_lib, second});
    QSignalSpy failed(&worker, &ImportBackground::show_failed_person);
    worker.OnImportFile(path);
    QCOMPARE(memberCount(m_lib), 1);
    QCOMPARE(memberCount(second), 1);
    // Each failed person once per target library, with the library named.
    QCOMPARE(failed.size(), 4);
    // The second argument of the signal carries the result. The failures come person by person:
    // Eve for m_lib, Eve for second, then Fay for both, which makes 2 * 2 = 4.
    const auto result = failed.at(0).at(1).value<CBatchTaskResult>();
    QCOMPARE(result.nResult, 2108);
    QCOMPARE(result.lId, m_lib);
    QCOMPARE(failed.at(1).at(1).value<CBatchTaskResult>().lId, second);

    const QList<QStringList> failure = readCsv(ImportAccessBackground::FailureFilePath());
    // The file lists a failed person once however many libraries were chosen: the header, Eve and
    // Fay make three rows, against four signals. Repeated lines would import a person twice in the
    // next round.
    QCOMPARE(failure.size(), 3);
    QCOMPARE(failure.at(0), QStringList(accessHeader()) << "Error Info");
    QCOMPARE(failure.at(1).first(), QStringLiteral("Eve"));
    QCOMPARE(failure.at(1).last(), QStringLiteral("Invalid No."));
    QCOMPARE(failure.at(2).last(), QStringLiteral("Image not exist."));

    // The picture appears: the failure file imports again, and the line still
    // at fault stays in the new failure file without the old reason.
    QVERIFY(QFile::copy(m_picture, later));
    const QString again = m_dir.filePath(QStringLiteral("again.csv"));
    // The import writes its new failures to the fixed path, so the old file is read from a copy.
    // QFile::copy does not overwrite, hence the removal first.
    QFile::remove(again);
    QVERIFY(QFile::copy(ImportAccessBackground::FailureFilePath(), again));
    worker.OnImportFile(again);
    // Only Fay is new. Dan is not in the failure file, so importing it again does not add him a
    // second time.
    QCOMPARE(memberCount(m_lib), 2);
    QCOMPARE(memberCount(second), 2);
    const QList<QStringList> left = readCsv(ImportAccessBackground::FailureFilePath());
    QCOMPARE(left.size(), 2);
    // Six columns and one reason. If the old "Error Info" were carried along, there would be
    // eight, and the next import would refuse the file for having two extra columns.
    QCOMPARE(left.at(1).size(), 7);
    QCOMPARE(left.at(1).first(), QStringLiteral("Eve"));
}

void AccessMembersTest::importThroughTheDialogs()
{
    const QString path = m_dir.filePath(QStringLiteral("dialogs.csv"));
    QStringList lines{accessHeader().join(',')};
    lines << QStringLiteral("Gil,G1,,,,%1").arg(m_picture) << QStringLiteral("Hal,H.1,,,,");
    QVERIFY(writeFile(path, (lines.join('\n') + '\n').toUtf8()));
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    HalvernTest::PageSaid said;

    // The library selection comes first, with the shown library checked; then
    // the import dialog runs the file and lists the failed person.
    int failedRows = -1;
    QString failedLibrary;
    QTimer answer;
    // The dialogs are modal and run inside the click on the page's Import button, so the test
    // cannot go on until they close. The timer ticks in their event loops and presses the buttons.
    // The later dialog tests work the same way, and each must start its timer before the click or
    // trigger.
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* select = qobject_cast<AccessSelectLibDlg*>(modal)) {
            QList<qint64> chosen;
            select->GetSelectedLibs(chosen);
            // OK is pressed only if exactly the shown library is checked. Until then the tick does
            // nothing and the next one looks again, so a list that is still loading is no problem.
            if (chosen == QList<qint64>{m_lib})
                HalvernTest::child<QPushButton>(select, "btnOK")->click();
        } else if (auto* import = qobject_cast<FaceImportDlg*>(modal)) {
            // failedRows also keeps the stage: -1 before the start, 0 while the import runs, above
            // 0 once the failures are read. Without it, every tick would start the import again.
            if (import->ImportButton()->isEnabled() && failedRows < 0) {
                import->SetFilePath(path);
                import->ImportButton()->click();
                failedRows = 0;
            } else if (import->IsFinished() && failedRows == 0
                       && import->FailureTable()->rowCount() > 0) {
                failedRows = import->FailureTable()->rowCount();
                // Read before the dialog is closed, since the table belongs to it. Column 6 names
                // the library the person failed for.
                failedLibrary = import->FailureTable()->item(0, 6)->text().trimmed();
                import->CloseButton()->click();
            }
        }
    });
    answer.start(20);
    page.ImportButton()->click();
    answer.stop();
    QCOMPARE(failedRows, 1);
    QCOMPARE(failedLibrary, QStringLiteral("Staff"));
    QCOMPARE(memberCount(m_lib), 1);
    // The end of the import refreshed the page.
    QCOMPARE(shownNames(page), QStringList{"Gil"});
    QVERIFY(!page.IsImporting());
}

void AccessMembersTest::addOnePersonWithPrevious()
{
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    HalvernTest::PageSaid said;
    // Person, then "Previous" back to the person with what was typed, then
    // the person again and the library.
    QStringList steps;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* person = qobject_cast<AccessLibMemberDlg*>(modal)) {
            auto* name = person->findChild<QLineEdit*>(QStringLiteral("oName"));
            // The boxes are filled on the first visit only. On the second, the name is read from
            // the box as it stands, so "person:Ivy" in the list twice proves that going back kept
            // what was typed.
            if (steps.isEmpty()) {
                name->setText(QStringLiteral("Ivy"));
                person->findChild<QLineEdit*>(QStringLiteral("oPersonCode"))->setText("I1");
                person->findChild<QLineEdit*>(QStringLiteral("oICCard"))->setText("12345");
            }
            steps << QStringLiteral("person:") + name->text();
            HalvernTest::child<QPushButton>(person, "btnOK")->click();
        } else if (auto* select = qobject_cast<AccessSelectLibDlg*>(modal)) {
            // One entry means that the person dialog has been confirmed once, so this is the first
            // library selection and goes back. By the second visit the list has three entries and
            // the other branch chooses the library.
            if (steps.size() == 1) {
                steps << QStringLiteral("previous");
                HalvernTest::child<QPushButton>(select, "btnPre")->click();
            } else if (!select->LibList()->DeviceIds().isEmpty()) {
                // Reached only when the list has its devices; before that there would be no
                // library to check, and the tick passes.
                steps << QStringLiteral("library");
                select->LibList()->SetCheckedLibs({m_lib});
                HalvernTest::child<QPushButton>(select, "btnOK")->click();
            }
        }
    });
    answer.start(20);
    page.SingleAddAction()->trigger();
    // The person may still be on the way when trigger() returns, so the count is waited for and
    // the timer keeps answering meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(memberCount(m_lib), 1, 15000);
    answer.stop();
    QCOMPARE(steps, (QStringList{"person:Ivy", "previous", "person:Ivy", "library"}));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(page), QStringList{"Ivy"}, 10000);
}

// A terminal with no library of its own: "Add One Person" does not end in
// "Please select at least one face library." again and again, it offers to
// make a library, and the person lands in it and on the page.
void AccessMembersTest::addOnePersonToATerminalWithoutLibrary()
{
    // init has just made "Staff"; it is taken away again to get a terminal without a library.
    clearLibraries(m_door);
    AccessFaceLibForm page;
    page.show();
    HalvernTest::PageSaid said;
    int selections = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* person = qobject_cast<AccessLibMemberDlg*>(modal)) {
            person->findChild<QLineEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Uma"));
            person->findChild<QLineEdit*>(QStringLiteral("oPersonCode"))->setText("U1");
            person->findChild<QLineEdit*>(QStringLiteral("oICCard"))->setText("777");
            HalvernTest::child<QPushButton>(person, "btnOK")->click();
        } else if (auto* select = qobject_cast<AccessSelectLibDlg*>(modal)) {
            // An empty list means that the terminals have not been loaded yet. Pressing OK now
            // would be refused for the wrong reason and count as a selection.
            if (select->LibList()->DeviceIds().isEmpty())
                return;
            // An operator gives up after a few refusals.
            HalvernTest::child<QPushButton>(select, ++selections > 3 ? "btnCancel" : "btnOK")
                ->click();
        }
    });
    answer.start(20);
    page.SingleAddAction()->trigger();
    answer.stop();
    // From the fourth selection on, Cancel is pressed instead of OK. A dialog that keeps refusing
    // therefore ends with 4 here and a failed test, not with an endless loop.
    QCOMPARE(selections, 1);
    QCOMPARE(said.questions,
             QStringList{"No face library on Door Controller yet. Create one there?"});
    QList<CFaceLibInfo> libs;
    QCOMPARE(HalvernTest::lib()->AccessGetDevLib(m_door, libs), 0);
    // The list holds another entry before the new library, so the new one is looked up at index 1.
    QCOMPARE(libs.size(), 2);
    QCOMPARE(libs.at(1).name, QStringLiteral("New Library1"));
    QCOMPARE(memberCount(libs.at(1).id), 1);
    // The new library becomes the page's, with the person in it.
    QTRY_COMPARE_WITH_TIMEOUT(page.CurrentLibId(), COMMON_ID(libs.at(1).id), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(page), QStringList{"Uma"}, 10000);
}

void AccessMembersTest::editFromRowAndCard()
{
    addPersons(m_lib, 3);
    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    HalvernTest::PageSaid said;
    QString edited;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* person = qobject_cast<AccessLibMemberDlg*>(QApplication::activeModalWidget())) {
            auto* name = person->findChild<QLineEdit*>(QStringLiteral("oName"));
            edited = name->text();
            name->setText(edited + QStringLiteral(" Renamed"));
            HalvernTest::child<QPushButton>(person, "btnOK")->click();
        }
    });
    answer.start(20);
    // The row's edit button edits the person of that row, saved at once.
    page.Model()->SetCheckedRows({1});
    // The signal has no row in it; the checked row set just before tells the page whom to edit.
    // The dialog runs inside this emission, so edited is already filled on the next line.
    emit page.Table()->sigDevEdit();
    QCOMPARE(edited, QStringLiteral("Person 1"));
    QTRY_VERIFY_WITH_TIMEOUT(shownNames(page).contains(QStringLiteral("Person 1 Renamed")), 10000);

    // A card's edit button for a person no longer shown says so.
    page.PictureButton()->click();
    // The slot is called directly with an id that is not on the page, as if the person had gone
    // between drawing the card and pressing its button.
    page.slotEditFaceInfo(987654321);
    answer.stop();
    QCOMPARE(said.questions, QStringList{"No matches found."});
}

void AccessMembersTest::batchAddFromPictures()
{
    const long long second = addLibrary(m_door, QStringLiteral("Second"));
    QStringList files;
    // The sizes sit on both sides of the same limits as in importColumns. 10239 and 524289 are
    // refused, each with its own message in the order of the files, and the other four become
    // cards.
    for (int size : {10239, 10240, 524288, 524289, 20000, 30000}) {
        const QString path = m_dir.filePath(QStringLiteral("batch_%1.jpg").arg(size));
        QVERIFY(writeFile(path, jpeg(80, 100, size)));
        files << path;
    }
    HalvernTest::PageSaid said;
    AccessFaceBatchAddDlg dlg;
    dlg.SetLibIds({m_lib, second});
    dlg.AddPictureFiles(files);
    QCOMPARE(said.pops.size(), 2);
    QCOMPARE(said.pops.at(0).second, QStringLiteral("The imported image is too small."));
    QCOMPARE(said.pops.at(1).second, QStringLiteral("The imported image is too large."));
    QCOMPARE(dlg.FaceCount(), 4);
    QCOMPARE(dlg.Grid()->rowCount(), 2);

    // Every card needs a name and a No.
    for (int i = 0; i < 4; ++i) {
        dlg.Face(i).name = "Batch " + std::to_string(i);
        dlg.Face(i).number = QStringLiteral("B%1").arg(i);
    }
    // One missing No. among four complete cards must stop the whole batch. The count of 0 below
    // shows that the three good ones were not added ahead of the message.
    dlg.Face(2).number.clear();
    dlg.OkButton()->click();
    QCOMPARE(said.questions, QStringList{"Please complete personnel info."});
    QCOMPARE(memberCount(m_lib), 0);

    // The refused OK leaves the cards as they were, so only the missing No. is typed again before
    // the second try.
    dlg.Face(2).number = QStringLiteral("B2");
    dlg.OkButton()->click();
    // The adding goes on after the click has returned, so both libraries are waited for. Each of
    // the four persons goes into each of the two.
    QTRY_COMPARE_WITH_TIMEOUT(memberCount(m_lib), 4, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(memberCount(second), 4, 15000);

    // A new batch starts empty.
    dlg.SetLibIds({m_lib});
    // Setting the target libraries also clears the cards, so persons of the last batch cannot slip
    // into the next one's library.
    QCOMPARE(dlg.FaceCount(), 0);
    QCOMPARE(dlg.Grid()->rowCount(), 0);
}

void AccessMembersTest::exportWithPictures()
{
    // Seventeen and the twin below make 18, more than one page of sixteen. The export has to fetch
    // the whole library and not just the persons shown.
    addPersons(m_lib, 17);
    // A second person whose picture name also leads out of the folder: its
    // file stays inside, under a name of its own.
    CFaceInfo twin = person(QStringLiteral("T1"), "Twin");
    twin.picture.path = QStringLiteral("../../face_3.jpg");
    std::list<CFaceInfo> persons{twin};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(m_lib, persons, results), 0);

    AccessFaceLibForm page;
    emit page.LibList()->sigQueryLib(m_lib);
    const QString path = m_dir.filePath(QStringLiteral("export/persons.csv"));
    // The target folder has to be there first: an export into a missing folder ends as a failure,
    // as exportFailures shows.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("export"))));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString& title, const QString&, const QString&) {
            return title == QStringLiteral("Export Person Info") ? path : QString();
        }));
    QSignalSpy ended(&page, &AccessFaceLibForm::exportEnded);
    page.ExportButton()->click();
    QVERIFY(page.ExportThread());
    // This spy can only be made after the click, because the thread does not exist before it. The
    // one for the end is made earlier, so even a very quick export is not missed.
    QSignalSpy progress(page.ExportThread(), &SuperExportThread::sig_progress);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
    QCOMPARE(progress.last().at(0).toInt(), 100);

    const QList<QStringList> rows = readCsv(path);
    QCOMPARE(rows.size(), 19);
    QCOMPARE(rows.at(0), accessHeader());
    // As many fields as the header: no empty one after the picture.
    QCOMPARE(rows.at(1).size(), 6);
    // Names are written in quotation marks. The import takes them off again, which the round trip
    // at the end depends on.
    QCOMPARE(rows.at(1).at(0), QStringLiteral("\"Person 0\""));
    // One new folder under "Image", named by the export's start.
    const QStringList stamps = QDir(QFileInfo(path).absolutePath() + QStringLiteral("/Image"))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(stamps.size(), 1);
    QCOMPARE(stamps.first().size(), 14);
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/Image/")
                           + stamps.first();
    QSet<QString> pictures;
    for (int i = 1; i < rows.size(); ++i) {
        const QString picture = rows.at(i).at(5);
        // format() is empty for a file that is missing or is no readable image, so this checks the
        // content behind each path in the table. The failure message names the path.
        QVERIFY2(QImageReader(picture).format() == "jpeg", qPrintable(picture));
        // A picture written through the "../../" in the twin's name would have another folder
        // here.
        QCOMPARE(QFileInfo(picture).absolutePath(), folder);
        pictures << QFileInfo(picture).fileName();
    }
    // Kept as a set, so two persons sharing one file would leave 17. The twin gets face_3_2.jpg
    // instead of overwriting the picture of person 3.
    QCOMPARE(pictures.size(), 18);
    QVERIFY(pictures.contains(QStringLiteral("face_3.jpg")));
    QVERIFY(pictures.contains(QStringLiteral("face_3_2.jpg")));

    // The exported file imports into another library as it is.
    const long long copy = addLibrary(m_door, QStringLiteral("Copy"));
    ImportAccessBackground worker(0, AccessPersonTexts::MemberColumns());
    worker.SetTargetLibs({copy});
    worker.OnImportFile(path);
    // All 18 come back, which takes more than the header: quoted names, picture paths and both
    // pictures called face_3 must suit the import's own rules.
    QCOMPARE(memberCount(copy), 18);
}

void AccessMembersTest::exportFailures()
{
    addPersons(m_lib, 2);
    AccessFaceLibForm page;
    HalvernTest::PageSaid said;
    // Without a library the button asks nothing.
    int asked = 0;
    // The function counts each question for a file. No library has been chosen on this page yet,
    // so the export must stop before it asks.
    ModalRunner::Process().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        }));
    page.ExportButton()->click();
    QCOMPARE(asked, 0);

    // A file that cannot be made is a failure, never "Export completed.".
    emit page.LibList()->sigQueryLib(m_lib);
    QSignalSpy ended(&page, &AccessFaceLibForm::exportEnded);
    // Called with a path directly, past the file dialog. The folder does not exist, so the file
    // cannot be opened, and the failure has to come through the same exportEnded signal as a
    // success.
    page.StartExport(m_dir.filePath(QStringLiteral("missing/folder/persons.csv")));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_FAILED));
    QTRY_COMPARE(said.last(), QStringLiteral("Failed to open file."));
}

void AccessMembersTest::moduleResetClearsThePage()
{
    addPersons(m_lib, 3);
    AccessForm module;
    module.RefreshPage();
    // The page belongs to the module and is only borrowed here; the pointer is good as long as
    // module lives.
    AccessFaceLibForm* page = module.LibPage();
    emit page->LibList()->sigQueryLib(m_lib);
    // Typed but not searched, so the three persons stay. The reset has to clear the typed text as
    // well as the loaded records.
    QTest::keyClicks(page->NameEdit(), QStringLiteral("Person"));
    QCOMPARE(page->Members().size(), 3);
    module.ResetPage();
    QVERIFY(page->Members().isEmpty());
    QVERIFY(page->NameEdit()->text().isEmpty());
    // -1 is the same "no library" value that pagesOfSixteen sends, so a search after the reset
    // finds nothing until a library is chosen again.
    QCOMPARE(page->CurrentLibId(), -1);
    QCOMPARE(page->Model()->rowCount(), 0);
}

HALVERN_TEST_MAIN(AccessMembersTest)
#include "tst_access_members.moc"
