// "Copy To" of a face monitoring task on the site a fresh installation
// starts with: its recorder recognises faces, so a task of one of its
// channels can be copied to the others (the list used to be empty).

#include "face/face_config_chn_dlg.h"
#include "face/face_config_form.h"
#include "library_under_test.h"
#include "page_said.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "when_open.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/treemodel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Reads the tasks from the library and not from the page's table, so the checks at the end judge
// what was stored and not what is shown.
std::list<CFaceTaskInfo> tasksOf(long long channel)
{
    std::list<CFaceTaskInfo> tasks;
    HalvernTest::lib()->FaceGetTaskList(0, 0, channel, tasks);
    return tasks;
}

} // namespace

class TestFaceTaskCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The default site, as a new operator meets it.
        QCOMPARE(HalvernTest::lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        HalvernTest::lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void taskOfARecorderChannelCopiedToAnother()
    {
        const long long nvr = HalvernTest::deviceNamed("NVR 01");
        std::list<CChannelBean> chans;
        QCOMPARE(HalvernTest::lib()->DevGetChannelList(nvr, CHANNEL_TYPE_VIDEO, 0, chans), 0);
        // The first channel is the source and the second the target; with fewer than two,
        // std::next would give the end iterator, which must not be dereferenced.
        QVERIFY(chans.size() >= 2);
        const long long source = chans.front().chnId;
        const long long target = std::next(chans.begin())->chnId;
        CFaceLibInfo lib;
        lib.name = "Visitors";
        QCOMPARE(HalvernTest::lib()->FaceAddLib(nvr, lib), 0);
        CFaceTaskInfo task;
        task.name = "Entrance";
        // The library has to be added before this line, since the task refers to it by its id.
        task.libIds = {lib.id};
        task.threshold = 75;
        QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(source, task), 0);

        HalvernTest::PageSaid said;
        FaceConfigForm page;
        page.ResetTaskList();
        page.ChannelPanel()->Model();
        // No user clicks here, so the selection is set first and its signal emitted by hand; the
        // table is then polled until the source's one task shows.
        page.ChannelPanel()->OnSetSelectChn(source);
        emit page.ChannelPanel()->sel_changed();
        QTRY_COMPARE(page.Table()->rowCount(), 1);
        qobject_cast<QCheckBox*>(page.Table()->cellWidget(0, FaceConfigForm::COL_CHECK))
            ->setChecked(true);
        QVERIFY(page.CopyButton()->isEnabled());

        QStringList offered;
        // Set up before the click, because the lambda works on the dialog that the click opens. A
        // check that fails inside returns from the lambda only, so act.opened and the checks on
        // the stored tasks still have to follow.
        HalvernTest::WhenOpen<FaceConfigCopyTo> act([&](FaceConfigCopyTo* dlg) {
            TreeModel* model = dlg->Panel()->Model();
            const QVariant targetId = QVariant::fromValue<qlonglong>(target);
            QTRY_VERIFY(model->FindIndexById(targetId, TREE_NODE_CHANNEL).isValid());
            QList<TreeItem*> items;
            model->GetAllItems(nullptr, items);
            // Only channel nodes are collected, so other nodes of the tree cannot blur the later
            // check that the source itself is not offered.
            for (TreeItem* item : items)
                if (item->bean.kind == TREE_NODE_CHANNEL)
                    offered << item->bean.name;
            model->setData(model->FindIndexById(targetId, TREE_NODE_CHANNEL), Qt::Checked,
                           Qt::CheckStateRole);
            dlg->OkButton()->click();
        });
        page.CopyButton()->click();
        QVERIFY(act.opened);
        QVERIFY(!offered.contains(QString::fromStdString(chans.front().name)));
        const std::list<CFaceTaskInfo> copied = tasksOf(target);
        QCOMPARE(int(copied.size()), 1);
        QCOMPARE(copied.front().name, std::string("Entrance"));
        // Still one task on the source: it was copied, not moved or doubled.
        QCOMPARE(int(tasksOf(source).size()), 1);
    }
};

HALVERN_TEST_MAIN(TestFaceTaskCopy)
#include "tst_face_task_copy.moc"
