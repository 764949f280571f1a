/*
 * Encrypts and decrypts stored texts with a key kept in a file of the current data folder, and
 * hashes and checks passwords, both through libsodium. encryptSecret and decryptSecret get the key
 * from installationKey, which keeps each key it has read in g_keys under g_keyMutex; only
 * encryption may create the file. Both wipe their own copy of the key after use. Password hashing
 * needs neither the key nor its file.
 */
#include "core/secrets.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "svc_errors.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include <sodium.h>

namespace svc {
namespace {

const QString kPrefix = QStringLiteral("v1:");

// sodium_init gives 0 or 1 when the library can be used and -1 when it cannot. The static makes it
// run once here, even with several threads, and a failure then stays for the life of the process.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr qint64 kKeyFileLimit = 4096;

QString keyFilePath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("secret.key");
}

std::mutex g_keyMutex;
// Keyed by the key file's path, so that a change of data folder brings that folder's key and not
// the old one. A failed read is not kept, so a mended file is picked up by the next call.
std::map<QString, QByteArray> g_keys;
std::set<QString> g_reported; // unusable key files already logged

// The key of the installation whose data folder is current. A missing key
// file is created when a secret is to be stored (create); a file that is
// there but unusable (empty, wrong length, not a regular file) is never
// replaced: the secrets made with it may still be recovered from it.
bool installationKey(unsigned char key[crypto_secretbox_KEYBYTES], bool create)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    const QString path = keyFilePath();
    auto it = g_keys.find(path);
    if (it == g_keys.end()) {
        QByteArray bytes;
        FileCheck check = readRegularFile(path, kKeyFileLimit, bytes);
        if (check == FileCheck::Missing) {
            if (!create)
                return false;
            QByteArray fresh(int(crypto_secretbox_KEYBYTES), '\0');
            randombytes_buf(fresh.data(), static_cast<size_t>(fresh.size()));
            const int err = createPrivateFile(path, fresh);
            if (err == 0) {
                bytes = fresh;
                check = FileCheck::Ok;
            } else if (err == EEXIST) {
                // Another process made it meanwhile: use theirs.
                check = readRegularFile(path, kKeyFileLimit, bytes);
            } else {
                check = FileCheck::Unreadable;
            }
        }
        QString problem;
        if (check != FileCheck::Ok)
            problem = describe(check);
        else if (bytes.size() != int(crypto_secretbox_KEYBYTES))
            problem =
                QStringLiteral("does not hold a key of %1 bytes").arg(crypto_secretbox_KEYBYTES);
        if (!problem.isEmpty()) {
            // The insert succeeds only the first time, so a broken key file is logged once and not
            // again for each secret.
            if (g_reported.insert(path).second)
                svcLog(4, "svc/secrets", __LINE__,
                       QStringLiteral("Key file %1 %2; stored secrets can neither be read nor "
                                      "written until it is restored or removed")
                           .arg(path, problem));
            return false;
        }
        restrictToOwner(path);
        g_reported.erase(path);
        it = g_keys.emplace(path, bytes).first;
    }
    // Copied while the mutex is held, since forgetInstallationKeys wipes and frees the stored
    // bytes under the same mutex.
    memcpy(key, it->second.constData(), crypto_secretbox_KEYBYTES);
    return true;
}

} // namespace

bool isEncryptedSecret(const QString& stored)
{
    return stored.startsWith(kPrefix);
}

int encryptSecret(const QString& clear, QString& stored)
{
    // Cleared first, so that each failure leaves an empty text. The checks for an empty text and
    // for NUL come before the key is asked for, so neither case creates a key file.
    stored.clear();
    if (clear.isEmpty())
        return 0;
    // The stored form is UTF-8 read back up to a NUL: a secret with one would
    // come back cut short.
    if (clear.contains(QChar(0)))
        return SvcErr::INVALID_PARAM;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!sodiumReady() || !installationKey(key, true))
        return SvcErr::IO_FAILED;
    const QByteArray plain = clear.toUtf8();
    // Layout: a nonce of 24 bytes, a tag of 16, then as many bytes as the UTF-8 text. The clear
    // text abc gives 43 bytes, 60 base64 characters and 63 with the prefix. The nonce is random,
    // so the same secret is stored differently each time.
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), 0);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    stored = kPrefix + QString::fromLatin1(out.toBase64());
    return 0;
}

QString encryptSecret(const QString& clear)
{
    QString stored;
    encryptSecret(clear, stored);
    return stored;
}

bool decryptSecret(const QString& stored, QString& clear)
{
    clear.clear();
    if (stored.isEmpty())
        return true;
    if (!isEncryptedSecret(stored) || !sodiumReady())
        return false;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    const int header = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // Below 40 bytes there is no whole nonce and tag, and the size of plain would come out
    // negative.
    if (raw.size() < header)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!installationKey(key, false))
        return false;
    QByteArray plain(raw.size() - header, 0);
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const int rc = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(raw.size() - int(crypto_secretbox_NONCEBYTES)), nonce, key);
    sodium_memzero(key, sizeof key);
    // The tag does not match when the text was changed or made with another key. clear is still
    // empty then, as plain is copied into it only after this check.
    if (rc != 0)
        return false;
    clear = QString::fromUtf8(plain);
    return true;
}

QString decryptSecret(const QString& stored)
{
    QString clear;
    decryptSecret(stored, clear);
    return clear;
}

bool installationKeyMissing()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    const QString path = keyFilePath();
    return !g_keys.count(path) && checkRegularFile(path, kKeyFileLimit) == FileCheck::Missing;
}

void forgetInstallationKeys()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    for (auto& kv : g_keys)
        sodium_memzero(kv.second.data(), size_t(kv.second.size()));
    g_keys.clear();
    g_reported.clear();
}

// The salt is random, so two hashes of one password differ and must be checked with
// verifyPassword, not compared. An empty result means the hash could not be made; verifyPassword
// refuses it for any password.
std::string hashPassword(const std::string& password)
{
    if (!sodiumReady())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return std::string(out);
}

namespace {

// The number after key ("$m=", ",t=") in a hash's text; 0 when there is none.
unsigned long long hashCost(const std::string& hash, const char* key)
{
    const size_t at = hash.find(key);
    if (at == std::string::npos)
        return 0;
    unsigned long long v = 0;
    size_t i = at + strlen(key);
    // Stops once v passes 32 bits, so a long run of digits cannot wrap round to a small cost; what
    // is returned then is still above both limits. A hash with $m=65536,t=2 gives 65536 and 2.
    for (; i < hash.size() && hash[i] >= '0' && hash[i] <= '9' && v <= UINT32_MAX; ++i)
        v = v * 10 + static_cast<unsigned long long>(hash[i] - '0');
    return i == at + strlen(key) ? 0 : v;
}

// A hash names the work its check takes. One damaged in the store or in the
// settings file could ask for hours or gigabytes at every login; hashPassword
// makes them far below these limits.
bool costWithinLimits(const std::string& hash)
{
    const unsigned long long memKiB = hashCost(hash, "$m=");
    const unsigned long long passes = hashCost(hash, ",t=");
    // libsodium states its memory limit in bytes and the hash in KiB, hence the division. A cost
    // of 0 means that none was found, and is refused too.
    return memKiB > 0 && memKiB <= crypto_pwhash_MEMLIMIT_MODERATE / 1024 && passes > 0
           && passes <= crypto_pwhash_OPSLIMIT_MODERATE;
}

} // namespace

bool verifyPassword(const std::string& hash, const std::string& password)
{
    if (!sodiumReady() || hash.empty())
        return false;
    if (!costWithinLimits(hash)) {
        svcLog(4, "svc/secrets", __LINE__,
               QStringLiteral("A stored password hash asks for more work than any this library "
                              "makes, or does not say how much; it is refused"));
        return false;
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomPassword(int length)
{
    // Leaves out I, O, l, 0 and 1, which are easily misread; 57 characters remain. sizeof also
    // counts the closing NUL, hence the - 1 below.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string s;
    if (!sodiumReady())
        return s;
    for (int i = 0; i < length; ++i)
        s.push_back(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return s;
}

} // namespace svc
