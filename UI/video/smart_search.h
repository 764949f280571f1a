#pragma once

// The motion-search area of the playback page's smart search: a grid of 22
// columns by 18 rows over the picture of the pane it is bound to, each cell inside (1) or outside
// (0) the searched area. A click flips one cell; a drag paints the spanned
// block with the new state of the cell where it started. The library draws
// the grid and the drag into the pane's video from what the drawer hands it;
// a transparent layer over the pane only takes the mouse while drawing is on.

#include "svc_types.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>

class VideoPlayStatusBean;
class CSmartSearch;

// The transparent layer over the pane that hands the mouse to the drawer.
class SmartAreaLayer : public QWidget
{
    Q_OBJECT
public:
    SmartAreaLayer(CSmartSearch* drawer, QWidget* pane);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSmartSearch* m_drawer = nullptr;
};

class CSmartSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kColumns = 22;
    static constexpr int kRows = 18;
    static constexpr int kCells = kColumns * kRows;

    explicit CSmartSearch(QObject* parent = nullptr);
    ~CSmartSearch() override;

    // Binds the drawer to a pane (null status or pane: detached).
    void SetPane(VideoPlayStatusBean* status, QWidget* pane);
    // Pane coordinates; a pane too small for the grid gets 1-pixel cells.
    void SetPaneRect(const QRect& rect);
    void SetEnabled(bool on);
    bool IsEnabled() const { return m_enabled; }
    // Puts the pane's mouse into area drawing while the area is enabled and
    // the picture is not digitally zoomed, else back to normal.
    void UpdateVideoAreaStatus();
    void OpenDrawing(bool open);
    void FillArea(bool value);
    const std::array<N_BOOL, kCells>& GetArea() const { return m_area; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    SmartAreaLayer* Layer() const { return m_layer; }
    // The native handle of the pane's video, where the library draws.
    N_HWND Hwnd() const { return m_hWnd; }

    void OnMousePress(QPoint p);
    void OnMouseMove(QPoint p);
    void OnMouseRelease(QPoint p);

signals:
    void smartarea_draw(bool open);
    void area_changed();

private:
    // Hands the cells to the library, which redraws the grid with them.
    void SendArea();

    N_HWND m_hWnd = nullptr;
    bool m_enabled = false;
    QRect m_paneRect;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    QPoint m_press;
    QPoint m_move;
    std::array<N_BOOL, kCells> m_area;
    VideoPlayStatusBean* m_status = nullptr; // the pane's
    SmartAreaLayer* m_layer = nullptr;       // a child of the pane
};
