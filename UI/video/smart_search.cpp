/*
 * Keeps the cell grid of a smart search and turns mouse presses and releases on a pane into cell
 * changes. SmartAreaLayer passes the mouse and pane resizes to CSmartSearch, which edits m_area
 * and hands the whole grid to the library through SendArea(). A press flips one cell in memory,
 * and the release spreads that cell's value over the spanned block and sends it. Calls to the
 * library need the handle that SetPane() stores.
 */
#include "video/smart_search.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_play_status_bean.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"

#include "service_manager.h"
#include "svc_smart_area.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointF>

#include <algorithm>

SmartAreaLayer::SmartAreaLayer(CSmartSearch* drawer, QWidget* pane)
    : QWidget(pane)
    , m_drawer(drawer)
{
    setObjectName(QStringLiteral("SmartAreaLayer"));
    // Not translucent: over the pane's native video window the layer is
    // native too, and a translucent native child cannot take the backing
    // store's pictures (X errors, a black pane). Without a background of its
    // own it shows the video and the areas drawn on it.
    setMouseTracking(false);
    setGeometry(pane->rect());
    // The layer is not in a Qt layout, so it watches the pane's resize events to keep covering it.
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

void SmartAreaLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        m_drawer->OnMousePress(event->pos());
}

void SmartAreaLayer::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held buttons are tested instead.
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
    // The layer keeps a plain pointer to this drawer and must not outlive it.
    delete m_layer;
}

void CSmartSearch::SendArea()
{
    if (!m_hWnd)
        return;
    static_assert(sizeof(N_BOOL) == sizeof(int) && kCells == SVC_SMART_CELLS,
                  "the grid is handed over as the library's cell array");
    // The library takes a reference to an int array of fixed length; the assertion above stops the
    // build if the cell size or count no longer fits this cast.
    auto& cells = *reinterpret_cast<int(*)[SVC_SMART_CELLS]>(m_area.data());
    CServiceManager* library = CServiceManager::GetInstance();
    library->AvSetSmartPaneStatus(m_hWnd, cells);
    library->AvSetSmartArea(m_hWnd, m_enabled ? 1 : 0, cells);
}

void CSmartSearch::SetPane(VideoPlayStatusBean* status, QWidget* pane)
{
    delete m_layer;
    m_layer = nullptr;
    // The old handle is cleared in the library before m_hWnd is overwritten, since afterwards
    // nothing here knows it.
    if (m_hWnd)
        CServiceManager::GetInstance()->AvClearSmartArea(m_hWnd);
    m_hWnd = nullptr;
    m_status = status;
    if (status && pane) {
        auto* video = qobject_cast<VideoPlay*>(pane);
        m_hWnd = video ? video->GetHwnd() : reinterpret_cast<N_HWND>(pane->winId());
        m_layer = new SmartAreaLayer(this, pane);
        // Comes after m_hWnd is set, because the library hears of the rectangle only when there is
        // a handle.
        SetPaneRect(QRect(0, 0, pane->width(), pane->height()));
        m_layer->setVisible(m_enabled);
        SendArea();
    }
}

void CSmartSearch::SetPaneRect(const QRect& rect)
{
    m_paneRect = rect;
    // Rounded half up; a pane narrower than 11 or lower than 9 pixels would
    // give 0 and a division by zero at the next click.
    m_cellWidth = std::max(1, int(rect.width() / double(kColumns) + 0.5));
    m_cellHeight = std::max(1, int(rect.height() / double(kRows) + 0.5));
    if (m_hWnd && rect.isValid())
        CServiceManager::GetInstance()->AvCirSmartPaneCoord(m_hWnd, rect);
}

void CSmartSearch::SetEnabled(bool on)
{
    m_enabled = on;
    if (m_layer) {
        m_layer->setVisible(on);
        // Raised above the pane's other children, which would otherwise take the mouse.
        if (on)
            m_layer->raise();
    }
    if (m_hWnd) {
        CServiceManager::GetInstance()->AvSetSmartAreaStatus(m_hWnd, on ? 1 : 0);
        SendArea();
    }
}

void CSmartSearch::UpdateVideoAreaStatus()
{
    if (!m_hWnd)
        return;
    CServiceManager* library = CServiceManager::GetInstance();
    // A pane the library no longer knows is reported, not drawn on.
    tagVideoAreaStatus current = VIDEO_AREA_NORMAL;
    if (const int rc = library->AvGetVideoAreaStatus(m_hWnd, current)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    const int mouse = m_status ? m_status->status.nMouseMode : VIDEO_AREA_NORMAL;
    const bool draw = m_enabled && mouse != VIDEO_AREA_ZOOM_ON && mouse != VIDEO_AREA_ZOOMED;
    // Set whatever it was: an area enabled twice stays in drawing.
    library->AvSetVideoAreaStatus(m_hWnd, draw ? VIDEO_AREA_SMART_DRAW : VIDEO_AREA_NORMAL);
}

void CSmartSearch::OpenDrawing(bool open)
{
    if (open)
        SendArea();
    emit smartarea_draw(open);
}

void CSmartSearch::FillArea(bool value)
{
    m_area.fill(value ? 1 : 0);
    SendArea();
    emit area_changed();
}

void CSmartSearch::OnMousePress(QPoint p)
{
    // Noted even when nothing plays, as the release measures its block from this point.
    m_press = p;
    if (!m_status || m_status->status.lChnId == -1 || m_status->status.nPlaying == 0)
        return;
    // A negative coordinate becomes a huge unsigned number and fails the range test below, whereas
    // signed division would turn -5 into row 0. With 20 by 20 pixel cells, a press at (45, 30)
    // gives column 2, row 1 and cell 1 * 22 + 2 = 24.
    const unsigned row = unsigned(p.y()) / unsigned(m_cellHeight);
    const unsigned column = unsigned(p.x()) / unsigned(m_cellWidth);
    if (row < unsigned(kRows) && column < unsigned(kColumns)) {
        N_BOOL& cell = m_area[row * kColumns + column];
        cell = cell == 0 ? 1 : 0;
    }
    if (m_hWnd)
        CServiceManager::GetInstance()->AvMouseLBtnDown(m_hWnd, QPointF(p));
}

void CSmartSearch::OnMouseMove(QPoint p)
{
    m_move = p;
    if (m_hWnd && m_enabled)
        CServiceManager::GetInstance()->AvMouseMove(m_hWnd, QPointF(p));
}

void CSmartSearch::OnMouseRelease(QPoint p)
{
    if (m_hWnd)
        CServiceManager::GetInstance()->AvMouseLBtnUp(m_hWnd, QPointF(p));
    // An unset rectangle has its right edge at -1; std::clamp needs an upper bound that is not
    // below the lower one.
    const int right = std::max(0, m_paneRect.right());
    const int bottom = std::max(0, m_paneRect.bottom());
    const QPoint end(std::clamp(p.x(), 0, right), std::clamp(p.y(), 0, bottom));
    // Rounded cells may not fill the pane: 450 pixels give 22 cells of 20, so x = 445 falls in
    // column 22 and is held at 21.
    auto rowOf = [this](int y) { return std::min(kRows - 1, std::max(0, y) / m_cellHeight); };
    auto colOf = [this](int x) { return std::min(kColumns - 1, std::max(0, x) / m_cellWidth); };
    const int r0 = rowOf(m_press.y());
    const int c0 = colOf(m_press.x());
    const int r1 = rowOf(end.y());
    const int c1 = colOf(end.x());
    // Read after the press has flipped this cell, so it is the new state. From cell (1, 2) to cell
    // (3, 5) the loops set 3 * 4 = 12 cells, and a drag to the left or upwards works the same
    // through min and max.
    const N_BOOL value = m_area[size_t(r0 * kColumns + c0)];
    for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
        for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
            m_area[size_t(r * kColumns + c)] = value;
    SendArea();
    emit area_changed();
}

#include "moc_smart_search.cpp"
