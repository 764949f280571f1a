/*
 * Shows a small frameless window from its form; OK, the default button, closes it as accepted, and
 * the form object is freed with the dialog.
 */
#include "login/exit_dialog.h"

#include "skin/txt_rc.h"
#include "ui_exit_dialog.h"

ExitDialog::ExitDialog(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ExitDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetDefaultButton(ui->btnOK);
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->label->setObjectName(QStringLiteral("Poplabel"));
}

ExitDialog::~ExitDialog()
{
    delete ui;
}

void ExitDialog::on_btnOK_clicked()
{
    accept();
}

#include "moc_exit_dialog.cpp"
