// The device configuration dialog: binding to a camera or a recorder's
// offered channels, the Image page's send protocol and the Encoding page's
// load, rules and save against the simulated devices, each reaching the
// device off the GUI thread.

#include "device/dev_encode_cfg.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/custom_check.h"

#include <QByteArray>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include <cstring>

using HalvernTest::lib;

namespace {

// Returns the bean by value, so a test can keep it, and the id in it, after the device has been
// deleted.
CDeviceBean device(const std::string& name)
{
    CDeviceBean d;
    lib()->DevGetElement(HalvernTest::deviceNamed(name), d);
    return d;
}

// Reads the image settings from the library and not from the dialog, so a test sees what was
// really sent and not just what a slider shows.
CImageBean storedImage(long long chn)
{
    CImageBean img;
    lib()->DevGetImageInfo(chn, img);
    return img;
}

// Stream 0 is the main stream; in the same list 1 is the sub stream and 2 the third.
tagVideoStreamInfo storedMain(long long chn)
{
    tagVideoStreamInfoList list;
    lib()->DevGetEncodeInfo(chn, list);
    return list.streams[0];
}

// The dialog's reads and writes reach the device off the GUI thread: the
// page shows the answer once it comes.
#define SETTLE(dlg) QTRY_COMPARE((dlg).CallsPending(), 0)

// The dialog's widget of that object name.
template<class T> T* part(const QObject* dlg, const char* name)
{
    // findChild() searches the whole tree below dlg and matches both name and type, so a widget of
    // that name but another class counts as missing.
    T* w = dlg->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    // qFatal() ends the test program, so callers can use the result without a null check.
    return w;
}

} // namespace

// The site is written once and the tests change it, so their order matters; Qt Test runs them as
// declared. cameraOpensOnImage() expects a brightness of 128, which the next test sets to 200.
// encodingLoadsOnceAndSaves() expects 1920*1080 on "Camera 02" before it saves 1280*720.
// saveOfRemovedDeviceFails() deletes "Camera 03", which mjpegAndSmartModeRules() needs.
class DevEncodeCfgTest : public QObject
{
    Q_OBJECT

    QWidget m_host;

private slots:
    void initTestCase()
    {
        // The recorder's second channel is off line: it is not offered.
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 3},
                                {"OfflineRecorderChannels", "2"},
                                {"Cameras", 3},
                                {"OfflineCameras", ""},
                                {"ThermalCameras", "2"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_host.resize(800, 600);
        m_host.show();
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void cameraOpensOnImage()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        // The dialog also holds an OSD and a temperature page, which later tests find by name, but
        // neither is a tab.
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->count(), 2);
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->tabText(0), QString("Image"));
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->tabText(1), QString("Encoding"));
        QCOMPARE(part<QLabel>(&dlg, "labelVexa")->text(), QString("Smart Encoding"));
        dlg.SetDevice(device("Camera 01"));
        SETTLE(dlg);
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->currentIndex(), 0);
        QCOMPARE(dlg.CurrentChannel(), HalvernTest::firstChannelOf("Camera 01"));
        // isHidden() is asked because the test does not show the dialog: isVisible() would be
        // false for each widget in it, hidden on purpose or not.
        QVERIFY(part<QFrame>(&dlg, "SecondTopFrame")->isHidden());
        QVERIFY(!part<QSlider>(&dlg, "oReduction3DSlider")->isHidden());
        QCOMPARE(part<QSlider>(&dlg, "oBrightnessSlider")->value(), 128);
        QStringList rotations;
        for (int i = 0; i < part<QComboBox>(&dlg, "oMirrorCombox")->count(); ++i)
            rotations << part<QComboBox>(&dlg, "oMirrorCombox")->itemText(i);
        QCOMPARE(rotations, QStringList({"Normal", "Flip Vertical", "Flip Horizontal", "180°",
                                         "90° Clockwise", "90° Anti-clockwise"}));
        QCOMPARE(pops.total(), 0);
    }

    void sliderSendsOnRelease()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 01");
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        SETTLE(dlg);
        QSlider* bright = part<QSlider>(&dlg, "oBrightnessSlider");
        // With the handle not held down, a new value goes out without waiting for a release.
        bright->setValue(10); // a page step: sent at once
        SETTLE(dlg);
        QCOMPARE(storedImage(chn).brightness, 10);

        // From here until setSliderDown(false) the slider counts as being dragged, and the ten
        // values of the loop must stay in the dialog. The device still has 10 afterwards.
        bright->setSliderDown(true); // the handle is grabbed
        for (int v = 20; v <= 200; v += 20)
            bright->setValue(v);
        QCOMPARE(storedImage(chn).brightness, 10);
        // The loop has already ended on 200, so this call changes nothing and emits no
        // valueChanged(). The send that stores 200 has to come from the release.
        bright->setValue(200);
        bright->setSliderDown(false);
        SETTLE(dlg);
        QCOMPARE(storedImage(chn).brightness, 200);

        // The rotation is sent at once with the sliders as they stand.
        part<QComboBox>(&dlg, "oMirrorCombox")->setCurrentIndex(3);
        SETTLE(dlg);
        // Both fields are checked because a new rotation must not put back an older brightness.
        const CImageBean img = storedImage(chn);
        QCOMPARE(img.rotation, 3);
        QCOMPARE(img.brightness, 200);

        // Opening the dialog again shows the values without sending them.
        CDevEncodeCfg again;
        again.SetDevice(device("Camera 01"));
        SETTLE(again);
        // The new dialog has no link to the first one, so 200 and 3 can only have come from the
        // device.
        QCOMPARE(part<QSlider>(&again, "oBrightnessSlider")->value(), 200);
        QCOMPARE(part<QComboBox>(&again, "oMirrorCombox")->currentIndex(), 3);
    }

    void encodingLoadsOnceAndSaves()
    {
        HalvernTest::PopCollector pops(&m_host);
        const long long chn = HalvernTest::firstChannelOf("Camera 02");
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 02"));
        SETTLE(dlg);
        // The encoding values are read when the page is opened, so the combos and edits can be
        // checked only after SETTLE.
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        // Each resolution item carries the device's form, "1920*1080", as its data and a readable
        // text beside it. The tests select by data, so they do not depend on the wording.
        QCOMPARE(part<QComboBox>(&dlg, "oResolutionCombo_1")->currentData().toString(),
                 QString("1920*1080"));
        QCOMPARE(part<QComboBox>(&dlg, "oResolutionCombo_1")->currentText(),
                 QString("1920x1080(1080P)"));
        QCOMPARE(part<QLineEdit>(&dlg, "oBitRatioEdit_1")->text(), QString("4096"));
        QCOMPARE(part<QComboBox>(&dlg, "oFrameRateCombo_1")->currentData().toInt(), 25);

        // A resolution change proposes the bit rate for the stream.
        part<QComboBox>(&dlg, "oResolutionCombo_1")
            ->setCurrentIndex(part<QComboBox>(&dlg, "oResolutionCombo_1")->findData("1280*720"));
        // The proposal follows both resolution and codec: 4096 as loaded, 2048 for 1280*720, then
        // 1024 once the codec with data 2 is chosen.
        QCOMPARE(part<QLineEdit>(&dlg, "oBitRatioEdit_1")->text(), QString("2048"));
        part<QComboBox>(&dlg, "oEncodeFormCombo_1")
            ->setCurrentIndex(part<QComboBox>(&dlg, "oEncodeFormCombo_1")->findData(2));
        QCOMPARE(part<QLineEdit>(&dlg, "oBitRatioEdit_1")->text(), QString("1024"));

        // Leaving and coming back keeps the unsaved edits.
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(0);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        // Had the page been read again on return, it would show the stored 1920*1080.
        QCOMPARE(part<QComboBox>(&dlg, "oResolutionCombo_1")->currentData().toString(),
                 QString("1280*720"));

        dlg.on_oEncodeCfgBtn_clicked();
        SETTLE(dlg);
        QCOMPARE(pops.all(), QStringList{"Configuration succeeded"});
        // The library is asked again after the save. The fields are unsigned, hence the u
        // suffixes: QCOMPARE wants the same type on both sides.
        const tagVideoStreamInfo main = storedMain(chn);
        QCOMPARE(main.width, 1280u);
        QCOMPARE(main.height, 720u);
        QCOMPARE(main.compression, 2u);
        QCOMPARE(main.bitRate, 1024u);
    }

    void unlistedDeviceValuesAreSentBack()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 02");
        tagVideoStreamInfoList list;
        // The list is read first and sent back with two fields changed, so the other streams and
        // settings keep their values.
        QCOMPARE(lib()->DevGetEncodeInfo(chn, list), 0);
        list.streams[0].fps = 24; // not one of the list's frame rates
        list.streams[0].bitRate = 16384;
        QCOMPARE(lib()->DevSetEncodeInfo(chn, list), 0);

        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 02"));
        SETTLE(dlg);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        // An index of -1 means that the device's 24 has no item in the list; the page must not
        // pick a neighbouring rate in its place.
        QCOMPARE(part<QComboBox>(&dlg, "oFrameRateCombo_1")->currentIndex(), -1);
        // A proposal above the device's range is saved within it.
        part<QComboBox>(&dlg, "oResolutionCombo_1")
            ->setCurrentIndex(part<QComboBox>(&dlg, "oResolutionCombo_1")->findData("2560*1440"));
        part<QComboBox>(&dlg, "oEncodeFormCombo_1")
            ->setCurrentIndex(part<QComboBox>(&dlg, "oEncodeFormCombo_1")->findData(1));
        // Puts the frame rate back to no choice after the changes of resolution and codec, so the
        // save has no listed rate to send and must fall back on the 24 it read.
        part<QComboBox>(&dlg, "oFrameRateCombo_1")->setCurrentIndex(-1);
        part<QLineEdit>(&dlg, "oBitRatioEdit_1")->setText(QStringLiteral("18432"));
        dlg.on_oEncodeCfgBtn_clicked();
        SETTLE(dlg);
        const tagVideoStreamInfo main = storedMain(chn);
        // Regression: a frame rate missing from the list was saved as 0.
        QCOMPARE(main.fps, 24u);
        // The typed 18432 is cut down to 16384, the top of the device's range.
        QCOMPARE(main.bitRate, 16384u);
        // The test itself had stored 24 and 16384 before, so those two alone would also match if
        // nothing had been saved. The new width proves that the save took place.
        QCOMPARE(main.width, 2560u);
    }

    void disablingSubAsksAboutThird()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 01");
        tagVideoStreamInfoList list;
        QCOMPARE(lib()->DevGetEncodeInfo(chn, list), 0);
        // The question comes up only when the third stream is on, so it is switched on in the
        // device before the dialog reads it.
        list.streams[2].enabled = 1;
        QCOMPARE(lib()->DevSetEncodeInfo(chn, list), 0);

        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        SETTLE(dlg);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        QVERIFY(part<CustomCheck>(&dlg, "cbxThirdEnable")->IsChecked());
        {
            // This answerer presses the second button, which declines. The block ends its life
            // before the accepting one is made, so the two never answer the same question.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            part<CustomCheck>(&dlg, "cbxSubEnable")->SetChecked(false);
            // The slot is called by hand after the check box is set, in place of a user's click.
            dlg.onSubStateChanged(false);
            QCOMPARE(no.texts,
                     QStringList{"This operation will also disable the third stream. Continue?"});
            // Declining must undo the click: the sub stream is checked again and the third was
            // never touched.
            QVERIFY(part<CustomCheck>(&dlg, "cbxSubEnable")->IsChecked());
            QVERIFY(part<CustomCheck>(&dlg, "cbxThirdEnable")->IsChecked());
        }
        HalvernTest::MessageAnswerer yes;
        part<CustomCheck>(&dlg, "cbxSubEnable")->SetChecked(false);
        dlg.onSubStateChanged(false);
        // Accepting clears the third check box in the dialog alone; the device learns of both
        // streams with the save that follows.
        QVERIFY(!part<CustomCheck>(&dlg, "cbxThirdEnable")->IsChecked());
        dlg.on_oEncodeCfgBtn_clicked();
        SETTLE(dlg);
        QCOMPARE(lib()->DevGetEncodeInfo(chn, list), 0);
        QCOMPARE(list.streams[1].enabled, 0u);
        QCOMPARE(list.streams[2].enabled, 0u);
    }

    void mjpegAndSmartModeRules()
    {
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 03")); // its sub stream is on
        SETTLE(dlg);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        // The combos apply these rules inside setCurrentIndex(), with no call to the device, so
        // the checks below need no SETTLE.
        auto* codec = part<QComboBox>(&dlg, "oEncodeFormCombo_2");
        auto* fps = part<QComboBox>(&dlg, "oFrameRateCombo_2");
        auto* type = part<QComboBox>(&dlg, "oEncodeModeCombo_2");
        // MJPEG: no bit rate, I-frame or smoothing of its own, VBR, and the
        // frame rates up to the stream's MJPEG bound with the highest chosen.
        codec->setCurrentIndex(codec->findData(0));
        QVERIFY(!part<QLineEdit>(&dlg, "oBitRatioEdit_2")->isEnabled());
        QVERIFY(!part<QLineEdit>(&dlg, "oIFrameGapEdit_2")->isEnabled());
        QVERIFY(!part<QSlider>(&dlg, "oSmoothingSlider_2")->isEnabled());
        QVERIFY(!type->isEnabled());
        // Index 1 is VBR. The box is locked as well, so the user cannot leave it while MJPEG is
        // chosen.
        QCOMPARE(type->currentIndex(), 1);
        QCOMPARE(fps->itemData(fps->count() - 1).toInt(), 25);
        QCOMPARE(fps->currentData().toInt(), 25);
        codec->setCurrentIndex(codec->findData(1));
        QVERIFY(part<QLineEdit>(&dlg, "oBitRatioEdit_2")->isEnabled());
        QVERIFY(type->isEnabled());
        // The list must grow again when MJPEG is left: its last entry goes from 25 back to 30.
        QCOMPARE(fps->itemData(fps->count() - 1).toInt(), 30);
        // The sub stream offers only "off"; the third stream no smart encoding.
        QCOMPARE(part<QComboBox>(&dlg, "oVexaCombo2")->count(), 1);
        QVERIFY(part<QLabel>(&dlg, "labelVexa3")->isHidden());

        // Basic or Advanced Mode on the main stream hides the I-frame, GOP
        // and smoothing rows and forces VBR; off brings them back.
        auto* smart = part<QComboBox>(&dlg, "oVexaCombo");
        smart->setCurrentIndex(1);
        QVERIFY(part<QLineEdit>(&dlg, "oIFrameGapEdit_1")->isHidden());
        QVERIFY(part<QComboBox>(&dlg, "oGopCombo_1")->isHidden());
        QVERIFY(part<QSlider>(&dlg, "oSmoothingSlider_1")->isHidden());
        QCOMPARE(part<QComboBox>(&dlg, "oEncodeModeCombo_1")->currentIndex(), 1);
        // The lock matters as much as the value: with the box enabled the user could go back to
        // another bit rate type while the smart mode is on.
        QVERIFY(!part<QComboBox>(&dlg, "oEncodeModeCombo_1")->isEnabled());
        smart->setCurrentIndex(0);
        QVERIFY(!part<QLineEdit>(&dlg, "oIFrameGapEdit_1")->isHidden());
        QVERIFY(part<QComboBox>(&dlg, "oEncodeModeCombo_1")->isEnabled());
    }

    void saveOfRemovedDeviceFails()
    {
        HalvernTest::PopCollector pops(&m_host);
        // The bean is fetched before the device is deleted, since its id is needed for both the
        // dialog and the deletion.
        const CDeviceBean cam = device("Camera 03");
        CDevEncodeCfg dlg;
        dlg.SetDevice(cam);
        SETTLE(dlg);
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        // The device goes away behind the open dialog, after both pages have loaded. The one
        // message expected below therefore comes from the save and not from a failed read.
        QCOMPARE(lib()->DevDelElement(cam.id), 0);
        dlg.on_oEncodeCfgBtn_clicked();
        SETTLE(dlg);
        QCOMPARE(pops.all(), QStringList{"Configuration Failed."});
    }

    void recorderOffersOnlineChannels()
    {
        CDevEncodeCfg dlg;
        const CDeviceBean nvr = device("NVR 01");
        dlg.SetDevice(nvr);
        SETTLE(dlg);
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(nvr.id, CHANNEL_TYPE_VIDEO, 0xFFFFFFFF, chans);
        // The library lists all three channels, the off-line one included; leaving that one out is
        // the dialog's work, hence 3 here and 2 in the combo.
        QCOMPARE(int(chans.size()), 3);
        QCOMPARE(part<QComboBox>(&dlg, "oNvrChanlistcombo")->count(), 2);
        QVERIFY(!part<QFrame>(&dlg, "SecondTopFrame")->isHidden());
        QVERIFY(part<QSlider>(&dlg, "oReduction3DSlider")->isHidden());
        QCOMPARE(part<QLabel>(&dlg, "labSubStream")->text(), QString("Sub Stream"));
        // Item 1 is the library's third channel.
        part<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(1);
        SETTLE(dlg);
        part<QComboBox>(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
        // Because channel 2 is left out, combo index 1 is not library index 1. Taking the combo
        // index as a library index would select the off-line channel.
        QCOMPARE(dlg.CurrentChannel(), chans.back().chnId);
        // A change of channel goes back to the Image page. This and the new channel are checked
        // without SETTLE, as neither waits for the device.
        QCOMPARE(part<QTabWidget>(&dlg, "tabWidget")->currentIndex(), 0);
    }

    void temperatureInFahrenheit()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 02");
        tagTemperatureMeasurement t;
        QCOMPARE(lib()->GetRuleTypeConfig(chn, t), 0);
        // The values are set in Celsius through the library, so the dialog has to convert them
        // when it loads.
        t.blackBody = 35.0f;
        t.correction = 2.0f;
        t.unit = TEMPERATURE_FAHRENHEIT;
        QCOMPARE(lib()->SetBlackBodyConfig(chn, t), 0);
        QCOMPARE(lib()->SetCorrectConfig(chn, t), 0);
        QCOMPARE(lib()->SetTemUnitConfig(chn, t), 0);

        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 02"));
        SETTLE(dlg);
        QCOMPARE(dlg.TemperatureChannel(), chn);
        // A result of zero or false means that the values were loaded;
        // temperatureWithoutThermalChannel() checks the opposite case.
        QVERIFY(!dlg.LoadTemperatureInfo());
        auto* black = part<QLineEdit>(&dlg, "lineEditBlackTemp");
        auto* correction = part<QLineEdit>(&dlg, "lineEditCorrectionTemp");
        // 35.0 * 9 / 5 + 32 is 95.0.
        QCOMPARE(black->text(), QString("95.0"));
        // The correction is a difference between temperatures, so it is scaled but gets no 32
        // added: 2.0 * 9 / 5 is 3.6.
        QCOMPARE(correction->text(), QString("3.6"));
        QCOMPARE(part<QLabel>(&dlg, "labelBlackTemUnit")->text(), QString(QChar(0x2109)));

        // The device always gets Celsius; a correction beyond 10 °C is held.
        black->setText("98.6");
        correction->setText("18.0");
        dlg.slotSaveTemperatureCfg();
        // No SETTLE is needed here: the message and the stored values are there when the save slot
        // returns.
        QCOMPARE(pops.all(), QStringList{"Configuration succeeded"});
        QCOMPARE(lib()->GetCorrectConfig(chn, t), 0);
        // (98.6 - 32) * 5 / 9 is 37.0, and 18.0 * 5 / 9 is 10.0, just at the limit for a
        // correction.
        QCOMPARE(t.blackBody, 37.0f);
        QCOMPARE(t.correction, 10.0f);
        QCOMPARE(t.unit, int(TEMPERATURE_FAHRENHEIT));

        // Back to Celsius: the last known values, typed text is gone.
        black->setText("12.3");
        auto* unit = part<QComboBox>(&dlg, "comboBoxTemUnit");
        unit->setCurrentIndex(unit->findData(0));
        // The 12.3 was typed but not saved, so the change of unit shows the saved 37.0 and not a
        // converted 12.3.
        QCOMPARE(black->text(), QString("37.0"));
        QCOMPARE(correction->text(), QString("10.0"));
    }

    void osdPositionsAndStyle()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 01");
        // A hidden area with a line of its own, which the page never shows.
        tagOsdContent osd;
        QCOMPARE(lib()->DevGetOsdContentInfo(chn, osd), 0);
        // Area 3 is given a line in the device before the dialog reads it. The dialog sends the
        // OSD content back as a whole, so a page that sent only what it shows would wipe this
        // line.
        osd.areas[3].capacity = 1;
        osd.areas[3].lines[0].type = 1;
        std::strcpy(osd.areas[3].lines[0].text, "kept");
        QCOMPARE(lib()->DevSetOsdContentInfo(chn, osd), 0);

        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        SETTLE(dlg);
        // The OSD page is not a tab, so no tab change loads it and the test starts the load
        // itself.
        QCOMPARE(dlg.InitOsdCfg(), 0);
        SETTLE(dlg);
        auto* date = part<QComboBox>(&dlg, "oDateFmtCombo");
        QCOMPARE(date->count(), 11);
        QCOMPARE(date->currentText(), QString("yyyy-MM-dd"));
        // 104 is the item's data, the format number the device stores, and not its place among the
        // 11 items. The choice is sent at once, without a save button.
        date->setCurrentIndex(date->findData(104));
        SETTLE(dlg);
        tagOsdContentStyle style;
        QCOMPARE(lib()->DevGetOsdContentStyleInfo(chn, style), 0);
        QCOMPARE(style.dateFormat, 104u);

        // A label dragged in the preview moves its area; the rest stays as read.
        dlg.OnAreaPosChanged(1, QPoint(5000, 5000));
        SETTLE(dlg);
        tagOsdContent back;
        QCOMPARE(lib()->DevGetOsdContentInfo(chn, back), 0);
        QCOMPARE(back.areas[1].x, 5000u);
        QCOMPARE(back.areas[1].y, 5000u);
        // Wrapped in QByteArray, the two texts are compared by content.
        QCOMPARE(QByteArray(back.areas[3].lines[0].text), QByteArray("kept"));
        // The area must also stay hidden: moving area 1 may not switch on another one.
        QCOMPARE(back.areas[3].shown, 0u);
    }

    void temperatureWithoutThermalChannel()
    {
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        SETTLE(dlg);
        // "Camera 01" has no thermal channel, so the load reports failure and the whole page is
        // disabled, leaving no fields to edit for values that do not exist.
        QVERIFY(dlg.LoadTemperatureInfo());
        QVERIFY(!part<QWidget>(&dlg, "oTempDetection")->isEnabled());
    }

    void deviceWithoutChannels()
    {
        HalvernTest::PopCollector pops(&m_host);
        CDeviceBean gone;
        // An id that the site does not have, so no channel can be found for it.
        gone.id = 987654;
        gone.kind = 2;
        CDevEncodeCfg dlg;
        dlg.SetDevice(gone);
        // Checked right after SetDevice(): the missing channels are noticed during that call,
        // which disables the tabs and shows a single message.
        QVERIFY(!part<QTabWidget>(&dlg, "tabWidget")->isEnabled());
        QCOMPARE(pops.all(), QStringList{"Failed to obtain channel info."});
    }
};

HALVERN_TEST_MAIN(DevEncodeCfgTest)
#include "tst_dev_encode_cfg.moc"
