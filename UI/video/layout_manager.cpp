#include "video/layout_manager.h"

#include "common/client_log.h"
#include "service_manager.h"

#include <QGridLayout>
#include <QWidget>

#include <vector>

namespace {

constexpr const char* kLayoutManagerSrc = "UI/video/layout_manager.cpp";
constexpr int kMaxGrid = 8;
constexpr int kMaxPaneIndex = 63;

// One pane's cell in the grid.
struct Pane
{
    int row;
    int col;
    int rowSpan = 1;
    int colSpan = 1;
};

// A built-in layout: the rows and columns that stretch, and the cell of each
// pane in pane order. A layout without cells fills its grid row by row.
struct Arrangement
{
    int rows;
    int cols;
    std::vector<Pane> panes;

    int paneCount() const { return panes.empty() ? rows * cols : int(panes.size()); }
    Pane pane(int k) const { return panes.empty() ? Pane{k / cols, k % cols} : panes[size_t(k)]; }
};

// Indexed by layout id 0-20; the cells of a pane that spans rows are listed
// with the row it starts in.
const std::vector<Arrangement>& builtInLayouts()
{
    // clang-format off
    static const std::vector<Arrangement> table = {
        /* 0 */ {1, 1, {}},
        /* 1 */ {1, 2, {{0, 0, 3, 1}, {0, 1, 3, 1}}},
        /* 2 */ {1, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}}},
        /* 3 */ {2, 2, {}},
        /* 4 */ {3, 3, {{0, 0, 3, 1}, {0, 1, 2, 2},
                                      {2, 1}, {2, 2}}},
        /* 5 */ {2, 2, {}},
        /* 6 */ {2, 2, {}},
        /* 7 */ {3, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2},
                                                    {1, 2},
                                                    {2, 2}}},
        /* 8 */ {3, 3, {{0, 0, 2, 2}, {0, 2},
                                      {1, 2},
                        {2, 0}, {2, 1}, {2, 2}}},
        /* 9 */ {3, 3, {{0, 0, 3, 1}, {0, 1}, {0, 2},
                                      {1, 1}, {1, 2},
                                      {2, 1}, {2, 2}}},
        /* 10 */ {4, 4, {{0, 0, 3, 3}, {0, 3},
                                       {1, 3},
                                       {2, 3},
                         {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 11 */ {3, 3, {}},
        /* 12 */ {5, 5, {{0, 0, 4, 4}, {0, 4},
                                       {1, 4},
                                       {2, 4},
                                       {3, 4},
                         {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        /* 13 */ {4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2},
                         {2, 0}, {2, 1}, {2, 2}, {2, 3},
                         {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 14 */ {4, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3},
                         {1, 0}, {1, 1, 2, 2},   {1, 3},
                         {2, 0},                 {2, 3},
                         {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        /* 15 */ {4, 4, {}},
        /* 16 */ {5, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                         {1, 0}, {1, 1, 3, 3},           {1, 4},
                         {2, 0},                         {2, 4},
                         {3, 0},                         {3, 4},
                         {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        /* 17 */ {5, 5, {}},
        /* 18 */ {7, 7, {{0, 0, 2, 2}, {0, 2, 2, 2}, {0, 4}, {0, 5}, {0, 6},
                                                     {1, 4}, {1, 5}, {1, 6},
                         {2, 0, 2, 2}, {2, 2, 3, 3},         {2, 5}, {2, 6},
                                                             {3, 5}, {3, 6},
                         {4, 0}, {4, 1},                     {4, 5}, {4, 6},
                         {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6},
                         {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}}},
        /* 19 */ {6, 6, {}},
        /* 20 */ {8, 8, {}},
    };
    // clang-format on
    return table;
}

bool isBuiltIn(int id)
{
    return id >= 0 && id < int(builtInLayouts().size());
}

} // namespace

LayoutManager::LayoutManager(QGridLayout* container)
    : m_container(container)
    , m_customSource([](unsigned int id, CCustomLayout& record) {
        return CServiceManager::GetInstance()->CustomLayoutGetById(id, record);
    })
{}

void LayoutManager::setPanes(const QList<QWidget*>& panes)
{
    m_panes = panes;
}

void LayoutManager::takeAllOut()
{
    for (QWidget* pane : qAsConst(m_panes)) {
        if (!pane)
            continue;
        m_container->removeWidget(pane);
        pane->hide();
    }
}

void LayoutManager::place(int index, int row, int col, int rowSpan, int colSpan)
{
    m_container->addWidget(m_panes.value(index), row, col, rowSpan, colSpan, Qt::Alignment());
}

void LayoutManager::setStretch(int rows, int cols)
{
    for (int i = 0; i < kMaxGrid; ++i) {
        m_container->setRowStretch(i, i < rows ? 1 : 0);
        m_container->setColumnStretch(i, i < cols ? 1 : 0);
    }
}

int LayoutManager::paneCountOf(int id)
{
    return isBuiltIn(id) ? builtInLayouts()[size_t(id)].paneCount() : 0;
}

void LayoutManager::setLayout(int id, bool force)
{
    if (!m_container) {
        UiLog(4, kLayoutManagerSrc, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    // Custom ids are re-read on every call: the editor may have changed them.
    if (id == m_current && m_current <= VIDEO_LAYOUT_MN && !force)
        return;

    takeAllOut();
    m_current = id;

    int rows = 0;
    int cols = 0;
    if (id >= VIDEO_LAYOUT_CUSTOM_FIRST && id <= VIDEO_LAYOUT_CUSTOM_LAST) {
        if (applyCustomLayout(static_cast<unsigned int>(id), &rows, &cols) != 0 || rows == 0) {
            setLayout(11, true);
            return;
        }
    } else {
        // Every id without an arrangement of its own shows the 2 x 2 grid of 3.
        const Arrangement& layout = builtInLayouts()[size_t(isBuiltIn(id) ? id : 3)];
        rows = layout.rows;
        cols = layout.cols;
        m_visible = layout.paneCount();
        for (int k = 0; k < m_visible; ++k) {
            const Pane p = layout.pane(k);
            place(k, p.row, p.col, p.rowSpan, p.colSpan);
        }
    }

    setStretch(rows, cols);
    for (int i = 0; i < m_visible && i < m_panes.size(); ++i) {
        if (m_panes.at(i))
            m_panes.at(i)->show();
    }
}

void LayoutManager::restoreLayout()
{
    setLayout(m_current, true);
}

void LayoutManager::maximizePane(int index)
{
    if (m_current == 0)
        return;
    if (index < 0 || index >= m_panes.size()) {
        UiLog(3, kLayoutManagerSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(index));
        return;
    }
    if (!m_container)
        return;
    takeAllOut();
    place(index, 0, 0);
    m_visible = 1;
    setStretch(1, 1);
    if (m_panes.at(index))
        m_panes.at(index)->show();
}

void LayoutManager::swapPanes(QWidget* a, QWidget* b)
{
    if (!m_container)
        return;
    const int ia = m_container->indexOf(a);
    const int ib = m_container->indexOf(b);
    if (ia < 0 || ib < 0) {
        restoreLayout();
        UiLog(3, kLayoutManagerSrc, __LINE__,
              QStringLiteral("Invalid param (src: %1, des: %2)").arg(ia).arg(ib));
        return;
    }
    int ra, ca, rsa, csa, rb, cb, rsb, csb;
    m_container->getItemPosition(ia, &ra, &ca, &rsa, &csa);
    m_container->getItemPosition(ib, &rb, &cb, &rsb, &csb);
    m_container->removeWidget(a);
    m_container->removeWidget(b);
    m_container->addWidget(b, ra, ca, rsa, csa, Qt::Alignment());
    m_container->addWidget(a, rb, cb, rsb, csb, Qt::Alignment());

    const int pa = m_panes.indexOf(a);
    const int pb = m_panes.indexOf(b);
    if (pa >= 0 && pb >= 0)
        m_panes.swapItemsAt(pa, pb);
}

int LayoutManager::layoutForPaneCount(int n)
{
    if (n <= 0) {
        UiLog(3, kLayoutManagerSrc, __LINE__, QStringLiteral("Invalid num [%1]").arg(n));
        return -1;
    }
    if (n == 1)
        return 0;
    if (n <= 4)
        return 3;
    if (n <= 9)
        return 11;
    if (n <= 16)
        return 15;
    if (n <= 25)
        return 17;
    if (n <= 32)
        return 18;
    if (n <= 36)
        return 19;
    return 20;
}

int LayoutManager::applyCustomLayout(unsigned int id, int* rows, int* cols)
{
    CCustomLayout record;
    if (m_customSource(id, record) != 0)
        return 1;
    *rows = record.rows;
    *cols = record.cols;
    m_visible = static_cast<int>(record.windowCount);
    int paneIndex = -1;
    if (record.rows > 0 && record.cols > 0 && record.cells.size() >= record.rows * record.cols)
        placeCustomCells(record, 0, 0, paneIndex);
    return 0;
}

void LayoutManager::placeCustomCells(const CCustomLayout& record, int row, int col, int& paneIndex)
{
    const int R = record.rows;
    const int C = record.cols;
    auto cell = [&](int r, int c) { return record.cells.at(r * C + c); };
    for (;;) {
        if (col >= C) {
            col = 0;
            ++row;
        }
        if (row >= R)
            return;
        const int v = cell(row, col);
        int advance = 1;
        bool doPlace = true;
        int rowSpan = 1;
        int colSpan = 1;
        if (v != -1) {
            if (row > 0 && cell(row - 1, col) == v) {
                doPlace = false; // part of a pane placed in an earlier row
            } else {
                colSpan = 0;
                for (int c = col; c < C && cell(row, c) == v; ++c)
                    ++colSpan;
                rowSpan = 0;
                for (int r = row; r < R && cell(r, col) == v; ++r)
                    ++rowSpan;
            }
        }
        if (doPlace) {
            paneIndex = qMin(paneIndex + 1, kMaxPaneIndex);
            place(paneIndex, row, col, rowSpan, colSpan);
            advance = colSpan;
        }
        if (row == R - 1 && col + advance >= C)
            return;
        col += advance;
    }
}
