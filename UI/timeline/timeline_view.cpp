/*
 * Shows the record rows as a table and turns mouse input into signals about a time and a record
 * source. The header converts between x positions and times: a mouse move stores the tip position
 * there, and clicks and the hover timer read the time back from it. The painter gets the visible
 * span from the header whenever that changes. The model holds only the table's shape and passes
 * the record pointers to the view, which reads them without owning them.
 */
#include "timeline/timeline_view.h"

#include "common/client_log.h"
#include "timeline/playback_timeline_delegate.h"
#include "timeline/timeline_view_header.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QWheelEvent>

TimelineView::TimelineView(QWidget* parent)
    : QTableView(parent)
{
    // Registers the types so that signals carrying them can also go through queued connections.
    qRegisterMetaType<CPlaybackLockInfo*>();
    qRegisterMetaType<RECORD_SRC_E>();
    m_painter = new PlayBackTimelineDelegate(this);
    setItemDelegate(m_painter);
    m_header = new TimeLineViewHeader(this);
    setHorizontalHeader(m_header);

    verticalHeader()->setDefaultSectionSize(PlayBackTimelineDelegate::kRowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    m_header->setVisible(true);
    m_header->setHighlightSections(false);
    m_header->setDefaultAlignment(Qt::AlignLeft);
    m_header->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would arrive only while a button is held, and the time tip and
    // hover preview depend on them.
    setMouseTracking(true);

    m_hoverTimer.setInterval(kHoverMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &TimelineView::OnTimeOut);
    connect(m_header, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_header, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    connect(m_header, &TimeLineViewHeader::sigtimeTip, m_painter,
            &PlayBackTimelineDelegate::GettimeTipPos);
    connect(m_header, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
    // Gives the painter its first span directly, since timeLineChanged reports only later changes.
    m_painter->SetVisibleSpan(static_cast<qint64>(m_header->centre()), m_header->span());
}

// The inverse of RecordSourceToRow; the two switches must be changed together. Row 0 and any
// unlisted row mean the centre, just as an unlisted source maps to row 0.
RECORD_SRC_E TimelineView::RowToRecordSource(int row)
{
    switch (row) {
    case 1: return RECORD_SRC_DEVICE;
    case 2: return RECORD_SRC_BACKUP;
    case 3: return RECORD_SRC_LOCAL;
    default: return RECORD_SRC_CENTER;
    }
}

int TimelineView::RecordSourceToRow(RECORD_SRC_E source)
{
    switch (source) {
    case RECORD_SRC_DEVICE: return 1;
    case RECORD_SRC_BACKUP: return 2;
    case RECORD_SRC_LOCAL: return 3;
    default: return 0;
    }
}

void TimelineView::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playPos,
                           int* clipBegin)
{
    if (!m_painter) {
        UiLog(4, "UI/playback_timelineform", __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    // Only the addresses are kept, so later changes to the owner's data show up at the next
    // repaint, and the data has to outlive its use here.
    m_painter->SetData(records, channel, playPos, clipBegin);
    m_records = records;
    m_channel = channel;
    m_playPos = playPos;
    Repaint();
}

void TimelineView::Repaint()
{
    viewport()->update();
}

void TimelineView::onTimeLineChanged(long centre, long span)
{
    m_painter->SetVisibleSpan(centre, span);
    Repaint();
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (!m_painter) {
        UiLog(4, "UI/playback_timelineform", __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->localPos().toPoint());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    Repaint();
    // The time comes from the header's tip position, which mouseMoveEvent keeps under the pointer,
    // and not from the press itself. Left and right buttons both ask for playback.
    emit playRecordView(m_header->GetTipTime(), RowToRecordSource(index.row()));
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    m_header->SetTipX(pos.x());
    m_header->viewport()->update();
    // Restarting on every move means the timer fires only once the pointer has rested for
    // kHoverMs.
    m_hoverTimer.stop();
    m_hoverTimer.start(kHoverMs);
    Repaint();
    m_hoverGlobalPos = mapToGlobal(QPoint(pos.x(), y()));
    m_hoverSource = RowToRecordSource(index.row());
    // Any move over a row takes the preview away; OnTimeOut brings it back after the next rest.
    emit play_record_view_hide();
    QTableView::mouseMoveEvent(event);
}

void TimelineView::OnTimeOut()
{
    if (!m_records)
        return;
    const int t = m_header->GetTipTime();
    const auto found = m_records->constFind(m_hoverSource);
    if (found == m_records->constEnd())
        return;
    for (const CRecordBean& rec : found.value()) {
        // Both ends count, so a record from 100 to 200 matches at 100 and at 200. The first match
        // wins, and over a gap no preview is requested.
        if (rec.begin <= t && t <= rec.end) {
            emit play_record_view_change(m_hoverGlobalPos);
            emit play_record_view_zoom(t, m_hoverSource);
            return;
        }
    }
}

void TimelineView::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    m_header->SetTipX(-1);
    Repaint();
    // A timer left running would open a preview after the pointer has gone.
    if (m_hoverTimer.isActive())
        m_hoverTimer.stop();
    emit play_record_view_hide();
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms instead of scrolling: the direction is sent out, and the event is accepted
    // so that no parent widget scrolls with it.
    emit time_line_change(event->angleDelta().y() > 0);
    event->accept();
    Repaint();
}

void TimelineView::OnHeaderClicked()
{
    const int t = m_header->GetTipTime();
    if (!m_locks) {
        UiLog(4, "UI/playback_timelineform", __LINE__, QStringLiteral("pLockList is null"));
        return;
    }
    // The hit range scales with the zoom. At 3600 seconds per division it is 720 either way, so a
    // lock beginning at 7200 is hit from 6480 to 7920.
    const qint64 tolerance = m_header->SecondsPerDivision() / 5;
    for (CPlaybackLockInfo& lock : *m_locks) {
        if (lock.nBegin - tolerance <= t && t <= lock.nBegin + tolerance) {
            // Points into the list itself, so the pointer holds only until the list is changed. If
            // several locks are in range, the first in the list is taken.
            emit show_lock(&lock);
            return;
        }
    }
    // Null reports a click that hit no lock.
    emit show_lock(nullptr);
}

RecordResultModel::RecordResultModel(TimelineView* view, QMap<RECORD_SRC_E, RECORD_LIST>* records,
                                     CHN_ID* channel, int* playPos, int* clipBegin, QObject* parent)
    : ModelEx(nullptr, parent)
    , m_records(records)
    , m_channel(channel)
{
    if (view)
        view->SetData(records, channel, playPos, clipBegin);
    m_headerLabels << QString();
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: the rows belong to the root, and a valid parent has no children.
    return parent.isValid() ? 0 : TimelineView::kRows;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool RecordResultModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value);
    Q_UNUSED(role);
    // Stores nothing; the result only tells whether the index is a usable one. The records change
    // through the shared pointers instead.
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model();
}

#include "moc_timeline_view.cpp"
