/*
 * Holds the visible window of the time scale as a centre and a span in seconds and paints it as
 * ticks, flags and tips. Zooming, dragging, stepping and choosing a day change the centre or the
 * span, pass through ClampToDay and end in Announce, which repaints and reports the window. Drags,
 * arrow steps and SetCentre also go through FollowDay, which moves the date once the centre has
 * left the day. Mouse, play and tip positions are read back while painting, so a change to them
 * needs just a repaint.
 */
#include "timeline/timeline_view_header.h"

#include "skin/style_sheet.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_sys_config.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>

namespace {

// Span and division count of a level share an index and divide into whole minutes: level 0 gives
// 300 / 5 = 60 s a division, level 3 gives 3600 / 6 = 600 s, level 10 gives 86400 / 12 = 7200 s.
// Changed pairs must still divide evenly, as the quotient is an integer.
const qint64 kSpans[TimeLineViewHeader::kZoomLevels] = {300,   600,   1200,  3600,  7200, 14400,
                                                        28800, 43200, 57600, 72000, 86400};
const qint64 kDivisions[TimeLineViewHeader::kZoomLevels] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};

enum {
    kColorTick = 632,
    kColorLabel = 633,
    kColorBack = 634,
    kColorTipText = 635,
    kColorLockBox = 636
};

QColor timelineHeaderStyleColor(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// Noon of the date on this computer's clock, in seconds since 1970.
int localNoon(const QDate& date)
{
    return static_cast<int>(QDateTime(date, QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch());
}

// This computer's distance from UTC on the date (daylight saving included),
// so that ticks fall on whole local clock times.
qint64 localZoneOffset(const QDate& date)
{
    return QDateTime(date, QTime(12, 0), Qt::LocalTime).offsetFromUtc();
}

} // namespace

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    for (int i = 0; i < kZoomLevels; ++i) {
        m_spans.append(kSpans[i]);
        m_divisionsTable.append(kDivisions[i]);
    }
    m_date = QDate::currentDate();
    m_centre = localNoon(m_date);
    setFixedHeight(kHeight);
    setMouseTracking(true);
    setSectionsClickable(false);
    setHighlightSections(false);
}

qint64 TimeLineViewHeader::SpanOfLevel(int level)
{
    return level >= 0 && level < kZoomLevels ? kSpans[level] : -1;
}

qint64 TimeLineViewHeader::DivisionsOfLevel(int level)
{
    return level >= 0 && level < kZoomLevels ? kDivisions[level] : -1;
}

QSize TimeLineViewHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(kHeight);
    return s;
}

// Pixels that stand for the whole span. The widget's width steps in while section 0 is absent or
// has no size; the result can still be 0, so callers that divide by it test it first.
int TimeLineViewHeader::ScaleWidth() const
{
    const int w = count() > 0 ? sectionSize(0) : 0;
    return w > 0 ? w : width();
}

QString TimeLineViewHeader::FormatTickTime(long t) const
{
    // A device time counts the device's wall clock read as UTC.
    const QDateTime clock = DevTimeActive() ? QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
                                            : QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    return clock.toString(QStringLiteral("HH:mm"));
}

QString TimeLineViewHeader::FormatTipTime(long t) const
{
    const QDateTime clock = DevTimeActive() ? QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
                                            : QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    return clock.toString(QStringLiteral("HH:mm:ss"));
}

void TimeLineViewHeader::DayBounds(int& begin, int& end) const
{
    // In device time the day is one of the device's clock (its time base);
    // otherwise one of this computer's clock.
    CCommonUtil::GetDayBeginEndTime(m_devTimeCfg, m_date, begin, end,
                                    DevTimeActive() ? 0 : SVC_RECORD_SRC_LOCAL);
}

// Shifts the centre, not the span, until the window lies within the day. With a span of 3600 and
// the centre 600 s after the day's begin, the window would start 1200 s too early, so the centre
// moves to begin + 1800. Free scroll lifts the limit.
void TimeLineViewHeader::ClampToDay()
{
    if (m_freeScroll)
        return;
    int begin = 0;
    int end = 0;
    DayBounds(begin, end);
    const int half = m_span / 2;
    if (begin > m_centre - half)
        m_centre = begin + half;
    else if (m_centre + half > end)
        m_centre = end - half;
}

// Steps the date by one day per call once the centre, not the window's edge, has passed a bound of
// the day. date_changed goes out before Announce, so listeners know the new day when the new
// window arrives.
void TimeLineViewHeader::FollowDay()
{
    int begin = 0;
    int end = 0;
    DayBounds(begin, end);
    if (m_centre < begin) {
        m_date = m_date.addDays(-1);
        emit date_changed(m_date);
    } else if (m_centre > end) {
        m_date = m_date.addDays(1);
        emit date_changed(m_date);
    }
    Announce();
}

void TimeLineViewHeader::Announce()
{
    viewport()->update();
    update();
    emit timeLineChanged(static_cast<long>(m_centre), m_span);
}

void TimeLineViewHeader::SetCentre(double centre)
{
    m_centre = centre;
    ClampToDay();
    FollowDay();
}

void TimeLineViewHeader::SetZoomLevel(int level)
{
    if (level < 0 || level >= m_spans.size())
        return;
    const int w = ScaleWidth();
    const qint64 newSpan = m_spans[level];
    // With a scale of 1000 px, the tip at 750 and a zoom from 7200 to 3600, the centre moves by
    // 250 * 3600 / 1000 = 900 s: the tip showed centre + 1800 and now shows (centre + 900) + 900.
    // This needs the old m_span, so it precedes the assignment. With no tip on the scale the
    // centre stays.
    if (w > 0 && m_tipX > 0 && m_tipX < w) {
        // The time under the hover line stays where it is.
        m_centre = static_cast<qint64>(m_centre + (m_tipX - w * 0.5) * (m_span - newSpan) / w);
    }
    m_span = static_cast<int>(newSpan);
    m_divisions = m_divisionsTable[level];
    ClampToDay();
    Announce();
}

void TimeLineViewHeader::SetDay(CHN_ID channel, const QDate& date, bool centreAtNoon, int source)
{
    int t = static_cast<int>(m_centre);
    m_zoneOffset = 0;
    if (source == SVC_RECORD_SRC_LOCAL) {
        t = localNoon(date);
        m_zoneOffset = localZoneOffset(date);
    } else {
        // Both are taken before the members change: the current centre still counts in the
        // previous device's frame and can be converted back only with that device's settings.
        const CDevTimeCfg previous = m_devTimeCfg;
        const bool wasDevTime = DevTimeActive();
        CServiceManager* svc = CServiceManager::GetInstance();
        CDevTimeCfg cfg;
        svc->DevGetTimeCfg(channel, cfg);
        m_devTimeCfg = cfg;
        CServiceParam service;
        m_useDevTime = svc->GetSysConfig(SysConfigId::SERVICE, &service) == 0
                       && service.showDeviceTime != 0;
        if (DevTimeActive()) {
            // A centre to be kept goes from the previous device's time to local time and then to
            // the new device's; if device time was off, it is local already. Noon is computed
            // locally, so it needs just the second step.
            if (centreAtNoon) {
                t = localNoon(date);
            } else if (wasDevTime) {
                CCommonUtil::SwitchTimeToLocal(previous, t);
            }
            CCommonUtil::SwitchTimeToDev(m_devTimeCfg, t);
            // The device time base already counts the device's wall clock, so
            // its ticks fall on whole clock times without an offset.
            m_zoneOffset = 0;
        } else {
            t = localNoon(date);
            m_zoneOffset = localZoneOffset(date);
        }
    }
    // The date must be set before the clamp, which takes the day's bounds from it. date_changed is
    // not sent here, as the caller passed the day in.
    m_date = date;
    m_centre = t;
    ClampToDay();
    Announce();
}

void TimeLineViewHeader::SetPlayPos(int time)
{
    m_playPos = time;
    viewport()->update();
}

// A position at or below 0, or at or beyond the scale's width, hides the tip and makes
// SetZoomLevel zoom about the centre.
void TimeLineViewHeader::SetTipX(int x)
{
    m_tipX = x;
    viewport()->update();
    emit sigtimeTip(x);
}

// Start of the window plus the tip's share of the span: at 250 of 1000 px and a span of 3600 it is
// 900 s after the start.
int TimeLineViewHeader::GetTipTime() const
{
    const int w = ScaleWidth();
    const double offset = w > 0 ? double(m_span) * m_tipX / w : 0.0;
    return static_cast<int>(m_centre - m_span / 2 + offset);
}

int TimeLineViewHeader::GetStartTime() const
{
    return static_cast<int>(m_centre - m_span / 2);
}

void TimeLineViewHeader::onClickLeft()
{
    m_centre -= SecondsPerDivision();
    ClampToDay();
    FollowDay();
}

void TimeLineViewHeader::onClickRight()
{
    m_centre += SecondsPerDivision();
    ClampToDay();
    FollowDay();
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    m_mousePos = event->localPos().toPoint();
    emit click_header();
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    const QPoint pos = event->localPos().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const int w = ScaleWidth();
        // The shift counts from the previous event, since m_mousePos is renewed at the end of each
        // move. Pulling right by 100 of 1000 px at a span of 3600 takes the centre back 360 s.
        // m_centre is a double, so steps below a second add up.
        const int shift = pos.x() - m_mousePos.x();
        if (w > 0)
            m_centre -= double(m_span) * shift / w;
        ClampToDay();
        FollowDay();
    } else {
        setCursor(Qt::OpenHandCursor);
    }
    m_mousePos = pos;
    viewport()->update();
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, timelineHeaderStyleColor(kColorBack));
    if (logicalIndex != 0 || m_divisions <= 0 || m_span <= 0) {
        painter->restore();
        return;
    }
    const int L = rect.left();
    const int R = rect.right();
    const int T = rect.top();
    const int B = rect.bottom();
    const int W = R - L + 1;
    const qint64 pxPerDiv = W / m_divisions;
    const qint64 secPerDiv = m_span / m_divisions;
    const int half = m_span / 2;
    // Times are shifted by the zone offset while ticks are placed, so that multiples of secPerDiv
    // are whole local clock times. With an offset of 3600 and divisions of 7200, ticks fall on
    // 00:00, 02:00 and so on in local time.
    const double left = m_centre - half + m_zoneOffset;
    const double right = m_centre + half + m_zoneOffset;

    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    for (long i = static_cast<long>(left / secPerDiv);
         i <= static_cast<long>(right / secPerDiv + 1.0); ++i) {
        const int X = static_cast<int>(L + W / 2
                                       + pxPerDiv * (i - (m_centre + m_zoneOffset) / secPerDiv));
        if (X < L || X > R)
            continue;
        painter->setPen(timelineHeaderStyleColor(kColorTick));
        painter->drawLine(X, T + 15, X, T + 1);
        painter->setPen(timelineHeaderStyleColor(kColorLabel));
        // The offset comes off again, because FormatTickTime applies the local zone itself.
        painter->drawText(QRect(X + 4, T - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                          FormatTickTime(static_cast<long>(i * secPerDiv - m_zoneOffset)));
    }
    painter->setPen(timelineHeaderStyleColor(kColorTick));
    painter->drawLine(L, T + 15, R, T + 15);

    // Takes a time already shifted by the zone offset. With L = 0, W = 1000 and a span of 3600, a
    // time 900 s after left gives 250 + 1 = 251.
    auto toX = [&](double u) { return static_cast<int>(L + W * (u - left) / m_span + 1.0); };

    bool lockHovered = false;
    QString lockName;
    int flagX = 0;
    if (m_locks) {
        for (const CPlaybackLockInfo& lock : *m_locks) {
            if (lock.nBegin <= 0)
                continue;
            const double u = double(lock.nBegin) + m_zoneOffset;
            if (u < left || u > right)
                continue;
            const int X = toX(u);
            if (X < L || X >= R)
                continue;
            const QRect box(X, B - 9, 10, 9);
            // A flag: a pole and a pennant in the box of the lock's name.
            painter->fillRect(QRect(X, box.top(), 2, box.height()),
                              timelineHeaderStyleColor(kColorLockBox));
            painter->fillRect(QRect(X + 2, box.top(), 7, 5),
                              timelineHeaderStyleColor(kColorLockBox));
            // The hovered name is noted here and drawn after the loop, so that later flags and the
            // play marker do not cover it; of overlapping flags the last one wins.
            if (m_mousePos.x() >= X + 2 && m_mousePos.x() <= X + 11 && m_mousePos.y() >= B - 7
                && m_mousePos.y() <= B + 1) {
                lockHovered = true;
                lockName = QString::fromStdString(lock.strRemarks);
                flagX = X;
            }
        }
    }

    if (m_playPos > 0) {
        const double u = double(m_playPos) + m_zoneOffset;
        if (u >= left && u <= right) {
            const int X = toX(u);
            if (X >= L && X < R) {
                // A small triangle pointing up at the play position.
                const QPoint tri[3] = {QPoint(X - 4, B), QPoint(X + 4, B), QPoint(X, B - 4)};
                painter->setPen(Qt::NoPen);
                painter->setBrush(timelineHeaderStyleColor(kColorLockBox));
                painter->drawPolygon(tri, 3);
            }
        }
    }

    const int scaleW = ScaleWidth();
    if (lockHovered) {
        const int w = QFontMetrics(QApplication::font()).horizontalAdvance(lockName);
        const QRect box(QPoint(flagX + 15, T - 3), QPoint(flagX + 15 + w + 3, T + 17));
        painter->setFont(QApplication::font());
        painter->fillRect(box, timelineHeaderStyleColor(kColorLockBox));
        painter->setPen(timelineHeaderStyleColor(kColorTipText));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, lockName);
    } else if (m_tipX > 0 && m_tipX < scaleW) {
        const QRect box(static_cast<int>(L + m_tipX - 50), T - 3, 100, 23);
        painter->fillRect(box.adjusted(10, 3, -10, -3), timelineHeaderStyleColor(kColorLockBox));
        painter->setPen(timelineHeaderStyleColor(kColorTipText));
        painter->drawText(
            box, Qt::AlignCenter,
            FormatTipTime(static_cast<long>(m_centre - half + double(m_span) * m_tipX / W)));
    }
    painter->restore();
}

#include "moc_timeline_view_header.cpp"
