// The Group tab: the group tree, the camera list of a group and the import
// dialog, over the simulated site's groups and cameras.

#include "device/dev_manage_group.h"
#include "device/group_dev_model.h"
#include "device/group_import.h"
#include "device/group_show_dev.h"
#include "dialogs/group_info.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_group_cameras.h"
#include "svc_url_opener.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QtTest>

using HalvernTest::lib;

using DeviceTest::popText;

namespace {

QStringList topNames(TreeModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->ItemOf(model->index(r, 0))->bean.name;
    return out;
}

QStringList childNames(TreeModel* model, int row)
{
    QStringList out;
    const QModelIndex parent = model->index(row, 0);
    for (int r = 0; r < model->rowCount(parent); ++r)
        out << model->ItemOf(model->index(r, 0, parent))->bean.name;
    return out;
}

long long defaultGroup()
{
    std::list<CGroupBean> groups;
    lib()->GroupQueryElement(groups, 1);
    for (const CGroupBean& g : groups)
        if (g.name.empty())
            return g.id;
    return -1;
}

QStringList rowNames(const GroupShowDev& list)
{
    QStringList out;
    for (const GroupCameraInfo& r : list.Rows())
        out << r.name;
    return out;
}

} // namespace

class DeviceGroupsTest : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite(
            {{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 3}, {"OfflineCameras", "3"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void init() { DeviceTest::resetPop(&host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void groupTreeAddsRenamesAndDeletes()
    {
        DevManageGroup panel;
        TreeModel* model = panel.Model();
        QCOMPARE(topNames(model), QStringList{"Default Group"});

        // Edit and Delete want a current group.
        panel.on_oModifyGroupBtn_clicked();
        QCOMPARE(popText(), QString("Please select one item."));

        // The default group's shown name is reserved, in any case.
        CGroupBean added;
        added.name = "Lobby";
        QCOMPARE(lib()->GroupAddElement(added), 0);
        HalvernTest::deliverLibraryEvents();
        QTRY_COMPARE(topNames(model), (QStringList{"Default Group", "Lobby"}));

        // A site coming back on line: a burst of channel events rebuilds the
        // list once, after the burst.
        QSignalSpy rebuilds(model, &QAbstractItemModel::modelReset);
        for (int i = 0; i < 30; ++i)
            HalvernTest::deliverEvent(&panel, CEventBean(SvcEvent::CHANNELS_CHANGED, i, 0));
        QCOMPARE(rebuilds.count(), 0);
        QTRY_COMPARE(rebuilds.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(rebuilds.count(), 1);
        QCOMPARE(topNames(model), (QStringList{"Default Group", "Lobby"}));

        // A press on a group announces its 64-bit id before anything else.
        QSignalSpy sent(&panel, &DevManageGroup::sendGroupId);
        emit panel.findChild<TreeViewEx*>()->click_left_button(-1, model->index(1, 0));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(0).value<qlonglong>(), added.id);

        // Delete from the hover button: No keeps it, Yes removes it.
        {
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            emit panel.findChild<TreeViewEx*>()->click_left_button(1, model->index(1, 0));
            QCOMPARE(no.texts, QStringList{"Are you sure you want to delete it?"});
        }
        CGroupBean still;
        QCOMPARE(lib()->GroupGetElement(added.id, still), 0);
        {
            HalvernTest::MessageAnswerer yes;
            emit panel.findChild<TreeViewEx*>()->click_left_button(1, model->index(1, 0));
        }
        QCOMPARE(lib()->GroupGetElement(added.id, still), int(SvcErr::NOT_FOUND));
        QCOMPARE(topNames(model), QStringList{"Default Group"});
    }

    // Names typed into the group dialog: an empty one stays in the dialog, the
    // default group's shown name is refused in any case, 64 characters pass.
    void groupNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("added");
        QTest::newRow("empty") << QString() << "The name cannot be empty." << false;
        QTest::newRow("default, lower case") << "default group"
                                             << "The name already exists." << false;
        QTest::newRow("default, upper case") << "DEFAULT GROUP"
                                             << "The name already exists." << false;
        QTest::newRow("64 characters") << QString(64, QLatin1Char('g')) << QString() << true;
    }

    void groupNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, added);
        DevManageGroup panel;
        std::list<CGroupBean> before;
        lib()->GroupQueryElement(before, 1);
        QString said;
        QTimer typist;
        connect(&typist, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dlg = qobject_cast<GroupInfo*>(w);
                if (!dlg || !dlg->isVisible())
                    continue;
                typist.stop();
                dlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
                dlg->on_oOkBtn_clicked();
                if (dlg->isVisible()) {
                    said = popText();
                    dlg->reject();
                }
            }
        });
        typist.start(10);
        panel.on_oAddGroupBtn_clicked();
        if (said.isEmpty())
            said = popText();
        QCOMPARE(said, message);
        std::list<CGroupBean> after;
        lib()->GroupQueryElement(after, 1);
        QCOMPARE(after.size(), before.size() + (added ? 1 : 0));
        if (added)
            QVERIFY(std::any_of(after.cbegin(), after.cend(), [&](const CGroupBean& g) {
                return QString::fromStdString(g.name) == name;
            }));
    }

    void groupChangesNeedTheDeviceRight()
    {
        CGroupBean g;
        g.name = "Kept";
        QCOMPARE(lib()->GroupAddElement(g), 0);
        DevManageGroup panel;
        QCOMPARE(lib()->SessionLogout(), 0);
        panel.UpdatePermission();
        QPushButton* add = panel.findChild<QPushButton*>("oAddGroupBtn");
        QVERIFY(!add->isEnabled());
        QCOMPARE(add->toolTip(), QString("No Rights"));
        // The hover buttons of the tree are not gated by the strip: the
        // delete flow asks for the right itself and asks no question.
        {
            HalvernTest::MessageAnswerer yes;
            const int row = topNames(panel.Model()).indexOf("Kept");
            emit panel.findChild<TreeViewEx*>()->click_left_button(1, panel.Model()->index(row, 0));
            HalvernTest::deliverLibraryEvents();
            QVERIFY(yes.texts.isEmpty());
        }
        QCOMPARE(popText(), QString("No Rights"));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CGroupBean read;
        QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
        panel.UpdatePermission();
        QVERIFY(add->isEnabled());
        QCOMPARE(lib()->GroupDelElement(g.id), 0);
    }

    // The context menu's remote configuration asks for the device right:
    // without it nothing opens and the operator reads why.
    void remoteConfigurationNeedsTheDeviceRight()
    {
        struct Opener : SvcUrlOpener
        {
            Opener() { Install(this); }
            ~Opener() override { Install(nullptr); }
            bool Open(const QUrl& url) override
            {
                opened << url.toString();
                return true;
            }
            QStringList opened;
        } opener;
        GroupShowDev list;
        list.showCamera(defaultGroup());
        list.Model()->SetCheckedIds({list.Rows().at(0).devId});
        QAction* config = nullptr;
        for (QAction* a : list.findChildren<QAction*>())
            if (a->text() == QLatin1String("Configuration"))
                config = a;
        QVERIFY(config);
        QCOMPARE(lib()->SessionLogout(), 0);
        config->trigger();
        QCOMPARE(popText(), QString("No Rights"));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(lib()->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        DeviceTest::resetPop(&host);
        config->trigger();
        QCOMPARE(opener.opened.size(), 1);
        QVERIFY(opener.opened.first().startsWith("http://"));
    }

    void cameraListShowsAGroupAndFollowsStatus()
    {
        GroupShowDev list;
        list.showCamera(defaultGroup());
        QCOMPARE(rowNames(list), (QStringList{"Camera 01", "Camera 02", "Camera 03"}));
        GroupDevModelEx* model = list.Model();
        QCOMPARE(model->StatusTextOf(0), QString("Online"));
        QVERIFY(model->StatusTextOf(2).startsWith("Offline("));

        // A status event changes the row of that device only.
        HalvernTest::deliverEvent(&list, CEventBean(0, list.Rows().at(0).devId, 2019));
        QVERIFY(model->StatusTextOf(0).startsWith("Offline("));
        QCOMPARE(model->StatusTextOf(1), QString("Online"));

        // The filter matches the status text as shown.
        list.onFilter("offline");
        QTRY_VERIFY(list.findChild<TableViewEx*>()->isRowHidden(1));
        QVERIFY(!list.findChild<TableViewEx*>()->isRowHidden(2));
        list.onFilter(QString());
    }

    // Fault guarded: a camera whose device cannot be read ended the list, so
    // every camera after it went missing.
    void unreadableCameraIsSkippedNotTheEnd()
    {
        CGroupBean g;
        g.name = "With a stale camera";
        CGroupBean def;
        QCOMPARE(lib()->GroupGetElement(defaultGroup(), def), 0);
        CGroupCamera stale;
        stale.key = 987654; // no such device
        stale.name = "Gone";
        g.cameras = {def.cameras.front(), stale, def.cameras.back()};
        QCOMPARE(lib()->GroupAddElement(g), 0);
        GroupShowDev list;
        list.showCamera(g.id);
        QCOMPARE(rowNames(list), (QStringList{"Camera 01", "Camera 03"}));
        QCOMPARE(lib()->GroupDelElement(g.id), 0);
    }

    void cameraActionsWantOneOrMoreChecked_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<QString>("deleteText");
        QTest::newRow("none") << 0 << "Please select a record."
                              << "Please select one or more devices.";
        QTest::newRow("two") << 2 << "Please select a record." << QString();
    }

    void cameraActionsWantOneOrMoreChecked()
    {
        QFETCH(int, checked);
        QFETCH(QString, editText);
        QFETCH(QString, deleteText);
        GroupShowDev list;
        list.showCamera(defaultGroup());
        QList<qint64> ids;
        for (int i = 0; i < checked; ++i)
            ids << list.Rows().at(i).devId;
        list.Model()->SetCheckedIds(ids);
        list.on_oGroupModifyBtn_clicked();
        QCOMPARE(popText(), editText);
        DeviceTest::resetPop(&host);
        list.on_oGroupConfigBtn_clicked();
        QCOMPARE(popText(), editText);
        if (!deleteText.isEmpty()) {
            DeviceTest::resetPop(&host);
            list.on_oGroupDelBtn_clicked();
            QCOMPARE(popText(), deleteText);
        }
    }

    void deletingCamerasTakesThemOutOfTheGroupOnly()
    {
        CGroupBean g;
        g.name = "Gate";
        CGroupBean def;
        QCOMPARE(lib()->GroupGetElement(defaultGroup(), def), 0);
        g.cameras = def.cameras;
        QCOMPARE(lib()->GroupAddElement(g), 0);
        GroupShowDev list;
        list.showCamera(g.id);
        list.Model()->SetCheckedIds({list.Rows().at(0).devId, list.Rows().at(2).devId});
        {
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            list.on_oGroupDelBtn_clicked();
            QCOMPARE(no.texts,
                     QStringList{"Deleting a device may affect existing services. Continue?"});
        }
        QCOMPARE(list.Rows().size(), 3);
        QCOMPARE(list.Model()->GetCheckedIds().size(), 2);
        {
            HalvernTest::MessageAnswerer yes;
            list.on_oGroupDelBtn_clicked();
        }
        QCOMPARE(rowNames(list), QStringList{"Camera 02"});
        QVERIFY(list.Model()->GetCheckedIds().isEmpty());
        CGroupBean read;
        QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
        QCOMPARE(int(read.cameras.size()), 1);
        QCOMPARE(lib()->GroupGetElement(defaultGroup(), read), 0);
        QCOMPARE(int(read.cameras.size()), 3);
        QCOMPARE(lib()->GroupDelElement(g.id), 0);
    }

    void importDialogListsOnlineDevicesAndImports()
    {
        // A second camera device channel makes no difference here: each
        // camera device of the site has one camera, so it sits under IPC.
        CGroupBean target;
        target.name = "Import target";
        QCOMPARE(lib()->GroupAddElement(target), 0);
        GroupImport dlg;
        TreeModel* devices = dlg.DeviceModel();
        const QStringList top = topNames(devices);
        QCOMPARE(top.mid(0, 2), (QStringList{"IPC", "ACCESS"}));
        QCOMPARE(top.size(), 3); // and the recorder
        // Camera 03 is offline and left out.
        QCOMPARE(childNames(devices, 0), (QStringList{"Camera 01", "Camera 02"}));
        QCOMPARE(childNames(devices, 2).size(), 2); // the recorder's channels

        QPushButton* sel = dlg.findChild<QPushButton*>("BtnImportSelect");
        QVERIFY(!sel->isEnabled());
        dlg.SetCurrentGroup(target.id);
        QVERIFY(dlg.GroupModel()->GetCurrentItem());
        QCOMPARE(dlg.GroupModel()->GetCurrentItem()->bean.name, QString("Import target"));

        // Check the recorder's two channels and Camera 02, import them.
        const QModelIndex recorder = devices->index(2, 0);
        devices->setData(recorder, Qt::Checked, Qt::CheckStateRole);
        devices->setData(devices->index(1, 0, devices->index(0, 0)), Qt::Checked,
                         Qt::CheckStateRole);
        dlg.slotChangeBtnImportType();
        dlg.on_btnImportSel_clicked();
        QCOMPARE(popText(), QString("Imported successfully."));
        QList<TreeItem*> checked;
        devices->GetCheckedItems(checked, 3);
        QVERIFY(checked.isEmpty());

        CGroupBean read;
        QCOMPARE(lib()->GroupGetElement(target.id, read), 0);
        QStringList names;
        for (const CGroupCamera& c : read.cameras)
            names << QString::fromStdString(c.name);
        QVERIFY(names.contains("Camera 02"));
        QCOMPARE(names.size(), 2); // the recorder counts once in a group
        // The group tree shows the group's cameras under it, and the
        // imported group stays current.
        QCOMPARE(dlg.GroupModel()->GetCurrentItem()->bean.name, QString("Import target"));
        const int row = topNames(dlg.GroupModel()).indexOf("Import target");
        QCOMPARE(childNames(dlg.GroupModel(), row).size(), 2);
        QCOMPARE(lib()->GroupDelElement(target.id), 0);
    }
};

HALVERN_TEST_MAIN(DeviceGroupsTest)
#include "tst_device_groups.moc"
