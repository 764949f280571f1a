// The installation as the library reports it: the capability table with
// modules switched off in the site settings, the disk mode, the edition
// entries, the alarm type look-ups of the alarm groups, and the default alarm
// sound the library installs.

#include "common_util.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

class TestInstallation : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QTemporaryDir modules;

private slots:
    void initTestCase()
    {
        QVERIFY(modules.isValid());
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(modules.path() + "/"));
        // Written before the library first reads its settings.
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Installation/DisabledCapabilities", "7, 20,99");
        ini.setValue("Installation/DiskMode", 2);
        ini.sync();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void capabilities()
    {
        for (int cap = 0; cap < UI_CAP_COUNT; ++cap)
            QCOMPARE(svc->GetUiCapability(tagUiCapability(cap)), (cap == 7 || cap == 20) ? 0 : 1);
        QCOMPARE(svc->GetUiCapability(tagUiCapability(-1)), 0);
        QCOMPARE(svc->GetUiCapability(tagUiCapability(UI_CAP_COUNT)), 0);

        tagDiskModeType mode = DISK_MODE_NONE;
        QCOMPARE(svc->GetDiskMode(false, mode), 0);
        QCOMPARE(mode, DISK_MODE_ARRAY);

        // One edition entry per present module, coded by its capability.
        CDeviceVerInfo info;
        QCOMPARE(svc->GetDevVersion(info), 0);
        QCOMPARE(int(info.entries.size()), UI_CAP_COUNT - 2);
        auto has = [&](int code) {
            return std::any_of(info.entries.begin(), info.entries.end(),
                               [&](const CDeviceVerEntry& e) { return e.code == code; });
        };
        QVERIFY(has(10) && has(14));
        QVERIFY(!has(7) && !has(20));

        // The user-manual flag follows the installed manual.
        QCOMPARE(info.userManual, 0);
        QFile f(CCommonUtil::GetModulePath() + "User_Manual_Eng.pdf");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        f.close();
        QCOMPARE(svc->GetDevVersion(info), 0);
        QCOMPARE(info.userManual, 1);
    }

    void alarmTypesOfGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<long long>("first");
        QTest::addColumn<long long>("last");
        QTest::newRow("device") << 5000 << 32 << 1LL << 33LL;
        QTest::newRow("system") << 5001 << 15 << 300LL << 314LL;
        QTest::newRow("video channel") << 5002 << 8 << 501LL << 508LL;
        QTest::newRow("vca") << 5003 << 26 << 901LL << 926LL;
        QTest::newRow("alarm input") << 5004 << 2 << 601LL << 602LL;
        QTest::newRow("external") << 5007 << 2 << 0LL << 1LL;
        QTest::newRow("event") << 5008 << 1 << 1200LL << 1200LL;
    }

    void alarmTypesOfGroups()
    {
        QFETCH(int, group);
        QFETCH(int, count);
        QFETCH(long long, first);
        QFETCH(long long, last);
        std::list<long long> types{-5};
        QCOMPARE(svc->GetAlarmType(group, types), 0);
        QCOMPARE(int(types.size()), count);
        QCOMPARE(types.front(), first);
        QCOMPARE(types.back(), last);
        QVERIFY(std::find(types.begin(), types.end(), 20LL) == types.end());
    }

    void unknownGroup()
    {
        std::list<long long> types{1};
        QVERIFY(svc->GetAlarmType(5009, types) != 0);
        QVERIFY(types.empty());
    }

    void subTypeSets()
    {
        std::list<long long> types;
        QCOMPARE(svc->AlarmInitSubType(), 0);
        QCOMPARE(svc->GetAlarmType(5005, types), 0);
        QVERIFY(types.empty());

        // A saved "7%%9" reads 7, 0, 9: unknown ids are dropped, the rest kept in order;
        // a door id in the panel list (or the reverse) is not taken either.
        std::list<long long> panel{100101, 0, 100100, 100101, 100400};
        std::list<long long> door{7, 0, 100402, 100400, 100399};
        QVERIFY(svc->InitAlarmSubType(panel, door) != 0);
        QCOMPARE(svc->GetAlarmType(5005, types), 0);
        QCOMPARE(types, (std::list<long long>{100101, 100100}));
        QCOMPARE(svc->GetAlarmType(5006, types), 0);
        QCOMPARE(types, (std::list<long long>{100402, 100400}));

        // A language change rebuilds the catalogue and keeps the choice.
        QCOMPARE(svc->AlarmInitSubType(), 0);
        QCOMPARE(svc->GetAlarmType(5006, types), 0);
        QCOMPARE(types, (std::list<long long>{100402, 100400}));

        // At most 16 sub-types are followed together.
        std::list<long long> manyPanel, manyDoor;
        for (long long i = 0; i < 10; ++i) {
            manyPanel.push_back(100100 + i);
            manyDoor.push_back(100400 + i);
        }
        svc->InitAlarmSubType(manyPanel, manyDoor);
        std::list<long long> p, d;
        svc->GetAlarmType(5005, p);
        svc->GetAlarmType(5006, d);
        QCOMPARE(int(p.size() + d.size()), 16);
        QCOMPARE(int(p.size()), 10);

        std::list<long long> none;
        QCOMPARE(svc->InitAlarmSubType(none, none), 0);
        svc->GetAlarmType(5005, p);
        QVERIFY(p.empty());

        // A plan's sub-type is offered again; unknown ids and a full set refuse.
        QCOMPARE(svc->CheckAlarmSubType(100402), 0);
        QCOMPARE(svc->CheckAlarmSubType(100402), 0);
        QCOMPARE(svc->CheckAlarmSubType(100101), 0);
        svc->GetAlarmType(5006, d);
        QCOMPARE(d, std::list<long long>{100402});
        svc->GetAlarmType(5005, p);
        QCOMPARE(p, std::list<long long>{100101});
        QCOMPARE(svc->CheckAlarmSubType(7), int(SvcErr::NOT_FOUND));
        QCOMPARE(svc->RemoveAlarmSubType(100402), 0);
        QCOMPARE(svc->RemoveAlarmSubType(100402), int(SvcErr::NOT_FOUND));
        svc->GetAlarmType(5006, d);
        QVERIFY(d.empty());
        svc->InitAlarmSubType(manyPanel, manyDoor);
        QCOMPARE(svc->CheckAlarmSubType(100412), int(SvcErr::RANGE_EXCEEDED));
        QCOMPARE(svc->RemoveAlarmSubType(100100), 0);
        QCOMPARE(svc->CheckAlarmSubType(100412), 0);
    }

    void deviceOrChannelSource()
    {
        std::list<long long> devices;
        QCOMPARE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices), 0);
        QVERIFY(!devices.empty());
        const long long dev = devices.front();
        std::list<CChannelBean> channels;
        QCOMPARE(svc->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, channels), 0);
        QVERIFY(!channels.empty());
        const long long chn = channels.back().chnId;
        QVERIFY(chn != dev);

        QVERIFY(svc->IsDeviceAlarm(19, dev) != 0);      // device offline
        QVERIFY(svc->IsDeviceAlarm(300, dev) != 0);     // server group
        QCOMPARE(svc->IsDeviceAlarm(19, 987654321), 0); // no such device
        QCOMPARE(svc->IsDeviceAlarm(501, chn), 0);      // motion on a channel
        QCOMPARE(svc->IsDeviceAlarm(801, chn), 0);
        QCOMPARE(svc->IsDeviceAlarm(1200, chn), 0); // other types: the id decides
    }

    // Alarms were silent out of the box: record 200 named a WAV that nobody wrote.
    void defaultAlarmSoundIsAPlayableWav()
    {
        CAlarmParam param;
        QCOMPARE(svc->GetSysConfig(SysConfigId::ALARM, &param), 0);
        const QString path = QString::fromStdString(param.soundFile);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray wav = file.readAll();
        QVERIFY(wav.size() > 44);
        auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);        // plain PCM format chunk
        QCOMPARE(u16(20), quint16(1)); // PCM
        QCOMPARE(u16(22), quint16(1)); // mono
        const quint32 rate = u32(24);
        QVERIFY(rate >= 8000 && rate <= 48000);
        QCOMPARE(u32(28), rate * 2);
        QCOMPARE(u16(32), quint16(2));
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 bytes = u32(40);
        QCOMPARE(bytes, quint32(wav.size() - 44));
        const double seconds = double(bytes) / 2 / rate;
        QVERIFY2(seconds > 0.3 && seconds < 3.0, qPrintable(QString::number(seconds)));
        // Audible, not clipped, and fading to silence so the end does not click.
        int peak = 0;
        for (quint32 i = 0; i < bytes; i += 2)
            peak = std::max(peak,
                            std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + i))));
        QVERIFY(peak > 32767 / 8);
        QVERIFY(peak < 32767);
        QVERIFY(std::abs(int(qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2))) < 64);

        // An operator's own file at that place is kept; a removed one comes back.
        QVERIFY(file.remove());
        svc->CleanupService();
        CServiceManager::DelInstance();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(QFileInfo(path).size(), qint64(wav.size()));
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
        own.write("operator's sound");
        own.close();
        svc->CleanupService();
        CServiceManager::DelInstance();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("operator's sound"));
    }
};

HALVERN_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
