// The face monitoring-task page as an operator works it: choose a channel in
// the tree, read its tasks, add, edit, copy, switch and delete them through
// the buttons, follow the configuration run to its report, page through a
// task's members and send inactive ones again; and the two-level tables'
// buttons under the mouse.

#include "dialogs/progress_bar_dialog.h"
#include "event_recorder.h"
#include "face/face_config_chn_dlg.h"
#include "face/face_config_form.h"
#include "face/face_config_result.h"
#include "face/face_lib_list.h"
#include "face/face_task_tables.h"
#include "face_pictures.h"
#include "face_site.h"
#include "fake_clock.h"
#include "imports/face_lib_member_dlg.h"
#include "page_said.h"
#include "skin/txt_err_code.h"
#include "skin_switch.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace FaceTest;

namespace {

// Runs `act` on the next modal dialog of type D once it is shown.
template<typename D> void onNextDialog(std::function<void(D*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(d);
                return;
            }
    });
    poll->start();
}

// A task table cell's text as the operator reads it.
QString cellText(QTableWidget* table, int row, int column)
{
    auto* item = dynamic_cast<TableWidgetItemEx*>(table->item(row, column));
    return item ? item->GetText() : QString();
}

// The row of a task in the task table; -1 when it is not listed.
int rowOfTask(QTableWidget* table, long long id)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong() == id)
            return r;
    return -1;
}

} // namespace

class FaceConfigFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheChosenChannelsTasks();
    void addAndEditThroughTheDialog();
    void taskDialogChecks_data();
    void taskDialogChecks();
    void addRefusals();
    void deleteCheckedAndSingle();
    void switchingFollowsTheRunToItsReport();
    void failedDevicesAndRetry();
    void membersPageAndRemonitor();
    void failedPollEndsTheRun();
    void operationButtons_data();
    void operationButtons();
    void copyDialogOffersOtherChannelsOnly();
    void switchShowsTheRowsGround_data();
    void switchShowsTheRowsGround();
    void cleanupTestCase();

private:
    void choose(FaceConfigForm& page, long long channel);
    long long addTask(long long chn, const std::string& name, COMMON_ID lib, int type = 0);
    void finishRun();

    std::unique_ptr<HalvernTest::FakeClock> m_clock;
    DEV_ID m_cam1 = -1, m_cam2 = -1, m_cam3 = -1;
    long long m_chn1 = -1, m_chn2 = -1, m_chn3 = -1;
    COMMON_ID m_staff = -1;  // 26 persons, Camera 01
    COMMON_ID m_guests = -1; // 2 persons, Camera 01
};

void FaceConfigFormTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 4},
                            {"OfflineCameras", 3},
                            {"FaceMonitorCapacity", 100},
                            {"FaceMemberMs", 10}});
    m_clock = std::make_unique<HalvernTest::FakeClock>();
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = deviceNamed("Camera 01");
    m_cam2 = deviceNamed("Camera 02");
    m_cam3 = deviceNamed("Camera 03");
    m_chn1 = HalvernTest::firstChannelOf("Camera 01");
    m_chn2 = HalvernTest::firstChannelOf("Camera 02");
    m_chn3 = HalvernTest::firstChannelOf("Camera 03");
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_cam3 > 0 && m_chn1 > 0 && m_chn2 > 0);
    m_staff = addLib(m_cam1, QStringLiteral("Staff"));
    m_guests = addLib(m_cam1, QStringLiteral("Guests"));
    std::list<CFaceInfo> faces;
    for (int i = 1; i <= 26; ++i) {
        CFaceInfo f;
        f.name = QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        f.picture.bytes = HalvernTest::pictureOfSize(12000);
        faces.push_back(f);
    }
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->BatchAddFace(m_staff, faces, results), 0);
    QVERIFY(addPerson(m_guests, "Visitor A"));
    QVERIFY(addPerson(m_guests, "Visitor B"));
}

void FaceConfigFormTest::cleanupTestCase()
{
    finishRun();
    stopSite();
    m_clock.reset();
}

// Lets the cameras finish the run under way.
void FaceConfigFormTest::finishRun()
{
    m_clock->allowThreads(100000000);
    int percent = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        HalvernTest::lib()->FaceGetTaskProgress(percent) == 0 && percent == 100, 10000);
    m_clock->holdThreads();
}

// Makes the channel current in the page's tree as a click would.
void FaceConfigFormTest::choose(FaceConfigForm& page, long long channel)
{
    // A click lands on a built tree; a pick made before the build waits for it.
    page.ChannelPanel()->Model();
    page.ChannelPanel()->OnSetSelectChn(channel);
    emit page.ChannelPanel()->sel_changed();
}

long long FaceConfigFormTest::addTask(long long chn, const std::string& name, COMMON_ID lib,
                                      int type)
{
    CFaceTaskInfo t;
    t.name = name;
    t.libIds = {lib};
    t.monitorType = type;
    t.threshold = 75;
    t.remarks = "front door";
    return HalvernTest::lib()->FaceAddTaskInfo(chn, t) == 0 ? t.id : -1;
}

void FaceConfigFormTest::listsTheChosenChannelsTasks()
{
    const long long a = addTask(m_chn2, "Match task", m_staff, 0);
    const long long b = addTask(m_chn2, "Everyone", m_guests, 2);
    QVERIFY(a > 0 && b > 0);
    finishRun();
    FaceConfigForm page;
    page.ResetTaskList();
    // Listing after a login leaves the channel tree for when it is shown.
    QVERIFY(!page.ChannelPanel()->IsBuilt());
    // The tree holds only the online face cameras' channels.
    TreeModel* model = page.ChannelPanel()->Model();
    QVERIFY(
        model->FindIndexById(QVariant::fromValue<qlonglong>(m_chn1), TREE_NODE_CHANNEL).isValid());
    QVERIFY(
        !model->FindIndexById(QVariant::fromValue<qlonglong>(m_chn3), TREE_NODE_CHANNEL).isValid());

    choose(page, m_chn2);
    CustomTableWdt* table = page.Table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cellText(table, 0, FaceConfigForm::COL_NAME), QStringLiteral("Match task"));
    QCOMPARE(table->item(0, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong(), a);
    QCOMPARE(cellText(table, 0, FaceConfigForm::COL_THRESHOLD), QStringLiteral("75"));
    QCOMPARE(cellText(table, 0, FaceConfigForm::COL_LIBS), QStringLiteral("Staff"));
    QCOMPARE(cellText(table, 0, FaceConfigForm::COL_TYPE), QStringLiteral("Match Alarm"));
    QCOMPARE(cellText(table, 1, FaceConfigForm::COL_TYPE), QStringLiteral("All"));
    QVERIFY(page.CopyButton()->isEnabled());

    // A task of another channel changes nothing; one of this channel lists it.
    QVERIFY(addTask(m_chn1, "Elsewhere", m_guests) > 0);
    finishRun();
    QCoreApplication::processEvents();
    QCOMPARE(table->rowCount(), 2);
    const long long c = addTask(m_chn2, "Not match", m_guests, 1);
    QTRY_COMPARE(table->rowCount(), 3);
    QCOMPARE(cellText(table, 2, FaceConfigForm::COL_TYPE), QStringLiteral("Not Match Alarm"));
    finishRun();

    // After the reset with the same channel the table stays empty until the
    // library names that channel again.
    page.ResetTaskList();
    QCOMPARE(table->rowCount(), 0);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = c;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn2, items), 0);
    QTRY_COMPARE(table->rowCount(), 2);
}

void FaceConfigFormTest::addAndEditThroughTheDialog()
{
    HalvernTest::PageSaid said;
    FaceConfigForm page;
    page.ResetTaskList();
    choose(page, m_chn1);
    const int before = page.Table()->rowCount();
    onNextDialog<FaceConfigForChnDlg>([this](FaceConfigForChnDlg* dlg) {
        QCOMPARE(dlg->TypeBox()->currentText(), QStringLiteral("All"));
        QCOMPARE(dlg->Slider()->value(), 80);
        QCOMPARE(dlg->SpinBox()->value(), 80);
        dlg->SpinBox()->setValue(64);
        QCOMPARE(dlg->Slider()->value(), 64);
        dlg->NameEdit()->setText(QStringLiteral("Lobby"));
        dlg->TypeBox()->setCurrentIndex(1);
        dlg->LibList()->SetCheckedLibIds({m_guests});
        dlg->OkButton()->click();
    });
    page.AddButton()->click();
    QTRY_COMPARE(page.Table()->rowCount(), before + 1);
    const int row = before;
    QCOMPARE(cellText(page.Table(), row, FaceConfigForm::COL_NAME), QStringLiteral("Lobby"));
    QCOMPARE(cellText(page.Table(), row, FaceConfigForm::COL_THRESHOLD), QStringLiteral("64"));
    QCOMPARE(cellText(page.Table(), row, FaceConfigForm::COL_TYPE),
             QStringLiteral("Not Match Alarm"));
    const long long id =
        page.Table()->item(row, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong();
    finishRun();

    // The row's Edit opens the stored task; fields it does not show stay.
    onNextDialog<FaceConfigForChnDlg>([](FaceConfigForChnDlg* dlg) {
        QCOMPARE(dlg->NameEdit()->text(), QStringLiteral("Lobby"));
        QCOMPARE(dlg->TypeBox()->currentIndex(), 1);
        QList<COMMON_ID> checked;
        dlg->LibList()->GetCheckedLibIds(checked);
        QCOMPARE(checked.size(), 1);
        dlg->NameEdit()->setText(QStringLiteral("Lobby 2"));
        dlg->OkButton()->click();
    });
    page.RowButton(row, FaceConfigForm::ROW_EDIT)->click();
    QTRY_COMPARE(cellText(page.Table(), row, FaceConfigForm::COL_NAME), QStringLiteral("Lobby 2"));
    CFaceTaskInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(id, stored), 0);
    QCOMPARE(stored.threshold, 64);
    QCOMPARE(stored.remarks, std::string());
    QCOMPARE(stored.devIds, std::list<long long>{m_chn1});
    finishRun();

    // Edit on a task deleted meanwhile: the failed read is said, and OK
    // cannot store the dialog as a new task.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn1, items), 0);
    const int readFails = HalvernTest::lib()->FaceGetTaskInfo(id, stored);
    QVERIFY(readFails != 0);
    std::list<CFaceTaskInfo> left;
    HalvernTest::lib()->FaceGetTaskList(0, 0, m_chn1, left);
    bool okEnabled = true;
    onNextDialog<FaceConfigForChnDlg>([&](FaceConfigForChnDlg* dlg) {
        okEnabled = dlg->OkButton()->isEnabled();
        dlg->NameEdit()->setText(QStringLiteral("Lobby 3"));
        dlg->LibList()->SetCheckedLibIds({m_guests});
        QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
        if (dlg->isVisible())
            dlg->reject();
    });
    page.RowButton(row, FaceConfigForm::ROW_EDIT)->click();
    QVERIFY(!okEnabled);
    QCOMPARE(said.last(), TxtErrCode::GetInstance()->GetErrText(readFails));
    std::list<CFaceTaskInfo> after;
    HalvernTest::lib()->FaceGetTaskList(0, 0, m_chn1, after);
    QCOMPARE(after.size(), left.size());
}

void FaceConfigFormTest::taskDialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing") << QString() << false << "Please enter the task name.";
    QTest::newRow("no name") << QString() << true << "Please enter the task name.";
    QTest::newRow("no library") << "Gate" << false << "Please select at least one face library.";
}

void FaceConfigFormTest::taskDialogChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, library);
    QFETCH(QString, said);
    HalvernTest::PageSaid pops;
    FaceConfigForChnDlg dlg(m_chn1, -1, nullptr);
    dlg.NameEdit()->setText(name);
    if (library)
        dlg.LibList()->SetCheckedLibIds({m_guests});
    std::list<CFaceTaskInfo> before;
    HalvernTest::lib()->FaceGetTaskList(0, 0, m_chn1, before);
    dlg.OkButton()->click();
    QCOMPARE(pops.last(), said);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    std::list<CFaceTaskInfo> after;
    HalvernTest::lib()->FaceGetTaskList(0, 0, m_chn1, after);
    QCOMPARE(after.size(), before.size());
    // A 64th character cannot be typed; remarks stop at 63.
    dlg.NameEdit()->setText(QString(70, QLatin1Char('n')));
    QVERIFY(dlg.NameEdit()->text().size() <= 63);
}

void FaceConfigFormTest::addRefusals()
{
    HalvernTest::PageSaid said;
    FaceConfigForm page;
    page.ResetTaskList();
    // No channel current.
    page.AddButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select one video channel."));
    // Sixteen tasks listed: refused before any dialog.
    choose(page, m_chn2);
    const int have = page.Table()->rowCount();
    for (int i = have; i < 16; ++i)
        QVERIFY(addTask(m_chn2, "Filler " + std::to_string(i), m_guests) > 0);
    QTRY_COMPARE(page.Table()->rowCount(), 16);
    page.AddButton()->click();
    QCOMPARE(said.last(),
             QStringLiteral("Channel's monitoring capability reached the upper limit."));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<FaceConfigForChnDlg*>(w));
    finishRun();
    // Back to two tasks for the cases after this one.
    std::list<CBatchTaskResult> items;
    for (int r = 2; r < 16; ++r) {
        CBatchTaskResult i;
        i.lId = page.Table()->item(r, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong();
        items.push_back(i);
    }
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn2, items), 0);
    QTRY_COMPARE(page.Table()->rowCount(), 2);
}

void FaceConfigFormTest::deleteCheckedAndSingle()
{
    HalvernTest::PageSaid said;
    FaceConfigForm page;
    page.ResetTaskList();
    const long long a = addTask(m_chn1, "Drop me", m_guests);
    const long long b = addTask(m_chn1, "Drop me too", m_guests);
    QVERIFY(a > 0 && b > 0);
    finishRun();
    choose(page, m_chn1);
    CustomTableWdt* table = page.Table();
    const int rows = table->rowCount();
    QVERIFY(rows >= 2);
    // Nothing checked.
    page.DeleteButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one monitoring task."));
    QCOMPARE(table->rowCount(), rows);
    // The last two checked; No keeps them, Yes deletes them.
    qobject_cast<QCheckBox*>(table->cellWidget(rows - 1, 0))->setChecked(true);
    qobject_cast<QCheckBox*>(table->cellWidget(rows - 2, 0))->setChecked(true);
    said.answer = 2;
    page.DeleteButton()->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Are you sure you want to delete it?"));
    QCoreApplication::processEvents();
    QCOMPARE(table->rowCount(), rows);
    // A late event of the tasks added above lists them again and clears the
    // checks, as it would for a user: checked again right before the Yes.
    qobject_cast<QCheckBox*>(table->cellWidget(rows - 1, 0))->setChecked(true);
    qobject_cast<QCheckBox*>(table->cellWidget(rows - 2, 0))->setChecked(true);
    said.answer = 1;
    page.DeleteButton()->click();
    // The deletion reaches the device from a worker: slow under a sanitizer.
    // What the page said names a failure, if any.
    QTRY_VERIFY2_WITH_TIMEOUT(table->rowCount() == rows - 2, qPrintable(said.last()), 30000);
    CFaceTaskInfo gone;
    QVERIFY(HalvernTest::lib()->FaceGetTaskInfo(a, gone) != 0);

    // The single delete of a task already gone says so.
    const long long c = addTask(m_chn1, "Single", m_guests);
    QTRY_COMPARE(table->rowCount(), rows - 1);
    finishRun();
    std::list<CBatchTaskResult> items(1);
    items.front().lId = c;
    HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn1, items); // the page's event comes later
    const int count = said.pops.size();
    const int single = rowOfTask(table, c);
    QVERIFY(single >= 0);
    page.RowButton(single, FaceConfigForm::ROW_DELETE)->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(said.pops.size(), count + 1);
    QCOMPARE(said.pops.last().first, 0);

    // A channel without tasks has nothing to copy, and says so.
    std::list<CBatchTaskResult> rest;
    for (int r = 0; r < table->rowCount(); ++r) {
        CBatchTaskResult i;
        i.lId = table->item(r, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong();
        rest.push_back(i);
    }
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn1, rest), 0);
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 0, 30000);
    page.CopyButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one monitoring task."));
}

void FaceConfigFormTest::switchingFollowsTheRunToItsReport()
{
    HalvernTest::PageSaid said;
    FaceConfigForm page;
    page.ResetTaskList();
    choose(page, m_chn2);
    QVERIFY(page.Table()->rowCount() >= 1);
    QCOMPARE(page.Table()->item(0, FaceConfigForm::COL_STATUS)->data(Qt::UserRole).toInt(), 1);
    const long long id =
        page.Table()->item(0, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong();
    QCOMPARE(page.RowButton(0, FaceConfigForm::ROW_ENABLE)->toolTip(), QStringLiteral("Disable"));
    EventRecorder libs(EVENT_GROUP_FACE_LIB);
    EventRecorder tasks(EVENT_GROUP_FACE_TASK);

    page.RowButton(0, FaceConfigForm::ROW_ENABLE)->click();
    QVERIFY(page.Progress() && page.Progress()->isVisible());
    CFaceTaskInfo t;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(id, t), 0);
    QCOMPARE(t.status, 0);
    // A tick before the cameras are done keeps the dialog.
    m_clock->advance(1000);
    QVERIFY(page.Progress());
    finishRun();
    m_clock->advance(1000);
    QVERIFY(!page.Progress());
    QTRY_VERIFY(libs.has(CEventBean(SvcEvent::FACE_LIB_CHANGED, -1, 0, -1)));
    QTRY_VERIFY(tasks.has(CEventBean(SvcEvent::FACE_TASKS, -1, 0, -1)));
    QVERIFY(page.ResultDialog() && page.ResultDialog()->isVisible());
    QCOMPARE(page.ResultDialog()->ResultLabel()->text(), QStringLiteral("Operation succeeded."));
    QCOMPARE(page.ResultDialog()->size(), QSize(400, 200));
    QVERIFY(page.ResultDialog()->RetryButton()->isHidden());
    page.ResultDialog()->OkButton()->click();
    QTRY_VERIFY(!page.ResultDialog());
    QTRY_COMPARE(page.Table()->item(0, FaceConfigForm::COL_STATUS)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(page.RowButton(0, FaceConfigForm::ROW_ENABLE)->toolTip(), QStringLiteral("Enable"));
    // And on again.
    page.RowButton(0, FaceConfigForm::ROW_ENABLE)->click();
    finishRun();
    m_clock->advance(1000);
    QVERIFY(page.ResultDialog());
    page.ResultDialog()->OkButton()->click();
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(id, t), 0);
    QCOMPARE(t.status, 1);
}

void FaceConfigFormTest::failedDevicesAndRetry()
{
    // A task over Camera 01 and the offline Camera 03: the two guests fail there.
    CFaceTaskInfo t;
    t.name = "Over devices";
    t.libIds = {m_guests};
    t.devIds = {m_cam1, m_cam3};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(-1, t), 0);
    finishRun();
    FaceConfigResult dlg(t.id, nullptr);
    QCOMPARE(dlg.ResultLabel()->text(),
             QStringLiteral("Operations to the following devices failed."));
    QVERIFY(!dlg.FailureFrame()->isHidden());
    QVERIFY(!dlg.RetryButton()->isHidden());
    QCOMPARE(dlg.Rows().size(), 1);
    QCOMPARE(dlg.Rows()[0].devId, m_cam3);
    QCOMPARE(QString::fromStdString(dlg.Rows()[0].devName), QStringLiteral("Camera 03"));
    // A device row expands into its failed members with the error text, and
    // collapses back; a member row does not expand.
    dlg.OnExpandRow(0);
    QCOMPARE(dlg.Rows().size(), 3);
    QCOMPARE(dlg.Rows()[1].rowKind, 1);
    QVERIFY(!dlg.Rows()[1].errorText.empty());
    QCOMPARE(dlg.Table()->model()->index(1, 2).data().toString(),
             QString::fromStdString(dlg.Rows()[1].errorText));
    QCOMPARE(dlg.Table()->model()->index(0, 2).data().toString(), QString());
    dlg.OnExpandRow(1);
    QCOMPARE(dlg.Rows().size(), 3);
    dlg.OnExpandRow(0);
    QCOMPARE(dlg.Rows().size(), 1);
    // Retry: one entry per failed (member, device).
    int retries = 0;
    COMMON_ID retried = -1;
    std::list<CFaceTaskConfigMemberInfo> sent;
    connect(&dlg, &FaceConfigResult::sig_MonitorFaliedList,
            [&](COMMON_ID task, std::list<CFaceTaskConfigMemberInfo>& m) {
                ++retries;
                retried = task;
                sent = m;
            });
    dlg.RetryButton()->click();
    QCOMPARE(retries, 1);
    QCOMPARE(retried, t.id);
    QCOMPARE(int(sent.size()), 2);
    for (const CFaceTaskConfigMemberInfo& m : sent) {
        QCOMPARE(int(m.devices.size()), 1);
        QCOMPARE(m.devices.front().devId, m_cam3);
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    // Without a task Retry stays hidden even with failures.
    FaceConfigResult unknown(-1, nullptr);
    QVERIFY(unknown.RetryButton()->isHidden());
    QCOMPARE(unknown.Rows().size(), 1);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = t.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

void FaceConfigFormTest::membersPageAndRemonitor()
{
    HalvernTest::PageSaid said;
    // 26 members on Camera 01 and the offline Camera 03.
    CFaceTaskInfo t;
    t.name = "Staff watch";
    t.libIds = {m_staff};
    t.devIds = {m_cam1, m_cam3};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(-1, t), 0);
    finishRun();
    FaceConfigForm page;
    page.resize(1400, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ResetTaskList(); // no channel chosen: the tasks over devices
    const int row = rowOfTask(page.Table(), t.id);
    QVERIFY(row >= 0);
    QVERIFY(page.DetailsFrame()->isHidden());
    // Clicking the task shows its members.
    QTest::mouseClick(page.Table()->viewport(), Qt::LeftButton, {},
                      page.Table()->visualRect(page.Table()->model()->index(row, 1)).center());
    QVERIFY(!page.DetailsFrame()->isHidden());
    QCOMPARE(page.TotalLabel()->text(), QStringLiteral("1 - 25 Total 26"));
    QCOMPARE(page.PageCountLabel()->text(), QStringLiteral("/2"));
    QCOMPARE(page.MemberRows().size(), 25);
    QVERIFY(!page.PageButton(0)->isEnabled() && !page.PageButton(1)->isEnabled());
    QVERIFY(page.PageButton(2)->isEnabled() && page.PageButton(3)->isEnabled());
    // Paging pages the members.
    page.PageButton(2)->click();
    QCOMPARE(page.TotalLabel()->text(), QStringLiteral("26 - 26 Total 26"));
    QCOMPARE(page.MemberRows().size(), 1);
    QCOMPARE(page.PageEdit()->text(), QStringLiteral("2"));
    QVERIFY(!page.PageButton(2)->isEnabled());
    page.PageButton(0)->click();
    QCOMPARE(page.MemberRows().size(), 25);

    // A member is inactive (Camera 03 is offline); expanding shows its two
    // devices, Camera 03's inactive; collapsing the last removes to the end.
    const QList<CFaceTaskConfigShowInfo>& rows = page.MemberRows();
    QCOMPARE(rows[0].status, 0);
    page.OnExpandRow(24);
    QCOMPARE(rows.size(), 27);
    QCOMPARE(rows[25].rowKind, 0);
    QCOMPARE(rows[26].devId, m_cam3);
    QCOMPARE(rows[26].status, 0);
    QCOMPARE(rows[25].status, 1);
    QCOMPARE(QString::fromStdString(rows[25].devName), QStringLiteral("Camera 01"));
    page.OnExpandRow(24);
    QCOMPARE(rows.size(), 25);

    // A member row's details button shows the person, read-only.
    QString shown;
    onNextDialog<FaceLibMemberDlg>([&shown](FaceLibMemberDlg* dlg) {
        shown = dlg->NameEdit()->text();
        dlg->CancelButton()->click();
    });
    emit page.MembersView()->show_member(1);
    QCOMPARE(shown, QString::fromStdString(rows[1].name));

    // Re-monitoring a member sends it to its inactive devices and follows the run.
    page.OnGetMonitor(0);
    QVERIFY(page.Progress());
    finishRun();
    m_clock->advance(1000);
    QVERIFY(!page.Progress());
    QVERIFY(page.ResultDialog());
    QCOMPARE(page.ResultDialog()->ResultLabel()->text(),
             QStringLiteral("Operations to the following devices failed."));
    QCOMPARE(page.ResultDialog()->Rows().size(), 1);
    page.ResultDialog()->OnExpandRow(0);
    QCOMPARE(page.ResultDialog()->Rows().size(), 2); // just that member on Camera 03
    // Retry from the report starts the next run.
    page.ResultDialog()->RetryButton()->click();
    QVERIFY(page.Progress());
    finishRun();
    m_clock->advance(1000);
    QVERIFY(page.ResultDialog());
    page.ResultDialog()->OkButton()->click();
    std::list<CBatchTaskResult> items(1);
    items.front().lId = t.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

// A progress poll the library refuses ends the run without a report; the
// face events go out all the same.
void FaceConfigFormTest::failedPollEndsTheRun()
{
    HalvernTest::PageSaid said;
    FaceConfigForm page;
    page.ResetTaskList();
    choose(page, m_chn2);
    QVERIFY(page.Table()->rowCount() >= 1);
    EventRecorder tasks(EVENT_GROUP_FACE_TASK);
    const long long id =
        page.Table()->item(0, FaceConfigForm::COL_NAME)->data(Qt::UserRole).toLongLong();
    page.RowButton(0, FaceConfigForm::ROW_ENABLE)->click();
    QVERIFY(page.Progress());
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    m_clock->advance(1000);
    QVERIFY(!page.Progress());
    QVERIFY(!page.ResultDialog());
    QCOMPARE(said.pops.last().first, 0);
    QTRY_VERIFY(tasks.has(CEventBean(SvcEvent::FACE_TASKS, -1, 0, -1)));
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    finishRun();
    // Back to in use for the cases after this one.
    CFaceTaskInfo t;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(id, t), 0);
    t.status = 1;
    QCOMPARE(HalvernTest::lib()->FaceModifyTaskInfo(t), 0);
    finishRun();
}

// The configuration table's buttons, on a fixture of rows: a member row
// active, a member row inactive, a device row inactive, a device row active.
void FaceConfigFormTest::operationButtons_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("dx"); // from the cell's left edge
    QTest::addColumn<QString>("signal");
    // Operation cell 100 x 40: details at 24..47, activate at 51..74 (x),
    // both 8..31 (y); hits need strictly inside.
    QTest::newRow("expand area") << 1 << 0 << 19 << "expand_row";
    QTest::newRow("past the expand area") << 1 << 0 << 20 << "";
    QTest::newRow("expand area of a device row") << 2 << 0 << 5 << "expand_row";
    QTest::newRow("details of an active member") << 0 << 3 << 30 << "show_member";
    QTest::newRow("details edge") << 0 << 3 << 24 << "";
    QTest::newRow("activate of an inactive member") << 1 << 3 << 60 << "start_monitor";
    QTest::newRow("no activate on an active member") << 0 << 3 << 60 << "";
    QTest::newRow("no details on a device row") << 2 << 3 << 30 << "";
    QTest::newRow("activate of an inactive device") << 2 << 3 << 60 << "start_monitor";
    QTest::newRow("nothing on an active device") << 3 << 3 << 60 << "";
}

void FaceConfigFormTest::operationButtons()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, dx);
    QFETCH(QString, signal);
    QList<CFaceTaskConfigShowInfo> rows;
    auto add = [&rows](int kind, int status) {
        CFaceTaskConfigShowInfo r;
        r.rowKind = kind;
        r.status = status;
        r.id = rows.size() + 1;
        rows.append(r);
    };
    add(1, 1);
    add(1, 0);
    add(0, 0);
    add(0, 1);
    TaskConInfoTableView view;
    TaskConInfoModelEx model(&view, &rows);
    view.setModel(&model);
    view.setItemDelegate(new TaskConInfoViewDelegate(&view, &view));
    const int widths[] = {30, 150, 140, 100};
    for (int c = 0; c < 4; ++c)
        view.setColumnWidth(c, widths[c]);
    view.horizontalHeader()->setStretchLastSection(false);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.visualRect(model.index(row, 3)).size(), QSize(100, 40));
    QSignalSpy expand(&view, &TaskConInfoTableView::expand_row);
    QSignalSpy details(&view, &TaskConInfoTableView::show_member);
    QSignalSpy monitor(&view, &TaskConInfoTableView::start_monitor);
    const QRect cell = view.visualRect(model.index(row, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + dx, cell.top() + 20));
    QCOMPARE(expand.count(), signal == "expand_row" ? 1 : 0);
    QCOMPARE(details.count(), signal == "show_member" ? 1 : 0);
    QCOMPARE(monitor.count(), signal == "start_monitor" ? 1 : 0);
    const QList<QVariant> args = expand.count()    ? expand.first()
                                 : details.count() ? details.first()
                                 : monitor.count() ? monitor.first()
                                                   : QList<QVariant>{QVariant(row)};
    QCOMPARE(args.first().toInt(), row);
    // The model's texts: member name or device name, status as a flag.
    QCOMPARE(model.index(1, 2).data().toBool(), false);
    QCOMPARE(model.index(0, 0).data(Qt::UserRole).toInt(), 1);
    QCOMPARE(model.index(2, 0).data(Qt::UserRole).toInt(), 0);
}

void FaceConfigFormTest::copyDialogOffersOtherChannelsOnly()
{
    HalvernTest::PageSaid said;
    const long long source = m_chn1;
    QList<qlonglong> ids{addTask(m_chn1, "To copy", m_guests)};
    finishRun();
    FaceConfigCopyTo dlg(&source, &ids, nullptr);
    // Camera 01 has one channel: nothing else of that device takes a copy.
    TreeModel* model = dlg.Panel()->Model();
    QVERIFY(
        !model->FindIndexById(QVariant::fromValue<qlonglong>(m_chn1), TREE_NODE_CHANNEL).isValid());
    QVERIFY(
        !model->FindIndexById(QVariant::fromValue<qlonglong>(m_chn2), TREE_NODE_CHANNEL).isValid());
    QWidget host;
    HalvernTest::PopCollector pops(&host);
    dlg.OkButton()->click();
    QTRY_VERIFY(pops.shown().contains(QStringLiteral("Please select at least one channel.")));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = ids.first();
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn1, items), 0);
}

// The enable switch of a task's row drew the skin's button ground as a box
// behind its picture, unlike the edit and delete pictures beside it.
void FaceConfigFormTest::switchShowsTheRowsGround_data()
{
    HalvernTest::addSkinSheetRows();
}

void FaceConfigFormTest::switchShowsTheRowsGround()
{
    QFETCH(QString, sheet);
    const QString skin = HalvernTest::skinSheet(sheet);
    QVERIFY(!skin.isEmpty());
    qApp->setStyleSheet(skin);
    auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const long long id = addTask(m_chn2, "Ground", m_guests);
    QVERIFY(id > 0);
    FaceConfigForm page;
    page.resize(1200, 500);
    page.ResetTaskList();
    choose(page, m_chn2);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(page.Table()->rowCount() >= 1);
    QPushButton* edit = page.RowButton(0, FaceConfigForm::ROW_EDIT);
    QPushButton* toggle = page.RowButton(0, FaceConfigForm::ROW_ENABLE);
    QVERIFY(edit && toggle && toggle->isVisible());
    QWidget* viewport = page.Table()->viewport();
    const QImage shown = viewport->grab().toImage();
    // The ground of the cell left of the edit picture, and the corners of
    // the switch, whose picture is drawn in its middle.
    const QPoint ground = edit->mapTo(viewport, QPoint(-4, edit->height() / 2));
    const QColor expected = shown.pixelColor(ground);
    for (const QPoint& corner :
         {QPoint(1, 1), QPoint(toggle->width() - 2, 1), QPoint(1, toggle->height() - 2),
          QPoint(toggle->width() - 2, toggle->height() - 2)}) {
        const QColor seen = shown.pixelColor(toggle->mapTo(viewport, corner));
        QVERIFY2(seen == expected,
                 qPrintable(QStringLiteral("%1 on %2").arg(seen.name(), expected.name())));
    }
    std::list<CBatchTaskResult> items(1);
    items.front().lId = id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
}

HALVERN_TEST_MAIN(FaceConfigFormTest)
#include "tst_face_config_form.moc"
