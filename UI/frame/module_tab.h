#pragma once

// A plain page of widgets in a grid at its top left, with free space to the
// right: the grid operations a page of buttons needs.

#include <QRect>
#include <QWidget>

namespace Ui {
class ModuleTab;
}

class ModuleTab : public QWidget
{
    Q_OBJECT
public:
    explicit ModuleTab(QWidget* parent = nullptr);
    ~ModuleTab() override;

    void AddWidget(QWidget* widget, int row, int column);
    // The widget stays a child of the page.
    void RemoveWidget(QWidget* widget);
    int GetCount() const;
    // Geometry of the widget of grid item index in its parent's coordinates;
    // an empty rectangle for an index that holds no widget.
    QRect GetItemRect(int index) const;

private:
    Ui::ModuleTab* ui;
};
