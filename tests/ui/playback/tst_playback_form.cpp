// The playback page: chooser codes to record types and families, the time
// range check, the limit of 16 channels, where a day search puts channels,
// and a real search that plays a simulated camera's day.

#include "library_events.h"
#include "live_witness.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "test_env.h"

#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "live/live_form.h"
#include "pane/action_manager.h"
#include "pane/video_background.h"
#include "pane/video_playbackmgr.h"
#include "panels/live_video_chn_panel.h"
#include "panels/view_panel.h"
#include "playback/playback_file_view.h"
#include "playback/playback_form.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/zoom_preview_widget.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "svc_beans_view.h"
#include "svc_codes.h"
#include "svc_sys_config.h"
#include "task/record_download.h"
#include "timeline/playback_timeline_form.h"
#include "timeline/timeline_view_header.h"
#include "trees/collect_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "video/layout_manager.h"
#include "video/video_play.h"
#include "widgets/calendar_date.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/show_picture_widget.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using HalvernTest::popText;

class TestPlaybackForm : public QObject
{
    Q_OBJECT

    QWidget host;

    void resetPops()
    {
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }

    // The form on screen searching camera on the day of at, from that time.
    static bool searchOnScreen(PlayBackForm& form, CHN_ID camera, const QDateTime& at)
    {
        form.resize(1280, 800);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        form.Calendar()->ShowDateTime(at);
        form.ChannelPanel()->SetCheckedItems({camera}, TREE_NODE_CHANNEL);
        form.on_btnQuery_clicked();
        return true;
    }

    // Whether a pane asked to play from `at` at normal speed plays there:
    // from a few seconds before it (the key picture) to a few after, and
    // later by the time since it was asked, since a loaded machine may leave
    // the check's own thread unscheduled for longer than the few seconds.
    static bool playsFrom(N_HWND h, int at, const QElapsedTimer& asked)
    {
        int t = -1;
        if (CServiceManager::GetInstance()->AvGetPlayTime(h, t) != 0)
            return false;
        return t >= at - 5 && t <= at + 5 + int(asked.elapsed() / 1000);
    }

    // Empty once the pane plays from `at` (playsFrom) within timeout ms;
    // else what it reported meanwhile, each change with when it was seen.
    static QString waitPlaysFrom(N_HWND h, int at, const QElapsedTimer& asked, int timeout = 15000)
    {
        QStringList seen;
        QString last;
        const bool plays = QTest::qWaitFor(
            [&] {
                if (playsFrom(h, at, asked))
                    return true;
                int t = -1;
                const int code = CServiceManager::GetInstance()->AvGetPlayTime(h, t);
                const QString now = code != 0 ? QStringLiteral("no play (code %1)").arg(code)
                                              : QStringLiteral("%1 (%2 s from it)")
                                                    .arg(QDateTime::fromSecsSinceEpoch(t).toString(
                                                        QStringLiteral("hh:mm:ss")))
                                                    .arg(t - at);
                if (now != last && seen.size() < 40)
                    seen << QStringLiteral("%1 ms: %2").arg(asked.elapsed()).arg(now);
                last = now;
                return false;
            },
            timeout);
        if (plays)
            return QString();
        return QStringLiteral("asked to play from %1; it played %2")
            .arg(QDateTime::fromSecsSinceEpoch(at).toString(QStringLiteral("hh:mm:ss")),
                 seen.join(QStringLiteral("; ")));
    }

    // The camera's recordings of yesterday, searched with the calendar at
    // the hour, playing in the first pane (from the day's begin) and known to
    // the page; null when they do not play within 15 s.
    static VideoPlay* playYesterday(PlayBackForm& form, CHN_ID camera, int hour)
    {
        const QDate yesterday = QDate::currentDate().addDays(-1);
        if (!searchOnScreen(form, camera, QDateTime(yesterday, QTime(hour, 0))))
            return nullptr;
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        // The pane shows its play state before the page has the play's
        // answer, which gives the timeline the source playing: a click
        // meanwhile on "the row playing" names no source and plays nothing.
        if (!QTest::qWaitFor(
                [&form, pane] {
                    return pane->GetStatusInfo()->nPlayStatus >= 3
                           && form.Timeline()->PlaySource() != 0;
                },
                15000))
            return nullptr;
        return pane;
    }

    // Snapshots as JPEG files, taken at once, into a folder of the test's.
    static QString useSnapshotFolder()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        const QString folder = HalvernTest::dataDir() + QStringLiteral("playback_snaps/");
        QDir().mkpath(folder);
        CSnapshotParam param;
        svc->GetSysConfig(SysConfigId::SNAPSHOT, &param);
        param.format = 1;
        param.mode = 0;
        param.folder = folder;
        svc->SetSysConfig(SysConfigId::SNAPSHOT, &param);
        return folder;
    }

    // A picture of the camera taken today, through "Snapshot All" over its
    // playing recording when there is none yet.
    static bool havePictureOf(CHN_ID camera)
    {
        const QDate today = QDate::currentDate();
        const auto found = [&] {
            std::map<CHN_ID, SNAP_LIST> pictures;
            CServiceManager::GetInstance()->AvSearchSnap(
                {camera}, int(QDateTime(today, QTime(0, 0)).toSecsSinceEpoch()),
                int(QDateTime(today, QTime(23, 59, 59)).toSecsSinceEpoch()), pictures);
            return pictures.count(camera) != 0;
        };
        if (found())
            return true;
        useSnapshotFolder();
        PlayBackForm form;
        if (!playYesterday(form, camera, 12))
            return false;
        form.ControlBar()->btnSnapAll->click();
        const bool taken = QTest::qWaitFor(found, 5000);
        form.OnCloseAll();
        return taken;
    }

    // A left click on the camera's row of a tree, as the operator makes it.
    static bool clickChannelRow(TreeViewEx* view, TreeModel* model, CHN_ID camera)
    {
        QList<TreeItem*> all;
        model->GetAllItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.kind != TREE_NODE_CHANNEL || TreeIdToInt64(item->bean.id) != camera)
                continue;
            const QModelIndex index = model->IndexOfItem(item);
            for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
                view->expand(up);
            view->scrollTo(index);
            const QRect rect = view->visualRect(index);
            if (!rect.isValid())
                return false;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(rect.left() + rect.width() / 3, rect.center().y()));
            return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
        resetPops();
    }
    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void chooserCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("recordType");
        QTest::addColumn<int>("family");
        QTest::newRow("normal") << 0 << 21 << 0;
        QTest::newRow("smart") << 300 << 6 << 300;
        QTest::newRow("motion detection") << 1001 << 2 << 1000;
        QTest::newRow("audio detection") << 1004 << 5 << 1000;
        QTest::newRow("vca") << 3000 << 11 << 3000;
        QTest::newRow("human body") << 3010 << 20 << 3000;
        QTest::newRow("local recordings") << 2000 << 21 << 0;
        QTest::newRow("tags") << 100 << 21 << 100;
        QTest::newRow("no such code") << 3001 << 21 << 0;
    }
    void chooserCodes()
    {
        QFETCH(int, code);
        QFETCH(int, recordType);
        QFETCH(int, family);
        QCOMPARE(PlayBackForm::GetRecordType(code), recordType);
        QCOMPARE(PlayBackForm::GetPlaybackFamily(code), family);
    }

    void chooserTree()
    {
        RcdTypeComboBox box;
        int items = 0;
        for (int i = 0; i < box.Tree()->topLevelItemCount(); ++i)
            items += 1 + box.Tree()->topLevelItem(i)->childCount();
        QCOMPARE(items, 17);
        QCOMPARE(box.CurrentCode(), 0);
        QCOMPARE(box.findData(1001, Qt::UserRole), -1); // children are not top-level
        QCOMPARE(box.findData(3000, Qt::UserRole), 3);
    }

    void timeRange_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("exactly a week") << 604800 << 604800 << "";
        QTest::newRow("a second more")
            << 604801 << 604800 << "The search time should not exceed one week.";
        QTest::newRow("same time")
            << 0 << 604800 << "The start time should be earlier than the end time.";
        QTest::newRow("end first")
            << -60 << -1 << "The start time should be earlier than the end time.";
        QTest::newRow("pictures, a month") << 2592000 << -1 << "";
    }
    void timeRange()
    {
        QFETCH(int, length);
        QFETCH(int, limit);
        QFETCH(QString, refusal);
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        QCOMPARE(PlayBackForm::CheckTimeRange(start, start.addSecs(length), limit), refusal);
    }

    void sixteenChannelsAtMost()
    {
        QList<CHN_ID> page{5, 6};
        QList<CHN_ID> incoming;
        for (CHN_ID c = 1; c <= 17; ++c)
            incoming << c;
        bool overflow = false;
        const QList<CHN_ID> merged = PlayBackForm::MergeCheckedList(page, incoming, overflow);
        QVERIFY(overflow);
        QCOMPARE(merged.size(), 16);
        QCOMPARE(merged.mid(0, 4), (QList<CHN_ID>{5, 6, 1, 2}));
        QVERIFY(!merged.contains(17));
        incoming.removeLast();
        QCOMPARE(PlayBackForm::MergeCheckedList(page, incoming, overflow), incoming);
        QVERIFY(!overflow);

        PlayBackForm form;
        resetPops();
        incoming << 17;
        form.UpdateCheckedList(incoming);
        QCOMPARE(form.CheckedChannels().size(), 16);
        QTRY_COMPARE(popText(), QStringLiteral("Up to 16 video channels are allowed at a time."));
        resetPops();
    }

    // A pane's clip button reaches its own engine: ending a clip that never
    // started says so; in synchronous play the timeline's time is used, so
    // an idle pane answers too. A pane index out of range is only logged.
    void paneClipButtonReachesItsEngine()
    {
        PlayBackForm form;
        resetPops();
        form.OnSyncPlay(true);
        emit form.ScreenManager()->Pane(3)->record_cut(false, 3);
        QTRY_COMPARE(popText(), QStringLiteral("Invalid parameters."));
        resetPops();
        form.OnRecordCut(false, 16);
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(popText(), QString());
    }

    // Synchronous playback: turning it on stops every pane until a time is
    // clicked on the timeline, which plays the pane from there. The timeline
    // then keeps a clock of its own, which runs on while a pane waits for its
    // recorded minutes: a clip marked on a playing pane starts at the second
    // the pane shows, not the timeline's. A pane paused in step plays on when
    // synchronous playback is turned off.
    void syncPlayStopsPanesAndClipsAtThePanesPicture()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        const QDate yesterday = QDate::currentDate().addDays(-1);
        QVERIFY(searchOnScreen(form, camera, QDateTime(yesterday, QTime(14, 0))));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        const N_HWND h = pane->GetHwnd();
        CServiceManager* svc = CServiceManager::GetInstance();
        const auto playTime = [&] {
            int t = -1;
            return svc->AvGetPlayTime(h, t) == 0 ? t : -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() > 0, 15000);

        form.ControlBar()->btnSync->click(); // on
        QVERIFY(form.Timeline()->SyncMode());
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);
        QVERIFY(!form.Timeline()->SyncRunning());
        QCOMPARE(form.Timeline()->PlaySource(), RECORD_SRC_DEVICE);
        QCOMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Play"));

        // A click on the device row at a recorded time.
        RecSrcMap day;
        QVERIFY(form.Engine(0)->HasCachedDate(yesterday, day));
        QVERIFY(!day.value(RECORD_SRC_DEVICE).empty());
        const int at = day.value(RECORD_SRC_DEVICE).front().begin + 600;
        form.Timeline()->OnPlayRecord(at, RECORD_SRC_DEVICE);
        QVERIFY(form.Timeline()->SyncRunning());
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= at, 15000);
        QTRY_COMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Pause"));

        QSignalSpy begun(form.Engine(0), &VideoPlaybackMgr::setDownloadBeginTime);
        const int before = playTime();
        emit pane->record_cut(true, 0);
        const int after = playTime();
        QCOMPARE(begun.count(), 1);
        const int marked = int(begun.at(0).at(0).value<N_TIME_T>());
        QVERIFY2(marked >= before && marked <= after,
                 qPrintable(QStringLiteral("marked %1, the pane showed %2 to %3")
                                .arg(marked)
                                .arg(before)
                                .arg(after)));
        // The timeline marks the clip from its begin until the clip ends.
        QCOMPARE(form.Timeline()->ClipBegin(), marked);
        form.Engine(0)->MarkClip(false, true, false, 0);
        QCOMPARE(form.Timeline()->ClipBegin(), -1);

        form.ControlBar()->btnPlay->click(); // pause, all panes
        QTRY_VERIFY(pane->GetStatusInfo()->nPause != 0);
        form.ControlBar()->btnSync->click(); // off
        QVERIFY(!form.Timeline()->SyncMode());
        QTRY_VERIFY(pane->GetStatusInfo()->nPause == 0);
        const int resumed = playTime();
        QTRY_VERIFY_WITH_TIMEOUT(playTime() > resumed, 10000);
        form.OnCloseAll();
    }

    // In step, a file chosen in the recordings list moves the common clock and
    // every playing pane to its begin, and the list's playing mark follows
    // the common time.
    void syncListedFileMovesEveryPaneAndTheMark()
    {
        const CHN_ID first = HalvernTest::firstChannelOf("Camera 01");
        const CHN_ID second = HalvernTest::firstChannelOf("Camera 02");
        const QDate yesterday = QDate::currentDate().addDays(-1);
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Calendar()->ShowDateTime(QDateTime(yesterday, QTime(9, 0)));
        form.ChannelPanel()->SetCheckedItems({first, second}, TREE_NODE_CHANNEL);
        form.findChild<QPushButton*>(QStringLiteral("btnQuery"))->click();
        VideoPlay* panes[2] = {form.ScreenManager()->Pane(0), form.ScreenManager()->Pane(1)};
        for (VideoPlay* pane : panes)
            QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        form.ControlBar()->btnSync->click(); // on
        for (VideoPlay* pane : panes)
            QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);

        PlaybackFileView* files = form.RightPanel()->FileView();
        TreeModel* model = files->Model();
        QTRY_VERIFY(model->rowCount() > 0 && model->rowCount(model->index(0, 0)) > 1);
        // The list is built again as the play moves: an index is taken anew
        // each time, never kept across a rebuild.
        const auto markedRow = [&] {
            const QModelIndex channel = model->index(0, 0);
            for (int row = 0; row < model->rowCount(channel); ++row) {
                TreeItem* item = model->ItemOf(model->index(row, 0, channel));
                if (item
                    && item->overlayPictures.contains(
                        QLatin1String(PlaybackFileView::kPlayingSign)))
                    return row;
            }
            return -1;
        };
        RecSrcMap day;
        QVERIFY(form.Engine(0)->HasCachedDate(yesterday, day));
        const RECORD_LIST& listed = day.value(RECORD_SRC_DEVICE);
        QVERIFY(listed.size() > 1);
        const int start = listed.front().begin + 60;
        form.Timeline()->OnPlayRecord(start, RECORD_SRC_DEVICE);
        QTRY_COMPARE(markedRow(), 0);

        // The second file, by a double click.
        const QModelIndex row1 = model->index(1, 0, model->index(0, 0));
        files->View()->scrollTo(row1);
        files->View()->viewport()->repaint(); // the rows learn where their text is
        const QRect rect = files->View()->visualRect(row1);
        QElapsedTimer asked;
        asked.start();
        QTest::mouseDClick(files->View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(rect.center().x(), rect.center().y()));
        const int begin = std::next(listed.begin())->begin;
        QVERIFY(form.Timeline()->SyncRunning());
        for (VideoPlay* pane : panes) {
            const QString atBegin = waitPlaysFrom(pane->GetHwnd(), begin, asked);
            QVERIFY2(atBegin.isEmpty(), qPrintable(atBegin));
        }
        QTRY_COMPARE(markedRow(), 1);
        form.ControlBar()->btnSync->click(); // off
        form.OnCloseAll();
    }

    // A tag plays the centre recording up to it: from half a minute before
    // when the pane plays forward, from half a minute after when backward.
    void tagPlaysTowardsItFromTheSpeedsSide_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("from");
        QTest::newRow("forward") << int(PLAYBACK_SPEED_NORMAL) << -30;
        QTest::newRow("backward") << int(PLAYBACK_SPEED_BACK_NORMAL) << 30;
    }
    void tagPlaysTowardsItFromTheSpeedsSide()
    {
        QFETCH(int, speed);
        QFETCH(int, from);
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        VideoPlay* pane = playYesterday(form, camera, 12);
        QVERIFY(pane);
        // From noon, with the morning's recordings before it: a backward
        // play from the day's begin ends at once, with nothing before it.
        const int noon = int(
            QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toSecsSinceEpoch());
        QElapsedTimer asked;
        asked.start();
        form.Timeline()->OnPlayRecord(noon, form.Timeline()->PlaySource());
        const QString atNoon = waitPlaysFrom(pane->GetHwnd(), noon, asked);
        QVERIFY2(atNoon.isEmpty(), qPrintable(atNoon));
        form.OnChangeSpeed(speed);
        // What tells a speed the library never took from one the pane's
        // status lost to a later play.
        const auto speeds = [pane] {
            tagPlaybackSpeed played = PLAYBACK_SPEED_NORMAL;
            const int rc = CServiceManager::GetInstance()->AvGetPlaySpeed(pane->GetHwnd(), played);
            int at = -1;
            CServiceManager::GetInstance()->AvGetPlayTime(pane->GetHwnd(), at);
            return QStringLiteral("the pane's status %1 (state %2), the library's %3 (code %4), "
                                  "playing at %5")
                .arg(QString::number(pane->GetStatusInfo()->nPlaySpeed),
                     QString::number(pane->GetStatusInfo()->nPlayStatus),
                     QString::number(int(played)), QString::number(rc),
                     QDateTime::fromSecsSinceEpoch(at).toString(QStringLiteral("hh:mm:ss")));
        };
        // A status the pane reads before the pane's worker has handed the
        // speed on (its play's own start, announced late) shows the old
        // speed until the library's answer to the new one comes back: two
        // hops through threads, which a loaded machine can make slow.
        QTRY_VERIFY2_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaySpeed == speed, qPrintable(speeds()),
                                  15000);
        const int tag = int(
            QDateTime(QDate::currentDate().addDays(-1), QTime(15, 0)).toSecsSinceEpoch());
        QSignalSpy searches(form.Engine(0), &VideoPlaybackMgr::search_and_playback);
        asked.start();
        emit form.RightPanel()->play_tagtime(tag, 30);
        // The day's centre recordings are searched and played from there.
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches[0][1].toUInt(), quint32(RECORD_SRC_CENTER));
        QCOMPARE(searches[0][5].toInt(), tag + from);
        if (speed != PLAYBACK_SPEED_NORMAL) {
            form.OnCloseAll(); // the picture itself is checked forward
            return;
        }
        const QString atTag = waitPlaysFrom(pane->GetHwnd(), tag + from, asked);
        QVERIFY2(atTag.isEmpty(), qPrintable(atTag));
        tagRecordSrc src = SVC_RECORD_SRC_DEVICE;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPlaySrc(pane->GetHwnd(), src), 0);
        QCOMPARE(src, SVC_RECORD_SRC_CENTER);
        form.OnCloseAll();
    }

    // Stop and Close All in synchronous playback stop the common clock and
    // forget its time, so that no pane is carried on from where it was.
    void syncStopForgetsTheCommonTime_data()
    {
        QTest::addColumn<bool>("closeAll");
        QTest::newRow("stop") << false;
        QTest::newRow("close all") << true;
    }
    void syncStopForgetsTheCommonTime()
    {
        QFETCH(bool, closeAll);
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        VideoPlay* pane = playYesterday(form, camera, 14);
        QVERIFY(pane);
        form.ControlBar()->btnSync->click(); // on
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);
        RecSrcMap day;
        QVERIFY(form.Engine(0)->HasCachedDate(QDate::currentDate().addDays(-1), day));
        QVERIFY(!day.value(RECORD_SRC_DEVICE).empty());
        form.Timeline()->OnPlayRecord(day.value(RECORD_SRC_DEVICE).front().begin + 600,
                                      RECORD_SRC_DEVICE);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QVERIFY(form.Timeline()->SyncRunning());
        QVERIFY(form.Timeline()->SyncTime().isValid());

        (closeAll ? form.ControlBar()->btnCloseAll : form.ControlBar()->btnStop)->click();
        QVERIFY(!form.Timeline()->SyncRunning());
        QVERIFY(!form.Timeline()->SyncTime().isValid());
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);
        QTRY_COMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Play"));
        form.ControlBar()->btnSync->click(); // off
        form.OnCloseAll();
    }

    // A user without the download right: the bar's "Download" says so and
    // opens nothing, and the pane's own "Download" offers none of the
    // channel's recordings.
    void downloadNeedsTheDownloadRight()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        CUserBean viewer;
        viewer.name = "viewer";
        viewer.password = "View-Pass-123";
        viewer.level = USER_LEVEL_OPERATOR;
        viewer.menuRights = {SvcRight::LIVE_VIEW, SvcRight::PLAYBACK};
        QCOMPARE(svc->UserAddElement(viewer), 0);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("viewer", "View-Pass-123", 0), 0);
        auto admin = qScopeGuard([svc] {
            svc->SessionLogout();
            HalvernTest::loginAdmin();
        });

        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        VideoPlay* pane = playYesterday(form, camera, 12);
        QVERIFY(pane);
        QCOMPARE(form.Engine(0)->Channel(), camera);

        int opened = 0;
        ChnRecMap offered;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap& records, const CRecordBean&,
                                            const TagMap&, const LockMap&, int, QWidget*) {
            ++opened;
            offered = records;
        });
        auto noOpener = qScopeGuard([] { PlayBackForm::SetDownloadOpener(nullptr); });
        HalvernTest::PopCollector pops(&host);
        form.ControlBar()->btnDownload->click();
        QCOMPARE(opened, 0);
        QCOMPARE(pops.all(),
                 QStringList{QStringLiteral("You do not have permission for this operation.")});

        pane->GetActions()->actDownload->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(offered.isEmpty());
        form.OnCloseAll();
    }

    // From the selected pane 12, eight channels fill panes 12 to 15 only and
    // the layout grows to show them.
    void dayChannelsFillPanesFromSelected()
    {
        PlayBackForm form;
        form.ScreenManager()->SetSelPane(12);
        // The test takes the workers' place.
        QMap<int, CHN_ID> searched;
        for (int i = 0; i < PlayBackForm::kPanes; ++i) {
            disconnect(form.Engine(i), &VideoPlaybackMgr::search_and_playback, nullptr, nullptr);
            connect(form.Engine(i), &VideoPlaybackMgr::search_and_playback,
                    [&searched, i](CSearchRecordInfo info, quint32, QDate, N_HWND, qint32, qint32) {
                        searched.insert(i, info.channels.front());
                    });
        }
        QList<CHN_ID> channels;
        for (CHN_ID c = 9001; c <= 9008; ++c)
            channels << c;
        form.SearchByDay(channels, 2);
        QCOMPARE(searched.keys(), (QList<int>{12, 13, 14, 15}));
        for (int i = 12; i < 16; ++i)
            QCOMPARE(searched.value(i), channels.at(i - 12));
        QVERIFY(LayoutManager::paneCountOf(form.ScreenManager()->Layout()) >= 16);
    }

    // Hovering the timeline places the four preview windows over the mouse;
    // a hover that rests on a pane's own slider sends window 0 to the
    // slider's time, and moving on hides every window.
    void previewWindowsFollowTheMouse()
    {
        PlayBackForm form;
        form.OnBarZoomPreview(QPoint(600, 500));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.Preview(i)->geometry(), QRect(460, 320, 280, 160));
            QCOMPARE(form.Preview(i)->styleSheet(), QStringLiteral("border:2px solid #FFD493"));
        }

        ZoomPreviewWidget* preview = form.Preview(0);
        const N_TIME_T at = N_TIME_T(QDateTime::currentSecsSinceEpoch() - 3600);
        emit form.Engine(5)->playback_preview(at, QPoint(600, 500));
        QCOMPARE(preview->geometry(), QRect(460, 330, 280, 160));
        QCOMPARE(preview->styleSheet(), QStringLiteral("border:1px solid #575757"));
        QCOMPARE(preview->LastTime(), int(at));
        QVERIFY(preview->IsPending());
        QCOMPARE(form.Preview(1)->LastTime(), -1);

        preview->show();
        emit form.Engine(5)->playback_preview_hide();
        for (int i = 0; i < 4; ++i)
            QVERIFY(form.Preview(i)->isHidden());
        // Kept hidden: a late answer of the preview's engine shows nothing.
        preview->OnTimeOut();
        QVERIFY(preview->isHidden());
    }

    // A checked camera searched by day plays in pane 0 and its records
    // reach the engine's cache for the page's date.
    void searchPlaysCheckedCamera()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        resetPops();
        form.on_btnQuery_clicked();
        QTRY_COMPARE(popText(), QStringLiteral("Please select video channels."));
        resetPops();

        const QDate yesterday = QDate::currentDate().addDays(-1);
        form.Calendar()->ShowDateTime(QDateTime(yesterday, QTime(12, 0)));
        form.ChannelPanel()->SetCheckedItems({camera}, TREE_NODE_CHANNEL);
        QSignalSpy played(form.Engine(0),
                          qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback));
        form.on_btnQuery_clicked();
        QCOMPARE(form.PageDate(), yesterday);
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 1, 15000);
        QCOMPARE(form.Engine(0)->Channel(), camera);
        QVERIFY(!form.Engine(0)->NoRecordOnDate());
        QVERIFY(form.ChannelPanel()->SearchedChannels().contains(camera));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 10000);
        QTRY_VERIFY(form.ControlBar()->btnStop->isEnabled());
        PlaybackFileView::RecordStore listed;
        form.RightPanel()->FileView()->GetRecords(listed);
        QVERIFY(listed.contains(camera));

        // Pause, Forward by Frame, Play, through the bar's buttons: the
        // picture moves on again and the button offers "Pause".
        CServiceManager* svc = CServiceManager::GetInstance();
        const auto playTime = [&] {
            int t = -1;
            svc->AvGetPlayTime(pane->GetHwnd(), t);
            return t;
        };
        form.ControlBar()->btnPlay->click(); // pause
        QTRY_VERIFY(pane->GetStatusInfo()->nPause != 0);
        const int pausedAt = playTime();
        QWidget* picture = pane->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
        QVERIFY(picture);
        const QImage pausedPicture = picture->grab().toImage();
        form.ControlBar()->btnStepForward->click();
        QTRY_VERIFY(picture->grab().toImage() != pausedPicture);
        const int stepped = playTime();
        QVERIFY(stepped >= pausedAt);
        // A step shows one picture and stays paused.
        QVERIFY(HalvernTest::liveShowsSeconds(camera, 2));
        QCOMPARE(playTime(), stepped);
        form.ControlBar()->btnPlay->click(); // play
        QTRY_VERIFY(pane->GetStatusInfo()->nPause == 0);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= stepped + 2, 10000);
        QTRY_COMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Pause"));

        // The pane's own "Download" opens the download dialog with what the
        // page found, the pane's channel over the day it plays current.
        int opened = 0;
        CRecordBean openedWith;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap& records, const CRecordBean& current,
                                            const TagMap&, const LockMap&, int, QWidget*) {
            ++opened;
            openedWith = current;
            QVERIFY(records.contains(camera));
        });
        pane->GetActions()->actDownload->trigger();
        PlayBackForm::SetDownloadOpener(nullptr);
        QCOMPARE(opened, 1);
        QCOMPARE(openedWith.chnId, camera);
        QCOMPARE(qint64(openedWith.begin), QDateTime(yesterday, QTime(0, 0)).toSecsSinceEpoch());
        QCOMPARE(qint64(openedWith.end),
                 QDateTime(yesterday, QTime(23, 59, 59)).toSecsSinceEpoch());
        // Under a real display the picture of the playing page can be kept.
        const QString shots = qEnvironmentVariable("HALVERN_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QVERIFY(HalvernTest::shownSecond(*picture, 15000) >= 0);
            form.grab().save(shots + QStringLiteral("/playback_page.png"));
        }

        // The device row's preview window mirrors the pane, plays once and
        // waits paused; a hovered time then shows the window.
        ZoomPreviewWidget* preview = form.Preview(1);
        QCOMPARE(preview->Channel(), camera);
        QTRY_VERIFY_WITH_TIMEOUT(preview->IsReady(), 15000);
        QVERIFY(!preview->isVisible());
        RecSrcMap day;
        QVERIFY(preview->Pane()->GetPlaybackMgr()->HasCachedDate(yesterday, day));
        const int at = day.value(RECORD_SRC_DEVICE).front().begin + 30;
        form.OnPlayRecordZoomPreview(at, RECORD_SRC_DEVICE);
        QVERIFY(preview->IsPending());
        QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible(), 15000);
        // The window may show before its picture is drawn; a hidden pane is
        // not drawn, so the picture is waited for while it shows.
        QWidget* previewPicture = preview->Pane()->findChild<QWidget*>(
            QStringLiteral("oVideoPlayArea"));
        QVERIFY(previewPicture);
        QTRY_VERIFY_WITH_TIMEOUT(
            HalvernTest::readPictureStrip(previewPicture->grab().toImage()).valid, 15000);
        const QImage first = preview->Pane()->grab().toImage();
        form.OnBarZoomPreviewHide();
        QVERIFY(!preview->isVisible());
        // Regression: the preview kept the first picture it made; the picture
        // of another time was made while it was hidden, and never drawn.
        form.OnPlayRecordZoomPreview(at + 300, RECORD_SRC_DEVICE);
        QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(preview->Pane()->grab().toImage() != first, 5000);
        form.OnBarZoomPreviewHide();

        // Tags: none while the bar shows device recordings or has no play
        // time; a quick tag on a centre recording goes to the selected pane.
        QList<CPlaybackTagInfo> asked;
        disconnect(form.Engine(0), &VideoPlaybackMgr::add_tag, nullptr, nullptr);
        connect(form.Engine(0), &VideoPlaybackMgr::add_tag, this,
                [&asked](CPlaybackTagInfo tag, quint32) { asked << tag; });
        form.Timeline()->SetPlaySource(RECORD_SRC_DEVICE);
        form.Timeline()->SetPlayPos(at);
        form.OnQuickTag();
        QCOMPARE(asked.size(), 0);
        form.Timeline()->SetPlaySource(RECORD_SRC_CENTER);
        form.Timeline()->SetPlayPos(-1);
        form.OnQuickTag();
        QCOMPARE(asked.size(), 0);
        form.Timeline()->SetPlayPos(at);
        form.OnQuickTag();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].nTime, at);
        QCOMPARE(asked[0].chnId, camera);
        QCOMPARE(QString::fromStdString(asked[0].strName), QStringLiteral("TAG"));

        // Month marks: the page's calendar asks for the checked channels and
        // marks yesterday; the timeline's pop-up asks for the pane's channel.
        form.UpdateCheckedList({camera});
        form.OnCalendarCurrentPageChanged(yesterday.year(), yesterday.month());
        const CRecMonthResult& marks = form.Calendar()->DayPage()->RecordMarks();
        QTRY_VERIFY_WITH_TIMEOUT(marks.nStatus[yesterday.day()] != 0, 10000);
        form.OnPopCalendarDailyRec(yesterday);
        const CRecMonthResult& popMarks = form.Timeline()->Calendar()->DayPage()->RecordMarks();
        QTRY_VERIFY_WITH_TIMEOUT(popMarks.nStatus[yesterday.day()] != 0, 10000);

        // Close All forgets what was found: the panes' channels and the
        // right panel's lists.
        form.ControlBar()->btnCloseAll->click();
        QCOMPARE(form.Engine(0)->Channel(), CHN_ID(-1));
        form.RightPanel()->FileView()->GetRecords(listed);
        QVERIFY(listed.isEmpty());
        // Without a channel in the selected pane the pop-up asks nothing.
        QSignalSpy monthAsked(form.Engine(0), &VideoPlaybackMgr::searchrec_dailystatus);
        form.OnPopCalendarDailyRec(yesterday);
        QCOMPARE(monthAsked.count(), 0);
    }

    // Swapped panes keep their own "Download": the pane asked downloads its
    // channel's day at the place it has now, and its engine reports under
    // that place.
    void paneDownloadAfterASwap()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        VideoPlay* pane = playYesterday(form, camera, 12);
        QVERIFY(pane);
        form.ScreenManager()->OnSwapWnd(0, 1);
        QCOMPARE(pane->GetPaneIndex(), 1);
        QCOMPARE(pane->GetPlaybackMgr()->PaneIndex(), 1);
        int opened = 0;
        CRecordBean openedWith;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap&, const CRecordBean& current,
                                            const TagMap&, const LockMap&, int, QWidget*) {
            ++opened;
            openedWith = current;
        });
        pane->GetActions()->actDownload->trigger();
        PlayBackForm::SetDownloadOpener(nullptr);
        QCOMPARE(opened, 1);
        QCOMPARE(openedWith.chnId, camera);
        QCOMPARE(form.ScreenManager()->GetSelPane(), 1);
    }

    // A stopped pane keeps its day: "Download", By Time offers the whole
    // searched day of the pane's channel and queues one task for it. Stop
    // forgets the pane's play position: Play then starts the pane again at
    // the left edge of the timeline's visible window, on the source that has
    // recordings on the timeline's day.
    void stoppedPaneDownloadsItsDayAndPlaysAgain()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        const QDate yesterday = QDate::currentDate().addDays(-1);
        VideoPlay* pane = playYesterday(form, camera, 12);
        QVERIFY(pane);
        CServiceManager* svc = CServiceManager::GetInstance();
        const auto playTime = [&] {
            int t = -1;
            return svc->AvGetPlayTime(pane->GetHwnd(), t) == 0 ? t : -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(playTime() > 0, 15000);

        form.ControlBar()->btnStop->click();
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);
        QTRY_COMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Play"));

        struct Asked
        {
            CHN_ID channel;
            int source;
            int begin;
            int end;
        };
        QList<Asked> asked;
        int opened = 0;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap& records, const CRecordBean& current,
                                            const TagMap& tags, const LockMap& locks, int family,
                                            QWidget* parent) {
            ++opened;
            RecordDownload dlg(records, current, tags, locks, family, parent);
            dlg.SetStarter([&asked](CHN_ID c, tagRecordSrc src, tagRecordType, int b, int e,
                                    tagDownloadSpeed) {
                asked.append({c, int(src), b, e});
                return 0;
            });
            dlg.TabButton(RecordDownload::PAGE_TIME)->click();
            CustomTableWdt* table = dlg.Table(RecordDownload::PAGE_TIME);
            QCOMPARE(table->rowCount(), 1);
            auto* from = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(0, 1));
            auto* to = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(0, 2));
            QVERIFY(from && to);
            QCOMPARE(from->dateTime(), QDateTime(yesterday, QTime(0, 0)));
            QCOMPARE(to->dateTime(), QDateTime(yesterday, QTime(23, 59, 59)));
            table->SetRowChecked(0, true);
            dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        });
        form.ControlBar()->btnDownload->click();
        PlayBackForm::SetDownloadOpener(nullptr);
        QCOMPARE(opened, 1);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].channel, camera);
        QCOMPARE(asked[0].source, int(RECORD_SRC_DEVICE));
        QCOMPARE(asked[0].begin, LocalToDevTime(camera, QDateTime(yesterday, QTime(0, 0)), 0));
        QCOMPARE(asked[0].end, LocalToDevTime(camera, QDateTime(yesterday, QTime(23, 59, 59)), 0));

        // A twenty-minute window inside a device recording, away from where
        // the day started playing.
        RecSrcMap day;
        QVERIFY(form.Engine(0)->HasCachedDate(yesterday, day));
        CRecordBean rec;
        for (const CRecordBean& r : day.value(RECORD_SRC_DEVICE))
            if (r.end - r.begin >= rec.end - rec.begin)
                rec = r;
        TimeLineViewHeader* header = form.Timeline()->Header();
        header->SetZoomLevel(2);
        header->SetCentre(rec.begin + (rec.end - rec.begin) / 2);
        const int left = form.Timeline()->GetViewStartTime();
        const int right = left + header->span();
        QVERIFY(rec.begin <= left && right <= rec.end);

        QVERIFY(form.ControlBar()->btnPlay->isEnabled());
        form.ControlBar()->btnPlay->click();
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() > 0, 15000);
        const int shown = playTime();
        QVERIFY2(
            shown >= left && shown <= right,
            qPrintable(
                QStringLiteral("played at %1, window %2 to %3").arg(shown).arg(left).arg(right)));
        QCOMPARE(form.Engine(0)->RecordSource(), int(RECORD_SRC_DEVICE));
        QTRY_COMPARE(form.ControlBar()->btnPlay->toolTip(), QStringLiteral("Pause"));
        form.OnCloseAll();
    }

    // The side bar switches the left panel between the channel tree, the
    // favourites and the saved views; a saved view's windows fill the panes
    // from pane 0 in window order, an unknown channel keeping its pane empty.
    void sideBarAndViewSearch()
    {
        const CHN_ID first = HalvernTest::firstChannelOf("Camera 01");
        const CHN_ID second = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(first > 0 && second > 0);
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.LeftStack()->currentWidget(), static_cast<QWidget*>(form.ChannelPanel()));
        form.slotSidebarClick(SIDEBAR_BTN_COLLECT);
        QCOMPARE(form.LeftStack()->currentWidget(), static_cast<QWidget*>(form.Favourites()));
        form.slotSidebarClick(SIDEBAR_BTN_VIEW);
        QCOMPARE(form.LeftStack()->currentWidget(), static_cast<QWidget*>(form.Views()));
        form.slotSidebarClick(SIDEBAR_BTN_PATROL);
        QCOMPARE(form.LeftStack()->currentWidget(), static_cast<QWidget*>(form.Views()));

        CViewBean view;
        view.name = "Gates";
        view.kind = 1;
        view.layout = 3;
        view.resources[0].chnId = second;
        view.resources[1].chnId = SvcMakeChannelId(9999, 1);
        view.resources[2].chnId = first;
        QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(view), 0);
        form.Calendar()->ShowDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)));
        form.ScreenManager()->SetSelPane(3);
        form.OnViewRecordSearch(view);
        QCOMPARE(form.ScreenManager()->GetSelPane(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->Channel(), second, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(2)->Channel(), first, 10000);
        QCOMPARE(form.Engine(1)->Channel(), CHN_ID(-1));
        form.OnCloseAll();
    }

    // "Snapshot All" in the bar takes a picture of the playing pane into the
    // snapshot folder, in the format set for snapshots.
    void snapshotAllTakesThePlayingPane()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        const QString folder = useSnapshotFolder();
        const QStringList before = QDir(folder).entryList(QDir::Files);
        PlayBackForm form;
        QVERIFY(playYesterday(form, camera, 12));
        form.ControlBar()->btnSnapAll->click();
        QTRY_COMPARE(QDir(folder).entryList(QDir::Files).size(), before.size() + 1);
        QString taken;
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            if (!before.contains(f))
                taken = f;
        QFile file(folder + taken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(3), QByteArray("\xFF\xD8\xFF"));
        form.OnCloseAll();
    }

    // Smart search plays the one camera clicked in the favourites: the click
    // asks for the camera's month marks, Search plays it in pane 0; then the
    // timeline's rows and the bar's Search work on the day searched.
    void smartSearchTakesTheClickedFavourite()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        long long root = -1;
        QCOMPARE(svc->GetCollectRoot(root), 0);
        QCOMPARE(svc->AvAddChnsByOrg(root, {camera}), 0);
        auto unfavour = qScopeGuard([&] { svc->AvDelChnsByOrg(root, {camera}); });

        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QDate yesterday = QDate::currentDate().addDays(-1);
        form.Calendar()->ShowDateTime(QDateTime(yesterday, QTime(12, 0)));
        RcdTypeComboBox* chooser = form.TypeChooser();
        chooser->setCurrentIndex(chooser->findData(PlaybackFamily::SMART, Qt::UserRole));
        emit chooser->activated(chooser->currentIndex());
        QCOMPARE(form.Family(), int(PlaybackFamily::SMART));

        form.SideBar()->SelectItem(SIDEBAR_BTN_COLLECT);
        CollectPanel* favourites = form.Favourites();
        QVERIFY(favourites->isVisible());
        QTRY_VERIFY(clickChannelRow(favourites->View(), favourites->Model(), camera));
        QCOMPARE(form.CheckedChannels(), QList<CHN_ID>{camera});
        const CRecMonthResult& marks = form.Calendar()->DayPage()->RecordMarks();
        QTRY_VERIFY_WITH_TIMEOUT(marks.nStatus[yesterday.day()] != 0, 10000);

        form.findChild<QPushButton*>(QStringLiteral("btnQuery"))->click();
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->Channel(), camera, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QCOMPARE(pane->GetStatusInfo()->lChnId, camera);

        // The day was searched in the centre and on the device; the row of
        // the source playing seeks in it, the other source's row runs the
        // motion search over that source, keeping the day's records.
        tagRecordSrc playing = SVC_RECORD_SRC_BACKUP;
        QCOMPARE(svc->AvGetPlaySrc(pane->GetHwnd(), playing), 0);
        QVERIFY(playing == SVC_RECORD_SRC_CENTER || playing == SVC_RECORD_SRC_DEVICE);
        const RECORD_SRC_E other = playing == SVC_RECORD_SRC_CENTER ? RECORD_SRC_DEVICE
                                                                    : RECORD_SRC_CENTER;
        QVERIFY(form.Engine(0)->HasRecordOfSource(yesterday, other));
        QSignalSpy searches(form.Engine(0), &VideoPlaybackMgr::record_smartsearch);
        const CPlayStatusBean* st = pane->GetStatusInfo();
        const N_TIME_T inDay = st->nBeginTime + (st->nEndTime - st->nBeginTime) / 2;
        emit form.Timeline()->playRecord(inDay, RECORD_SRC_E(playing));
        QCOMPARE(searches.size(), 0);
        emit form.Timeline()->playRecord(inDay, other);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.front().at(0).value<CHN_ID>(), camera);
        QCOMPARE(searches.front().at(2).toUInt(), quint32(other));
        QCOMPARE(searches.front().at(6).toBool(), true); // the day's records are kept
        QTRY_VERIFY_WITH_TIMEOUT(
            svc->AvGetPlaySrc(pane->GetHwnd(), playing) == 0 && int(playing) == int(other), 15000);

        // The bar's Search asks again for the motion in the source shown.
        QTRY_COMPARE(form.Timeline()->PlaySource(), other);
        form.ControlBar()->btnSmartSearch->click();
        QCOMPARE(searches.size(), 2);
        QCOMPARE(searches.back().at(2).toUInt(), quint32(other));
        QCOMPARE(searches.back().at(6).toBool(), true);
        form.OnCloseAll();
    }

    // The preview windows over the timeline mirror the selected pane once
    // the selection rests.
    void previewsFollowTheSelectedPane()
    {
        const CHN_ID first = HalvernTest::firstChannelOf("Camera 01");
        const CHN_ID second = HalvernTest::firstChannelOf("Camera 02");
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Calendar()->ShowDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)));
        form.ChannelPanel()->SetCheckedItems({first, second}, TREE_NODE_CHANNEL);
        form.findChild<QPushButton*>(QStringLiteral("btnQuery"))->click();
        for (int i = 0; i < 2; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(
                form.ScreenManager()->Pane(i)->GetStatusInfo()->nPlayStatus >= 3, 15000);
        const CHN_ID inPane1 = form.Engine(1)->Channel();
        QVERIFY(inPane1 > 0 && inPane1 != form.Engine(0)->Channel());
        QTRY_COMPARE_WITH_TIMEOUT(form.Preview(1)->Channel(), form.Engine(0)->Channel(), 10000);

        QTest::mouseClick(form.ScreenManager()->Pane(1), Qt::LeftButton, Qt::NoModifier,
                          QPoint(30, 30));
        QCOMPARE(form.ScreenManager()->GetSelPane(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(form.Preview(1)->Channel(), inPane1, 5000);
        form.OnCloseAll();
    }

    // Pictures found in the local source belong to that search: leaving
    // them for the local recordings or for the device empties the picture
    // viewer and the right panel's picture list.
    void leavingPicturesEmptiesThem_data()
    {
        QTest::addColumn<bool>("viaDevice");
        QTest::newRow("Recording and back") << false;
        QTest::newRow("Device and back") << true;
    }
    void leavingPicturesEmptiesThem()
    {
        QFETCH(bool, viaDevice);
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(havePictureOf(camera));
        long long root = -1;
        QCOMPARE(svc->GetCollectRoot(root), 0);
        QCOMPARE(svc->AvAddChnsByOrg(root, {camera}), 0);
        auto unfavour = qScopeGuard([&] { svc->AvDelChnsByOrg(root, {camera}); });
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        HalvernTest::MessageAnswerer yes;
        auto* device = form.findChild<QPushButton*>(QStringLiteral("btnDeviceRecord"));
        auto* local = form.findChild<QPushButton*>(QStringLiteral("btnLocalRecord"));
        auto* recording = form.findChild<QRadioButton*>(QStringLiteral("radioBtnRecord"));
        auto* picture = form.findChild<QRadioButton*>(QStringLiteral("radioBtnPicture"));
        local->click();
        picture->click();
        QCOMPARE(form.Family(), int(PlaybackFamily::PICTURES));
        const QDate today = QDate::currentDate();
        form.StartEdit()->setDateTime(QDateTime(today, QTime(0, 0)));
        form.EndEdit()->setDateTime(QDateTime(today, QTime(23, 59, 59)));
        // The camera ticked in the favourites.
        form.SideBar()->SelectItem(SIDEBAR_BTN_COLLECT);
        CollectPanel* favourites = form.Favourites();
        QTRY_VERIFY([&] {
            QList<TreeItem*> all;
            favourites->Model()->GetAllItems(nullptr, all);
            for (TreeItem* item : all)
                if (item->bean.kind == TREE_NODE_CHANNEL && TreeIdToInt64(item->bean.id) == camera)
                    return favourites->Model()->setData(favourites->Model()->IndexOfItem(item),
                                                        Qt::Checked, Qt::CheckStateRole);
            return false;
        }());
        form.findChild<QPushButton*>(QStringLiteral("btnQuery"))->click();
        PlaybackPictureView* list = form.RightPanel()->PictureView();
        QTRY_VERIFY_WITH_TIMEOUT(list->Model()->rowCount() > 0, 10000);
        QVERIFY(form.PicturePanel()->HasPicture());

        if (viaDevice) {
            device->click();
            QCOMPARE(form.RecordSource(), int(RECORD_SRC_DEVICE));
            local->click();
        } else {
            recording->click();
            QCOMPARE(form.Family(), int(PlaybackFamily::LOCAL));
            picture->click();
        }
        QCOMPARE(form.Family(), int(PlaybackFamily::PICTURES));
        QCOMPARE(list->Model()->rowCount(), 0);
        QVERIFY(!form.PicturePanel()->HasPicture());
    }

    // Event recordings: a file played from the list is marked as playing
    // until Stop, which forgets it; Download offers the listed files.
    void stopForgetsTheListedEventFile()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RcdTypeComboBox* chooser = form.TypeChooser();
        chooser->setCurrentIndex(chooser->findData(PlaybackFamily::EVENT, Qt::UserRole));
        emit chooser->activated(chooser->currentIndex());
        QCOMPARE(form.Family(), int(PlaybackFamily::EVENT));
        const QDate yesterday = QDate::currentDate().addDays(-1);
        form.StartEdit()->setDateTime(QDateTime(yesterday, QTime(10, 0)));
        form.EndEdit()->setDateTime(QDateTime(yesterday, QTime(10, 30)));
        form.ChannelPanel()->SetCheckedItems({camera}, TREE_NODE_CHANNEL);
        form.findChild<QPushButton*>(QStringLiteral("btnQuery"))->click();

        PlaybackFileView* files = form.RightPanel()->FileView();
        TreeModel* model = files->Model();
        QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0 && model->rowCount(model->index(0, 0)) > 0,
                                 15000);
        const auto playingRows = [&] {
            int marked = 0;
            const QModelIndex channel = model->index(0, 0);
            for (int row = 0; row < model->rowCount(channel); ++row) {
                TreeItem* item = model->ItemOf(model->index(row, 0, channel));
                if (item
                    && item->overlayPictures.contains(
                        QLatin1String(PlaybackFileView::kPlayingSign)))
                    ++marked;
            }
            return marked;
        };
        const QModelIndex first = model->index(0, 0, model->index(0, 0));
        files->View()->scrollTo(first);
        const QRect rect = files->View()->visualRect(first);
        QTest::mouseDClick(files->View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(rect.left() + 40, rect.center().y()));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 15000);
        QCOMPARE(playingRows(), 1);

        // Download offers the files listed, not what the pane's engine holds.
        PlaybackFileView::RecordStore listed;
        files->GetRecords(listed);
        ChnRecMap offered;
        int opened = 0;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap& records, const CRecordBean&,
                                            const TagMap&, const LockMap&, int, QWidget*) {
            ++opened;
            offered = records;
        });
        form.ControlBar()->btnDownload->click();
        PlayBackForm::SetDownloadOpener(nullptr);
        QCOMPARE(opened, 1);
        QVERIFY(!offered.value(camera).isEmpty());
        QCOMPARE(offered.value(camera), listed.value(camera));
        // No day search answers and replaces the list: every pane's worker
        // has handled what was asked of it, and its answers have arrived.
        for (int i = 0; i < 64; ++i)
            if (VideoPlay* p = form.ScreenManager()->Pane(i)) {
                QSemaphore served;
                p->GetWorker()->Queue([&served] { served.release(); });
                QVERIFY(served.tryAcquire(1, 30000));
            }
        HalvernTest::deliverLibraryEvents();
        PlaybackFileView::RecordStore after;
        files->GetRecords(after);
        QCOMPARE(after.value(camera), listed.value(camera));

        form.ControlBar()->btnStop->click();
        QCOMPARE(playingRows(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);
        form.OnCloseAll();
    }

    // The star of a favourite camera in the channel tree of the live page
    // and of this page takes the camera out of the favourites.
    void treeStarRemovesTheFavourite_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("live page") << true;
        QTest::newRow("playback page") << false;
    }

    void treeStarRemovesTheFavourite()
    {
        QFETCH(bool, live);
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(camera > 0);
        long long root = -1;
        QCOMPARE(svc->GetCollectRoot(root), 0);
        QCOMPARE(svc->AvAddChnsByOrg(root, {camera}), 0);
        const auto favourite = [&] {
            std::list<CChannelBean> channels;
            svc->OrgGetLogicChnList(root, CHANNEL_TYPE_VIDEO, 0, channels);
            return std::any_of(channels.begin(), channels.end(),
                               [&](const CChannelBean& c) { return c.chnId == camera; });
        };
        QVERIFY(favourite());

        std::unique_ptr<QWidget> page;
        DevicePanel* tree = nullptr;
        if (live) {
            auto* form = new LiveForm(2);
            tree = form->ChannelTree();
            page.reset(form);
        } else {
            auto* form = new PlayBackForm;
            tree = form->ChannelPanel();
            page.reset(form);
        }
        page->resize(1280, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        tree->OnSetSelectChn(camera);
        TreeViewEx* view = tree->View();
        const auto selected = [&] {
            TreeItem* item = tree->Model()->ItemOf(view->currentIndex());
            return item && TreeIdToInt64(item->bean.id) == camera;
        };
        QTRY_VERIFY(selected());
        // The press on the camera's "Delete Favorite" star, as the view
        // reports it.
        emit view->click_left_button(1, view->currentIndex());
        QVERIFY(!favourite());
    }
};

HALVERN_TEST_MAIN(TestPlaybackForm)
#include "tst_playback_form.moc"
