// The client update: nothing is offered by default; an offered package is
// transferred into the module folder and verified against its checksum, and
// a package that does not match never becomes ready.

#include "common_util.h"
#include "service_manager.h"
#include "test_env.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Keeps each event with the upgrade record as it stood when the event arrived.
class UpgradeLog : public IObserver<CEventBean>
{
public:
    struct Entry
    {
        CEventBean event;
        CDeviceBean record;
    };

    std::atomic<bool> cancelOnTransfer{false};

    void Update(CEventBean* e) override
    {
        Entry entry{*e, CDeviceBean()};
        CServiceManager::GetInstance()->GetCheckUpgradeInfo(entry.record);
        if (cancelOnTransfer && e->code == 129 && entry.record.statusChar == '$')
            CServiceManager::GetInstance()->CancelDownload();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(entry);
    }
    std::vector<Entry> entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    bool has(int code)
    {
        for (const Entry& e : entries())
            if (e.event.code == code)
                return true;
        return false;
    }
    std::vector<int> codes()
    {
        std::vector<int> out;
        for (const Entry& e : entries())
            out.push_back(e.event.code);
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

QByteArray sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

    QTemporaryDir modules;
    QTemporaryDir files;
    UpgradeLog log;
    CServiceManager* svc = nullptr;

    void start()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(svc->AttachServiceEvent(&log, EVENT_GROUP_UPGRADE), 0);
        log.clear();
    }

    void stop()
    {
        svc->DetachServiceEvent(&log, EVENT_GROUP_UPGRADE);
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    // Offers a package in the site settings; the library reads them at its next start.
    QString offer(const QString& name, const QByteArray& content, const QByteArray& checksum)
    {
        const QString path = files.path() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        f.close();
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Upgrade/Offered", 1);
        ini.setValue("Upgrade/Version", "2.4.0");
        ini.setValue("Upgrade/Package", path);
        ini.setValue("Upgrade/Checksum", QString::fromLatin1(checksum));
        ini.setValue("Upgrade/ChangeLog", "<p>Faster start.</p>");
        ini.setValue("Upgrade/ReleaseTime", "2026-12-01 10:00:00");
        ini.sync();
        return path;
    }

    void checkedRecord(CDeviceBean& rec)
    {
        log.clear();
        svc->CheckUpgradeInfo();
        QTRY_VERIFY(log.has(128));
        svc->GetCheckUpgradeInfo(rec);
    }

    static QByteArray content(int size)
    {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char((unsigned(i) * 7919u + unsigned(i) / 251u) & 0xffu);
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(modules.isValid() && files.isValid());
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(modules.path() + "/"));
    }

    void nothingOfferedByDefault()
    {
        start();
        QCOMPARE(svc->QueryUpgradeInfo(), 0);
        QTRY_VERIFY(log.has(128));
        const auto entries = log.entries();
        QCOMPARE(entries.front().event.code, 127);
        QCOMPARE(entries.front().event.p2, 0LL); // a check is under way

        CDeviceBean rec;
        QCOMPARE(svc->GetCheckUpgradeInfo(rec), 0);
        QCOMPARE(rec.upgradeKind, std::string("halvern"));
        QVERIFY(rec.packageName.empty());
        QCOMPARE(rec.upgradeStatus, 21);

        // Asking again answers with the standing result.
        log.clear();
        svc->QueryUpgradeInfo();
        QTRY_VERIFY(log.has(128));
        QCOMPARE(log.codes(), std::vector<int>{128});

        rec.packageName = "anything.exe";
        log.clear();
        QCOMPARE(svc->Statistics(rec), 0);
        QTRY_VERIFY(log.has(132));
        QCOMPARE(log.entries().back().record.statusChar, '&');
        QVERIFY(svc->Download(rec) != 0);
        QTRY_VERIFY(log.has(133));
        QString path;
        QVERIFY(svc->GetFilePath(path) != 0);
        QVERIFY(svc->VerifyDownloadedPackage(files.path() + "/none") != 0);
        stop();
    }

    void serverVersionForTheClientDownload()
    {
        start();
        CLoginInfo login;
        login.server = "127.0.0.1";
        login.port = 6003;
        CVMSVerInfo info;
        QCOMPARE(svc->GetVODVersionInfo(login, CCloudDevBean(), false, info), 0);
        QCOMPARE(info.serverVersion, std::string("2.3.1.20261201"));
        QVERIFY(!info.clientVersion.empty());

        login.server = "192.0.2.77";
        QCOMPARE(svc->GetVODVersionInfo(login, CCloudDevBean(), false, info),
                 int(SvcErr::SERVER_UNREACHABLE));
        CCloudDevBean device;
        device.id = "CLD0001NVR";
        QCOMPARE(svc->GetVODVersionInfo(login, device, true, info), 0);
        device.id = "CLD0003IPC"; // off line
        QCOMPARE(svc->GetVODVersionInfo(login, device, true, info),
                 int(SvcErr::SERVER_UNREACHABLE));
        stop();
    }

    void offeredPackageDownloadsAndVerifies()
    {
        const QByteArray data = content(300 * 1024 + 17);
        QVERIFY(!offer("Halvern_V2.4.0.exe", data, sha256Hex(data)).isEmpty());
        start();
        CDeviceBean rec;
        checkedRecord(rec);
        QCOMPARE(rec.packageName, std::string("Halvern_V2.4.0.exe"));
        QCOMPARE(rec.newVersion, std::string("2.4.0"));
        QCOMPARE(rec.releaseTime, std::string("2026-12-01 10:00:00"));
        QCOMPARE(rec.changeLog, std::string("<p>Faster start.</p>"));
        QCOMPARE(rec.checksum, sha256Hex(data).toStdString());

        log.clear();
        QCOMPARE(svc->Statistics(rec), 0);
        QTRY_VERIFY(log.has(132));
        QCOMPARE(log.entries().back().record.statusChar, '$');

        log.clear();
        QCOMPARE(svc->Download(rec), 0);
        QTRY_VERIFY(log.has(133));
        const auto entries = log.entries();
        // Events arrive on the library's delivery thread, so a busy machine
        // may read the record only after the transfer ended: count the
        // progress events rather than the states read back.
        int lastPercent = -1;
        int transferEvents = 0;
        for (const auto& e : entries) {
            if (e.event.code != 129)
                continue;
            ++transferEvents;
            if (e.record.statusChar == '$') {
                QVERIFY(e.record.percent >= lastPercent);
                lastPercent = e.record.percent;
            }
        }
        QVERIFY(transferEvents >= 3); // progress along the way, then done
        QVERIFY(log.has(130));
        QCOMPARE(log.codes().back(), 133);
        CDeviceBean done;
        svc->GetCheckUpgradeInfo(done);
        QCOMPARE(done.statusChar, '%');
        QCOMPARE(done.percent, 100);

        QString path;
        QCOMPARE(svc->GetFilePath(path), 0);
        QCOMPARE(path, CCommonUtil::GetModulePath() + "UpgradeBag/Halvern_V2.4.0.exe");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), data);
        QCOMPARE(svc->VerifyDownloadedPackage(path), 0);

        // Tampering after the download is caught.
        f.close();
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
        f.close();
        QVERIFY(svc->VerifyDownloadedPackage(path) != 0);
        stop();
    }

    void cancelledTransferLeavesNothing()
    {
        const QByteArray data = content(24 * 1024 * 1024);
        QVERIFY(!offer("Halvern_V2.4.1.exe", data, sha256Hex(data)).isEmpty());
        start();
        CDeviceBean rec;
        checkedRecord(rec);
        log.clear();
        log.cancelOnTransfer = true;
        QCOMPARE(svc->Download(rec), 0);
        QTRY_VERIFY(log.has(133));
        log.cancelOnTransfer = false;
        QVERIFY(log.has(131));
        QVERIFY(!log.has(130));
        QString path;
        QVERIFY(svc->GetFilePath(path) != 0);
        QVERIFY(!QFile::exists(CCommonUtil::GetModulePath() + "UpgradeBag/Halvern_V2.4.1.exe"));
        stop();
    }

    void wrongChecksumNeverBecomesReady()
    {
        const QByteArray data = content(100 * 1024);
        const QString source = offer("Halvern_V2.4.2.exe", data, sha256Hex(data + "other"));
        QVERIFY(!source.isEmpty());
        start();
        CDeviceBean rec;
        checkedRecord(rec);
        QCOMPARE(rec.packageName, std::string("Halvern_V2.4.2.exe"));
        log.clear();
        QCOMPARE(svc->Download(rec), 0);
        QTRY_VERIFY(log.has(133));
        QVERIFY(!log.has(130));
        CDeviceBean failed;
        svc->GetCheckUpgradeInfo(failed);
        QCOMPARE(failed.statusChar, '&');
        QString path;
        QVERIFY(svc->GetFilePath(path) != 0);
        QVERIFY(!QFile::exists(CCommonUtil::GetModulePath() + "UpgradeBag/Halvern_V2.4.2.exe"));
        QVERIFY(svc->VerifyDownloadedPackage(source) != 0);
        stop();
    }

    void offerThatCannotBeServed()
    {
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Upgrade/Package", files.path() + "/missing.exe");
        ini.sync();
        start();
        CDeviceBean rec;
        checkedRecord(rec);
        QCOMPARE(rec.upgradeStatus, 20);
        QVERIFY(rec.packageName.empty());
        stop();
    }
};

HALVERN_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
