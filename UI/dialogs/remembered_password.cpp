/*
 * Keeps a user name and an encrypted password per login group in config.ini under the default data
 * path. RememberAccount writes both keys in one call and LoadAccount reads them back, so the path
 * and key names must stay the same on both sides.
 */
#include "dialogs/remembered_password.h"

#include "common/ini_store.h"
#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"

#include <QCoreApplication>

QString DevicePagesConfig()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QVariant RememberedPassword(const QString& password)
{
    QString stored;
    const int rc = CCommonUtil::ClearTextEncrypt(password, stored);
    // An empty result is accepted only for an empty password; for any other it counts as a failure
    // even when rc is 0.
    if (rc == 0 && (password.isEmpty() || !stored.isEmpty()))
        return stored;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, QCoreApplication::translate("RememberPassword",
                                              "The password cannot be remembered: the key file "
                                              "cannot be used (see the log).")));
    return QVariant();
}

bool RememberAccount(const QString& loginGroup, const QString& user, const QString& password)
{
    const QVariant stored = RememberedPassword(password);
    const bool written = IniStore::WriteValues(
        DevicePagesConfig(), loginGroup,
        {{QStringLiteral("User"), user}, {QStringLiteral("Password"), stored}});
    // The user name is passed on for writing even when the password could not be encrypted, but
    // the caller still gets false.
    return written && stored.isValid();
}

void LoadAccount(const QString& loginGroup, QString& user, QString& password)
{
    const QString path = DevicePagesConfig();
    user = IniStore::ReadText(path, loginGroup, QStringLiteral("User"));
    password = CCommonUtil::ClearTextDecrypt(
        IniStore::ReadText(path, loginGroup, QStringLiteral("Password")));
}
