// The video walls' group management: signal-source groups as channel
// organisations, their counts, the library's fixed groups, the reserved
// names, importing ticked or all channels, and the row buttons.

#include "dialogs/group_info.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/signal_source_group_import.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The tests make groups through the library, open a SignalSourceGroupImport on them, work it
// through its slots and tree selection, and then compare the library's data, the tree's rows and
// the messages shown. A slot that asks something returns after its dialog is closed, so the helper
// that answers has to exist before the slot is called. The group tree follows the library's
// events, so later changes are waited for and rows are looked up again. The groups made are
// deleted at the end, since the tests share one library.
long long addGroup(const std::string& name, long long parent = 0)
{
    COrgBean g;
    g.id = 0;
    g.parentId = parent;
    g.type = ORG_TYPE_CHANNEL_ORG;
    g.name = name;
    // This helper returns an id and so cannot use QVERIFY; a failure ends the whole run instead of
    // passing a useless id on.
    if (lib()->AddOrgInfo(g) != 0)
        qFatal("cannot add the group %s", name.c_str());
    return g.id;
}

// Matches by the start of the name because a top group's row carries its counts: "Lobby" finds
// "Lobby(1/2)". Rows at any depth are searched, the first match wins, and null means there is
// none.
TreeItem* itemNamed(TreeModel* model, const QString& prefix)
{
    QList<TreeItem*> items;
    model->GetAllItems(nullptr, items);
    for (TreeItem* item : items)
        if (item->bean.name.startsWith(prefix))
            return item;
    return nullptr;
}

// Returned as a set so that tests can compare the content without depending on the library's
// order.
QSet<qint64> channelsOf(long long group)
{
    std::list<CChannelBean> list;
    lib()->OrgGetLogicChnList(group, CHANNEL_TYPE_VIDEO, 0, list);
    QSet<qint64> out;
    for (const CChannelBean& c : list)
        out.insert(c.chnId);
    return out;
}

// Answers the next group-name dialog with the name.
class NameTypist : public QObject
{
public:
    // The slot under test blocks while its dialog is open, so the name is typed from a timer that
    // fires inside the dialog's event loop. The timer is a member, so polling ends with the object
    // even if no dialog came up.
    explicit NameTypist(const QString& name)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, name] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dlg = qobject_cast<GroupInfo*>(w);
                if (!dlg || !dlg->isVisible())
                    continue;
                // Stopped before OK is pressed, so that events handled meanwhile cannot start a
                // second answer.
                m_timer.stop();
                dlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
                dlg->on_oOkBtn_clicked();
                // A refused name leaves the dialog open; without this the slot that opened it
                // would not return and the test would hang.
                if (dlg->isVisible())
                    dlg->reject();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

} // namespace

class SignalSourceGroupImportTest : public QObject
{
    Q_OBJECT

    QWidget m_host;
    QList<long long> m_cams; // two online cameras
    long long m_offline = -1;

private slots:
    void initTestCase()
    {
        // Camera 03 is the offline one, which lets the group counts tell online channels from the
        // total.
        HalvernTest::writeSite({{"Cameras", 3}, {"OfflineCameras", "3"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cams = HalvernTest::onlineCameras(2);
        QCOMPARE(m_cams.size(), 2);
        m_offline = HalvernTest::firstChannelOf("Camera 03");
        QVERIFY(m_offline > 0);
        m_host.resize(800, 600);
    }

    void init() { HalvernTest::resetPop(&m_host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void topGroupsCountTheirSubGroupsChannels()
    {
        const long long hall = addGroup("Hall");
        const long long annex = addGroup("Annex", hall);
        QCOMPARE(lib()->AvAddChnsByOrg(hall, QSet<qint64>{m_cams[0], m_cams[1], m_offline}), 0);
        QCOMPARE(lib()->AvAddChnsByOrg(annex, QSet<qint64>{m_offline}), 0);

        SignalSourceGroupImport dlg;
        TreeModel* groups = dlg.GroupModel();
        TreeItem* item = itemNamed(groups, QStringLiteral("Hall"));
        QVERIFY(item);
        // Two online out of four: Hall's three channels plus the one in Annex. The offline camera
        // is in both groups and counts twice, so the total adds up group entries, not distinct
        // cameras.
        QCOMPARE(item->bean.name, QStringLiteral("Hall(2/4)"));
        QCOMPARE(item->buttons.size(), 2);
        // Sub-groups first, then the channels; a sub-group shows no count.
        QCOMPARE(item->ChildCount(), 4);
        QCOMPARE(item->Child(0)->bean.name, QStringLiteral("Annex"));
        // Kind 3 marks a channel row, here and in the selections and checks further down.
        QCOMPARE(item->Child(1)->bean.kind, 3);
        // Channels of a made group can be renamed and taken out.
        QCOMPARE(item->Child(1)->buttons.size(), 2);

        // The library's own group keeps its fixed name, has no buttons, and
        // its channels can only be renamed.
        TreeItem* fixed = itemNamed(groups, QStringLiteral("Signal Source("));
        QVERIFY(fixed);
        QVERIFY(fixed->buttons.isEmpty());
        for (int i = 0; i < fixed->ChildCount(); ++i) {
            const TreeItem* c = fixed->Child(i);
            if (c->bean.kind == 3)
                QCOMPARE(c->buttons.size(), 1);
        }

        // Naming Hall is enough, as a group's sub-groups are deleted with it.
        std::list<long long> ids{hall};
        QCOMPARE(lib()->BatchDeleteOrgInfo(ids), 0);
    }

    void reservedNamesAreRefusedForGroupsOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        // The refused rows differ from the reserved names in letter case, so they pass only if the
        // comparison ignores case.
        QTest::newRow("IPC in small letters") << "ipc" << false;
        QTest::newRow("Signal Source in capitals") << "SIGNAL SOURCE" << false;
        QTest::newRow("another name") << "Lobby" << true;
    }

    void reservedNamesAreRefusedForGroupsOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, added);
        SignalSourceGroupImport dlg;
        HalvernTest::PopCollector pops(&m_host);
        {
            NameTypist typist(name);
            dlg.on_btnAddOrg_clicked();
        }
        std::list<COrgBean> top;
        // The library is asked, not the tree, and the names are compared exactly, so the fixed
        // "Signal Source" is not taken for the "SIGNAL SOURCE" just tried.
        QCOMPARE(lib()->OrgGetOrgList(0, top), 0);
        bool found = false;
        for (const COrgBean& g : top)
            if (QString::fromStdString(g.name) == name) {
                found = true;
                // Removed again because the next test makes its own "Lobby" and finds it by name.
                std::list<long long> ids{g.id};
                QCOMPARE(lib()->BatchDeleteOrgInfo(ids), 0);
            }
        QCOMPARE(found, added);
        if (!added)
            QCOMPARE(pops.all(), QStringList{"The name already exists."});
    }

    void importGoesToTheCurrentGroupAndClearsTicks()
    {
        const long long lobby = addGroup("Lobby");
        const long long inner = addGroup("Inner", lobby);
        QCOMPARE(lib()->AvAddChnsByOrg(lobby, QSet<qint64>{m_offline}), 0);
        SignalSourceGroupImport dlg;
        TreeModel* devices = dlg.DeviceModel();
        HalvernTest::PopCollector pops(&m_host);

        // Nothing ticked.
        dlg.on_btnImportSel_clicked();
        // The messages pile up over the test, so each step reads its own position. value() gives
        // an empty string when a message is missing, which fails the comparison instead of reading
        // past the list.
        QCOMPARE(pops.all().value(0), QStringLiteral("Please select a channel."));

        // Everything, with no group chosen: the ticks go all the same.
        TreeItem* cam = itemNamed(devices, QStringLiteral("Camera 01"));
        QVERIFY(cam);
        devices->setData(devices->IndexOfItem(cam), Qt::Checked, Qt::CheckStateRole);
        dlg.on_btnImportAll_clicked();
        QCOMPARE(pops.all().value(1), QStringLiteral("Please select a group."));
        QVERIFY(!cam->IsChecked());

        // The channel of the offline camera is current: the import goes to
        // its group, and the group tree follows the library's event.
        TreeModel* groups = dlg.GroupModel();
        const auto inLobbyIndex = [&] {
            return groups->FindIndexById(QVariant(qlonglong(lobby)), TREE_NODE_NONE);
        };
        // The search is limited to Lobby's branch because a channel can be listed under several
        // groups, and the import goes to the group of the selected row.
        QVERIFY(groups->SelectItemById(QVariant(qlonglong(m_offline)), 3, inLobbyIndex()));
        QCOMPARE(groups->GetCurrentItem()->Parent()->bean.id.toLongLong(), lobby);
        cam = itemNamed(devices, QStringLiteral("Camera 01"));
        devices->setData(devices->IndexOfItem(cam), Qt::Checked, Qt::CheckStateRole);
        dlg.on_btnImportSel_clicked();
        QCOMPARE(pops.all().value(2), QStringLiteral("Imported successfully."));
        QCOMPARE(channelsOf(lobby),
                 (QSet<qint64>{m_offline, HalvernTest::firstChannelOf("Camera 01")}));
        // The sub-group of the target must stay empty: the import does not reach down.
        QCOMPARE(channelsOf(inner), QSet<qint64>{});
        // One online out of two: Camera 01 has joined the offline camera.
        QTRY_COMPARE(itemNamed(dlg.GroupModel(), QStringLiteral("Lobby"))->bean.name,
                     QStringLiteral("Lobby(1/2)"));
        QList<TreeItem*> ticked;
        devices->GetCheckedItems(ticked, 3);
        QVERIFY(ticked.isEmpty());

        // The fixed group takes no imports and says nothing.
        QVERIFY(dlg.GroupModel()->SelectItemById(
            QVariant(qlonglong(SignalSourceGroupImport::kSignalSourceGroup))));
        // Earlier messages are still in the collector, so silence shows as an unchanged total.
        const int before = pops.total();
        dlg.on_btnImportAll_clicked();
        QCOMPARE(pops.total(), before);

        // Taking a channel out of the group, from its row's button.
        QVERIFY(groups->SelectItemById(QVariant(qlonglong(m_offline)), 3, inLobbyIndex()));
        {
            HalvernTest::MessageAnswerer yes;
            // The index passed is invalid, so the slot has to work on the current row; the
            // selection just before decides which channel is taken out.
            dlg.on_pushTreeItemButton(SignalSourceGroupImport::BTN_REMOVE_CHANNEL, QModelIndex());
        }
        QCOMPARE(pops.all().last(), QStringLiteral("Deleted successfully."));
        QCOMPARE(channelsOf(lobby), QSet<qint64>{HalvernTest::firstChannelOf("Camera 01")});

        // A channel may take a reserved name.
        QTRY_VERIFY(itemNamed(dlg.GroupModel(), QStringLiteral("Camera 01")));
        TreeItem* inLobby = nullptr;
        QList<TreeItem*> all;
        // The search stays inside Lobby, as "Camera 01" may also be listed elsewhere in the tree.
        // Lobby holds a single channel after the removal, so the loop can find no other.
        dlg.GroupModel()->GetAllItems(itemNamed(dlg.GroupModel(), QStringLiteral("Lobby")), all);
        for (TreeItem* i : all)
            if (i->bean.kind == 3)
                inLobby = i;
        QVERIFY(inLobby);
        // The tree is rebuilt on the library's events: keep the id, not the item.
        const qint64 renamedId = inLobby->bean.id.toLongLong();
        QVERIFY(groups->SelectItemById(QVariant(qlonglong(renamedId)), 3, inLobbyIndex()));
        {
            NameTypist typist(QStringLiteral("IPC"));
            dlg.on_pushTreeItemButton(SignalSourceGroupImport::BTN_RENAME_CHANNEL, QModelIndex());
        }
        CChannelBean renamed;
        QCOMPARE(lib()->GetChnInfo(renamedId, renamed), 0);
        QCOMPARE(QString::fromStdString(renamed.name), QStringLiteral("IPC"));

        // Deleting the group from its row's button.
        QVERIFY(dlg.GroupModel()->SelectItemById(QVariant(qlonglong(lobby))));
        {
            HalvernTest::MessageAnswerer yes;
            dlg.on_pushTreeItemButton(SignalSourceGroupImport::BTN_DELETE_GROUP, QModelIndex());
        }
        QCOMPARE(pops.all().last(), QStringLiteral("Deleted successfully."));
        COrgBean gone;
        // Only Lobby was deleted by hand; its sub-group must be gone with it.
        QCOMPARE(lib()->OrgGetOrgBean(inner, gone), int(SvcErr::NOT_FOUND));
        QTRY_VERIFY(!itemNamed(dlg.GroupModel(), QStringLiteral("Lobby")));
    }
};

HALVERN_TEST_MAIN(SignalSourceGroupImportTest)
#include "tst_signal_source_group_import.moc"
