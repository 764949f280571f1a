// The device configuration dialog and the pane's picture adjustments on a
// real ONVIF camera (the test's responder): the Encoding page shows the
// camera's encoder configurations and, after Save, what the camera took (by
// Media2 where the camera offers it: H.265 and a constant bit rate); the
// Image page's sliders write the camera's imaging settings; a camera without
// an imaging service says "Function not supported." instead of showing
// values of the library's own, and one whose account may not change its
// settings says so. The OSD page (built, though out of the dialog's tab set)
// lists the camera's text overlays and changes, creates and deletes them on
// the camera; a camera without overlays says "Function not supported." with
// the page's controls off.

#include "device/dev_encode_cfg.h"
#include "device/dev_osd_row.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "onvif_responder.h"
#include "pane/image_adjust_dlg.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {

template<class T> T* part(const QObject* dlg, const char* name)
{
    T* w = dlg->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// The device's configuration dialog on its encoding tab, with the camera's
// answers to both tabs' questions in; false when they did not come.
bool openEncoding(CDevEncodeCfg& dlg, const CDeviceBean& device)
{
    dlg.SetDevice(device);
    if (!QTest::qWaitFor([&] { return dlg.CallsPending() == 0; }))
        return false;
    part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(CDevEncodeCfg::TAB_ENCODE);
    return QTest::qWaitFor([&] { return dlg.CallsPending() == 0; });
}

} // namespace

class DevConfigOnvifTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif({{"CheckSeconds", 3600}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_host.resize(800, 600);
        m_host.show();
        OnvifResponder::Options o;
        m_camera = new OnvifResponder(o);
        QVERIFY(m_camera->start());
        o.address = QStringLiteral("127.0.0.5");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0005");
        o.imaging = false;
        m_plain = new OnvifResponder(o);
        QVERIFY(m_plain->start());
        // An account of User level: it may look, not change.
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.6");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0006");
        o.refuse = QStringList{QStringLiteral("SetVideoEncoderConfiguration")};
        m_viewer = new OnvifResponder(o);
        QVERIFY(m_viewer->start());
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.7");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0007");
        o.osds = 4;
        m_overlays = new OnvifResponder(o);
        QVERIFY(m_overlays->start());
        // Media2, whose H.265 takes less than its options say, as some do.
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.8");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0008");
        o.media2 = true;
        o.h265MaxKbps = 4000;
        m_media2 = new OnvifResponder(o);
        QVERIFY(m_media2->start());
        m_media2Device = HalvernTest::cameraRecord(*m_media2, "Dock");
        QCOMPARE(lib()->DevAddElement(m_media2Device, -1), 0);
        QCOMPARE(lib()->DevGetElement(m_media2Device.id, m_media2Device), 0);
        m_device = HalvernTest::cameraRecord(*m_camera, "Lobby");
        QCOMPARE(lib()->DevAddElement(m_device, -1), 0);
        QCOMPARE(lib()->DevGetElement(m_device.id, m_device), 0);
        m_plainDevice = HalvernTest::cameraRecord(*m_plain, "Gate");
        QCOMPARE(lib()->DevAddElement(m_plainDevice, -1), 0);
        QCOMPARE(lib()->DevGetElement(m_plainDevice.id, m_plainDevice), 0);
        m_viewerDevice = HalvernTest::cameraRecord(*m_viewer, "Hall");
        QCOMPARE(lib()->DevAddElement(m_viewerDevice, -1), 0);
        QCOMPARE(lib()->DevGetElement(m_viewerDevice.id, m_viewerDevice), 0);
        m_overlayDevice = HalvernTest::cameraRecord(*m_overlays, "Porch");
        QCOMPARE(lib()->DevAddElement(m_overlayDevice, -1), 0);
        QCOMPARE(lib()->DevGetElement(m_overlayDevice.id, m_overlayDevice), 0);
    }

    void cleanupTestCase()
    {
        CServiceManager::DelInstance();
        delete m_camera;
        delete m_plain;
        delete m_viewer;
        delete m_overlays;
        delete m_media2;
    }

    void encodingSaveShowsWhatTheCameraTook()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        QVERIFY(openEncoding(dlg, m_device));
        auto* resolution = part<QComboBox>(&dlg, "oResolutionCombo_1");
        // The camera's sizes for H.264, its main profile's chosen.
        QCOMPARE(resolution->count(), 4);
        QCOMPARE(resolution->currentData().toString(), QString("1920*1080"));
        QCOMPARE(part<QLineEdit>(&dlg, "oBitRatioEdit_1")->text(), QString("4096"));
        QCOMPARE(part<QComboBox>(&dlg, "oFrameRateCombo_1")->currentData().toInt(), 25);
        // The media service has no H.265.
        QCOMPARE(part<QComboBox>(&dlg, "oEncodeFormCombo_1")->findText("H.265"), -1);

        resolution->setCurrentIndex(resolution->findData("1280*720"));
        part<QLineEdit>(&dlg, "oBitRatioEdit_1")->setText("3000");
        const int reads = m_camera->requestCount("GetVideoEncoderConfigurations");
        dlg.on_oEncodeCfgBtn_clicked();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Configuration succeeded"});
        const QJsonObject set = m_camera->calls("SetVideoEncoderConfiguration").last();
        QCOMPARE(set.value("w").toInt(), 1280);
        QCOMPARE(set.value("kbps").toInt(), 3000);
        // Read back from the camera, and shown as it answered.
        QVERIFY(m_camera->requestCount("GetVideoEncoderConfigurations") > reads);
        QCOMPARE(resolution->currentData().toString(), QString("1280*720"));
        QCOMPARE(part<QLineEdit>(&dlg, "oBitRatioEdit_1")->text(), QString("3000"));

        // A setting the camera has no say in is refused, not pretended.
        auto* type = part<QComboBox>(&dlg, "oEncodeModeCombo_1");
        type->setCurrentIndex(0); // constant bit rate
        dlg.on_oEncodeCfgBtn_clicked();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all().last(), QString("Function not supported."));
    }

    // Choosing H.265 and a constant bit rate and pressing Save sets them by
    // Media2; the page then shows what the camera keeps, and a new dialog too.
    void media2SaveSetsH265AtAConstantRate()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        QVERIFY(openEncoding(dlg, m_media2Device));
        auto* codec = part<QComboBox>(&dlg, "oEncodeFormCombo_1");
        auto* mode = part<QComboBox>(&dlg, "oEncodeModeCombo_1");
        auto* bitRate = part<QLineEdit>(&dlg, "oBitRatioEdit_1");
        QCOMPARE(codec->currentText(), QString("H.264"));
        QVERIFY(codec->findText("H.265") >= 0);
        codec->setCurrentIndex(codec->findText("H.265"));
        QVERIFY(mode->isEnabled());
        mode->setCurrentIndex(mode->findData(0)); // constant bit rate
        bitRate->setText("3000");
        dlg.on_oEncodeCfgBtn_clicked();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Configuration succeeded"});
        QCOMPARE(m_media2->requestCount("SetVideoEncoderConfiguration"), 1);
        const QJsonObject set = m_media2->calls("SetVideoEncoderConfiguration").last();
        QCOMPARE(set.value("service").toString(), QString("media2"));
        QCOMPARE(set.value("encoding").toString(), QString("H265"));
        QCOMPARE(set.value("cbr").toBool(), true);
        QCOMPARE(set.value("kbps").toInt(), 3000);
        QCOMPARE(set.value("w").toInt(), 1920);
        QCOMPARE(set.value("anchor").toInt(), 2); // the page's IBP, kept
        QCOMPARE(codec->currentText(), QString("H.265"));
        QCOMPARE(mode->currentData().toInt(), 0);
        QCOMPARE(bitRate->text(), QString("3000"));

        CDevEncodeCfg again;
        QVERIFY(openEncoding(again, m_media2Device));
        QCOMPARE(part<QComboBox>(&again, "oEncodeFormCombo_1")->currentText(), QString("H.265"));
        QCOMPARE(part<QComboBox>(&again, "oEncodeModeCombo_1")->currentData().toInt(), 0);
        QCOMPARE(part<QLineEdit>(&again, "oBitRatioEdit_1")->text(), QString("3000"));
    }

    // A value the camera refuses, though its options offer it: the page says
    // so, the log gives the camera's reason, and the camera's own stays shown.
    void media2RefusalSaysSo()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        QVERIFY(openEncoding(dlg, m_media2Device));
        auto* codec = part<QComboBox>(&dlg, "oEncodeFormCombo_1");
        codec->setCurrentIndex(codec->findText("H.265"));
        part<QLineEdit>(&dlg, "oBitRatioEdit_1")->setText("6000");
        const HalvernTest::LogMark mark;
        const int sets = m_media2->requestCount("SetVideoEncoderConfiguration");
        dlg.on_oEncodeCfgBtn_clicked();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Configuration Failed."});
        QCOMPARE(m_media2->requestCount("SetVideoEncoderConfiguration"), sets + 1);
        QVERIFY(!mark.From("svc/onvif", "Bitrate too high for H.265").isEmpty());

        CDevEncodeCfg again;
        QVERIFY(openEncoding(again, m_media2Device));
        QVERIFY(part<QLineEdit>(&again, "oBitRatioEdit_1")->text() != QString("6000"));
    }

    void imageSlidersWriteTheCamerasSettings()
    {
        CDevEncodeCfg dlg;
        dlg.SetDevice(m_device);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        auto* brightness = part<QSlider>(&dlg, "oBrightnessSlider");
        QCOMPARE(brightness->value(), 128); // the camera's 50 of 0-100
        const int sets = m_camera->callCount("SetImagingSettings");
        brightness->setValue(200);
        QTRY_COMPARE(m_camera->callCount("SetImagingSettings"), sets + 1);
        QVERIFY(std::abs(m_camera->calls("SetImagingSettings").last().value("Brightness").toDouble()
                         - 200.0 * 100 / 255)
                < 0.01);

        // The pane's picture adjustments read and write the same levels.
        ImageEnhance adjust(HalvernTest::firstChannelOf("Lobby"));
        QTRY_VERIFY(!adjust.Reading());
        QCOMPARE(adjust.Values().nBrightness, 200);
        auto* box = part<QLineEdit>(&adjust, "Contrast_value");
        box->setText("0");
        adjust.SetImageValue();
        QVERIFY(ImageEnhance::WaitForWrites(10000));
        QTRY_COMPARE(m_camera->calls("SetImagingSettings").last().value("Contrast").toDouble(),
                     0.0);
    }

    void cameraWithoutImagingSaysSo()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(m_plainDevice);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Function not supported."});
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->currentIndex(),
                 int(CDevEncodeCfg::TAB_IMAGE));
        QVERIFY(!part<QSlider>(&dlg, "oBrightnessSlider")->isEnabled());
        // Its encoding is its own all the same.
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(CDevEncodeCfg::TAB_ENCODE);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QVERIFY(part<QComboBox>(&dlg, "oResolutionCombo_1")->isEnabled());
        QCOMPARE(pops.all(), QStringList{"Function not supported."});
        QCOMPARE(m_plain->requestCount("GetImagingSettings"), 0);

        ImageEnhance adjust(HalvernTest::firstChannelOf("Gate"));
        QTRY_VERIFY(!adjust.Reading());
        QTRY_COMPARE(pops.all().count("Function not supported."), 2);
        QVERIFY(!part<QLineEdit>(&adjust, "Brightness_value")->isEnabled());
    }

    void refusedSaveSaysWhy()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(m_viewerDevice);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(CDevEncodeCfg::TAB_ENCODE);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        part<QLineEdit>(&dlg, "oBitRatioEdit_1")->setText("2500");
        dlg.on_oEncodeCfgBtn_clicked();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Incorrect username or password."});
        QCOMPARE(m_viewer->callCount("SetVideoEncoderConfiguration"), 0);
    }

    // The camera's two overlays (its name at the lower left, the date and
    // time at the top) are the page's first two rows; a typed name, a new
    // row's time, a date format and a row taken off reach the camera as
    // SetOSD, CreateOSD and DeleteOSD, and a new dialog shows what it keeps.
    void osdPageEditsTheCamerasOverlays()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(m_overlayDevice);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(dlg.InitOsdCfg(), 0);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList());
        QCOMPARE(part<QTableWidget>(&dlg, "tableWidget")->rowCount(), 4);
        QCOMPARE(dlg.OsdRow(0)->positionList->currentText(), QString("Area1"));
        QCOMPARE(dlg.OsdRow(0)->contentEdit->text(), QString("Fixture Camera"));
        QCOMPARE(dlg.OsdRow(1)->positionList->currentText(), QString("Area2"));
        QCOMPARE(dlg.OsdRow(1)->contentList->currentText(), QString("<Date & Time>"));
        QCOMPARE(dlg.OsdRow(2)->positionList->currentData().toInt(), -1);
        // The camera's formats the page knows, the one in use current.
        auto* date = part<QComboBox>(&dlg, "oDateFmtCombo");
        QCOMPARE(date->count(), 4);
        QCOMPARE(date->currentText(), QString("yyyy-MM-dd"));
        QCOMPARE(part<QComboBox>(&dlg, "oTimeFmtCombo")->count(), 2);

        dlg.OsdRow(0)->contentEdit->setText("Porch 2");
        emit dlg.OsdRow(0)->contentEdit->editingFinished();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(m_overlays->callCount("SetOSD"), 1);
        QJsonObject set = m_overlays->calls("SetOSD").last();
        QCOMPARE(set.value("token").toString(), QString("osd1"));
        QCOMPARE(set.value("text").toString(), QString("Porch 2"));
        QVERIFY(std::abs(set.value("x").toDouble() + 0.9) < 0.001);

        date->setCurrentIndex(date->findText("dd/MM/yyyy"));
        QTRY_COMPARE(dlg.CallsPending(), 0);
        set = m_overlays->calls("SetOSD").last();
        QCOMPARE(set.value("token").toString(), QString("osd2"));
        QCOMPARE(set.value("date").toString(), QString("dd/MM/yyyy"));
        QCOMPARE(set.value("pos").toString(), QString("UpperLeft"));

        TableRowDataOsd* row = dlg.OsdRow(2);
        row->contentList->setCurrentIndex(row->contentList->findText("<Time>"));
        row->positionList->setCurrentIndex(row->positionList->findText("Area3"));
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(m_overlays->callCount("CreateOSD"), 1);
        const QJsonObject created = m_overlays->calls("CreateOSD").last();
        QCOMPARE(created.value("kind").toString(), QString("Time"));
        QCOMPARE(created.value("time").toString(), QString("HH:mm:ss"));

        dlg.OsdRow(1)->positionList->setCurrentIndex(0); // the blank place
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(m_overlays->callCount("DeleteOSD"), 1);
        QCOMPARE(m_overlays->calls("DeleteOSD").last().value("token").toString(), QString("osd2"));
        QCOMPARE(pops.all(), QStringList());

        // An overlay has a place, not an alignment: asking for one is refused.
        const int sets = m_overlays->callCount("SetOSD");
        auto* table = part<QTableWidget>(&dlg, "tableWidget");
        table->setCurrentCell(2, 0);
        table->setCurrentCell(0, 0);
        auto* align = part<QComboBox>(&dlg, "oAlignCombo");
        const int heldAlign = align->currentIndex();
        QVERIFY(heldAlign != 1);
        align->setCurrentIndex(1); // right
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Function not supported."});
        QCOMPARE(m_overlays->callCount("SetOSD"), sets);
        // The refusal does not stick: the page shows the camera's own again,
        // and a later style change of the channel is taken.
        QCOMPARE(align->currentIndex(), heldAlign);
        auto* time = part<QComboBox>(&dlg, "oTimeFmtCombo");
        QCOMPARE(time->currentText(), QString("HH:mm:ss"));
        time->setCurrentIndex(time->currentIndex() == 0 ? 1 : 0);
        const QString other = time->currentText();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Function not supported."});
        QCOMPARE(m_overlays->callCount("SetOSD"), sets + 1);
        QCOMPARE(m_overlays->calls("SetOSD").last().value("time").toString(), other);

        // What the camera keeps, read afresh.
        CDevEncodeCfg again;
        again.SetDevice(m_overlayDevice);
        QTRY_COMPARE(again.CallsPending(), 0);
        again.InitOsdCfg();
        QTRY_COMPARE(again.CallsPending(), 0);
        QCOMPARE(again.OsdRow(0)->contentEdit->text(), QString("Porch 2"));
        QCOMPARE(again.OsdRow(1)->positionList->currentText(), QString("Area3"));
        QCOMPARE(again.OsdRow(1)->contentList->currentText(), QString("<Time>"));
        QCOMPARE(again.OsdRow(2)->positionList->currentData().toInt(), -1);
    }

    void cameraWithoutOverlaysSaysSo()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(m_device);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        dlg.InitOsdCfg();
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QCOMPARE(pops.all(), QStringList{"Function not supported."});
        QVERIFY(!part<QComboBox>(&dlg, "oDateFmtCombo")->isEnabled());
        QVERIFY(part<QWidget>(&dlg, "tableWidget")->isHidden());
        QCOMPARE(m_camera->requestCount("GetOSDs"), 0);
    }

private:
    QWidget m_host;
    OnvifResponder* m_overlays = nullptr;
    OnvifResponder* m_media2 = nullptr;
    CDeviceBean m_media2Device;
    CDeviceBean m_overlayDevice;
    OnvifResponder* m_camera = nullptr;
    OnvifResponder* m_plain = nullptr;
    OnvifResponder* m_viewer = nullptr;
    CDeviceBean m_device;
    CDeviceBean m_plainDevice;
    CDeviceBean m_viewerDevice;
};

HALVERN_TEST_MAIN(DevConfigOnvifTest)
#include "tst_dev_config_onvif.moc"
