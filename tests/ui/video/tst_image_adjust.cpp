// "Video Settings": the four image adjustment values of the pane's channel,
// read once when the dialog opens and written to the library at every change,
// one write after the other; and the library keeping them with the channel's
// image settings and drawing its pictures with them.

#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/action_manager.h"
#include "pane/image_adjust_dlg.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"
#include "widgets/slider_display.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

using HalvernTest::lib;

using VideoTest::channelOf;

namespace {

// Waits for queued writes before reading, so the result includes everything a dialog has started.
// The -1 marks a field the library did not fill in: it lies outside the 0 to 255 range and matches
// no expected value. dev takes a device id or, as in paneChangesItsOwnChannelOnly, a channel id.
CImageEnhanceInfo stored(long long dev)
{
    ImageEnhance::WaitForWrites();
    CImageEnhanceInfo info;
    info.nBrightness = info.nContrast = info.nSaturation = info.nSharpness = -1;
    lib()->GetImageEnhanceInfo(dev, info);
    return info;
}

// Writes straight to the library, without a dialog. QCOMPARE returns from this helper only, so a
// refused write marks the test as failed while the calling test function goes on.
void store(long long dev, int b, int c, int s, int h)
{
    CImageEnhanceInfo info;
    info.nBrightness = b;
    info.nContrast = c;
    info.nSaturation = s;
    info.nSharpness = h;
    QCOMPARE(lib()->SetImageEnhanceInfo(dev, info), 0);
}

} // namespace

class TestImageAdjust : public QObject
{
    Q_OBJECT

    long long device = 0;
    // The dialog is opened with this channel id, while the library's values are read and written
    // under the id of the device that owns it.
    CHN_ID camera = -1;

private slots:
    void initTestCase()
    {
        // The order matters: the service has to run before the login, and both come before the
        // lookups by name.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = channelOf("Camera 01");
        QVERIFY(camera > 0);
        device = SvcDeviceOfChannel(camera);
    }
    void cleanupTestCase()
    {
        // Dialog writes may still be under way after the last test, so they finish before the
        // service they call is shut down.
        ImageEnhance::WaitForWrites();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    // Runs before each test function and each data row. The four values differ so that two
    // mixed-up fields show, and dragAppliesOnceOnRelease relies on 10 belonging to brightness
    // alone.
    void init() { store(device, 10, 20, 30, 40); }

    void libraryKeepsValuesWithTheDeviceImage()
    {
        CImageEnhanceInfo info = stored(device);
        QCOMPARE(info.nBrightness, 10);
        QCOMPARE(info.nContrast, 20);
        QCOMPARE(info.nSaturation, 30);
        QCOMPARE(info.nSharpness, 40);
        // The device configuration dialog sees the same values.
        CImageBean image;
        QCOMPARE(lib()->DevGetImageInfo(camera, image), 0);
        QCOMPARE(image.brightness, 10);
        QCOMPARE(image.sharpness, 40);

        // 256 is one above the highest accepted value. The other three fields are still valid, so
        // the contrast alone causes the refusal, and the stored 20 has to survive it.
        info.nContrast = 256;
        QCOMPARE(lib()->SetImageEnhanceInfo(device, info), int(SvcErr::INVALID_PARAM));
        QCOMPARE(stored(device).nContrast, 20);
        QCOMPARE(lib()->GetImageEnhanceInfo(987654, info), int(SvcErr::NOT_FOUND));
    }

    void openingShowsValuesAndAppliesNothing()
    {
        // The counter is shared by all dialogs and keeps growing over the run, so tests compare it
        // with a count taken beforehand. Taking it before the constructor also catches a write set
        // off by filling in the sliders.
        const int writes = ImageEnhance::WritesStarted();
        ImageEnhance dlg{camera};
        QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
        QCOMPARE(ImageEnhance::WritesStarted(), writes);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Settings"));
        // The four sliders share one object name and cannot be told apart by it, unlike the value
        // boxes, which have a name each.
        QCOMPARE(dlg.findChildren<ImageSlider*>(QStringLiteral("sliderPublic")).size(), 4);
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Brightness_value"))->text(),
                 QStringLiteral("10"));
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Sharpness_value"))->text(),
                 QStringLiteral("40"));
    }

    void dragAppliesOnceOnRelease()
    {
        ImageEnhance dlg{camera};
        QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
        QList<ImageSlider*> sliders = dlg.findChildren<ImageSlider*>();
        QCOMPARE(sliders.size(), 4);
        ImageSlider* brightness = sliders.first();
        // Picks the brightness slider by its value, which works because init() stored 10 for
        // brightness and other numbers for the rest.
        for (ImageSlider* s : sliders)
            if (s->value() == 10)
                brightness = s;
        QLineEdit* box = dlg.findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
        const int writes = ImageEnhance::WritesStarted();
        // Imitates a mouse drag: while the slider is held down its position runs from 10 to 200,
        // yet box and library stay at 10. Letting go turns the last position into the value and
        // starts a single write, not one for each step passed.
        brightness->setSliderDown(true);
        for (int v = 10; v <= 200; v += 10)
            brightness->setSliderPosition(v);
        QCOMPARE(box->text(), QStringLiteral("10"));
        QCOMPARE(stored(device).nBrightness, 10);
        brightness->setSliderDown(false);
        QCOMPARE(ImageEnhance::WritesStarted(), writes + 1);
        QCOMPARE(box->text(), QStringLiteral("200"));
        QCOMPARE(stored(device).nBrightness, 200);
        QCOMPARE(stored(device).nContrast, 20);

        // The wheel never changes a value.
        QWheelEvent wheel(QPointF(5, 5), brightness->mapToGlobal(QPoint(5, 5)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so the value can be checked at once. The
        // turn is one notch upwards, which would raise a slider that obeyed the wheel.
        QApplication::sendEvent(brightness, &wheel);
        QCOMPARE(brightness->value(), 200);
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("90") << QStringLiteral("90") << 90;
        // Types nothing after the box was cleared: Return on an empty box is applied as 0 rather
        // than ignored.
        QTest::newRow("emptied") << QString() << 0;
    }
    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        ImageEnhance dlg{camera};
        QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
        // The box can only take and lose the keyboard focus in a window that is really shown, and
        // the test checks hasFocus() after Return.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QLineEdit* box = dlg.findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(stored(device).nBrightness, value);
        QCOMPARE(dlg.Values().nBrightness, value);
        QVERIFY(!box->hasFocus());
        // A number above the range goes no further than 255.
        box->setFocus();
        // Return took the focus away from the box, so it has to be given back before typing again.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("300"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(stored(device).nBrightness, 255);
        QCOMPARE(box->text(), QStringLiteral("255"));
    }

    void resetAppliesNeutralForAllFour()
    {
        ImageEnhance dlg{camera};
        QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
        const int writes = ImageEnhance::WritesStarted();
        dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        QCOMPARE(ImageEnhance::WritesStarted(), writes + 1);
        const CImageEnhanceInfo info = stored(device);
        QCOMPARE(info.nBrightness, 128);
        QCOMPARE(info.nContrast, 128);
        QCOMPARE(info.nSaturation, 128);
        QCOMPARE(info.nSharpness, 128);
        // Covers every line edit in the dialog, so one added there for another purpose would have
        // to be left out of this loop.
        for (QLineEdit* box : dlg.findChildren<QLineEdit*>())
            QCOMPARE(box->text(), QStringLiteral("128"));
        for (ImageSlider* s : dlg.findChildren<ImageSlider*>())
            QCOMPARE(s->value(), 128);
    }

    // Regression: writes made in quick succession all reached the library
    // at once in any order, so an earlier value could be the one kept.
    void lastChoiceIsKept()
    {
        {
            ImageEnhance dlg{camera};
            QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
            QLineEdit* box = dlg.findChild<QLineEdit*>(QStringLiteral("Contrast_value"));
            // Starts sixty changes without returning to the event loop. Setting the text from code
            // is not typing, so SetImageValue() is called to apply it. Whatever happens to the
            // values in between, the last one, 60, has to be what the library holds.
            for (int v = 1; v <= 60; ++v) {
                box->setText(QString::number(v));
                dlg.SetImageValue();
            }
        } // closing does not cancel what is pending
        QCOMPARE(stored(device).nContrast, 60);
    }

    // Regression: the pane's "Video Settings" changed every channel of the
    // recorder, stopped at its first offline channel and said nothing.
    void paneChangesItsOwnChannelOnly()
    {
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->DevGetChannelList(HalvernTest::deviceNamed("NVR 01"), CHANNEL_TYPE_VIDEO, 0,
                                          chans),
                 0);
        QVERIFY(chans.size() >= 3);
        const CHN_ID first = chans.front().chnId;
        const CHN_ID second = std::next(chans.begin())->chnId;
        const CHN_ID offline = std::next(chans.begin(), 2)->chnId;
        QVERIFY(std::next(chans.begin(), 2)->stateCode != 0);
        // The two channels get different values, so a change that spills over from the first to
        // the second shows in the second's numbers.
        store(first, 10, 20, 30, 40);
        store(second, 50, 60, 70, 80);

        VideoPlay pane(true, 0, 0);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.PlayLive(first, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane.GetStatusInfo()->nPlayStatus, 2);
        HalvernTest::PopCollector pops(&pane);
        // The operator types a brightness and closes the dialog.
        bool seen = false;
        // Set up before the action is triggered, because trigger() does not return until the modal
        // dialog closes. The lambda runs inside the dialog's own event loop, and seen proves that
        // it found the dialog.
        QTimer::singleShot(0, [&seen] {
            auto* dlg = qobject_cast<ImageEnhance*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            seen = true;
            QTRY_VERIFY(!dlg->Reading());
            QLineEdit* box = dlg->findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
            QCOMPARE(box->text(), QStringLiteral("10"));
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, QStringLiteral("99"));
            QTest::keyClick(box, Qt::Key_Return);
            // The button closes the dialog without taking back the 99 that Return had already
            // applied.
            dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        pane.GetActions()->actVideoSettings->trigger();
        QVERIFY(seen);
        QCOMPARE(stored(first).nBrightness, 99);
        QCOMPARE(stored(first).nContrast, 20);
        QCOMPARE(stored(second).nBrightness, 50);
        // Gives a message that is still queued the chance to appear before the list is checked for
        // being empty.
        QApplication::processEvents();
        QCOMPARE(pops.all(), QStringList());

        // A channel that cannot be changed says so.
        {
            ImageEnhance dlg{offline};
            QTRY_VERIFY(!dlg.Reading()); // read off the GUI thread
            QLineEdit* box = dlg.findChild<QLineEdit*>(QStringLiteral("Contrast_value"));
            box->setText(QStringLiteral("33"));
            dlg.SetImageValue();
            ImageEnhance::WaitForWrites();
        }
        CImageBean image;
        // Asks the library for the code it gives for this channel, so the expected text follows
        // the real reason instead of a fixed one.
        const int offlineCode = lib()->DevGetImageInfo(offline, image);
        QVERIFY(offlineCode != 0);
        // Once when the dialog read the values, once for the refused write.
        const QString said = TxtErrCode::GetInstance()->GetErrText(offlineCode);
        QTRY_COMPARE(pops.all().count(said), 2);
        QCOMPARE(stored(second).nContrast, 60);
    }

    void picturesFollowTheValues()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        store(device, 128, 128, 128, 128);
        pane.PlayLive(camera, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane.GetStatusInfo()->nPlayStatus, 2);
        // Mean brightness of the pane's current picture, or -1 while there is none. Waiting for
        // more than 0 therefore rules out both a missing and an all-black picture.
        const auto meanLuma = [&pane] {
            CVideoData d;
            if (lib()->AvGetVideoData(pane.GetHwnd(), d) != 0 || !d.nValid)
                return -1.0;
            double sum = 0;
            // char may be signed: without the cast a luma of 200 would count as -56 and pull the
            // mean down.
            for (char c : d.y)
                sum += static_cast<unsigned char>(c);
            return sum / d.y.size();
        };
        QTRY_VERIFY(meanLuma() > 0);
        const double before = meanLuma();
        store(device, 250, 128, 128, 128);
        // Pictures already under way still carry the old brightness, so the check is repeated
        // until one is at least 20 levels lighter on average.
        QTRY_VERIFY(meanLuma() > before + 20);
    }

    // Each picture shows the moving bar once: the parts it and the ball
    // covered in earlier pictures show the still picture again.
    void movingPartsLeaveNoTrail()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        store(device, 128, 128, 128, 128);
        pane.PlayLive(camera, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane.GetStatusInfo()->nPlayStatus, 2);
        int pictures = 0;
        int most = 0;
        int widest = 0;
        QByteArray last;
        for (int i = 0; i < 30; ++i) {
            // Each look is at a picture after the one before.
            CVideoData d;
            // Waits up to five seconds for a picture whose luma differs from the last one. A look
            // that times out is skipped, which is why at least ten of the thirty have to succeed
            // further down.
            if (!QTest::qWaitFor(
                    [&] {
                        return lib()->AvGetVideoData(pane.GetHwnd(), d) == 0 && d.nValid
                               && d.y != last;
                    },
                    5000))
                continue;
            last = d.y;
            ++pictures;
            // The bar's yellow, between the texts and the strip.
            const int top = d.nHeight * 2 / 5;
            const int bottom = d.nHeight * 9 / 10;
            int bar = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < d.nWidth; ++x) {
                    const int luma = static_cast<unsigned char>(d.y.at(y * d.nWidth + x));
                    bar += luma >= 160 && luma <= 215 ? 1 : 0;
                }
            most = qMax(most, bar);
            // The area of a single bar in that band. At 320 by 240 it is 8 columns by 120 rows,
            // 960 pixels, and the limit below is half as much again, 1440. A second bar left
            // behind would give about 1920 and fail.
            widest = qMax(4, d.nWidth / 40) * (bottom - top);
        }
        QVERIFY(pictures >= 10);
        // Without this, a luma range that missed the bar altogether would count nothing and pass
        // the upper limit.
        QVERIFY(most > 0);
        QVERIFY2(most <= widest * 3 / 2,
                 qPrintable(QStringLiteral("%1 > %2").arg(most).arg(widest)));
    }
};

HALVERN_TEST_MAIN(TestImageAdjust)
#include "tst_image_adjust.moc"
