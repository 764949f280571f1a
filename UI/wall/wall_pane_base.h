#pragma once

// The widget base of the rectangles that lie on the wall canvas: decoder
// windows and virtual LEDs. It keeps the rectangle in wall positions and as
// canvas pixels, lets the operator move it with the left button and resize
// it by its edges and corners inside the drawn wall, and reports the new
// rectangle in wall positions when the drag ends. It never converts
// coordinates itself: the canvas answers every conversion signal during the
// emission (direct connection), so a new wall takes effect at once.

#include "svc_beans_wall.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class WallGeometry;

class WallPaneBase : public QWidget
{
    Q_OBJECT
public:
    // Edge or corner under the pointer.
    enum Edge {
        EdgeTop = 0,
        EdgeBottom = 1,
        EdgeLeft = 2,
        EdgeRight = 3,
        EdgeTopLeft = 4,
        EdgeBottomLeft = 5,
        EdgeBottomRight = 6,
        EdgeTopRight = 7,
        EdgeInside = 8,
    };

    // geometry is the canvas's, read at every use (null outside a canvas,
    // where nothing is placed); scene is the parent canvas.
    WallPaneBase(const WallGeometry* geometry, QWidget* scene);
    // A rectangle on a widget that is no wall canvas: the extent in
    // positions is read through the two pointers at every use.
    WallPaneBase(int* extentX, int* extentY, QWidget* scene);

    // Places the pane at a rectangle in wall positions; nothing while the
    // canvas has no wall.
    void SetPos(const QRect& pos);
    // SetPos with the stored position, after the canvas was resized.
    void ApplyPos();
    void SetLocked(bool locked);
    bool IsLocked() const { return m_locked; }
    QWidget* GetScene() const { return m_scene; }
    QRect PosRect() const { return m_posRect; }
    QRect PixelRect() const { return m_pixelRect; }
    int EdgeCode() const { return m_edge; }

signals:
    // The new position at the end of a drag that changed it.
    void pane_moved(QRect& pos);
    void convert_screen_2_pos_x(const int& x, qint32& pos);
    void convert_screen_2_pos_y(const int& y, qint32& pos);
    void convert_pos_2_screen(const QRect& pos, QRect& px);
    void convert_pos_2_pixel(const QRect& pos, QRect& px);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    const WallGeometry* Geometry() const { return m_geometry; }
    int ExtentX() const;
    int ExtentY() const;

private:
    void TrackEdge(const QPoint& global);
    void DragMove(const QPoint& global);
    void DragResize(const QPoint& global);
    // The size of the wall drawn on the canvas; the canvas's own size when
    // the parent is no wall canvas.
    QSize DrawnWall() const;
    int ToPosX(int x);
    int ToPosY(int y);
    // The "Selected window always on top" setting.
    static bool RaiseOnPress();

    bool m_pressed = false;
    QPoint m_pressOffset;
    int m_edge = EdgeInside;
    bool m_locked = false;
    bool m_moved = false;
    QRect m_posRect;
    QRect m_pixelRect;
    const WallGeometry* m_geometry = nullptr;
    int* m_extentX = nullptr;
    int* m_extentY = nullptr;
    QWidget* m_scene = nullptr;
};
