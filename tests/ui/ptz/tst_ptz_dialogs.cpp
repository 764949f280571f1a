// Presets and routes in their "N[name]" form, and the add-preset dialog: the
// number and name checks, duplicate names of the camera's other presets.

#include "library_under_test.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "library_events.h"
#include "pane/video_camera_info.h"
#include "ptz/live_add_preset.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/ptz_records.h"
#include "video/live_patrol_route.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "widgets/line_edit_ex.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::popText;
using HalvernTest::resetPop;

namespace {

CResourceBean preset(int id, const std::string& name)
{
    CResourceBean p;
    p.id = id;
    p.name = name;
    return p;
}

} // namespace

class PtzDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemText_data();
    void itemText();
    void addPresetChecks_data();
    void addPresetChecks();
    void addPresetEdits();
    void autoGuardSaves_data();
    void autoGuardSaves();
    void autoGuardRefusals();
    void routeEditorPaneHandOffs();
    void cleanupTestCase();

private:
    CHN_ID m_ptz = -1;
    // Counterpart to m_ptz: a camera that yields no presets and refuses auto guard.
    CHN_ID m_fixed = -1;
    QWidget m_host;
};

void PtzDialogsTest::initTestCase()
{
    HalvernTest::writeSite(
        {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    m_fixed = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_ptz > 0 && m_fixed > 0);
    // Preset 3 is the one being edited in the name checks and preset 5 the other one it can clash
    // with. Being the lower number, 3 also comes first in the auto guard list.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(3, "Gate")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(5, "Dock")), 0);
    m_host.resize(800, 600);
}

void PtzDialogsTest::itemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("preset") << "3[Gate]" << true << 3 << "Gate";
    QTest::newRow("recorded patrol") << "0[Recorded Patrol]" << true << 0 << "Recorded Patrol";
    // The name ends at the first closing bracket, so the rest of the text is dropped.
    QTest::newRow("name cut at ]") << "4[a]b]" << true << 4 << "a";
    QTest::newRow("non-ASCII") << QString::fromUtf8("12[Tor \xc3\xbc]") << true << 12
                               << QString::fromUtf8("Tor \xc3\xbc");
    QTest::newRow("no number") << "[Gate]" << false << -1 << "";
    QTest::newRow("no bracket") << "Gate" << false << -1 << "";
}

void PtzDialogsTest::itemText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, number);
    QFETCH(QString, name);
    // The failing rows expect exactly these start values, so a refused text must not leave half a
    // result behind.
    int n = -1;
    QString s;
    QCOMPARE(PtzRecords::ParseItemText(text, n, s), ok);
    QCOMPARE(n, number);
    QCOMPARE(s, name);
    // Formatting gives the text back except where the name was cut: 4 and "a" would make "4[a]",
    // not "4[a]b]".
    if (ok && !text.contains(QLatin1String("]b")))
        QCOMPARE(PtzRecords::ItemText(number, name), text);
}

void PtzDialogsTest::addPresetChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fixedCamera"); // presets cannot be read
    QTest::addColumn<QString>("notice");   // empty: accepted
    QTest::newRow("empty number") << ""
                                  << "Door" << false << "Preset number ranges from 1 to 255.";
    QTest::newRow("empty name") << "7"
                                << "" << false << "Please enter the preset name.";
    // Preset 3 already bears this name. Saving it under its own name is no duplicate, because only
    // the other presets count.
    QTest::newRow("same name, same number") << "3"
                                            << "Gate" << false << "";
    QTest::newRow("new name") << "3"
                              << "Yard" << false << "";
    QTest::newRow("name of preset 5")
        << "3"
        << "Dock" << false << "The preset name already exists. Please try another one.";
    // Names are compared with case, so "gate" does not clash with "Gate" of preset 3.
    QTest::newRow("case differs") << "7"
                                  << "gate" << false << "";
    // With no presets read there is nothing to compare with, so a name that is taken on the PTZ
    // camera passes here.
    QTest::newRow("no presets read") << "7"
                                     << "Gate" << true << "";
}

void PtzDialogsTest::addPresetChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(bool, fixedCamera);
    QFETCH(QString, notice);
    resetPop(&m_host);
    LiveAddPreset dlg(&m_host);
    // The presets the opener read, as the PTZ panel hands them over.
    std::list<CResourceBean> read;
    // The result is not checked, because the fixed camera is there for the case without presets.
    // The count below tells whether the list is as expected: none, or Gate and Dock.
    lib()->PtzGetPresetList(fixedCamera ? m_fixed : m_ptz, read);
    dlg.SetChannel(fixedCamera ? m_fixed : m_ptz, read);
    QCOMPARE(dlg.PresetNames().size(), fixedCamera ? 0 : 2);
    dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
    dlg.findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
    // Has to be attached before the slot runs, since a spy records only the signals emitted after
    // its creation.
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_oOkBtn_clicked();
    QCOMPARE(accepted.count(), notice.isEmpty() ? 1 : 0);
    // For accepted input the notice is empty, so this also fails when the dialog closes but still
    // complains.
    QCOMPARE(popText(), notice);
    if (notice.isEmpty()) {
        CResourceBean p;
        dlg.GetPresetInfo(p);
        QCOMPARE(p.id, number.toLongLong());
        QCOMPARE(QString::fromStdString(p.name), name);
    }
}

void PtzDialogsTest::addPresetEdits()
{
    LiveAddPreset dlg(&m_host);
    std::list<CResourceBean> read;
    lib()->PtzGetPresetList(m_ptz, read);
    dlg.SetChannel(m_ptz, read);
    auto* number = dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"));
    auto* name = dlg.findChild<CustomEdit*>(QStringLiteral("oName"));
    dlg.show();
    number->setFocus();
    // Typed key by key so that the edits' handling of input takes part. The number 300 is out of
    // range and comes out as 255 at the end, with the dialog accepted and not refused.
    QTest::keyClicks(number, QStringLiteral("300"));
    // Eleven letters are typed and ten stay.
    QTest::keyClicks(name, QStringLiteral("abcdefghijk"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghij"));
    name->clear();
    // The five signs between the letters are dropped one by one while the letters around them
    // stay, which leaves six characters.
    QTest::keyClicks(name, QStringLiteral("a/b:c*d%e&f"));
    QCOMPARE(name->text(), QStringLiteral("abcdef"));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_oOkBtn_clicked();
    QCOMPARE(accepted.count(), 1);
    CResourceBean p;
    dlg.GetPresetInfo(p);
    QCOMPARE(p.id, 255LL);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Preset"));
}

void PtzDialogsTest::autoGuardSaves_data()
{
    QTest::addColumn<int>("mode");   // chosen in cmbMode
    QTest::addColumn<int>("target"); // data of the chosen target
    QTest::addColumn<QString>("idle");
    QTest::addColumn<int>("savedMode");
    QTest::addColumn<int>("savedTarget");
    QTest::addColumn<int>("savedIdle");
    QTest::newRow("preset 5") << 0 << 5 << "30" << 0 << 5 << 30;
    QTest::newRow("route 3") << 1 << 3 << "60" << 1 << 3 << 60;
    // The dialog has one patrol entry for two stored modes: target 0 in mode 1 is saved as mode 2,
    // while a numbered route such as 3 keeps mode 1.
    QTest::newRow("recorded patrol") << 1 << 0 << "10" << 2 << 0 << 10;
    // An idle time above the range is saved as its upper end, 3600, without a refusal.
    QTest::newRow("idle 5000 clamped") << 0 << 3 << "5000" << 0 << 3 << 3600;
}

void PtzDialogsTest::autoGuardSaves()
{
    QFETCH(int, mode);
    QFETCH(int, target);
    QFETCH(QString, idle);
    QFETCH(int, savedMode);
    QFETCH(int, savedTarget);
    QFETCH(int, savedIdle);
    CCruiseBean route;
    route.id = 3;
    route.name = "Round";
    for (int p : {3, 5}) {
        CTrackBean t;
        t.presetId = p;
        route.points.push_back(t);
    }
    // Route 3 stays on the camera from row to row and is deleted only in autoGuardRefusals. From
    // the second row on it is added over itself, so the result is not checked.
    lib()->PtzAddCruise(m_ptz, route);
    CTrackCruiseBean track;
    track.name = "Recorded Patrol";
    // Starting and stopping at once is enough to leave a recorded track, which the patrol mode
    // then lists as target 0.
    QCOMPARE(lib()->PtzRecordCruiseTrackRec(m_ptz, track), 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackRecStop(m_ptz, track), 0);

    // Static, so it reaches across dialogs: it has to run before the dialog is built, or what the
    // previous row left could show in the checks of the first state.
    LiveWatchDlg::ResetMemory();
    LiveWatchDlg dlg(m_ptz, &m_host);
    QCOMPARE(dlg.Init(), 0);
    auto* cmbMode = dlg.findChild<QComboBox*>(QStringLiteral("cmbMode"));
    auto* cmbPreset = dlg.findChild<WatchCmb*>(QStringLiteral("cmbPreset"));
    // Nothing stored yet: the preset list is ready with its first preset.
    QCOMPARE(cmbMode->currentData().toInt(), 0);
    QCOMPARE(cmbPreset->currentText(), QStringLiteral("3[Gate]"));
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("oTime"))->text(), QStringLiteral("10"));

    cmbMode->setCurrentIndex(mode);
    // Called by hand because setCurrentIndex does not emit the combo box's activated signal, and
    // for mode 0 the index does not change at all. The call leaves cmbPreset with the targets of
    // the mode.
    dlg.OnGetModeStatus(mode);
    if (mode == 1)
        QCOMPARE(cmbPreset->itemText(0), QStringLiteral("0[Recorded Patrol]"));
    // The target is found by its data, not its position. A missing one gives index -1, which the
    // next check catches before anything is saved.
    cmbPreset->setCurrentIndex(cmbPreset->findData(target));
    QVERIFY(cmbPreset->currentIndex() >= 0);
    dlg.findChild<QRadioButton*>(QStringLiteral("radButOn"))->setChecked(true);
    dlg.findChild<CustomEdit*>(QStringLiteral("oTime"))->setText(idle);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_btnOk_clicked();
    QCOMPARE(accepted.count(), 1);
    // Read back from the library and not from the dialog, so that only what was really stored
    // counts.
    CWatchBean saved;
    QCOMPARE(lib()->PtzGetGuard(m_ptz, saved), 0);
    QCOMPARE(saved.enable, 1);
    QCOMPARE(saved.mode, savedMode);
    QCOMPARE(saved.targetId, savedTarget);
    QCOMPARE(saved.idleTime, savedIdle);

    // The next dialog shows what was stored.
    LiveWatchDlg again(m_ptz, &m_host);
    QCOMPARE(again.Init(), 0);
    auto* targets = again.findChild<WatchCmb*>(QStringLiteral("cmbPreset"));
    QCOMPARE(targets->currentData().toInt(), savedTarget);
    // Stored modes 1 and 2 both come back as the patrol entry; the target compared above tells
    // them apart.
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cmbMode"))->currentData().toInt(),
             savedMode == 0 ? 0 : 1);

    CWatchBean off;
    off.targetId = 3;
    // Replaces this row's guard with a default one aimed at preset 3, matching the mode 0 and
    // "3[Gate]" the next row checks first. It comes before the track is deleted, so the guard no
    // longer refers to that track.
    QCOMPARE(lib()->PtzSetGuard(m_ptz, off), 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackDel(m_ptz, track), 0);
    // Not through the guard: a fresh camera start for the next row.
    lib()->PtzSetGuard(m_ptz, off);
}

void PtzDialogsTest::autoGuardRefusals()
{
    resetPop(&m_host);
    LiveWatchDlg none(m_fixed, &m_host);
    // Init itself reports the refusal, through its result as well as the notice; no other call is
    // made on this dialog.
    QCOMPARE(none.Init(), 4);
    QCOMPARE(popText(), QStringLiteral("The device does not support auto guard."));

    // A patrol mode without any route: no target to save.
    LiveWatchDlg::ResetMemory();
    // Takes away the route that autoGuardSaves left. The recorded track was deleted at the end of
    // each of its rows, so the patrol mode is left with no target. When this test runs alone there
    // is no such route, hence no check.
    lib()->PtzDelCruise(m_ptz, 3);
    resetPop(&m_host);
    LiveWatchDlg dlg(m_ptz, &m_host);
    QCOMPARE(dlg.Init(), 0);
    auto* cmbMode = dlg.findChild<QComboBox*>(QStringLiteral("cmbMode"));
    cmbMode->setCurrentIndex(1);
    dlg.OnGetModeStatus(1);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_btnOk_clicked();
    // The dialog must stay open so that the user can choose another mode.
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(popText(), QStringLiteral("Please set preset patrol or recorded patrol first."));
}

void PtzDialogsTest::routeEditorPaneHandOffs()
{
    QWidget* settingsParent = nullptr;
    // The opener is kept statically and the lambda refers to a local variable, so it must be taken
    // off again before this function returns.
    VideoManager::SetSysConfigOpener([&](QWidget* parent) { settingsParent = parent; });
    {
        LivePatrolRoute editor;
        // InitData takes no channel, so the editor has to know it beforehand.
        editor.chnId = m_ptz;
        editor.InitData();
        editor.show();
        editor.PlayVideo();
        // The editor shows the camera's main stream.
        VideoPlay* pane = editor.Pane();
        CPlayStatusBean status;
        // The comma expression asks the library again at each poll; without it the same old status
        // would be compared until the time runs out. The outer brackets keep the macro from
        // splitting the expression at its commas.
        QTRY_COMPARE((lib()->AvPlayGetStatus(pane->GetHwnd(), status), status.nPlayStatus), 2);
        QCOMPARE(status.lChnId, m_ptz);
        QCOMPARE(status.nStream, 0);
        // The library already plays at this point, but the pane keeps a status of its own, so the
        // events are delivered before that one is polled.
        HalvernTest::deliverLibraryEvents();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);

        // The pane's stream information opens the editor's stream window.
        QVERIFY(editor.StreamWindow()->isHidden());
        // Emitting the pane's signal stands in for the user's click and tests the editor's
        // connection alone.
        emit pane->show_camera_info(0);
        QVERIFY(editor.StreamWindow()->isVisible());
        // The resolution may be filled in later than the window opens, so it is waited for. The
        // encoding after it is compared only by its start, which fits H.264 and H.265 alike.
        QTRY_VERIFY(!editor.StreamWindow()->ResolutionLabel()->text().isEmpty());
        QVERIFY(editor.StreamWindow()->EncodeLabel()->text().startsWith(QStringLiteral("H.26")));

        // And its system configuration shortcut runs the settings over the editor.
        emit pane->sys_config();
        QCOMPARE(settingsParent, static_cast<QWidget*>(&editor));
    }
    // Runs after the block has destroyed the editor, so no pane of it can call the opener once its
    // variable is gone.
    VideoManager::SetSysConfigOpener(nullptr);
}

void PtzDialogsTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(PtzDialogsTest)
#include "tst_ptz_dialogs.moc"
