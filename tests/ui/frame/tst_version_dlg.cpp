// The software update dialog against the library's update offer: the notes of
// the running version, the package download with its install question, the
// refusal of a package that fails verification, stopping a transfer, and a
// record that is not on offer.

#include "dialogs/dialog_title.h"
#include "dialogs/my_messag_box.h"
#include "frame/version_dlg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "service_manager.h"
#include "test_env.h"

#include <QCryptographicHash>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest>

#include <atomic>

using HalvernTest::lib;

namespace {

using HalvernTest::MessageAnswerer;

// Counts the library's answers to Statistics.
class StatisticsCounter : public IObserver<CEventBean>
{
public:
    // The counter is attached for exactly the object's lifetime. A failed check returns from the
    // test early, and the destructor still detaches this pointer, so no event reaches a destroyed
    // observer.
    StatisticsCounter()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_UPGRADE);
    }
    ~StatisticsCounter() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_UPGRADE);
    }
    // Other codes of the upgrade group arrive here as well and are passed over, as is a null
    // event.
    void Update(CEventBean* e) override
    {
        if (e && e->code == SvcEvent::UPGRADE_STATISTICS)
            ++count;
    }
    // Atomic, so the test body can read it with load() even while Update runs on another thread.
    std::atomic<int> count{0};
};

using HalvernTest::child;

// Compared as a whole with what the message box said, so any rewording in the dialog has to be
// repeated here.
const QString kQuestion = QStringLiteral(
    "Download completed. Choosing Install Now will close the software automatically.");

} // namespace

// Qt Test runs the private slots in the order they are declared, and these cases build on that.
// The tampering case needs the package an earlier download left behind, and the case that quits
// must stay at the end. The offer is set up once in initTestCase, while init resets the two
// globals the dialog writes.
class TestVersionDlg : public QObject
{
    Q_OBJECT
    QTemporaryDir moduleDir;
    // Source side of the transfer. The downloaded copy lands below moduleDir, so the two files
    // never share a path.
    QTemporaryDir offerDir;
    QString packagePath;
    // SHA-256 as hex text. It goes into the offer as the checksum and is later compared with the
    // saved file.
    QByteArray packageHash;
    // Filled once by initTestCase. A case that needs a different record alters a copy, so later
    // cases still see the real one.
    CDeviceBean offer;

    // One button serves both actions, and its text, "Download" or "Stop", tells which one a click
    // will trigger.
    QPushButton* downloadBtn(CVersionDlg& dlg) { return child<QPushButton>(&dlg, "btnOk"); }

private slots:
    void initTestCase()
    {
        // Packages land below the module folder: keep this program's apart.
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(moduleDir.path() + QLatin1Char('/')));
        // Large enough that a transfer can be seen running and stopped.
        packagePath = offerDir.path() + QStringLiteral("/Client_HVC2.4.0.exe");
        {
            // The file closes at the end of this block, so all 48 MiB are written out before the
            // library is given the path.
            QFile f(packagePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray block(1024 * 1024, '\0');
            // Each byte keeps the low eight bits of i * 7: index 1 holds 7, and index 37 gives
            // 259, stored as 3.
            for (int i = 0; i < block.size(); ++i)
                block[i] = char(i * 7);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            for (int i = 0; i < 48; ++i) {
                // Numbers the block in its first byte. Without it all 48 blocks would be equal,
                // and a repeated or swapped block would not change the hash.
                block[0] = char(i);
                f.write(block);
                hash.addData(block);
            }
            packageHash = hash.result().toHex();
        }
        // One start and stop comes before the settings are written, so the offer is in place when
        // the library starts again below.
        QCOMPARE(lib()->StartupService(), 0);
        lib()->CleanupService();
        CServiceManager::DelInstance();
        {
            // QSettings writes its values out when destroyed, so this block has to end before
            // StartupService is called again.
            QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("Upgrade/Offered"), 1);
            ini.setValue(QStringLiteral("Upgrade/Version"), QStringLiteral("2.4.0"));
            ini.setValue(QStringLiteral("Upgrade/Package"), packagePath);
            ini.setValue(QStringLiteral("Upgrade/Checksum"), QString::fromLatin1(packageHash));
            ini.setValue(QStringLiteral("Upgrade/ChangeLog"), QStringLiteral("<p>Faster.</p>"));
            ini.setValue(QStringLiteral("Upgrade/ReleaseTime"),
                         QStringLiteral("2026-12-01 10:00:00"));
        }
        QCOMPARE(lib()->StartupService(), 0);
        lib()->CheckUpgradeInfo();
        // The comma expression asks the library afresh on every poll, drops the return value and
        // tests the package name. The extra parentheses keep the macro from taking the comma as an
        // argument separator.
        QTRY_VERIFY_WITH_TIMEOUT((lib()->GetCheckUpgradeInfo(offer), !offer.packageName.empty()),
                                 10000);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Runs before every case and every data row. A path or flag left by the previous download
    // would otherwise satisfy or spoil the checks on these globals.
    void init()
    {
        g_strUpgradePackage.clear();
        g_bInstallOnExit = false;
    }

    void runningVersionShowsFixedNotesWithoutDownload()
    {
        CVersionDlg dlg(nullptr);
        // Mode 2 shows the running version. The offer is passed too, but the notes expected below
        // are the built-in ones, not its "Faster." change log. Mode 1, used by the other cases,
        // shows the offer.
        dlg.SetVersionInfo(2, QStringLiteral("Updates(now)"), offer);
        dlg.show();
        QCOMPARE(child<QLabel>(&dlg, "oVerDesLbl")->text(), QStringLiteral("Updates(now)"));
        // A child of a window that was never shown counts as not visible, so this check means
        // something only after dlg.show().
        QVERIFY(!downloadBtn(dlg)->isVisible());
        QVERIFY(!child<QFrame>(&dlg, "oDownLoadFrm")->isVisible());
        const QString notes = child<QTextEdit>(&dlg, "oVerLogEdt")->toPlainText();
        QVERIFY(
            notes.contains(QStringLiteral("1.Supports switching between dark and light themes.")));
        QVERIFY(notes.contains(QStringLiteral("2.Supports alarm output control.")));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Updates"));
    }

    // Each row pairs an answer with the flag it must leave: the second button postpones the
    // install to exit (true), closing the question leaves it unset (false).
    void downloadedPackageIsVerifiedThenOffered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("installOnExit");
        QTest::newRow("Install Later") << int(MessageAnswerer::Second) << true;
        QTest::newRow("question closed from its title bar")
            << int(MessageAnswerer::TitleClose) << false;
    }

    void downloadedPackageIsVerifiedThenOffered()
    {
        QFETCH(int, answer);
        QFETCH(bool, installOnExit);
        StatisticsCounter statistics;
        // Has to exist before the download starts, since it answers the question while the wait
        // below is still running.
        MessageAnswerer answerer{MessageAnswerer::Answer(answer)};
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(1, QStringLiteral("new"), offer);
        dlg.show();
        // The change log is stored as HTML, "<p>Faster.</p>", and must be rendered, not shown with
        // its tags.
        QCOMPARE(child<QTextEdit>(&dlg, "oVerLogEdt")->toPlainText(), QStringLiteral("Faster."));
        QVERIFY(downloadBtn(dlg)->isVisible());
        // Pressed twice before the library answers: asked once.
        downloadBtn(dlg)->click();
        downloadBtn(dlg)->click();
        QVERIFY(dlg.IsDownloading());
        // The wait keeps the event loop turning, which the transfer's events need to reach the
        // dialog, and allows a minute for the 48 MiB.
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 60000);
        QCOMPARE(statistics.count.load(), 1);
        QCOMPARE(answerer.texts, QStringList{kQuestion});
        QCOMPARE(answerer.buttons, QStringList{QStringLiteral("Install Now|Install Later")});
        QCOMPARE(g_bInstallOnExit, installOnExit);
        // The path is recorded for both answers; g_bInstallOnExit alone tells them apart.
        QCOMPARE(g_strUpgradePackage,
                 moduleDir.path() + QStringLiteral("/UpgradeBag/Client_HVC2.4.0.exe"));
        QFile saved(g_strUpgradePackage);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(saved.readAll(), QCryptographicHash::Sha256).toHex(),
                 packageHash);
        QCOMPARE(downloadBtn(dlg)->text(), QStringLiteral("Download"));
        QVERIFY(!child<QFrame>(&dlg, "oDownLoadFrm")->isVisible());
        QVERIFY(!dlg.IsDownloading());
        QVERIFY(dlg.isVisible());
    }

    // Runs after a download left a package: it is changed on disk before the
    // dialog offers it.
    void packageFailingVerificationIsRefused()
    {
        // Depends on the preceding download: without a stored package the library has no path to
        // give and the case stops here.
        QString path;
        QCOMPARE(lib()->GetFilePath(path), 0);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // ReadWrite keeps the content where WriteOnly would truncate it. Bytes 10 to 17 are
            // overwritten and the size stays the same. Byte 10 held 70 ('F') and becomes 't', so
            // the hash is sure to differ.
            f.seek(10);
            f.write("tampered");
        }
        MessageAnswerer answerer{MessageAnswerer::First};
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(1, QStringLiteral("new"), offer);
        dlg.show();
        // The ready event is delivered by hand with no download running, so the refusal comes from
        // checking the file at this moment and not from the transfer.
        HalvernTest::deliverEvent(&dlg, CEventBean(SvcEvent::UPGRADE_READY, 0, 0, -1));
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("The downloaded package could not be verified and "
                                            "will not be installed. Please download it again.")});
        QVERIFY(g_strUpgradePackage.isEmpty());
        QVERIFY(!g_bInstallOnExit);
        QVERIFY(dlg.isVisible());
    }

    void recordNotOnOfferFails()
    {
        CDeviceBean other = offer;
        // Only the file name differs from the real offer, which is enough for the request to be
        // turned down.
        other.packageName = "Client_HVC9.9.9.exe";
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(1, QStringLiteral("new"), other);
        dlg.show();
        downloadBtn(dlg)->click();
        auto* bar = child<QProgressBar>(&dlg, "oDownloadBar");
        // The failure is reported in the text of the progress bar, and the button returns to
        // "Download" for another try.
        QTRY_COMPARE(bar->format(), QStringLiteral("Download failed."));
        QCOMPARE(downloadBtn(dlg)->text(), QStringLiteral("Download"));
        QVERIFY(!dlg.IsDownloading());
    }

    void stoppingCancelsAndWaitsForTheLibrary_data()
    {
        QTest::addColumn<bool>("viaClose");
        QTest::newRow("Stop") << false;
        QTest::newRow("Close") << true;
    }

    // Stop and Close both reset the button at once, whereas IsDownloading may stay true until the
    // library reports the end of the transfer.
    void stoppingCancelsAndWaitsForTheLibrary()
    {
        QFETCH(bool, viaClose);
        StatisticsCounter statistics;
        // Expected to stay idle. A question raised after the stop would be recorded in its texts
        // and fail the check at the end.
        MessageAnswerer answerer{MessageAnswerer::Second};
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(1, QStringLiteral("new"), offer);
        dlg.show();
        downloadBtn(dlg)->click();
        // Waiting for this label makes sure the next click on the button is a stop and not a
        // second press of Download.
        QTRY_COMPARE(downloadBtn(dlg)->text(), QStringLiteral("Stop"));
        if (viaClose) {
            child<QPushButton>(&dlg, "btnCancel")->click();
            // Closing hides the dialog, but the object lives on the stack, so its button and state
            // can still be read below.
            QVERIFY(!dlg.isVisible());
        } else {
            downloadBtn(dlg)->click();
            QVERIFY(!child<QFrame>(&dlg, "oDownLoadFrm")->isVisible());
        }
        QCOMPARE(downloadBtn(dlg)->text(), QStringLiteral("Download"));
        // Until the library confirms the end, a new press asks nothing.
        if (!viaClose && dlg.IsDownloading()) {
            // Guarded because the end may already have arrived, in which case this press would
            // start a new download.
            downloadBtn(dlg)->click();
            QCOMPARE(statistics.count.load(), 1);
        }
        QTRY_VERIFY(!dlg.IsDownloading());
        HalvernTest::deliverLibraryEvents(); // whatever else the end brings

        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(g_strUpgradePackage.isEmpty());
    }

    // Last: it asks the application to quit.
    void installNowQuits()
    {
        // The first button is Install Now, as the button list checked earlier shows.
        MessageAnswerer answerer{MessageAnswerer::First};
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(1, QStringLiteral("new"), offer);
        dlg.show();
        downloadBtn(dlg)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 60000);
        // Install Now sets the package path but leaves the exit flag clear; that flag belongs to
        // Install Later.
        QVERIFY(!g_bInstallOnExit);
        QVERIFY(!g_strUpgradePackage.isEmpty());
        // After a quit request no event loop runs any more.
        QEventLoop loop;
        // If the loop did run, the timer would end it with 7 after two seconds. A pending quit
        // makes exec() return -1 instead, which proves the request was made.
        QTimer::singleShot(2000, &loop, [&loop] { loop.exit(7); });
        QCOMPARE(loop.exec(), -1);
    }
};

HALVERN_TEST_MAIN(TestVersionDlg)
#include "tst_version_dlg.moc"
