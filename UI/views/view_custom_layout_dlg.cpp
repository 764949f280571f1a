/*
 * Runs the custom layout editor: layouts holds the records read from the service manager, the list
 * shows those that have windows, and the grid edits a copy of one of them. Grid changes come back
 * through OnCurrentLayoutChange, which finds the record by id and updates it with its list item.
 * Edits, additions and deletions stay in layouts until OK writes it back. The spin boxes resize
 * the grid, so code that sets them to show a layout must hold loadGuard or run before they are
 * connected.
 */
#include "views/view_custom_layout_dlg.h"

#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "ui_view_custom_layout_dlg.h"
#include "video/play_ctrl_layout.h"
#include "views/view_custom_lay_widget.h"
#include "widgets/custom_btn.h"

#include "common_util.h"
#include "service_manager.h"

#include <QListWidget>
#include <QPainter>
#include <QSpinBox>

namespace {

// Equals the number of ids that NextFreeId can hand out, 22 to 29.
constexpr int kMaxLayouts = 8;

void drawIcon(CCustomLayout& layout)
{
    QPixmap pix(36, 36);
    pix.fill(Qt::transparent);
    layout.icon = pix;
    QColor colour(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_532));
    // A skin without a valid colour here gets the fixed orange.
    if (!colour.isValid())
        colour = QColor(255, 153, 51);
    QPen pen(colour);
    unsigned int zero = 0;
    CCommonUtil::DrawCustomLayoutIcon(layout, 0, 0, zero, pen);
}

QString itemText(unsigned int windows)
{
    return QString(16, QLatin1Char(' ')) + QString::number(windows);
}

CCustomLayout freshLayout(int id)
{
    // Three by three cells, all -1, make nine separate windows, which is why windowCount can be
    // set directly.
    CCustomLayout l;
    l.id = static_cast<unsigned int>(id);
    l.rows = 3;
    l.cols = 3;
    l.windowCount = 9;
    for (int i = 0; i < 9; ++i)
        l.cells.append(-1);
    return l;
}

// The layout chooser's Edit opens this editor.
const bool g_registered = (PlayCtrlLayout::SetCustomLayoutEditor([](QWidget* parent) {
                               // exec returns only when the dialog is closed, so it can live on
                               // the stack.
                               ViewCustomLayoutdlg dlg(parent);
                               dlg.exec();
                           }),
                           true);

} // namespace

void ViewCustomLayoutDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_Selected) {
        // Styles may tint the icon of a selected item, so its normal pixmap is painted on top. An
        // offset of 11 centres 36 pixels in the item height of 58 set by AppendItem.
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        painter->drawPixmap(option.rect.topLeft() + QPoint(20, 11), icon.pixmap(36, 36));
    }
}

ViewCustomLayoutdlg::ViewCustomLayoutdlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewCustomLayoutdlg)
{
    Q_UNUSED(g_registered);
    // OK, Cancel, Combine and Undo connect by their names here.
    ui->setupUi(this);
    SetTitle(windowTitle());
    btnAdd = ui->btnAdd;
    btnDel = ui->btnDel;
    spinRow = ui->spinbox_Row;
    spinCol = ui->spinbox_Col;
    btnJoin = ui->btn_Join;
    btnUndo = ui->btn_SpliceCancel;
    list = ui->CustomLayoutListWgt;
    grid = ui->Layoutwidget;
    btnOk = ui->btn_Ok;
    btnCancel = ui->btn_Cancel;
    list->setItemDelegate(new ViewCustomLayoutDelegate(list));
    SetDefaultButton(btnOk);

    CServiceManager::GetInstance()->CustomLayoutGetElement(layouts);
    // A record with no windows is an unused slot: it stays in layouts but gets no list item.
    for (CCustomLayout& l : layouts)
        if (l.windowCount != 0)
            AppendItem(l);
    btnAdd->SetIcons(12, 13, 14);
    btnDel->SetIcons(18, 19, 20);
    SetEditing(true);
    btnAdd->setEnabled(true);

    if (!layouts.isEmpty()) {
        // There are records but none is in use, so the grid shows a plain 3 by 3 sample with
        // editing off until Add is pressed.
        if (list->count() == 0) {
            SetEditing(false);
            spinRow->setValue(3);
            spinCol->setValue(3);
            grid->SetLayout(freshLayout(0));
        } else {
            if (list->count() >= kMaxLayouts)
                btnAdd->setEnabled(false);
            list->setCurrentRow(0);
            if (CCustomLayout* l = Find(list->item(0)->data(Qt::UserRole).toInt())) {
                // The spin boxes are not connected yet, so setting them cannot resize the grid and
                // no guard is needed.
                spinCol->setValue(l->cols);
                spinRow->setValue(l->rows);
                grid->SetLayout(*l);
            }
        }
    }

    connect(spinCol, QOverload<int>::of(&QSpinBox::valueChanged), grid,
            &ViewCustomLayWidget::OnChangeColSlots);
    connect(spinRow, QOverload<int>::of(&QSpinBox::valueChanged), grid,
            &ViewCustomLayWidget::OnChangeRowSlots);
    connect(list, &QListWidget::itemClicked, this, &ViewCustomLayoutdlg::OnLayoutItemClicked);
    connect(grid, &ViewCustomLayWidget::current_layoutchange, this,
            &ViewCustomLayoutdlg::OnCurrentLayoutChange);
    connect(btnAdd, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnAddClicked);
    connect(btnDel, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnDelClicked);
}

ViewCustomLayoutdlg::~ViewCustomLayoutdlg()
{
    delete ui;
}

CCustomLayout* ViewCustomLayoutdlg::Find(int id)
{
    // The result points into layouts, so writing through it changes what OK saves. Null means that
    // no record has the id. Do not keep the pointer across a change of the container's size.
    for (CCustomLayout& l : layouts)
        if (int(l.id) == id)
            return &l;
    return nullptr;
}

void ViewCustomLayoutdlg::AppendItem(CCustomLayout& layout)
{
    // The icon must be drawn before the item is built from it.
    drawIcon(layout);
    auto* item = new QListWidgetItem(QIcon(layout.icon), itemText(layout.windowCount), list);
    item->setData(Qt::UserRole, int(layout.id));
    item->setSizeHint(QSize(58, 58));
}

void ViewCustomLayoutdlg::SetEditing(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{spinCol, spinRow, btnJoin, btnUndo, grid, btnDel})
        w->setEnabled(on);
}

void ViewCustomLayoutdlg::ShowInGrid(const CCustomLayout& layout)
{
    // Without the guard, a changed spin box value would make the grid, still holding the previous
    // layout, reset its cells and send that back to be stored over the previous record.
    grid->loadGuard = true;
    spinCol->setValue(layout.cols);
    spinRow->setValue(layout.rows);
    grid->loadGuard = false;
    grid->SetLayout(layout);
}

int ViewCustomLayoutdlg::NextFreeId() const
{
    // A record without windows counts as free. If 22 and 23 have windows and 24 has none, the
    // result is 24; 255 means that all eight are taken.
    for (int id = 22; id <= 29; ++id) {
        const bool taken = std::any_of(layouts.cbegin(), layouts.cend(), [id](const auto& l) {
            return int(l.id) == id && l.windowCount != 0;
        });
        if (!taken)
            return id;
    }
    return 255;
}

void ViewCustomLayoutdlg::slotBtnAddClicked()
{
    // Deleting the last layout switches editing off, so it is switched on again here.
    SetEditing(true);
    if (list->count() > kMaxLayouts - 1) {
        btnAdd->setEnabled(false);
        return;
    }
    CCustomLayout fresh = freshLayout(NextFreeId());
    CCustomLayout* stored = Find(int(fresh.id));
    if (!stored) {
        // Every id 22-29 has a record in the library; one that is missing
        // could not be saved, so it is not offered.
        return;
    }
    // The unused record is filled in place and keeps its id; nothing is added to layouts.
    stored->rows = fresh.rows;
    stored->cols = fresh.cols;
    stored->windowCount = fresh.windowCount;
    stored->cells = fresh.cells;
    AppendItem(*stored);
    list->setCurrentRow(list->count() - 1);
    // Setting the current row from code does not emit itemClicked, so the grid is loaded
    // explicitly.
    ShowInGrid(*stored);
}

void ViewCustomLayoutdlg::slotBtnDelClicked()
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    if (PageMessages::AskYesNo(tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1) {
        return;
    }
    // The id is read first because the item is deleted next. takeItem hands ownership to the
    // caller, hence the delete.
    const int id = item->data(Qt::UserRole).toInt();
    delete list->takeItem(list->row(item));
    if (CCustomLayout* l = Find(id)) {
        // The record is emptied, not removed, so OK passes it on without windows and NextFreeId
        // can offer its id again.
        l->rows = 0;
        l->cols = 0;
        l->windowCount = 0;
    }
    btnAdd->setEnabled(true);
    if (list->count() == 0) {
        SetEditing(false);
        return;
    }
    // Qt may already have moved the current row to a neighbour; the first row is chosen only if it
    // has not.
    if (!list->currentItem())
        list->setCurrentRow(0);
    if (CCustomLayout* l = Find(list->currentItem()->data(Qt::UserRole).toInt()))
        ShowInGrid(*l);
    btnDel->setEnabled(true);
}

void ViewCustomLayoutdlg::OnLayoutItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (CCustomLayout* l = Find(item->data(Qt::UserRole).toInt())) {
        // The grid already holds the clicked layout when the spin boxes change, so the guard keeps
        // them from resetting its combined cells.
        grid->loadGuard = true;
        grid->SetLayout(*l);
        spinCol->setValue(l->cols);
        spinRow->setValue(l->rows);
        grid->loadGuard = false;
    }
}

void ViewCustomLayoutdlg::OnCurrentLayoutChange(CCustomLayout& changed)
{
    // The grid emits its own layout by reference, so the icon drawn below lands in the grid's copy
    // first and reaches the record with the final assignment.
    CCustomLayout* stored = Find(int(changed.id));
    if (!stored)
        return;
    drawIcon(changed);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->data(Qt::UserRole).toInt() == int(changed.id)) {
            item->setText(itemText(changed.windowCount));
            item->setIcon(QIcon(changed.icon));
        }
    }
    *stored = changed;
}

void ViewCustomLayoutdlg::on_btn_Ok_clicked()
{
    // All records are saved in one call, emptied ones included. On a nonzero code the dialog stays
    // open with the edits kept.
    if (const int rc = CServiceManager::GetInstance()->CustomLayoutSetElement(layouts)) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void ViewCustomLayoutdlg::on_btn_Cancel_clicked()
{
    // Nothing was written to the service manager before this, so closing drops the edits.
    reject();
}

void ViewCustomLayoutdlg::on_btn_Join_clicked()
{
    // The result comes back through OnCurrentLayoutChange if the grid changes its cells.
    grid->OnJoinSlots();
}

void ViewCustomLayoutdlg::on_btn_SpliceCancel_clicked()
{
    grid->OnCancelJoinSlots();
}

#include "moc_view_custom_layout_dlg.cpp"
