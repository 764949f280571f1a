// Static helpers of the library.

#include "common_util.h"
#include "svc_types.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Calls the library's static helpers directly and compares each result with a fixed value or a
// rule, without starting the library service. Qt Test runs the private slots in the order they are
// declared, and a slot ending in _data supplies the rows for the slot that shares its name. The
// file name test works in the test environment's data folder and builds up its files step by step,
// so the order of its lines matters.
class TestCommonUtil : public QObject
{
    Q_OBJECT

private slots:
    void toULongIp_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<uint>("value");
        QTest::newRow("first octet most significant") << "192.168.1.20" << 0xC0A80114u;
        // The u suffix is needed: Qt Test checks a row's types against its columns, and a plain 0
        // would be an int, not a uint.
        QTest::newRow("zeros") << "0.0.0.0" << 0u;
        QTest::newRow("max") << "255.255.255.255" << 0xFFFFFFFFu;
        QTest::newRow("octet above 255") << "1.2.3.256" << 0u;
        QTest::newRow("three parts") << "1.2.3" << 0u;
        QTest::newRow("letters") << "a.b.c.d" << 0u;
        QTest::newRow("spaces trimmed") << " 10.0.0.1 " << 0x0A000001u;
    }
    void toULongIp()
    {
        QFETCH(QString, ip);
        QFETCH(uint, value);
        QCOMPARE(CCommonUtil::ToULongIp(ip.toStdString()), value);
    }

    void foldersEndWithASeparator()
    {
        QVERIFY(CCommonUtil::GetModulePath().endsWith('/'));
        QCOMPARE(CCommonUtil::GetDefaultDataPath(), HalvernTest::dataDir());
        QVERIFY(QDir(CCommonUtil::GetPicTempDir()).exists());
        QVERIFY(CCommonUtil::GetLitPicTempDir().startsWith(HalvernTest::dataDir()));
    }

    void channelIdCarriesItsDevice_data()
    {
        QTest::addColumn<qlonglong>("device");
        QTest::addColumn<int>("slot");
        QTest::newRow("small") << 17LL << 3;
        // The device must come back as -5, so taking a channel id apart has to keep the sign.
        QTest::newRow("negative device sign-extends") << -5LL << 1;
        // 70000 does not fit in 16 bits (the limit is 65535), yet the slot must not spill into the
        // device part.
        QTest::newRow("large slot") << 123456LL << 70000;
    }
    void channelIdCarriesItsDevice()
    {
        QFETCH(qlonglong, device);
        QFETCH(int, slot);
        const CHN_ID chn = SvcMakeChannelId(device, slot);
        QCOMPARE(SvcDeviceOfChannel(chn), device);
        QVERIFY(chn != device);
    }

    // The status is no yes/no flag: 0 counts as online while 1 does not.
    void onlineRule()
    {
        for (int s : {0, 5095, 5116})
            QVERIFY(SvcIsOnlineStatus(s));
        for (int s : {1, 5012, 2019, -1})
            QVERIFY(!SvcIsOnlineStatus(s));
    }

    void sameFileNames()
    {
        const QString dir = HalvernTest::dataDir() + "names/";
        QDir().mkpath(dir);
        QCOMPARE(CCommonUtil::GenSameFileName(dir, "a.jpg"), QStringLiteral("a.jpg"));
        // The temporary QFile creates an empty file and closes it at the end of the statement; its
        // existence is what matters here.
        QFile(dir + "a.jpg").open(QIODevice::WriteOnly);
        QCOMPARE(CCommonUtil::GenSameFileName(dir, "a.jpg"), QStringLiteral("a(1).jpg"));
        QFile(dir + "a(1).jpg").open(QIODevice::WriteOnly);
        // The number goes before the extension, and the first free one is taken: a.jpg and
        // a(1).jpg exist by now, so 2 follows.
        QCOMPARE(CCommonUtil::GenSameFileName(dir, "a.jpg"), QStringLiteral("a(2).jpg"));
        // A name's own "%1" is text (a channel may be named so).
        QFile(dir + "cam%1.jpg").open(QIODevice::WriteOnly);
        QCOMPARE(CCommonUtil::GenSameFileName(dir, "cam%1.jpg"), QStringLiteral("cam%1(1).jpg"));
        QCOMPARE(CCommonUtil::GetSubVersion("2.3.1.20261201"), QStringLiteral("2.3.1"));
        QCOMPARE(CCommonUtil::GetFileName("/x/y/z.mp4"), QStringLiteral("z.mp4"));
        QCOMPARE(CCommonUtil::GetFilePath("/x/y/z.mp4"), QStringLiteral("/x/y/"));
    }

    void secretsRoundTrip()
    {
        QString stored;
        QCOMPARE(CCommonUtil::ClearTextEncrypt(QStringLiteral("pässwörd"), stored), 0);
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QStringLiteral("pässwörd")));
        QString again;
        QCOMPARE(CCommonUtil::ClearTextEncrypt(QStringLiteral("pässwörd"), again), 0);
        QVERIFY(stored != again); // fresh nonce
        QCOMPARE(CCommonUtil::ClearTextDecrypt(stored), QStringLiteral("pässwörd"));
        // Starts as "x" to show that encrypting an empty text overwrites the output instead of
        // leaving it alone.
        QString empty = QStringLiteral("x");
        QCOMPARE(CCommonUtil::ClearTextEncrypt(QString(), empty), 0);
        QCOMPARE(empty, QString());
        // Tampered or foreign texts do not decrypt.
        // Change a character inside the ciphertext (not the base64 padding bits).
        QString tampered = stored;
        const int at = tampered.size() / 2;
        // Picks Q when the character is already A, so the text really changes whatever the random
        // nonce produced.
        tampered[at] = tampered[at] == QLatin1Char('A') ? QLatin1Char('Q') : QLatin1Char('A');
        QCOMPARE(CCommonUtil::ClearTextDecrypt(tampered), QString());
        // Failure shows as an empty string, with no error code beside it.
        QCOMPARE(CCommonUtil::ClearTextDecrypt(QStringLiteral("plain")), QString());

        std::string out, back;
        QCOMPARE(CCommonUtil::Encrypt("user-pw", out), 0);
        CCommonUtil::Decrypt(out, back);
        QCOMPARE(back, std::string("user-pw"));
    }
};

HALVERN_TEST_MAIN(TestCommonUtil)
#include "tst_common_util.moc"
