#include "alarm/alarm_record_confirm_dlg.h"

#include "ui_alarm_record_confirm_dlg.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

#include "service_manager.h"
#include "svc_errors.h"

namespace {

void confirmDlgShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmRecordConfirmDlg)
{
    ui->setupUi(this);
    ui->descriptionEdit->SetLengthRange(kMaxRemark, 0);
    ui->frame_bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetTitle(windowTitle());
    SetDefaultButton(ui->okBtn);
    ui->okBtn->setEnabled(false);
}

AlarmRecordConfirmDlg::~AlarmRecordConfirmDlg()
{
    delete ui;
}

void AlarmRecordConfirmDlg::SetAlarmIds(std::list<long long>& ids)
{
    CUserBean user;
    int rc = CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    // Without a session there is no user to acknowledge as.
    if (rc == 0 && (user.name.empty() || user.id < 0))
        rc = SvcErr::NO_PERMISSION;
    if (rc != 0) {
        confirmDlgShowError(rc);
        return;
    }
    ui->userEdit->setText(QString::fromUtf8(user.name.c_str()));
    m_ids = ids;
    ui->okBtn->setEnabled(!m_ids.empty());
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    if (m_ids.empty())
        return; // nothing known to acknowledge (OK is disabled then)
    const std::string remark = ToStdString(ui->descriptionEdit->toPlainText());
    const int rc = CServiceManager::GetInstance()->AlarmCheck(m_ids, remark.c_str());
    if (rc != 0) {
        confirmDlgShowError(rc);
        return;
    }
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    reject();
}

#include "moc_alarm_record_confirm_dlg.cpp"
