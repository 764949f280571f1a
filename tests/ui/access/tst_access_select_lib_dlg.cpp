// The library selection dialog: the preset library checked once the tree has
// loaded, the refusal of OK without a library, adding the collected persons
// library by library with the first error shown, and "Previous" handing back
// the last collected person.

#include "access_test_site.h"
#include "page_said.h"

#include "imports/access_face_lib_list.h"
#include "imports/access_select_lib_dlg.h"
#include "widgets/treemodel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace AccessTest;

// Runs the library dialog against one site started for the whole class. Each test makes its own
// libraries on the shared terminal, shows the dialog, presses a real button, and then asks the
// library service who is a member. A dialog that only looked right would therefore still fail.
class AccessSelectLibDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void presetLibraryIsChecked();
    void okNeedsALibrary_data();
    void okNeedsALibrary();
    void bareTerminalOffersALibrary_data();
    void bareTerminalOffersALibrary();
    void addsLibraryByLibrary();
    void onlyTheFirstRejectionIsShown();
    void previousHandsBackTheLastPerson();
    void previousWithoutPersons();

private:
    QWidget m_host;
    // Id of the terminal that holds the test libraries. It is -1 until initTestCase has started
    // the site, which must give a positive id.
    long long m_door = -1;
};

void AccessSelectLibDlgTest::initTestCase()
{
    m_door = startSite();
    QVERIFY(m_door > 0);
}

void AccessSelectLibDlgTest::init()
{
    // Qt Test calls this before every test function and every data row, so the member counts and
    // tree rows below start from the same state.
    clearLibraries(m_door);
}

void AccessSelectLibDlgTest::presetLibraryIsChecked()
{
    const long long a = addLibrary(m_door, QStringLiteral("A"));
    const long long b = addLibrary(m_door, QStringLiteral("B"));
    const long long c = addLibrary(m_door, QStringLiteral("C"));
    // The second argument is false when the dialog only chooses libraries and true when it also
    // adds persons.
    AccessSelectLibDlg dlg(b, false);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Library"));
    // isHidden() works here, before show(). isVisible() would be false for any button of an
    // unshown dialog and would prove nothing.
    QVERIFY(HalvernTest::child<QPushButton>(&dlg, "btnPre")->isHidden());
    // The 99 shows that GetSelectedLibs replaces the list it is given. The result is empty because
    // the preset is not reported before the dialog is shown.
    QList<qint64> chosen{99};
    dlg.GetSelectedLibs(chosen);
    QVERIFY(chosen.isEmpty());

    dlg.show();
    dlg.GetSelectedLibs(chosen);
    QCOMPARE(chosen, QList<qint64>{b});

    // The operator's checks replace the preset one and survive a reload.
    TreeModel* model = dlg.LibList()->Model();
    // The libraries are children of the terminal's row in the order they were added: row 0 is A,
    // row 1 is B and row 2 is C.
    const QModelIndex door = model->index(0, 0);
    model->setData(model->index(1, 0, door), Qt::Unchecked, Qt::CheckStateRole);
    model->setData(model->index(2, 0, door), Qt::Checked, Qt::CheckStateRole);
    // A is checked after C, yet the expected answer is {a, c}, so the selection comes back in tree
    // order and not in the order of the clicks.
    model->setData(model->index(0, 0, door), Qt::Checked, Qt::CheckStateRole);
    dlg.LibList()->RefreshTree(false);
    dlg.GetSelectedLibs(chosen);
    QCOMPARE(chosen, (QList<qint64>{a, c}));
}

void AccessSelectLibDlgTest::okNeedsALibrary_data()
{
    QTest::addColumn<bool>("addPersons");
    QTest::newRow("choosing") << false;
    QTest::newRow("adding") << true;
}

void AccessSelectLibDlgTest::okNeedsALibrary()
{
    QFETCH(bool, addPersons);
    const long long a = addLibrary(m_door, QStringLiteral("A"));
    PopCollector pops(&m_host);
    // A preset of 0 names no library, so nothing is checked when OK is pressed.
    AccessSelectLibDlg dlg(0, addPersons);
    dlg.AddFaceInfo(person("P1", "Pat"));
    dlg.show();
    HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(pops.first(), QStringLiteral("Please select at least one face library."));
    // Pat must not be enrolled in either mode, since the refusal comes before anything is added.
    QCOMPARE(memberCount(a), 0);
}

// A terminal that holds no library yet: OK offers to make one there, and
// Yes makes "New Library1", checks it and uses it; No keeps the dialog open.
void AccessSelectLibDlgTest::bareTerminalOffersALibrary_data()
{
    QTest::addColumn<bool>("addPersons");
    QTest::addColumn<bool>("tickTerminal");
    QTest::addColumn<int>("answer");
    QTest::newRow("adding, nothing ticked, yes") << true << false << 1;
    QTest::newRow("adding, terminal ticked, yes") << true << true << 1;
    QTest::newRow("choosing, terminal ticked, yes") << false << true << 1;
    QTest::newRow("adding, no") << true << false << 0;
}

void AccessSelectLibDlgTest::bareTerminalOffersALibrary()
{
    QFETCH(bool, addPersons);
    QFETCH(bool, tickTerminal);
    QFETCH(int, answer);
    // Records the questions and messages and gives the prepared answer, 1 for Yes and 0 for No.
    HalvernTest::PageSaid said;
    said.answer = answer;
    AccessSelectLibDlg dlg(0, addPersons);
    dlg.AddFaceInfo(person("P1", "Pat"));
    dlg.show();
    TreeModel* model = dlg.LibList()->Model();
    QCOMPARE(model->rowCount(), 1);
    // The terminal's node stands alone in the tree, with no library below it to check.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    if (tickTerminal)
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
    QCOMPARE(said.questions,
             QStringList{"No face library on Door Controller yet. Create one there?"});
    QList<CFaceLibInfo> libs;
    QCOMPARE(lib()->AccessGetDevLib(m_door, libs), 0);
    // The service lists one entry for the terminal even though the tree shows no library. The size
    // is therefore 1 after No and 2 after Yes, with the new library at index 1.
    if (answer != 1) {
        QVERIFY(dlg.isVisible());
        QCOMPARE(libs.size(), 1);
        return;
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(libs.size(), 2);
    QCOMPARE(libs.at(1).name, QStringLiteral("New Library1"));
    QList<qint64> chosen;
    dlg.GetSelectedLibs(chosen);
    QCOMPARE(chosen, QList<qint64>{libs.at(1).id});
    // With Yes, adding mode carries on and enrols Pat in the new library, while choosing mode only
    // selects it.
    QCOMPARE(memberCount(libs.at(1).id), addPersons ? 1 : 0);
    QVERIFY(said.pops.isEmpty());
}

void AccessSelectLibDlgTest::addsLibraryByLibrary()
{
    const long long first = addLibrary(m_door, QStringLiteral("First"));
    const long long second = addLibrary(m_door, QStringLiteral("Second"));
    const long long third = addLibrary(m_door, QStringLiteral("Third"));
    PopCollector pops(&m_host);
    auto* dlg = new AccessSelectLibDlg(0, true);
    dlg->AddFaceInfo(person("P1", "Pat"));
    dlg->AddFaceInfo(person("P2", "Pam"));
    dlg->show();
    // The checks are set before the library is deleted, so OK still works from a selection that
    // holds the missing id.
    dlg->LibList()->SetCheckedLibs({first, second, third});
    // The second library is gone by the time OK is pressed.
    QCOMPARE(lib()->AccessDeleteLib(second, 1), 0);
    HalvernTest::child<QPushButton>(dlg, "btnOK")->click();
    // The dialog closes as accepted despite the failure. The first library keeps its two persons,
    // and the third gets none because the run ends at the missing one.
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(memberCount(first), 2);
    QCOMPARE(memberCount(third), 0);
    QCOMPARE(pops.all(), QStringList{"Object not found."});
    delete dlg;
}

void AccessSelectLibDlgTest::onlyTheFirstRejectionIsShown()
{
    const long long one = addLibrary(m_door, QStringLiteral("One"));
    const long long two = addLibrary(m_door, QStringLiteral("Two"));
    PopCollector pops(&m_host);
    AccessSelectLibDlg dlg(one, true);
    // The number "B 1" is refused with "Invalid No.". The person after it has a valid number but
    // an empty picture, a second rejection that must not be shown.
    CFaceInfo blank = person("B 1", "Bad No.");
    CFaceInfo bare = person("B2", "No picture");
    bare.picture = CPicFile();
    dlg.AddFaceInfo(person("G1", "Good"));
    dlg.AddFaceInfo(blank);
    dlg.AddFaceInfo(bare);
    dlg.show();
    dlg.LibList()->SetCheckedLibs({one, two});
    HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // One message per library, each naming its first rejection.
    QCOMPARE(pops.all(), (QStringList{"Invalid No.", "Invalid No."}));
    // Of the three persons only G1 gets in. A refused person does not end the run, as a missing
    // library does in addsLibraryByLibrary.
    QCOMPARE(memberCount(one), 1);
    QCOMPARE(memberCount(two), 1);
}

void AccessSelectLibDlgTest::previousHandsBackTheLastPerson()
{
    const long long a = addLibrary(m_door, QStringLiteral("A"));
    AccessSelectLibDlg dlg(a, true);
    QVERIFY(!HalvernTest::child<QPushButton>(&dlg, "btnPre")->isHidden());
    CFaceInfo p = person("Q7", "Quinn");
    // The id, the library id and the library list are set here so that their absence from the
    // returned person can be seen.
    p.id = 12;
    p.libId = a;
    p.idType = 99;
    p.idNo = "X123";
    p.icNo = "C55";
    p.remarks = QStringLiteral("back");
    p.picture.id = "pic-1";
    p.libIds = {a};
    // Two persons are collected, and the one handed back must be the later one, Q7.
    dlg.AddFaceInfo(person("Q1", "First"));
    dlg.AddFaceInfo(p);
    CFaceInfo back;
    int emitted = 0;
    connect(&dlg, &AccessSelectLibDlg::sigBtnPreClicked, this, [&](CFaceInfo& info) {
        back = info;
        ++emitted;
    });
    dlg.show();
    HalvernTest::child<QPushButton>(&dlg, "btnPre")->click();
    QCOMPARE(emitted, 1);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Left without id, libId and libIds: the person comes back as an entry still to be stored, not
    // tied to a library.
    CFaceInfo expected;
    expected.name = p.name;
    expected.number = p.number;
    expected.idType = p.idType;
    expected.idNo = p.idNo;
    expected.picture = p.picture;
    expected.icNo = p.icNo;
    expected.remarks = p.remarks;
    QVERIFY(back == expected);
    QCOMPARE(memberCount(a), 0);
}

void AccessSelectLibDlgTest::previousWithoutPersons()
{
    AccessSelectLibDlg dlg(0, true);
    // Starts filled, so the comparison with an empty CFaceInfo passes only if the signal was
    // really sent and overwrote it.
    CFaceInfo back = person("X", "x");
    connect(&dlg, &AccessSelectLibDlg::sigBtnPreClicked, this,
            [&](CFaceInfo& info) { back = info; });
    dlg.show();
    HalvernTest::child<QPushButton>(&dlg, "btnPre")->click();
    QVERIFY(back == CFaceInfo());
}

HALVERN_TEST_MAIN(AccessSelectLibDlgTest)
#include "tst_access_select_lib_dlg.moc"
