// The login progress window: 28 steps as a truncated percentage, fed by the
// library's login-progress events and by direct reports.

#include "library_events.h"
#include "login/login_progress.h"
#include "test_env.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

class TestLoginProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void stepShowsTruncatedPercent_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("bar");
        QTest::newRow("start") << 0 << "0%" << 0;
        QTest::newRow("first step truncates") << 1 << "3%" << 3;
        QTest::newRow("half") << 14 << "50%" << 50;
        QTest::newRow("27") << 27 << "96%" << 96;
        QTest::newRow("last") << 28 << "100%" << 100;
        QTest::newRow("beyond keeps bar") << 30 << "107%" << 100;
    }

    void stepShowsTruncatedPercent()
    {
        QFETCH(int, step);
        QFETCH(QString, label);
        QFETCH(int, bar);
        LoginProgress progress(nullptr);
        progress.OnEventReport(28);
        progress.OnEventReport(step);
        QCOMPARE(progress.findChild<QLabel*>("label_progress")->text(), label);
        QCOMPARE(progress.findChild<QProgressBar*>("progressBar")->value(), bar);
    }

    void libraryEventsOfLoginGroupMoveTheBar()
    {
        LoginProgress progress(nullptr);
        auto* label = progress.findChild<QLabel*>("label_progress");
        auto* bar = progress.findChild<QProgressBar*>("progressBar");
        CServiceManager::GetInstance()->ReportEvent(CEventBean(SvcEvent::LOGIN_PROGRESS, 7, 0, -1));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(label->text(), QStringLiteral("25%"));
        QCOMPARE(bar->value(), 25);
        // Another code of the same group changes nothing.
        CServiceManager::GetInstance()->ReportEvent(CEventBean(SvcEvent::SESSION_LOST, 20, 0, -1));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(label->text(), QStringLiteral("25%"));
        QCOMPARE(bar->value(), 25);
        CServiceManager::GetInstance()->ReportEvent(
            CEventBean(SvcEvent::LOGIN_PROGRESS, 14, 0, -1));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(label->text(), QStringLiteral("50%"));
        QCOMPARE(bar->value(), 50);
    }

    void finishHidesAndNextStartBeginsAtZero()
    {
        LoginProgress progress(nullptr);
        auto* label = progress.findChild<QLabel*>("label_progress");
        progress.ShowStart();
        QVERIFY(progress.isVisible());
        progress.OnEventReport(20);
        progress.Finish();
        QVERIFY(!progress.isVisible());
        QCOMPARE(label->text(), QStringLiteral("0%"));
        progress.ShowStart();
        QCOMPARE(label->text(), QStringLiteral("0%"));
        QCOMPARE(progress.findChild<QProgressBar*>("progressBar")->value(), 0);
    }

    // A window that is gone no longer hears the library (it would be reached
    // destroyed); the one that replaced it does.
    void detachesFromLibraryOnDestruction()
    {
        {
            LoginProgress gone(nullptr);
        }
        LoginProgress progress(nullptr);
        CServiceManager::GetInstance()->ReportEvent(CEventBean(SvcEvent::LOGIN_PROGRESS, 3, 0, -1));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(progress.findChild<QLabel*>("label_progress")->text(), QStringLiteral("10%"));
        QCOMPARE(progress.findChild<QProgressBar*>("progressBar")->value(), 10);
    }
};

HALVERN_TEST_MAIN(TestLoginProgress)
#include "tst_login_progress.moc"
