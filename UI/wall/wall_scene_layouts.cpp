/*
 * Lays out the windows of a canvas's wall as a set: splitting the wall into a grid, checking one
 * window's new split, and numbering windows by place. The class keeps no state besides the canvas,
 * which supplies the wall, the decoder's limits, the geometry and the windows. A split runs from a
 * layout code or an operator's grid to cells, then to canvas pixels, then to wall positions, and
 * old windows are closed only once the new rectangles are ready. Canvas mode 2 skips the library
 * call when renumbering and the pane limit when checking a split.
 */
#include "wall/wall_scene_layouts.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "wall/custom_wall.h"
#include "wall/wall_cells.h"
#include "wall/wall_geometry.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"

#include "common/service.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Counts the cells of a window's own split; CanSetScreenLayout takes a count of 0 as a layout that
// cannot be used.
int wallLayoutsPaneCount(int layout)
{
    return WallPaneCells(layout).cells.size();
}

} // namespace

// The canvas is kept by reference, so it must outlive this object.
WallSceneLayouts::WallSceneLayouts(WallSceneContext& canvas)
    : m_canvas(canvas)
{}

// Sorts a copy of the window list and hands out the numbers 1, 2, 3 in that order. Windows at
// (left 500, top 0), (0, 0) and (0, 300) get 2, 1 and 3.
void WallSceneLayouts::SortWindowsByPos()
{
    if (m_canvas.Wall().nWallType == VIDEO_WALL_DC)
        return;
    m_canvas.SyncSceneWindows();
    QList<WallScreen*> order = m_canvas.Windows();
    // Tops are compared exactly, so a window at top 1, left 0 comes after one at top 0, left 5000.
    // The stable sort keeps windows with the same corner in their list order.
    std::stable_sort(order.begin(), order.end(), [](WallScreen* a, WallScreen* b) {
        const QRect ra = a->Window().rcPos;
        const QRect rb = b->Window().rcPos;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    int no = 1;
    for (WallScreen* w : order) {
        // The number is used up before either continue below, so a skipped or refused window does
        // not shift the numbers of those after it.
        const int wanted = no++;
        // Windows already numbered in place cost no library call.
        if (w->Window().nWndNo == wanted)
            continue;
        // In mode 2 the number changes in the window's record alone. Otherwise a copy goes to the
        // library first, and the record follows only when the library accepts it.
        if (m_canvas.CanvasMode() != 2) {
            CVideoWallSceneWndInfo info = w->Window();
            info.nWndNo = wanted;
            // A refused window keeps its number; the others go on.
            if (svc()->VideoWallEditSceneWnd(m_canvas.Wall().lWallId, info) != 0)
                continue;
        }
        w->Window().nWndNo = wanted;
        w->RefreshLayout();
    }
    m_canvas.SyncSceneWindows();
    m_canvas.RefreshSelection();
}

// Adds up the panes of the wall as if the window already had the new layout. With a limit of 16
// and windows of 4, 4 and 1 panes, giving the last one 9 panes makes 17 and is refused. A null
// window or a layout without cells is refused with no message.
bool WallSceneLayouts::CanSetScreenLayout(WallScreen* window, int layout)
{
    const int count = wallLayoutsPaneCount(layout);
    if (!window || count <= 0)
        return false;
    if (m_canvas.Capability().nMaxWnd > 0 && m_canvas.CanvasMode() != 2) {
        int panes = 0;
        for (WallScreen* o : qAsConst(m_canvas.Windows()))
            panes += o == window ? count : wallLayoutsPaneCount(o->Window().nLayout);
        if (panes > m_canvas.Capability().nMaxWnd) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(1, QCoreApplication::translate("WallScene", "No more windows allowed.")));
            return false;
        }
    }
    return true;
}

// Works out the largest grid the decoder allows and lets the operator choose within it. The two
// results are written only when the dialog is accepted, so the caller must not use them after
// false.
bool WallSceneLayouts::AskCustomGrid(int& rows, int& cols)
{
    const int minW = m_canvas.Capability().nMinWndWidth;
    const int minH = m_canvas.Capability().nMinWndHeight;
    int pw = 1;
    int ph = 1;
    // pw and ph are divisors below, so a format without a usable pixel size ends here.
    if (minW == 0 || minH == 0 || CCommonUtil::GetRealPixel(m_canvas.Wall().nVideoFmt, pw, ph) == 0
        || pw <= 0 || ph <= 0)
        return false;
    // The grid may not make a window smaller than the decoder can open.
    const long long minPosW = qMax(1LL, static_cast<long long>(minW) * WALL_SCREEN_UNITS / pw);
    // The product is formed in 64 bits so that it cannot overflow an int, and the floor of 1 keeps
    // the divisions below from dividing by zero. A minimum of 270 on a screen 1080 pixels high
    // gives a quarter of WALL_SCREEN_UNITS, so a wall three screens high allows about 12 rows.
    const long long minPosH = qMax(1LL, static_cast<long long>(minH) * WALL_SCREEN_UNITS / ph);
    int maxRows = int(m_canvas.Geometry().ExtentY() / minPosH);
    int maxCols = int(m_canvas.Geometry().ExtentX() / minPosW);
    // A limit of 0 is a decoder that reported none.
    if (m_canvas.Capability().nMaxWnd > 0) {
        // This caps each side alone: a limit of 16 still lets 16 rows and 16 columns through.
        // SplitByLayout checks their product.
        maxRows = qMin(maxRows, m_canvas.Capability().nMaxWnd);
        maxCols = qMin(maxCols, m_canvas.Capability().nMaxWnd);
    }
    CustomWall dlg(m_canvas.Wall().nRows, m_canvas.Wall().nCols, maxRows, maxCols,
                   m_canvas.Widget());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.GetRowCol(rows, cols);
    return true;
}

// Every check and the operator's dialog come before the old windows are closed, so a refusal or a
// cancel leaves the wall as it was.
void WallSceneLayouts::SplitByLayout(int layout)
{
    if (!m_canvas.HasWall())
        return;
    // A limit of 0 is a decoder that reported none.
    if (m_canvas.Capability().nMaxWnd > 0
        && CCommonUtil::GetWndCountByViewLayout(layout) > m_canvas.Capability().nMaxWnd) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("WallScene", "No more windows allowed.")));
        return;
    }
    WallCellGrid grid;
    if (layout == 21) {
        int customRows = 0;
        int customCols = 0;
        if (!AskCustomGrid(customRows, customCols))
            return;
        // Both sides may be within the limit while their product is not: 4 rows by 5 columns make
        // 20 windows, too many for a limit of 16. The product is widened so that it cannot
        // overflow.
        if (m_canvas.Capability().nMaxWnd > 0
            && static_cast<long long>(customRows) * customCols > m_canvas.Capability().nMaxWnd) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(1, QCoreApplication::translate(
                              "WallScene", "The number of windows exceeds the upper limit.")));
            return;
        }
        if (customRows <= 0 || customCols <= 0)
            return;
        grid.rows = customRows;
        grid.cols = customCols;
        // Cells are added row by row, so a grid of 2 x 3 yields (0,0), (0,1), (0,2), (1,0) and so
        // on, and the rectangles keep that order.
        for (int r = 0; r < customRows; ++r)
            for (int c = 0; c < customCols; ++c)
                grid.cells.append(WallCell{r, c, 1, 1});
    } else {
        grid = WallLayoutCells(layout);
    }
    // A layout that yields no cells ends here, before any window is closed.
    if (grid.cells.isEmpty())
        return;
    const WallGeometry& geometry = m_canvas.Geometry();
    const int dw = geometry.DrawWidth();
    const int dh = geometry.DrawHeight();
    QList<QRect> rects;
    for (const WallCell& cell : qAsConst(grid.cells)) {
        // The wall is cut up in canvas pixels and each corner is then converted to a position by
        // itself, so the results depend on the size the wall is drawn at.
        const QRect px = WallCellRect(grid, cell, dw, dh);
        rects << QRect(
            QPoint(geometry.CanvasToPosX(px.left()), geometry.CanvasToPosY(px.top())),
            QPoint(geometry.CanvasToPosX(px.right()), geometry.CanvasToPosY(px.bottom())));
    }
    // Windows never pass the decoder's limit: the old ones must go first.
    if (m_canvas.CloseAllWindows() != 0)
        return;
    m_canvas.AddWindows(rects, m_canvas.Wall().lDevId);
}
