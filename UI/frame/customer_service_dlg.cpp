/*
 * Fills the hot line dialog's form with the telephone number and a picture when it is made.
 */
#include "frame/customer_service_dlg.h"

#include "frame/module_btn.h"
#include "ui_customer_service_dlg.h"

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CustomerServiceDlg)
{
    ui->setupUi(this);
    // Style sheets can pick widgets by object name, so these names replace the ones setupUi gave.
    ui->lblHotLine->setObjectName(QStringLiteral("CustomLable_HotLine"));
    ui->lblHotLineNum->setObjectName(QStringLiteral("CustomLable"));
    ui->lblHotLineNum->setText(HotLineNumber());
    ModuleBtn::InitPictures();
    ui->lblPic->setPixmap(QPixmap(QStringLiteral(":/piccommon/service/custom_hot_line.png")));
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    delete ui;
}

QString CustomerServiceDlg::HotLineNumber()
{
    return QStringLiteral("800-555-0199");
}

#include "moc_customer_service_dlg.cpp"
