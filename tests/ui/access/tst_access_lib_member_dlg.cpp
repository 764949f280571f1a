// The access person dialog: its look per mode, the photo checks and scaling,
// the cleaning of typed texts, validation, and what Finish, Next, Delete and
// Cancel leave in the caller's record and in the library.

#include "access_test_site.h"

#include "imports/access_lib_member_dlg.h"
#include "widgets/clicked_label.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace AccessTest;

// Works the dialog through its child widgets, found by object name, and then compares three
// things: the caller's record, the pop-ups raised and, in edit mode, what the library did. The
// dialog is made over a pointer to the caller's record and writes through it later, so each record
// is declared before its dialog and outlives it. The mode argument is 0 for batch, 1 for edit and
// 2 for add. initTestCase has to succeed first: it supplies the terminal on which the edit test
// makes its library.
class AccessLibMemberDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looksByMode_data();
    void looksByMode();
    void photoChecks_data();
    void photoChecks();
    void photoScaling_data();
    void photoScaling();
    void typedTextsAreCleaned();
    void validation();
    void finishByMode();
    void nextInBatchMode();
    void editSavesThroughTheLibrary();
    void deletedPhotoStaysDeleted();
    void keysDoNotEndIt();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    QWidget m_host;
    QTemporaryDir m_dir;
    // Stays -1 until initTestCase; only a value above 0 counts as a terminal.
    long long m_door = -1;
};

// Returns the full path, or an empty string if the file can't be opened or takes fewer bytes than
// given. A second call with the same name overwrites the first file.
QString AccessLibMemberDlgTest::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    // The file closes as the function returns, so its bytes are on disk before the caller uses the
    // path.
    return path;
}

void AccessLibMemberDlgTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_door = startSite();
    QVERIFY(m_door > 0);
}

void AccessLibMemberDlgTest::looksByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("addToLib");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("ok");
    QTest::newRow("batch") << 0 << false << "" << true << true << "Finish";
    QTest::newRow("edit") << 1 << false << "" << false << false << "Finish";
    QTest::newRow("add") << 2 << true << "Add to Lib" << false << false << "Next Step";
}

void AccessLibMemberDlgTest::looksByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, addToLib);
    QFETCH(QString, title);
    QFETCH(bool, tip);
    QFETCH(bool, next);
    QFETCH(QString, ok);
    CFaceInfo info;
    AccessLibMemberDlg dlg(&info, mode, addToLib);
    QCOMPARE(dlg.windowTitle(), title);
    // The dialog is never shown here, so isVisible() would be false for every child; isHidden()
    // tells whether the child itself was hidden.
    QCOMPARE(!HalvernTest::child<QLabel>(&dlg, "TipText")->isHidden(), tip);
    QCOMPARE(!HalvernTest::child<QPushButton>(&dlg, "btnNext")->isHidden(), next);
    QCOMPARE(HalvernTest::child<QPushButton>(&dlg, "btnOK")->text(), ok);
    QVERIFY(HalvernTest::child<QWidget>(&dlg, "comboIdType")->isHidden());
    QVERIFY(dlg.findChild<QFrame*>("PanelBackgroud8"));
    QVERIFY(dlg.findChild<QFrame*>("BottomFrame"));
}

void AccessLibMemberDlgTest::photoChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray pic = jpeg(40, 50, 0);
    // Pads a real JPEG with zero bytes behind its end, which changes the file size but still
    // leaves a picture to decode. The size asked for must not be below that of the JPEG itself.
    auto sized = [&](int size) { return pic + QByteArray(size - pic.size(), '\0'); };
    // The rows sit on both sides of each limit: 10240 and 524288 bytes are accepted, one byte less
    // or one byte more is refused.
    QTest::newRow("10239 bytes") << sized(10239) << "The imported image is too small.";
    QTest::newRow("10240 bytes") << sized(10240) << "";
    QTest::newRow("524288 bytes") << sized(524288) << "";
    QTest::newRow("524289 bytes") << sized(524289) << "The imported image is too large.";
    // 600000 bytes is over the upper limit and 100 is under the lower one, yet both rows expect
    // the I/O error: being no picture takes precedence over a wrong size.
    QTest::newRow("no picture, large") << QByteArray(600000, 'x') << "I/O failed.";
    QTest::newRow("no picture, small") << QByteArray(100, 'x') << "I/O failed.";
}

void AccessLibMemberDlgTest::photoChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    PopCollector pops(&m_host);
    CFaceInfo info = person("P1", "Pat");
    // Copied now because GetFaceInfo below writes into the same record.
    const QByteArray before = info.picture.bytes;
    AccessLibMemberDlg dlg(&info, 2, true);
    const QString path = writeFile(QStringLiteral("photo.jpg"), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(dlg.SetPhotoFile(path), error.isEmpty());
    QCOMPARE(pops.first(), error);
    // Succeeds after a refused photo too, since person() has filled in the name and number that
    // validation asks for.
    QVERIFY(dlg.GetFaceInfo(&info));
    // A refused file leaves the previous photo's data in place.
    QCOMPARE(info.picture.bytes, error.isEmpty() ? bytes : before);
    // The record keeps the bare file name, without the directory it was read from.
    QCOMPARE(info.picture.path,
             error.isEmpty() ? QStringLiteral("photo.jpg") : QStringLiteral("face.jpg"));
}

void AccessLibMemberDlgTest::photoScaling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    // The photo is fitted into 158 x 188 with its proportions kept and fractions cut. 320 x 190 is
    // bound by the width: 190 * 158 / 320 = 93.8, so 93. 100 x 400 is bound by the height: 100 *
    // 188 / 400 = 47.
    QTest::newRow("wide") << QSize(320, 190) << QSize(158, 93);
    QTest::newRow("tall") << QSize(100, 400) << QSize(47, 188);
}

// Checks both ways a photo gets in, from the record when the dialog is made and from a chosen
// file; the two must end at the same size.
void AccessLibMemberDlgTest::photoScaling()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    CFaceInfo info;
    info.picture.bytes = jpeg(picture.width(), picture.height());
    AccessLibMemberDlg dlg(&info, 1, false);
    QCOMPARE(dlg.ShownPhoto().size(), shown);

    CFaceInfo empty;
    AccessLibMemberDlg chosen(&empty, 2, true);
    // A name per row: pictures are cached by file name.
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".jpg");
    // The size limits of photoChecks apply here as well, so the generated JPEG has to lie between
    // 10240 and 524288 bytes.
    QVERIFY(chosen.SetPhotoFile(writeFile(name, jpeg(picture.width(), picture.height()))));
    QCOMPARE(chosen.ShownPhoto().size(), shown);
}

void AccessLibMemberDlgTest::typedTextsAreCleaned()
{
    CFaceInfo info;
    AccessLibMemberDlg dlg(&info, 2, true);
    auto* name = HalvernTest::child<QLineEdit>(&dlg, "oName");
    auto* remarks = HalvernTest::child<QLineEdit>(&dlg, "oRemarks");
    // setText() goes past any validator, so this shows that the text is cleaned on change, pasted
    // or set, and not just key by key.
    name->setText(QStringLiteral("Doe, John"));
    QCOMPARE(name->text(), QStringLiteral("Doe John"));
    // Quotes and tabs are removed, not replaced by a blank: the tab between the two words leaves
    // "AnnLee", while the plain blank in "Doe, John" survived.
    name->setText(QStringLiteral("\"Ann\"\tLee"));
    QCOMPARE(name->text(), QStringLiteral("AnnLee"));
    remarks->setText(QStringLiteral("a,b\tc"));
    QCOMPARE(remarks->text(), QStringLiteral("abc"));

    // The number fields refuse such characters already.
    auto* code = HalvernTest::child<QLineEdit>(&dlg, "oPersonCode");
    // Real key events are needed here, because the field refuses characters as they are typed.
    // Comma, quote and blank drop out; the hyphen and underscore stay.
    QTest::keyClicks(code, QStringLiteral("A1,\"-_ 2"));
    QCOMPARE(code->text(), QStringLiteral("A1-_2"));
    code->clear();
    // Of twenty digits typed, the first fifteen are taken and the rest ignored.
    QTest::keyClicks(code, QString(20, QLatin1Char('9')));
    QCOMPARE(code->text().size(), 15);
}

void AccessLibMemberDlgTest::validation()
{
    PopCollector pops(&m_host);
    CFaceInfo info = person("", "");
    info.attributes[1] = "kept?";
    info.idType = 2;
    AccessLibMemberDlg dlg(&info, 2, true);
    // Making the dialog already changes the caller's record: the type 2 set above has become 99
    // before anything is typed.
    QCOMPARE(info.idType, 99);

    CFaceInfo out = info;
    QVERIFY(!dlg.GetFaceInfo(&out));
    QCOMPARE(pops.first(), QStringLiteral("Please enter a name."));
    // The attributes are emptied even though the call was refused, so a caller can't count on an
    // untouched record after false.
    QVERIFY(out.attributes.empty());

    HalvernTest::child<QLineEdit>(&dlg, "oName")->setText(QStringLiteral("   "));
    QVERIFY(!dlg.GetFaceInfo(&out));
    // The second pop-up is about the number, which shows that the name is checked first and that
    // three blanks passed that check.
    QCOMPARE(pops.all().value(1), QStringLiteral("Please enter the No."));

    // Blanks are a name; only emptiness is refused.
    HalvernTest::child<QLineEdit>(&dlg, "oPersonCode")->setText(QStringLiteral("7"));
    QVERIFY(dlg.GetFaceInfo(&out));
    QCOMPARE(out.name, std::string("   "));
    QCOMPARE(out.number, QStringLiteral("7"));
    // The copy went in with 99 and comes back with 0, so a successful call sets the type itself.
    QCOMPARE(out.idType, 0);
}

void AccessLibMemberDlgTest::finishByMode()
{
    // Add mode: the caller's record holds the entered texts; nothing is saved.
    CFaceInfo added;
    added.id = -1;
    added.libIds = {5};
    AccessLibMemberDlg add(&added, 2, true);
    HalvernTest::child<QLineEdit>(&add, "oName")->setText(QStringLiteral("Ann"));
    HalvernTest::child<QLineEdit>(&add, "oPersonCode")->setText(QStringLiteral("A1"));
    HalvernTest::child<QLineEdit>(&add, "oICCard")->setText(QStringLiteral("C9"));
    HalvernTest::child<QPushButton>(&add, "btnOK")->click();
    QCOMPARE(add.result(), int(QDialog::Accepted));
    QCOMPARE(added.name, std::string("Ann"));
    QCOMPARE(added.icNo, std::string("C9"));
    // The dialog has no field for the libraries, and the list the caller put in survives Finish.
    QCOMPARE(added.libIds, std::list<long long>{5});

    // Batch mode: the record goes back with no person id.
    CFaceInfo batch = person("B1", "Bob");
    batch.id = 44;
    AccessLibMemberDlg dlg(&batch, 0, false);
    int edited = 0;
    connect(&dlg, &AccessLibMemberDlg::sigFaceEditInfo, this, [&](CFaceInfo&) { ++edited; });
    HalvernTest::child<QLineEdit>(&dlg, "oRemarks")->setText(QStringLiteral("late"));
    HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
    QCOMPARE(edited, 1);
    // The 44 set above is replaced by 0, and the record is also announced once through
    // sigFaceEditInfo.
    QCOMPARE(batch.id, 0LL);
    QCOMPARE(batch.remarks, QStringLiteral("late"));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

// Next stores the entered texts in the record and emits both signals, but unlike Finish leaves the
// dialog open, so that the caller can load the following person into it.
void AccessLibMemberDlgTest::nextInBatchMode()
{
    CFaceInfo first = person("N1", "Nia");
    CFaceInfo second = person("N2", "Ned");
    AccessLibMemberDlg dlg(&first, 0, false);
    int edited = 0;
    connect(&dlg, &AccessLibMemberDlg::sigFaceEditInfo, this, [&](CFaceInfo&) { ++edited; });
    QSignalSpy next(&dlg, &AccessLibMemberDlg::sigEditNext);
    // Shown for real, because the test later relies on isVisible() to tell that Next didn't close
    // it.
    dlg.show();
    HalvernTest::child<QLineEdit>(&dlg, "oName")->setText(QStringLiteral("Nia K"));
    HalvernTest::child<QPushButton>(&dlg, "btnNext")->click();
    QCOMPARE(edited, 1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(first.name, std::string("Nia K"));
    QVERIFY(dlg.isVisible());

    dlg.SetFaceInfo(&second);
    dlg.SetNextEnabled(false);
    QCOMPARE(HalvernTest::child<QLineEdit>(&dlg, "oName")->text(), QStringLiteral("Ned"));
    QVERIFY(!HalvernTest::child<QPushButton>(&dlg, "btnNext")->isEnabled());
}

void AccessLibMemberDlgTest::editSavesThroughTheLibrary()
{
    const long long lib = addLibrary(m_door, QStringLiteral("Edit"));
    QVERIFY(lib > 0);
    std::list<CFaceInfo> persons{person("E1", "Eve")};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib, persons, results), 0);
    CFaceInfo eve = persons.front();
    // The id given by the library on adding; the dialog needs it together with the library id to
    // find the person to change.
    eve.id = results.front().lId;
    eve.libId = lib;

    PopCollector pops(&m_host);
    {
        CFaceInfo target = eve;
        AccessLibMemberDlg dlg(&target, 1, false);
        dlg.show();
        // Saved at once; the caller's record is not the one written.
        HalvernTest::child<QLineEdit>(&dlg, "oName")->setText(QString(20, QLatin1Char('n')));
        HalvernTest::child<QLineEdit>(&dlg, "oICCard")->setText(QString(20, QLatin1Char('1')));
        HalvernTest::child<QLineEdit>(&dlg, "oRemarks")->setText(QStringLiteral("ok"));
        HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(target.remarks, QString());
    }
    // The twenty characters put into the name and the card number were saved without a complaint.
    QCOMPARE(pops.total(), 0);
    {
        CFaceInfo gone = eve;
        // Only one person was added to this library, so an id 100 higher belongs to nobody in it.
        gone.id = eve.id + 100;
        AccessLibMemberDlg dlg(&gone, 1, false);
        dlg.show();
        // A person the terminal no longer holds: the dialog stays open.
        HalvernTest::child<QLineEdit>(&dlg, "oRemarks")->setText(QStringLiteral("x"));
        HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(pops.first(), QStringLiteral("Object not found."));
        QCOMPARE(gone.remarks, QString());
    }
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib, 1), 0);
}

// Deleting the photo is not undone by Cancel: the dialog ends as rejected, yet bytes, path and id
// are all empty in the caller's record.
void AccessLibMemberDlgTest::deletedPhotoStaysDeleted()
{
    CFaceInfo info = person("D1", "Dee");
    AccessLibMemberDlg dlg(&info, 2, true);
    HalvernTest::child<ClickedLabel>(&dlg, "labelPic")->DeleteAction()->trigger();
    HalvernTest::child<QPushButton>(&dlg, "btnCancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(info.picture.bytes.isEmpty());
    QVERIFY(info.picture.path.isEmpty());
    QVERIFY(info.picture.id.empty());
}

// A plain QDialog closes on Escape and may press its default button on Return. The person here is
// complete, so a Finish set off by Return would pass validation and close the dialog.
void AccessLibMemberDlgTest::keysDoNotEndIt()
{
    CFaceInfo info = person("K1", "Kim");
    AccessLibMemberDlg dlg(&info, 2, true);
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::keyClick(&dlg, Qt::Key_Return);
    // This is the check that counts: Rejected is 0 too, so the result below can't tell a cancelled
    // dialog from one still open.
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);
}

HALVERN_TEST_MAIN(AccessLibMemberDlgTest)
#include "tst_access_lib_member_dlg.moc"
