// The pane's play dialog and the floating video frame around it: the pane
// keeps the dialog's size and refuses drops, a new live play stops the old
// one and plays the sub stream; the frame's title closes, maximises and
// restores it, and its owner learns of every close.

#include "library_under_test.h"
#include "mouse_input.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"
#include "widgets/custom_slider.h"
#include "widgets/widget_title.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::child;
using HalvernTest::sendMouse;
using VideoTest::channelOf;
using VideoTest::colours;

namespace {} // namespace

// Each test builds its own dialog or frame, so the tests share only the started service, the login
// and the two channel ids. Play state arrives from the library after the call returns, which is
// why status checks poll with QTRY macros while signal counts are compared at once.
class TestVideoPlayDlg : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    // Both ids stay at -1 until initTestCase has looked them up; Qt Test runs no test function if
    // that lookup fails.
    CHN_ID camera2 = -1;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera1 = channelOf("Camera 01");
        camera2 = channelOf("Camera 02");
        QVERIFY(camera1 > 0 && camera2 > 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void paneKeepsTheDialogsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(120, 90);
        QTest::newRow("wide") << QSize(800, 200);
        QTest::newRow("the pane's minimum") << QSize(20, 20);
    }

    void paneKeepsTheDialogsSize()
    {
        QFETCH(QSize, size);
        VideoPlayDlg dlg(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.resize(size);
        // The window system may apply the resize late, so the dialog's size is polled. Once it is
        // right, the pane must match without further waiting.
        QTRY_COMPARE(dlg.size(), size);
        QCOMPARE(dlg.GetVideoPlay()->size(), dlg.size());
        QCOMPARE(dlg.GetVideoPlay()->pos(), QPoint(0, 0));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    }

    void childOfItsParentWithoutWindowType()
    {
        QWidget owner;
        // The owner deletes the dialog when it leaves scope, so the test has no delete of its own.
        auto* dlg = new VideoPlayDlg(true, &owner);
        QVERIFY(!dlg->isWindow());
        QCOMPARE(dlg->parentWidget(), &owner);
        // The handle is the video area's for good.
        auto* area = child<QWidget>(dlg->GetVideoPlay(), "oVideoPlayArea");
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Compared only after the owner is shown, so a handle taken early and then replaced by
        // showing the window would fail here.
        QCOMPARE(dlg->GetVideoPlay()->GetHwnd(), reinterpret_cast<N_HWND>(area->winId()));
    }

    // A recorded span played in the dialog carries the progress slider over
    // its span: a click on it plays from that point.
    void recordedSpanHasTheProgressSlider()
    {
        VideoPlayDlg dlg(false);
        dlg.resize(640, 400);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        VideoPlay* pane = dlg.GetVideoPlay();
        // Yesterday at nine lies wholly in the past at whatever hour the test runs, so the span
        // can't reach into the future.
        const int begin = int(
            QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)).toSecsSinceEpoch());
        const int end = begin + 100;
        std::list<CRecordBean> records;
        QCOMPARE(lib()->AvSearchRecord(camera1, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, end,
                                       records),
                 0);
        QVERIFY(!records.empty());
        dlg.PlayRecord(camera1, begin, end, records);
        // The pointer is tested before isHidden() because the pane may not have made the slider
        // yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            pane->MadeProgressSlider() && !pane->MadeProgressSlider()->isHidden(), 30000);
        CustomSlider* slider = pane->MadeProgressSlider();

        const QPoint click(slider->width() * 3 / 4, slider->height() / 2);
        // Only a release is sent, without a press, so the release alone has to trigger the jump.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, click);
        const int wanted = begin
                           + 100 * CustomSlider::PositionAt(click.x(), slider->width()) / 1000;
        // A click at three quarters gives a position of about 750 of 1000, so the target is begin
        // + 75. The play time runs on while it is polled, hence the two seconds of tolerance. At
        // normal speed, play from the start could not get there within the timeouts, so only a
        // real jump passes.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(VideoTest::playTime(pane->GetHwnd()) - wanted) <= 2, 20000);
        dlg.Stop();
    }

    void refusesDroppedChannels()
    {
        VideoPlayDlg dlg(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        VideoPlay* pane = dlg.GetVideoPlay();
        QVERIFY(!pane->acceptDrops());
        QMimeData mime;
        // The channel travels as dynamic properties of the mime data, not as a mime format.
        mime.setProperty("type", 1002);
        mime.setProperty("id", camera1);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mime,
                              Qt::LeftButton, Qt::NoModifier);
        // Qt offers a drag enter to the pane and then to its parents, skipping widgets that don't
        // accept drops. An event still unaccepted afterwards therefore means the dialog refused it
        // too.
        QApplication::sendEvent(pane, &enter);
        QVERIFY(!enter.isAccepted());
    }

    void playLiveStopsFirstAndPlaysTheSubStream()
    {
        VideoPlayDlg dlg(true);
        dlg.resize(320, 240);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        VideoPlay* pane = dlg.GetVideoPlay();
        // The spies are attached before the first play, so their counts cover both PlayLive calls.
        QSignalSpy stops(pane, &VideoPlay::stop_play);
        QSignalSpy plays(pane, &VideoPlay::play_live);

        dlg.PlayLive(camera1);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(stops.count(), 0); // nothing played yet
        QCOMPARE(pane->GetStatusInfo()->nStream, 1);
        auto* area = child<QWidget>(pane, "oVideoPlayArea");
        QTRY_VERIFY(colours(area) > 20);

        dlg.PlayLive(camera2);
        // Compared without waiting: the stop of the first play has to be signalled before the
        // second PlayLive returns. The two play_live signals are one for each call.
        QCOMPARE(stops.count(), 1);
        QCOMPARE(plays.count(), 2);
        const QList<QVariant> second = plays.last();
        QCOMPARE(second.at(1).toLongLong(), camera2);
        QCOMPARE(second.at(2).toInt(), 1);
        QCOMPARE(second.at(3).toBool(), false);
        QCOMPARE(second.at(4).toBool(), true);
        QCOMPARE(second.at(5).value<PLAY_TYPE_E>(), PLAY_TYPE_LIVE);
        // The channel is known as soon as the play starts; the stream is up
        // only once the library reports it, which on a busy machine is later.
        QTRY_COMPARE(pane->GetStatusInfo()->lChnId, camera2);
        // Status 2 alone could still belong to the first camera, so it is checked only after the
        // channel has changed.
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->nStream, 1);

        dlg.Stop();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    void frameHostsTheDialogUnderItsTitle()
    {
        WidgetForm form(true);
        QCOMPARE(form.objectName(), QStringLiteral("WidgetBK"));
        QCOMPARE(form.tag, qint64(-1));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.GetPlayDlg());
        QCOMPARE(form.GetPlayDlg()->parentWidget(), &form);
        form.SetTitle(QStringLiteral("Gate"));
        QCOMPARE(form.GetTitle(), QStringLiteral("Gate"));
        QSignalSpy relayed(&form, &WidgetForm::closePlayView);
        // The frame has to pass the dialog's signal on as its own, within the emit, since the
        // count is read straight after it.
        emit form.GetPlayDlg()->closePlayView();
        QCOMPARE(relayed.count(), 1);

        form.resize(405, 305);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.GetPlayDlg()->PlayLive(camera1);
        VideoPlay* pane = form.GetPlayDlg()->GetVideoPlay();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        form.StopPlay();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
        // Stopping the play must leave the frame open; closing it is a separate step.
        QVERIFY(form.isVisible());
    }

    void closingTellsTheOwnerOnce_data()
    {
        QTest::addColumn<bool>("byTitle");
        QTest::newRow("title's close button") << true;
        QTest::newRow("close() of the owner") << false;
    }

    void closingTellsTheOwnerOnce()
    {
        QFETCH(bool, byTitle);
        // On the heap because the slot below deletes it; a frame on the stack would be destroyed
        // twice.
        auto* form = new WidgetForm(true);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QList<WidgetForm*> closed;
        // The owners delete the frame in their slot.
        connect(form, &WidgetForm::wdtClosedSelf, this, [&closed](WidgetForm* f) {
            closed.append(f);
            // This destroys the sender in the middle of its own signal, so the frame must not
            // touch its members after emitting wdtClosedSelf.
            delete f;
        });
        WidgetForm* const sent = form;
        if (byTitle)
            child<QPushButton>(form, "TitleClose")->click();
        else
            form->close();
        QCOMPARE(closed.size(), 1);
        // The frame is already gone here, so the pointers are only compared, not followed.
        QCOMPARE(closed.first(), sent);
    }

    void maximiseAndRestoreFromTheTitle()
    {
        WidgetForm form(true);
        form.resize(405, 305);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* title = child<WidgetTitle>(&form, "widgetTitle");
        auto* maxBtn = child<QPushButton>(&form, "TitleMaxRestore");

        maxBtn->click();
        // The window state changes when the window system says so, and is polled; the button's
        // check mark has to be right by then.
        QTRY_VERIFY(form.isMaximized());
        QVERIFY(maxBtn->isChecked());
        maxBtn->click();
        QTRY_VERIFY(!form.isMaximized());
        QVERIFY(!maxBtn->isChecked());

        // A double-click maximises only left of the title's rightmost 70 pixels.
        const int w = title->width();
        sendMouse(title, QEvent::MouseButtonDblClick, QPoint(w - 70, 10), Qt::LeftButton,
                  Qt::LeftButton);
        // With a title 405 pixels wide, x = 335 is refused and x = 334 accepted. The check mark is
        // read instead of the window state because a late maximise would slip past an immediate
        // look at the window.
        QVERIFY(!maxBtn->isChecked());
        sendMouse(title, QEvent::MouseButtonDblClick, QPoint(w - 71, 10), Qt::LeftButton,
                  Qt::LeftButton);
        QVERIFY(maxBtn->isChecked());
        // The window must really be maximised before the next double-click, which is expected to
        // restore it.
        QTRY_VERIFY(form.isMaximized());
        sendMouse(title, QEvent::MouseButtonDblClick, QPoint(5, 10), Qt::LeftButton,
                  Qt::LeftButton);
        QVERIFY(!maxBtn->isChecked());
    }
};

// Q_OBJECT is used in a .cpp file, so moc's output has to be included here for the class to link.
HALVERN_TEST_MAIN(TestVideoPlayDlg)
#include "tst_video_play_dlg.moc"
