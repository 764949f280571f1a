// The floating PTZ panel on a real ONVIF camera (the test's responder): a
// press and its release reach the camera at the panel's speed, a preset
// added and gone to from the panel is the camera's own, the lens, light and
// wiper reach the camera's imaging and PTZ services, and a channel of the
// camera without PTZ says so instead of taking presses that reach nothing.

#include "library_under_test.h"
#include "mouse_input.h"
#include "onvif_responder.h"
#include "pop_reader.h"
#include "rtsp_server.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "when_open.h"

#include "live/live_form.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "ptz/live_add_preset.h"
#include "ptz/ptz_combos.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "widgets/line_edit_ex.h"
#include "widgets/slider_display.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cmath>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {} // namespace

class PtzOnvifTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_rtsp = new HalvernTest::RtspServer(
            QVector<HalvernTest::RtspServer::Stream>{{QStringLiteral("/vs1_main"),
                                                      QStringLiteral("h264"),
                                                      QSize(320, 180),
                                                      25,
                                                      QStringLiteral("bars"),
                                                      {}}});
        QVERIFY2(m_rtsp->start(), m_rtsp->errors().constData());
        OnvifResponder::Options o;
        o.ptz = true;
        o.sources = 2;
        o.rtsp = QStringLiteral("rtsp://127.0.0.1:%1").arg(m_rtsp->port());
        m_camera = new OnvifResponder(o);
        QVERIFY(m_camera->start());
        CDeviceBean d = HalvernTest::cameraRecord(*m_camera, "Dome");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        QCOMPARE(int(chans.size()), 2);
        m_ptz = chans.front().chnId;
        m_fixed = chans.back().chnId;
    }

    void init()
    {
        HalvernTest::resetPop(&m_host);
        m_panel = new VideoPtz(nullptr);
        m_panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneA);
        m_panel->show();
    }

    void cleanup()
    {
        delete m_panel;
        m_panel = nullptr;
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
        delete m_camera;
        delete m_rtsp;
    }

    void pressAndReleaseReachTheCamera()
    {
        QCOMPARE(m_panel->Channel(), m_ptz);
        m_panel->SpeedSlider()->setValue(9);
        const int moves = m_camera->callCount("ContinuousMove");
        const int stops = m_camera->callCount("Stop");
        QTest::mousePress(m_panel->Button(QStringLiteral("btnNE")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("ContinuousMove"), moves + 1);
        const QJsonObject move = m_camera->calls("ContinuousMove").last();
        QCOMPARE(move.value("pan").toDouble(), 1.0);
        QCOMPARE(move.value("tilt").toDouble(), 1.0);
        QTest::mouseRelease(m_panel->Button(QStringLiteral("btnNE")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("Stop"), stops + 1);
        QCOMPARE(m_camera->calls("Stop").last().value("panTilt").toBool(), true);
        // A slower panel moves slower.
        m_panel->SpeedSlider()->setValue(3);
        QTest::mousePress(m_panel->Button(QStringLiteral("btnZoomPlus")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("ContinuousMove"), moves + 2);
        QVERIFY(
            std::abs(m_camera->calls("ContinuousMove").last().value("zoom").toDouble() - 1.0 / 3)
            < 0.002);
        QTest::mouseRelease(m_panel->Button(QStringLiteral("btnZoomPlus")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("Stop"), stops + 2);
        QCOMPARE(m_camera->calls("Stop").last().value("zoom").toBool(), true);
    }

    // The lens buttons move the camera's focus by its imaging service; the
    // light and wiper switches send the PTZ node's auxiliary commands.
    void focusLightAndWiperReachTheCamera()
    {
        m_panel->SpeedSlider()->setValue(9);
        const int moves = m_camera->callCount("FocusMove");
        const int stops = m_camera->callCount("FocusStop");
        QTest::mousePress(m_panel->Button(QStringLiteral("btnFocusPlus")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("FocusMove"), moves + 1);
        QCOMPARE(m_camera->calls("FocusMove").last().value("speed").toDouble(), 1.0);
        QCOMPARE(m_camera->calls("FocusMove").last().value("source").toString(), QString("vs1"));
        QTest::mouseRelease(m_panel->Button(QStringLiteral("btnFocusPlus")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("FocusStop"), stops + 1);
        QTest::mousePress(m_panel->Button(QStringLiteral("btnFocusSub")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("FocusMove"), moves + 2);
        QCOMPARE(m_camera->calls("FocusMove").last().value("speed").toDouble(), -1.0);
        QTest::mouseRelease(m_panel->Button(QStringLiteral("btnFocusSub")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("FocusStop"), stops + 2);

        const int aux = m_camera->callCount("SendAuxiliaryCommand");
        QTest::mouseClick(m_panel->Button(QStringLiteral("btnWiperOn_2")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("SendAuxiliaryCommand"), aux + 1);
        QCOMPARE(m_camera->calls("SendAuxiliaryCommand").last().value("data").toString(),
                 QString("tt:Wiper|On"));
        QTest::mouseClick(m_panel->Button(QStringLiteral("btnLightOn_2")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("SendAuxiliaryCommand"), aux + 2);
        QCOMPARE(m_camera->calls("SendAuxiliaryCommand").last().value("data").toString(),
                 QString("tt:IRLamp|On"));
        QCOMPARE(HalvernTest::popText(), QString());
    }

    void presetAddedAndGoneToFromThePanel()
    {
        // The add dialog is modal: it opens once the camera's presets are
        // read, and is filled and accepted once it shows.
        HalvernTest::WhenOpen<LiveAddPreset> fill([](LiveAddPreset* dlg) {
            dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText("5");
            dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->setText("Porch");
            dlg->on_oOkBtn_clicked();
        });
        QTest::mouseClick(m_panel->Button(QStringLiteral("btnAddPreset")), Qt::LeftButton);
        QTRY_VERIFY(fill.opened);
        QTRY_COMPARE(m_camera->callCount("SetPreset"), 1);
        const QJsonObject set = m_camera->calls("SetPreset").last();
        QCOMPARE(set.value("name").toString(), QString("Porch"));
        QCOMPARE(set.value("profile").toString(), QString("vs1_main"));
        // Listed from the camera when the list opens, and gone to.
        m_panel->PresetList()->showPopup();
        m_panel->PresetList()->hidePopup();
        QTRY_VERIFY(m_panel->PresetList()->findText(QStringLiteral("5[Porch]")) >= 0);
        const int index = m_panel->PresetList()->findText(QStringLiteral("5[Porch]"));
        m_panel->PresetList()->setCurrentIndex(index);
        QTest::mouseClick(m_panel->Button(QStringLiteral("btnGotoPreset")), Qt::LeftButton);
        QTRY_COMPARE(m_camera->callCount("GotoPreset"), 1);
        QCOMPARE(m_camera->calls("GotoPreset").last().value("token").toString(),
                 set.value("token").toString());
        QCOMPARE(HalvernTest::popText(), QString());
    }

    void channelWithoutPtzSaysSo()
    {
        const int asked = m_camera->callCount("request");
        m_panel->SetInfo(QStringLiteral("Window2"), m_fixed, 1, &m_paneB);
        QCOMPARE(HalvernTest::popText(), QStringLiteral("This camera has no PTZ control."));
        QVERIFY(!m_panel->isVisible());
        QCOMPARE(m_panel->Channel(), m_ptz);
        QCOMPARE(m_camera->callCount("request"), asked);
    }

    // The toolbar's PTZ button opens the panel; the mouse then crosses the
    // picture, from the button to the lower left corner and over the edges,
    // with no button held: the camera is sent no move and no stop.
    void ptzModeFromThePaneMovesNothing_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("floating panel") << true;
        QTest::newRow("docked panel") << false;
    }

    void ptzModeFromThePaneMovesNothing()
    {
        QFETCH(bool, floating);
        // The operator's stored choice of panel, as the page reads it.
        LiveForm::SetPtzModeStore(
            [floating] { return floating ? QStringLiteral("true") : QStringLiteral("false"); }, {});
        LiveForm page(0);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.VideoGrid()->OnPlayStream(m_ptz, 0, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus == 2, 30000);
        // The operator's mouse, through the window as the system delivers
        // it: onto the pane, where its toolbar shows, a click on the
        // toolbar's PTZ button, then across the picture to its corners with
        // no button held.
        QWindow* window = page.window()->windowHandle();
        const auto inWindow = [&](QWidget* w, QPoint at) {
            return page.window()->mapFromGlobal(w->mapToGlobal(at));
        };
        QTest::mouseMove(window, inWindow(pane, QPoint(pane->width() / 2, pane->height() / 2)));
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10),
                          QPointF(pane->mapToGlobal(QPoint(10, 10))));
        QApplication::sendEvent(pane, &enter);
        QPushButton* ptz = pane->GetPlayCtrl()->btnPtz;
        QTRY_VERIFY(ptz->isVisible());
        const int moves = m_camera->callCount("ContinuousMove");
        const int stops = m_camera->callCount("Stop");
        const QPoint onButton = inWindow(ptz, ptz->rect().center());
        QTest::mouseMove(window, onButton);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onButton);
        if (floating) {
            QTRY_VERIFY(page.VideoGrid()->GetPtzPanel()->isVisible());
        } else {
            // The docked panel's mode button: floating from now on.
            QTRY_VERIFY(page.IsFixedPtzShown());
            QPushButton* mode = page.FixedPtzPanel()->Button(QStringLiteral("btnPtzMode"));
            QWindow* docked = page.FixedPtzPanel()->window()->windowHandle();
            const QPoint at = mode->rect().center();
            QTest::mouseMove(docked,
                             page.FixedPtzPanel()->window()->mapFromGlobal(mode->mapToGlobal(at)));
            QTest::mouseClick(docked, Qt::LeftButton, Qt::NoModifier,
                              page.FixedPtzPanel()->window()->mapFromGlobal(mode->mapToGlobal(at)));
            QTRY_VERIFY(page.VideoGrid()->GetPtzPanel()->isVisible());
        }
        QCOMPARE(HalvernTest::popText(), QString());
        for (const QPoint& at : {onButton + QPoint(0, -40), QPoint(5, pane->height() - 5),
                                 QPoint(5, 5), QPoint(pane->width() / 2, pane->height() / 2),
                                 QPoint(pane->width() - 5, pane->height() / 2)})
            QTest::mouseMove(window, at == onButton + QPoint(0, -40) ? at : inWindow(pane, at));
        // The camera's commands go in order: once the operator's own press
        // on the lower left and its release have reached it, nothing before
        // them is still on its way.
        const QPoint lowerLeft = inWindow(pane, QPoint(5, pane->height() * 7 / 8));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, lowerLeft);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, lowerLeft);
        QTRY_COMPARE(m_camera->callCount("Stop"), stops + 1);
        QCOMPARE(m_camera->callCount("ContinuousMove"), moves + 1);
        const QJsonObject move = m_camera->calls("ContinuousMove").last();
        QVERIFY(move.value("pan").toDouble() < 0 && move.value("tilt").toDouble() < 0);
        page.VideoGrid()->ClosePane(0);
    }

private:
    QWidget m_host;
    HalvernTest::RtspServer* m_rtsp = nullptr;
    OnvifResponder* m_camera = nullptr;
    VideoPtz* m_panel = nullptr;
    CHN_ID m_ptz = -1;
    CHN_ID m_fixed = -1;
    int m_paneA = 0; // stand-ins for native pane handles
    int m_paneB = 0;
};

HALVERN_TEST_MAIN(PtzOnvifTest)
#include "tst_ptz_onvif.moc"
