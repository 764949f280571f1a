#include "wall/wall_pane_base.h"

#include "common/client_log.h"
#include "common/service.h"
#include "wall/wall_geometry.h"

#include "svc_sys_config.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

WallPaneBase::WallPaneBase(const WallGeometry* geometry, QWidget* scene)
    : QWidget(scene)
    , m_geometry(geometry)
    , m_scene(scene)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallPaneBase"));
    resize(400, 300);
}

WallPaneBase::WallPaneBase(int* extentX, int* extentY, QWidget* scene)
    : WallPaneBase(static_cast<const WallGeometry*>(nullptr), scene)
{
    m_extentX = extentX;
    m_extentY = extentY;
}

int WallPaneBase::ExtentX() const
{
    if (m_geometry)
        return m_geometry->ExtentX();
    return m_extentX ? *m_extentX : 0;
}

int WallPaneBase::ExtentY() const
{
    if (m_geometry)
        return m_geometry->ExtentY();
    return m_extentY ? *m_extentY : 0;
}

void WallPaneBase::SetPos(const QRect& pos)
{
    const int ex = ExtentX();
    const int ey = ExtentY();
    if (ex == 0 || ey == 0) {
        UiLog(4, "wall_panebase", __LINE__, QStringLiteral("Invalid param: %1 %2").arg(ex).arg(ey));
        return;
    }
    m_posRect = pos;
    QRect px;
    emit convert_pos_2_screen(pos, px);
    m_pixelRect = px;
    setGeometry(px);
}

void WallPaneBase::ApplyPos()
{
    SetPos(m_posRect);
}

void WallPaneBase::SetLocked(bool locked)
{
    m_locked = locked;
    if (locked && !m_pressed) {
        m_edge = EdgeInside;
        setCursor(Qt::ArrowCursor);
    }
}

bool WallPaneBase::RaiseOnPress()
{
    CWallParam param;
    if (svc()->GetSysConfig(SysConfigId::WALL, &param) != 0)
        return false;
    return param.selectedWindowOnTop != 0;
}

QSize WallPaneBase::DrawnWall() const
{
    if (m_geometry)
        return QSize(m_geometry->DrawWidth(), m_geometry->DrawHeight());
    return m_scene ? m_scene->size() : QSize();
}

int WallPaneBase::ToPosX(int x)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_x(x, pos);
    return pos;
}

int WallPaneBase::ToPosY(int y)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_y(y, pos);
    return pos;
}

void WallPaneBase::TrackEdge(const QPoint& global)
{
    if (m_locked)
        return;
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    const bool left = tl.x() <= global.x() && global.x() <= tl.x() + 2;
    const bool right = br.x() - 2 <= global.x() && global.x() <= br.x();
    const bool top = tl.y() <= global.y() && global.y() <= tl.y() + 2;
    const bool bottom = br.y() - 2 <= global.y() && global.y() <= br.y();
    if (top && left) {
        m_edge = EdgeTopLeft;
        setCursor(Qt::SizeFDiagCursor);
    } else if (bottom && right) {
        m_edge = EdgeBottomRight;
        setCursor(Qt::SizeFDiagCursor);
    } else if (bottom && left) {
        m_edge = EdgeBottomLeft;
        setCursor(Qt::SizeBDiagCursor);
    } else if (top && right) {
        m_edge = EdgeTopRight;
        setCursor(Qt::SizeBDiagCursor);
    } else if (left) {
        m_edge = EdgeLeft;
        setCursor(Qt::SizeHorCursor);
    } else if (right) {
        m_edge = EdgeRight;
        setCursor(Qt::SizeHorCursor);
    } else if (top) {
        m_edge = EdgeTop;
        setCursor(Qt::SizeVerCursor);
    } else if (bottom) {
        m_edge = EdgeBottom;
        setCursor(Qt::SizeVerCursor);
    } else {
        m_edge = EdgeInside;
        setCursor(Qt::ArrowCursor);
    }
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // A right press never reaches the canvas, where it would start
        // drawing a new window under this one.
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (m_locked)
        return;
    m_pressed = true;
    m_moved = false;
    if (m_edge != EdgeInside)
        return;
    if (RaiseOnPress())
        raise();
    m_pressOffset = event->globalPos() - frameGeometry().topLeft();
}

void WallPaneBase::DragMove(const QPoint& global)
{
    m_moved = true;
    QPoint at = global - m_pressOffset;
    const QSize wall = DrawnWall();
    if (at.x() < 0)
        at.setX(0);
    else if (at.x() + width() > wall.width())
        at.setX(wall.width() - width());
    if (at.y() < 0)
        at.setY(0);
    else if (at.y() + height() > wall.height())
        at.setY(wall.height() - height());
    move(at);
}

void WallPaneBase::DragResize(const QPoint& global)
{
    m_moved = true;
    QRect r = geometry();
    const QPoint br = r.bottomRight();
    const QPoint c = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    const bool top = m_edge == EdgeTop || m_edge == EdgeTopLeft || m_edge == EdgeTopRight;
    const bool bottom = m_edge == EdgeBottom || m_edge == EdgeBottomLeft
                        || m_edge == EdgeBottomRight;
    const bool left = m_edge == EdgeLeft || m_edge == EdgeTopLeft || m_edge == EdgeBottomLeft;
    const bool right = m_edge == EdgeRight || m_edge == EdgeBottomRight || m_edge == EdgeTopRight;
    if (top && br.y() - c.y() > minimumHeight())
        r.setTop(c.y());
    if (bottom)
        r.setBottom(c.y() - 1);
    if (left && br.x() - c.x() > minimumWidth())
        r.setLeft(c.x());
    if (right)
        r.setRight(c.x() - 1);
    const QSize wall = DrawnWall();
    if (r.left() < 0)
        r.setLeft(0);
    else if (r.right() > wall.width())
        r.setRight(wall.width());
    if (r.top() < 0)
        r.setTop(0);
    else if (r.bottom() > wall.height())
        r.setBottom(wall.height());
    setGeometry(r);
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPos();
    if (!m_pressed) {
        TrackEdge(global);
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_locked)
        return;
    if (m_edge == EdgeInside)
        DragMove(global);
    else
        DragResize(global);
    event->accept();
}

void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    m_pressed = false;
    const QPoint tl = geometry().topLeft();
    const QPoint br = geometry().bottomRight();
    QRect p = m_posRect;
    if (wasPressed && m_edge != EdgeInside) {
        switch (m_edge) {
        case EdgeTop: p.setTop(ToPosY(tl.y())); break;
        case EdgeBottom: p.setBottom(ToPosY(br.y())); break;
        case EdgeLeft: p.setLeft(ToPosX(tl.x())); break;
        case EdgeRight: p.setRight(ToPosX(br.x())); break;
        case EdgeTopLeft:
            p.setLeft(ToPosX(tl.x()));
            p.setTop(ToPosY(tl.y()));
            break;
        case EdgeBottomLeft:
            p.setLeft(ToPosX(tl.x()));
            p.setBottom(ToPosY(br.y()));
            break;
        case EdgeBottomRight:
            p.setRight(ToPosX(br.x()));
            p.setBottom(ToPosY(br.y()));
            break;
        case EdgeTopRight:
            p.setRight(ToPosX(br.x()));
            p.setTop(ToPosY(tl.y()));
            break;
        default: break;
        }
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_edge = EdgeInside;
    } else if (wasPressed && m_moved) {
        const QRect old = m_posRect;
        const int x1 = ToPosX(tl.x());
        const int y1 = ToPosY(tl.y());
        if (m_geometry && m_geometry->IsSmallPitch()) {
            // The screens differ in size: both corners are converted.
            p = QRect(QPoint(x1, y1), QPoint(ToPosX(br.x()), ToPosY(br.y())));
        } else {
            // The size in positions stays exactly what it was, whatever the
            // pixel rounding.
            p = QRect(QPoint(x1, y1),
                      QPoint(old.right() + (x1 - old.left()), old.bottom() + (y1 - old.top())));
        }
    }
    if (!m_locked && m_moved && wasPressed) {
        const int ex = ExtentX();
        const int ey = ExtentY();
        int x1 = p.left();
        int x2 = p.right();
        if (x1 < 0) {
            x2 = std::min(ex, x2 - x1 + 1);
            x1 = 0;
        } else if (x2 > ex) {
            x1 = std::max(0, ex - (x2 - x1) - 1);
            x2 = ex;
        }
        int y1 = p.top();
        int y2 = p.bottom();
        if (y1 < 0) {
            y2 = std::min(ey, y2 - y1 + 1);
            y1 = 0;
        } else if (y2 > ey) {
            y1 = std::max(0, ey - (y2 - y1) - 1);
            y2 = ey;
        }
        p = QRect(QPoint(x1, y1), QPoint(x2, y2));
        m_moved = false;
        if (p != m_posRect) {
            // The receiver may rebuild the canvas and delete this pane.
            QPointer<WallPaneBase> self(this);
            emit pane_moved(p);
            if (!self)
                return;
        }
    }
    if (RaiseOnPress())
        raise();
}

#include "moc_wall_pane_base.cpp"
