/*
 * Keeps two separate states on a grid of tile widgets: a highlight, which OnCellClicked moves and
 * remembers by row and column, and the check marks, which live in the tiles' own check boxes and
 * are addressed by key. The check methods walk the grid row by row. Tiles are reached through
 * TileAt, so a cell without one is skipped.
 */
#include "widgets/pic_table_widget.h"

#include <QCheckBox>
#include <QHeaderView>

PicTileItf::~PicTileItf() = default;

PicTableWidget::PicTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
}

PicTableWidget::~PicTableWidget() = default;

PicTileItf* PicTableWidget::TileAt(int row, int column) const
{
    // The cast goes from QWidget to an interface that is no QWidget, so it must be dynamic. It
    // gives null for an empty cell, a widget that is no tile, or a position outside the grid such
    // as -1, -1.
    return dynamic_cast<PicTileItf*>(cellWidget(row, column));
}

void PicTableWidget::OnCellClicked(int row, int column)
{
    if (row == m_selectedRow && column == m_selectedColumn)
        return;
    if (m_selectedRow != -1) {
        if (PicTileItf* old = TileAt(m_selectedRow, m_selectedColumn))
            old->SetChecked(false);
    }
    if (PicTileItf* tile = TileAt(row, column)) {
        tile->SetChecked(true);
        m_selectedRow = row;
        m_selectedColumn = column;
    }
}

void PicTableWidget::OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    if (PicTileItf* old = TileAt(previousRow, previousColumn))
        old->SetChecked(false);
    if (PicTileItf* tile = TileAt(row, column))
        tile->SetChecked(true);
}

void PicTableWidget::SetAllChecked(bool on)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (tile && tile->GetCheckBox())
                tile->GetCheckBox()->setChecked(on);
        }
    }
}

// Tiles without a check box count as unchecked, while cells without a tile are ignored, so a grid
// holding no tiles gives true.
bool PicTableWidget::IsAllChecked() const
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (!tile)
                continue;
            if (!tile->GetCheckBox() || !tile->GetCheckBox()->isChecked())
                return false;
        }
    }
    return true;
}

// Appends in row order without clearing out first.
void PicTableWidget::GetCheckedKeys(QList<qint64>& out) const
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (tile && tile->GetCheckBox() && tile->GetCheckBox()->isChecked())
                out.append(tile->GetKey());
        }
    }
}

// Only adds check marks: tiles whose key is not in keys keep their state.
void PicTableWidget::SetCheckedKeys(const QList<qint64>& keys)
{
    if (keys.isEmpty())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (tile && tile->GetCheckBox() && keys.contains(tile->GetKey()))
                tile->GetCheckBox()->setChecked(true);
        }
    }
}

void PicTableWidget::SelectByKey(qint64 key)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (tile && tile->GetKey() == key) {
                setCurrentCell(row, column);
                break;
            }
        }
    }
}

// With keys {5, 9} and a page showing 9 unchecked and 12 checked, 9 is removed and 12 appended,
// giving {5, 12}; 5 stays because no tile here carries it. A tile without a check box has its key
// removed too.
void PicTableWidget::UpdateCheckedKeys(QList<qint64>& keys) const
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            PicTileItf* tile = TileAt(row, column);
            if (!tile)
                continue;
            if (tile->GetCheckBox() && tile->GetCheckBox()->isChecked()) {
                if (!keys.contains(tile->GetKey()))
                    keys.append(tile->GetKey());
            } else {
                keys.removeOne(tile->GetKey());
            }
        }
    }
}

#include "moc_pic_table_widget.cpp"
