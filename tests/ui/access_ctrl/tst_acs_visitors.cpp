// Visitors and attendance as an operator works them: photos added to the
// strip, the employee to visit found by name, a visitor signed in through
// the two-step wizard, edited, signed out and exported from the visitor
// list; attendance searched by department, opened in detail and exported.

#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/accessctrl_visitorinfo.h"
#include "access_ctrl/acs_attendance.h"
#include "access_ctrl/acs_inout_record.h"
#include "access_ctrl/acs_visitor_basic.h"
#include "access_ctrl/acs_visitor_dialogs.h"
#include "access_ctrl/acs_visitor_permission.h"
#include "access_ctrl/image_addwdt.h"
#include "batch_items.h"
#include "core/core.h"
#include "dialogs/export_path.h"
#include "file_answers.h"
#include "library_events.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "page_said.h"
#include "panels/map_pictures.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "store/store.h"
#include "test_env.h"
#include "widgets/combo_box_ex.h"
#include "widgets/common_datetime_edit.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_control_bar.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

namespace {

// A real JPEG padded to exactly `size` bytes (decoders stop at its end).
QByteArray jpegOfSize(int size, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(64, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, so after save() its size is the encoded length from
    // which the padding is counted.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // This only lengthens the file: a size below the encoded length returns the whole JPEG, longer
    // than asked, because cutting it would damage the picture. Asked for 524289, it appends as
    // many zero bytes as are still lacking, exact to the byte.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// The QFile closes as the function returns, which flushes the bytes before a caller opens the
// returned path. The file lasts as long as the caller's QTemporaryDir, so that object has to
// outlive its use.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Flattens each condition to code, operator and value as text, in the order the page built them,
// so one QCOMPARE checks a whole query. A name search for Ada becomes {"1", "5", "Ada"}.
QList<QStringList> condItems(const CAlarmQueryCond& cond)
{
    QList<QStringList> out;
    for (const CAlarmQueryCondItem& i : cond.items)
        out << QStringList{QString::number(i.condCode), QString::number(i.opCode),
                           QString::fromStdString(i.value)};
    return out;
}

// Returns the id that the library writes into g, or -1 on failure, so callers can test for a value
// above 0. The group opens the one given door.
long long addGroup(const QString& name, long long door)
{
    CAcsPermissionGroupInfo g;
    g.name = name;
    g.templateId = 1;
    g.doors = {door};
    return lib()->AcsAddPermissionGroup(g) == 0 ? g.groupId : -1;
}

// Works in two calls, person first, because the grant needs the id that the first call fills in.
// Either failure gives -1; if only the grant fails, the person stays stored until cleanup()
// removes the visitors.
long long addVisitor(const std::string& name, const std::string& idNo, const std::string& phone,
                     long long group)
{
    CAcsPersonInfo v;
    v.name = name;
    v.idNo = idNo;
    v.phone = phone;
    v.organization = "Acme";
    if (lib()->AcsAddPersonInfo(v) != 0)
        return -1;
    CAcsPersonPermissionInfo p;
    p.personId = v.personId;
    // Both limits are seconds since 1970. The range runs from the first second of that year to May
    // 2033, so the grant holds on whatever day before then the tests run.
    p.validStart = 1;
    p.validEnd = 2000000000u;
    // The group is given by id with an empty name.
    p.groups << CAcsPermissionGroup{group, QString()};
    return lib()->AcsSetPersonPermission(p) == 0 ? v.personId : -1;
}

// Counts the visitors whose whole name equals the given one. It runs the same condition as the
// list's name search, code 1 with operator 5, and looks at the first 50 matches.
int visitorsNamed(const QString& name)
{
    CAlarmQueryCond cond;
    cond.pageSize = 50;
    CAlarmQueryCondItem i;
    i.condCode = 1;
    i.opCode = 5;
    i.value = name.toStdString();
    cond.items.push_back(i);
    std::list<CAcsPersonRegisterRecord> found;
    unsigned int total = 0;
    lib()->AcsFindPersonRegisterRecord(cond, found, total);
    int exact = 0;
    // The search also finds names that merely contain the text: "Ada" brings up "Ada One" and "Ada
    // Two". Comparing whole names keeps such matches out of the count, so here "Ada" would count
    // 0.
    for (const CAcsPersonRegisterRecord& r : found)
        exact += QString::fromStdString(r.name) == name ? 1 : 0;
    return exact;
}

// Deletes what a search without conditions finds, in one batch. One page of 500 is enough here,
// since the largest test adds 45 visitors; a test adding more than 500 would need a loop.
void removeVisitors()
{
    CAlarmQueryCond cond;
    cond.pageSize = 500;
    std::list<CAcsPersonRegisterRecord> found;
    unsigned int total = 0;
    lib()->AcsFindPersonRegisterRecord(cond, found, total);
    std::list<CBatchTaskResult> items;
    for (const CAcsPersonRegisterRecord& r : found) {
        CBatchTaskResult it;
        // The batch call identifies each entry by lId, here the person's id.
        it.lId = r.personId;
        items.push_back(it);
    }
    // After a test that stored no visitor there is nothing to delete, and the library is not
    // called.
    if (!items.empty())
        lib()->AcsBatchDeletePerson(items);
}

// Ticks the group tree's items with these ids, as clicks on their boxes do.
void tickGroups(AccessCtrlVisitorPermissionInfo* step, const QList<qint64>& ids)
{
    // The state is set through the model with the check-state role, not on the items, so the
    // model's own handling of a check runs. An id that is not in the tree is passed over without a
    // word; the caller notices it only by a missing group later.
    QList<TreeItem*> all;
    step->Model()->GetAllItems(nullptr, all);
    for (TreeItem* i : all)
        if (ids.contains(TreeIdToInt64(i->bean.id)))
            step->Model()->setData(step->Model()->IndexOfItem(i), Qt::Checked, Qt::CheckStateRole);
}

QStringList readCsv(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and a file without the UTF-8 byte order mark both give an empty
    // list, so the callers' comparison of the line count fails for either.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    // Three is the length of the mark. Lines end in CR LF, and skipping empty parts drops the
    // empty string after the last line end. The fields are not parsed: quotes and commas stay in
    // each line as written.
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// The tests share one started library, one simulated site and one permission group, and each
// builds its own pages or dialogs. Groups, black list entries and departments that a test adds are
// deleted at its own end, because cleanup() removes visitors only.
class AcsVisitorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void visitorTabFollowsItsRight();
    void stripTakesFilesUpToTheLimits_data();
    void stripTakesFilesUpToTheLimits();
    void stripElectsTheMajorPhoto();
    void basicStepFindsThePersonToVisit();
    void basicStepReadsAndResets();
    void permissionStepChecksAndReads();
    void wizardSignsAVisitorIn();
    void wizardTakesTypedInput();
    void visitorInfoTicksTheGender_data();
    void visitorInfoTicksTheGender();
    void wizardKeepsTheNewPersonAfterAFailedPermission();
    void visitorListSearchesEditsAndSignsOut();
    void visitorExportWritesEveryPage();
    void departmentTreeGivesLeafNames();
    void attendanceQuickRanges_data();
    void attendanceQuickRanges();
    void attendanceSearchDetailAndExport();

private:
    // The first door of the site's controller, which all groups added here open; -1 until
    // initTestCase() has found it.
    long long m_door = -1;
    // The "Lobby" group made once for all tests. Tests may grant it but must not delete it, since
    // later ones tick it again.
    long long m_group = -1;
};

// Runs once, before the tests. If a check in it fails, QtTest runs none of them, so they can rely
// on m_door and m_group being set.
void AcsVisitorsTest::initTestCase()
{
    // Later tests depend on these figures: three departments make a tree of four items with the
    // root, and 30 employees are more than the 20 names the visitor step offers at once. Change
    // them together with those tests.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 0},
                            {"DoorControllers", 1},
                            {"DoorsPerController", 2},
                            {"Departments", 3},
                            {"Employees", 30},
                            {"PassagesPerHour", 0}});
    // The library has to be started before the login, and the login comes before the calls that
    // look up devices and add the group. Zero means success.
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    const long long controller = HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS);
    std::list<CChannelBean> doors;
    lib()->DevGetChannelList(controller, CHANNEL_TYPE_DOOR, 128, doors);
    // front() on an empty list is undefined; QVERIFY leaves the function before it is reached.
    QVERIFY(!doors.empty());
    m_door = doors.front().chnId;
    m_group = addGroup(QStringLiteral("Lobby"), m_door);
    QVERIFY(m_group > 0);
}

// QtTest calls this after each test and after each data row, also when a check failed halfway, so
// the next one starts without visitors.
void AcsVisitorsTest::cleanup()
{
    // The runner is shared by the process, and the answers that the export tests set refer to a
    // path local to the test. They have to be dropped before another test can trigger them.
    ModalRunner::Process().AnswerFiles(nullptr);
    removeVisitors();
}

void AcsVisitorsTest::visitorTabFollowsItsRight()
{
    CUserBean u;
    u.name = "guests";
    u.password = "Acs-Pw-12";
    u.level = USER_LEVEL_OPERATOR;
    // These two rights leave the operator with the two tabs checked below, visitors and records.
    u.menuRights = {18, 16};
    QCOMPARE(lib()->UserAddElement(u), 0);
    // The page is built while the administrator is logged in and then kept, so the second
    // RefreshPage() has to take tabs away from an existing page, not just build fewer.
    AccessCtrlForm page;
    page.RefreshPage();
    QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Visitor Management"));
    lib()->SessionLogout();
    QCOMPARE(lib()->SessionLogin("guests", "Acs-Pw-12", 0), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 2);
    // For the administrator this tab stood at index 1. Without the tab before it, it moves to
    // index 0, so code must not rely on fixed tab positions.
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Visitor Management"));
    QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Records Search"));
    QCOMPARE(page.Records()->Tabs()->tabText(1), QStringLiteral("Attendance Statistics"));
    lib()->SessionLogout();
    // The session belongs to the whole process, and the tests that follow expect the
    // administrator's rights.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void AcsVisitorsTest::stripTakesFilesUpToTheLimits_data()
{
    QTest::addColumn<QList<int>>("sizes"); // bytes of each chosen file; 0 = not a picture
    QTest::addColumn<int>("photos");
    QTest::addColumn<bool>("tileShown");
    QTest::addColumn<QString>("said");
    // 512 times 1024 is 524288, so the limit itself is still accepted.
    QTest::newRow("512 KiB exactly") << QList<int>{524288} << 1 << true << QString();
    // The first photo is taken, the second is refused, and the third is not tried although its
    // size is fine: one photo in all. An oversize file ends the run through the chosen files.
    QTest::newRow("one byte more stops there")
        << QList<int>{2000, 524289, 2000} << 1 << true
        << QStringLiteral("Oversize file. Please use image under 512 K.");
    // Six is the most the strip holds. The two files left over are dropped without a message, and
    // the add tile disappears once the strip is full.
    QTest::newRow("eight files give six")
        << QList<int>{2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000} << 6 << false << QString();
    // Unlike an oversize file, this one does not end the run: the file after it is still added,
    // which gives two photos.
    QTest::newRow("an undecodable file is skipped")
        << QList<int>{2000, 0, 2000} << 2 << true << QStringLiteral("Failed to load the image.");
}

void AcsVisitorsTest::stripTakesFilesUpToTheLimits()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, photos);
    QFETCH(bool, tileShown);
    QFETCH(QString, said);
    HalvernTest::PageSaid pops;
    QTemporaryDir dir;
    QStringList files;
    // The colours alternate so that the first and second file differ, and the comparison of bytes
    // at the end can tell them apart. A size of 0 writes plain text that no image reader accepts.
    for (int i = 0; i < sizes.size(); ++i)
        files << writeFile(dir, QStringLiteral("p%1.jpg").arg(i),
                           sizes[i] ? jpegOfSize(sizes[i], i % 2 ? Qt::red : Qt::blue)
                                    : QByteArray("not a picture"));
    ImageAddWdt strip;
    // Stands in for the file dialog: whatever the strip asks, it gets the prepared list. The list
    // is held by reference and has to live until the click is done.
    strip.Modal().AnswerFiles([&](const ModalRunner::FileQuestion&) { return files; });
    // isVisible() is false for a child of a window that is not shown, so the strip must be shown
    // before the tile is checked.
    strip.show();
    QSignalSpy major(&strip, &ImageAddWdt::sig_setmajorpic);
    // The operator presses the add tile.
    QTest::mouseClick(strip.AddTile(), Qt::LeftButton);
    QCOMPARE(strip.Labels().size(), photos);
    QCOMPARE(strip.AddTile()->isVisible(), tileShown);
    QCOMPARE(pops.last(), said);
    // The first photo added is the major one, announced once.
    QCOMPARE(major.size(), 1);
    QCOMPARE(strip.MajorLabel(), strip.Labels().first());
    QList<CPicFile> out;
    // 99 is no valid position here, so the 0 expected below can only come from GetPictures().
    quint32 pos = 99;
    strip.GetPictures(out, pos);
    QCOMPARE(out.size(), photos);
    QCOMPARE(pos, 0u);
    // The strip has to hand back the file's bytes as they are on disk, zero padding included, not
    // a picture encoded anew.
    QFile first(files.first());
    first.open(QIODevice::ReadOnly);
    QCOMPARE(out.first().bytes, first.readAll());
}

void AcsVisitorsTest::stripElectsTheMajorPhoto()
{
    ImageAddWdt strip;
    QList<CPicFile> pics;
    // Three colours give three different byte arrays, so the signal's argument shows which photo
    // was elected.
    for (Qt::GlobalColor c : {Qt::red, Qt::green, Qt::blue}) {
        CPicFile f;
        f.bytes = jpegOfSize(1000, c);
        pics << f;
    }
    QSignalSpy major(&strip, &ImageAddWdt::sig_setmajorpic);
    QSignalSpy gone(&strip, &ImageAddWdt::sig_remove_majorpic);
    // A position beyond the list sets no major photo.
    strip.SetPictures(pics, 7);
    QCOMPARE(major.size(), 0);
    // With no major photo, GetPictures() leaves the position alone, so the caller's 42 survives. A
    // caller has to set its own default first.
    quint32 pos = 42;
    QList<CPicFile> out;
    strip.GetPictures(out, pos);
    QCOMPARE(pos, 42u);
    strip.ClearPictures();
    // Positions count from 0: 1 is the green photo.
    strip.SetPictures(pics, 1);
    QCOMPARE(strip.MajorLabel(), strip.Labels().at(1));
    // A double-click makes the third the major photo.
    QTest::mouseDClick(strip.Labels().at(2), Qt::LeftButton);
    QCOMPARE(strip.MajorLabel(), strip.Labels().at(2));
    QCOMPARE(major.last().first().toByteArray(), pics[2].bytes);
    // Closing a photo that is not the major one says nothing.
    const int before = major.size();
    strip.Labels().at(1)->CloseButton()->click();
    // Red and blue remain, and blue, still the major photo, has moved from index 2 to index 1. The
    // next close is therefore aimed at the major one.
    QCOMPARE(strip.Labels().size(), 2);
    QCOMPARE(major.size(), before);
    // Closing the major one elects the oldest left.
    strip.Labels().at(1)->CloseButton()->click();
    QCOMPARE(strip.MajorLabel(), strip.Labels().first());
    QCOMPARE(major.last().first().toByteArray(), pics[0].bytes);
    strip.Labels().first()->CloseButton()->click();
    // Counted over the whole test: removal is announced only when the last photo goes. Handing the
    // role from blue to red, just before, sent the other signal.
    QCOMPARE(gone.size(), 1);
    QVERIFY(strip.Labels().isEmpty());
    // Read-only: double-clicks do nothing, also for photos set later.
    strip.SetReadOnly();
    strip.SetPictures(pics, 0);
    // The strip is not shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() asks whether the tile would appear if the strip were shown.
    QVERIFY(!strip.AddTile()->isVisibleTo(&strip));
    QTest::mouseDClick(strip.Labels().at(1), Qt::LeftButton);
    QCOMPARE(strip.MajorLabel(), strip.Labels().first());
}

void AcsVisitorsTest::basicStepFindsThePersonToVisit()
{
    HalvernTest::PageSaid said;
    AccessCtrlVisitorBasicInfo step;
    // One match: the department at once, no list opened.
    step.VisitBox()->setEditText(QStringLiteral("Omar Haddad 2"));
    step.SearchByNameButton()->click();
    QCOMPARE(step.VisitBox()->count(), 1);
    // Checked first because the comparison below would also pass with two empty texts.
    QVERIFY(!step.DepartmentEdit()->text().isEmpty());
    QCOMPARE(step.DepartmentEdit()->text(),
             QString::fromStdString(step.Matches().first().department));

    // Nothing found: the combo stays as it was.
    step.VisitBox()->setEditText(QStringLiteral("Nobody Here"));
    step.SearchByNameButton()->click();
    QCOMPARE(said.last(), QStringLiteral("No matches found."));
    // The one entry is still the match of the search before; a failed search does not clear it.
    QCOMPARE(step.VisitBox()->count(), 1);

    // More than a page: the notice, then the first 20 offered.
    step.VisitBox()->setEditText(QStringLiteral(" "));
    // A single space is a search text, not an empty name. It occurs between first and last names,
    // so it matches more employees than the 20 that fit.
    step.SearchByNameButton()->click();
    QCOMPARE(said.last(),
             QStringLiteral("Please enter a full name to narrow down search results."));
    QCOMPARE(step.VisitBox()->count(), 20);
    // Several matches open the list; it is closed so that the open popup does not hold the input
    // for the steps that follow.
    step.VisitBox()->hidePopup();
    // With several matches the department stays blank until a name is chosen, so the one shown for
    // the first search has to be gone.
    QVERIFY(step.DepartmentEdit()->text().isEmpty());
    CAcsPersonInfo info;
    step.GetInfo(info);
    // Without a choice the combo stands on its first entry, and GetInfo() returns that employee's
    // id and name. The department comes back empty, as the field does.
    QCOMPARE(qlonglong(info.visitPersonId), qlonglong(step.Matches().first().personId));
    QCOMPARE(QString::fromStdString(info.visitPersonName),
             QString::fromStdString(step.Matches().first().name));
    QVERIFY(info.visitPersonDept.empty());
    // Choosing the second name shows that employee's department.
    step.VisitBox()->setCurrentIndex(1);
    // Setting the index from code does not make a combo box send activated(), which a user's
    // choice does, so the test sends it.
    emit step.VisitBox()->activated(1);
    QCOMPARE(step.DepartmentEdit()->text(),
             QString::fromStdString(step.Matches().at(1).department));

    step.VisitBox()->setEditText(QString());
    step.SearchByNameButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The name cannot be empty."));
}

void AcsVisitorsTest::basicStepReadsAndResets()
{
    AccessCtrlVisitorBasicInfo step;
    CAcsPersonInfo in;
    in.personId = 77;
    // The two escaped bytes are the UTF-8 form of the last letter; the library's strings are
    // UTF-8.
    in.name = "Zo\xC3\xAB";
    in.idType = 2;
    in.idNo = "P-1";
    in.gender = 2;
    in.visitorCount = 0;
    in.visitPersonId = 5;
    in.visitPersonName = "Anna Berg";
    in.visitPersonDept = "Sales";
    step.SetInfo(in);
    // A count of 0 is shown as an empty field, not as "0".
    QVERIFY(step.VisitorCountEdit()->text().isEmpty());
    QVERIFY(step.FemaleButton()->isChecked());
    QCOMPARE(step.IdTypeBox()->GetCurrentType(), 2);

    CAcsPersonInfo out;
    // Filled in beforehand to see whether GetInfo() overwrites it.
    out.visitorCount = 9;
    step.GetInfo(out);
    QCOMPARE(out.personId, 77LL);
    QCOMPARE(out.visitorCount, 9); // an empty count leaves the record's
    QCOMPARE(out.visitPersonId, 5u);
    QCOMPARE(out.visitPersonDept, std::string("Sales"));
    QCOMPARE(out.gender, 2);
    // setText() goes past the input check that typing has to pass; typed letters are refused in
    // wizardTakesTypedInput(). Text that is no number is read as 0, whereas an empty field leaves
    // the record alone.
    step.VisitorCountEdit()->setText(QStringLiteral("abc"));
    step.GetInfo(out);
    QCOMPARE(out.visitorCount, 0);

    // A document type the list lacks selects nothing.
    in.idType = 7;
    step.SetInfo(in);
    // Index -1 means no entry. The type of the person loaded before must not stay selected.
    QCOMPARE(step.IdTypeBox()->currentIndex(), -1);

    step.ResetData();
    CAcsPersonInfo reset;
    // The visit fields follow the rule of the empty count: a blank field leaves what the caller's
    // record held.
    reset.visitPersonName = "kept";
    step.GetInfo(reset);
    QCOMPARE(reset.personId, 0LL);
    // 255 stands for no gender chosen. The id of 0 above marks a person not yet stored.
    QCOMPARE(reset.gender, 255);
    QCOMPARE(reset.idType, 0);
    QCOMPARE(reset.visitPersonName, std::string("kept"));

    // Read-only: no input takes a change and the search is gone.
    step.show();
    step.SetMode(1);
    QVERIFY(!step.NameEdit()->isEnabled());
    QVERIFY(!step.VisitBox()->isEnabled());
    QVERIFY(!step.SearchByNameButton()->isVisible());
    QVERIFY(!step.Pictures()->AddTile()->isVisible());
}

void AcsVisitorsTest::permissionStepChecksAndReads()
{
    HalvernTest::PageSaid said;
    // Both groups open the same door as "Lobby". They are deleted further down, so that later
    // tests find that group alone.
    const long long g2 = addGroup(QStringLiteral("Stores"), m_door);
    const long long g3 = addGroup(QStringLiteral("Roof"), m_door);
    AccessCtrlVisitorPermissionInfo step;
    step.show();
    QCOMPARE(step.BeginEdit()->time(), QTime(0, 0, 0));
    QCOMPARE(step.EndEdit()->time(), QTime(23, 59, 59));
    // The default times are valid, so the missing group is the one reason for the refusal.
    QVERIFY(!step.CheckInput());
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.last(), QStringLiteral("Please select a permission group."));

    tickGroups(&step, {m_group, g2, g3});
    // Equal times are refused: the start must be strictly earlier.
    step.EndEdit()->setDateTime(step.BeginEdit()->dateTime());
    QVERIFY(!step.CheckInput());
    QCOMPARE(said.pops.size(), 2);
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));
    // Focus may arrive only once events are processed, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(step.EndEdit()->hasFocus() || QApplication::focusWidget() == step.EndEdit());

    // One second is the smallest step that passes, hence validEnd being validStart + 1 below.
    step.EndEdit()->setDateTime(step.BeginEdit()->dateTime().addSecs(1));
    QVERIFY(step.CheckInput());
    CAcsPersonPermissionInfo p;
    step.GetInfo(p);
    QCOMPARE(p.validStart, uint(step.BeginEdit()->dateTime().toSecsSinceEpoch()));
    QCOMPARE(p.validEnd, p.validStart + 1);
    QCOMPARE(p.groups.size(), 3);
    // A set is compared because the order in which the tree returns the groups does not matter.
    QSet<long long> ids;
    for (const CAcsPermissionGroup& g : p.groups)
        ids << g.groupId;
    QCOMPARE(ids, (QSet<long long>{m_group, g2, g3}));

    // The keyword hides the other groups.
    step.on_Filter(QStringLiteral("roo"));
    const auto shownGroups = [&] {
        QList<qint64> ids;
        // The groups are top-level rows. Filtering hides rows in the view and leaves them in the
        // model, so the visible ones have to be asked of the tree.
        for (int r = 0; r < step.Model()->rowCount(); ++r)
            if (!step.Tree()->isRowHidden(r, QModelIndex()))
                ids << TreeIdToInt64(step.Model()->ItemOf(step.Model()->index(r, 0))->bean.id);
        return ids;
    };
    QCOMPARE(shownGroups(), QList<qint64>{g3});
    step.on_Filter(QString());
    QCOMPARE(shownGroups().size(), 3);

    // A record naming a group deleted meanwhile checks the others only.
    auto del = HalvernTest::items({g3});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
    AccessCtrlVisitorPermissionDisplay display;
    p.groups << CAcsPermissionGroup{999999, QStringLiteral("gone")};
    display.SetVisitorName(QStringLiteral("Zo\u00eb"));
    display.SetInfo(p);
    QCOMPARE(display.Step()->NameEdit()->text(), QStringLiteral("Zo\u00eb"));
    QVERIFY(!display.Step()->TopFrame()->isEnabled());
    CAcsPersonPermissionInfo shown;
    display.Step()->GetInfo(shown);
    // The record names four groups: m_group, g2, the deleted g3 and the unknown 999999. The tree
    // has only the first two, so two are checked and read back.
    QCOMPARE(shown.groups.size(), 2);
    del = HalvernTest::items({g2});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
}

void AcsVisitorsTest::wizardSignsAVisitorIn()
{
    HalvernTest::PageSaid said;
    AccessCtrlVisitorAppointDetail wizard;
    wizard.show();
    // The second marker checks step 1 first, as Next does.
    wizard.SecondStepButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter the visitor's name."));
    // The refused step must also put the markers back; otherwise they would name a step that is
    // not on screen.
    QVERIFY(wizard.FirstStepButton()->isChecked());
    QVERIFY(!wizard.SecondStepButton()->isChecked());
    QVERIFY(wizard.BasicStep()->isVisible());
    // The comma and the non-Latin letters go through the whole path, from the field to the library
    // and back, and must come out unchanged.
    wizard.BasicStep()->NameEdit()->setText(QStringLiteral("\u738b\u82b3, Jr"));
    wizard.NextButton()->click();
    // The inputs are checked one at a time, name before ID number, so each press of Next reports
    // one gap.
    QCOMPARE(said.last(), QStringLiteral("Please enter the ID number."));
    wizard.BasicStep()->IdNumberEdit()->setText(QStringLiteral("V-100"));
    wizard.BasicStep()->PhoneEdit()->setText(QStringLiteral("555,1"));
    wizard.NextButton()->click();
    QVERIFY(wizard.PermissionStep()->isVisible());
    QVERIFY(!wizard.NextButton()->isVisible() && !wizard.ResetButton()->isVisible());
    QVERIFY(wizard.OkButton()->isVisible() && wizard.OkButton()->isDefault());
    // Next carries the name over; it is not typed again on step 2.
    QCOMPARE(wizard.PermissionStep()->NameEdit()->text(), QStringLiteral("\u738b\u82b3, Jr"));

    // Equal times: the step's message and no call.
    wizard.PermissionStep()->EndEdit()->setDateTime(
        wizard.PermissionStep()->BeginEdit()->dateTime());
    // With a group ticked, the equal times are the one reason left for a refusal.
    tickGroups(wizard.PermissionStep(), {m_group});
    wizard.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));
    // The times are checked before anything is stored, so a refusal here leaves no half-made
    // visitor behind.
    QCOMPARE(visitorsNamed(QStringLiteral("\u738b\u82b3, Jr")), 0);

    wizard.PermissionStep()->EndEdit()->setDateTime(
        wizard.PermissionStep()->BeginEdit()->dateTime().addDays(1));
    wizard.OkButton()->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(visitorsNamed(QStringLiteral("\u738b\u82b3, Jr")), 1);
    CAcsPersonInfo stored;
    // After a successful OK the basic step holds the id that the library gave the new person.
    // AcsGetPersonInfo() finds the record by the id set in its argument.
    stored.personId = wizard.BasicStep()->PersonId();
    QCOMPARE(lib()->AcsGetPersonInfo(stored), 0);
    QCOMPARE(stored.phone, std::string("555,1"));
    CAcsPersonPermissionInfo granted;
    QCOMPARE(lib()->AcsGetPersonPermission(uint(stored.personId), granted), 0);
    QCOMPARE(granted.groups.size(), 1);
    QCOMPARE(granted.groups.first().groupId, m_group);

    // An ID number on the black list is refused with its text.
    CAcsBlackListInfo listed;
    // Document type 0 is what the wizard starts with, so the entry fits the visitor typed below
    // without a change to the type.
    listed.idType = 0;
    listed.idNo = "BL-1";
    QCOMPARE(lib()->AcsAddPersonBlackList(listed), 0);
    AccessCtrlVisitorAppointDetail second;
    second.BasicStep()->NameEdit()->setText(QStringLiteral("Listed"));
    second.BasicStep()->IdNumberEdit()->setText(QStringLiteral("BL-1"));
    second.NextButton()->click();
    tickGroups(second.PermissionStep(), {m_group});
    second.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The visitor is on the blacklist and cannot be added."));
    // Rejected is also the result a dialog has before it closes, so this shows that OK did not
    // accept the wizard.
    QCOMPARE(second.result(), int(QDialog::Rejected));
    // cleanup() does not touch the black list, so the entry is taken off here by the id the
    // library filled in.
    auto del = HalvernTest::items({listed.entryId});
    QCOMPARE(lib()->AcsDeletePersonBlackList(del), 0);
}

// What an operator types lands in the wizard: the number of visitors takes
// digits only, and a person to visit typed without pressing the search is
// looked up on Next and stored with the visitor, not dropped.
void AcsVisitorsTest::wizardTakesTypedInput()
{
    HalvernTest::PageSaid said;
    AccessCtrlVisitorAppointDetail wizard;
    wizard.show();
    // The test sends real mouse and key events and relies on focus, which needs a window that is
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    AccessCtrlVisitorBasicInfo* step = wizard.BasicStep();
    QLineEdit* count = step->VisitorCountEdit();
    QTest::mouseClick(count, Qt::LeftButton);
    QTest::keyClicks(count, QStringLiteral("abc"));
    QCOMPARE(count->text(), QString());
    QTest::keyClicks(count, QStringLiteral("12"));
    QCOMPARE(count->text(), QStringLiteral("12"));

    QTest::keyClicks(step->NameEdit(), QStringLiteral("Typed Guest"));
    QTest::keyClicks(step->IdNumberEdit(), QStringLiteral("TG-1"));
    QComboBox* visit = step->VisitBox();
    // Aims at the text on the left of the combo, at half its height; the arrow on the right would
    // open the list.
    QTest::mouseClick(visit, Qt::LeftButton, {}, QPoint(20, visit->height() / 2));
    // The keys must not be sent before the field has the focus. lineEdit() is null for a combo
    // that cannot be edited, so it is tested first.
    QTRY_VERIFY(visit->lineEdit() && visit->lineEdit()->hasFocus());
    // A name that names nobody keeps the wizard on the first step, saying
    // that the person to visit is one of the site's persons (it said only
    // "No matches found.").
    QTest::keyClicks(visit->lineEdit(), QStringLiteral("Nobody Here"));
    // Cleared so that the count of 1 below belongs to this press of Next.
    said.pops.clear();
    wizard.NextButton()->click();
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.last(),
             QStringLiteral("No person named \"Nobody Here\" was found. The person to visit "
                            "must be one of the site's persons: type the name, search and "
                            "choose from the list."));
    // The message alone would not be enough: the wizard must also not have moved on to the second
    // step.
    QVERIFY(step->isVisible());

    // Regression: Escape closed the half-filled wizard without asking. No:
    // it stays with what was typed; Yes would close it.
    said.answer = 0;
    QTest::keyClick(visit->lineEdit(), Qt::Key_Escape);
    QCOMPARE(said.questions.last(),
             QStringLiteral("The visitor's information is not saved. Close anyway?"));
    QVERIFY(wizard.isVisible());
    QCOMPARE(step->NameEdit()->text(), QStringLiteral("Typed Guest"));
    // Answers Yes to each question from here on, including the one in the loop at the end.
    said.answer = 1;
    // The unknown name is still in the field after the refusals, and typing would add to it.
    visit->lineEdit()->clear();
    QTest::keyClicks(visit->lineEdit(), QStringLiteral("Omar Haddad 2"));
    // An editable combo can complete what is typed, so the exact text is checked before Next
    // searches for it.
    QCOMPARE(visit->currentText(), QStringLiteral("Omar Haddad 2"));
    wizard.NextButton()->click();
    QVERIFY(wizard.PermissionStep()->isVisible());
    // The search button was not pressed, so a department here shows that Next itself did the
    // lookup.
    QVERIFY(!step->DepartmentEdit()->text().isEmpty());
    tickGroups(wizard.PermissionStep(), {m_group});
    wizard.OkButton()->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    CAcsPersonInfo stored;
    stored.personId = step->PersonId();
    QCOMPARE(lib()->AcsGetPersonInfo(stored), 0);
    QCOMPARE(stored.visitorCount, 12);
    QCOMPARE(QString::fromStdString(stored.visitPersonName), QStringLiteral("Omar Haddad 2"));
    // The department stored is the one the lookup put into the field, not something the operator
    // entered.
    QCOMPARE(QString::fromStdString(stored.visitPersonDept), step->DepartmentEdit()->text());

    // An empty wizard closes on Escape without a question; a half-filled one
    // closes on Yes.
    for (const bool typed : {false, true}) {
        AccessCtrlVisitorAppointDetail next;
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        if (typed)
            QTest::keyClicks(next.BasicStep()->NameEdit(), QStringLiteral("Half"));
        // Questions from earlier in the test are still in the list, so the check compares with the
        // count before the key press.
        const int asked = said.questions.size();
        QTest::keyClick(next.BasicStep()->NameEdit(), Qt::Key_Escape);
        QCOMPARE(said.questions.size(), asked + (typed ? 1 : 0));
        QVERIFY(!next.isVisible());
        QCOMPARE(next.result(), int(QDialog::Rejected));
    }
}

void AcsVisitorsTest::visitorInfoTicksTheGender_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("gender");
    // Two skins times two genders give four rows. 1 is male and 2 female, as in the person record.
    for (const QString& sheet :
         {QStringLiteral("style_white.qss"), QStringLiteral("style_black.qss")})
        for (const int gender : {1, 2})
            QTest::addRow("%s, %s", qPrintable(sheet), gender == 1 ? "male" : "female")
                << sheet << gender;
}

// Regression: the read-only Visitor Info ticked no gender for a male visitor:
// the skins drew every disabled radio button unchecked. The ticked button's
// indicator is drawn unlike the other's.
void AcsVisitorsTest::visitorInfoTicksTheGender()
{
    QFETCH(QString, sheet);
    QFETCH(int, gender);
    const QString text = HalvernTest::skinSheet(sheet);
    // Without the skin's text the dialog would be drawn in the default style, and the comparison
    // would say nothing about the skin.
    QVERIFY(!text.isEmpty());
    CAcsPersonInfo person;
    person.name = "Seen Visitor";
    person.idNo = "SV-1";
    person.gender = gender;
    AccessctrlVisitorBasicInfoDisplay info(AccessctrlVisitorBasicInfoDisplay::MODE_VIEW);
    info.setStyleSheet(text);
    info.SetPersonInfo(person);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QRadioButton* ticked = gender == 1 ? info.Basic()->MaleButton() : info.Basic()->FemaleButton();
    QRadioButton* other = gender == 1 ? info.Basic()->FemaleButton() : info.Basic()->MaleButton();
    // The logical state is checked before the drawing, so a failure further down points at the
    // skin and not at the data.
    QVERIFY(ticked->isChecked() && !other->isChecked());
    // Being disabled is the state under test: an enabled button would be drawn by other rules of
    // the sheet.
    QVERIFY(!ticked->isEnabled());
    // Cuts the round mark out of a picture of the button. The whole buttons would differ anyway by
    // their labels, so comparing them would pass even with both marks unticked.
    const auto indicator = [](QRadioButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b);
        return b->grab().toImage().copy(r).convertToFormat(QImage::Format_RGB32);
    };
    const QImage tickedLook = indicator(ticked);
    // A null picture also counts as different from a real one, so it is ruled out before the
    // comparison.
    QVERIFY(!tickedLook.isNull());
    QVERIFY(tickedLook != indicator(other));
}

void AcsVisitorsTest::wizardKeepsTheNewPersonAfterAFailedPermission()
{
    HalvernTest::PageSaid said;
    // A group of its own, because it is deleted below and m_group has to last for the other tests.
    const long long doomed = addGroup(QStringLiteral("Doomed"), m_door);
    AccessCtrlVisitorAppointDetail wizard;
    wizard.BasicStep()->NameEdit()->setText(QStringLiteral("Once Only"));
    wizard.BasicStep()->IdNumberEdit()->setText(QStringLiteral("O-1"));
    wizard.NextButton()->click();
    tickGroups(wizard.PermissionStep(), {doomed});
    // The group goes between the choice and OK: the grant fails.
    auto del = HalvernTest::items({doomed});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
    wizard.OkButton()->click();
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // This wizard is not shown, hence isVisibleTo(): the page in front must still be the
    // permission step.
    QVERIFY(wizard.PermissionStep()->isVisibleTo(&wizard));
    // OK stores the person first and grants the permission afterwards, so the failed grant leaves
    // the visitor in the library. The wizard must remember that id, or a second OK would add the
    // same visitor again.
    QCOMPARE(visitorsNamed(QStringLiteral("Once Only")), 1);
    // OK again modifies the person added: still one, and the wizard closes.
    wizard.OkButton()->click();
    QCOMPARE(visitorsNamed(QStringLiteral("Once Only")), 1);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));

    // Reset returns to adding.
    AccessCtrlVisitorAppointDetail again;
    // Loads a stored visitor by id, which turns the wizard from adding to editing.
    again.OnSearchVisitorAppoint(wizard.BasicStep()->PersonId());
    QCOMPARE(again.BasicStep()->NameEdit()->text(), QStringLiteral("Once Only"));
    QVERIFY(again.BasicStep()->PersonId() != 0);
    again.ResetButton()->click();
    // An id of 0 makes the next OK add a person; a leftover id would overwrite the visitor loaded
    // before.
    QCOMPARE(again.BasicStep()->PersonId(), 0u);
    QVERIFY(again.BasicStep()->NameEdit()->text().isEmpty());
    // An unknown id: an error and both steps empty.
    again.OnSearchVisitorAppoint(0);
    QCOMPARE(said.pops.size(), 3);
    QVERIFY(again.BasicStep()->NameEdit()->text().isEmpty());
}

void AcsVisitorsTest::visitorListSearchesEditsAndSignsOut()
{
    HalvernTest::PageSaid said;
    // Two names contain "Ada" and one does not, so the search below has something to leave out.
    for (const char* n : {"Ada One", "Ada Two", "Bob Three"})
        QVERIFY(addVisitor(n, std::string("ID-") + n, "555", m_group) > 0);
    AccessCtrlVisitorInfo tab;
    tab.resize(1000, 600);
    tab.show();
    tab.SignOutButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select one item."));

    tab.NameEdit()->setText(QStringLiteral("Ada"));
    tab.SearchButton()->click();
    QCOMPARE(condItems(tab.QueryCond()), (QList<QStringList>{{"1", "5", "Ada"}}));
    QCOMPARE(tab.Table()->rowCount(), 2);
    QCOMPARE(tab.PageBar()->GetTotalCount(), 2u);

    // Two checked: one is wanted.
    tab.Table()->SetRowChecked(0, true);
    tab.Table()->SetRowChecked(1, true);
    tab.SignOutButton()->click();
    // The text is the same as for the first refusal, so the count is what proves that a second
    // message came.
    QCOMPARE(said.pops.size(), 2);
    QCOMPARE(said.last(), QStringLiteral("Please select one item."));

    // The row's permission button shows the grant read-only.
    QString shownName;
    // -1 stays if no permission dialog opens, so it cannot be taken for a visitor without groups.
    int shownGroups = -1;
    // The function acts as the operator while a modal dialog is open, and what it returns is the
    // dialog's answer. Each later AnswerDialogs() call in this test replaces it.
    tab.Modal().AnswerDialogs([&](QDialog& d) {
        if (auto* p = qobject_cast<AccessCtrlVisitorPermissionDisplay*>(&d)) {
            shownName = p->Step()->NameEdit()->text();
            CAcsPersonPermissionInfo read;
            p->Step()->GetInfo(read);
            shownGroups = read.groups.size();
        }
        return int(QDialog::Rejected);
    });
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.PermissionButton(0)->click();
    // Column 0 holds the check box and column 1 the visitor's name.
    QCOMPARE(shownName, tab.Table()->item(0, 1)->text());
    QCOMPARE(shownGroups, 1);

    // Edit the second row through the wizard: the list searches again.
    tab.Modal().AnswerDialogs([&](QDialog& d) {
        auto* w = qobject_cast<AccessCtrlVisitorAppointDetail*>(&d);
        if (!w)
            return int(QDialog::Rejected);
        w->BasicStep()->NameEdit()->setText(w->BasicStep()->NameEdit()->text() + " Edited");
        w->NextButton()->click();
        w->OkButton()->click();
        // Passes on the wizard's own result, so the tab learns whether the edit was accepted.
        return w->result();
    });
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Read before the click, because the edit makes the list search again and refill its rows.
    const QString second = tab.Table()->item(1, 1)->text();
    tab.EditButton(1)->click();
    // The order of the rows after the new search is not what is tested, so either row may carry
    // the edited name.
    QVERIFY(tab.Table()->item(0, 1)->text().endsWith(QLatin1String(" Edited"))
            || tab.Table()->item(1, 1)->text().endsWith(QLatin1String(" Edited")));
    // One visitor with the new name: the wizard changed the record and did not add a second.
    QCOMPARE(visitorsNamed(second + QStringLiteral(" Edited")), 1);

    // Sign out the one row ticked with the mouse; the footer follows.
    tab.Table()->SetRowChecked(1, false);
    tab.Table()->SetRowChecked(0, false);
    // The cast makes sure that the click in column 0 landed on a check box.
    QVERIFY(qobject_cast<QCheckBox*>(HalvernTest::clickCell(tab.Table(), 0, 0)));
    QVERIFY(tab.Table()->IsRowChecked(0));
    QVERIFY(!tab.Table()->IsRowChecked(1));
    const QString leaving = tab.Table()->item(0, 1)->text();
    int signOutErrorsSeen = 0;
    tab.Modal().AnswerDialogs([&](QDialog& d) {
        auto* details = qobject_cast<AccessctrlVisitorBasicInfoDisplay*>(&d);
        if (!details)
            return int(QDialog::Rejected);
        // A dialog that is not the sign-out form is rejected, and the row count below then fails
        // because nobody left.
        if (details->OkButton()->text() != QLatin1String("Sign Out") || !details->CancelButton())
            return int(QDialog::Rejected);
        // 1 would mean that the visitor's name can be edited while signing out.
        signOutErrorsSeen = details->Basic()->NameEdit()->isEnabled() ? 1 : 0;
        details->OkButton()->click();
        return details->result();
    });
    tab.SignOutButton()->click();
    QCOMPARE(signOutErrorsSeen, 0);
    // The list still searches for "Ada": two matches less the one signed out.
    QCOMPARE(tab.Table()->rowCount(), 1);
    QVERIFY(tab.Table()->item(0, 1)->text() != leaving);
    QCOMPARE(tab.PageBar()->GetTotalCount(), 1u);
    QCOMPARE(visitorsNamed(leaving), 0);

    // Sign in: the wizard accepted, the list searches again.
    tab.Modal().AnswerDialogs([&](QDialog& d) {
        auto* w = qobject_cast<AccessCtrlVisitorAppointDetail*>(&d);
        // The name contains "Ada", so the new visitor falls within the search still in force and
        // brings the list from one row to two.
        w->BasicStep()->NameEdit()->setText(QStringLiteral("Ada Four"));
        w->BasicStep()->IdNumberEdit()->setText(QStringLiteral("A-4"));
        w->NextButton()->click();
        tickGroups(w->PermissionStep(), {m_group});
        w->OkButton()->click();
        return w->result();
    });
    tab.SignInButton()->click();
    QCOMPARE(tab.Table()->rowCount(), 2);
    QCOMPARE(tab.PageBar()->GetTotalCount(), 2u);

    // A person the library keeps although the call succeeded (an employee)
    // is not reported as signed out: its own result is shown, the dialog stays.
    CAlarmQueryCond staffCond;
    // One employee is enough, whichever comes first.
    staffCond.pageSize = 1;
    CAlarmQueryCondItem staffItem;
    staffItem.condCode = SvcAcs::kCondPersonType;
    staffItem.value = "1";
    staffCond.items.push_back(staffItem);
    std::list<CAcsPersonBasicInfo> staff;
    unsigned int staffTotal = 0;
    QCOMPARE(lib()->AcsFindPersonList(staffCond, staffTotal, staff), 0);
    QVERIFY(!staff.empty());
    CAcsPersonInfo employee;
    // The list entry gives the id only for a lookup: the dialog is given the full record that
    // AcsGetPersonInfo() fills in.
    employee.personId = staff.front().personId;
    QCOMPARE(lib()->AcsGetPersonInfo(employee), 0);
    AccessctrlVisitorBasicInfoDisplay details(AccessctrlVisitorBasicInfoDisplay::MODE_SIGN_OUT);
    details.SetPersonInfo(employee);
    const int popsBefore = said.pops.size();
    details.OkButton()->click();
    QCOMPARE(said.pops.size(), popsBefore + 1);
    QCOMPARE(said.pops.last().first, 0);
    QCOMPARE(details.result(), int(QDialog::Rejected));
    // The viewing mode closes with "Ok" alone and asks the library nothing.
    AccessctrlVisitorBasicInfoDisplay view(AccessctrlVisitorBasicInfoDisplay::MODE_VIEW);
    view.SetPersonInfo(employee);
    QVERIFY(view.CancelButton()->isHidden());
    QCOMPARE(view.OkButton()->text(), QStringLiteral("Ok"));
    view.OkButton()->click();
    QCOMPARE(view.result(), int(QDialog::Accepted));
    QCOMPARE(said.pops.size(), popsBefore + 1);
    // The employee is still stored after the refused sign-out and the viewing dialog.
    QCOMPARE(lib()->AcsGetPersonInfo(employee), 0);

    tab.ResetPage();
    // Resetting empties both the table and the filter, and the page then counts as not searched,
    // which is why the export below is refused.
    QCOMPARE(tab.Table()->rowCount(), 0);
    QVERIFY(tab.NameEdit()->text().isEmpty());
    tab.ExportButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please search first."));
}

void AcsVisitorsTest::visitorExportWritesEveryPage()
{
    HalvernTest::PageSaid said;
    // The names carry an accent, a Chinese character and a comma, and the phone numbers a comma,
    // so the export has to get both encoding and quoting right. The number in the name has two
    // digits: 7 gives "07".
    for (int i = 0; i < 45; ++i)
        QVERIFY(addVisitor(QStringLiteral("Gu\u00e9st \u738b %1, Jr")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .toStdString(),
                           "G-" + std::to_string(i), "555,0" + std::to_string(i), m_group)
                > 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("visitors.csv"));
    // Set on the runner of the process, not on the tab's own. The path is held by reference, so
    // cleanup() has to drop the answer after the test.
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    AccessCtrlVisitorInfo tab;
    tab.NameEdit()->setText(QStringLiteral("Gu\u00e9st"));
    tab.SearchButton()->click();
    QCOMPARE(tab.PageBar()->GetTotalCount(), 45u);

    QMutex mutex;
    QList<int> progress;
    QList<int> outcomes;
    connect(&tab, &AccessCtrlVisitorInfo::exportEnded, this, [&](int o) { outcomes << o; });
    tab.ExportButton()->click();
    // The thread object is there once the first export has begun. The first run serves to get hold
    // of it; the second is the one whose progress is recorded.
    QVERIFY(tab.ExportThread());
    QTRY_COMPARE(outcomes.size(), 1);
    outcomes.clear();
    connect(
        tab.ExportThread(), &SuperExportThread::sig_progress, this,
        [&](int p) {
            // The direct connection runs this in the export thread while the test reads the list
            // in its own, so both sides take the lock.
            QMutexLocker lock(&mutex);
            progress << p;
        },
        Qt::DirectConnection);
    // A second run on the same thread, watched from its start.
    tab.ExportButton()->click();
    QTRY_COMPARE(outcomes, QList<int>{SuperExportThread::EXPORT_DONE});
    {
        QMutexLocker lock(&mutex);
        // 20 of 45 rows are 44 per cent and 40 of 45 are 88, with fractions dropped; the last rows
        // bring it to 100. Starting at 0, that makes four reports.
        QCOMPARE(progress, (QList<int>{0, 44, 88, 100}));
    }
    const QStringList lines = readCsv(path);
    // One header and 45 visitors.
    QCOMPARE(lines.size(), 46);
    QCOMPARE(lines.first(),
             QStringLiteral("Visitor's Name,Organization,Phone No.,Person to Visit,Department"));
    // The commas stay inside their quoted fields.
    QVERIFY(lines.contains(QStringLiteral("\"Gu\u00e9st \u738b 07, Jr\",Acme,\"555,07\",,")));

    // A stopped export leaves no file and says so.
    QFile::remove(path);
    // The outcomes of the earlier runs have to go, or the wait below would end at once.
    outcomes.clear();
    tab.ExportButton()->click();
    tab.OnStopExport();
    QTRY_COMPARE(outcomes.size(), 1);
    // The export runs in its own thread and may be done before it notices the stop. Which of the
    // two happens is a matter of timing, so the checks on the missing file apply only if it was
    // stopped.
    if (outcomes.first() == SuperExportThread::EXPORT_STOPPED) {
        QCOMPARE(said.last(), QStringLiteral("Export stopped. No file was written."));
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!said.pops.contains(qMakePair(0, QStringLiteral("Export finished."))));
}

void AcsVisitorsTest::departmentTreeGivesLeafNames()
{
    CAccessctrlAttendanceDep panel;
    panel.show();
    QList<TreeItem*> all;
    panel.Model()->GetAllItems(nullptr, all);
    QCOMPARE(all.size(), 4); // the root and three departments
    TreeItem* root = nullptr;
    QList<TreeItem*> leaves;
    // The tree has two levels, so the one item with children is the root and the others are the
    // departments.
    for (TreeItem* i : all)
        if (i->HasChildren())
            root = i;
    leaves.clear();
    for (TreeItem* i : all)
        if (!i->HasChildren())
            leaves << i;
    QVERIFY(root);
    QCOMPARE(leaves.size(), 3);
    QVERIFY(panel.GetCheckedDeptNames().isEmpty());
    // The root ticks its departments: only their names count.
    panel.Model()->setData(panel.Model()->IndexOfItem(root), Qt::Checked, Qt::CheckStateRole);
    QStringList names;
    for (TreeItem* l : leaves)
        names << l->bean.name;
    // Four items are checked but three names come back: the root's own is left out. Splitting at
    // commas works because these three names contain none.
    QCOMPARE(panel.GetCheckedDeptNames().split(QLatin1Char(',')).size(), 3);
    for (const QString& n : names)
        QVERIFY(panel.GetCheckedDeptNames().contains(n));

    // A new department with a comma arrives with the organisation event,
    // and the checks stay.
    QVERIFY(svc::core().store().write([&](sqlite3* db) {
        // The row goes straight into the store under the root, and the event is delivered by hand
        // below.
        svc::Statement st(db, "INSERT INTO orgs(parent_id, type, name, sort) VALUES(?, 6, "
                              "'Research, East', 9)");
        st.bind(1, TreeIdToInt64(root->bean.id));
        // The function given to write() reports success as 0, and the check outside expects that
        // value.
        return st.exec() ? 0 : 1;
    }) == 0);
    CAccessCtrlAttendance tab;
    tab.show();
    // This tab has a tree model of its own, so the item from the other panel cannot be used in it.
    // Only the id is common to both, and the index is looked up by it.
    tab.Departments()->Model()->setData(
        tab.Departments()->Model()->FindIndexById(
            QVariant::fromValue<qlonglong>(TreeIdToInt64(leaves.first()->bean.id)), TREE_NODE_ORG),
        Qt::Checked, Qt::CheckStateRole);
    HalvernTest::deliverEvent(&tab, CEventBean(SvcEvent::ORG_STRUCTURE_CHANGED));
    QList<TreeItem*> after;
    tab.Departments()->Model()->GetAllItems(nullptr, after);
    // The four items from before and the added department.
    QCOMPARE(after.size(), 5);
    // The check has to be carried over by id when the tree is rebuilt; exactly the one name ticked
    // before must come back.
    QCOMPARE(tab.Departments()->GetCheckedDeptNames(), leaves.first()->bean.name);
    // cleanup() does not restore departments, and the site is shared with the tests that follow.
    QVERIFY(svc::core().store().write([&](sqlite3* db) {
        svc::Statement st(db, "DELETE FROM orgs WHERE name = 'Research, East'");
        return st.exec() ? 0 : 1;
    }) == 0);
}

void AcsVisitorsTest::attendanceQuickRanges_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("start");
    QTest::newRow("today") << 0 << QDate(2023, 3, 10);
    // Today counts as one of the days: 4 to 10 March are seven.
    QTest::newRow("last 7 days") << 2 << QDate(2023, 3, 4);
    // 9 to 28 February are 20 days and 1 to 10 March another 10.
    QTest::newRow("last 30 days") << 3 << QDate(2023, 2, 9);
}

void AcsVisitorsTest::attendanceQuickRanges()
{
    QFETCH(int, preset);
    QFETCH(QDate, start);
    CAccessCtrlAttendance tab;
    // The day is passed in, so the expected dates do not depend on when the test runs.
    tab.ApplyQuickRange(preset, QDate(2023, 3, 10));
    QCOMPARE(tab.StartEdit()->dateTime(), QDateTime(start, QTime(0, 0)));
    // The range ends at midnight after the last day, so that day is covered in full.
    QCOMPARE(tab.EndEdit()->dateTime(), QDateTime(QDate(2023, 3, 11), QTime(0, 0)));
    // Pressing the button (any mouse button) sets today's range; a click
    // also checks it alone.
    QPushButton* b = tab.QuickButton(preset);
    QTest::mousePress(b, Qt::RightButton);
    QTest::mouseRelease(b, Qt::RightButton);
    // Qt buttons change their checked state on the left button only, while the range has already
    // been set by the press.
    QVERIFY(!b->isChecked());
    QCOMPARE(tab.EndEdit()->date(), QDate::currentDate().addDays(1));
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    for (int other : {0, 2, 3})
        if (other != preset)
            QVERIFY(!tab.QuickButton(other)->isChecked());
}

void AcsVisitorsTest::attendanceSearchDetailAndExport()
{
    HalvernTest::PageSaid said;
    CAccessCtrlAttendance tab;
    tab.resize(1200, 700);
    tab.show();
    tab.EndEdit()->setDateTime(tab.StartEdit()->dateTime());
    tab.SearchButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));

    tab.ApplyQuickRange(2, QDate::currentDate());
    tab.NameEdit()->setText(QStringLiteral("Anna Berg 3"));
    // A space is not treated as an empty field: it goes into the query as a condition, and no
    // person number matches it, hence no rows. Clearing the field removes the condition.
    tab.NumberEdit()->setText(QStringLiteral(" "));
    tab.SearchButton()->click();
    const QString f = QString::number(tab.StartEdit()->dateTime().toSecsSinceEpoch());
    const QString t = QString::number(tab.EndEdit()->dateTime().toSecsSinceEpoch());
    // The order is fixed: start, end, name, number. Code 5 is the time, with operator 3 for the
    // start and 4 for the end; code 32 is the person number.
    QCOMPARE(condItems(tab.QueryCond()),
             (QList<QStringList>{
                 {"5", "3", f}, {"5", "4", t}, {"1", "5", "Anna Berg 3"}, {"32", "5", " "}}));
    QCOMPARE(tab.Rows().size(), 0);
    tab.NumberEdit()->clear();
    tab.SearchButton()->click();
    // A whole day of the simulated employee (today's may still be open).
    int row = 0;
    while (row < tab.Rows().size()
           && tab.Rows().at(row).date
                  == QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
        ++row;
    // The loop may run off the end if the rows are all from today, so this check has to come
    // before at(row).
    QVERIFY(row < tab.Rows().size());
    // A copy, because the search for the export below replaces the rows.
    const CAttendanceRecord day = tab.Rows().at(row);

    // The day's passages of that person give first in, last out and the time between.
    CAlarmQueryCond cond;
    cond.pageSize = 50;
    const QDate date = QDate::fromString(day.date, QStringLiteral("yyyy-MM-dd"));
    for (const QStringList& i : QList<QStringList>{
             {"5", "3", QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch())},
             {"5", "4", QString::number(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch())},
             {"32", "5", day.personNumber}}) {
        CAlarmQueryCondItem it;
        it.condCode = i[0].toInt();
        it.opCode = i[1].toInt();
        it.value = i[2].toStdString();
        cond.items.push_back(it);
    }
    std::list<CAcsPersonInoutRrecord> passages;
    unsigned int total = 0;
    QCOMPARE(lib()->AcsFindInoutRecord(cond, passages, total), 0);
    // Starting values for a minimum and a maximum: the first passage in each direction replaces
    // them. If still unchanged, that direction did not occur.
    unsigned int firstIn = UINT_MAX;
    unsigned int lastOut = 0;
    for (const CAcsPersonInoutRrecord& p : passages) {
        // Direction 0 is an entry; anything else is taken as leaving.
        if (p.direction == 0)
            firstIn = qMin(firstIn, p.time);
        else
            lastOut = qMax(lastOut, p.time);
    }
    // With either value missing, the subtraction below would give a meaningless number.
    QVERIFY(firstIn != UINT_MAX && lastOut > 0);
    // The duration is the whole span in seconds, with absences in between not taken off. In at
    // 08:00, out at 12:00, in at 13:00 and out at 17:00 gives 32400, nine hours.
    QCOMPARE(day.duration, int(lastOut - firstIn));
    QVERIFY(day.firstIn.contains(QDateTime::fromSecsSinceEpoch(firstIn).toString("hh:mm:ss")));
    QVERIFY(day.lastOut.contains(QDateTime::fromSecsSinceEpoch(lastOut).toString("hh:mm:ss")));
    std::string duration;
    // Column 7 must show the same number of seconds in the form this helper gives.
    CCommonUtil::SecCountToString2(day.duration, duration);
    QCOMPARE(tab.View()->model()->index(row, 7).data().toString(),
             QString::fromStdString(duration));

    // A press in the detail column opens that person-day.
    int opened = 0;
    QStringList detailRows; // "No.|Date" of each row the dialog lists
    QString detailName;
    tab.Modal().AnswerDialogs([&](QDialog& d) {
        auto* detail = qobject_cast<CAccessctrlAttendanceDetail*>(&d);
        ++opened;
        // For a dialog of another kind the cast gives null and the loop does not run, so the lists
        // stay empty and the comparisons fail instead of the test crashing.
        for (int r = 0; detail && r < detail->Table()->rowCount(); ++r)
            detailRows << detail->Table()->item(r, 0)->text() + QLatin1Char('|')
                              + detail->Table()->item(r, 1)->text();
        detailName = detail ? detail->NameLabel()->text() : QString();
        return 0;
    });
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    const QRect cell = tab.View()->visualRect(tab.View()->model()->index(row, 8));
    // The view gets its mouse events through the viewport, whose coordinates visualRect() uses.
    // Two pixels in from the corner is inside the cell.
    QTest::mouseClick(tab.View()->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(2, 2));
    QCOMPARE(opened, 1);
    QCOMPARE(detailName, day.name);
    QStringList expected;
    // The dialog lists one row for each passage of that day, numbered from 1, all with the same
    // date.
    for (int r = 0; r < int(passages.size()); ++r)
        expected << QString::number(r + 1) + QLatin1Char('|') + day.date;
    QCOMPARE(detailRows, expected);
    // Below the last row nothing opens.
    QTest::mouseClick(tab.View()->viewport(), Qt::LeftButton, {},
                      QPoint(cell.center().x(), tab.View()->viewport()->height() - 2));
    QCOMPARE(opened, 1);

    // Export every person-day of the search; each data line ends with a comma.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attendance.csv"));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    // Without the name the search covers the other employees too and yields far more person-days.
    tab.NameEdit()->clear();
    tab.SearchButton()->click();
    // The total of the search, taken before the export, is what the number of lines in the file is
    // measured against.
    const quint32 days = tab.PageBar()->GetTotalCount();
    QVERIFY(days > 20);
    QList<int> outcomes;
    connect(&tab, &CAccessCtrlAttendance::exportEnded, this, [&](int o) { outcomes << o; });
    tab.ExportButton()->click();
    QTRY_COMPARE(outcomes, QList<int>{SuperExportThread::EXPORT_DONE});
    const QStringList lines = readCsv(path);
    // One line for each person-day and one for the header.
    QCOMPARE(lines.size(), int(days) + 1);
    QCOMPARE(lines.first(),
             QStringLiteral("Date,Name,Person ID,Department,Door,First In,Last Out,Duration"));
    // Each line has the header's eight fields, none empty after the last.
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(!lines[i].endsWith(QLatin1Char(',')) && lines[i].count(QLatin1Char(',')) == 7,
                 qPrintable(lines[i]));

    // Resetting also forgets the search, so the page refuses to export although it has just
    // written a file.
    tab.ResetPage();
    tab.ExportButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please search first."));
}

HALVERN_TEST_MAIN(AcsVisitorsTest)
#include "tst_acs_visitors.moc"
