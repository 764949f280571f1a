#pragma once

// Arranges the panes of one screen in a grid for a layout id: the built-in
// layouts 0-20, custom layouts 22-29 read by id, one pane alone, and the
// exchange of two panes. Owns neither the grid nor the panes.

#include "svc_beans_view.h"

#include <QList>

#include <functional>

class QGridLayout;
class QWidget;

// Screen layout ids: 0-20 built-in, 21 the "M*N" choice, 22-29 custom.
typedef int VIDEO_LAYOUT_E;

enum : int { VIDEO_LAYOUT_MN = 21, VIDEO_LAYOUT_CUSTOM_FIRST = 22, VIDEO_LAYOUT_CUSTOM_LAST = 29 };

class LayoutManager
{
public:
    // Looks a custom layout up by id; 0 when the record was filled.
    using CustomSource = std::function<int(unsigned int, CCustomLayout&)>;

    explicit LayoutManager(QGridLayout* container);

    void setPanes(const QList<QWidget*>& panes);
    void setLayout(int id, bool force);
    void restoreLayout();
    void maximizePane(int index);
    void swapPanes(QWidget* a, QWidget* b);
    static int layoutForPaneCount(int n);
    // Number of panes a built-in layout places; 0 for any other id.
    static int paneCountOf(int id);

    // Where custom layouts come from: the library's stored records unless
    // an owner (or a test) gives another source.
    void setCustomSource(CustomSource source) { m_customSource = std::move(source); }

    int currentLayout() const { return m_current; }
    int visibleCount() const { return m_visible; }
    const QList<QWidget*>& panes() const { return m_panes; }

    int applyCustomLayout(unsigned int id, int* rows, int* cols);
    void placeCustomCells(const CCustomLayout& record, int row, int col, int& paneIndex);

private:
    void takeAllOut();
    void place(int index, int row, int col, int rowSpan = 1, int colSpan = 1);
    void setStretch(int rows, int cols);

    int m_current = -1;
    QList<QWidget*> m_panes;
    QGridLayout* m_container = nullptr;
    int m_visible = 0;
    CustomSource m_customSource;
};
