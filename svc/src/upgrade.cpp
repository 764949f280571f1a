// Client update: the check against the site's offer, the package transfer
// into the module folder's "UpgradeBag" and its checksum verification. The
// work runs on library threads and reports through events 127-133.

#include "base/thread_name.h"
#include "svc_upgrade.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <chrono>
#include <thread>

using namespace svc;

namespace {

// Status of the upgrade record after a check.
enum : int {
    STATUS_NOT_CHECKED = 0,
    STATUS_AVAILABLE = 1,
    STATUS_NETWORK_ERROR = 20, // an offer that cannot be served
    STATUS_LATEST = 21
};

constexpr int kNotMatch = 10; // "Not match."
constexpr qint64 kChunk = 64 * 1024;
// The transfer is paced like a fast download so that it can be followed and stopped.
constexpr auto kChunkPause = std::chrono::microseconds(500);

// State shared by the callers and the two worker threads. The mutex guards everything except
// cancel, which is atomic because runDownload polls it without the lock. A false checking or
// downloading flag means that thread has stored its outcome, yet its handle can still be joinable
// and must be joined before it is reused.
struct Upgrade : FamilyState
{
    std::mutex mutex;
    CDeviceBean record;
    bool checking = false;
    bool downloading = false;
    std::atomic<bool> cancel{false};
    QString packagePath; // verified package in the module folder
    std::thread checkThread;
    std::thread downloadThread;

    explicit Upgrade(Core&)
    {
        record.upgradeKind = "halvern";
        record.upgradeStatus = STATUS_NOT_CHECKED;
    }

    ~Upgrade() override { joinAll(); }
    void stop() override { joinAll(); }

    // Raises cancel and takes both handles out under the lock, so a second call, such as the
    // destructor after stop(), finds nothing left to join. The flag ends only a download, at its
    // next chunk; a running check is waited for until it finishes.
    void joinAll()
    {
        std::thread check, download;
        {
            std::lock_guard<std::mutex> lock(mutex);
            cancel = true;
            check.swap(checkThread);
            download.swap(downloadThread);
        }
        // Unlocked: the threads take the lock to report their end.
        if (check.joinable())
            check.join();
        if (download.joinable())
            download.join();
    }
};

Upgrade& up()
{
    return core().family<Upgrade>();
}

// Only lowercase digits pass, because the checksum is later compared as text with the output of
// toHex(), which is lowercase. The same hash written in capitals would never match.
bool isSha256Hex(const std::string& s)
{
    if (s.size() != 64)
        return false;
    for (char ch : s)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}

// The site's offer as an upgrade record (transfer fields left out).
void fillOffer(CDeviceBean& r)
{
    const SiteSettings& cfg = core().settings();
    r.upgradeKind = "halvern";
    r.newVersion.clear();
    r.releaseTime.clear();
    r.packageName.clear();
    r.changeLog.clear();
    r.checksum.clear();
    // No offer counts as being up to date; an offer with a missing version, an unreadable package
    // or a malformed checksum is an error instead. The descriptive fields stay empty in both
    // cases.
    if (!cfg.upgradeOffered) {
        r.upgradeStatus = STATUS_LATEST;
        return;
    }
    const QFileInfo pkg(cfg.upgradePackage);
    if (cfg.upgradeVersion.empty() || !pkg.isFile() || !pkg.isReadable()
        || !isSha256Hex(cfg.upgradeChecksum)) {
        svcLog(
            4, "svc/upgrade", __LINE__,
            QStringLiteral("Update offer cannot be served (package %1)").arg(cfg.upgradePackage));
        r.upgradeStatus = STATUS_NETWORK_ERROR;
        return;
    }
    r.upgradeStatus = STATUS_AVAILABLE;
    r.newVersion = cfg.upgradeVersion;
    r.releaseTime = cfg.upgradeReleaseTime;
    r.packageName = pkg.fileName().toStdString();
    r.changeLog = cfg.upgradeChangeLog;
    r.checksum = cfg.upgradeChecksum;
}

// Body of the check thread. The offer is built without the lock because it touches the file
// system, then replaces the record in one step.
void runCheck()
{
    CDeviceBean offer;
    fillOffer(offer);
    Upgrade& u = up();
    {
        std::lock_guard<std::mutex> lock(u.mutex);
        // The new offer knows nothing of a transfer, so the transfer fields are carried over;
        // otherwise a check made during a download would reset its displayed progress.
        const char statusChar = u.record.statusChar;
        const int percent = u.record.percent;
        u.record = offer;
        u.record.statusChar = statusChar;
        u.record.percent = percent;
        u.checking = false;
    }
    postEvent(SvcEvent::UPGRADE_RESULT, 0, 0, -1);
}

// Starts a check unless one runs; either way the result comes as 128.
void startCheckLocked(Upgrade& u)
{
    postEvent(SvcEvent::UPGRADE_NOTICE, 0, 0, -1);
    if (u.checking)
        return;
    // Joining with the mutex held cannot deadlock: runCheck takes the lock for the last time in
    // the block that clears checking, and afterwards only posts its event. Assigning to a
    // std::thread that is still joinable would terminate the program.
    if (u.checkThread.joinable())
        u.checkThread.join(); // finished: it cleared the flag before leaving
    u.checking = true;
    u.checkThread = svc::namedThread("upgrade-check", runCheck);
}

// The record a caller hands back names the package on offer now.
bool matchesOfferLocked(const Upgrade& u, const CDeviceBean& rec)
{
    return rec.upgradeKind == "halvern" && u.record.upgradeStatus == STATUS_AVAILABLE
           && !rec.packageName.empty() && rec.packageName == u.record.packageName;
}

void setTransfer(char statusChar, int percent)
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    u.record.statusChar = statusChar;
    u.record.percent = percent;
}

// The common end of every transfer: '%' is a verified package, '&' a failure and 0 a cancellation.
// State is stored before the events go out, so a receiver that then asks for the record or path
// finds the final values. UPGRADE_OVER comes last whatever the outcome.
void finishTransfer(char statusChar, int percent, const QString& path)
{
    Upgrade& u = up();
    {
        std::lock_guard<std::mutex> lock(u.mutex);
        u.record.statusChar = statusChar;
        u.record.percent = percent;
        u.packagePath = path;
        u.downloading = false;
    }
    if (statusChar == '%') {
        postEvent(SvcEvent::UPGRADE_TRANSFER, 0, 0, -1);
        postEvent(SvcEvent::UPGRADE_READY, 0, 0, -1);
    } else if (statusChar == '&') {
        postEvent(SvcEvent::UPGRADE_TRANSFER, 0, 0, -1);
    } else {
        postEvent(SvcEvent::UPGRADE_INTERRUPTED, 0, 0, -1);
    }
    postEvent(SvcEvent::UPGRADE_OVER, 0, 0, -1);
}

// Body of the download thread: copies the package chunk by chunk while hashing the same bytes, and
// each way out goes through finishTransfer. The checksum is passed in, so a check that replaces
// the record meanwhile does not change what this transfer is verified against.
void runDownload(QString source, QString target, std::string checksum)
{
    Upgrade& u = up();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        svcLog(4, "svc/upgrade", __LINE__, QStringLiteral("Cannot read package %1").arg(source));
        finishTransfer('&', 0, QString());
        return;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QSaveFile writes to a temporary file and puts it at the target only on commit(), so a
    // cancelled or failed transfer leaves no partial package there.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        svcLog(4, "svc/upgrade", __LINE__, QStringLiteral("Cannot write package %1").arg(target));
        finishTransfer('&', 0, QString());
        return;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 total = in.size();
    qint64 done = 0;
    // Starts at -1 so that 0 percent is reported too.
    int shown = -1;
    for (;;) {
        if (u.cancel) {
            out.cancelWriting();
            finishTransfer(0, 0, QString());
            return;
        }
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            finishTransfer('&', 0, QString());
            return;
        }
        hash.addData(chunk);
        done += chunk.size();
        // Integer division rounds down: after the first 65536 bytes of a 1048576-byte package this
        // gives 6. An event goes out only when the whole number changes, and 100 is left to
        // finishTransfer, since the package is not yet verified here.
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        if (percent != shown && percent < 100) {
            shown = percent;
            setTransfer('$', percent);
            postEvent(SvcEvent::UPGRADE_TRANSFER, 0, 0, -1);
        }
        std::this_thread::sleep_for(kChunkPause);
    }
    // read() returns an empty array both at the end of the file and on an error, so the two are
    // told apart here.
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        finishTransfer('&', 0, QString());
        return;
    }
    if (hash.result().toHex().toStdString() != checksum) {
        // A package that is not the one offered never reaches the folder.
        svcLog(4, "svc/upgrade", __LINE__,
               QStringLiteral("Package %1 does not match its checksum").arg(source));
        out.cancelWriting();
        finishTransfer('&', 0, QString());
        return;
    }
    if (!out.commit()) {
        finishTransfer('&', 0, QString());
        return;
    }
    svcLog(2, "svc/upgrade", __LINE__, QStringLiteral("Package ready at %1").arg(target));
    finishTransfer('%', 100, target);
}

QString clientVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(HALVERN_VERSION_TEXT) : v;
}

// The port must match in every case. Loopback names are accepted without being listed; other
// addresses must equal a configured main or standby address, ignoring case and surrounding blanks.
bool acceptedServer(const CLoginInfo& login)
{
    const SiteSettings& cfg = core().settings();
    if (login.port != cfg.serverPort)
        return false;
    const QString s = QString::fromStdString(login.server).trimmed();
    if (s == QLatin1String("127.0.0.1") || s == QLatin1String("::1")
        || s.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& a : cfg.serverAddresses + cfg.standbyAddresses)
        if (a.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int SvcUpgrade::CheckUpgradeInfo()
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    startCheckLocked(u);
    return 0;
}

int SvcUpgrade::QueryUpgradeInfo()
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    // A standing result is answered at once; none yet, or a failed one, is checked anew.
    if (!u.checking
        && (u.record.upgradeStatus == STATUS_AVAILABLE
            || u.record.upgradeStatus == STATUS_LATEST)) {
        postEvent(SvcEvent::UPGRADE_RESULT, 0, 0, -1);
        return 0;
    }
    startCheckLocked(u);
    return 0;
}

int SvcUpgrade::GetCheckUpgradeInfo(CDeviceBean& record)
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    record = u.record;
    return 0;
}

int SvcUpgrade::Statistics(CDeviceBean record)
{
    Upgrade& u = up();
    {
        std::lock_guard<std::mutex> lock(u.mutex);
        // Only the status character is changed; the answer reaches the caller through the event,
        // as the return value is 0 either way.
        u.record.statusChar = matchesOfferLocked(u, record) ? '$' : '&';
    }
    postEvent(SvcEvent::UPGRADE_STATISTICS, 0, 0, -1);
    return 0;
}

int SvcUpgrade::Download(CDeviceBean record)
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    if (u.downloading)
        return 0; // the running transfer goes on
    if (!matchesOfferLocked(u, record)) {
        u.record.statusChar = '&';
        u.record.percent = 0;
        postEvent(SvcEvent::UPGRADE_TRANSFER, 0, 0, -1);
        postEvent(SvcEvent::UPGRADE_OVER, 0, 0, -1);
        return SvcErr::NOT_FOUND;
    }
    if (u.downloadThread.joinable())
        u.downloadThread.join(); // finished: it cleared the flag before leaving
    const QString source = core().settings().upgradePackage;
    const QString target = CCommonUtil::GetModulePath() + QStringLiteral("UpgradeBag/")
                           + QString::fromStdString(u.record.packageName);
    // Reset because a cancel can arrive after the loop's last look at the flag and would otherwise
    // end this new transfer at its first chunk.
    u.cancel = false;
    u.downloading = true;
    u.packagePath.clear();
    u.record.statusChar = '$';
    u.record.percent = 0;
    u.downloadThread = svc::namedThread("upgrade-fetch", runDownload, source, target,
                                        u.record.checksum);
    return 0;
}

// Only requests the stop and returns at once; the download thread notices it before its next chunk
// and reports the interruption. Without a running transfer nothing happens.
int SvcUpgrade::CancelDownload()
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    if (u.downloading)
        u.cancel = true;
    return 0;
}

// The path is empty, and the result NOT_FOUND, until a transfer has been verified and committed;
// starting another one clears it again.
int SvcUpgrade::GetFilePath(QString& path)
{
    Upgrade& u = up();
    std::lock_guard<std::mutex> lock(u.mutex);
    path = u.packagePath;
    return path.isEmpty() ? int(SvcErr::NOT_FOUND) : 0;
}

int SvcUpgrade::VerifyDownloadedPackage(const QString& path)
{
    // The checksum is copied under the lock and the file hashed outside it, so a large package
    // does not hold up other callers.
    std::string expected;
    {
        Upgrade& u = up();
        std::lock_guard<std::mutex> lock(u.mutex);
        if (u.record.upgradeStatus == STATUS_AVAILABLE)
            expected = u.record.checksum;
    }
    if (expected.empty())
        return SvcErr::NOT_FOUND;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return SvcErr::IO_FAILED;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return SvcErr::IO_FAILED;
    return hash.result().toHex().toStdString() == expected ? 0 : kNotMatch;
}

// With cloud set, the device must be online in one of the configured accounts and login is
// ignored; otherwise only login counts. On a refusal info is left untouched.
int SvcUpgrade::GetVODVersionInfo(CLoginInfo login, CCloudDevBean device, bool cloud,
                                  CVMSVerInfo& info)
{
    const SiteSettings& cfg = core().settings();
    if (cloud) {
        bool listed = false;
        for (const SimCloudAccount& a : cfg.cloudAccounts)
            for (const SimCloudDevice& d : a.devices)
                listed = listed || (d.id == device.id && d.online == 1);
        if (!listed)
            return SvcErr::SERVER_UNREACHABLE;
    } else if (!acceptedServer(login)) {
        return SvcErr::SERVER_UNREACHABLE;
    }
    info.serverVersion = cfg.serverVersion;
    info.clientVersion = clientVersion().toStdString();
    info.downloadBase = cfg.webBase;
    info.lowerVersion = cfg.lowerVersion;
    return 0;
}
