/*
 * Draws a timeline row in layers, each over the last: background, recordings, lock span, tags,
 * clip span, play line and hover line. The setters only store pointers or numbers, and paint()
 * reads the current values each time, so a change shows at the next repaint, which nothing here
 * requests. Times turn into pixels through a linear mapping of the visible span onto the row's
 * width. The channel and record pointers must be set before anything is drawn; the others may stay
 * null, and their layer is left out.
 */
#include "timeline/playback_timeline_delegate.h"

#include "common/client_log.h"
#include "skin/style_sheet.h"
#include "timeline/timeline_view.h"

#include <QPainter>
#include <QPen>

namespace {

// Keys for the style sheet's colours, not colour values; styleColor() resolves them at each use.
enum {
    kColorType11 = 637,
    kColorOther = 638,
    kColorAlarm = 641,
    kColorType6 = 643,
    kColorPlayLine = 644,
    kColorLockOutline = 646,
    kColorClipFill = 647,
    kColorGap = 648,
    kColorPlayedBar = 649,
    kColorBar = 650,
    kColorPlayedTop = 651,
    kColorTop = 652,
    kColorTag = 654,
    kColorLockFill = 655
};

QColor styleColor(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

} // namespace

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

// Types 1, 7, 9 and 10 share one colour; a type without a case gets kColorOther.
int PlayBackTimelineDelegate::ColorIdOfType(int type)
{
    switch (type) {
    case 11: return kColorType11;
    case 1:
    case 7:
    case 9:
    case 10: return kColorAlarm;
    case 6: return kColorType6;
    default: return kColorOther;
    }
}

// The pointed-to objects must outlive this delegate or be replaced by a new call, as paint()
// follows the pointers.
void PlayBackTimelineDelegate::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel,
                                       int* playPos, int* clipBegin)
{
    m_records = records;
    m_channel = channel;
    m_playPos = playPos;
    m_clipBegin = clipBegin;
}

void PlayBackTimelineDelegate::SetLockRange(int* lockStart, int* lockEnd)
{
    m_lockStart = lockStart;
    m_lockEnd = lockEnd;
}

void PlayBackTimelineDelegate::SetPlaySource(RECORD_SRC_E source)
{
    m_currentRow = TimelineView::RecordSourceToRow(source);
}

void PlayBackTimelineDelegate::SetVisibleSpan(qint64 centre, qint64 span)
{
    m_centre = centre;
    m_span = span;
}

void PlayBackTimelineDelegate::GettimeTipPos(double x)
{
    // Pixels from the row's left edge; zero or less hides the hover line.
    m_tipX = x;
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    Q_UNUSED(index);
    return QSize(option.rect.width(), kRowHeight);
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!m_channel || !m_records) {
        UiLog(3, "UI/playback_timelinedelegate", __LINE__,
              QStringLiteral("Invalid param (pChn: %1, pRec: %2)")
                  .arg(reinterpret_cast<quintptr>(m_channel), 0, 16)
                  .arg(reinterpret_cast<quintptr>(m_records), 0, 16));
        return;
    }
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // The span is a divisor below.
    if (m_span <= 0)
        return;

    const QRect& r = option.rect;
    const int L = r.left();
    const int R = r.right();
    const int T = r.top();
    const int B = r.bottom();
    const int w = R - L + 1;
    const int row = index.row();
    const bool played = row == m_currentRow;

    painter->save();
    const QRect bar(QPoint(L, T), QPoint(R, B - 8));
    painter->fillRect(bar, styleColor(played ? kColorPlayedBar : kColorBar));
    painter->setPen(QPen(styleColor(played ? kColorPlayedTop : kColorTop), played ? 2 : 1));
    painter->drawLine(L, T + 1, R, T + 1);
    painter->fillRect(QRect(QPoint(L, B - 7), QPoint(R, B)), styleColor(kColorGap));

    const int top = T + 1;
    const int bottom = B - 8;
    const double left = double(m_centre - m_span / 2);
    // With a span of 86400 centred on 43200 and a row 864 wide from L 0, time 3600 lands on pixel
    // 36.
    auto xOf = [&](double t) { return static_cast<int>((t - left) / double(m_span) * w + L); };

    // Recordings of the row's source.
    const RECORD_SRC_E source = TimelineView::RowToRecordSource(row);
    // A const lookup, so a source without recordings adds no empty entry to the form's map.
    const auto found = m_records->constFind(source);
    if (found != m_records->constEnd()) {
        for (const CRecordBean& rec : found.value()) {
            if (rec.begin == -1 || rec.end == -1)
                continue;
            const int x1 = xOf(rec.begin);
            if (x1 > R)
                continue;
            // The end second belongs to the recording, so its right edge is the start of the next
            // second.
            const int x2 = xOf(double(rec.end) + 1);
            if (x2 < L)
                continue;
            // Keeps a short recording visible by widening it leftwards to five pixels: x1 100 and
            // x2 102 fill 97 to 101.
            int a = x2 - x1 > 5 ? x1 : x2 - 5;
            int b = x2 - 1;
            if (a <= L)
                a = L + 1;
            if (b >= R)
                b = R - 1;
            painter->fillRect(QRect(QPoint(a, top), QPoint(b, bottom)),
                              styleColor(ColorIdOfType(rec.type)));
        }
    }

    // The lock being shown, from its start to its end (or to the play
    // position while it is being marked).
    if (row == 0 && m_lockStart && m_lockEnd && m_playPos && *m_lockStart > 0 && *m_playPos > 0) {
        int from = *m_lockStart;
        int to = *m_lockEnd > 0 ? *m_lockEnd : *m_playPos;
        // The play position may lie before the start, hence the swap.
        if (from > to)
            std::swap(from, to);
        const int x1 = xOf(from);
        const int x2 = xOf(to);
        if (x1 < R && x2 > L) {
            // Clipped to the row, and one pixel short at the right and bottom because drawRect()
            // with a one-pixel pen reaches one pixel past the rectangle.
            const QRect span(QPoint(L < x1 ? x1 : L + 1, top),
                             QPoint((x2 < R ? x2 : R - 1) - 1, bottom - 1));
            painter->fillRect(span, styleColor(kColorLockFill));
            painter->setPen(QPen(styleColor(kColorLockOutline), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(span);
        }
    }

    if (row == 0) {
        // A missing tag list is logged but doesn't stop the painting, unlike a missing channel or
        // record map.
        if (!m_tags) {
            UiLog(3, "UI/playback_timelinedelegate", __LINE__,
                  QStringLiteral("pRecTagMap is null"));
        } else {
            for (const CPlaybackTagInfo& tag : *m_tags) {
                if (tag.nTime == -1)
                    continue;
                painter->fillRect(QRect(xOf(tag.nTime), top, 1, bottom - top + 1),
                                  styleColor(kColorTag));
            }
        }
    }

    // The clip being marked, from its start to the play position.
    if (played && m_clipBegin && m_playPos && *m_clipBegin > 0 && *m_playPos > 0) {
        int from = *m_clipBegin;
        int to = *m_playPos;
        if (from > to)
            std::swap(from, to);
        const int x1 = xOf(from);
        const int x2 = xOf(to);
        if (x1 < R && x2 > L) {
            const QRect span(QPoint(L < x1 ? x1 : L + 1, top + 1),
                             QPoint((x2 < R ? x2 : R - 1) - 1, bottom - 1));
            painter->fillRect(span, styleColor(kColorClipFill));
            painter->setPen(QPen(styleColor(kColorLockFill), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(span);
        }
    }

    // Drawn in each row at full height, through the gap, so the pieces in adjoining rows meet in
    // one line.
    if (m_playPos && *m_playPos != -1) {
        const int X = static_cast<int>(L + w * (*m_playPos - left) / double(m_span) + 1.0);
        if (X > L && X < R) {
            painter->setPen(QPen(styleColor(kColorPlayLine), 2));
            painter->drawLine(X, B, X, T);
        }
    }
    if (m_tipX > 0 && m_tipX < w) {
        const int X = static_cast<int>(L + m_tipX);
        painter->setPen(QPen(styleColor(kColorPlayLine), 1));
        painter->drawLine(X, B, X, T);
    }
    // Pairs with the save() above; a return added between them would leave the painter's state
    // changed.
    painter->restore();
}

#include "moc_playback_timeline_delegate.cpp"
