#pragma once

// The custom layout editor: up to eight layouts of the operator's own (ids
// 22-29), each a grid of 1-8 rows and columns with combined windows. Every
// edit stays in the dialog's copy of the records until OK writes them all
// back in one call; Cancel discards everything.

#include "dialogs/dialog_ex.h"

#include "svc_beans_view.h"

#include <QList>
#include <QStyledItemDelegate>

class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class ViewCustomLayWidget;

namespace Ui {
class ViewCustomLayoutdlg;
}

// Keeps the layout's icon visible on the selection colour.
class ViewCustomLayoutDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class ViewCustomLayoutdlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewCustomLayoutdlg(QWidget* parent = nullptr);
    ~ViewCustomLayoutdlg() override;

    const QList<CCustomLayout>& Layouts() const { return layouts; }
    QListWidget* List() const { return list; }
    ViewCustomLayWidget* Grid() const { return grid; }
    QSpinBox* RowBox() const { return spinRow; }
    QSpinBox* ColBox() const { return spinCol; }
    CustomIconBtn* AddButton() const { return btnAdd; }
    CustomIconBtn* DelButton() const { return btnDel; }
    // The smallest id 22-29 no layout in use carries; 255 when all are taken.
    int NextFreeId() const;

public slots:
    void on_btn_Ok_clicked();
    void on_btn_Cancel_clicked();
    void on_btn_Join_clicked();
    void on_btn_SpliceCancel_clicked();
    void slotBtnAddClicked();
    void slotBtnDelClicked();
    void OnLayoutItemClicked(QListWidgetItem* item);
    void OnCurrentLayoutChange(CCustomLayout& layout);

private:
    CCustomLayout* Find(int id);
    void AppendItem(CCustomLayout& layout);
    void SetEditing(bool on);
    void ShowInGrid(const CCustomLayout& layout);

    Ui::ViewCustomLayoutdlg* ui;
    QList<CCustomLayout> layouts;
    CustomIconBtn* btnAdd;
    CustomIconBtn* btnDel;
    QSpinBox* spinRow;
    QSpinBox* spinCol;
    CustomComBtn* btnJoin;
    CustomComBtn* btnUndo;
    QListWidget* list;
    ViewCustomLayWidget* grid;
    CustomMainBtn* btnOk;
    CustomComBtn* btnCancel;
};
