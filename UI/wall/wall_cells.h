#pragma once

// The split layouts of wall windows (tagVideoLayout 0 to 20): a grid of equal
// cells in which some windows or panes span several cells, listed in the
// order that numbers them. Splitting a wall by a layout opens one window per
// entry; a window split by a layout places one pane per entry.

#include <QLine>
#include <QRect>
#include <QVector>

struct WallCell
{
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

struct WallCellGrid
{
    int rows = 0;
    int cols = 0;
    QVector<WallCell> cells;
};

// The windows a split of the whole wall opens; an empty grid for layout 5,
// the custom layout 21 and every number past it.
WallCellGrid WallLayoutCells(int layout);
// The panes of a window with the layout: as the split, layout 5 as 2 x 2; an
// empty grid for a layout no window takes.
WallCellGrid WallPaneCells(int layout);
// The rectangle of a cell in a drawn area w x h, integer division: neighbours
// share their border coordinate.
QRect WallCellRect(const WallCellGrid& grid, const WallCell& cell, int w, int h);
// The split lines of a pane frame w x h while its window runs a sequence:
// the inner borders of the layout's cells, u = w div columns and v = h div
// rows apart. None for layouts 0, 5, 18 and 21 on.
QVector<QLine> WallGridLines(int layout, int w, int h);
