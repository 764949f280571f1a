// The client's INI files: written whole (no half file after a crash, no
// stray copy beside it), readable after damage, and failing cleanly where
// nothing can be written.

#include "common/ini_store.h"
#include "common_util.h"
#include "dialogs/remembered_password.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TestIniStore : public QObject
{
    Q_OBJECT

private slots:
    void iniWrittenWhole()
    {
        QTemporaryDir root;
        const QString path = root.filePath("config.ini");
        QVERIFY(IniStore::WriteValues(path, "10.0.0.1_admin",
                                      {{"HistoryId", "1_2"}, {"LastOpenPage", "0_1%2"}}));
        QVERIFY(IniStore::WriteValues(path, "10.0.0.1_bob", {{"HistoryId", "9"}}));
        QVERIFY(IniStore::WriteValues(path, "10.0.0.1_admin", {{"HistoryId", "3"}}));
        QCOMPARE(IniStore::ReadText(path, "10.0.0.1_admin", "HistoryId"), QString("3"));
        QCOMPARE(IniStore::ReadText(path, "10.0.0.1_admin", "LastOpenPage"), QString("0_1%2"));
        QCOMPARE(IniStore::ReadText(path, "10.0.0.1_bob", "HistoryId"), QString("9"));
        QCOMPARE(IniStore::ReadText(path, "nobody", "HistoryId"), QString());
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"config.ini"});

        QVERIFY(IniStore::ReplaceGroups(path, "10.0.0.1_", {{"10.0.0.1_eve", {{"k", 1}}}}));
        QCOMPARE(IniStore::ReadText(path, "10.0.0.1_bob", "HistoryId"), QString());
        QCOMPARE(IniStore::ReadText(path, "10.0.0.1_eve", "k"), QString("1"));
    }

    void corruptIniReadsEmpty()
    {
        QTemporaryDir root;
        const QString path = root.filePath("config.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02garbage[[[\n=\n[grp]\nHistoryId=5, 6\n");
        f.close();
        QCOMPARE(IniStore::ReadText(path, "grp", "HistoryId"), QString("5,6"));
        QCOMPARE(IniStore::ReadText(path, "grp", "Missing"), QString());
        QVERIFY(IniStore::WriteValues(path, "grp", {{"CurrentPage", "1"}}));
        QCOMPARE(IniStore::ReadText(path, "grp", "CurrentPage"), QString("1"));
    }

    void unwritableFolderFails()
    {
        QVERIFY(!IniStore::WriteValues("/proc/no-such-folder/config.ini", "g", {{"k", 1}}));
        IniStore::WriteBehind behind("/proc/no-such-folder/config.ini", "g");
        behind.Write({{"k", 1}});
        QVERIFY(!behind.Flush());
    }

    void writeBehindKeepsLastValuesAndOtherWriters()
    {
        // A flood of counts written behind while the GUI thread writes another
        // group of the same file: the file ends with the last of each, and
        // neither writer's copy replaced the other's keys.
        QTemporaryDir root;
        const QString path = root.filePath("config.ini");
        QVERIFY(IniStore::WriteValues(path, "Kept", {{"k", "v"}}));
        IniStore::WriteBehind behind(path, "Counts");
        for (int i = 1; i <= 300; ++i) {
            behind.Write({{"Total", i}, {"Half", i / 2}});
            if (i % 10 == 0)
                QVERIFY(IniStore::WriteValues(path, "Other", {{"n", i}}));
        }
        QVERIFY(behind.Flush());
        QCOMPARE(IniStore::ReadText(path, "Counts", "Total"), QString("300"));
        QCOMPARE(IniStore::ReadText(path, "Counts", "Half"), QString("150"));
        QCOMPARE(IniStore::ReadText(path, "Other", "n"), QString("300"));
        QCOMPARE(IniStore::ReadText(path, "Kept", "k"), QString("v"));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"config.ini"});

        // Written again after a flush, and waited for when the writer goes.
        {
            IniStore::WriteBehind last(path, "Counts");
            last.Write({{"Total", 301}});
        }
        QCOMPARE(IniStore::ReadText(path, "Counts", "Total"), QString("301"));
        QCOMPARE(IniStore::ReadText(path, "Other", "n"), QString("300"));
    }

    void absentValueRemovesTheKey()
    {
        QTemporaryDir root;
        const QString path = root.filePath("config.ini");
        QVERIFY(IniStore::WriteValues(path, "g", {{"Password", "x"}, {"User", "u"}}));
        QVERIFY(IniStore::WriteValues(path, "g", {{"Password", QVariant()}, {"User", "v"}}));
        QCOMPARE(IniStore::ReadValue(path, "g", "Password", "gone"), QVariant("gone"));
        QCOMPARE(IniStore::ReadText(path, "g", "User"), QString("v"));
    }

    // The face counters are written behind while an operator's account is
    // remembered: the counters' write has made its copy of config.ini when
    // the account is written. Both are in the file afterwards; an account
    // written outside the turns of the INI writes was replaced by the
    // counters' older copy.
    void rememberedAccountMeetsTheWriteBehind()
    {
        const QString path = CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
        std::mutex lock;
        std::condition_variable changed;
        bool countsCopied = false;
        bool accountWaits = false;
        bool accountDone = false;
        bool letCountsGo = false;
        const auto waitFor = [&](const std::function<bool()>& done) {
            std::unique_lock<std::mutex> hold(lock);
            return changed.wait_for(hold, std::chrono::seconds(10), done);
        };
        const std::thread::id testThread = std::this_thread::get_id();
        std::thread::id accountThread;
        IniStore::EditHooks hooks;
        hooks.waiting = [&](const QString&) {
            std::lock_guard<std::mutex> hold(lock);
            if (std::this_thread::get_id() == accountThread)
                accountWaits = true;
            changed.notify_all();
        };
        hooks.copied = [&](const QString&) {
            std::unique_lock<std::mutex> hold(lock);
            if (countsCopied || std::this_thread::get_id() == testThread)
                return;
            countsCopied = true;
            changed.notify_all();
            changed.wait_for(hold, std::chrono::seconds(10), [&] { return letCountsGo; });
        };
        IniStore::SetEditHooks(hooks);

        IniStore::WriteBehind counts(path, QStringLiteral("FacePeopleCount"));
        // On a failed check too: the write-behind goes on and the hooks go
        // before the state they point to (the writer's flush comes between).
        const auto letGo = qScopeGuard([&] {
            {
                std::lock_guard<std::mutex> hold(lock);
                letCountsGo = true;
            }
            changed.notify_all();
            IniStore::SetEditHooks({});
        });
        counts.Write({{QStringLiteral("TotalNumber"), 7}});
        QVERIFY(waitFor([&] { return countsCopied; }));
        bool kept = false;
        std::thread account([&] {
            {
                std::lock_guard<std::mutex> hold(lock);
                accountThread = std::this_thread::get_id();
            }
            kept = RememberAccount(QStringLiteral("EncoderUserInfo"), QStringLiteral("admin"),
                                   QStringLiteral("Cam-Pw-1"));
            std::lock_guard<std::mutex> hold(lock);
            accountDone = true;
            changed.notify_all();
        });
        const bool met = waitFor([&] { return accountWaits || accountDone; });
        {
            std::lock_guard<std::mutex> hold(lock);
            letCountsGo = true;
            changed.notify_all();
        }
        account.join();
        QVERIFY(counts.Flush());
        QVERIFY(met);
        QVERIFY(kept);

        QCOMPARE(IniStore::ReadText(path, "FacePeopleCount", "TotalNumber"), QString("7"));
        QCOMPARE(IniStore::ReadText(path, "EncoderUserInfo", "User"), QString("admin"));
        QCOMPARE(
            CCommonUtil::ClearTextDecrypt(IniStore::ReadText(path, "EncoderUserInfo", "Password")),
            QString("Cam-Pw-1"));
    }
};

HALVERN_TEST_MAIN(TestIniStore)
#include "tst_ini_store.moc"
