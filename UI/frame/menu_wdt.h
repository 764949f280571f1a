#pragma once

// The title bar's module drop-down: the module buttons the user may use as a
// grid of small tiles, in the order of the user's home-page layout (Common,
// then Basic, then Smart). A tile's click leaves through the button group;
// the panel itself keeps nothing and only reads the saved layout.

#include <QList>
#include <QWidget>

class IconBtn;
class QButtonGroup;
class QGridLayout;
class QScrollArea;

namespace Ui {
class MenuWdt;
}

class MenuWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MenuWdt(QWidget* parent = nullptr);
    ~MenuWdt() override;

    // Reads the saved layout again and lays the tiles out anew.
    void Refresh();
    void LoadButtons();
    void LayoutButtons();

    QButtonGroup* ButtonGroup() const { return m_pGroup; }
    IconBtn* Tile(int button) const;
    // The tiles shown, in grid order.
    QList<int> ShownButtons() const;
    QGridLayout* Grid() const;
    QScrollArea* ScrollArea() const;

private:
    static constexpr int kTileWidth = 104;
    static constexpr int kTileHeight = 114;
    static constexpr int kColumns = 3;

    Ui::MenuWdt* ui;
    QList<int> m_common;
    QList<int> m_basic;
    QList<int> m_smart;
    IconBtn* m_tiles[25] = {};
    QButtonGroup* m_pGroup;
};
