/*
 * Lets the user mark cells of a grid laid over a video pane. The layer widget covers the pane,
 * paints the grid and passes mouse points to the drawer, which holds the cells, the cell size and
 * the current pane. A press flips the cell under the mouse, and the release copies that cell's
 * value over the rectangle between the two points, so the first cell decides whether a drag marks
 * or clears. SetPane creates the layer, and until then there is nothing to show or click.
 */
#include "playback/smart_search.h"

#include "video/video_play_status_bean.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SmartAreaLayer::SmartAreaLayer(CSmartSearch* drawer, QWidget* pane)
    : QWidget(pane)
    , m_drawer(drawer)
{
    setObjectName(QStringLiteral("SmartAreaLayer"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(false);
    setGeometry(pane->rect());
    // The pane has no layout entry for the layer, so its resize events are watched to keep both
    // the same size.
    pane->installEventFilter(this);
    hide();
}

bool SmartAreaLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        m_drawer->SetPaneRect(QRect(0, 0, width(), height()));
    }
    return QWidget::eventFilter(watched, event);
}

void SmartAreaLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int cw = m_drawer->CellWidth();
    const int ch = m_drawer->CellHeight();
    const auto& area = m_drawer->GetArea();
    painter.setPen(QColor(255, 255, 255, 60));
    for (int r = 0; r < CSmartSearch::kRows; ++r) {
        for (int c = 0; c < CSmartSearch::kColumns; ++c) {
            const QRect cell(c * cw, r * ch, cw, ch);
            // Cells are stored row by row, so the index is row times columns plus column.
            if (area[size_t(r * CSmartSearch::kColumns + c)])
                painter.fillRect(cell, QColor(224, 48, 48, 70));
            // drawRect paints an outline one pixel wider and higher than its rectangle, hence the
            // adjustment.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

void SmartAreaLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        m_drawer->OnMousePress(event->pos());
}

void SmartAreaLayer::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is always NoButton; the held buttons are in buttons().
    if (event->buttons() & Qt::LeftButton)
        m_drawer->OnMouseMove(event->pos());
}

void SmartAreaLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        m_drawer->OnMouseRelease(event->pos());
}

CSmartSearch::CSmartSearch(QObject* parent)
    : QObject(parent)
{
    m_area.fill(1);
}

CSmartSearch::~CSmartSearch()
{
    delete m_layer;
}

void CSmartSearch::SetPane(VideoPlayStatusBean* status, QWidget* pane)
{
    // Removing the old layer first keeps it to one at a time. The marked cells are left alone and
    // carry over to the next pane.
    delete m_layer;
    m_layer = nullptr;
    m_status = status;
    if (status && pane) {
        m_layer = new SmartAreaLayer(this, pane);
        SetPaneRect(QRect(0, 0, pane->width(), pane->height()));
        m_layer->setVisible(m_enabled);
    }
}

void CSmartSearch::SetPaneRect(const QRect& rect)
{
    m_paneRect = rect;
    // Rounded half up; a pane narrower than 11 or lower than 9 pixels would
    // give 0 and a division by zero at the next click.
    m_cellWidth = std::max(1, int(rect.width() / double(kColumns) + 0.5));
    m_cellHeight = std::max(1, int(rect.height() / double(kRows) + 0.5));
    if (m_layer)
        m_layer->update();
}

void CSmartSearch::SetEnabled(bool on)
{
    m_enabled = on;
    if (m_layer) {
        m_layer->setVisible(on);
        if (on)
            m_layer->raise();
    }
}

void CSmartSearch::OpenDrawing(bool open)
{
    if (open && m_layer)
        m_layer->update();
    emit smartarea_draw(open);
}

void CSmartSearch::FillArea(bool value)
{
    m_area.fill(value ? 1 : 0);
    if (m_layer)
        m_layer->update();
    emit area_changed();
}

void CSmartSearch::OnMousePress(QPoint p)
{
    // Stored before the early return, because OnMouseRelease takes its start cell from it even
    // when nothing was flipped.
    m_press = p;
    if (!m_status || m_status->status.lChnId == -1 || m_status->status.nPlaying == 0)
        return;
    // A negative coordinate turns into a huge unsigned number and fails the range check below, so
    // no separate test is needed.
    const unsigned row = unsigned(p.y()) / unsigned(m_cellHeight);
    const unsigned column = unsigned(p.x()) / unsigned(m_cellWidth);
    if (row < unsigned(kRows) && column < unsigned(kColumns)) {
        N_BOOL& cell = m_area[row * kColumns + column];
        cell = cell == 0 ? 1 : 0;
    }
}

void CSmartSearch::OnMouseMove(QPoint p)
{
    m_move = p;
}

void CSmartSearch::OnMouseRelease(QPoint p)
{
    // An empty pane has a right edge of -1, and std::clamp is undefined when its upper bound is
    // below the lower one.
    const int right = std::max(0, m_paneRect.right());
    const int bottom = std::max(0, m_paneRect.bottom());
    const QPoint end(std::clamp(p.x(), 0, right), std::clamp(p.y(), 0, bottom));
    // Cell sizes are rounded, so the grid can end before the pane does; a point in that leftover
    // strip counts as the last row or column.
    auto rowOf = [this](int y) { return std::min(kRows - 1, std::max(0, y) / m_cellHeight); };
    auto colOf = [this](int x) { return std::min(kColumns - 1, std::max(0, x) / m_cellWidth); };
    const int r0 = rowOf(m_press.y());
    const int c0 = colOf(m_press.x());
    const int r1 = rowOf(end.y());
    const int c1 = colOf(end.x());
    const N_BOOL value = m_area[size_t(r0 * kColumns + c0)];
    // Works for a drag in any direction: from row 5, column 2 to row 3, column 4 it fills rows 3
    // to 5 and columns 2 to 4.
    for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
        for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
            m_area[size_t(r * kColumns + c)] = value;
    if (m_layer)
        m_layer->update();
    emit area_changed();
}
