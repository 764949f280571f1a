#pragma once

// "Splice Screens": joins rectangles of a wall's screens into windows. The
// result is one window per spliced area and one per screen left alone, in
// the order of their top-left screens.

#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"

#include <QRect>
#include <QVector>

#include <list>

class QTableWidget;
class QPushButton;

class WallSplitDlg : public DialogEx
{
    Q_OBJECT
public:
    WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent = nullptr);

    void GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const;

    // Spliced areas in screen cells (column, row, columns, rows).
    QVector<QRect> Areas() const { return m_areas; }
    QTableWidget* Grid() const { return m_grid; }
    // Joins the selected screens into one window; false (with a message)
    // when the selection cuts through an area already spliced.
    bool SpliceSelection();
    void UnspliceSelection();

private:
    void Redraw();
    QRect SelectedCells() const;

    int m_mode = 0;
    int m_cols = 1;
    int m_rows = 1;
    QVector<QRect> m_areas;
    QTableWidget* m_grid = nullptr;
    QPushButton* btnSplice = nullptr;
    QPushButton* btnUnsplice = nullptr;
};
