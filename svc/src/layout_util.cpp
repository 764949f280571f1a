// Window counts of screen layouts and the small pictures of custom layouts.

#include "common_util.h"
#include "service_manager.h"
#include "svc_beans_view.h"

#include <QPainter>
#include <QPen>

#include <functional>

namespace {

// Panes of the built-in layouts 0-20; 5 and 6 show the 2 x 2 grid.
constexpr int kBuiltInCounts[] = {1, 2,  3,  4,  4,  4,  4,  5,  6,  7, 8,
                                  9, 10, 10, 13, 16, 17, 25, 32, 36, 64};

// Walks the windows of a cell matrix in the order panes are given to them.
void forEachWindow(int rows, int cols, const QList<int>& cells,
                   const std::function<void(int row, int col, int rowSpan, int colSpan)>& fn)
{
    // The sizes may come from a damaged stored record: a product past int
    // would wrap to the cell count and send the walk far outside the cells.
    if (rows <= 0 || cols <= 0 || qint64(rows) * cols != cells.size())
        return;
    auto cell = [&](int r, int c) { return cells.at(r * cols + c); };
    for (int r = 0; r < rows; ++r) {
        int c = 0;
        while (c < cols) {
            const int v = cell(r, c);
            if (v == -1) {
                fn(r, c, 1, 1);
                ++c;
                continue;
            }
            if (r > 0 && cell(r - 1, c) == v) {
                ++c; // part of a window that starts in an earlier row
                continue;
            }
            int width = 0;
            while (c + width < cols && cell(r, c + width) == v)
                ++width;
            int height = 0;
            while (r + height < rows && cell(r + height, c) == v)
                ++height;
            fn(r, c, height, width);
            c += width;
        }
    }
}

} // namespace

int CCommonUtil::CountLayoutWindows(int rows, int cols, const QList<int>& cells)
{
    int n = 0;
    forEachWindow(rows, cols, cells, [&n](int, int, int, int) { ++n; });
    return n;
}

int CCommonUtil::GetWndCountByViewLayout(int layout)
{
    if (layout >= 0 && layout < int(sizeof(kBuiltInCounts) / sizeof(kBuiltInCounts[0])))
        return kBuiltInCounts[layout];
    if (layout >= 22 && layout <= 29) {
        CCustomLayout record;
        if (CServiceManager::GetInstance()->CustomLayoutGetById(unsigned(layout), record) == 0)
            return int(record.windowCount);
    }
    return 0;
}

void CCommonUtil::DrawCustomLayoutIcon(CCustomLayout& layout, unsigned int x, unsigned int y,
                                       unsigned int& drawn, QPen& pen)
{
    drawn = 0;
    if (layout.icon.isNull() || layout.rows <= 0 || layout.cols <= 0)
        return;
    QPainter painter(&layout.icon);
    painter.setPen(pen);
    // The outermost lines sit on the picture's last pixels.
    const double cw = double(layout.icon.width() - int(x) - 1) / layout.cols;
    const double ch = double(layout.icon.height() - int(y) - 1) / layout.rows;
    forEachWindow(layout.rows, layout.cols, layout.cells,
                  [&](int r, int c, int rowSpan, int colSpan) {
                      painter.drawRect(QRectF(x + c * cw, y + r * ch, colSpan * cw, rowSpan * ch));
                      ++drawn;
                  });
}
