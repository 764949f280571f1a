#include "core/secrets.h"

#include "common_util.h"
#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svc {
namespace {

const QString kPrefix = QStringLiteral("v1:");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key of the installation whose data folder is current; created on first use.
bool installationKey(unsigned char key[crypto_secretbox_KEYBYTES])
{
    static std::mutex mutex;
    static std::map<QString, QByteArray> cache;
    std::lock_guard<std::mutex> lock(mutex);

    const QString path = CCommonUtil::GetDefaultDataPath() + QStringLiteral("secret.key");
    auto it = cache.find(path);
    if (it == cache.end()) {
        QByteArray bytes;
        QFile f(path);
        if (f.exists()) {
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            bytes.resize(crypto_secretbox_KEYBYTES);
            randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
            const QByteArray native = QFile::encodeName(path);
            const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            bool written = false;
            if (fd >= 0) {
                written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()))
                          == bytes.size();
                ::fsync(fd);
                ::close(fd);
            }
            if (!written) {
                // Another process may have created it meanwhile: use theirs.
                bytes.clear();
                if (f.open(QIODevice::ReadOnly))
                    bytes = f.readAll();
            }
        }
        if (bytes.size() != int(crypto_secretbox_KEYBYTES)) {
            svcLog(4, "svc/secrets", __LINE__,
                   QStringLiteral("Key file %1 is missing or damaged").arg(path));
            return false;
        }
        it = cache.emplace(path, bytes).first;
    }
    memcpy(key, it->second.constData(), crypto_secretbox_KEYBYTES);
    return true;
}

} // namespace

bool isEncryptedSecret(const QString& stored)
{
    return stored.startsWith(kPrefix);
}

QString encryptSecret(const QString& clear)
{
    if (clear.isEmpty() || !sodiumReady())
        return QString();
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!installationKey(key))
        return QString();
    const QByteArray plain = clear.toUtf8();
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), 0);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    return kPrefix + QString::fromLatin1(out.toBase64());
}

QString decryptSecret(const QString& stored)
{
    if (!isEncryptedSecret(stored) || !sodiumReady())
        return QString();
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    const int header = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (raw.size() < header)
        return QString();
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!installationKey(key))
        return QString();
    QByteArray plain(raw.size() - header, 0);
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const int rc = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(raw.size() - int(crypto_secretbox_NONCEBYTES)), nonce, key);
    sodium_memzero(key, sizeof key);
    return rc == 0 ? QString::fromUtf8(plain) : QString();
}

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

bool verifyPassword(const std::string& hash, const std::string& password)
{
    if (!sodiumReady() || hash.empty())
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomPassword(int length)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string s;
    if (!sodiumReady())
        return s;
    for (int i = 0; i < length; ++i)
        s.push_back(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return s;
}

} // namespace svc
