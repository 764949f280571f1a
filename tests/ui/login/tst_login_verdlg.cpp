// The client version prompts: the lower-version question and its answers,
// the installer address built from the server's version, and the installer
// download from a small HTTP server on this machine (complete, failed,
// stopped, unwritable folder).

#include "app/version_info.h"
#include "dialogs/my_messag_box.h"
#include "library_under_test.h"
#include "login/login_verdlg.h"
#include "message_answerer.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Serves one answer to every GET: the whole body, a 404, or the headers and
// half the body and then nothing more.
class InstallerServer : public QTcpServer
{
public:
    enum Mode { Complete, NotFound, Stall };
    Mode mode = Complete;
    QByteArray body = QByteArray(300 * 1024, 'x');
    QStringList paths;

    InstallerServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

private:
    void answer(QTcpSocket* s)
    {
        QByteArray& request = m_pending[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        paths << QString::fromLatin1(request.split(' ').value(1));
        if (mode == NotFound) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        if (mode == Stall) {
            s->write(body.left(body.size() / 2));
            return;
        }
        s->write(body);
        s->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> m_pending;
};

using HalvernTest::child;

QString marker3()
{
    return QString::fromLatin1(ClientBuild::kBuildMarker).left(3);
}

} // namespace

class TestLoginVerDlg : public QObject
{
    Q_OBJECT
    InstallerServer server;
    QTemporaryDir folder;

    QString target() const
    {
        return folder.path() + QStringLiteral("/VOD_") + marker3() + QStringLiteral("30P0501.exe");
    }

private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // A first start writes the site's settings; then the site gets a web
        // address on this machine and a server version of its own.
        QCOMPARE(lib()->StartupService(), 0);
        lib()->CleanupService();
        CServiceManager::DelInstance();
        {
            QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("Server/WebBase"),
                         QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
            ini.setValue(QStringLiteral("Server/Version"), QStringLiteral("30.05.01.7"));
        }
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void cleanup()
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        server.paths.clear();
    }

    void versionToken_data()
    {
        QTest::addColumn<QString>("subVersion");
        QTest::addColumn<QString>("token");
        QTest::newRow("two-digit minor") << "30.05.01" << marker3() + "30P0501";
        QTest::newRow("one-digit minor") << "30.5.1" << marker3() + "3051";
        QTest::newRow("minor not a digit") << "30.a5" << marker3() + "30a5";
        QTest::newRow("no dot") << "3005" << marker3() + "3005";
        QTest::newRow("empty minor") << "30..1" << marker3() + "301";
    }

    void versionToken()
    {
        QFETCH(QString, subVersion);
        QFETCH(QString, token);
        QCOMPARE(LoginVerDlg::VersionToken(subVersion), token);
    }

    void addressUsesWebBaseAndShortServerVersion()
    {
        QCOMPARE(LoginVerDlg::DownloadUrl(QStringLiteral("http://h:81"),
                                          QStringLiteral("30.05.01.20260101")),
                 QStringLiteral("http://h:81/doc/VOD_") + marker3()
                     + QStringLiteral("30P0501.exe"));
    }

    void lowerVersionAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("Download") << "btnStep" << 0;
        QTest::newRow("Continue") << "btnOk" << 1;
        QTest::newRow("Cancel") << "btnCancel" << 2;
        QTest::newRow("title-bar close") << QString() << 2;
    }

    void lowerVersionAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        LoginLowerVerDlg dlg(nullptr);
        QTimer::singleShot(0, &dlg, [&] {
            if (button.isEmpty())
                dlg.OnCloseWindow();
            else
                dlg.findChild<QPushButton*>(button)->click();
        });
        QCOMPARE(dlg.exec(), result);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Version"));
    }

    void completeDownloadIsSavedAndAccepted()
    {
        server.mode = InstallerServer::Complete;
        HalvernTest::MessageAnswerer catcher;
        LoginVerDlg dlg(CLoginInfo(), CCloudDevBean(), false, nullptr);
        QVERIFY(child<QLabel>(&dlg, "label")->text().contains(QStringLiteral("(30.05.01)")));
        child<QLineEdit>(&dlg, "lineEdit")->setText(folder.path() + QLatin1Char('/'));
        QTimer::singleShot(0, &dlg, [&] {
            child<QPushButton>(&dlg, "btnDownload")->click();
            QVERIFY(child<QPushButton>(&dlg, "btnStop")->isVisible());
            QVERIFY(!child<QPushButton>(&dlg, "btnBrowse")->isEnabled());
        });
        QCOMPARE(dlg.exec(), 1);
        QCOMPARE(server.paths, QStringList{QStringLiteral("/doc/VOD_") + marker3()
                                           + QStringLiteral("30P0501.exe")});
        QCOMPARE(dlg.TargetPath(), target());
        QFile saved(target());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), server.body);
        // Saved only: not made runnable.
        QVERIFY(!(saved.permissions() & QFileDevice::ExeUser));
    }

    // Regression: a file of the installer's name in the folder was overwritten.
    void installerOfTheSameNameIsKept()
    {
        server.mode = InstallerServer::Complete;
        {
            QFile old(target());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier installer");
        }
        HalvernTest::MessageAnswerer catcher;
        LoginVerDlg dlg(CLoginInfo(), CCloudDevBean(), false, nullptr);
        child<QLineEdit>(&dlg, "lineEdit")->setText(folder.path() + QLatin1Char('/'));
        QTimer::singleShot(0, &dlg, [&] { child<QPushButton>(&dlg, "btnDownload")->click(); });
        QCOMPARE(dlg.exec(), 1);
        QFile old(target());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier installer"));
        QVERIFY(dlg.TargetPath() != target());
        QCOMPARE(QFileInfo(dlg.TargetPath()).absolutePath(), QFileInfo(target()).absolutePath());
        QVERIFY(dlg.TargetPath().endsWith(QStringLiteral(".exe")));
        QFile fresh(dlg.TargetPath());
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), server.body);
        QVERIFY(catcher.texts.isEmpty());
    }

    void failedOrStoppedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("pressStop");
        QTest::newRow("server answers 404") << int(InstallerServer::NotFound) << false;
        QTest::newRow("operator stops") << int(InstallerServer::Stall) << true;
    }

    void failedOrStoppedDownloadLeavesNoFile()
    {
        QFETCH(int, mode);
        QFETCH(bool, pressStop);
        server.mode = InstallerServer::Mode(mode);
        HalvernTest::MessageAnswerer catcher;
        LoginVerDlg dlg(CLoginInfo(), CCloudDevBean(), false, nullptr);
        child<QLineEdit>(&dlg, "lineEdit")->setText(folder.path() + QLatin1Char('/'));
        dlg.show();
        child<QPushButton>(&dlg, "btnDownload")->click();
        if (pressStop) {
            QTRY_VERIFY(QFileInfo(target()).size() > 0);
            child<QPushButton>(&dlg, "btnStop")->click();
        }
        QTRY_COMPARE(catcher.texts, QStringList{QStringLiteral(
                                        "Download failed. Please download from the Web client.")});
        QVERIFY(!QFileInfo::exists(target()));
        QVERIFY(child<QPushButton>(&dlg, "btnDownload")->isVisible());
        QVERIFY(child<QPushButton>(&dlg, "btnCancel")->isVisible());
        QVERIFY(!child<QPushButton>(&dlg, "btnStop")->isVisible());
        QVERIFY(dlg.isVisible());
        dlg.hide();
    }

    void unwritableFolderAsksForAnotherAndRequestsNothing()
    {
        HalvernTest::MessageAnswerer catcher;
        LoginVerDlg dlg(CLoginInfo(), CCloudDevBean(), false, nullptr);
        child<QLineEdit>(&dlg, "lineEdit")->setText(folder.path() + QStringLiteral("/missing/"));
        dlg.show();
        child<QPushButton>(&dlg, "btnDownload")->click();
        QCOMPARE(catcher.texts,
                 (QStringList{QStringLiteral("You have no write permission to the directory. "
                                             "Please choose a different path."),
                              QStringLiteral("Download failed. Please download from the Web "
                                             "client.")}));
        // Not downloading: a request would have shown the stop button at once.
        QVERIFY(child<QPushButton>(&dlg, "btnDownload")->isVisible());
        QVERIFY(child<QPushButton>(&dlg, "btnStop")->isHidden());
        QVERIFY(server.paths.isEmpty());
        dlg.hide();
    }
};

HALVERN_TEST_MAIN(TestLoginVerDlg)
#include "tst_login_verdlg.moc"
