#pragma once

// The cell grid of the custom layout editor: shows one custom layout, selects
// a rectangle of cells by dragging, combines it into one window or undoes
// combinations, and rebuilds the cells when the number of rows or columns
// changes. After every change it emits its own copy of the layout, with the
// window count brought up to date.

#include "svc_beans_view.h"

#include <QWidget>

#include <array>
#include <functional>

class ViewCustomLayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ViewCustomLayWidget(QWidget* parent = nullptr);

    // The windows a cell matrix makes, walked row by row: each window's
    // top-left cell and its size in cells. The number of windows found.
    using WindowVisitor = std::function<void(int row, int col, int width, int height)>;
    static int WalkWindows(const CCustomLayout& layout, const WindowVisitor& visit = {});

    void SetLayout(const CCustomLayout& layout);
    const CCustomLayout& Layout() const { return layout; }
    bool IsHighlighted(int cell) const { return cell >= 0 && cell < 64 && highlight[cell]; }
    // First row, first column, last row, last column; -1 when nothing is selected.
    std::array<int, 4> Selection() const { return {selRow1, selCol1, selRow2, selCol2}; }
    // What a mouse press at `from` and a release at `to` select.
    void SelectBetween(const QPoint& from, const QPoint& to);
    // The cell under a point, clamped into the grid.
    QPoint CellAt(const QPoint& pos) const;

    bool loadGuard = false;

signals:
    void current_layoutchange(CCustomLayout& layout);

public slots:
    void OnChangeRowSlots(int rows);
    void OnChangeColSlots(int cols);
    void OnJoinSlots();
    void OnCancelJoinSlots();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ClearSelection();
    void Assign(int value);
    void Changed();
    void Resize(int rows, int cols);

    CCustomLayout layout;
    std::array<bool, 64> highlight{};
    std::array<bool, 64> groupsInUse{};
    bool dragging = false;
    QPoint bandStart;
    QPoint bandEnd;
    int selRow1 = -1;
    int selCol1 = -1;
    int selRow2 = -1;
    int selCol2 = -1;
};
