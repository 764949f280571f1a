#include "wall_client/wall_client_common.h"

#include "common/service.h"
#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/remembered_password.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"

#include <QCoreApplication>

namespace WallClient {

bool IsConnected(int code)
{
    return SvcIsOnlineStatus(code);
}

QString ConnectionText(int connState)
{
    if (IsConnected(connState))
        return QCoreApplication::translate("WallClientDevManageForm", "Online");
    QString reason = TxtErrCode::GetInstance()->GetStateTextInline(connState);
    if (reason.isEmpty())
        reason = TxtErrCode::GetInstance()->GetStateTextInline(2);
    return QCoreApplication::translate("WallClientDevManageForm", "Offline(%1)").arg(reason);
}

int EncodingDeviceCount()
{
    std::list<long long> ids;
    if (svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids) != 0)
        return -1;
    return static_cast<int>(ids.size());
}

void LoadOfferedAccount(QString& user, QString& password)
{
    LoadAccount(QStringLiteral("EncoderUserInfo"), user, password);
}

void SaveOfferedAccount(const QString& user, const QString& password)
{
    RememberAccount(QStringLiteral("EncoderUserInfo"), user, password);
}

ListOutcome AddDeviceList(std::list<CDeviceBean>& devices)
{
    ListOutcome out;
    for (CDeviceBean& d : devices) {
        const int rc = CServiceManager::GetInstance()->DevAddElement(d, -1);
        if (rc == 0) {
            ++out.succeeded;
        } else {
            ++out.failed;
            if (out.firstError == 0)
                out.firstError = rc;
        }
    }
    return out;
}

QString OutcomeText(const ListOutcome& outcome)
{
    if (outcome.failed == 0)
        return QString();
    if (outcome.succeeded == 0 && outcome.failed == 1)
        return TxtErrCode::GetInstance()->GetErrText(outcome.firstError);
    return QCoreApplication::translate("WallClient", "Result: %1 succeeded, %2 failed.")
        .arg(outcome.succeeded)
        .arg(outcome.failed);
}

void ShowOutcome(const ListOutcome& outcome)
{
    const QString text = OutcomeText(outcome);
    if (!text.isEmpty())
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace WallClient
