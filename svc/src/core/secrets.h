#pragma once

// Secrets of the installation: authenticated encryption of stored secrets
// with a per-installation key file (owner-readable only), and salted password
// hashes for user accounts. Both from libsodium.

#include <QByteArray>
#include <QString>

#include <string>

namespace svc {

// "v1:" + base64(nonce | ciphertext); empty in, empty out. 0, INVALID_PARAM
// for a secret holding a NUL character, IO_FAILED when the key file is
// unusable (logged): a secret is never stored as an empty text by mistake.
int encryptSecret(const QString& clear, QString& stored);
// True with the clear text (empty for an empty stored text); false when the
// text was not produced by encryptSecret with this installation's key.
bool decryptSecret(const QString& stored, QString& clear);
bool isEncryptedSecret(const QString& stored);

// The same for callers that have no way to report a failure: empty on failure.
QString encryptSecret(const QString& clear);
QString decryptSecret(const QString& stored);

// Whether the data folder has no key file (and none has been read from it).
bool installationKeyMissing();
// Drops the keys read so far; the next use reads the key file again.
void forgetInstallationKeys();

// Argon2id hash string of a password (salt and limits inside the string).
std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& hash, const std::string& password);

// Random printable password (first-run administrator when none is set).
std::string randomPassword(int length);

} // namespace svc
