#pragma once

// Passwords the device pages remember for the operator (the credentials of
// the add and search dialogs, the cloud login) are kept in config.ini only in
// their encrypted form. When the installation's key cannot be used the
// operator is told, and nothing is kept in place of the password.

#include <QSettings>
#include <QString>

// Writes key as the encrypted password, or removes it (an older password
// would no longer be the one typed) and shows why; false then.
bool RememberPassword(QSettings& ini, const QString& key, const QString& password);

// Keeps user and password as the account that `loginGroup` of the device
// pages' config.ini (EncoderUserInfo, DecoderUserInfo, AccessUserInfo)
// offers; the password as RememberPassword keeps it.
bool RememberAccount(const QString& loginGroup, const QString& user, const QString& password);
