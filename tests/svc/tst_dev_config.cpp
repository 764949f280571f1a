// Remote configuration of the simulated channels: each record reads back as
// written and survives a restart, a write outside the device's capability is
// refused and changes nothing, and the preview keeps its own copy of the OSD
// labels.

#include "service_manager.h"
#include "sim_site.h"
#include "svc_dev_config.h"
#include "test_env.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// Averages the grey of each seventh pixel in both directions over the top three quarters of the
// picture. A 1920x1080 image gives 116 rows of 275 samples, a 1280x720 one 78 rows of 183. Being a
// mean, the result lets pictures of different sizes be compared.
double meanLevel(const QImage& img)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height() * 3 / 4; y += 7)
        for (int x = 0; x < img.width(); x += 7, ++n)
            sum += qGray(img.pixel(x, y));
    // A null image has no size, so both loops are skipped and n stays 0; the test avoids the
    // division and yields 0.
    return n ? sum / n : 0;
}

} // namespace

using StreamEdit = std::function<void(tagVideoStreamInfo&)>;
// QTest keeps the values of a data table as QVariants, so addColumn and QFETCH need the function
// type registered as a metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(StreamEdit)

class DevConfigTest : public QObject
{
    Q_OBJECT

    long long m_cam = 0;
    // Both ids are looked up once in initTestCase and used again after each restart(), so the
    // tests also count on a channel keeping its id.
    long long m_thermal = 0;

    // The family's operations, as the client reaches them on the library's
    // facade.
    static SvcDevConfig* svc()
    {
        // One object serves the whole run. It is not rebuilt by restart(), so the same object then
        // works with the new CServiceManager instance.
        static SvcDevConfig family;
        return &family;
    }

    // Deletes the running instance, starts a new one and logs in again, in that order. What a test
    // reads afterwards has to come from outside the deleted instance.
    static void restart()
    {
        CServiceManager::DelInstance();
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

private slots:
    // The site is written before StartupService so that the service starts on it. Camera 01 is the
    // plain camera, 02 the thermal one, 03 is off line, and 04 is left for the picture test, which
    // needs a camera still at its defaults.
    void initTestCase()
    {
        HalvernTest::writeSite(
            {{"Recorders", 1}, {"Cameras", 4}, {"OfflineCameras", "3"}, {"ThermalCameras", "2"}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cam = HalvernTest::firstChannelOf("Camera 01");
        m_thermal = HalvernTest::firstChannelOf("Camera 02");
        // A failure here makes QtTest skip the test functions, so none of them runs with an id of
        // 0.
        QVERIFY(m_cam > 0);
        QVERIFY(m_thermal > 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    // Three different refusals: an id that no channel has, a channel whose device is off line, and
    // a thermal question put to a camera without that capability.
    void unreachableChannels()
    {
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(987654321, img), int(SvcErr::NOT_FOUND));
        QCOMPARE(svc()->DevGetImageInfo(HalvernTest::firstChannelOf("Camera 03"), img),
                 int(SvcErr::DEVICE_OFFLINE));
        tagTemperatureMeasurement t;
        QCOMPARE(svc()->GetRuleTypeConfig(m_cam, t), int(SvcErr::NOT_SUPPORTED));
    }

    // Brackets the ranges: rotation 5 is taken and 6 refused, and contrast 256 is refused. The
    // refused writes come after the good one, so the comparison after the restart also shows that
    // they left nothing behind.
    void imageRoundTripAndRefusals()
    {
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(m_cam, img), 0);
        // These are the values of an untouched channel, so no test that changes the picture of
        // m_cam may be placed before this one; QtTest runs the slots in the order they are
        // declared.
        QCOMPARE(img.brightness, 128);
        QCOMPARE(img.rotation, 0);
        img.brightness = 200;
        img.rotation = 5;
        QCOMPARE(svc()->DevSetImageInfo(m_cam, img), 0);

        CImageBean bad = img;
        bad.contrast = 256;
        QCOMPARE(svc()->DevSetImageInfo(m_cam, bad), int(SvcErr::INVALID_PARAM));
        // Starts again from the accepted values, so that rotation is the one wrong field and the
        // contrast of 256 cannot cause the refusal.
        bad = img;
        bad.rotation = 6;
        QCOMPARE(svc()->DevSetImageInfo(m_cam, bad), int(SvcErr::INVALID_PARAM));

        restart();
        CImageBean back;
        QCOMPARE(svc()->DevGetImageInfo(m_cam, back), 0);
        // A comparison of all bytes catches a field that was not stored, without naming each one.
        // It works as long as CImageBean is plain data without pointers or strings.
        QVERIFY(std::memcmp(&back, &img, sizeof img) == 0);
    }

    void encodingSurvivesRestart()
    {
        tagVideoCapabilityInfo cap;
        QCOMPARE(svc()->DecGetEncodeCapability(m_cam, cap), 0);
        QCOMPARE(cap.streamCapCount, 3u);
        QVERIFY(cap.streamCaps[0].resolutionCount >= 3);
        tagVideoModeInfo mode;
        QCOMPARE(svc()->DevGetEncodeModeInfo(m_cam, mode), 0);
        QVERIFY(mode.maxFps > 0);

        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(m_cam, list), 0);
        QCOMPARE(list.count, 3u);
        QCOMPARE(list.streams[0].width, 1920u);
        // A write naming only the main stream keeps the others.
        tagVideoStreamInfoList write;
        // Zeroing leaves streams 1 and 2 blank. With count at 1 they must be ignored; if they were
        // taken, the comparison at the end would find zeros in stream 1.
        std::memset(&write, 0, sizeof write);
        write.count = 1;
        write.streams[0] = list.streams[0];
        write.streams[0].width = 1280;
        write.streams[0].height = 720;
        write.streams[0].compression = 2;
        QCOMPARE(svc()->DevSetEncodeInfo(m_cam, write), 0);

        restart();
        tagVideoStreamInfoList back;
        QCOMPARE(svc()->DevGetEncodeInfo(m_cam, back), 0);
        QCOMPARE(back.count, 3u);
        QCOMPARE(back.streams[0].width, 1280u);
        QCOMPARE(back.streams[0].height, 720u);
        QCOMPARE(back.streams[0].compression, 2u);
        // The reference is the list read before the write, so this shows that stream 1 came
        // through both the partial write and the restart.
        QVERIFY(std::memcmp(&back.streams[1], &list.streams[1], sizeof list.streams[1]) == 0);
    }

    // Each row carries a stream index, 0 for the main and 1 for the sub stream, and a function
    // that spoils an otherwise valid configuration. The rows start from what
    // encodingSurvivesRestart left: a main stream of 1280x720 with compression 2.
    void encodingRefusals_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<StreamEdit>("edit");
        QTest::newRow("size not offered (1440x1440)")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.width = s.height = 1440; });
        QTest::newRow("frame rate above the device's")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.fps = 31; });
        QTest::newRow("frame rate 0") << 1 << StreamEdit([](tagVideoStreamInfo& s) { s.fps = 0; });
        QTest::newRow("MJPEG on the main stream")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.compression = 0; });
        QTest::newRow("MJPEG above its frame rate") << 1 << StreamEdit([](tagVideoStreamInfo& s) {
            s.compression = 0;
            s.fps = 30;
        });
        // One above the limit of 16384, so a comparison that is off by one would let it pass.
        QTest::newRow("bit rate above 16384")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.bitRate = 16385; });
        QTest::newRow("smart encoding on the sub stream")
            << 1 << StreamEdit([](tagVideoStreamInfo& s) { s.smart = 1; });
        QTest::newRow("GOP not offered")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.gop = 3; });
        QTest::newRow("main stream off")
            << 0 << StreamEdit([](tagVideoStreamInfo& s) { s.enabled = 0; });
    }

    // Reads the configuration, applies the row's edit to a copy, expects the refusal and reads
    // again. As a refused write changes nothing, the rows do not affect one another.
    void encodingRefusals()
    {
        QFETCH(int, stream);
        QFETCH(StreamEdit, edit);
        tagVideoStreamInfoList before;
        QCOMPARE(svc()->DevGetEncodeInfo(m_cam, before), 0);
        // The copy is complete, with the other streams as the device gave them, so the edit alone
        // can be the reason for the refusal.
        tagVideoStreamInfoList write = before;
        edit(write.streams[stream]);
        QCOMPARE(svc()->DevSetEncodeInfo(m_cam, write), int(SvcErr::INVALID_PARAM));
        tagVideoStreamInfoList after;
        QCOMPARE(svc()->DevGetEncodeInfo(m_cam, after), 0);
        QVERIFY(std::memcmp(&before, &after, sizeof before) == 0);
    }

    void osdContentAndStyle()
    {
        tagOsdContent osd;
        QCOMPARE(svc()->DevGetOsdContentInfo(m_cam, osd), 0);
        QVERIFY(osd.areaCount >= 2);
        // By default the channel's name is shown as custom text.
        QCOMPARE(osd.areas[1].lines[0].type, 1);
        QVERIFY(QByteArray(osd.areas[1].lines[0].text).startsWith("Camera 01"));

        // The escapes are the three UTF-8 bytes of one character. With "Gate " and the terminator
        // the text takes 9 bytes, and it must come back byte for byte after the restart.
        std::strcpy(osd.areas[2].lines[3].text, "Gate \xE5\x8C\x97");
        osd.areas[2].lines[3].type = 1;
        osd.areas[2].capacity = 4;
        // The largest position accepted; 10000, tried below for y, is already refused.
        osd.areas[2].x = 9999;
        QCOMPARE(svc()->DevSetOsdContentInfo(m_cam, osd), 0);

        tagOsdContent bad = osd;
        bad.areas[0].y = 10000;
        QCOMPARE(svc()->DevSetOsdContentInfo(m_cam, bad), int(SvcErr::INVALID_PARAM));
        bad = osd;
        std::memset(bad.areas[0].lines[1].text, 'x', sizeof bad.areas[0].lines[1].text);
        QCOMPARE(svc()->DevSetOsdContentInfo(m_cam, bad),
                 int(SvcErr::INVALID_PARAM)); // unterminated text

        tagOsdContentStyle style;
        QCOMPARE(svc()->DevGetOsdContentStyleInfo(m_cam, style), 0);
        style.fontSize = 3;
        style.dateFormat = 104;
        style.align[2] = 1;
        QCOMPARE(svc()->DevSetOsdContentStyleInfo(m_cam, style), 0);
        tagOsdContentStyle badStyle = style;
        badStyle.dateFormat = 2; // not a date format the device has
        QCOMPARE(svc()->DevSetOsdContentStyleInfo(m_cam, badStyle), int(SvcErr::INVALID_PARAM));

        // Both refused writes of the content and the one of the style lie before the restart, so
        // the comparisons below also prove that the last accepted values stand.
        restart();
        tagOsdContent back;
        QCOMPARE(svc()->DevGetOsdContentInfo(m_cam, back), 0);
        QVERIFY(std::memcmp(&back, &osd, sizeof osd) == 0);
        tagOsdContentStyle backStyle;
        QCOMPARE(svc()->DevGetOsdContentStyleInfo(m_cam, backStyle), 0);
        QVERIFY(std::memcmp(&backStyle, &style, sizeof style) == 0);
    }

    // Four setters share one structure, and each may take only the fields it is named for. The
    // test fills all of them, sends the structure to one setter and looks for changes in the
    // others' fields, then lets the remaining setters write theirs.
    void temperatureWritesTheirOwnFields()
    {
        QSet<tagRuleType> rules;
        QSet<tagTemperatureUnit> units;
        QCOMPARE(svc()->GetTempertureRuleTypeCap(m_thermal, rules, units), 0);
        QVERIFY(rules.contains(RULE_MEASURE_FACE));
        QVERIFY(units.contains(TEMPERATURE_FAHRENHEIT));

        tagTemperatureMeasurement t;
        // Starting from the device's own values keeps the fields not edited below, such as the
        // black body's area, valid for the later writes.
        QCOMPARE(svc()->GetBlackBodyConfig(m_thermal, t), 0);
        t.ruleType = RULE_MEASURE_FACE;
        t.unit = TEMPERATURE_FAHRENHEIT;
        t.blackBody = 36.5f;
        t.correction = 2.0f;
        // Each write takes only its own fields.
        QCOMPARE(svc()->SetCorrectConfig(m_thermal, t), 0);
        tagTemperatureMeasurement back;
        QCOMPARE(svc()->GetCorrectConfig(m_thermal, back), 0);
        QCOMPARE(back.correction, 2.0f);
        // t asked for the face rule, Fahrenheit and 36.5, but SetCorrectConfig was the one setter
        // called, so these three still show their defaults.
        QCOMPARE(back.ruleType, int(RULE_NORMAL));
        QCOMPARE(back.unit, int(TEMPERATURE_CELSIUS));
        QCOMPARE(back.blackBody, 35.0f);

        QCOMPARE(svc()->SetRuleTypeConfig(m_thermal, t), 0);
        QCOMPARE(svc()->SetTemUnitConfig(m_thermal, t), 0);
        QCOMPARE(svc()->SetBlackBodyConfig(m_thermal, t), 0);
        tagTemperatureMeasurement bad = t;
        bad.blackBodyArea[2] = bad.blackBodyArea[0]; // empty area
        QCOMPARE(svc()->SetBlackBodyConfig(m_thermal, bad), int(SvcErr::INVALID_PARAM));
        bad = t;
        // NaN compares false with any bound, so a range check written as "below the minimum or
        // above the maximum" would let it through.
        bad.correction = std::numeric_limits<float>::quiet_NaN();
        QCOMPARE(svc()->SetCorrectConfig(m_thermal, bad), int(SvcErr::INVALID_PARAM));

        restart();
        QCOMPARE(svc()->GetRuleTypeConfig(m_thermal, back), 0);
        // One getter is enough here: it fills the whole structure, including the fields written
        // through the other setters. 36.5 and 2.0 are exact in binary, so a byte comparison is
        // fair.
        QVERIFY(std::memcmp(&back, &t, sizeof t) == 0);
    }

    // The simulated camera sends what its configuration says: the main
    // stream's size, the brightness and the OSD's custom text.
    void pictureFollowsTheConfiguration()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 04");
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        CServiceManager* sm = CServiceManager::GetInstance();
        QCOMPARE(sm->AvPlayLive(chn, h, 0, 0, 0, WND_PLAY_LIVE), 0);
        // A failed snapshot gives a null image, which the size checks on the first two pictures
        // turn into a failure.
        auto snapshot = [&] {
            QString path;
            if (sm->AvSnapshot(h, 0, path) != 0)
                return QImage();
            return QImage(path);
        };
        const QImage before = snapshot();
        QCOMPARE(before.size(), QSize(1920, 1080));

        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(chn, list), 0);
        list.streams[0].width = 1280;
        list.streams[0].height = 720;
        QCOMPARE(svc()->DevSetEncodeInfo(chn, list), 0);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(chn, img), 0);
        img.brightness = 250;
        QCOMPARE(svc()->DevSetImageInfo(chn, img), 0);
        // The pane is not played anew: the running live view has to take up the new size and
        // brightness by itself.
        const QImage brighter = snapshot();
        QCOMPARE(brighter.size(), QSize(1280, 720));
        QVERIFY2(meanLevel(brighter) > meanLevel(before) + 40,
                 qPrintable(QString("%1 vs %2").arg(meanLevel(brighter)).arg(meanLevel(before))));

        // A custom text in an empty corner of the picture.
        tagOsdContent osd;
        QCOMPARE(svc()->DevGetOsdContentInfo(chn, osd), 0);
        // Taken after the size and brightness have changed, so the custom text is the one setting
        // that differs between this picture and the next.
        const QImage plain = snapshot();
        osd.areas[3].shown = 1;
        osd.areas[3].capacity = 1;
        osd.areas[3].x = 7000;
        osd.areas[3].y = 5000;
        osd.areas[3].lines[0].type = 1;
        std::strcpy(osd.areas[3].lines[0].text, "WWWWWWWW");
        QCOMPARE(svc()->DevSetOsdContentInfo(chn, osd), 0);
        const QImage marked = snapshot();
        // OSD positions count in ten-thousandths of the picture: 7000 of 1280 is 896 and 5000 of
        // 720 is 360. The region begins at that corner and ends at 1196 by 420, inside the
        // picture.
        const QRect region(896, 360, 300, 60);
        QVERIFY(marked.copy(region) != plain.copy(region));
        // Stops the play while the window still exists; pane is destroyed when the function
        // returns.
        sm->AvStopPlay(h);
    }

    void previewKeepsCopies()
    {
        int pane = 0;
        // The address of a local int serves as the handle. The calls below use it as a key, so no
        // window is needed.
        N_HWND h = &pane;
        CPreviewOverlay o;
        QCOMPARE(svc()->AvGetPreviewOverlay(h, o), int(SvcErr::NOT_FOUND));
        QCOMPARE(svc()->AvSetPlayAreaRect(h, QRect(0, 0, 366, 206)), 0);
        QCOMPARE(svc()->TempDetectSetEditArea(h, QRect(10, 10, 50, 40)), 0);
        COSDArea areas[8];
        areas[3].rect = QRect(183, 103, 80, 20);
        areas[3].text = QStringLiteral("Gate");
        areas[3].shown = 1;
        QCOMPARE(svc()->AvSetOSDAreaRect(h, &areas), 0);
        // Changes the caller's array once the call has returned. Had the library kept the pointer,
        // the overlay read below would show this text and an empty rectangle.
        areas[3].text = QStringLiteral("changed after the call");
        areas[3].rect = QRect();

        QCOMPARE(svc()->AvGetPreviewOverlay(h, o), 0);
        QCOMPARE(o.playArea, QRect(0, 0, 366, 206));
        QCOMPARE(o.editArea, QRect(10, 10, 50, 40));
        QCOMPARE(o.osd[3].text, QStringLiteral("Gate"));
        QCOMPARE(o.osd[3].rect, QRect(183, 103, 80, 20));
        QCOMPARE(svc()->AvSetOSDAreaRect(h, nullptr), int(SvcErr::INVALID_PARAM));
        QCOMPARE(svc()->AvSetPlayAreaRect(nullptr, QRect()), int(SvcErr::INVALID_PARAM));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
HALVERN_TEST_MAIN(DevConfigTest)
#include "tst_dev_config.moc"
