// The configuration of a real ONVIF camera (the test's responder): its
// streams' encoding by the media service's encoder configurations within
// their options, or by Media2's where the camera offers it (H.265, a
// constant bit rate), its picture levels by the imaging service, each change read
// back from the camera, and the camera's refusals as the library's codes.

#include "library_under_test.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QtTest>

#include <cmath>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {} // namespace

// The slots run in the order declared and share the six responders, whose settings persist. The
// first reading expects untouched values, and the exact request counts on the Media2 cameras hold
// only while no earlier slot writes to them. A new test that changes a stream belongs after those
// that expect its first values.
class TestOnvifConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif({{"CheckSeconds", 3600}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);

        OnvifResponder::Options o;
        m_camera = new OnvifResponder(o);
        // A camera that answers some calls as field cameras do.
        o.address = QStringLiteral("127.0.0.3");
        // The responders run side by side, so each needs an address and a uuid of its own.
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0003");
        o.unsupported = QStringList{QStringLiteral("GetOptions")};
        o.refuse = QStringList{QStringLiteral("SetVideoEncoderConfiguration")};
        // The refusal comes as an HTTP error, so the library has to read the fault in the body of
        // a failed reply to tell why.
        o.faultStatus = 500;
        m_strict = new OnvifResponder(o);
        // One without an imaging service.
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.4");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0004");
        o.imaging = false;
        m_bare = new OnvifResponder(o);
        // Two with Media2, the second without a constant bit rate or B-frames.
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.8");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0008");
        o.media2 = true;
        m_media2 = new OnvifResponder(o);
        // The options are not reset here, so this camera keeps Media2 from the one before.
        // Elsewhere the reset stops refusals and missing services from carrying over to the next
        // camera.
        o.address = QStringLiteral("127.0.0.9");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0009");
        o.plainEncoder = true;
        m_variable = new OnvifResponder(o);
        // And one whose Media2 has no encoder calls.
        o = OnvifResponder::Options();
        o.address = QStringLiteral("127.0.0.10");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0010");
        o.media2 = true;
        o.media2ProfilesOnly = true;
        m_partial = new OnvifResponder(o);
        // All of them listen before the first record is added, so that each can answer as soon as
        // the library turns to it.
        for (OnvifResponder* c : {m_camera, m_strict, m_bare, m_media2, m_variable, m_partial})
            QVERIFY(c->start());
        CDeviceBean d = HalvernTest::cameraRecord(*m_camera, "Lobby");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        m_chn = HalvernTest::firstChannelOf("Lobby");
        m_dev = d.id;
        CDeviceBean s = HalvernTest::cameraRecord(*m_strict, "Yard");
        QCOMPARE(lib()->DevAddElement(s, -1), 0);
        m_strictChn = HalvernTest::firstChannelOf("Yard");
        CDeviceBean b = HalvernTest::cameraRecord(*m_bare, "Gate");
        QCOMPARE(lib()->DevAddElement(b, -1), 0);
        m_bareChn = HalvernTest::firstChannelOf("Gate");
        m_bareDev = b.id;
        CDeviceBean m2 = HalvernTest::cameraRecord(*m_media2, "Dock");
        QCOMPARE(lib()->DevAddElement(m2, -1), 0);
        m_media2Chn = HalvernTest::firstChannelOf("Dock");
        CDeviceBean v = HalvernTest::cameraRecord(*m_variable, "Ramp");
        QCOMPARE(lib()->DevAddElement(v, -1), 0);
        m_variableChn = HalvernTest::firstChannelOf("Ramp");
        CDeviceBean p = HalvernTest::cameraRecord(*m_partial, "Shed");
        QCOMPARE(lib()->DevAddElement(p, -1), 0);
        m_partialChn = HalvernTest::firstChannelOf("Shed");
        QVERIFY(m_chn > 0 && m_strictChn > 0 && m_bareChn > 0 && m_media2Chn > 0
                && m_variableChn > 0);
    }

    void cleanupTestCase()
    {
        // The service goes first, so that the library has let go of the cameras before the
        // responders are destroyed. Deleting a null pointer does nothing, so a setup that stopped
        // halfway is cleaned up as well.
        CServiceManager::DelInstance();
        delete m_camera;
        delete m_strict;
        delete m_bare;
        delete m_media2;
        delete m_variable;
        delete m_partial;
    }

    void encodingIsReadWithinTheCamerasOptions()
    {
        tagVideoCapabilityInfo cap;
        tagVideoStreamInfoList info;
        tagVideoModeInfo mode;
        QCOMPARE(lib()->DecGetEncodeCapability(m_chn, cap), 0);
        QCOMPARE(lib()->DevGetEncodeInfo(m_chn, info), 0);
        QCOMPARE(lib()->DevGetEncodeModeInfo(m_chn, mode), 0);
        // The limits must have been asked of the camera and not filled in from defaults.
        QVERIFY(m_camera->requestCount("GetVideoEncoderConfigurationOptions") > 0);
        // H.264 and MJPEG; Baseline (no B-frames) and Main/High.
        QCOMPARE(cap.compressionCount, 2u);
        // Compression codes: 1 is H.264, 0 is MJPEG and, where offered, 2 is H.265. The codes are
        // not positions in the list.
        QCOMPARE(cap.compressions[0], 1u);
        QCOMPARE(cap.compressions[1], 0u);
        QCOMPARE(cap.gopCount, 2u);
        QCOMPARE(cap.streamCapCount, 3u);
        QCOMPARE(cap.streamCaps[0].resolutionCount, 4u);
        // MJPEG has a frame rate limit of its own, half of the 30 that the mode reports for the
        // camera.
        QCOMPARE(cap.streamCaps[0].mjpegMaxFps, 15u);
        QCOMPARE(mode.maxFps, 30u);
        QCOMPARE(info.count, 3u);
        const uint32_t widths[] = {1920, 320, 640}; // main, sub the smallest, third
        for (uint32_t i = 0; i < 3; ++i) {
            // The place in the list is the stream type: 0 main, 1 sub, 2 third. The sizes do not
            // fall in that order, as the sub stream is the smallest.
            QCOMPARE(info.streams[i].streamType, i);
            QCOMPARE(info.streams[i].width, widths[i]);
            QCOMPARE(info.streams[i].compression, 1u);
        }
        QCOMPARE(info.streams[0].bitRate, 4096u);
        QCOMPARE(info.streams[0].iFrameInterval, 50u);
        QCOMPARE(info.streams[0].gop, 1u); // Main
    }

    void encodingChangeIsReadBackFromTheCamera()
    {
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(m_chn, info), 0);
        // A reference into the list: the changes below go into info, which is then handed back
        // whole with the other streams as they were read.
        tagVideoStreamInfo& main = info.streams[0];
        main.width = 1280;
        main.height = 720;
        main.fps = 15;
        main.bitRate = 3072;
        main.quality = 9;
        // 0 asks for a stream without B-frames, which the camera is told as H.264 Baseline. The
        // distance between key frames is a separate value, iFrameInterval, and goes out as gov.
        main.gop = 0;
        main.iFrameInterval = 30;
        const int sets = m_camera->callCount("SetVideoEncoderConfiguration");
        QCOMPARE(lib()->DevSetEncodeInfo(m_chn, info), 0);
        // Only the changed stream is written.
        QCOMPARE(m_camera->callCount("SetVideoEncoderConfiguration"), sets + 1);
        const QJsonObject set = m_camera->calls("SetVideoEncoderConfiguration").last();
        // The token names the encoder configuration behind the main stream, so the write reached
        // the right one.
        QCOMPARE(set.value("token").toString(), QString("vec_vs1_main"));
        QCOMPARE(set.value("w").toInt(), 1280);
        QCOMPARE(set.value("fps").toInt(), 15);
        QCOMPARE(set.value("kbps").toInt(), 3072);
        QCOMPARE(set.value("gov").toInt(), 30);
        QCOMPARE(set.value("profile").toString(), QString("Baseline"));
        // Quality is converted between two scales: 9 goes out as 10.0 and has to come back as 9
        // when read.
        QCOMPARE(set.value("quality").toDouble(), 10.0);
        tagVideoStreamInfoList back;
        QCOMPARE(lib()->DevGetEncodeInfo(m_chn, back), 0);
        QCOMPARE(back.streams[0].width, 1280u);
        QCOMPARE(back.streams[0].height, 720u);
        QCOMPARE(back.streams[0].fps, 15u);
        QCOMPARE(back.streams[0].bitRate, 3072u);
        QCOMPARE(back.streams[0].gop, 0u);
        QCOMPARE(back.streams[0].quality, 9u);
        // The sub stream was in the list passed in too and must not have taken over the main
        // stream's size.
        QCOMPARE(back.streams[1].width, 320u);
    }

    void encodingOutsideTheOptionsWritesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        // Two kinds of refusal: INVALID_PARAM for a value outside what a supported setting allows,
        // NOT_SUPPORTED for something that the camera does not do at all.
        QTest::newRow("size not offered") << "size" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("frame rate above the range") << "fps" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("bit rate below the range") << "kbps" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("MJPEG at a size it lacks") << "mjpeg" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("H.265, not offered") << "h265" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("constant bit rate") << "cbr" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("sub stream switched off") << "off" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("a fourth stream") << "fourth" << int(SvcErr::NOT_SUPPORTED);
    }

    void encodingOutsideTheOptionsWritesNothing()
    {
        QFETCH(QString, change);
        QFETCH(int, code);
        tagVideoStreamInfoList info;
        // Read anew for each row, so that the one change made below is the sole reason for the
        // refusal.
        QCOMPARE(lib()->DevGetEncodeInfo(m_chn, info), 0);
        tagVideoStreamInfo& main = info.streams[0];
        if (change == "size") {
            main.width = 704;
            main.height = 576;
        } else if (change == "fps") {
            // The camera reports 30 as its highest rate.
            main.fps = 60;
        } else if (change == "kbps") {
            main.bitRate = 32;
        } else if (change == "mjpeg") {
            main.compression = 0;
            // The size is set here because the test before left the main stream at 1280 by 720,
            // which would not be the case meant.
            main.width = 1920;
            main.height = 1080;
        } else if (change == "h265") {
            main.compression = 2;
        } else if (change == "cbr") {
            // 0 is a constant bit rate and 1 a variable one.
            main.bitRateType = 0;
        } else if (change == "off") {
            info.streams[1].enabled = 0;
        } else {
            // The new entry goes in at index count, which is 3, as a copy of a valid stream, and
            // count is raised afterwards. Its stream type is thus the one thing wrong with it.
            info.streams[info.count] = main;
            info.streams[info.count].streamType = 3;
            ++info.count;
        }
        const int sets = m_camera->requestCount("SetVideoEncoderConfiguration");
        QCOMPARE(lib()->DevSetEncodeInfo(m_chn, info), code);
        // An unchanged request count shows that the library refused by itself, before anything was
        // sent to the camera.
        QCOMPARE(m_camera->requestCount("SetVideoEncoderConfiguration"), sets);
    }

    // H.265 at a constant rate goes to Media2, not to the media service, and
    // is what the camera shows afterwards.
    void media2TakesH265AtAConstantRate()
    {
        tagVideoCapabilityInfo cap;
        tagVideoModeInfo mode;
        QCOMPARE(lib()->DecGetEncodeCapability(m_media2Chn, cap), 0);
        QCOMPARE(cap.compressionCount, 3u);
        // H.265 comes second here, where the camera without Media2 has MJPEG.
        QCOMPARE(cap.compressions[1], 2u);
        QCOMPARE(cap.streamCaps[0].resolutionCount, 4u);
        QCOMPARE(lib()->DevGetEncodeModeInfo(m_media2Chn, mode), 0);
        QCOMPARE(mode.maxFps, 30u);
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(m_media2Chn, info), 0);
        QCOMPARE(info.count, 3u);
        tagVideoStreamInfo& main = info.streams[0];
        QCOMPARE(main.compression, 1u);
        // The stream starts as H.264 at a variable rate, so the write below changes both the codec
        // and the kind of rate.
        QCOMPARE(main.bitRateType, 1u);
        main.compression = 2;
        main.bitRateType = 0;
        main.bitRate = 3000;
        main.fps = 20;
        main.gop = 0;
        main.iFrameInterval = 40;
        QCOMPARE(lib()->DevSetEncodeInfo(m_media2Chn, info), 0);
        QCOMPARE(m_media2->requestCount("SetVideoEncoderConfiguration", "media2"), 1);
        // Counted once for Media2 and once over both services: equal numbers mean that the media
        // service got no write.
        QCOMPARE(m_media2->requestCount("SetVideoEncoderConfiguration"), 1);
        const QJsonObject set = m_media2->calls("SetVideoEncoderConfiguration").last();
        QCOMPARE(set.value("token").toString(), QString("vec_vs1_main"));
        QCOMPARE(set.value("encoding").toString(), QString("H265"));
        QCOMPARE(set.value("cbr").toBool(), true);
        QCOMPARE(set.value("kbps").toInt(), 3000);
        QCOMPARE(set.value("fps").toInt(), 20);
        QCOMPARE(set.value("gov").toInt(), 40);
        QCOMPARE(set.value("profile").toString(), QString("Main"));
        // H.265 has no Baseline profile, so the profile cannot say that B-frames are off. The
        // anchor distance of 1 says it.
        QCOMPARE(set.value("anchor").toInt(), 1); // no B-frames
        tagVideoStreamInfoList back;
        QCOMPARE(lib()->DevGetEncodeInfo(m_media2Chn, back), 0);
        QCOMPARE(back.streams[0].compression, 2u);
        QCOMPARE(back.streams[0].bitRateType, 0u);
        QCOMPARE(back.streams[0].bitRate, 3000u);
        QCOMPARE(back.streams[0].iFrameInterval, 40u);
        QCOMPARE(back.streams[0].gop, 0u);
        // And back to H.264 with B-frames at a variable rate: an H.264 profile.
        back.streams[0].compression = 1;
        back.streams[0].bitRateType = 1;
        back.streams[0].gop = 1;
        QCOMPARE(lib()->DevSetEncodeInfo(m_media2Chn, back), 0);
        const QJsonObject again = m_media2->calls("SetVideoEncoderConfiguration").last();
        QCOMPARE(again.value("encoding").toString(), QString("H264"));
        QCOMPARE(again.value("cbr").toBool(), false);
        // The profile must be chosen for the new codec: with B-frames, H.264 gets Main, where gop
        // 0 would ask for Baseline.
        QCOMPARE(again.value("profile").toString(), QString("Main"));
        // Every reading of the configurations went to Media2. A mix of both services would make
        // the total larger.
        QCOMPARE(m_media2->requestCount("GetVideoEncoderConfigurations", "media2"),
                 m_media2->requestCount("GetVideoEncoderConfigurations"));
    }

    void media2OutsideItsOptionsWritesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("plain"); // the camera without a constant rate or B-frames
        QTest::addColumn<int>("code");
        QTest::newRow("a frame rate it does not list")
            << "fps" << false << int(SvcErr::INVALID_PARAM);
        QTest::newRow("H.265 with B-frames not offered")
            << "h265ibp" << true << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("MJPEG at a constant rate")
            << "mjpegcbr" << false << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("a GOP above the range") << "gov" << false << int(SvcErr::INVALID_PARAM);
        QTest::newRow("a constant rate not offered") << "cbr" << true << int(SvcErr::NOT_SUPPORTED);
    }

    void media2OutsideItsOptionsWritesNothing()
    {
        QFETCH(QString, change);
        QFETCH(bool, plain);
        QFETCH(int, code);
        // The rows marked plain need the camera that lacks a constant rate and B-frames. On the
        // other one the same settings are offered, and the write would go through.
        const CHN_ID chn = plain ? m_variableChn : m_media2Chn;
        OnvifResponder* camera = plain ? m_variable : m_media2;
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(chn, info), 0);
        // The sub stream is used because the test before has rewritten the main stream, while this
        // one is still as the camera started.
        tagVideoStreamInfo& sub = info.streams[1];
        if (change == "fps") {
            // Media2 lists single frame rates, so a rate can be refused for not being in the list,
            // not just for being too high.
            sub.fps = 4;
        } else if (change == "h265ibp") {
            sub.compression = 2;
            sub.gop = 1;
        } else if (change == "mjpegcbr") {
            // This camera does offer a constant rate, for H.265 for one. The refusal shows that
            // the rate is checked against the chosen codec and not for the camera as a whole.
            sub.compression = 0;
            sub.bitRateType = 0;
        } else if (change == "gov") {
            sub.iFrameInterval = 151;
        } else {
            sub.compression = 2;
            sub.bitRateType = 0;
        }
        const int sets = camera->requestCount("SetVideoEncoderConfiguration");
        QCOMPARE(lib()->DevSetEncodeInfo(chn, info), code);
        QCOMPARE(camera->requestCount("SetVideoEncoderConfiguration"), sets);
    }

    // A Media2 that says it has no encoder calls leaves the media service to
    // answer, and is not asked again.
    void media2WithoutEncoderCallsLeavesTheMediaService()
    {
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(m_partialChn, info), 0);
        QCOMPARE(info.streams[0].bitRate, 4096u);
        // Media2 is tried once and its refusal remembered. The same count at the end covers the
        // two writes in between.
        QCOMPARE(m_partial->requestCount("GetVideoEncoderConfigurations", "media2"), 1);
        info.streams[0].bitRate = 2500;
        QCOMPARE(lib()->DevSetEncodeInfo(m_partialChn, info), 0);
        const QJsonObject set = m_partial->calls("SetVideoEncoderConfiguration").last();
        QCOMPARE(set.value("service").toString(), QString());
        QCOMPARE(set.value("kbps").toInt(), 2500);
        info.streams[0].bitRate = 4096;
        info.streams[0].compression = 2;
        // H.265 needs Media2, so with the media service alone it is refused, and the count of
        // writes below stays at the one accepted before.
        QCOMPARE(lib()->DevSetEncodeInfo(m_partialChn, info), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(m_partial->requestCount("GetVideoEncoderConfigurations", "media2"), 1);
        QCOMPARE(m_partial->requestCount("SetVideoEncoderConfiguration"), 1);
    }

    void imageLevelsAreTheCamerasOwn()
    {
        CImageBean image;
        QCOMPARE(lib()->DevGetImageInfo(m_chn, image), 0);
        // Levels run from 0 to 255 in the library and from 0 to 100 on this camera: 50 * 255 / 100
        // = 127.5, rounded to 128.
        QCOMPARE(image.brightness, 128); // 50 of 0-100
        image.brightness = 200;
        image.contrast = 0;
        const int sets = m_camera->callCount("SetImagingSettings");
        QCOMPARE(lib()->DevSetImageInfo(m_chn, image), 0);
        // Both levels go out in one request.
        QCOMPARE(m_camera->callCount("SetImagingSettings"), sets + 1);
        const QJsonObject set = m_camera->calls("SetImagingSettings").last();
        QCOMPARE(set.value("source").toString(), QString("vs1"));
        // 200 * 100 / 255 is about 78.43. The fraction has to be sent, or reading back might not
        // give 200 again, and the tolerance allows for its rounding as text.
        QVERIFY(std::abs(set.value("Brightness").toDouble() - 200.0 * 100 / 255) < 0.01);
        QCOMPARE(set.value("Contrast").toDouble(), 0.0);
        CImageBean back;
        QCOMPARE(lib()->DevGetImageInfo(m_chn, back), 0);
        QCOMPARE(back.brightness, 200);
        QCOMPARE(back.contrast, 0);
        // A level that was not changed keeps its value through the write.
        QCOMPARE(back.saturation, 128);
        // The pane's picture adjustments write the same levels.
        CImageEnhanceInfo enhance;
        // These calls take the device id where the ones above take the channel, yet they read and
        // write the same camera.
        QCOMPARE(lib()->GetImageEnhanceInfo(m_dev, enhance), 0);
        QCOMPARE(enhance.nBrightness, 200);
        enhance.nSharpness = 255;
        QCOMPARE(lib()->SetImageEnhanceInfo(m_dev, enhance), 0);
        QCOMPARE(m_camera->calls("SetImagingSettings").last().value("Sharpness").toDouble(), 100.0);
        // What ONVIF's imaging service has no level for is not taken.
        back.noiseReduction3D = 10;
        // A setting with no counterpart is refused, so that the caller does not believe it was
        // applied.
        QCOMPARE(lib()->DevSetImageInfo(m_chn, back), int(SvcErr::NOT_SUPPORTED));
    }

    // Regression: a real camera's OSD page showed the simulator's defaults.
    void whatTheCameraLacksIsNotSupported()
    {
        tagOsdCapabilities osd;
        QCOMPARE(lib()->DecGetOsdCapability(m_chn, osd), int(SvcErr::NOT_SUPPORTED));
        CImageBean image;
        // This camera has imaging but does not answer GetOptions, so there are no ranges to
        // convert its levels by.
        QCOMPARE(lib()->DevGetImageInfo(m_strictChn, image), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(lib()->DevGetImageInfo(m_bareChn, image), int(SvcErr::NOT_SUPPORTED));
        // Without an imaging service there is nobody to ask, so no request may go out.
        QCOMPARE(m_bare->requestCount("GetImagingSettings"), 0);
        CImageEnhanceInfo enhance;
        QCOMPARE(lib()->GetImageEnhanceInfo(m_bareDev, enhance), int(SvcErr::NOT_SUPPORTED));
        // Its encoding is its own all the same.
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(m_bareChn, info), 0);
    }

    void aRefusedWriteSaysWhy()
    {
        tagVideoStreamInfoList info;
        QCOMPARE(lib()->DevGetEncodeInfo(m_strictChn, info), 0);
        info.streams[0].bitRate = 2000;
        // NotAuthorized, with HTTP 500: an account of User level.
        QCOMPARE(lib()->DevSetEncodeInfo(m_strictChn, info), int(SvcErr::WRONG_PASSWORD));
        tagVideoStreamInfoList back;
        QCOMPARE(lib()->DevGetEncodeInfo(m_strictChn, back), 0);
        // The refused 2000 must not linger in the library: a new reading shows what the camera
        // still has.
        QCOMPARE(back.streams[0].bitRate, 4096u);
    }

private:
    // The responders belong to the test, which creates them in initTestCase and deletes them in
    // cleanupTestCase.
    OnvifResponder* m_camera = nullptr;
    OnvifResponder* m_strict = nullptr;
    OnvifResponder* m_bare = nullptr;
    OnvifResponder* m_media2 = nullptr;
    OnvifResponder* m_variable = nullptr;
    // -1 stands for a channel not yet looked up; found channels are above 0.
    CHN_ID m_media2Chn = -1;
    CHN_ID m_variableChn = -1;
    OnvifResponder* m_partial = nullptr;
    CHN_ID m_partialChn = -1;
    DEV_ID m_dev = -1;
    CHN_ID m_chn = -1;
    CHN_ID m_strictChn = -1;
    CHN_ID m_bareChn = -1;
    DEV_ID m_bareDev = -1;
};

HALVERN_TEST_MAIN(TestOnvifConfig)
#include "tst_onvif_config.moc"
