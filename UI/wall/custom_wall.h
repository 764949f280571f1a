#pragma once

// The "Custom" dialog that asks for the rows and columns of a custom split,
// and the translucent marker the canvas lays over the area one of its area
// dialogs describes.

#include "dialogs/dialog_ex.h"

#include <QFrame>
#include <QRect>
#include <QWidget>

class CustomEdit;
class CustomMainBtn;
class CustomComBtn;

class CustomWall : public DialogEx
{
    Q_OBJECT
public:
    CustomWall(int rows, int cols, int maxRows, int maxCols, QWidget* parent = nullptr);
    ~CustomWall() override;

    // 0 for a field that is empty or holds no number.
    void GetRowCol(int& rows, int& cols) const;

    CustomEdit* RowEdit() const { return oRow; }
    CustomEdit* ColumnEdit() const { return oCol; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* oRow = nullptr;
    CustomEdit* oCol = nullptr;
    CustomMainBtn* btnOk = nullptr;
    CustomComBtn* btnCancel = nullptr;
};

// The marker's outline.
class WallCustomGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallCustomGrid(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_geometry{0, 0, -1, -1};
};

class WallCustomScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomScreen(QWidget* parent = nullptr);
    ~WallCustomScreen() override;

    QRect RememberedGeometry() const { return m_geometry; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect m_geometry{0, 0, -1, -1};
};

// Shows the marker above the canvas's other widgets where it was last sized.
void BringToFront(WallCustomScreen* screen);
