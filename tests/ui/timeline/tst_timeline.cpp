// The timeline: the time scale's window (zoom around the hover line, steps,
// days and midnight), the row painter's bars and marks, and the view's
// requests (play at a pressed time, previews over recordings, lock picking).

#include "skin/style_sheet.h"
#include "test_env.h"
#include "timeline/playback_timeline_delegate.h"
#include "timeline/timeline_view.h"
#include "timeline/timeline_view_header.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <QtTest>

#include <ctime>

namespace {

// With a whole day shown, 800 pixels make 86400 / 800 = 108 seconds a pixel, and a quarter of a
// day is 200 pixels. The pixel positions in the painter tests follow from this.
const int kWidth = 800;

// Builds a recording on channel 1, the same channel that TimelineData starts with. The times are
// seconds and the type decides the colour of the bar.
CRecordBean record(int begin, int end, int type = 0)
{
    CRecordBean r;
    r.chnId = 1;
    r.begin = begin;
    r.end = end;
    r.type = type;
    return r;
}

// The form's members the painter and the view read through pointers.
struct TimelineData
{
    // The model, the painter and the view get the addresses of these members, so a test declares
    // its TimelineData first and it outlives them.
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CHN_ID channel = 1;
    // -1 stands for nothing playing. The painter treats 0 the same way.
    int playPos = -1;
    int clipBegin = 0;
    RECORDTAG_LIST tags;
    int lockStart = 0;
    int lockEnd = 0;
};

// Paints one row of a delegate into an image of kWidth x 26 pixels.
QImage paintRow(PlayBackTimelineDelegate& painter, RecordResultModel& model, int row)
{
    QImage image(kWidth, PlayBackTimelineDelegate::kRowHeight, QImage::Format_RGB32);
    // Black shows wherever the painter leaves a pixel untouched, so a gap in its painting would
    // not pass for a style colour.
    image.fill(Qt::black);
    QPainter p(&image);
    QStyleOptionViewItem option;
    // The row starts at the image's origin, so an x in the image is an x in the row.
    option.rect = QRect(0, 0, kWidth, PlayBackTimelineDelegate::kRowHeight);
    painter.paint(&p, option, model.index(row, 0));
    return image;
}

QColor styleColor(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// A day of local time with the window at its noon, the whole day shown.
int noonOf(const QDate& d)
{
    return static_cast<int>(QDateTime(d, QTime(12, 0)).toSecsSinceEpoch());
}

// A pointer move over the rows without a button held.
void hoverAt(TimelineView& view, const QPoint& pos)
{
    // A scroll area gets its mouse events through the viewport, so the event goes there and not to
    // the view. sendEvent returns after delivery, so its effects can be checked at once.
    QMouseEvent move(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

} // namespace

class TimelineTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomKeepsTheTimeUnderTheHoverLine();
    void levelOutsideTheTableIsIgnored();
    void stepMovesOneDivision_data();
    void stepMovesOneDivision();
    void withoutFreeScrollTheWindowStaysInTheDay();
    void freeScrollCrossesMidnightOnce();
    void localDayUsesTheLocalZone();
    void rowsAndSources_data();
    void rowsAndSources();
    void recordingColoursByType_data();
    void recordingColoursByType();
    void shortRecordingIsFivePixelsWide();
    void recordingBeforeTheWindowStartsInsideTheRow();
    void unsetTimesAreNotDrawn();
    void marksShowOnTheirRowsOnly();
    void nothingPlayingDrawsNoSpansNorLine();
    void pressPlaysTheTimeUnderThePointer();
    void previewOnlyOverRecordings();
    void wheelZoomsAndLeaveHides();
    void scalePressPicksTheNearLock();
};

void TimelineTest::zoomKeepsTheTimeUnderTheHoverLine()
{
    TimeLineViewHeader header;
    header.resize(kWidth, TimeLineViewHeader::kHeight);
    header.SetCentre(100000.0);
    // The hover line is at x 600 of 800. The day around 100000 starts at 56800, so the line marks
    // 56800 + 64800 = 121600.
    header.SetTipX(kWidth * 3 / 4);
    QSignalSpy changed(&header, &TimeLineViewHeader::timeLineChanged);
    const int before = header.GetTipTime();
    header.SetZoomLevel(3);
    QCOMPARE(header.span(), 3600);
    QCOMPARE(header.divisions(), qint64(6));
    // Zoomed to an hour, the line still lies a quarter of the span right of the centre, that is
    // 900 seconds. The centre therefore moves to 121600 - 900 = 120700.
    QCOMPARE(header.centre(), 100000.0 + 20700.0);
    QCOMPARE(header.GetTipTime(), before);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toLongLong(), 120700LL);
    QCOMPARE(changed.last().at(1).toLongLong(), 3600LL);
}

void TimelineTest::levelOutsideTheTableIsIgnored()
{
    TimeLineViewHeader header;
    QSignalSpy changed(&header, &TimeLineViewHeader::timeLineChanged);
    // Level 10 is the whole day, so 11 is the first level past the end. Both calls have to leave
    // the default span alone and send no signal.
    header.SetZoomLevel(11);
    header.SetZoomLevel(-1);
    QCOMPARE(header.span(), 86400);
    QCOMPARE(changed.count(), 0);
}

void TimelineTest::stepMovesOneDivision_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    // The division of each level in seconds: a day has 12 of 7200, five minutes have 5 of 60 and
    // an hour has 6 of 600.
    QTest::newRow("a day") << 10 << 7200;
    QTest::newRow("five minutes") << 0 << 60;
    QTest::newRow("an hour") << 3 << 600;
}

void TimelineTest::stepMovesOneDivision()
{
    QFETCH(int, level);
    QFETCH(int, step);
    TimeLineViewHeader header;
    header.resize(kWidth, TimeLineViewHeader::kHeight);
    header.SetZoomLevel(level);
    const double start = header.centre();
    header.onClickRight();
    QCOMPARE(header.centre(), start + step);
    header.onClickLeft();
    // Two steps back from start + step end one step before the start, which shows that both
    // directions move by the same amount.
    header.onClickLeft();
    QCOMPARE(header.centre(), start - step);
}

void TimelineTest::withoutFreeScrollTheWindowStaysInTheDay()
{
    TimeLineViewHeader header;
    header.resize(kWidth, TimeLineViewHeader::kHeight);
    const QDate day(2026, 3, 10);
    header.SetDay(1, day, true, RECORD_SRC_LOCAL);
    header.setFreeScroll(false);
    header.SetZoomLevel(3);
    QSignalSpy dateChanged(&header, &TimeLineViewHeader::date_changed);
    // The day ends at its last second, one before the next midnight. Taking the midnight itself
    // would already belong to the next date.
    const int dayEnd = static_cast<int>(QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch())
                       - 1;
    // From noon 100 steps of 600 seconds would move 60000 seconds, well over the 43200 left in the
    // day, so the window is sure to run into the limit.
    for (int i = 0; i < 100; ++i)
        header.onClickRight();
    // It is the window's right edge that stops at the end of the day, so the centre stays half a
    // span before it. Below, the left edge is held at the day's begin in the same way.
    QCOMPARE(header.centre() + header.span() / 2, double(dayEnd));
    const int dayBegin = static_cast<int>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    header.SetCentre(dayBegin - 50000);
    QCOMPARE(header.centre() - header.span() / 2, double(dayBegin));
    QCOMPARE(dateChanged.count(), 0);
    QCOMPARE(header.date(), day);
}

void TimelineTest::freeScrollCrossesMidnightOnce()
{
    TimeLineViewHeader header;
    header.resize(kWidth, TimeLineViewHeader::kHeight);
    const QDate day(2026, 3, 10);
    header.SetDay(1, day, true, RECORD_SRC_LOCAL);
    QSignalSpy dateChanged(&header, &TimeLineViewHeader::date_changed);

    // A drag of half the scale to the left moves the window half a day on.
    QTest::mousePress(header.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
    // A move during a drag names no button of its own but reports the left one as held. Without
    // the held button it would be a plain hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 10), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &move);
    // The pointer went 400 of 800 pixels to the left, half the scale, so the centre moves 43200
    // seconds on, from noon to exactly the next midnight. That instant already counts as the new
    // day.
    QCOMPARE(header.centre(), double(noonOf(day) + 43200));
    QCOMPARE(dateChanged.count(), 1);
    QCOMPARE(dateChanged.first().first().toDate(), day.addDays(1));
    QCOMPARE(header.date(), day.addDays(1));
}

void TimelineTest::localDayUsesTheLocalZone()
{
    // The program runs in UTC+8 (main below), without daylight saving.
    TimeLineViewHeader header;
    header.resize(kWidth, TimeLineViewHeader::kHeight);
    const QDate day(2026, 7, 1);
    // The spy is in place before SetDay, so the count of 0 below shows that setting a day does not
    // announce a date change. A change that comes from scrolling does.
    QSignalSpy dateChanged(&header, &TimeLineViewHeader::date_changed);
    header.SetDay(1, day, true, RECORD_SRC_LOCAL);
    QCOMPARE(header.zoneOffset(), qint64(28800));
    // Noon at UTC+8 is 04:00 UTC, which is where the window of a newly set day is centred.
    QCOMPARE(header.centre(), double(QDateTime(day, QTime(4, 0), Qt::UTC).toSecsSinceEpoch()));
    QCOMPARE(header.date(), day);
    QCOMPARE(dateChanged.count(), 0);

    // Ticks of level 6 (an hour a division) fall on the local full hours.
    header.SetZoomLevel(6);
    const qint64 secPerDiv = header.SecondsPerDivision();
    // Adding the zone offset gives local seconds, in which full hours are multiples of 3600. The
    // division may round down to a tick just before the window, which still has to be a full hour.
    const double left = header.centre() - header.span() / 2 + header.zoneOffset();
    for (long i = long(left / secPerDiv); i <= long(left / secPerDiv) + 8; ++i) {
        // The offset comes off again because FormatTickTime takes UTC seconds and applies the zone
        // itself.
        const QString text = header.FormatTickTime(long(i * secPerDiv - header.zoneOffset()));
        QVERIFY2(text.endsWith(QLatin1String(":00")), qPrintable(text));
    }
    QCOMPARE(header.FormatTickTime(long(header.centre())), QStringLiteral("12:00"));
}

void TimelineTest::rowsAndSources_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("backToRow");
    QTest::newRow("centre") << 0 << 1 << 0;
    QTest::newRow("device") << 1 << 2 << 1;
    QTest::newRow("backup") << 2 << 4 << 2;
    QTest::newRow("local") << 3 << 8 << 3;
    // Rows outside 0 to 3 fall back to the centre, source 1, so the way back gives row 0 and not
    // the row that went in.
    QTest::newRow("beyond the rows") << 7 << 1 << 0;
    QTest::newRow("negative") << -1 << 1 << 0;
}

void TimelineTest::rowsAndSources()
{
    QFETCH(int, row);
    QFETCH(int, source);
    QFETCH(int, backToRow);
    QCOMPARE(int(TimelineView::RowToRecordSource(row)), source);
    QCOMPARE(TimelineView::RecordSourceToRow(TimelineView::RowToRecordSource(row)), backToRow);
    // The sources are single bits: 1, 2, 4 and 8. The value 3 has two bits set, names no one
    // source and so lands on row 0.
    QCOMPARE(TimelineView::RecordSourceToRow(static_cast<RECORD_SRC_E>(3)), 0);
}

void TimelineTest::recordingColoursByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("colour");
    QTest::newRow("6 green") << 6 << "#8bd86d";
    QTest::newRow("11 purple") << 11 << "#7959DD";
    QTest::newRow("1 red") << 1 << "#E03030";
    QTest::newRow("7 red") << 7 << "#E03030";
    QTest::newRow("9 red") << 9 << "#E03030";
    QTest::newRow("10 red") << 10 << "#E03030";
    QTest::newRow("0 blue") << 0 << "#5A9BDF";
    // Types without a colour of their own are drawn like type 0, negative ones included.
    QTest::newRow("21 blue") << 21 << "#5A9BDF";
    QTest::newRow("negative blue") << -3 << "#5A9BDF";
}

void TimelineTest::recordingColoursByType()
{
    QFETCH(int, type);
    QFETCH(QString, colour);
    TimelineData d;
    d.records[RECORD_SRC_CENTER].push_back(record(10000, 20000, type));
    PlayBackTimelineDelegate painter;
    RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetTagList(&d.tags);
    // The recording runs from 10000 to 20000, so centring on 15000 puts its middle at pixel 400.
    // The bar is about 92 pixels wide there, which leaves room for rounding.
    painter.SetVisibleSpan(15000, 86400);
    const QImage row = paintRow(painter, model, 0);
    QCOMPARE(QColor(row.pixel(kWidth / 2, 10)).name(), QColor(colour).name());
    // The other rows show nothing of the centre's recordings.
    const QImage other = paintRow(painter, model, 1);
    // The recording is stored under the centre, so row 1 has to show its plain background at the
    // same place.
    QCOMPARE(QColor(other.pixel(kWidth / 2, 10)), styleColor(650));
}

void TimelineTest::shortRecordingIsFivePixelsWide()
{
    TimelineData d;
    const int left = 0;
    // 86400 s over 800 px: 108 s a pixel; a one-second recording at 43200 s.
    d.records[RECORD_SRC_CENTER].push_back(record(43200, 43200, 6));
    PlayBackTimelineDelegate painter;
    RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetTagList(&d.tags);
    painter.SetVisibleSpan(left + 43200, 86400);
    const QImage row = paintRow(painter, model, 0);
    const QColor green = styleColor(643);
    // Both stay -1 if no green pixel is found, and the comparison of last then fails.
    int first = -1;
    int last = -1;
    for (int x = 0; x < kWidth; ++x) {
        if (QColor(row.pixel(x, 10)) == green) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // The end second counts as recorded, so the bar ends at 43201, which maps to pixel 400, and
    // 399 is the last one painted. The minimum width is gained to the left, from 395.
    const int mappedEnd = static_cast<int>((43201.0 - left) / 86400 * kWidth);
    QCOMPARE(last, mappedEnd - 1);
    QCOMPARE(last - first + 1, 5);
}

void TimelineTest::recordingBeforeTheWindowStartsInsideTheRow()
{
    TimelineData d;
    // The start is -4000, a time before the window, which begins at 0. It is not -1, the mark of
    // an unset time, which would keep the bar from being drawn.
    d.records[RECORD_SRC_CENTER].push_back(record(-5000 + 1000, 40000, 0));
    PlayBackTimelineDelegate painter;
    RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetTagList(&d.tags);
    painter.SetVisibleSpan(43200, 86400);
    const QImage row = paintRow(painter, model, 0);
    // The bar is cut to the window but keeps off the first pixel: 0 shows the background and the
    // bar begins at 1.
    QCOMPARE(QColor(row.pixel(0, 10)), styleColor(650));
    QCOMPARE(QColor(row.pixel(1, 10)), styleColor(638));
    // The bar leaves the 8-pixel gap under it.
    QCOMPARE(QColor(row.pixel(100, 20)), styleColor(648));
}

void TimelineTest::unsetTimesAreNotDrawn()
{
    TimelineData d;
    // Each recording lacks one end, and its other end lies inside the window. Both would leave
    // green pixels if -1 were taken as a time.
    d.records[RECORD_SRC_CENTER].push_back(record(-1, 40000, 6));
    d.records[RECORD_SRC_CENTER].push_back(record(30000, -1, 6));
    PlayBackTimelineDelegate painter;
    RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetTagList(&d.tags);
    painter.SetVisibleSpan(43200, 86400);
    const QImage row = paintRow(painter, model, 0);
    for (int x = 0; x < kWidth; ++x)
        QVERIFY(QColor(row.pixel(x, 10)) != styleColor(643));
}

void TimelineTest::marksShowOnTheirRowsOnly()
{
    TimelineData d;
    CPlaybackTagInfo tag;
    // In a window from 0 to 86400 this is pixel 200. The lock below ends at 21000, about pixel
    // 194, so it does not cover the tag.
    tag.nTime = 21600; // a quarter of the row
    d.tags.push_back(tag);
    d.playPos = 64800;   // three quarters
    d.clipBegin = 54000; // clip from 5/8 to the play position
    d.lockStart = 10800; // lock from 1/8 to 2/8
    d.lockEnd = 21000;
    PlayBackTimelineDelegate painter;
    RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
    painter.SetTagList(&d.tags);
    painter.SetLockRange(&d.lockStart, &d.lockEnd);
    // The device plays while the tag and lock belong to the centre's row, so the test tells marks
    // of the playing row from marks of the centre.
    painter.SetPlaySource(RECORD_SRC_DEVICE);
    painter.SetVisibleSpan(43200, 86400);

    const QImage centre = paintRow(painter, model, 0);
    const QImage device = paintRow(painter, model, 1);
    // Tag and lock appear on the centre's row and not on the device's, although the device plays.
    // The clip, checked at pixel 560 between 500 and 600, is on the playing row instead.
    QCOMPARE(QColor(centre.pixel(200, 10)), styleColor(654));
    QCOMPARE(QColor(device.pixel(200, 10)), styleColor(649));
    QCOMPARE(QColor(centre.pixel(150, 10)), styleColor(655));
    QCOMPARE(QColor(device.pixel(150, 10)), styleColor(649));
    QCOMPARE(QColor(device.pixel(560, 10)), styleColor(647));
    QCOMPARE(QColor(centre.pixel(560, 10)), styleColor(650));
    // The play line crosses every row, the gap included.
    const int playX = static_cast<int>(kWidth * 64800.0 / 86400 + 1.0);
    // Height 22 lies in the gap below the bars, which reach no further than 18 of the 26 pixels.
    // The play line is drawn through it.
    QCOMPARE(QColor(centre.pixel(playX, 22)), styleColor(644));
    QCOMPARE(QColor(device.pixel(playX, 22)), styleColor(644));
    // The hover line too.
    painter.GettimeTipPos(300);
    QCOMPARE(QColor(paintRow(painter, model, 3).pixel(300, 22)), styleColor(644));
}

void TimelineTest::nothingPlayingDrawsNoSpansNorLine()
{
    // A play position of 0 counts as nothing playing, just like -1.
    for (int playPos : {-1, 0}) {
        TimelineData d;
        d.playPos = playPos;
        // Clip begin and lock start are set on purpose. A clip needs a play position and a lock
        // needs its end, so neither may be drawn.
        d.clipBegin = 54000;
        d.lockStart = 10800;
        d.lockEnd = 0;
        PlayBackTimelineDelegate painter;
        RecordResultModel model(nullptr, &d.records, &d.channel, &d.playPos, &d.clipBegin);
        painter.SetData(&d.records, &d.channel, &d.playPos, &d.clipBegin);
        painter.SetTagList(&d.tags);
        painter.SetLockRange(&d.lockStart, &d.lockEnd);
        painter.SetPlaySource(RECORD_SRC_CENTER);
        painter.SetVisibleSpan(43200, 86400);
        const QImage row = paintRow(painter, model, 0);
        // Two pixels at each side are left out, where the row's edge may have another colour.
        // Everything between has to be plain background.
        for (int x = 2; x < kWidth - 2; ++x) {
            const QColor c(row.pixel(x, 10));
            QVERIFY(c == styleColor(649));
            QVERIFY(QColor(row.pixel(x, 22)) == styleColor(648));
        }
    }
}

void TimelineTest::pressPlaysTheTimeUnderThePointer()
{
    TimelineData d;
    TimelineView view;
    RecordResultModel model(&view, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    view.setModel(&model);
    // 21 pixels of header and four rows of 26 pixels, so that row 3 is visible and can be pressed.
    view.resize(kWidth, 21 + 4 * 26);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Header()->SetCentre(100000);
    QSignalSpy play(&view, &TimelineView::playRecordView);

    const int rowY = view.rowViewportPosition(3) + 5;
    hoverAt(view, QPoint(kWidth / 4, rowY));
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(kWidth / 4, rowY));
    QCOMPARE(play.count(), 1);
    const int width = view.Header()->sectionSize(0);
    // The left edge is 100000 - 43200 = 56800. With a section 800 pixels wide, x 200 adds 21600
    // and gives 78400. The real section width is used because it may differ from the view's.
    const int expected = int(100000 - 43200 + 86400.0 * (kWidth / 4) / width);
    QCOMPARE(play.first().at(0).value<N_TIME_T>(), N_TIME_T(expected));
    QCOMPARE(play.first().at(1).value<RECORD_SRC_E>(), RECORD_SRC_LOCAL);

    // The middle button asks for nothing, so the count stays at the one request of the right
    // button.
    QTest::mousePress(view.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(kWidth / 4, rowY));
    QCOMPARE(play.count(), 1);
}

void TimelineTest::previewOnlyOverRecordings()
{
    TimelineData d;
    // The recording starts at the window's left edge and covers 20000 of 86400 seconds, about 185
    // pixels. x 20 is over it and x 780 is not.
    d.records[RECORD_SRC_CENTER].push_back(record(100000 - 43200, 100000 - 43200 + 20000));
    TimelineView view;
    RecordResultModel model(&view, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    view.setModel(&model);
    view.resize(kWidth, 21 + 4 * 26);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Header()->SetCentre(100000);
    QSignalSpy change(&view, &TimelineView::play_record_view_change);
    QSignalSpy zoom(&view, &TimelineView::play_record_view_zoom);
    QSignalSpy hide(&view, &TimelineView::play_record_view_hide);
    const int rowY = view.rowViewportPosition(0) + 5;

    // Over a gap: the timer runs but asks for nothing.
    hoverAt(view, QPoint(kWidth - 20, rowY));
    QVERIFY(view.HoverTimerActive());
    QVERIFY(hide.count() >= 1);
    // Calling the timer's slot directly shows its effect without waiting for the interval.
    view.OnTimeOut();
    QCOMPARE(zoom.count(), 0);

    // Over the recording: a request with the hover time and the row's source.
    hoverAt(view, QPoint(20, rowY));
    view.OnTimeOut();
    QCOMPARE(change.count(), 1);
    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.first().at(0).value<N_TIME_T>(), N_TIME_T(view.Header()->GetTipTime()));
    QCOMPARE(zoom.first().at(1).value<RECORD_SRC_E>(), RECORD_SRC_CENTER);
    // The second request comes without another call or move: the running timer repeats the preview
    // while the pointer rests on the recording.
    QTRY_COMPARE_WITH_TIMEOUT(zoom.count(), 2, 10000);
}

void TimelineTest::wheelZoomsAndLeaveHides()
{
    TimelineData d;
    TimelineView view;
    RecordResultModel model(&view, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    view.setModel(&model);
    view.resize(kWidth, 21 + 4 * 26);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy zoom(&view, &TimelineView::time_line_change);
    QSignalSpy hide(&view, &TimelineView::play_record_view_hide);
    const QPoint at(100, view.rowViewportPosition(0) + 5);
    // An angle delta of 120 is one notch of a wheel, away from the user. The view reports it as
    // true for zooming in and the opposite notch as false.
    QWheelEvent in(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &in);
    QWheelEvent out(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &out);
    QCOMPARE(zoom.count(), 2);
    QCOMPARE(zoom.at(0).first().toBool(), true);
    QCOMPARE(zoom.at(1).first().toBool(), false);

    hoverAt(view, at);
    QVERIFY(view.HoverTimerActive());
    QEvent leave(QEvent::Leave);
    // The leave goes to the view itself, unlike the moves, which go to the viewport.
    QApplication::sendEvent(&view, &leave);
    QVERIFY(!view.HoverTimerActive());
    QCOMPARE(view.Header()->tipX(), -1.0);
    // There are no recordings, so the hover already hides the preview once, and leaving hides it
    // again.
    QVERIFY(hide.count() >= 2);
}

void TimelineTest::scalePressPicksTheNearLock()
{
    TimelineData d;
    TimelineView view;
    RecordResultModel model(&view, &d.records, &d.channel, &d.playPos, &d.clipBegin);
    view.setModel(&model);
    view.resize(kWidth, 21 + 4 * 26);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy shown(&view, &TimelineView::show_lock);

    // Without a lock list nothing is picked.
    view.OnHeaderClicked();
    QCOMPARE(shown.count(), 0);

    view.Header()->SetCentre(100000);
    view.Header()->SetTipX(view.Header()->sectionSize(0) / 2);
    const int t = view.Header()->GetTipTime();
    // A lock counts as near within a fifth of a division: a day's division is 7200 seconds, which
    // gives 1440.
    const int tolerance = 86400 / 12 / 5;
    RECORDLOCK_LIST locks;
    CPlaybackLockInfo far;
    far.nBegin = t + tolerance + 1;
    CPlaybackLockInfo edge;
    // Exactly at the tolerance, so the limit itself still counts. far lies one second beyond it on
    // the other side.
    edge.nBegin = t - tolerance;
    edge.strLockId = "edge";
    CPlaybackLockInfo near;
    near.nBegin = t;
    near.strLockId = "near";
    // The order matters: the first lock within the tolerance wins and not the closest one. "edge"
    // is picked although "near" begins at the very time of the hover line.
    locks = {far, edge, near};
    view.SetLockList(&locks);
    view.OnHeaderClicked();
    QCOMPARE(shown.count(), 1);
    auto* picked = shown.last().first().value<CPlaybackLockInfo*>();
    QVERIFY(picked);
    QCOMPARE(picked->strLockId, std::string("edge"));

    // The view keeps the list's address, so the new content counts without another SetLockList.
    // The list therefore has to live as long as the view uses it.
    locks = {far};
    view.OnHeaderClicked();
    // With a list set but no lock near, the signal still comes and carries a null pointer, so
    // receivers have to check it. Without a list no signal is sent.
    QCOMPARE(shown.last().first().value<CPlaybackLockInfo*>(), nullptr);
}

int main(int argc, char** argv)
{
    // A zone of UTC+8 without daylight saving, for the local day's offset.
    qputenv("TZ", "Asia/Shanghai");
    // Makes the C library take over the zone just set. This comes before the application object
    // and before the first local time is computed.
    tzset();
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    // Fonts are laid out for 96 dpi whatever the screen reports, so sizes in the tests do not
    // depend on the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    RegisterQueuedTypes();
    TimelineTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_timeline.moc"
