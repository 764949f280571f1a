#include "test_env.h"

#include "skin/pinyin_manager.h"

#include <QtTest>

// Pinyin readings and order on a small extract of the readings file.
class TstPinyin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loading();
    void compare_data();
    void compare();
    void keysAgreeWithCompare_data() { compare_data(); }
    void keysAgreeWithCompare();
    void keyCache();
    void sortOrder();
    void missingFile();

private:
    void useModuleDir(const QString& dir);
    QTemporaryDir m_module;
    QByteArray m_oldModuleDir;
};

void TstPinyin::useModuleDir(const QString& dir)
{
    qputenv("HALVERN_MODULE_DIR", QFile::encodeName(dir));
    PinyinManager::Release();
}

void TstPinyin::initTestCase()
{
    m_oldModuleDir = qgetenv("HALVERN_MODULE_DIR");
    QVERIFY(QDir(m_module.path()).mkpath(QStringLiteral("res")));
    QVERIFY(QFile::copy(QStringLiteral(HALVERN_FIXTURES_DIR "/unihan_readings_small.txt"),
                        m_module.path() + QStringLiteral("/res/Unihan_Readings.txt")));
    useModuleDir(m_module.path());
}

void TstPinyin::cleanupTestCase()
{
    qputenv("HALVERN_MODULE_DIR", m_oldModuleDir);
    PinyinManager::Release();
}

void TstPinyin::loading()
{
    PinyinManager* pm = PinyinManager::GetInstance();
    QCOMPARE(pm->readingOf(QChar(0x4E2D)), QStringLiteral("zhong"));
    QCOMPARE(pm->readingOf(QChar(0x5416)), QStringLiteral("a"));
    // Each tone form of ü folds to the plain ü.
    for (ushort c : {0x5415, 0x7EFF, 0x9A74, 0xE000})
        QCOMPARE(pm->readingOf(QChar(c)), QStringLiteral("lü"));
    // Marks the fold table does not list stay.
    QCOMPARE(pm->readingOf(QChar(0x5463)), QString(QChar(0x1E3F)));
    QCOMPARE(pm->readingOf(QChar(0x884C)), QStringLiteral("xing hang"));
    // Other fields of a listed character are not readings.
    QCOMPARE(pm->readingOf(QChar(0x4E09)), QStringLiteral("san"));
    // The first entry past U+FFFF ends the loading: U+4E00 after it is not read.
    QVERIFY(pm->readingOf(QChar(0x4E00)).isNull());
    QCOMPARE(pm->readingCount(), 17);
}

void TstPinyin::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("empty first") << ""
                                 << "a" << -1;
    QTest::newRow("prefix first") << "ab"
                                  << "abc" << -1;
    QTest::newRow("prefix of Chinese") << "张"
                                       << "张三" << -1;
    QTest::newRow("case only") << "ABC"
                               << "abc" << 0;
    QTest::newRow("abc before ABD") << "abc"
                                    << "ABD" << -1;
    QTest::newRow("latin before Chinese") << "zebra"
                                          << "阿" << -1;
    QTest::newRow("digit before Chinese") << "9"
                                          << "阿" << -1;
    QTest::newRow("Chinese after latin") << "阿"
                                         << "z" << 1;
    QTest::newRow("punctuation by code") << "-"
                                         << "_" << -1;
    QTest::newRow("by reading not code") << "中"
                                         << "阿" << 1; // 0x4E2D < 0x963F
    QTest::newRow("same reading") << "张"
                                  << "章" << 0;
    QTest::newRow("tone folded, next decides") << "章二"
                                               << "张三" << -1;
    QTest::newRow("different tone same syllable") << "阿"
                                                  << "吖" << 0;
    QTest::newRow("u before ü") << "路"
                                << "吕" << -1;
    QTest::newRow("ü after u") << "女"
                               << "怒" << 1;
    QTest::newRow("ü tones equal") << "吕"
                                   << "驴" << 0;
    QTest::newRow("two readings as one text") << "行"
                                              << "中" << -1; // "xing hang" < zhong
    QTest::newRow("two readings vs shorter") << "行" << QString(QChar(0xE000)) << 1;
    // U+20000 is two code units without a reading: before any Chinese reading.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U00020000") << "阿" << -1;
}

void TstPinyin::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    PinyinManager* pm = PinyinManager::GetInstance();
    QCOMPARE(pm->compare(a, b), result);
    QCOMPARE(pm->compare(b, a), -result);
}

void TstPinyin::keysAgreeWithCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    PinyinManager* pm = PinyinManager::GetInstance();
    PinyinKeys ka;
    PinyinKeys kb;
    pm->pinyinOf(a, ka);
    pm->pinyinOf(b, kb);
    QCOMPARE(pm->CompareKeys(ka, kb), result);
}

void TstPinyin::keyCache()
{
    PinyinManager* pm = PinyinManager::GetInstance();
    pm->ClearCache();
    PinyinKeys first;
    PinyinKeys second;
    pm->pinyinOf(QStringLiteral("Ab张"), first);
    pm->pinyinOf(QStringLiteral("aB张"), second);
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.at(0), (PinyinKey{false, QStringLiteral("a")}));
    QCOMPARE(first.at(2), (PinyinKey{true, QStringLiteral("zhang")}));
    QCOMPARE(second, first);
    // Served from one cache entry: the lists share their data.
    QVERIFY(first.isSharedWith(second));
    pm->ClearCache();
    PinyinKeys rebuilt;
    pm->pinyinOf(QStringLiteral("AB张"), rebuilt);
    QCOMPARE(rebuilt, first);
    QVERIFY(!rebuilt.isSharedWith(first));
}

void TstPinyin::sortOrder()
{
    PinyinManager* pm = PinyinManager::GetInstance();
    const QStringList names = {QStringLiteral("张三"), QStringLiteral("Zoe"), QStringLiteral("吕"),
                               QStringLiteral("章二"), QStringLiteral("路"),  QStringLiteral("阿"),
                               QStringLiteral("adam"), QStringLiteral("吖"),  QStringLiteral("中"),
                               QStringLiteral("10")};
    QStringList ascending;
    for (int i : pm->SortedIndexes(names))
        ascending << names.at(i);
    // Latin and digits first; then by reading; 阿/吖 equal and keep their order.
    const QStringList expected = {QStringLiteral("10"),   QStringLiteral("adam"),
                                  QStringLiteral("Zoe"),  QStringLiteral("阿"),
                                  QStringLiteral("吖"),   QStringLiteral("路"),
                                  QStringLiteral("吕"),   QStringLiteral("章二"),
                                  QStringLiteral("张三"), QStringLiteral("中")};
    QCOMPARE(ascending, expected);

    QStringList descending;
    for (int i : pm->SortedIndexes(names, Qt::DescendingOrder))
        descending << names.at(i);
    // Equal keys keep their original order in descending order too.
    const QStringList expectedDown = {QStringLiteral("中"),   QStringLiteral("张三"),
                                      QStringLiteral("章二"), QStringLiteral("吕"),
                                      QStringLiteral("路"),   QStringLiteral("阿"),
                                      QStringLiteral("吖"),   QStringLiteral("Zoe"),
                                      QStringLiteral("adam"), QStringLiteral("10")};
    QCOMPARE(descending, expectedDown);

    // The sort agrees with the pairwise comparison.
    for (int i = 1; i < ascending.size(); ++i)
        QVERIFY(pm->compare(ascending.at(i - 1), ascending.at(i)) <= 0);
}

void TstPinyin::missingFile()
{
    QTemporaryDir empty;
    useModuleDir(empty.path());
    PinyinManager* pm = PinyinManager::GetInstance();
    QCOMPARE(pm->readingCount(), 0);
    QCOMPARE(pm->compare(QStringLiteral("b"), QStringLiteral("A")), 1);
    QCOMPARE(pm->compare(QStringLiteral("中"), QStringLiteral("阿")), -1); // by code
    PinyinKeys keys;
    pm->pinyinOf(QStringLiteral("中"), keys);
    QCOMPARE(keys, (PinyinKeys{PinyinKey{false, QStringLiteral("中")}}));
    useModuleDir(m_module.path());
}

HALVERN_TEST_MAIN(TstPinyin)
#include "tst_pinyin.moc"
