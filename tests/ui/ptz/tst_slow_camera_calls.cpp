// A camera slow to answer never holds the window: against the test's ONVIF
// camera answering its preset operations after 3 s, each control that asks
// the camera is used as an operator uses it, the GUI thread's event loop
// never stalls over 100 ms meanwhile, and the control shows the camera's
// answer when it comes. Guards the preset lists read on the GUI thread when
// they opened (the alarm linkage's, the patrol editor's rows).

#include "library_under_test.h"
#include "loop_probe.h"
#include "onvif_responder.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include "alarm/alarm_config_link_cfg.h"
#include "alarm/alarm_config_link_panels.h"
#include "common/camera_call.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/patrol_point_table.h"
#include "ptz/ptz_combos.h"
#include "ptz/video_ptz.h"
#include "video/live_patrol_route.h"
#include "wall/wall_pane.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {

// Any call made on the GUI thread stalls it for all of this, far past the
// 100 ms allowed; longer only made each row wait.
constexpr int kSlowMs = 3000;
// The answer comes after the camera's 3 s; the library waits up to 15 s.
constexpr int kAnswerWaitMs = 20000;
constexpr qint64 kLongestStallMs = 100;

} // namespace

class SlowCameraCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif({{QStringLiteral("TimeoutMs"), 15000}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        OnvifResponder::Options o;
        o.ptz = true;
        o.slowOps = QStringList{QStringLiteral("GetPresets"), QStringLiteral("GotoPreset")};
        o.slowMs = kSlowMs;
        m_camera = new OnvifResponder(o);
        QVERIFY(m_camera->start());
        CDeviceBean d = HalvernTest::cameraRecord(*m_camera, "Slow Dome");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        QVERIFY(!chans.empty());
        m_ptz = chans.front().chnId;
        CResourceBean gate;
        gate.id = 1;
        gate.name = "Gate";
        QCOMPARE(lib()->PtzSetPreset(m_ptz, gate), 0);
        m_host.resize(900, 700);
        m_host.show();
        // A list's first opening loads what every later one reuses (fonts,
        // styles, the pop-up's window): paid here, not in a row's measure.
        QComboBox warm(&m_host);
        warm.addItems({QStringLiteral("a"), QStringLiteral("b")});
        warm.show();
        warm.showPopup();
        QTRY_VERIFY(warm.view()->isVisible());
        warm.hidePopup();
        HalvernTest::resetPop(&m_host);
    }

    void cleanupTestCase()
    {
        CameraCall::WaitForAll();
        PopInfo::Release();
        CServiceManager::DelInstance();
        delete m_camera;
    }

    void controlWaitsOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("operation"); // what the camera is asked
        QTest::newRow("alarm linkage preset list") << "link preset"
                                                   << "GetPresets";
        QTest::newRow("linked device's preset list") << "device preset"
                                                     << "GetPresets";
        QTest::newRow("patrol editor and its row's list") << "patrol editor"
                                                          << "GetPresets";
        QTest::newRow("PTZ panel preset list") << "panel presets"
                                               << "GetPresets";
        QTest::newRow("PTZ panel go to preset") << "panel goto"
                                                << "GotoPreset";
        QTest::newRow("video wall pane preset") << "wall goto"
                                                << "GotoPreset";
    }

    void controlWaitsOffTheGuiThread()
    {
        QFETCH(QString, control);
        QFETCH(QString, operation);
        const int asked = m_camera->requestCount(operation);
        std::vector<std::unique_ptr<QObject>> keep;
        std::function<bool()> shown; // the camera's answer is on screen
        HalvernTest::LoopProbe probe;

        if (control == QLatin1String("link preset") || control == QLatin1String("device preset")) {
            QComboBox* box = control == QLatin1String("link preset")
                                 ? static_cast<QComboBox*>(
                                     new LinkPresetComboBox(m_ptz, 0, &m_host))
                                 : new AlarmPresetComboBox(m_ptz, &m_host);
            keep.emplace_back(box);
            box->setGeometry(20, 20, 200, 26);
            box->show();
            probe.reset();
            QTest::mouseClick(box, Qt::LeftButton);
            shown = [box] { return box->findText(QStringLiteral("1[Gate]")) >= 0; };
        } else if (control == QLatin1String("patrol editor")) {
            auto* editor = new LivePatrolRoute;
            keep.emplace_back(editor);
            editor->chnId = m_ptz;
            probe.reset();
            editor->InitData();
            editor->show();
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnAddRoute")),
                              Qt::LeftButton);
            PatrolPointTable* points = editor->Points();
            QCOMPARE(points->RowCount(), 1);
            QComboBox* row = points->Row(0)->presetCombo;
            QTest::mouseClick(row, Qt::LeftButton);
            // Opened before the answer, the list opens when it comes, at its
            // row and filled.
            shown = [points, row] {
                if (!points->PresetsKnown() || points->Row(0)->reading
                    || row->findText(QStringLiteral("1[Gate]")) < 0 || !row->view()->isVisible())
                    return false;
                const QRect popup = row->view()->window()->geometry();
                const QRect cell(row->mapToGlobal(QPoint(0, 0)), row->size());
                return qAbs(popup.left() - cell.left()) <= 2 && popup.top() <= cell.bottom() + 3
                       && popup.bottom() >= cell.top() - 3;
            };
        } else if (control.startsWith(QLatin1String("panel"))) {
            auto* panel = new VideoPtz(nullptr);
            keep.emplace_back(panel);
            panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneHandle);
            panel->show();
            QComboBox* list = panel->PresetList();
            if (control == QLatin1String("panel presets")) {
                probe.reset();
                QTest::mouseClick(list, Qt::LeftButton);
                shown = [list] { return list->findText(QStringLiteral("1[Gate]")) >= 0; };
            } else {
                list->addItem(QStringLiteral("1[Gate]"), 1);
                list->setCurrentIndex(list->count() - 1);
                probe.reset();
                QTest::mouseClick(panel->Button(QStringLiteral("btnGotoPreset")), Qt::LeftButton);
                shown = [panel] { return !panel->RequestsPending(); };
            }
        } else if (control == QLatin1String("wall goto")) {
            auto* pane = new WallPane(1, 0, &m_host);
            keep.emplace_back(pane);
            pane->AttachView(0, 1); // a wall that shows live pictures
            probe.reset();
            pane->GotoPreset(m_ptz, 1);
            QCOMPARE(pane->SubWndInfo().nPreset, 1);
            shown = [] { return true; };
        }
        QVERIFY(shown);
        // The camera is asked, and the window turns while it thinks.
        QTRY_VERIFY_WITH_TIMEOUT(m_camera->requestCount(operation) > asked, kAnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shown(), kAnswerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(CameraCall::Outstanding(), 0, kAnswerWaitMs);
        QVERIFY2(probe.longestMs() < kLongestStallMs,
                 qPrintable(QStringLiteral("the GUI thread stalled %1 ms").arg(probe.longestMs())));
    }

    // The auto guard is the library's own: on a real camera the dialog says
    // so at once, without asking the camera anything.
    void autoGuardOnARealCameraAsksNothing()
    {
        const int asked = m_camera->requestCount(QStringLiteral("GetPresets"));
        HalvernTest::resetPop(&m_host);
        HalvernTest::LoopProbe probe;
        LiveWatchDlg dlg(m_ptz, &m_host);
        QCOMPARE(dlg.Init(), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(HalvernTest::popText(), QStringLiteral("The device does not support auto guard."));
        QCOMPARE(m_camera->requestCount(QStringLiteral("GetPresets")), asked);
        QTRY_VERIFY(probe.longestMs() < kLongestStallMs);
    }

private:
    QWidget m_host;
    OnvifResponder* m_camera = nullptr;
    CHN_ID m_ptz = -1;
    int m_paneHandle = 0; // a stand-in for a native pane handle
};

HALVERN_TEST_MAIN(SlowCameraCallsTest)
#include "tst_slow_camera_calls.moc"
