// The application object: the single-instance channel as the serving copy
// sees it, and the skin loading (icons with colours filled in, style sheet).

#include "app/single_application.h"
#include "copy_activation.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "test_env.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as "<missing>", so a comparison tells it apart from an empty
// one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Looks the colour up in the configuration in force at the call, so expected texts follow the skin
// the test has set instead of fixed values.
QString color(const char* key)
{
    CCustomMainColor c;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &c);
    return QString::fromStdString(c.colorKeys[key]);
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT
    QTemporaryDir m_module;
    // The cast is unchecked; it holds because main() makes the application object a
    // SingleApplication.
    SingleApplication* app() { return static_cast<SingleApplication*>(qApp); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_module.isValid());
        // The skin files the tests write under this folder are found through the variable, so it
        // has to be set before the first LoadStyleSheet().
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(m_module.path()));
    }

    void init()
    {
        // Runs before each test: back to skin 0 and no style sheet, so that the skin 1 set by
        // otherSkinGetsNoSelectionRule does not reach the test after it.
        int skin = 0;
        CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &skin);
        app()->setStyleSheet(QString());
    }

    void servingCopyTakesConnectionAndActivatesWindow()
    {
        QVERIFY(!app()->IsRunning());
        QCOMPARE(app()->ServerName(), SingleApplication::LockName(HalvernTest::dataDir()));

        // Before a login there is no window to activate.
        auto* server = app()->findChild<QLocalServer*>();
        QVERIFY(server);
        QSignalSpy served(server, &QLocalServer::newConnection); // after the app's own slot
        QLocalSocket probe;
        probe.connectToServer(app()->ServerName());
        QVERIFY(probe.waitForConnected(500));
        probe.disconnectFromServer();
        QTRY_COMPARE(probe.state(), QLocalSocket::UnconnectedState);
        // Slots run in the order they were connected, so once the spy has counted the connection
        // the application's own slot has already dealt with it, with no window there.
        QTRY_COMPARE(served.count(), 1);

        QLocalSocket second;
        // Connecting is the whole request: the second start writes nothing before it disconnects.
        QVERIFY(HalvernTest::secondStartActivates(app(), [&] {
            second.connectToServer(app()->ServerName());
            QVERIFY(second.waitForConnected(500));
            second.disconnectFromServer();
        }));
    }

    // Regression: the lock was named after the program file in the shared
    // temporary folder, so a second installation could not start and any
    // process listening on that name ended every start silently.
    void lockIsPerDataFolderAndUserOnly()
    {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        const QString mine = app()->ServerName();
        const QString theirs = SingleApplication::LockName(other.path());
        QVERIFY(!mine.isEmpty() && !theirs.isEmpty());
        QVERIFY(mine != theirs);
        // Another spelling of the same folder has to give the same name, or two copies on one data
        // folder would not meet.
        QCOMPARE(SingleApplication::LockName(HalvernTest::dataDir() + "/./"), mine);
        QVERIFY(!mine.contains(QStringLiteral("tst_single_application")));

        // Only this user can make entries where the lock lives.
        struct stat st;
        const QByteArray folder = QFile::encodeName(QFileInfo(mine).absolutePath());
        // lstat() does not follow a symbolic link, so a link in the folder's place would fail the
        // directory check below.
        QCOMPARE(::lstat(folder.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        // The mask keeps the rights of group and others: mode 0700 gives 0, while 0755 would give
        // 055.
        QCOMPARE(int(st.st_mode & 077), 0);

        // Nobody holds the other folder's lock: its copy would start.
        QVERIFY(!SingleApplication::AnotherCopyAnswers(theirs));
    }

    void startMeetingAnotherCopyIsLogged()
    {
        const QString log = HalvernTest::dataDir() + "log/halvern.log";
        // This process plays the other copy: its own server holds the lock and answers the probe.
        // The log is read right after, so the line has to be in the file when the call returns.
        QVERIFY(SingleApplication::AnotherCopyAnswers(app()->ServerName()));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Another copy of the client runs on this data folder"));
    }

    void iconsAreCopiedWithColoursFilledIn()
    {
        const QString res = m_module.path() + QStringLiteral("/res/custom_pic/");
        // One source file for each case: a known key is replaced and an unknown one stays as
        // written. The .bak file is copied too but UPPER.SVG is not, so names are matched with
        // regard to case and not by their ending alone.
        writeFile(res + "White/check.svg", "<svg fill=\"#$CustomColor1$\" x=\"$Unknown$\"/>");
        writeFile(res + "White/check.svg.bak", "<svg fill=\"#$CustomColor2$\"/>");
        writeFile(res + "White/UPPER.SVG", "<svg fill=\"#$CustomColor1$\"/>");
        writeFile(res + "White/readme.txt", "$CustomColor1$");
        // The target folder starts with a file that has no source, which has to survive, and an
        // outdated copy, which has to be overwritten.
        writeFile(res + "svg/stale.svg", "old");
        writeFile(res + "svg/check.svg", "previous copy");

        app()->LoadStyleSheet();

        QCOMPARE(readFile(res + "svg/check.svg"),
                 QStringLiteral("<svg fill=\"#%1\" x=\"$Unknown$\"/>")
                     .arg(color("CustomColor1"))
                     .toUtf8());
        QCOMPARE(readFile(res + "svg/check.svg.bak"),
                 QStringLiteral("<svg fill=\"#%1\"/>").arg(color("CustomColor2")).toUtf8());
        QVERIFY(!QFile::exists(res + "svg/UPPER.SVG"));
        QVERIFY(!QFile::exists(res + "svg/readme.txt"));
        QCOMPARE(readFile(res + "svg/stale.svg"), QByteArray("old"));
    }

    // A copy that already holds the skin's colours is left as it is (each
    // start wrote them all again before the login dialog); one whose source
    // changed is written again.
    void iconCopiesUpToDateAreLeftAlone()
    {
        const QString res = m_module.path() + QStringLiteral("/res/custom_pic/");
        writeFile(res + "White/same.svg", "<svg fill=\"#$CustomColor1$\"/>");
        writeFile(res + "White/changed.svg", "<svg fill=\"#$CustomColor2$\"/>");
        app()->LoadStyleSheet();
        const QByteArray same = QFile::encodeName(res + "svg/same.svg");
        struct stat before = {};
        QCOMPARE(::stat(same.constData(), &before), 0);

        // Only this source changes between the two loads; same.svg keeps its source and its
        // colours.
        writeFile(res + "White/changed.svg", "<svg stroke=\"#$CustomColor2$\"/>");
        app()->LoadStyleSheet();

        struct stat after = {};
        QCOMPARE(::stat(same.constData(), &after), 0);
        // The inode would change if the copy were replaced by a new file, the modification time if
        // it were rewritten in place; comparing the contents alone would notice neither.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(readFile(res + "svg/same.svg"),
                 QStringLiteral("<svg fill=\"#%1\"/>").arg(color("CustomColor1")).toUtf8());
        QCOMPARE(readFile(res + "svg/changed.svg"),
                 QStringLiteral("<svg stroke=\"#%1\"/>").arg(color("CustomColor2")).toUtf8());
    }

    void styleSheetIsAppliedUpToNulWithSkinRule()
    {
        const QString res = m_module.path() + QStringLiteral("/res/");
        // The NUL is added as a single character because a string literal holding it would be cut
        // there on conversion. The QPushButton rule behind it must not reach the application.
        writeFile(res + "style_white.qss",
                  QByteArray("QLabel{color:#$CustomColor1$;}") + '\0' + "QPushButton{color:red;}");
        app()->LoadStyleSheet();
        QCOMPARE(app()->styleSheet(),
                 QStringLiteral("QLabel{color:#%1;}QTableView::item:selected { "
                                "background-color:#EAEAEA;}")
                     .arg(color("CustomColor1")));
    }

    void otherSkinGetsNoSelectionRule()
    {
        // Skin 1 reads style_black.qss, and the sheet is then expected without the QTableView rule
        // that skin 0 gets appended.
        int skin = 1;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &skin), 0);
        writeFile(m_module.path() + "/res/style_black.qss", "QLabel{color:#$CustomColor3$;}");
        app()->LoadStyleSheet();
        QCOMPARE(app()->styleSheet(),
                 QStringLiteral("QLabel{color:#%1;}").arg(color("CustomColor3")));
    }

    void missingStyleSheetKeepsTheOneInForce()
    {
        // An earlier test may have left this file behind. The result is ignored, since the file is
        // also absent when this test runs alone.
        QFile::remove(m_module.path() + "/res/style_white.qss");
        // init() has emptied the sheet, so a non-empty one is needed to tell "kept" from
        // "cleared".
        app()->setStyleSheet(QStringLiteral("QLabel{}"));
        app()->LoadStyleSheet();
        QCOMPARE(app()->styleSheet(), QStringLiteral("QLabel{}"));
    }
};

int main(int argc, char** argv)
{
    // The lock's name comes from the data folder, so the environment has to be ready before the
    // application object is made.
    HalvernTest::prepareEnvironment();
    SingleApplication app(argc, argv);
    TestSingleApplication tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_single_application.moc"
