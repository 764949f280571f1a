// The steps of the monitoring tasks over devices as an operator works them:
// the chosen faces with their delete buttons and the 32-face cap, the device
// step with the cameras' remaining room and the five-device cap, the
// information step's checks, the wizard from Next to the stored task, and
// the edit dialog of a stored task.

#include "face/face_config_sel_lib.h"
#include "face/face_config_wizard.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_model.h"
#include "face_pictures.h"
#include "face_site.h"
#include "page_said.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace FaceTest;

namespace {

CFaceInfo face(long long id, const char* name)
{
    CFaceInfo f;
    f.id = id;
    f.name = name;
    return f;
}

QStringList rowNames(TreeModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->ItemOf(model->index(r, 0))->bean.name;
    return out;
}

int progress()
{
    int percent = -1;
    return HalvernTest::lib()->FaceGetTaskProgress(percent) == 0 ? percent : -1;
}

} // namespace

class FaceConfigWizardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenFacesDeleteButton();
    void pickingCapsAtThirtyTwo();
    void pickingAsksAboutUnaddedChecks();
    void selectFaceStepRoundTrip();
    void deviceStepShowsRoomAndCaps();
    void deviceStepFixed();
    void informationChecks_data();
    void informationChecks();
    void wizardAddsTheTask();
    void editDialogKeepsTheTask();
    void cleanupTestCase();

private:
    void checkRows(FaceLibForm* lib, int count);
    // The device's node (device and organisation ids may coincide, so the
    // kind is matched on the way down).
    static QModelIndex deviceIndex(FaceConfigChnPanel* panel, DEV_ID dev,
                                   const QModelIndex& parent = QModelIndex())
    {
        TreeModel* model = panel->Model();
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex idx = model->index(r, 0, parent);
            const TreeItem* item = model->ItemOf(idx);
            if (item && item->bean.kind == TREE_NODE_DEVICE && item->bean.id.toLongLong() == dev)
                return idx;
            const QModelIndex below = deviceIndex(panel, dev, idx);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    static QString deviceText(FaceConfigChnPanel* panel, DEV_ID dev)
    {
        const TreeItem* item = panel->Model()->ItemOf(deviceIndex(panel, dev));
        return item ? item->bean.name : QString();
    }

    COMMON_ID m_many = -1;   // 40 persons
    COMMON_ID m_twelve = -1; // 12 persons
    COMMON_ID m_empty = -1;
    QList<DEV_ID> m_faceCams; // the six face cameras
};

void FaceConfigWizardTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 8},
                            {"OfflineCameras", 3},
                            {"FaceMonitorCapacity", 20},
                            {"FaceMemberMs", 1}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    for (const char* name :
         {"Camera 01", "Camera 02", "Camera 03", "Camera 05", "Camera 06", "Camera 07"})
        m_faceCams << deviceNamed(name);
    m_many = addLib(m_faceCams[0], QStringLiteral("Many"));
    m_twelve = addLib(m_faceCams[0], QStringLiteral("Twelve"));
    m_empty = addLib(m_faceCams[0], QStringLiteral("Empty"));
    std::list<CFaceInfo> faces;
    for (int i = 1; i <= 40; ++i) {
        CFaceInfo f;
        f.name = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        f.picture.bytes = HalvernTest::pictureOfSize(12000);
        faces.push_back(f);
    }
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->BatchAddFace(m_many, faces, results), 0);
    for (int i = 0; i < 12; ++i)
        QVERIFY(addPerson(m_twelve, "Twelve member"));
}

void FaceConfigWizardTest::cleanupTestCase()
{
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);
    stopSite();
}

// Checks the first rows of the library page's member table.
void FaceConfigWizardTest::checkRows(FaceLibForm* lib, int count)
{
    for (int r = 0; r < count; ++r)
        lib->Model()->setData(lib->Model()->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

void FaceConfigWizardTest::chosenFacesDeleteButton()
{
    FaceMonitorList list;
    list.SetMembers({face(1, "Ann"), face(2, "Bo"), face(1, "Ann"), face(3, "Cy")});
    QCOMPARE(rowNames(list.Model()), QStringList({"Ann", "Bo", "Ann", "Cy"}));
    auto* view = list.findChild<TreeViewEx*>();
    // A press beside the buttons changes nothing; the delete button of either
    // "Ann" row takes both.
    emit view->click_left_button(-1, list.Model()->index(0, 0));
    QCOMPARE(list.Model()->rowCount(), 4);
    emit view->click_left_button(0, list.Model()->index(2, 0));
    QList<CFaceInfo> left;
    list.GetMembers(left);
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0].name, std::string("Bo"));
    QCOMPARE(left[1].name, std::string("Cy"));
    QCOMPARE(rowNames(list.Model()), QStringList({"Bo", "Cy"}));
    list.SetMembers({});
    QCOMPARE(list.Model()->rowCount(), 0);
}

void FaceConfigWizardTest::pickingCapsAtThirtyTwo()
{
    HalvernTest::PageSaid said;
    FaceSelMemberDlg dlg;
    emit dlg.Library()->LibList()->query_lib(m_many);
    QTRY_VERIFY(dlg.Library()->Model()->rowCount() >= 5);
    // Thirty listed already (ids that are not on the page).
    QList<CFaceInfo> thirty;
    for (int i = 0; i < 30; ++i)
        thirty << face(900000 + i, "Listed");
    dlg.SetMembers(thirty);
    checkRows(dlg.Library(), 3);
    dlg.AddButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Up to 32 faces are allowed."));
    QList<CFaceInfo> now;
    dlg.GetMembers(now);
    QCOMPARE(now.size(), 30);
    // Two fit; the checks are cleared after the add.
    dlg.Library()->UncheckAll();
    checkRows(dlg.Library(), 2);
    dlg.AddButton()->click();
    dlg.GetMembers(now);
    QCOMPARE(now.size(), 32);
    QList<CFaceInfo> checked;
    dlg.Library()->GetCheckedMembers(checked);
    QVERIFY(checked.isEmpty());
    // Adding them again adds no duplicate, and at 32 anything new is refused.
    checkRows(dlg.Library(), 2);
    dlg.AddButton()->click();
    dlg.GetMembers(now);
    QCOMPARE(now.size(), 32);
    checkRows(dlg.Library(), 3);
    said.pops.clear();
    dlg.AddButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Up to 32 faces are allowed."));
}

void FaceConfigWizardTest::pickingAsksAboutUnaddedChecks()
{
    HalvernTest::PageSaid said;
    FaceSelMemberDlg dlg;
    emit dlg.Library()->LibList()->query_lib(m_many);
    QTRY_VERIFY(dlg.Library()->Model()->rowCount() >= 2);
    checkRows(dlg.Library(), 1);
    said.answer = 2;
    dlg.OkButton()->click();
    QCOMPARE(said.questions.last(),
             QStringLiteral("The selected face(s) are not added to the monitoring list. Do you "
                            "want to cancel the selection and continue the current operation?"));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QList<CFaceInfo> checked;
    dlg.Library()->GetCheckedMembers(checked);
    QCOMPARE(checked.size(), 1);
    said.answer = 1;
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QList<CFaceInfo> chosen;
    dlg.GetMembers(chosen);
    QVERIFY(chosen.isEmpty());
}

void FaceConfigWizardTest::selectFaceStepRoundTrip()
{
    FaceConfigSelFace step;
    CFaceTaskInfo empty;
    empty.libId = 77;
    step.GetSelectedFaces(empty);
    QCOMPARE(empty.libId, 0LL);
    QVERIFY(empty.members.empty());
    step.SetSelectedFaces({{12, "Twelve"}, {5, "Five"}});
    int count = 0;
    step.GetSelectedFaceCount(count);
    QCOMPARE(count, 2);
    CFaceTaskInfo back;
    step.GetSelectedFaces(back);
    QCOMPARE(int(back.members.size()), 2);
    QCOMPARE(back.members.begin()->first, 5LL);
    QCOMPARE(rowNames(step.Chosen()->Model()), QStringList({"Five", "Twelve"}));
}

void FaceConfigWizardTest::deviceStepShowsRoomAndCaps()
{
    // Seven persons watched on Camera 01, which holds 20.
    CFaceTaskInfo t;
    t.name = "Seven";
    {
        unsigned int total = 0;
        QList<CFaceInfo> persons;
        CAlarmQueryCond cond;
        cond.pageSize = 7;
        QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_many, cond, total, persons), 0);
        QCOMPARE(persons.size(), 7);
        for (const CFaceInfo& p : persons)
            t.members[p.id] = p.name;
    }
    t.devIds = {m_faceCams[0]};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(-1, t), 0);
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);

    HalvernTest::PageSaid said;
    FaceConfigDevice step(false);
    // Every face camera, offline ones too; each with the room it has left.
    QTRY_COMPARE_WITH_TIMEOUT(
        deviceText(step.Panel(), m_faceCams[0]),
        QStringLiteral("Camera 01(Remaining capacity for face monitoring: 13)"), 5000);
    QCOMPARE(deviceText(step.Panel(), m_faceCams[1]),
             QStringLiteral("Camera 02(Remaining capacity for face monitoring: 20)"));
    for (DEV_ID dev : m_faceCams)
        QVERIFY(deviceIndex(step.Panel(), dev).isValid());
    QVERIFY(!deviceIndex(step.Panel(), deviceNamed("Camera 04")).isValid());

    step.SetFaceCount(-1);
    step.SetFaceCount(3);
    QVERIFY(step.CountLabel()->isHidden());
    QCOMPARE(step.CountLabel()->text(), QStringLiteral("Face(s) selected: 3."));
    QCOMPARE(step.NumberLabel()->text(), QStringLiteral("3"));

    // Nothing ticked, five, six.
    QWidget host;
    HalvernTest::PopCollector pops(&host);
    CFaceTaskInfo task;
    QVERIFY(!step.GetTaskInfo(task));
    QTRY_VERIFY(pops.shown().contains(QStringLiteral("Please select at least one device.")));
    TreeModel* model = step.Panel()->Model();
    for (int i = 0; i < 5; ++i)
        model->setData(deviceIndex(step.Panel(), m_faceCams[i]), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(step.GetTaskInfo(task));
    QCOMPARE(int(task.devIds.size()), 5);
    model->setData(deviceIndex(step.Panel(), m_faceCams[5]), Qt::Checked, Qt::CheckStateRole);
    CFaceTaskInfo six;
    QVERIFY(!step.GetTaskInfo(six));
    QCOMPARE(said.last(), QStringLiteral("Up to 5 devices allowed."));

    std::list<CBatchTaskResult> items(1);
    items.front().lId = t.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

void FaceConfigWizardTest::deviceStepFixed()
{
    HalvernTest::PageSaid said;
    FaceConfigDevice step(true);
    // A task without devices changes nothing.
    step.SetTaskInfo(CFaceTaskInfo());
    QCOMPARE(step.Heading()->text(), QStringLiteral("Select Monitoring Device"));
    // A library task's devices are shown alone and kept as they are.
    CFaceTaskInfo stored;
    stored.libId = m_twelve;
    stored.devIds = {m_faceCams[1], m_faceCams[2]};
    step.SetTaskInfo(stored);
    QCOMPARE(step.Heading()->text(), QStringLiteral("Selected Device"));
    QTRY_VERIFY(deviceIndex(step.Panel(), m_faceCams[1]).isValid()
                && !deviceIndex(step.Panel(), m_faceCams[0]).isValid());
    CFaceTaskInfo out;
    out.devIds = {12345};
    QVERIFY(step.GetTaskInfo(out));
    QCOMPARE(out.devIds, stored.devIds);
}

void FaceConfigWizardTest::informationChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("object"); // 0 nothing chosen, 1 library Twelve, 2 face radio, empty
    QTest::addColumn<QString>("said");
    QTest::newRow("no name") << QString() << 1 << "Please enter a task name.";
    QTest::newRow("no name, no library") << QString() << 0 << "Please enter a task name.";
    QTest::newRow("no library") << "Gate" << 0
                                << "Please select at least one face library or one face.";
    QTest::newRow("no faces") << "Gate" << 2
                              << "Please select at least one face library or one face.";
    QTest::newRow("library") << "Gate" << 1 << "";
}

void FaceConfigWizardTest::informationChecks()
{
    QFETCH(QString, name);
    QFETCH(int, object);
    QFETCH(QString, said);
    HalvernTest::PageSaid pops;
    FaceConfigInfo step;
    QVERIFY(step.MatchRadio()->isChecked());
    QVERIFY(step.LibRadio()->isChecked());
    QCOMPARE(step.Stack()->currentIndex(), 0);
    QCOMPARE(step.HelpButton()->toolTip().count('\n'), 1);
    step.NameEdit()->setText(name);
    if (object == 1) {
        QListWidget* list = step.LibStep()->LibraryList();
        for (int i = 0; i < list->count(); ++i) {
            auto* radio = list->itemWidget(list->item(i))->findChild<QRadioButton*>();
            if (list->itemWidget(list->item(i))
                    ->findChildren<QLabel*>()
                    .last()
                    ->text()
                    .startsWith("Twelve"))
                radio->click();
        }
    } else if (object == 2) {
        step.FaceRadio()->click();
        QCOMPARE(step.Stack()->currentIndex(), 1);
    }
    CFaceTaskInfo task;
    const bool ok = step.GetTaskInfo(task);
    QCOMPARE(ok, said.isEmpty());
    QCOMPARE(pops.last(), said);
    if (ok) {
        QCOMPARE(task.libId, m_twelve);
        QCOMPARE(task.monitorType, int(MONITOR_TYPE_MATCH));
        QCOMPARE(task.end - task.start, 86399);
        const QDateTime start = QDateTime::fromSecsSinceEpoch(task.start);
        QCOMPARE(start.time(), QTime(0, 0, 0));
        QVERIFY(start.date() == QDate::currentDate()
                || start.date() == QDate::currentDate().addDays(-1));
        // A page built on an earlier day keeps that day's period, however
        // late the task is finished.
        const auto edits = step.findChildren<CustomDateTimeEdit*>();
        QCOMPARE(edits.size(), 2);
        const QDateTime from(QDate(2020, 1, 1), QTime(0, 0, 0));
        const QDateTime to(QDate(2020, 1, 1), QTime(23, 59, 59));
        edits.at(0)->setDateTime(from);
        edits.at(1)->setDateTime(to);
        CFaceTaskInfo later;
        QVERIFY(step.GetTaskInfo(later));
        QCOMPARE(later.start, int(from.toSecsSinceEpoch()));
        QCOMPARE(later.end, int(to.toSecsSinceEpoch()));
        int count = -1;
        step.GetFaceCount(count);
        QCOMPARE(count, 12);
        // "Face" then "Face Library" again drops the library chosen.
        step.FaceRadio()->click();
        step.LibRadio()->click();
        CFaceTaskInfo again;
        QVERIFY(!step.GetTaskInfo(again));
    }
}

void FaceConfigWizardTest::wizardAddsTheTask()
{
    HalvernTest::PageSaid said;
    FaceConfigDialog dlg;
    QVERIFY(dlg.PrevButton()->isHidden() && dlg.OkButton()->isHidden());
    dlg.NextButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter a task name."));
    QCOMPARE(dlg.Stack()->currentIndex(), 0);
    dlg.InfoStep()->NameEdit()->setText(QStringLiteral("Über Tor"));
    dlg.InfoStep()->NoMatchRadio()->click();
    QListWidget* list = dlg.InfoStep()->LibStep()->LibraryList();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemWidget(list->item(i))
                ->findChildren<QLabel*>()
                .last()
                ->text()
                .startsWith("Twelve"))
            list->itemWidget(list->item(i))->findChild<QRadioButton*>()->click();
    dlg.NextButton()->click();
    QCOMPARE(dlg.Stack()->currentIndex(), 1);
    QVERIFY(!dlg.PrevButton()->isHidden() && !dlg.OkButton()->isHidden());
    QVERIFY(dlg.NextButton()->isHidden());
    QCOMPARE(dlg.DeviceStep()->CountLabel()->text(), QStringLiteral("Face(s) selected: 12."));
    QCOMPARE(dlg.DeviceStep()->NumberLabel()->text(), QStringLiteral("12"));
    // Back and on again keeps the ticks.
    TreeModel* model = dlg.DeviceStep()->Panel()->Model();
    model->setData(deviceIndex(dlg.DeviceStep()->Panel(), m_faceCams[1]), Qt::Checked,
                   Qt::CheckStateRole);
    dlg.PrevButton()->click();
    QCOMPARE(dlg.Stack()->currentIndex(), 0);
    dlg.NextButton()->click();
    QSignalSpy started(&dlg, &FaceConfigDialog::task_start);
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("Über Tor"));
    const long long id = started.first().at(1).toLongLong();
    CFaceTaskInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(id, stored), 0);
    QCOMPARE(stored.name, std::string("Über Tor"));
    QCOMPARE(stored.monitorType, int(MONITOR_TYPE_NOT_MATCH));
    QCOMPARE(stored.devIds, std::list<long long>{m_faceCams[1]});
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

void FaceConfigWizardTest::editDialogKeepsTheTask()
{
    HalvernTest::PageSaid said;
    // A single-face task over Camera 02 with a threshold the dialog does not show.
    CFaceTaskInfo t;
    t.name = "Faces";
    {
        unsigned int total = 0;
        QList<CFaceInfo> persons;
        CAlarmQueryCond cond;
        cond.pageSize = 2;
        QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_many, cond, total, persons), 0);
        t.members.clear();
        for (const CFaceInfo& p : persons)
            t.members[p.id] = p.name;
    }
    t.threshold = 66;
    t.monitorType = MONITOR_TYPE_NOT_MATCH;
    t.start = 100;
    t.end = 200;
    t.devIds = {m_faceCams[1]};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(-1, t), 0);
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);

    FaceConfigModify dlg(t.id);
    QVERIFY(dlg.NoMatchRadio()->isChecked() && dlg.MatchRadio()->isHidden());
    QVERIFY(dlg.FaceRadio()->isChecked() && dlg.LibRadio()->isHidden());
    QCOMPARE(dlg.FaceStep()->Chosen()->Model()->rowCount(), 2);
    QCOMPARE(dlg.DeviceStep()->CountLabel()->text(), QStringLiteral("Face(s) selected: 2."));
    dlg.NameEdit()->setText(QStringLiteral("Faces renamed"));
    QSignalSpy started(&dlg, &FaceConfigModify::task_start);
    dlg.OkButton()->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("Faces renamed"));
    CFaceTaskInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(t.id, stored), 0);
    QCOMPARE(stored.name, std::string("Faces renamed"));
    QCOMPARE(stored.threshold, 66);
    QCOMPARE(stored.monitorType, int(MONITOR_TYPE_NOT_MATCH));
    QCOMPARE(int(stored.members.size()), 2);
    QCOMPARE(stored.devIds, std::list<long long>{m_faceCams[1]});
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);

    // Emptied faces are refused.
    FaceConfigModify emptied(t.id);
    emptied.FaceStep()->SetSelectedFaces({});
    emptied.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one face library or one face."));

    // A stored period that does not run forwards cannot be saved.
    CFaceTaskInfo backwards = stored;
    backwards.start = 500;
    backwards.end = 500;
    QCOMPARE(HalvernTest::lib()->FaceModifyTaskInfo(backwards), 0);
    QTRY_COMPARE_WITH_TIMEOUT(progress(), 100, 20000);
    FaceConfigModify equal(t.id);
    equal.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = t.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

HALVERN_TEST_MAIN(FaceConfigWizardTest)
#include "tst_face_config_wizard.moc"
