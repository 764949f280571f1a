// The timeline form: plays asked by a click outside and inside synchronous
// playback, the synchronous clock's reports, the zoom slider, dates and the
// calendar, the lock span and the layouts by playback type.

#include "sim_site.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "timeline/playback_timeline_form.h"
#include "timeline/timeline_view.h"
#include "timeline/timeline_view_header.h"
#include "widgets/custom_calendar.h"

#include "common/playback_family.h"
#include "common_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TimelineFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickOutsideSyncAsksToPlay();
    void clickInSyncStartsTheCommonClock();
    void syncReportsEveryFifthTick_data();
    void syncReportsEveryFifthTick();
    void playPosIgnoredInSync();
    void recordsOfAnotherDayMoveTheDate();
    void zoomSliderBounds();
    void dateButtonTogglesTheCalendar();
    void begunLockIsKept();
    void deletingALockClearsTheShownSpan();
    void layoutByPlaybackType();
};

void TimelineFormTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void TimelineFormTest::clickOutsideSyncAsksToPlay()
{
    PlayBackTimelineForm form;
    QSignalSpy play(&form, &PlayBackTimelineForm::playRecord);
    QSignalSpy sync(&form, &PlayBackTimelineForm::playSyncRecord);
    emit form.View()->playRecordView(123456, RECORD_SRC_DEVICE);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.first().at(0).value<N_TIME_T>(), N_TIME_T(123456));
    QCOMPARE(play.first().at(1).value<RECORD_SRC_E>(), RECORD_SRC_DEVICE);
    QCOMPARE(sync.count(), 0);
    QVERIFY(!form.SyncRunning());

    // Outside synchronous playback each tick asks the page for the play time.
    QSignalSpy ask(&form, &PlayBackTimelineForm::get_play_time);
    form.OnSyncTimeOut();
    QCOMPARE(ask.count(), 1);
}

void TimelineFormTest::clickInSyncStartsTheCommonClock()
{
    PlayBackTimelineForm form;
    form.SetSyncMode(true);
    QSignalSpy play(&form, &PlayBackTimelineForm::playRecord);
    QSignalSpy sync(&form, &PlayBackTimelineForm::playSyncRecord);
    const int t = 1780000000;
    emit form.View()->playRecordView(t, RECORD_SRC_BACKUP);
    QCOMPARE(play.count(), 0);
    QCOMPARE(sync.count(), 1);
    QCOMPARE(form.SyncTime(), DevTimeToLocal(-1, t, 0));
    QVERIFY(form.SyncRunning());
    QCOMPARE(form.PlaySource(), RECORD_SRC_BACKUP);
    // The played row is highlighted and keeps the synchronous source.
    form.SetPlaySource(RECORD_SRC_CENTER);
    QCOMPARE(form.PlaySource(), RECORD_SRC_BACKUP);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("label_backup"))->styleSheet(),
             QStringLiteral("QLabel{color:#FFFFFF;}"));
}

void TimelineFormTest::syncReportsEveryFifthTick_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("msPerTick");
    QTest::newRow("1x") << 3 << 5 << 1000;
    QTest::newRow("1/4x") << 1 << 1 << 250;
    QTest::newRow("4x") << 5 << 20 << 4000;
}

void TimelineFormTest::syncReportsEveryFifthTick()
{
    QFETCH(int, speed);
    QFETCH(int, seconds);
    QFETCH(int, msPerTick);
    PlayBackTimelineForm form;
    form.SetSyncMode(true);
    form.SetPlaySpeed(speed);
    QSignalSpy report(&form, &PlayBackTimelineForm::sync_play_time);
    const int t = 1780000000;
    emit form.View()->playRecordView(t, RECORD_SRC_CENTER);
    const QDateTime start = form.SyncTime();
    for (int tick = 1; tick <= 4; ++tick) {
        form.OnSyncTimeOut();
        QCOMPARE(report.count(), 0);
    }
    form.OnSyncTimeOut();
    QCOMPARE(report.count(), 1);
    QCOMPARE(report.first().at(0).value<RECORD_SRC_E>(), RECORD_SRC_CENTER);
    QCOMPARE(report.first().at(2).value<N_TIME_T>(), N_TIME_T(seconds));
    QCOMPARE(start.msecsTo(form.SyncTime()), qint64(5 * msPerTick));
    QCOMPARE(form.PlayPos(), LocalToDevTime(-1, form.SyncTime(), 0));
    for (int tick = 1; tick <= 5; ++tick)
        form.OnSyncTimeOut();
    QCOMPARE(report.count(), 2);

    // A paused clock keeps its time.
    form.SetSyncPaused(true);
    const QDateTime paused = form.SyncTime();
    form.OnSyncTimeOut();
    QCOMPARE(form.SyncTime(), paused);
}

void TimelineFormTest::playPosIgnoredInSync()
{
    PlayBackTimelineForm form;
    form.SetPlayPos(1780000000);
    QCOMPARE(form.PlayPos(), 1780000000);
    int marker = 0;
    form.GetPlayPos(marker);
    QCOMPARE(marker, 1780000000);
    form.SetSyncMode(true);
    form.SetPlayPos(1780000500);
    QCOMPARE(form.PlayPos(), 1780000000);
}

void TimelineFormTest::recordsOfAnotherDayMoveTheDate()
{
    PlayBackTimelineForm form;
    QSignalSpy dateChanged(&form, &PlayBackTimelineForm::date_changed);
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CRecordBean r;
    r.begin = 1000;
    r.end = 2000;
    r.src = RECORD_SRC_LOCAL;
    records[RECORD_SRC_LOCAL].push_back(r);
    form.SetChannelRecords(-1, QDate::currentDate(), records, 21, 0);
    QCOMPARE(dateChanged.count(), 0);
    QCOMPARE(form.Records().size(), 1);

    emit form.findChild<QPushButton*>(QStringLiteral("TimelineZoomin"))->clicked();
    QCOMPARE(form.ZoomValue(), 2);
    const QDate other(2026, 2, 3);
    form.SetChannelRecords(-1, other, records, 21, 0);
    QCOMPARE(dateChanged.count(), 1);
    QCOMPARE(dateChanged.first().first().toDate(), other);
    QCOMPARE(form.DateButtonText(), QStringLiteral("2026/02/03"));
    QCOMPARE(form.ZoomValue(), 1);
    QCOMPARE(form.Header()->span(), 86400);
    // Only local recordings: the scale runs on this computer's clock.
    QCOMPARE(form.Header()->date(), other);
    QCOMPARE(form.Header()->centre(), double(QDateTime(other, QTime(12, 0)).toSecsSinceEpoch()));
}

void TimelineFormTest::zoomSliderBounds()
{
    PlayBackTimelineForm form;
    auto* zoomIn = form.findChild<QPushButton*>(QStringLiteral("TimelineZoomin"));
    auto* zoomOut = form.findChild<QPushButton*>(QStringLiteral("TimelineZoomout"));
    QVERIFY(zoomIn && zoomOut);
    QCOMPARE(form.ZoomValue(), 1);
    emit zoomOut->clicked();
    QCOMPARE(form.ZoomValue(), 0);
    QCOMPARE(form.Header()->span(), 86400);
    emit zoomOut->clicked();
    QCOMPARE(form.ZoomValue(), 0);
    emit zoomIn->clicked();
    QCOMPARE(form.Header()->span(), 86400);
    emit zoomIn->clicked();
    QCOMPARE(form.Header()->span(), 72000);
    for (int i = 0; i < 20; ++i)
        emit form.View()->time_line_change(true);
    QCOMPARE(form.ZoomValue(), 11);
    QCOMPARE(form.Header()->span(), 300);
}

void TimelineFormTest::dateButtonTogglesTheCalendar()
{
    PlayBackTimelineForm form;
    form.show();
    QSignalSpy marks(&form, &PlayBackTimelineForm::pop_calendar_daliyrec);
    auto* button = form.findChild<QPushButton*>(QStringLiteral("btndateEdit"));
    QVERIFY(button);
    emit button->clicked();
    QVERIFY(form.Calendar()->isVisible());
    QCOMPARE(marks.count(), 1);
    QCOMPARE(marks.first().first().toDate(), QDate::currentDate());
    emit button->clicked();
    QVERIFY(!form.Calendar()->isVisible());

    // A day picked in the calendar shows that day.
    QSignalSpy dateChanged(&form, &PlayBackTimelineForm::date_changed);
    emit button->clicked();
    emit form.Calendar()->calendar_clicked(QDate(2026, 5, 6));
    QVERIFY(!form.Calendar()->isVisible());
    QCOMPARE(dateChanged.count(), 1);
    QCOMPARE(form.GetDate(), QDate(2026, 5, 6));
    QCOMPARE(form.DateButtonText(), QStringLiteral("2026/05/06"));
}

void TimelineFormTest::begunLockIsKept()
{
    PlayBackTimelineForm form;
    CPlaybackLockInfo lock;
    lock.nBegin = 1000;
    lock.nEnd = 2000;
    form.OnShowLock(&lock);
    QCOMPARE(form.LockStart(), 1000);
    QCOMPARE(form.LockEnd(), 2000);
    form.OnShowLock(nullptr);
    QCOMPARE(form.LockStart(), -1);

    CPlaybackLockInfo begun;
    begun.nBegin = 5000;
    begun.nEnd = 0;
    form.OnShowLock(&begun);
    form.OnShowLock(&lock);
    QCOMPARE(form.LockStart(), 5000);
    QCOMPARE(form.LockEnd(), 0);
}

void TimelineFormTest::deletingALockClearsTheShownSpan()
{
    PlayBackTimelineForm form;
    RECORDLOCK_LIST locks;
    for (int i = 0; i < 3; ++i) {
        CPlaybackLockInfo l;
        l.strLockId = "lock" + std::to_string(i);
        l.nBegin = 1000 * (i + 1);
        l.nEnd = l.nBegin + 500;
        locks.push_back(l);
    }
    form.SetChannelLocks(5, QDate(), locks);
    form.OnShowLock(&locks.back());
    // The lock handed in may be the list's own entry.
    CPlaybackLockInfo& own = const_cast<CPlaybackLockInfo&>(*std::next(form.Locks().begin()));
    form.OnDelLock(own);
    QCOMPARE(form.Locks().size(), size_t(2));
    QCOMPARE(form.Locks().front().strLockId, std::string("lock0"));
    QCOMPARE(form.Locks().back().strLockId, std::string("lock2"));
    QCOMPARE(form.LockStart(), -1);
    QCOMPARE(form.LockEnd(), -1);
}

void TimelineFormTest::layoutByPlaybackType()
{
    PlayBackTimelineForm form;
    form.show();
    auto* date = form.findChild<QPushButton*>(QStringLiteral("btndateEdit"));
    auto* smart = form.findChild<QPushButton*>(QStringLiteral("PlaybacktimeSmart"));
    auto* backup = form.findChild<QLabel*>(QStringLiteral("label_backup"));
    QVERIFY(date && smart && backup);
    QVERIFY(!smart->isVisible());

    form.SetPlaybackType(PlaybackFamily::SMART);
    QVERIFY(!date->isVisible());
    QVERIFY(smart->isVisible());
    QVERIFY(!backup->isVisible());
    QVERIFY(!form.Header()->freeScroll());
    QVERIFY(form.View()->isRowHidden(0));
    QVERIFY(!form.View()->isRowHidden(1));

    form.SetPlaybackType(PlaybackFamily::LOCAL);
    QVERIFY(date->isVisible());
    QVERIFY(form.Header()->freeScroll());
    QVERIFY(!form.View()->isRowHidden(3));
    QVERIFY(form.View()->isRowHidden(1));
    QCOMPARE(form.View()->height(), 48);

    form.ShowSourceRows({RECORD_SRC_CENTER, RECORD_SRC_DEVICE});
    QCOMPARE(form.View()->height(), 74);
    form.ShowSourceRows({});
    QCOMPARE(form.View()->height(), 100);
    for (int row = 0; row < TimelineView::kRows; ++row)
        QVERIFY(form.View()->isRowHidden(row));
}

int main(int argc, char** argv)
{
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    RegisterQueuedTypes();
    TimelineFormTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_timeline_form.moc"
