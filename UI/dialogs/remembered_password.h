#pragma once

// Passwords the device pages remember for the operator (the credentials of
// the add and search dialogs, the cloud login) are kept in config.ini only in
// their encrypted form. When the installation's key cannot be used the
// operator is told, and nothing is kept in place of the password.

#include <QString>
#include <QVariant>

// The device pages' config.ini, written in the turns of the client's INI
// writes (common/ini_store.h).
QString DevicePagesConfig();

// The form config.ini keeps of password; when it cannot be made, no value
// (which removes the key: an older password would no longer be the one
// typed), and the operator is shown why.
QVariant RememberedPassword(const QString& password);

// Keeps user and password as the account that `loginGroup` of the device
// pages' config.ini (EncoderUserInfo, DecoderUserInfo, AccessUserInfo)
// offers; the password as RememberedPassword keeps it. False when the
// password or the file could not be written.
bool RememberAccount(const QString& loginGroup, const QString& user, const QString& password);

// The account that loginGroup offers, its password decrypted; empty texts
// where nothing is kept.
void LoadAccount(const QString& loginGroup, QString& user, QString& password);
