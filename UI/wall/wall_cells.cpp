/*
 * Turns a layout number into a grid of cells, and a grid into pixel rectangles and split lines. A
 * constant table gives the rows and columns of each layout, with explicit spans where cells merge.
 * WallLayoutCells expands a table entry, WallPaneCells swaps one layout number first, and
 * WallCellRect and WallGridLines scale cells to a drawn area. No state is shared beyond the table,
 * so the functions may be called in any order.
 */
#include "wall/wall_cells.h"

#include <vector>

namespace {

struct WallLayoutRow
{
    int rows;
    int cols;
    std::vector<WallCell> spans; // empty: every cell, row by row
};

// A layout number is the position in this table; the numbers in the margin are labels, so
// inserting a row shifts every later layout. A span written {2, 1} keeps rowSpan and colSpan at
// their default of 1.
const std::vector<WallLayoutRow>& wallLayoutTable()
{
    // clang-format off
    static const std::vector<WallLayoutRow> table = {
        /* 0 */ {1, 1, {}},
        /* 1 */ {1, 2, {}},
        /* 2 */ {1, 3, {}},
        /* 3 */ {2, 2, {}},
        /* 4 */ {3, 3, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1}, {2, 2}}},
        /* 5 */ {0, 0, {}},
        /* 6 */ {3, 3, {{0, 0, 3, 1}, {0, 1}, {0, 2, 3, 1}, {1, 1}, {2, 1}}},
        /* 7 */ {3, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2}, {1, 2}, {2, 2}}},
        /* 8 */ {3, 3, {{0, 0, 2, 2}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        /* 9 */ {3, 3, {{0, 0, 3, 1}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        /* 10 */ {4, 4, {{0, 0, 3, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 11 */ {3, 3, {}},
        /* 12 */ {5, 5, {{0, 0, 4, 4}, {0, 4}, {1, 4}, {2, 4}, {3, 4},
                         {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        /* 13 */ {4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3},
                         {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 14 */ {4, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1, 2, 2}, {1, 3},
                         {2, 0}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 15 */ {4, 4, {}},
        /* 16 */ {5, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1, 3, 3}, {1, 4},
                         {2, 0}, {2, 4}, {3, 0}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        /* 17 */ {5, 5, {}},
        /* 18 */ {7, 7, {{0, 0, 2, 2}, {0, 2, 2, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 4}, {1, 5}, {1, 6},
                         {2, 0, 2, 2}, {2, 2, 3, 3}, {2, 5}, {2, 6}, {3, 5}, {3, 6},
                         {4, 0}, {4, 1}, {4, 5}, {4, 6},
                         {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6},
                         {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}}},
        /* 19 */ {6, 6, {}},
        /* 20 */ {8, 8, {}},
    };
    // clang-format on
    return table;
}

} // namespace

WallCellGrid WallLayoutCells(int layout)
{
    WallCellGrid grid;
    const auto& table = wallLayoutTable();
    // Tested before the cast to size_t, which would turn a negative number into a huge index.
    if (layout < 0 || layout >= int(table.size()))
        return grid;
    const WallLayoutRow& row = table[size_t(layout)];
    grid.rows = row.rows;
    grid.cols = row.cols;
    if (row.spans.empty()) {
        for (int r = 0; r < row.rows; ++r)
            for (int c = 0; c < row.cols; ++c)
                grid.cells.append(WallCell{r, c, 1, 1});
    } else {
        for (const WallCell& cell : row.spans)
            grid.cells.append(cell);
    }
    return grid;
}

WallCellGrid WallPaneCells(int layout)
{
    if (layout == 5)
        return WallLayoutCells(3);
    return WallLayoutCells(layout);
}

QRect WallCellRect(const WallCellGrid& grid, const WallCell& cell, int w, int h)
{
    if (grid.rows <= 0 || grid.cols <= 0)
        return QRect();
    // Multiplying before dividing spreads the remainder: w = 100 over 3 columns gives edges 0, 33,
    // 66 and 100. The wide type keeps the product from overflowing int.
    const long long x1 = static_cast<long long>(w) * cell.col / grid.cols;
    const long long y1 = static_cast<long long>(h) * cell.row / grid.rows;
    const long long x2 = static_cast<long long>(w) * (cell.col + cell.colSpan) / grid.cols;
    const long long y2 = static_cast<long long>(h) * (cell.row + cell.rowSpan) / grid.rows;
    return QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2)));
}

QVector<QLine> WallGridLines(int layout, int w, int h)
{
    QVector<QLine> lines;
    if (layout == 0 || layout == 5 || layout == 18)
        return lines;
    const WallCellGrid grid = WallLayoutCells(layout);
    if (grid.rows <= 0 || grid.cols <= 0 || w <= 0 || h <= 0)
        return lines;
    const int u = w / grid.cols;
    const int v = h / grid.rows;
    // Division may leave a remainder, so a line that reaches the outer edge ends at the last
    // pixel: with h = 101 and 3 rows v is 33, yet the end is 100, not 99.
    auto yOf = [&](int j) { return j >= grid.rows ? h - 1 : j * v; };
    auto xOf = [&](int i) { return i >= grid.cols ? w - 1 : i * u; };
    // Each cell adds just its right and bottom border, since its left and top ones come from its
    // neighbours. In layout 4 the tall first cell gives one full-height line at x = u, and the 2 x
    // 2 cell a horizontal one at y = 2v from u to the right edge.
    for (const WallCell& c : grid.cells) {
        const int right = c.col + c.colSpan;
        const int bottom = c.row + c.rowSpan;
        if (right < grid.cols)
            lines.append(QLine(right * u, yOf(c.row), right * u, yOf(bottom)));
        if (bottom < grid.rows)
            lines.append(QLine(xOf(c.col), bottom * v, xOf(right), bottom * v));
    }
    return lines;
}
