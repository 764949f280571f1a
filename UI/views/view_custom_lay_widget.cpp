/*
 * Edits a grid of up to 8 by 8 cells, where -1 marks a single cell and cells sharing another
 * number form one combined window. Releasing a drag lets SelectBetween turn the band into a
 * selection, and OnJoinSlots or OnCancelJoinSlots rewrites those cells through Assign. Changed
 * then repaints, recounts the windows with WalkWindows and emits the layout. groupsInUse tells
 * which group numbers are taken; SetLayout and Resize reset it together with the selection and the
 * highlight.
 */
#include "views/view_custom_lay_widget.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace {

QColor skinColour(int id, const char* fallback)
{
    // A string that names no colour gives an invalid QColor, which the fallback replaces.
    const QColor c(StyleSheet::GetInstance()->GetStyle(id));
    return c.isValid() ? c : QColor(QLatin1String(fallback));
}

const char kCustomLayLogSrc[] = "UI/view_customlaywidget";

bool usable(const CCustomLayout& l)
{
    // The limit of 8 keeps cell indexes below 64, the size of highlight and groupsInUse. The cell
    // list may be longer than rows * cols, but not shorter.
    return l.rows > 0 && l.cols > 0 && l.rows <= 8 && l.cols <= 8
           && l.cells.size() >= l.rows * l.cols;
}

} // namespace

ViewCustomLayWidget::ViewCustomLayWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Layoutwidget"));
    setMouseTracking(false);
}

// Returns 0 for an unusable layout. Example: a 3 by 3 grid whose cells 0, 1, 3 and 4 hold group 0
// gives one window of 2 by 2 and five single ones, so 6.
int ViewCustomLayWidget::WalkWindows(const CCustomLayout& l, const WindowVisitor& visit)
{
    if (!usable(l))
        return 0;
    const auto at = [&](int r, int c) { return l.cells.at(r * l.cols + c); };
    int count = 0;
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < l.cols;) {
            const int v = at(r, c);
            if (v == -1) {
                if (visit)
                    visit(r, c, 1, 1);
                ++count;
                ++c;
                continue;
            }
            // A group is met first at its top-left cell; its other cells
            // (same value above or to the left) are skipped.
            if ((r > 0 && at(r - 1, c) == v) || (c > 0 && at(r, c - 1) == v)) {
                ++c;
                continue;
            }
            // Width is measured along the group's top row and height down its left column, which
            // describes the group only if it is a rectangle. Joining keeps this true because it
            // fills a rectangular selection.
            int w = 1;
            while (c + w < l.cols && at(r, c + w) == v)
                ++w;
            int h = 1;
            while (r + h < l.rows && at(r + h, c) == v)
                ++h;
            if (visit)
                visit(r, c, w, h);
            ++count;
            c += w;
        }
    }
    return count;
}

void ViewCustomLayWidget::SetLayout(const CCustomLayout& source)
{
    layout.id = source.id;
    layout.rows = source.rows;
    layout.cols = source.cols;
    layout.windowCount = source.windowCount;
    layout.cells = source.cells;
    layout.icon = source.icon;
    // Selection, highlight and group numbers describe the old cells, so they are reset before the
    // repaint reads them.
    ClearSelection();
    highlight.fill(false);
    groupsInUse.fill(false);
    for (int v : qAsConst(layout.cells))
        if (v >= 0 && v < 64)
            groupsInUse[v] = true;
    repaint();
}

void ViewCustomLayWidget::ClearSelection()
{
    selRow1 = selCol1 = selRow2 = selCol2 = -1;
}

void ViewCustomLayWidget::Changed()
{
    // The count is kept by the painting pass; it must not wait for an
    // event loop when the record leaves the widget.
    repaint();
    layout.windowCount = static_cast<unsigned int>(WalkWindows(layout));
    emit current_layoutchange(layout);
}

QPoint ViewCustomLayWidget::CellAt(const QPoint& pos) const
{
    if (layout.rows <= 0 || layout.cols <= 0)
        return QPoint(0, 0);
    // The lower bound of 1 prevents a division by zero in a very small widget. With width 302 and
    // 3 columns a cell is 100 wide, so x = 300 gives 3 and is clamped to column 2.
    const int cellW = std::max(1, (width() - 1) / layout.cols);
    const int cellH = std::max(1, (height() - 1) / layout.rows);
    const int col = std::clamp(pos.x() / cellW, 0, layout.cols - 1);
    const int row = std::clamp(pos.y() / cellH, 0, layout.rows - 1);
    // The point holds the column in x and the row in y.
    return QPoint(col, row);
}

void ViewCustomLayWidget::SelectBetween(const QPoint& from, const QPoint& to)
{
    if (!usable(layout))
        return;
    const QPoint a = CellAt(from);
    const QPoint b = CellAt(to);
    selRow1 = std::min(a.y(), b.y());
    selRow2 = std::max(a.y(), b.y());
    selCol1 = std::min(a.x(), b.x());
    selCol2 = std::max(a.x(), b.x());
    const int cols = layout.cols;
    // Every cell in the rectangle must equal the top-left one: all single, or all of one group. A
    // mixture clears the selection and shows a message.
    const int v = layout.cells.at(selRow1 * cols + selCol1);
    bool same = true;
    for (int r = selRow1; r <= selRow2 && same; ++r)
        for (int c = selCol1; c <= selCol2 && same; ++c)
            same = layout.cells.at(r * cols + c) == v;
    highlight.fill(false);
    if (!same) {
        ClearSelection();
        PageMessages::ShowPop(0, tr("Please select windows that are not combined."));
        return;
    }
    if (v == -1) {
        for (int r = selRow1; r <= selRow2; ++r)
            for (int c = selCol1; c <= selCol2; ++c)
                highlight[r * cols + c] = true;
        return;
    }
    // Dragging over part of a group selects all of it. The first and last index in row order are
    // its top-left and bottom-right cells: for cells 0, 1, 3 and 4 of three columns, 0 gives row
    // 0, column 0 and 4 gives row 1, column 1.
    int first = -1;
    int last = -1;
    for (int i = 0; i < layout.rows * cols; ++i) {
        if (layout.cells.at(i) == v) {
            highlight[i] = true;
            if (first < 0)
                first = i;
            last = i;
        }
    }
    selRow1 = first / cols;
    selCol1 = first % cols;
    selRow2 = last / cols;
    selCol2 = last % cols;
}

void ViewCustomLayWidget::Assign(int value)
{
    const int cols = layout.cols;
    for (int r = selRow1; r <= selRow2; ++r) {
        for (int c = selCol1; c <= selCol2; ++c) {
            if (layout.cells.size() < layout.rows * layout.cols) {
                UiLog(4, kCustomLayLogSrc, __LINE__, QStringLiteral("Array transboundary !"));
                return;
            }
            const int i = r * cols + c;
            // The first cell met of an old group resets the whole group to -1, so its later cells
            // read as single here and simply take the new value.
            const int old = layout.cells.at(i);
            if (old >= 0) {
                // A group touched by the selection is dissolved as a whole.
                if (old < 64)
                    groupsInUse[old] = false;
                for (int& cell : layout.cells)
                    if (cell == old)
                        cell = -1;
            }
            layout.cells[i] = value;
        }
    }
}

void ViewCustomLayWidget::OnJoinSlots()
{
    highlight.fill(false);
    // This also holds when nothing is selected, as all four values are then -1. One cell cannot be
    // combined, so only the highlight goes.
    if (selRow1 == selRow2 && selCol1 == selCol2) {
        repaint();
        ClearSelection();
        return;
    }
    if (selRow1 < 0 || selCol1 < 0 || selCol2 < 0)
        return;
    // The number is picked before Assign frees the old one. Joining group 0 again, with no other
    // group present, makes it group 1 and leaves 0 free.
    const auto it = std::find(groupsInUse.begin(), groupsInUse.end(), false);
    if (it == groupsInUse.end())
        return;
    const int group = int(it - groupsInUse.begin());
    Assign(group);
    groupsInUse[group] = true;
    Changed();
    ClearSelection();
}

void ViewCustomLayWidget::OnCancelJoinSlots()
{
    highlight.fill(false);
    if (selCol1 < 0 || selRow1 < 0 || selCol2 < 0)
        return;
    // Writing -1 turns every cell of the selected group back into a window of its own.
    Assign(-1);
    Changed();
    ClearSelection();
}

void ViewCustomLayWidget::Resize(int rows, int cols)
{
    layout.rows = std::clamp(rows, 1, 8);
    layout.cols = std::clamp(cols, 1, 8);
    // A new size drops all combinations, since cell indexes depend on the number of columns.
    layout.cells = QList<int>();
    for (int i = 0; i < layout.rows * layout.cols; ++i)
        layout.cells.append(-1);
    ClearSelection();
    highlight.fill(false);
    groupsInUse.fill(false);
    Changed();
}

void ViewCustomLayWidget::OnChangeRowSlots(int rows)
{
    // While the guard is set, the spin boxes are only following a loaded layout; a resize would
    // wipe its cells.
    if (!loadGuard)
        Resize(rows, layout.cols);
}

void ViewCustomLayWidget::OnChangeColSlots(int cols)
{
    if (!loadGuard)
        Resize(layout.rows, cols);
}

void ViewCustomLayWidget::mousePressEvent(QMouseEvent* event)
{
    bandStart = event->pos();
    bandEnd = event->pos();
    repaint();
}

void ViewCustomLayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Set only on a move, so a plain click selects a cell without drawing a band.
    dragging = true;
    bandEnd = event->pos();
    repaint();
}

void ViewCustomLayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Selecting comes before the band is reset because it needs the start point, and the repaint
    // comes last to show the new highlight.
    SelectBetween(bandStart, event->pos());
    dragging = false;
    bandStart = bandEnd = QPoint();
    repaint();
}

void ViewCustomLayWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    const int W = width() - 1;
    const int H = height() - 1;
    p.fillRect(QRect(0, 0, W, H), skinColour(300, "#19191A"));
    if (!usable(layout))
        return;
    const int rows = layout.rows;
    const int cols = layout.cols;
    // The leftover pixels go one each to the first columns and rows. With W = 100 and 3 columns,
    // cellW is 33 and remW is 1, so the lines fall at 0, 34, 67 and 100.
    const int cellW = W / cols;
    const int remW = W % cols;
    const int cellH = H / rows;
    const int remH = H % rows;
    const auto xAt = [&](int j) { return j >= cols ? W : std::min(j, remW) + j * cellW; };
    const auto yAt = [&](int i) { return i >= rows ? H : std::min(i, remH) + i * cellH; };

    const QColor selectedFill = skinColour(301, "#272728");
    for (int i = 0; i < rows * cols; ++i)
        if (highlight[i])
            p.fillRect(QRect(xAt(i % cols), yAt(i / cols), cellW, cellH), selectedFill);

    p.setPen(QPen(QColor(153, 92, 31), 1, Qt::DashLine));
    for (int i = 0; i <= rows; ++i)
        p.drawLine(0, yAt(i), W, yAt(i));
    for (int j = 0; j <= cols; ++j)
        p.drawLine(xAt(j), 0, xAt(j), H);

    if (dragging) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(QRect(bandStart, bandEnd).normalized());
    }

    // Solid window outlines go last, over the dashed cell lines. The same walk refreshes the
    // stored window count.
    p.setPen(QPen(QColor(255, 153, 51), 1, Qt::SolidLine));
    layout.windowCount = static_cast<unsigned int>(
        WalkWindows(layout, [&](int r, int c, int w, int h) {
            p.drawRect(QRect(QPoint(xAt(c), yAt(r)), QPoint(xAt(c + w), yAt(r + h))));
        }));
}

#include "moc_view_custom_lay_widget.cpp"
