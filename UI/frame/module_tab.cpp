#include "frame/module_tab.h"

#include "ui_module_tab.h"

ModuleTab::ModuleTab(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ModuleTab)
{
    ui->setupUi(this);
}

ModuleTab::~ModuleTab()
{
    delete ui;
}

void ModuleTab::AddWidget(QWidget* widget, int row, int column)
{
    ui->grid->addWidget(widget, row, column);
}

void ModuleTab::RemoveWidget(QWidget* widget)
{
    ui->grid->removeWidget(widget);
}

int ModuleTab::GetCount() const
{
    return ui->grid->count();
}

QRect ModuleTab::GetItemRect(int index) const
{
    QLayoutItem* item = (index >= 0 && index < ui->grid->count()) ? ui->grid->itemAt(index)
                                                                  : nullptr;
    return (item && item->widget()) ? item->widget()->geometry() : QRect();
}

#include "moc_module_tab.cpp"
