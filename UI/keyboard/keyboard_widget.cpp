#include "keyboard/keyboard_widget.h"

#include "ui_keyboard_widget.h"

#include "keyboard/keyboard_number_cfg.h"

KeyboardWidget::KeyboardWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KeyboardWidget)
{
    ui->setupUi(this);
}

KeyboardWidget::~KeyboardWidget()
{
    delete ui;
}

QTabWidget* KeyboardWidget::Tabs() const
{
    return ui->tabWidget;
}

KeyboardNumberCfg* KeyboardWidget::Table(int tab) const
{
    switch (tab) {
    case 0: return ui->camera_relation;
    case 1: return ui->KVwall_relation;
    case 2: return ui->seqsrc_relation;
    default: return nullptr;
    }
}

#include "moc_keyboard_widget.cpp"
