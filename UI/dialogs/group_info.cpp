#include "dialogs/group_info.h"

#include "ui_group_info.h"

#include "dialogs/modal_runner.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"

GroupInfo::GroupInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupInfo)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->oGroupInfoAddEdit->SetInputType(1, 64, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(ui->oOkBtn);
}

GroupInfo::~GroupInfo()
{
    delete ui;
}

void GroupInfo::SetName(const QString& name)
{
    ui->oGroupInfoAddEdit->setText(name);
    ui->oOkBtn->setText(tr("OK"));
}

QString GroupInfo::GetName() const
{
    return ui->oGroupInfoAddEdit->text();
}

bool GroupInfo::AskNewName(QWidget* parent, const QString& shown, QString& name)
{
    GroupInfo dlg(parent);
    dlg.SetName(shown);
    if (ModalRunner::Process().Run(dlg) != QDialog::Accepted)
        return false;
    name = dlg.GetName();
    return name.compare(shown, Qt::CaseInsensitive) != 0;
}

void GroupInfo::on_oOkBtn_clicked()
{
    const int n = ui->oGroupInfoAddEdit->text().size();
    if (n == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name cannot be empty.")));
        return;
    }
    if (n > 64) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name too long.")));
        return;
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked()
{
    close();
}

#include "moc_group_info.cpp"
