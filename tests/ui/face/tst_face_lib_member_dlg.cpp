// The face library member dialog: the picture rules for a chosen file, the
// picture's fit, the birth date forms and no birth date, the required fields,
// the three modes' buttons, what an edit stores (and keeps) in the library and
// an ID number another person holds.

#include "face_pictures.h"
#include "face_site.h"
#include "imports/face_lib_member_dlg.h"
#include "page_said.h"
#include "signal_count.h"
#include "skin_switch.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace FaceTest;

// Drives the face library member dialog through its own widgets and reads back from the library
// what each save stored. initTestCase starts the site once and makes libraries A and B, which the
// later tests share, so each test adds persons under names of its own and finds them again with
// stored(). A slot ending in _data supplies the rows for the slot of the same name. The dialog
// works on the CFaceInfo whose pointer it is given, so that struct must outlive it, and checks of
// what was saved read a fresh copy from the library.
class FaceLibMemberDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenPictureRules_data();
    void chosenPictureRules();
    void pictureFit_data();
    void pictureFit();
    void birthDateForms_data();
    void birthDateForms();
    void requiredFields();
    void addModeHandsOverEachPerson();
    void editStoresAndKeepsWhatItDoesNotShow();
    void editOfPersonInUseOnlyCloses();
    void failedSaveKeepsTheDialogOpen();
    void noBirthDateShowsNone();
    void idNumberOfAnotherPersonIsRefused();
    void editorTicksTheStoredGender_data();
    void editorTicksTheStoredGender();
    void cleanupTestCase();

private:
    CFaceInfo stored(const char* name);

    // Both stay -1 until initTestCase has made the libraries, which requires ids above zero.
    COMMON_ID m_libA = -1;
    COMMON_ID m_libB = -1;
    QTemporaryDir m_dir;
};

// Looks up a person of library A by name and returns a default CFaceInfo when none is found. The
// name condition is "contains" and the first hit wins, so a test's name must not be part of
// another person's name. A person renamed from "Keeper" to "Keeper Two" is still found as
// "Keeper".
CFaceInfo FaceLibMemberDlgTest::stored(const char* name)
{
    CAlarmQueryCond cond;
    CAlarmQueryCondItem item;
    item.condCode = SvcFaceLibs::kCondLibrary;
    item.opCode = SvcFaceLibs::kOpEqual;
    item.value = std::to_string(m_libA);
    cond.items.push_back(item);
    // The library condition was copied into the list by push_back, so the same item can be
    // refilled for the name.
    item.condCode = SvcFaceLibs::kCondName;
    item.opCode = SvcFaceLibs::kOpContains;
    item.value = name;
    cond.items.push_back(item);
    unsigned total = 0;
    QList<CFaceInfo> found;
    HalvernTest::lib()->FaceQueryLib(m_libA, cond, total, found);
    return found.isEmpty() ? CFaceInfo() : found.first();
}

void FaceLibMemberDlgTest::initTestCase()
{
    // A failed check here keeps Qt Test from running the tests, which could do nothing without the
    // site and both libraries.
    QVERIFY(m_dir.isValid());
    QVERIFY(startSite());
    m_libA = addLib(deviceNamed("Camera 01"), QStringLiteral("A"));
    m_libB = addLib(deviceNamed("Camera 01"), QStringLiteral("B"));
    QVERIFY(m_libA > 0 && m_libB > 0);
}

void FaceLibMemberDlgTest::chosenPictureRules_data()
{
    // Each limit is tested from both sides: 10240 bytes (10 * 1024) and 524288 bytes (512 * 1024)
    // are the smallest and largest accepted, and one byte beyond either is refused. An empty
    // refusal marks a file that is taken.
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("10239 bytes") << 10239 << QByteArray("JPG")
                                 << QStringLiteral("The imported image is too small.");
    QTest::newRow("10240 bytes") << 10240 << QByteArray("JPG") << QString();
    QTest::newRow("524288 bytes") << 524288 << QByteArray("JPG") << QString();
    QTest::newRow("524289 bytes") << 524289 << QByteArray("JPG")
                                  << QStringLiteral("The imported image is too large.");
    // 20000 bytes lies well within the limits, so only the content can be the reason for the
    // refusal.
    QTest::newRow("a PNG named .jpg")
        << 20000 << QByteArray("PNG")
        << QStringLiteral("Invalid image format. Only JPG is allowed.");
    // Size 0 selects a short text instead of a picture. Its 13 bytes are also below the lower
    // limit, yet the message is the one for unreadable content.
    QTest::newRow("no picture at all") << 0 << QByteArray("JPG") << QStringLiteral("I/O failed.");
}

// A file taken in the edit dialog is what the library stores on Finish; a
// refused one changes nothing.
void FaceLibMemberDlgTest::chosenPictureRules()
{
    QFETCH(int, size);
    QFETCH(QByteArray, format);
    QFETCH(QString, refusal);
    const QByteArray bytes = size ? HalvernTest::pictureOfSize(size, format.constData())
                                  : QByteArray("not a picture");
    const QString path = m_dir.filePath(QStringLiteral("face.jpg"));
    QFile file(path);
    // The rows all write the same path, so a shorter file must not keep the tail of a longer one
    // before it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closing flushes the bytes to disk before the dialog reads the file.
    file.close();

    // The row's tag makes the name unique, so stored() finds this row's person; the name later
    // serves as the ID number too.
    const std::string name = "Pic " + std::string(QTest::currentDataTag());
    QVERIFY(addPerson(m_libA, name.c_str()));
    CFaceInfo person = stored(name.c_str());
    QVERIFY(person.id > 0);
    // Kept apart from person, which the dialog can change through its pointer.
    const QByteArray before = person.picture.bytes;

    HalvernTest::PageSaid said;
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
    QCOMPARE(dialog.SetPictureFile(path), refusal.isEmpty());
    // For an accepted file this requires that no message was shown.
    QCOMPARE(said.last(), refusal);
    // ID numbers name one person each.
    dialog.IdNoEdit()->setText(QString::fromStdString(name));
    // A refused file does not block the save: the dialog still closes as accepted, with the old
    // picture.
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CFaceInfo after;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(person.id, after), 0);
    // The comparison is byte for byte, so an accepted file must be stored as it is and not encoded
    // again.
    QCOMPARE(after.picture.bytes, refusal.isEmpty() ? bytes : before);
}

// The expected sizes keep the proportions within 158 x 188. A 320 x 240 picture is limited by the
// width: 158 * 240 / 320 = 118.5, cut to 118. A 240 x 320 one is limited by the height: 188 * 240
// / 320 = 141.
void FaceLibMemberDlgTest::pictureFit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("landscape") << QSize(320, 240) << QSize(158, 118);
    QTest::newRow("portrait") << QSize(240, 320) << QSize(141, 188);
}

void FaceLibMemberDlgTest::pictureFit()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    CFaceInfo person;
    person.picture.bytes = jpeg(picture.width(), picture.height());
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_ADD);
    QCOMPARE(dialog.PictureLabel()->pixmap(Qt::ReturnByValue).size(), shown);
}

// Day and month differ, so a form read with the two swapped would give 1 February and fail.
void FaceLibMemberDlgTest::birthDateForms_data()
{
    QTest::addColumn<QString>("birth");
    QTest::newRow("eight digits") << "19800102";
    QTest::newRow("dashes") << "1980-01-02";
    QTest::newRow("slashes") << "1980/01/02";
}

void FaceLibMemberDlgTest::birthDateForms()
{
    QFETCH(QString, birth);
    CFaceInfo person;
    person.birth = birth.toStdString();
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_VIEW);
    QCOMPARE(dialog.BirthEdit()->date(), QDate(1980, 1, 2));
}

// The checks run one after the other, name first, so the message shown tells how far a click on
// Finish got.
void FaceLibMemberDlgTest::requiredFields()
{
    CFaceInfo person;
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_ADD);
    HalvernTest::SignalCount handed(&dialog, &FaceLibMemberDlg::sig_FaceEditInfo);
    HalvernTest::PageSaid said;
    dialog.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter a name."));
    // Three blanks are enough to pass the name check, which moves the next message on to the ID
    // number.
    QTest::keyClicks(dialog.NameEdit(), QStringLiteral("   "));
    dialog.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter an ID number."));
    QCOMPARE(handed.count(), 0);
    // The fields stop at their lengths; blanks count as a name.
    QTest::keyClicks(dialog.IdNoEdit(), QString(25, QLatin1Char('x')));
    // Of the 25 characters typed, the last six are dropped.
    QCOMPARE(dialog.IdNoEdit()->text().size(), 19);
    dialog.OkButton()->click();
    QCOMPARE(handed.count(), 1);
    // The dialog wrote the name into the caller's struct without trimming it.
    QCOMPARE(person.name, std::string("   "));
}

void FaceLibMemberDlgTest::addModeHandsOverEachPerson()
{
    CFaceInfo first;
    // An id that must not survive: the person is handed over with id 0, which the expected
    // "First0" below shows.
    first.id = 77;
    first.name = "First";
    first.idNo = "1";
    CFaceInfo second;
    second.name = "Second";
    second.idNo = "2";
    FaceLibMemberDlg dialog(&first, FaceLibMemberDlg::MODE_ADD);
    // The dialog is never shown here, so isVisible() would be false for every button; isHidden()
    // tells whether the dialog itself hid one.
    QVERIFY(dialog.LibraryEdit()->isHidden());
    QVERIFY(!dialog.NextButton()->isHidden());
    QStringList handed;
    connect(&dialog, &FaceLibMemberDlg::sig_FaceEditInfo, this, [&](CFaceInfo& f) {
        handed << QString::fromStdString(f.name) + QString::number(f.id);
    });
    // Runs inside the click on Next, after the first person was handed over. Were the person
    // swapped earlier, the list below would not begin with "First0".
    connect(&dialog, &FaceLibMemberDlg::sig_EditNext, this, [&] {
        dialog.SetFaceInfo(&second);
        dialog.SetNextEnabled(false);
    });
    dialog.GenderButton(2)->click();
    dialog.NextButton()->click();
    // The gender picked before Next went into the first person's struct, not into the second's.
    QCOMPARE(first.gender, 2);
    QVERIFY(!dialog.NextButton()->isEnabled());
    QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Second"));
    dialog.OkButton()->click();
    // The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(handed, (QStringList{"First0", "Second0"}));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Saving keeps what the operator did not change: the custom attributes
// (without attributes named none are shown), no birth date and ID type 1,
// which the list does not offer.
void FaceLibMemberDlgTest::editStoresAndKeepsWhatItDoesNotShow()
{
    QVERIFY(addPerson(m_libA, "Keeper"));
    CFaceInfo person = stored("Keeper");
    // The keys 1 and 3 leave a gap, so attributes renumbered on the way would be noticed.
    person.attributes = {{1, "blue"}, {3, "tall"}};
    person.birth.clear();
    person.idType = 1;
    person.idNo = "X1";
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(person), 0);
    std::list<long long> ids{person.id};
    std::list<CBatchTaskResult> results;
    // Puts the person into library B as well. It stays in A, where stored() finds it again below.
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceInfo(ids, m_libB, results), 0);
    // Read again because the local struct does not yet list library B.
    person = stored("Keeper");
    QCOMPARE(person.libIds.back(), m_libB);

    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
    // Each library's name is followed by a semicolon, the last one included.
    QCOMPARE(dialog.LibraryEdit()->text(), QStringLiteral("Root Library;A;B;"));
    QCOMPARE(dialog.LibraryEdit()->toolTip(), QStringLiteral("Root Library;A;B;"));
    QVERIFY(!dialog.LibraryEdit()->isEnabled());
    QVERIFY(dialog.NextButton()->isHidden());
    // Type 1 has no entry, so nothing is selected. Saving in this state must leave the stored type
    // alone rather than write one derived from -1.
    QCOMPARE(dialog.IdTypeBox()->currentIndex(), -1);
    dialog.NameEdit()->setText(QStringLiteral("Keeper Two"));
    dialog.GenderButton(1)->click();
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    CFaceInfo after;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(person.id, after), 0);
    QCOMPARE(after.name, std::string("Keeper Two"));
    QCOMPARE(after.gender, 1);
    QCOMPARE(after.attributes, (std::map<long long, std::string>{{1, "blue"}, {3, "tall"}}));
    QCOMPARE(after.birth, std::string());
    QCOMPARE(after.idType, 1);

    // A date and a type the operator picks are stored.
    FaceLibMemberDlg again(&after, FaceLibMemberDlg::MODE_EDIT);
    again.BirthEdit()->setDate(QDate(1990, 5, 6));
    // The position in the box is not the stored value: entry 1 is stored as type 2.
    again.IdTypeBox()->setCurrentIndex(1);
    again.OkButton()->click();
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(person.id, after), 0);
    // Dates are stored with dashes and two-digit months and days.
    QCOMPARE(after.birth, std::string("1990-05-06"));
    QCOMPARE(after.idType, 2);
}

// The person exists only in this struct; that is enough, since the dialog offers no way to save
// it.
void FaceLibMemberDlgTest::editOfPersonInUseOnlyCloses()
{
    CFaceInfo person;
    person.id = 5;
    person.name = "Watched";
    person.inUse = 1;
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
    QVERIFY(dialog.OkButton()->isHidden());
    QVERIFY(!dialog.InUseNote()->isHidden());
    QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Close"));
    QVERIFY(!dialog.NameEdit()->isEnabled());
    dialog.CancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void FaceLibMemberDlgTest::failedSaveKeepsTheDialogOpen()
{
    // This person goes into library B, which stored() does not search, hence the query of its own
    // below.
    QVERIFY(addPerson(m_libB, "Vanishing"));
    CFaceInfo person;
    {
        CAlarmQueryCond cond;
        CAlarmQueryCondItem item;
        item.condCode = SvcFaceLibs::kCondLibrary;
        item.value = std::to_string(m_libB);
        cond.items.push_back(item);
        unsigned total = 0;
        QList<CFaceInfo> found;
        QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_libB, cond, total, found), 0);
        // The query asks for the library alone, so the person is picked by exact name.
        for (const CFaceInfo& f : found)
            if (f.name == "Vanishing")
                person = f;
    }
    QVERIFY(person.id > 0);
    // Without an ID number Finish would stop at the required fields and never reach the library.
    person.idNo = "9";
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
    dialog.show();
    std::list<long long> ids{person.id};
    std::list<CBatchTaskResult> results;
    // Deleted after the dialog has loaded the person, so the save names an id the library no
    // longer holds.
    QCOMPARE(HalvernTest::lib()->BatchFaceDelete(m_libB, ids, results), 0);
    HalvernTest::PageSaid said;
    dialog.NameEdit()->setText(QStringLiteral("Typed"));
    dialog.OkButton()->click();
    // Exactly one message, and the typed name survives, so the operator can go on from there.
    QCOMPARE(said.pops.size(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Typed"));
}

// A person without a birth date shows none (the date field read 2000/1/1
// while nothing was stored) and keeps none; a date the operator picks is
// stored.
void FaceLibMemberDlgTest::noBirthDateShowsNone()
{
    QVERIFY(addPerson(m_libA, "Undated"));
    CFaceInfo person = stored("Undated");
    QCOMPARE(person.birth, std::string());
    // Required for Finish to save at all; the birth date stays empty.
    person.idNo = "U-1";
    {
        FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
        dialog.show();
        // Trimmed because a field that shows blanks counts as showing no date.
        QVERIFY(dialog.BirthEdit()->text().trimmed().isEmpty());
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    CFaceInfo after;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(person.id, after), 0);
    QCOMPARE(after.birth, std::string());

    FaceLibMemberDlg dialog(&after, FaceLibMemberDlg::MODE_EDIT);
    dialog.show();
    dialog.BirthEdit()->setDate(QDate(1975, 3, 4));
    // The field shows month and day without leading zeros, while the library stores the same date
    // as 1975-03-04.
    QCOMPARE(dialog.BirthEdit()->text(), QStringLiteral("1975/3/4"));
    dialog.OkButton()->click();
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(person.id, after), 0);
    QCOMPARE(after.birth, std::string("1975-03-04"));
}

// Within a library an ID number names one person: the library refuses it
// for a second one, and the dialog says so and stays open (both were
// accepted).
void FaceLibMemberDlgTest::idNumberOfAnotherPersonIsRefused()
{
    QVERIFY(addPerson(m_libA, "Holder"));
    QVERIFY(addPerson(m_libA, "Other"));
    CFaceInfo holder = stored("Holder");
    holder.idNo = "ID-4711";
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(holder), 0);
    CFaceInfo other = stored("Other");
    // A number of its own lets the check after the refusal tell an unchanged record from an
    // emptied one.
    other.idNo = "ID-0815";
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(other), 0);

    HalvernTest::PageSaid said;
    FaceLibMemberDlg dialog(&other, FaceLibMemberDlg::MODE_EDIT);
    dialog.show();
    dialog.IdNoEdit()->setText(QStringLiteral("ID-4711"));
    dialog.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The ID number already exists."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(stored("Other").idNo, std::string("ID-0815"));

    // A new person with that number is refused by that library as well;
    // another library may hold its own person of that number.
    CFaceInfo twin;
    twin.name = "Twin";
    twin.idNo = "ID-4711";
    twin.picture.bytes = jpeg(120, 160);
    // The call itself returns 0 for both libraries; the refusal stands in the result of the single
    // face, 2104 in A and 0 in B.
    for (COMMON_ID lib : {m_libA, m_libB}) {
        std::list<CFaceInfo> faces{twin};
        std::list<CBatchTaskResult> results;
        QCOMPARE(HalvernTest::lib()->BatchAddFace(lib, faces, results), 0);
        QCOMPARE(results.front().nResult, lib == m_libA ? 2104 : 0);
    }
}

void FaceLibMemberDlgTest::editorTicksTheStoredGender_data()
{
    // Two skins, three genders and in use or not give twelve rows.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("gender");
    QTest::addColumn<bool>("inUse");
    for (const QString& sheet :
         {QStringLiteral("style_white.qss"), QStringLiteral("style_black.qss")})
        for (const int gender : {0, 1, 2})
            for (const bool inUse : {false, true})
                QTest::addRow("%s, gender %d%s", qPrintable(sheet), gender, inUse ? ", in use" : "")
                    << sheet << gender << inUse;
}

// Regression: the editor ticked no gender for a female person whose fields
// were disabled (a person a monitoring task uses): the skins drew every
// disabled radio button unticked. A stored person's gender is ticked on
// screen: its indicator is drawn unlike the other two.
void FaceLibMemberDlgTest::editorTicksTheStoredGender()
{
    QFETCH(QString, sheet);
    QFETCH(int, gender);
    QFETCH(bool, inUse);
    // Gender, skin and use together make a name no other row has.
    const QString name = QStringLiteral("Gender %1 %2 %3").arg(gender).arg(sheet).arg(inUse);
    QVERIFY(addPerson(m_libA, qPrintable(name)));
    CFaceInfo person = stored(qPrintable(name));
    person.gender = gender;
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(person), 0);
    person = stored(qPrintable(name));
    QCOMPARE(person.gender, gender);
    // Set on the local struct only, after the last read, since reading the person again would
    // replace it. The dialog takes the state from the struct it is given.
    person.inUse = inUse ? 1 : 0;
    FaceLibMemberDlg dialog(&person, FaceLibMemberDlg::MODE_EDIT);
    dialog.setStyleSheet(HalvernTest::skinSheet(sheet));
    dialog.show();
    // The indicators are compared as drawn, so the window must be on screen with its skin applied
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Asks the button's style where its indicator lies and cuts that part out of a picture of the
    // button, so that differing captions do not count. RGB32 drops the alpha channel, leaving only
    // colours to compare.
    const auto indicator = [](QRadioButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b);
        return b->grab().toImage().copy(r).convertToFormat(QImage::Format_RGB32);
    };
    const QImage ticked = indicator(dialog.GenderButton(gender));
    QVERIFY(dialog.GenderButton(gender)->isChecked());
    // A person in use has the gender buttons disabled, the state in which the tick must still be
    // drawn.
    QCOMPARE(dialog.GenderButton(gender)->isEnabled(), !inUse);
    for (int other = 0; other < 3; ++other) {
        if (other == gender)
            continue;
        QVERIFY(!dialog.GenderButton(other)->isChecked());
        // isChecked() alone would pass even if the skin drew all three alike, so the pictures must
        // differ too.
        QVERIFY2(indicator(dialog.GenderButton(other)) != ticked,
                 qPrintable(QString::number(other)));
    }
}

void FaceLibMemberDlgTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceLibMemberDlgTest)
#include "tst_face_lib_member_dlg.moc"
