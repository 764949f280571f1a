#include "video/layout_manager.h"

#include "app/app_log.h"

#include <QGridLayout>
#include <QWidget>

namespace {

constexpr const char* kSrc = "UI/video/layout_manager.cpp";
constexpr int kMaxGrid = 8;
constexpr int kMaxPaneIndex = 63;

} // namespace

LayoutManager::LayoutManager(QGridLayout* container)
    : m_container(container)
    , m_customSource([](unsigned int, CCustomLayout&) { return 1; })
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

void LayoutManager::placeRowMajor(int n)
{
    for (int k = 0; k < n * n; ++k)
        place(k, k / n, k % n);
    m_visible = n * n;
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
    static const int counts[] = {1, 2,  3,  4,  4,  4,  4,  5,  6,  7, 8,
                                 9, 10, 10, 13, 16, 17, 25, 32, 36, 64};
    if (id < 0 || id > 20)
        return 0;
    return counts[id];
}

void LayoutManager::setLayout(int id, bool force)
{
    if (!m_container) {
        AppLog(4, kSrc, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    // Custom ids are re-read on every call: the editor may have changed them.
    if (id == m_current && m_current <= VIDEO_LAYOUT_MN && !force)
        return;

    takeAllOut();
    m_current = id;

    int rows = 2;
    int cols = 2;
    switch (id) {
    case 0:
        place(0, 0, 0);
        m_visible = 1;
        rows = cols = 1;
        break;
    case 1:
    case 2: {
        const int n = id + 1;
        for (int k = 0; k < n; ++k)
            place(k, 0, k, 3, 1);
        m_visible = n;
        rows = 1;
        cols = n;
        break;
    }
    case 4:
        place(0, 0, 0, 3, 1);
        place(1, 0, 1, 2, 2);
        place(2, 2, 1);
        place(3, 2, 2);
        m_visible = 4;
        rows = cols = 3;
        break;
    case 7:
        place(0, 0, 0, 3, 1);
        place(1, 0, 1, 3, 1);
        place(2, 0, 2);
        place(3, 1, 2);
        place(4, 2, 2);
        m_visible = 5;
        rows = cols = 3;
        break;
    case 8:
        place(0, 0, 0, 2, 2);
        place(1, 0, 2);
        place(2, 1, 2);
        place(3, 2, 0);
        place(4, 2, 1);
        place(5, 2, 2);
        m_visible = 6;
        rows = cols = 3;
        break;
    case 9:
        place(0, 0, 0, 3, 1);
        place(1, 0, 1);
        place(2, 0, 2);
        place(3, 1, 1);
        place(4, 1, 2);
        place(5, 2, 1);
        place(6, 2, 2);
        m_visible = 7;
        rows = cols = 3;
        break;
    case 10:
        place(0, 0, 0, 3, 3);
        for (int r = 0; r < 3; ++r)
            place(1 + r, r, 3);
        for (int c = 0; c < 4; ++c)
            place(4 + c, 3, c);
        m_visible = 8;
        rows = cols = 4;
        break;
    case 11:
        placeRowMajor(3);
        rows = cols = 3;
        break;
    case 12:
        place(0, 0, 0, 4, 4);
        for (int r = 0; r < 4; ++r)
            place(1 + r, r, 4);
        for (int c = 0; c < 5; ++c)
            place(5 + c, 4, c);
        m_visible = 10;
        rows = cols = 5;
        break;
    case 13:
        place(0, 0, 0, 2, 2);
        place(1, 0, 2, 2, 2);
        for (int c = 0; c < 4; ++c) {
            place(2 + c, 2, c);
            place(6 + c, 3, c);
        }
        m_visible = 10;
        rows = cols = 4;
        break;
    case 14:
        for (int c = 0; c < 4; ++c)
            place(c, 0, c);
        place(4, 1, 0);
        place(5, 1, 1, 2, 2);
        place(6, 1, 3);
        place(7, 2, 0);
        place(8, 2, 3);
        for (int c = 0; c < 4; ++c)
            place(9 + c, 3, c);
        m_visible = 13;
        rows = cols = 4;
        break;
    case 15:
        placeRowMajor(4);
        rows = cols = 4;
        break;
    case 16:
        for (int c = 0; c < 5; ++c)
            place(c, 0, c);
        place(5, 1, 0);
        place(6, 1, 1, 3, 3);
        place(7, 1, 4);
        place(8, 2, 0);
        place(9, 2, 4);
        place(10, 3, 0);
        place(11, 3, 4);
        for (int c = 0; c < 5; ++c)
            place(12 + c, 4, c);
        m_visible = 17;
        rows = cols = 5;
        break;
    case 17:
        placeRowMajor(5);
        rows = cols = 5;
        break;
    case 18:
        place(0, 0, 0, 2, 2);
        place(1, 0, 2, 2, 2);
        for (int c = 0; c < 3; ++c) {
            place(2 + c, 0, 4 + c);
            place(5 + c, 1, 4 + c);
        }
        place(8, 2, 0, 2, 2);
        place(9, 2, 2, 3, 3);
        for (int c = 0; c < 2; ++c) {
            place(10 + c, 2, 5 + c);
            place(12 + c, 3, 5 + c);
            place(14 + c, 4, c);
            place(16 + c, 4, 5 + c);
        }
        for (int c = 0; c < 7; ++c) {
            place(18 + c, 5, c);
            place(25 + c, 6, c);
        }
        m_visible = 32;
        rows = cols = 7;
        break;
    case 19:
        placeRowMajor(6);
        rows = cols = 6;
        break;
    case 20:
        placeRowMajor(8);
        rows = cols = 8;
        break;
    default:
        if (id >= VIDEO_LAYOUT_CUSTOM_FIRST && id <= VIDEO_LAYOUT_CUSTOM_LAST) {
            if (applyCustomLayout(static_cast<unsigned int>(id), &rows, &cols) != 0 || rows == 0) {
                setLayout(11, true);
                return;
            }
            break;
        }
        // 3 and every id without an arrangement of its own.
        placeRowMajor(2);
        break;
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
        AppLog(3, kSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(index));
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
        AppLog(3, kSrc, __LINE__,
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
        AppLog(3, kSrc, __LINE__, QStringLiteral("Invalid num [%1]").arg(n));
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
    m_visible = static_cast<int>(record.paneCount);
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
