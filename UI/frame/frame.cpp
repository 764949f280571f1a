#include "frame/frame.h"

#include "login/login_dlg.h"
#include "service_manager.h"

Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("MainFrame"));
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    setWindowTitle(QString::fromUtf8(info.productName.c_str()));
    resize(1280, 800);
}

void Frame::SetLoginState(bool loggedIn)
{
    if (loggedIn) {
        LoginDlg::instance()->ReportLoginProgress(27);
        LoginDlg::instance()->ReportLoginProgress(28);
    } else {
        hide();
    }
}

void Frame::createPagesAfterLogin()
{
}

void Frame::ShowAddDeviceGuide()
{
}
