// Face-person files out of the face library page: the template, and the
// export of the persons that match the page's search with their pictures in
// an "Image" folder beside the file, read back column for column.

#include "common/csv_reader.h"
#include "common/csv_writer.h"
#include "common/sheet_reader.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_model.h"
#include "face_site.h"
#include "imports/face_custom_property.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_person_csv.h"
#include "page_said.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treeviewex.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace FaceTest;

// Runs the face library page's template and export against a site started for the test and reads
// the resulting files back. Qt Test calls initTestCase first, then the private slots in the order
// they are declared, then cleanupTestCase. The tests share the site, with its attribute settings
// and libraries, and one temporary folder. Each export therefore uses a library of its own, and a
// test that enables attributes turns them off again at its end, because the column counts in other
// tests depend on it.
class FacePersonCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void templateFile();
    void templateNamesTheEnabledAttributes();
    void emptyLibraryExport();
    void exportReadsBackColumnForColumn();
    void pictureNamesStayInTheFolder();
    void attributesNamedAndFilledReachTheFiles();
    void cleanupTestCase();

private:
    // Each attribute is read, given its new flag and written back whole, so its name survives. Ids
    // not in the list are switched off, so an empty list disables all five. The setting lives in
    // the site's library and outlasts the calling test.
    static void enableAttributes(std::initializer_list<int> enabled)
    {
        for (int id = 1; id <= 5; ++id) {
            CCustomProperty p;
            HalvernTest::lib()->FaceGetPropertyInfo(id, p);
            p.enabled = std::find(enabled.begin(), enabled.end(), id) != enabled.end() ? 1 : 0;
            HalvernTest::lib()->FaceEditProperty(p);
        }
    }
    static QList<QStringList> rows(const QString& path)
    {
        QList<QStringList> out;
        QString error;
        CsvReader::ReadFile(path, out, error);
        return out;
    }
    // A line's fields as an import reads them back.
    static QStringList unguarded(QStringList fields)
    {
        // The list was taken by value, so changing its fields through the reference leaves the
        // caller's row as it was read.
        for (QString& f : fields)
            f = CsvWriter::Unguarded(f);
        return fields;
    }
    // Drives a page of its own the way a user would: the list's signal selects the library, the
    // name box takes the filter, and only then does the export start. The export is still running
    // when ExportTo returns, so the file may be read only once the page is no longer busy. An
    // empty filter exports the whole library.
    static void exportOf(COMMON_ID lib, const QString& path, const QString& nameFilter = {})
    {
        FaceLibForm form;
        emit form.LibList()->query_lib(lib);
        form.NameEdit()->setText(nameFilter);
        form.ExportTo(path);
        // The table syncs the file system its pictures are on before it takes
        // its place, and so waits for whatever else is being written there.
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsBusy(), 60000);
    }
    // The face is a copy, so the default picture filled in here never reaches the caller's object.
    // A caller that expects the default bytes must compare with jpeg(120, 160).
    static bool add(COMMON_ID lib, CFaceInfo f)
    {
        if (f.picture.bytes.isEmpty())
            f.picture.bytes = jpeg(120, 160);
        std::list<CFaceInfo> faces{f};
        std::list<CBatchTaskResult> results;
        // The batch call and the single face each report a result, and both must be 0. The call is
        // checked first, so the result list is not touched when the call itself failed.
        return HalvernTest::lib()->BatchAddFace(lib, faces, results) == 0
               && results.front().nResult == 0;
    }

    QTemporaryDir m_dir;
};

void FacePersonCsvTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(startSite());
    std::list<CCustomProperty> props;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty p;
        p.id = id;
        p.name = "Attribute" + std::to_string(id);
        props.push_back(p);
    }
    QCOMPARE(HalvernTest::lib()->InitCustomProperty(props), 0);
}

void FacePersonCsvTest::templateFile()
{
    // With no attributes enabled the header has exactly the nine fixed columns compared below.
    enableAttributes({});
    const QString path = m_dir.filePath(QStringLiteral("template.csv"));
    FaceLibForm form;
    HalvernTest::PageSaid said;
    form.GenerateTemplate(path);
    QCOMPARE(said.pops.last(), qMakePair(1, QStringLiteral("Template generated successfully.")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The first three bytes are the byte order mark. Splitting at the line feed leaves a carriage
    // return on each line, and the line end after the sample row yields an empty third piece,
    // hence 3 for two lines.
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0),
             QByteArray("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,"
                        "Province,City,ID Type (ID Card  Passport  Driver's License  Other),"
                        "ID No.,Image Path\r"));
    // The sample ID number after a tab, which keeps a spreadsheet from
    // reading it as a number, and without quote characters in the value.
    QVERIFY(!lines.at(1).contains('"'));
    QCOMPARE(unguarded(rows(path).at(1)),
             (QStringList{"", "", "20000101", "", "", "", "", "\t00000000000000000", ""}));

    form.GenerateTemplate(m_dir.filePath(QStringLiteral("missing/folder/t.csv")));
    QCOMPARE(said.last(), QStringLiteral("Failed to open file."));
}

void FacePersonCsvTest::templateNamesTheEnabledAttributes()
{
    enableAttributes({2, 4});
    const QString path = m_dir.filePath(QStringLiteral("attributes.csv"));
    FaceLibForm form;
    form.GenerateTemplate(path);
    const QStringList header = rows(path).first();
    QCOMPARE(header.size(), 11);
    // Eight fixed columns, two enabled attributes and the image path make 11. Index 8 is the first
    // attribute, and the image path stays last.
    QCOMPARE(header.mid(8), (QStringList{"Attribute2", "Attribute4", "Image Path"}));
    enableAttributes({});
}

void FacePersonCsvTest::emptyLibraryExport()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Empty"));
    QDir(m_dir.path()).mkpath(QStringLiteral("empty"));
    const QString path = m_dir.filePath(QStringLiteral("empty/out.csv"));
    exportOf(lib, path);
    const QList<QStringList> read = rows(path);
    // An empty library still gives a header row, nine columns wide because the attributes are off,
    // and the picture folder is made although nothing goes into it.
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().size(), 9);
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("empty/Image"))).exists());
}

// Names with commas, quotes and line breaks keep their columns, a missing
// attribute value keeps its empty column, and the search filters the export.
void FacePersonCsvTest::exportReadsBackColumnForColumn()
{
    enableAttributes({1, 3});
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Odd names"));
    CFaceInfo a;
    // A comma, quotes and a line break in one name: each would split or end the field if it were
    // written without quoting.
    a.name = "Li, \"the\"\nsecond";
    a.gender = 2;
    a.birth = "1980-01-02";
    a.idType = 2;
    a.idNo = "0012";
    // A value starting with an equals sign would be run as a formula by a spreadsheet. It is
    // expected back with an apostrophe before it.
    a.city = "=SUM(A1)";
    a.attributes = {{3, "tall"}};
    a.picture.path = "li.jpg";
    QVERIFY(add(lib, a));
    CFaceInfo b;
    b.name = "Other";
    b.picture.path = "other.jpg";
    QVERIFY(add(lib, b));
    QDir(m_dir.path()).mkpath(QStringLiteral("odd"));
    const QString path = m_dir.filePath(QStringLiteral("odd/out.csv"));
    exportOf(lib, path, QStringLiteral("Li"));

    const QList<QStringList> read = rows(path);
    // The header and one person: "Other" does not match the filter "Li".
    QCOMPARE(read.size(), 2);
    const QStringList row = read.at(1);
    QCOMPARE(row.size(), read.first().size());
    QCOMPARE(row.at(0), QString::fromStdString(a.name));
    QCOMPARE(row.at(1), QStringLiteral("Female"));
    QCOMPARE(row.at(2), QStringLiteral("19800102"));
    QCOMPARE(row.at(5), QStringLiteral("'=SUM(A1)"));
    QCOMPARE(row.at(6), QStringLiteral("Passport"));
    // The ID number is undone in two steps. Unguarded leaves the tab in place, and IdNumberOf then
    // removes it, with the leading zeros of 0012 intact.
    QCOMPARE(CsvWriter::Unguarded(row.at(7)), QStringLiteral("\t0012"));
    QCOMPARE(FacePersonCsv::IdNumberOf(CsvWriter::Unguarded(row.at(7))), QStringLiteral("0012"));
    QCOMPARE(row.at(8), QString()); // Attribute1 not set
    QCOMPARE(row.at(9), QStringLiteral("tall"));
    const QString picture = m_dir.filePath(QStringLiteral("odd/Image/li.jpg"));
    QCOMPARE(row.at(10), picture);
    QFile written(picture);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The person was added without picture bytes, so the file must hold the default picture from
    // add, byte for byte.
    QCOMPARE(written.readAll(), jpeg(120, 160));

    // What a spreadsheet's reader makes of it: the same columns.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // This check is skipped where python3 is not installed. The utf-8-sig encoding drops the byte
    // order mark, and the empty newline setting leaves the line break inside the name to the csv
    // module.
    if (!python.isEmpty()) {
        QProcess p;
        p.start(python,
                {QStringLiteral("-c"),
                 QStringLiteral(
                     "import csv,sys\n"
                     "r=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                     "print(len(r), len(r[0]), len(r[1]), repr(r[1][0]))"),
                 path});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 QStringLiteral("2 11 11 'Li, \"the\"\\nsecond'"));
    }
    enableAttributes({});
}

void FacePersonCsvTest::pictureNamesStayInTheFolder()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Pictures"));
    CFaceInfo f;
    f.name = "One";
    f.picture.path = "same.jpg";
    QVERIFY(add(lib, f));
    // The picture path is still same.jpg, so the second person collides with the first and must
    // get same_2.jpg.
    f.name = "Two";
    f.picture.bytes = jpeg(130, 170);
    QVERIFY(add(lib, f));
    f.name = "Three";
    f.picture.path = "../../escape.jpg";
    f.picture.bytes = jpeg(140, 170);
    QVERIFY(add(lib, f));
    // A name's own "%1" is text, also when the name is numbered.
    for (const char* name : {"Four", "Five"}) {
        f.name = name;
        f.picture.path = "cam%1.jpg";
        f.picture.bytes = jpeg(150, 170);
        QVERIFY(add(lib, f));
    }
    QDir(m_dir.path()).mkpath(QStringLiteral("pics"));
    const QString path = m_dir.filePath(QStringLiteral("pics/out.csv"));
    exportOf(lib, path);
    const QString folder = m_dir.filePath(QStringLiteral("pics/Image/"));
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files,
             (QStringList{"cam%1.jpg", "cam%1_2.jpg", "escape.jpg", "same.jpg", "same_2.jpg"}));
    // Taken literally from pics/Image, two folders up would be the temporary folder itself, so the
    // file must not turn up there.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("escape.jpg"))));
    const QList<QStringList> read = rows(path);
    QCOMPARE(read.size(), 6);
    QStringList paths;
    for (int i = 1; i < read.size(); ++i)
        paths << read.at(i).at(8);
    // Five persons with five different paths: no two rows point to the same picture.
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 5);
}

// The attributes are named in the page's attribute panel and filled in the
// person's form; template and export then carry them. A workbook's ID
// number is its cell's text, with nothing before it.
void FacePersonCsvTest::attributesNamedAndFilledReachTheFiles()
{
    enableAttributes({1});
    FaceLibForm form;
    form.resize(1600, 800);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FaceCustomProperty* panel = form.AttributePanel();
    QVERIFY(panel->isVisible());
    // Queued before the click, because the edit dialog runs its own event loop inside the emit
    // below. The shot fires in that loop, fills in the name and closes the dialog, which lets the
    // emit return.
    QTimer::singleShot(0, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<FaceCustomPropertyDlg*>(w); dlg && dlg->isVisible()) {
                dlg->NameEdit()->setText(QStringLiteral("Badge"));
                dlg->OkButton()->click();
            }
    });
    emit panel->View()->click_left_button(FaceCustomProperty::BTN_EDIT,
                                          panel->Model()->index(0, 0));
    CCustomProperty named;
    QCOMPARE(HalvernTest::lib()->FaceGetPropertyInfo(1, named), 0);
    QCOMPARE(named.name, std::string("Badge"));

    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Badged"));
    CFaceInfo f;
    f.name = "Guard";
    f.idNo = "0042";
    QVERIFY(add(lib, f));
    // The dialog below works on a pointer into this list, so the list has to outlive it.
    QList<CFaceInfo> members = membersOf(lib);
    QCOMPARE(members.size(), 1);
    {
        FaceLibMemberDlg dialog(&members.first(), FaceLibMemberDlg::MODE_EDIT);
        dialog.show();
        QVERIFY(dialog.AttributeLabel(1)->isVisible());
        QCOMPARE(dialog.AttributeLabel(1)->text(), QStringLiteral("Badge"));
        QVERIFY(!dialog.AttributeLabel(2)->isVisible()); // not enabled
        QLineEdit* field = dialog.AttributeEdit(1);
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, QStringLiteral("B-17"));
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Read afresh from the library, which shows that OK stored the value and did not just change
    // the list entry. The map holds attribute 1 alone.
    CFaceInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(members.first().id, stored), 0);
    QCOMPARE(stored.attributes, (std::map<long long, std::string>{{1, "B-17"}}));

    form.GenerateTemplate(m_dir.filePath(QStringLiteral("badge_template.csv")));
    QCOMPARE(rows(m_dir.filePath(QStringLiteral("badge_template.csv"))).first().mid(8),
             (QStringList{"Badge", "Image Path"}));
    QDir(m_dir.path()).mkpath(QStringLiteral("badge"));
    // The same export is run twice, with the file's extension choosing between text and workbook.
    for (const char* name : {"badge/out.csv", "badge/out.xlsx"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        exportOf(lib, path);
        QList<QStringList> read;
        QString error;
        if (SheetReader::IsWorkbook(path)) {
            SheetReader sheet;
            QVERIFY2(sheet.Open(path), qPrintable(sheet.ErrorString()));
            QStringList line;
            while (sheet.ReadRow(line))
                read << line;
        } else {
            read = rows(path);
        }
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.first().at(8), QStringLiteral("Badge"));
        QCOMPARE(read.at(1).at(8), QStringLiteral("B-17"));
        // The tab before the ID number belongs to the CSV form only; the workbook cell holds 0042
        // as it is.
        QCOMPARE(CsvWriter::Unguarded(read.at(1).at(7)),
                 SheetReader::IsWorkbook(path) ? QStringLiteral("0042") : QStringLiteral("\t0042"));
    }
    enableAttributes({});
}

void FacePersonCsvTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FacePersonCsvTest)
#include "tst_face_person_csv.moc"
