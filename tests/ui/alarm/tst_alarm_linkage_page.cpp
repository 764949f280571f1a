// The alarm linkage page: the alarm types offered per device kind, the
// linkage table loaded, edited, checked and saved, the pickers that keep
// their stored choice, the one video-wall box, the question before leaving
// unsaved edits, the alarm-input settings and the trees of the page.

#include "alarm/add_alarm_source_dlg.h"
#include "alarm/alarm_cfg_panels.h"
#include "alarm/alarm_config_link_cfg.h"
#include "alarm/alarm_input.h"
#include "alarm/alarm_linkage_form.h"
#include "library_events.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "signal_count.h"
#include "sim_site.h"
#include "svc_url_opener.h"
#include "test_env.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "event_recorder.h"

using HalvernTest::lib;

namespace {

// Reads only the direct children, in the order the node holds them, so comparing the result with a
// list also checks count and order and fails on an extra node.
QStringList childNames(TreeModel* model, TreeItem* under)
{
    QStringList out;
    for (TreeItem* c : under->children)
        out << c->bean.name;
    return out;
}

// Clicks the alarm type node of that code, as the tree view would.
void pickType(AlarmConfigLinkCfg& cfg, int type)
{
    // The type's code serves as the node id, and the node kind is part of the lookup. A failed
    // QVERIFY returns from this helper only: the test is marked failed, but the calling slot runs
    // on with whatever type was picked before.
    const QModelIndex index = cfg.TypeModel()->FindIndexById(qlonglong(type), TREE_NODE_ALARM_TYPE);
    QVERIFY(index.isValid());
    cfg.slotClickAlarmTypeTree(0, index);
}

// Null when the cell holds no widget or one that is not a combo box, so check the result where the
// cell is itself under test. Column 4 is the output picker; the video-wall box in column 5 is a
// check box and needs its own cast.
QComboBox* combo(CustomTableWdt* t, int row, int column)
{
    return qobject_cast<QComboBox*>(t->GetCellWidget(row, column));
}

// Adds rows through "Add": the cameras named are checked in the dialog's
// camera tree, then OK (Cancel when none is named); the names the camera
// tree offered come back.
QStringList addCameraRows(AlarmConfigLinkCfg& cfg, const QStringList& cameras)
{
    // Filled by the handler below through a reference capture while the click on Add is being
    // processed. The handler therefore has to exist before that click, and the list is complete
    // once the click returns.
    QStringList offered;
    HalvernTest::WhenOpen<AddAlarmSourceDlg> act([&](AddAlarmSourceDlg* dlg) {
        TreeModel* model = dlg->CameraPanel()->Model();
        QList<TreeItem*> items;
        model->GetAllItems(nullptr, items);
        for (TreeItem* item : items) {
            // The tree also holds nodes that are not cameras; only channel nodes count as offered.
            if (item->bean.kind != TREE_NODE_CHANNEL)
                continue;
            offered << item->bean.name;
            if (cameras.contains(item->bean.name))
                model->setData(model->IndexOfItem(item), Qt::Checked, Qt::CheckStateRole);
        }
        // With nothing checked, OK asks for at least one record instead of accepting, as
        // sourceFilterAndIds shows. A call made just to read the offered names therefore has to
        // leave by reject().
        if (cameras.isEmpty())
            dlg->reject();
        else
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
    });
    QTest::mouseClick(cfg.AddButton(), Qt::LeftButton);
    return offered;
}

// Opens nothing: a test never sends a browser to a device.
struct RefusingOpener : SvcUrlOpener
{
    // Takes the opener's place for exactly the lifetime of this object. It must outlive every
    // click that may open a device page, and two of them must not overlap, because the first one
    // destroyed sets the opener back to null for both.
    RefusingOpener() { SvcUrlOpener::Install(this); }
    ~RefusingOpener() override { SvcUrlOpener::Install(nullptr); }
    bool Open(const QUrl& url) override
    {
        asked << url;
        // The refusal is what drives the page into its failure path; the address is recorded
        // first, so a test can still tell that the page asked.
        return false;
    }
    QList<QUrl> asked;
};

} // namespace

// All tests share one started service and one site, and Qt Test runs the slots in the order they
// are declared. A test that stores a linkage therefore writes an empty CAlarmLinkActCfg for the
// same device and type before it ends; otherwise a later test could find rows it did not make.
// Each test builds its own page, so only the library's data carries over.
class TestAlarmLinkagePage : public QObject
{
    Q_OBJECT

    QWidget host;
    // -1 stands for "not looked up yet"; initTestCase insists on positive ids before any test uses
    // them.
    long long m_nvr = -1;
    long long m_cam1 = -1; // devices
    long long m_cam2 = -1;
    long long m_cam1Chn = -1;

private slots:
    void initTestCase()
    {
        // The order matters: the site is written before the service starts on it, and the login
        // comes before the device lookups. If a check in this function fails, Qt Test runs none of
        // the tests, so they can rely on the ids.
        HalvernTest::writeSite({{"Recorders", 2}, {"RecorderChannels", 2}, {"Cameras", 2}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_nvr = HalvernTest::deviceNamed("NVR 01");
        m_cam1 = HalvernTest::deviceNamed("Camera 01");
        m_cam2 = HalvernTest::deviceNamed("Camera 02");
        QVERIFY(m_nvr > 0 && m_cam1 > 0 && m_cam2 > 0);
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->DevGetChannelList(m_cam1, CHANNEL_TYPE_VIDEO, 0, chans), 0);
        // The camera page is selected by channel id, while the library stores a camera's linkage
        // under its device id. That is why the tests pass m_cam1Chn to OnSelCamera but m_cam1 to
        // AlarmSetLink and AlarmGetLink.
        m_cam1Chn = chans.front().chnId;
        host.resize(1200, 800);
    }

    void typesOfARecorderWithItsInputs()
    {
        AlarmConfigLinkCfg cfg;
        // isVisibleTo asks whether the panel would show if the page did. The page itself is never
        // shown here, so isVisible() would be false in either state.
        QVERIFY(!cfg.TypePanel()->isVisibleTo(&cfg));
        cfg.OnSelDevice(m_nvr);
        QVERIFY(cfg.TypePanel()->isVisibleTo(&cfg));
        TreeModel* m = cfg.TypeModel();
        QList<TreeItem*> all;
        m->GetAllItems(nullptr, all);
        TreeItem* device = all.first();
        QCOMPARE(device->bean.name, QStringLiteral("Device"));
        int types = 0;
        int groups = 0;
        // A recorder's types hang directly under the device node, next to two groups that each
        // repeat its single alarm input. Direct children are enough here, unlike for a camera,
        // whose types sit deeper.
        for (TreeItem* c : device->children) {
            if (c->bean.kind == TREE_NODE_ALARM_TYPE)
                ++types;
            else if (c->bean.kind == TREE_NODE_ORG_KIND2) {
                ++groups;
                QCOMPARE(childNames(m, c), QStringList{"NVR 01 Alarm Input 01"});
            }
        }
        QCOMPARE(types, 8);
        QCOMPARE(groups, 2);
        // Nothing picked yet: nothing editable.
        QVERIFY(!cfg.SaveButton()->isEnabled());
        QVERIFY(!cfg.CopyButton()->isVisibleTo(&cfg));
    }

    void cameraTypesAndGroups()
    {
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        QList<TreeItem*> all;
        cfg.TypeModel()->GetAllItems(nullptr, all);
        QStringList groups;
        QList<qint64> codes;
        // The flat list reaches the type nodes at whatever depth they sit, so the 21 codes are
        // counted across all three groups together.
        for (TreeItem* i : all) {
            if (i->bean.kind == TREE_NODE_ORG)
                groups << i->bean.name;
            else if (i->bean.kind == TREE_NODE_ALARM_TYPE)
                codes << TreeIdToInt64(i->bean.id);
        }
        QCOMPARE(groups.size(), 3);
        QVERIFY(groups.contains("Online/Offline") && groups.contains("VCA")
                && groups.contains("Event"));
        QCOMPARE(codes.size(), 2 + 12 + 7); // kind 2: no video loss
        QVERIFY(!codes.contains(505));
        // An organisation node clears the editor.
        cfg.OnSelCamera(-1);
        QVERIFY(!cfg.TypePanel()->isVisibleTo(&cfg));
        QVERIFY(!cfg.SaveButton()->isEnabled());
    }

    void linksShownInIdOrderAndSaved()
    {
        HalvernTest::PopCollector pops(&host);
        CAlarmLinkActCfg stored;
        CAlarmLinkActBean b;
        b.id = m_nvr;
        b.output = 1;
        b.outputName = "NVR 01 Alarm Output 01";
        // The map holds a copy, so the same bean can be refilled for the second recorder. Key and
        // id have to be the same device.
        stored.links[m_nvr] = b;
        const long long nvr2 = HalvernTest::deviceNamed("NVR 02");
        b.id = nvr2;
        b.outputName = "NVR 02 Alarm Output 01";
        stored.links[nvr2] = b;
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 501, "", stored), 0);

        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 501);
        CustomTableWdt* t = cfg.Table();
        QCOMPARE(t->rowCount(), 2);
        // The test does not assume which recorder got the lower id. Links are keyed by id and rows
        // follow that order, so the smaller id must be in row 0, and the label expected below
        // depends on it.
        const long long first = std::min(m_nvr, nvr2);
        QCOMPARE(t->item(0, 1)->data(Qt::UserRole).toLongLong(), first);
        QVERIFY(cfg.SaveButton()->isEnabled());
        QVERIFY(cfg.StoredRecord() == stored);

        // Regression: opening the output picker dropped the stored output,
        // which the next save lost.
        QComboBox* out = combo(t, 0, 4);
        QVERIFY(out);
        // The picker shows an output as number, then name in brackets: output 1 of the first
        // recorder reads "1[NVR 01 Alarm Output 01]".
        QCOMPARE(out->currentText(),
                 QStringLiteral("1[%1]").arg(first == m_nvr ? "NVR 01 Alarm Output 01"
                                                            : "NVR 02 Alarm Output 01"));
        out->showPopup();
        out->hidePopup();
        QVERIFY(out->currentText().startsWith("1["));
        CAlarmLinkActCfg collected;
        QVERIFY(cfg.CollectLinkConfig(collected, true));
        QVERIFY(collected == stored);

        // Mail on, second row's output off: that row has no action left.
        cfg.MailCheck()->SetChecked(true);
        // Index 0 is the entry for no output. Table rows count from 0 but the message counts from
        // 1, so row 1 here is "row 2" in the text. Mail applies to the whole linkage and does not
        // make up for a row without an action.
        combo(t, 1, 4)->setCurrentIndex(0);
        cfg.SaveButton()->click();
        QCOMPARE(pops.all().last(),
                 QStringLiteral("Please select the alarm-triggered action in row 2."));
        CAlarmLinkActCfg back;
        QCOMPARE(lib()->AlarmGetLink(m_cam1, 501, "", back), 0);
        QVERIFY(back == stored); // nothing written

        // With the empty row gone, the remaining one still has its output, so the same Save now
        // passes and stores one link plus the mail flag.
        t->removeRow(1);
        cfg.SaveButton()->click();
        QCOMPARE(pops.all().last(), QStringLiteral("Configuration succeeded"));
        QCOMPARE(lib()->AlarmGetLink(m_cam1, 501, "", back), 0);
        QCOMPARE(back.sendMail, 1);
        QCOMPARE(int(back.links.size()), 1);
        // The page's stored record has to move on with the save, or it would no longer match what
        // the library holds.
        QVERIFY(cfg.StoredRecord() == back);
        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 501, "", none), 0);
    }

    void splitNumberName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("preset") << "12[Gate]" << true << 12 << "Gate";
        // The name runs from the first opening bracket to the last closing one: "3[Gate [north]]"
        // gives 3 and "Gate [north]". Stopping at the first closing bracket would cut the name
        // short.
        QTest::newRow("brackets in the name") << "3[Gate [north]]" << true << 3 << "Gate [north]";
        QTest::newRow("blank") << " " << false << 0 << "";
        QTest::newRow("no number") << "x[Gate]" << false << 0 << "";
    }

    void splitNumberName()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, number);
        QFETCH(QString, name);
        int n = 0;
        std::string s;
        QCOMPARE(AlarmConfigLinkCfg::SplitNumberName(text, n, s), ok);
        // On failure only the return value is checked; the number and name in the failing data
        // rows are placeholders.
        if (ok) {
            QCOMPARE(n, number);
            QCOMPARE(QString::fromStdString(s), name);
        }
    }

    void oneVideoWallBoxAtMost()
    {
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 502);
        CustomTableWdt* t = cfg.Table();
        t->setRowCount(3);
        for (int r = 0; r < 3; ++r)
            cfg.AddRow(r, m_nvr);
        auto wall = [t](int row) { return qobject_cast<QCheckBox*>(t->GetCellWidget(row, 5)); };
        wall(0)->setChecked(true);
        // setChecked() changes the box without emitting clicked(), so the slot that clears the
        // other rows is called by hand, after the box has its new state as it would after a real
        // click.
        cfg.onAlarmKVWallClicked(wall(0));
        wall(2)->setChecked(true);
        cfg.onAlarmKVWallClicked(wall(2));
        QVERIFY(!wall(0)->isChecked());
        QVERIFY(wall(2)->isChecked());
        // A row whose only action is the wall is saved.
        CAlarmLinkActCfg c;
        // Removed from the higher row down: taking out row 1 and then row 0 leaves the former row
        // 2, the one with the wall box checked.
        t->removeRow(1);
        t->removeRow(0);
        QVERIFY(cfg.CollectLinkConfig(c, true));
        QCOMPARE(c.links.at(m_nvr).toWall, 1);
    }

    // A manual alarm sends a recorder's second camera to the video wall: the
    // row is that camera (it read "NVR 01" and linked the first one), its
    // wall box takes a click, Save stores it and the alarm uses it.
    void manualAlarmToTheVideoWall()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmConfigLinkCfg cfg;
        cfg.resize(1000, 600);
        // This test really shows the page, because the wall box below is operated by a simulated
        // mouse click rather than through its slot.
        cfg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cfg));
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 1200);
        // The device keeps no parameters of a manual alarm: its actions show.
        QCOMPARE(cfg.Tabs()->currentIndex(), 1);
        QVERIFY(!cfg.Tabs()->isTabEnabled(0));

        const QStringList offered = addCameraRows(cfg, {QStringLiteral("NVR 01 CH02")});
        QVERIFY(offered.contains(QStringLiteral("NVR 01 CH01")));
        CustomTableWdt* t = cfg.Table();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 1)->text().trimmed(), QStringLiteral("NVR 01 CH02"));
        const CHN_ID ch2 = t->item(0, 1)->data(Qt::UserRole).toLongLong();
        // The row must carry the channel's own id, not the recorder's, while the channel still
        // resolves to that recorder.
        QVERIFY(ch2 != m_nvr && SvcDeviceOfChannel(ch2) == m_nvr);
        auto* wall = qobject_cast<QCheckBox*>(t->GetCellWidget(0, 5));
        QVERIFY(wall && wall->isEnabled());
        QTest::mouseClick(wall, Qt::LeftButton);
        QVERIFY(wall->isChecked());
        cfg.SaveButton()->click();
        QCOMPARE(pops.all().last(), QStringLiteral("Configuration succeeded"));
        CAlarmLinkActCfg back;
        QCOMPARE(lib()->AlarmGetLink(m_cam1, 1200, "", back), 0);
        QCOMPARE(int(back.links.size()), 1);
        QCOMPARE(back.links.at(ch2).toWall, 1);

        // The linked camera is not offered again; the recorder's others are.
        const QStringList again = addCameraRows(cfg, {});
        QVERIFY(!again.contains(QStringLiteral("NVR 01 CH02")));
        QVERIFY(again.contains(QStringLiteral("NVR 01 CH01")));

        // Attached before the alarm is triggered so the event cannot be missed; it arrives later,
        // hence the waiting compare.
        EventRecorder walls(EVENT_GROUP_DECODER);
        QCOMPARE(lib()->AlarmTriggerEmergency(m_cam1Chn), 0);
        QTRY_COMPARE(walls.count(SvcEvent::WALL_ALARM_CHANNEL), 1);
        const CEventBean sent = walls.seen().front().event;
        // The 64-bit channel id travels in two halves, the low 32 bits in p1 and the high ones in
        // p2. With p1 = 5 and p2 = 1 the id is 4294967301.
        QCOMPARE(sent.p1 | (sent.p2 << 32), ch2);
        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 1200, "", none), 0);
    }

    // "Configuration" opens the device's own pages; when that cannot be done
    // the operator is told and the log says which device.
    void deviceConfigurationThatFailsIsLogged()
    {
        HalvernTest::PopCollector pops(&host);
        RefusingOpener opener;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 501);
        QVERIFY(cfg.ConfigurationWidget()->isVisibleTo(&cfg));
        // Marked right before the click, so the single line expected belongs to this attempt.
        const HalvernTest::LogMark log;
        cfg.findChild<QPushButton*>(QStringLiteral("oAlarmParaBtn"))->click();
        QCOMPARE(opener.asked.size(), 1);
        QCOMPARE(pops.all().last(), QStringLiteral("Operation failed."));
        QCOMPARE(log.From(QStringLiteral("svc/devices"),
                          QStringLiteral("device %1 could not be opened").arg(m_cam1))
                     .size(),
                 1);
    }

    void leavingUnsavedEditsAsksOnce()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 503);
        {
            // No edits: no question.
            HalvernTest::MessageAnswerer answer(HalvernTest::MessageAnswerer::First);
            // Moves to 504 without a question, which makes 504 the type edited below. The block
            // ends the first answerer before the second one is created.
            pickType(cfg, 504);
            QCOMPARE(answer.texts.size(), 0);
        }
        cfg.Table()->setRowCount(1);
        cfg.AddRow(0, m_nvr);
        // The picker gets its entry by hand, behind the empty one at index 0. The text matters as
        // well as the data: the link saved below has output 1 and the name "Siren".
        combo(cfg.Table(), 0, 4)->addItem("1[Siren]", 1);
        combo(cfg.Table(), 0, 4)->setCurrentIndex(1);
        HalvernTest::MessageAnswerer answer(HalvernTest::MessageAnswerer::First);
        pickType(cfg, 503);
        QCOMPARE(
            answer.texts,
            QStringList{"Settings of the current alarm-triggered action have changed. Save the "
                        "settings?"});
        CAlarmLinkActCfg back;
        // Read under 504, the type being left: the answer must save the edits there, not under the
        // newly picked 503.
        QCOMPARE(lib()->AlarmGetLink(m_cam1, 504, "", back), 0);
        QCOMPARE(back.links.at(m_nvr).output, 1);
        QCOMPARE(back.links.at(m_nvr).outputName, std::string("Siren"));
        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 504, "", none), 0);
    }

    void linkageChangedElsewhereReloads()
    {
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(m_cam1Chn);
        pickType(cfg, 904);
        QCOMPARE(cfg.Table()->rowCount(), 0);
        CAlarmLinkActCfg c;
        CAlarmLinkActBean b;
        b.id = m_nvr;
        b.output = 1;
        c.links[m_nvr] = b;
        QCOMPARE(lib()->AlarmSetLink(m_cam2, 904, "", c), 0); // another device
        // The events are delivered before the table is checked again. Without this, a row count of
        // 0 would prove nothing, since the other device's change might still be waiting.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(cfg.Table()->rowCount(), 0);
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 904, "", c), 0);
        QTRY_COMPARE(cfg.Table()->rowCount(), 1);
        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(m_cam1, 904, "", none), 0);
        QCOMPARE(lib()->AlarmSetLink(m_cam2, 904, "", none), 0);
    }

    void alarmInputSettings()
    {
        AlarmInput input;
        HalvernTest::SignalCount numbers(&input, &AlarmInput::showInputNumberSig);
        // LoadDevice returns 1 when the device has no inputs and 0 when they were loaded.
        QCOMPARE(input.LoadDevice(int(m_cam1)), 1); // a camera without inputs
        QCOMPARE(numbers.count(), 1);
        QCOMPARE(input.LoadDevice(int(m_nvr)), 0);
        QCOMPARE(input.SwitchCombo()->count(), 1);
        QCOMPARE(input.SwitchCombo()->itemText(0), QStringLiteral("Alarm Input 1"));
        QCOMPARE(input.StatusCombo()->currentText(), QStringLiteral("N.O."));
        input.StatusCombo()->setCurrentIndex(1);
        input.NameEdit()->setText("Back Door");
        QCOMPARE(input.SaveDevice(int(m_nvr)), 0);
        // A second widget reads the settings back, so the values come from the library and not
        // from what the first one still displays.
        AlarmInput again;
        QCOMPARE(again.LoadDevice(int(m_nvr)), 0);
        QCOMPARE(again.StatusCombo()->currentText(), QStringLiteral("N.C."));
        QCOMPARE(again.NameEdit()->text(), QStringLiteral("Back Door"));
        again.StatusCombo()->setCurrentIndex(0);
        QCOMPARE(again.SaveDevice(int(m_nvr)), 0);
        std::list<tagAlarmInputParam> params;
        QCOMPARE(lib()->DevGetAlarmInputConfig(m_nvr, params), 0);
        // The library's status is not the combo index: index 0, "N.O.", is stored as 1.
        QCOMPARE(params.front().status, 1);
    }

    void inputTypeShowsTheInputSettings()
    {
        AlarmConfigLinkCfg cfg;
        cfg.OnSelDevice(m_nvr);
        pickType(cfg, 601);
        QVERIFY(cfg.InputWidget()->isVisibleTo(&cfg));
        QVERIFY(!cfg.ConfigurationWidget()->isVisibleTo(&cfg));
        pickType(cfg, 18);
        QVERIFY(!cfg.InputWidget()->isVisibleTo(&cfg));
    }

    void sourceFilterAndIds()
    {
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(m_nvr, d), 0);
        // The filter is a static function, yet it refuses NVR 01 because this dialog was built
        // with that id. The dialog therefore has to exist before the first check.
        AddAlarmSourceDlg dlg({m_nvr});
        QVERIFY(!AddAlarmSourceDlg::AcceptSourceDevice(d)); // excluded
        CDeviceBean cam;
        QCOMPARE(lib()->DevGetElement(m_cam1, cam), 0);
        QVERIFY(!AddAlarmSourceDlg::AcceptSourceDevice(cam)); // cameras are not linked
        CDeviceBean nvr2;
        QCOMPARE(lib()->DevGetElement(HalvernTest::deviceNamed("NVR 02"), nvr2), 0);
        QVERIFY(AddAlarmSourceDlg::AcceptSourceDevice(nvr2));
        // Only the local copy changes. The same recorder was accepted a moment ago, so the status
        // alone makes the difference.
        nvr2.status = 5012;
        QVERIFY(!AddAlarmSourceDlg::AcceptSourceDevice(nvr2));
        HalvernTest::PopCollector pops(&host);
        dlg.on_btnOk_clicked();
        QCOMPARE(pops.all().last(), QStringLiteral("Please select at least one record."));
        QCOMPARE(dlg.result(), 0);
    }

    void pageTreesAndRefresh()
    {
        AlarmLinkageForm page;
        QCOMPARE(page.Tabs()->count(), 2);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Camera Alarm"));
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Device Alarm"));
        page.DevicePanel()->Reload();
        page.CameraPanel()->Reload();
        std::list<qint64> devices;
        page.DevicePanel()->GetAllDeviceIds(devices);
        // Two recorders, two cameras, and the KV controller and decoder that
        // carry the site's video walls.
        QCOMPARE(int(devices.size()), 6);
        std::list<qint64> cameras;
        page.CameraPanel()->GetAllCameraIds(cameras);
        // Their cameras, and the door controller's face-terminal camera.
        QCOMPARE(int(cameras.size()), 2 * 2 + 2 + 1);

        QSignalSpy picked(page.DevicePanel(), &AlarmCfgDevicePanel::select_chn);
        TreeModel* model = page.DevicePanel()->Model();
        QList<TreeItem*> items;
        model->GetAllItems(nullptr, items);
        QModelIndex nvr;
        for (TreeItem* i : items)
            if (i->bean.kind == TREE_NODE_DEVICE && TreeIdToInt64(i->bean.id) == m_nvr)
                nvr = model->IndexOfItem(i);
        QVERIFY(nvr.isValid());
        page.DevicePanel()->onTreeItemLeftClicked(-1, nvr);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toLongLong(), m_nvr);
        QVERIFY(page.DeviceLinkCfg()->TypePanel()->isVisibleTo(page.DeviceLinkCfg()));
        // The parent of the recorder's node is not a device, so the panel reports -1 instead of an
        // id.
        page.DevicePanel()->onTreeItemLeftClicked(-1, nvr.parent());
        QCOMPARE(picked.last().first().toLongLong(), -1LL);

        // After a login the editors offer nothing until a node is picked: the
        // last device's alarm types used to stay, and picking one said "The
        // device does not exist.".
        AlarmConfigLinkCfg* editor = page.DeviceLinkCfg();
        // Puts a device and a type into the editor first, so that the refresh has something to
        // clear.
        page.DevicePanel()->onTreeItemLeftClicked(-1, nvr);
        pickType(*editor, 19);
        QVERIFY(editor->SaveButton()->isEnabled());
        page.RefreshPage();
        QCOMPARE(editor->DeviceId(), -1LL);
        QVERIFY(!editor->SaveButton()->isEnabled());
        QVERIFY(!editor->TypePanel()->isVisibleTo(editor));
        QCOMPARE(editor->AlarmType(), 1205);
        page.DevicePanel()->onTreeItemLeftClicked(-1, nvr);
        QVERIFY(editor->TypePanel()->isVisibleTo(editor));
        // Created just before the second pick, so the total of 0 covers that pick alone.
        HalvernTest::PopCollector pops(&host);
        pickType(*editor, 19);
        QCOMPARE(pops.total(), 0);
        QVERIFY(editor->SaveButton()->isEnabled());
    }

    void cleanupTestCase()
    {
        // The service is shut down while its instance still exists; deleting the instance comes
        // last.
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmLinkagePage)
#include "tst_alarm_linkage_page.moc"
