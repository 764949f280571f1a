#pragma once

// Secrets of the installation: authenticated encryption of stored secrets
// with a per-installation key file (owner-readable only), and salted password
// hashes for user accounts. Both from libsodium.

#include <QByteArray>
#include <QString>

#include <string>

namespace svc {

// "v1:" + base64(nonce | ciphertext); empty in, empty out.
QString encryptSecret(const QString& clear);
// Empty when the text was not produced by encryptSecret with this installation's key.
QString decryptSecret(const QString& stored);
bool isEncryptedSecret(const QString& stored);

// Argon2id hash string of a password (salt and limits inside the string).
std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& hash, const std::string& password);

// Random printable password (first-run administrator when none is set).
std::string randomPassword(int length);

} // namespace svc
