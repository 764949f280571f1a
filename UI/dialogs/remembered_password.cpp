#include "dialogs/remembered_password.h"

#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"

#include <QCoreApplication>

bool RememberAccount(const QString& loginGroup, const QString& user, const QString& password)
{
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"),
                  QSettings::IniFormat);
    ini.beginGroup(loginGroup);
    ini.setValue(QStringLiteral("User"), user);
    const bool kept = RememberPassword(ini, QStringLiteral("Password"), password);
    ini.endGroup();
    return kept;
}

bool RememberPassword(QSettings& ini, const QString& key, const QString& password)
{
    QString stored;
    const int rc = CCommonUtil::ClearTextEncrypt(password, stored);
    if (rc == 0 && (password.isEmpty() || !stored.isEmpty())) {
        ini.setValue(key, stored);
        return true;
    }
    ini.remove(key);
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, QCoreApplication::translate("RememberPassword",
                                              "The password cannot be remembered: the key file "
                                              "cannot be used (see the log).")));
    return false;
}
