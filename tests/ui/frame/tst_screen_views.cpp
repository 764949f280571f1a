// The per-user file of live screens: what each pane kind is written as and
// read back as, old identifiers with a device group in their upper half, the
// installation's record switch, and broken or partial files.

#include "frame/frame.h"
#include "live/live_form.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_beans_device.h"
#include "test_env.h"
#include "video/live_video_manager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Lets QFETCH and addColumn carry a CViewRes as a column of test data.
Q_DECLARE_METATYPE(CViewRes)

namespace {

// The resource type keeps its default, which stands for a channel; sequence() sets 1 instead.
CViewRes channel(CHN_ID id, int stream, const char* regCode, int record)
{
    CViewRes r;
    r.chnId = id;
    r.streamType = stream;
    r.regCode = regCode;
    r.enableRecord = record;
    return r;
}

// The channel fields are filled on purpose with values that must not reach the file. The rows with
// a sequence expect only the 12 and the play type to come through.
CViewRes sequence(int patrolId)
{
    CViewRes r;
    r.resType = 1;
    r.patrolId = patrolId;
    r.chnId = 99; // not part of a sequence entry
    r.streamType = 2;
    r.regCode = "ignored";
    r.enableRecord = 1;
    return r;
}

// The file is closed when f goes out of scope, so the bytes are on disk before a reader opens it.
// A failed open returns from this helper only.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The tests share one service, one login and one file, that of the logged-in user. A test that
// reads the file first writes, clears or removes it, so none depends on what another left there.
// The tests go through Frame's static reader and writer, and the two on live pages through a whole
// main window with login and logout.
class TestScreenViews : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    // A group that really exists, so its number in the upper half of an identifier must survive
    // reading. The data functions may use it, as they run after initTestCase.
    long long existingGroup = 0;
    CHN_ID siteChannel = 0;  // a channel of the site, its slot in the upper half
    QTemporaryDir moduleDir; // an installation whose record switch is off
    // The folder in force at the start, which setRecordSwitch(true) puts back.
    QByteArray installedModuleDir;

    // A view with a single pane. The pane number is a plain map key and is not checked, so tests
    // can pass numbers outside the screen too.
    static CViewBean viewOf(int pane, const CViewRes& res, int layout = 5)
    {
        CViewBean v;
        v.layout = layout;
        v.resources[pane] = res;
        return v;
    }

    // No setting is rewritten: the environment variable is pointed at another folder, whose
    // customization file holds a record flag of 0. This works in the middle of a test only as long
    // as the flag is looked up at each read and write and not remembered.
    void setRecordSwitch(bool on)
    {
        if (on)
            qputenv("HALVERN_MODULE_DIR", installedModuleDir);
        else
            qputenv("HALVERN_MODULE_DIR", QFile::encodeName(moduleDir.path()));
    }

private slots:
    void initTestCase()
    {
        // Taken before any test points the variable elsewhere.
        installedModuleDir = qgetenv("HALVERN_MODULE_DIR");
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CGroupBean group;
        group.name = "Lobby";
        QCOMPARE(svc->GroupAddElement(group), 0);
        existingGroup = group.id;
        QVERIFY(existingGroup > 0);
        CDeviceBean d;
        d.name = "Lobby NVR";
        d.address = "192.168.1.200";
        d.port = 8000;
        d.user = "admin";
        d.password = "Lobby-Pw-1";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_NVR;
        d.channelCount = 2;
        // The address is put on the simulated network before the device is added under it.
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(svc->DevAddElement(d, -1), 0);
        std::list<CChannelBean> channels;
        QCOMPARE(svc->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, channels), 0);
        QVERIFY(!channels.empty());
        siteChannel = channels.back().chnId;
        // Without an upper half this channel would prove nothing: its identifier would read back
        // the same even if the reader cut all upper halves off.
        QVERIFY((siteChannel >> 32) != 0);
        QVERIFY(QDir(moduleDir.path()).mkpath("res"));
        // QSettings writes the file at the latest when it is destroyed at the end of this
        // function, so it is there before the first test.
        QSettings custom(moduleDir.filePath("res/customization.ini"), QSettings::IniFormat);
        custom.setValue("Product/PaneRecordFlag", 0);
    }

    // Runs after each test row, failed ones included, so a switch turned off never reaches the
    // next row.
    void cleanup() { setRecordSwitch(true); }

    void cleanupTestCase() { svc->SessionLogout(); }

    // Holds while admin is logged in, as the file name begins with the user's name.
    void fileIsPerUser()
    {
        QCOMPARE(Frame::screenViewsPath(), HalvernTest::dataDir() + "admin_screen.ini");
    }

    void writesPaneKinds_data()
    {
        QTest::addColumn<CViewRes>("res");
        QTest::addColumn<bool>("recordOn");
        QTest::addColumn<qlonglong>("resId");
        QTest::addColumn<QString>("regCode");
        QTest::addColumn<int>("playType");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("record"); // empty: key absent

        // 7 in the upper half and 3 in the lower: 7 * 4294967296 + 3 = 30064771075. The writer has
        // to store the whole number.
        const CHN_ID id = (7LL << 32) | 3;
        QTest::newRow("channel") << channel(id, 1, "R-1", 1) << true << qlonglong(id) << "R-1" << 2
                                 << 1 << "true";
        QTest::newRow("channel without record")
            << channel(id, 0, "", 0) << true << qlonglong(id) << "" << 2 << 0 << "false";
        // An identifier of 0 or below is written as an empty pane: identifier -1, no register
        // code, play type 0 and stream 255. The record flag is false even though 1 was given.
        QTest::newRow("channel id 0")
            << channel(0, 1, "R-1", 1) << true << -1LL << "" << 0 << 255 << "false";
        QTest::newRow("negative channel id")
            << channel(-4, 1, "R", 1) << true << -1LL << "" << 0 << 255 << "false";
        // A sequence is play type 6 with its own number in the identifier's place; the 99, the
        // stream 2 and the code from sequence() are dropped.
        QTest::newRow("sequence") << sequence(12) << true << 12LL << "" << 6 << 0 << "false";
        // With the switch off the record key is left out altogether, and a missing key reads as an
        // empty string.
        QTest::newRow("record switch off")
            << channel(id, 2, "R-2", 1) << false << qlonglong(id) << "R-2" << 2 << 2 << "";
    }

    void writesPaneKinds()
    {
        QFETCH(CViewRes, res);
        QFETCH(bool, recordOn);
        setRecordSwitch(recordOn);
        // Screen 0 and pane 3 give the group "screen0" and keys that start with "live3".
        Frame::writeScreenViews({{0, viewOf(3, res)}});

        QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
        file.beginGroup("screen0");
        QTEST(file.value("live3ResId").toLongLong(), "resId");
        QTEST(file.value("live3RegCode").toString(), "regCode");
        QTEST(file.value("live3PlayType").toInt(), "playType");
        QTEST(file.value("live3Stream").toInt(), "stream");
        // Compared as text, since a missing key read as a bool would look the same as false.
        QTEST(file.value("live3EnableRecord").toString(), "record");
        QCOMPARE(file.value("layout").toInt(), 5);
        // Five keys for the pane and one for the layout, or one fewer without the record key. The
        // count also shows that no other pane has written anything.
        QCOMPARE(file.childKeys().size(), recordOn ? 6 : 5);
    }

    void readsBackWhatWasWritten_data()
    {
        QTest::addColumn<CViewRes>("res");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<CViewRes>("expected");

        CViewRes seq;
        seq.resType = 1;
        seq.patrolId = 12;
        // A real channel, because the reader drops an upper half it does not know, and the
        // identifier would then come back changed.
        const CHN_ID id = siteChannel;
        QTest::newRow("channel") << channel(id, 1, "R-1", 1) << true << channel(id, 1, "R-1", 1);
        // The letter after the K takes two bytes in UTF-8, and both have to come back as they
        // were.
        QTest::newRow("UTF-8 register code")
            << channel(5, 2, "K\xc3\xa4mera", 0) << true << channel(5, 2, "K\xc3\xa4mera", 0);
        // Written as an empty pane, so reading gives no entry for it, not an entry with default
        // values.
        QTest::newRow("channel id 0") << channel(0, 1, "R", 1) << false << CViewRes();
        QTest::newRow("sequence") << sequence(12) << true << seq;
    }

    void readsBackWhatWasWritten()
    {
        QFETCH(CViewRes, res);
        // Another screen, pane and layout than in the writing test, so a number fixed in the
        // reader or writer would show.
        Frame::writeScreenViews({{2, viewOf(9, res, 11)}});
        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        const CViewBean& view = views.at(2);
        QCOMPARE(view.layout, 11);
        QTEST(view.resources.count(9) == 1, "entry");
        // Nothing to compare for an empty pane, and at() below would throw.
        if (view.resources.count(9) == 0)
            return;
        QFETCH(CViewRes, expected);
        const CViewRes& got = view.resources.at(9);
        QCOMPARE(got.resType, expected.resType);
        QCOMPARE(got.patrolId, expected.patrolId);
        QCOMPARE(got.chnId, expected.chnId);
        QCOMPARE(got.streamType, expected.streamType);
        QCOMPARE(QByteArray(got.regCode.c_str()), QByteArray(expected.regCode.c_str()));
        QCOMPARE(got.enableRecord, expected.enableRecord);
    }

    // Identifiers of older files may hold a device group in their upper half.
    void readsGroupedIdentifiers_data()
    {
        QTest::addColumn<qlonglong>("stored");
        QTest::addColumn<qlonglong>("expected");

        // Taken as a number that no group of the test site has.
        const long long gone = 777777;
        // The upper half names no group, so only the lower half is kept: 42.
        QTest::newRow("group gone") << qlonglong((gone << 32) | 42) << 42LL;
        // The lower half is read as a signed 32-bit number, so 0xfffffffe becomes -2 and not
        // 4294967294.
        QTest::newRow("group gone, lower half with sign")
            << qlonglong((gone << 32) | 0xfffffffeLL) << -2LL;
        // The same lower half under a group that exists: the identifier is kept whole.
        QTest::newRow("group exists")
            << qlonglong((existingGroup << 32) | 42) << qlonglong((existingGroup << 32) | 42);
        QTest::newRow("no upper half") << 42LL << 42LL;
        QTest::newRow("a channel of the site") << qlonglong(siteChannel) << qlonglong(siteChannel);
    }

    void readsGroupedIdentifiers()
    {
        QFETCH(qlonglong, stored);
        {
            // The block ends before the reading, so that the settings object writes its keys to
            // disk first. The play type has to be there, as a pane without one is not read at all.
            QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
            file.clear();
            file.setValue("screen0/live0ResId", stored);
            file.setValue("screen0/live0PlayType", 2);
        }
        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        // An identifier and a play type are enough for a pane; the stream, code and record keys
        // may be missing.
        QCOMPARE(views.at(0).resources.size(), size_t(1));
        QTEST(qlonglong(views.at(0).resources.at(0).chnId), "expected");
    }

    // The same file is read twice and only the switch changes in between, so the 0 comes from the
    // switch and not from the file.
    void recordSwitchOffReadsNoFlag()
    {
        {
            QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
            file.clear();
            file.setValue("screen0/live0ResId", 5);
            file.setValue("screen0/live0PlayType", 2);
            file.setValue("screen0/live0EnableRecord", true);
        }
        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        QCOMPARE(views.at(0).resources.at(0).enableRecord, 1);
        setRecordSwitch(false);
        Frame::readScreenViews(views);
        QCOMPARE(views.at(0).resources.at(0).enableRecord, 0);
    }

    void fileHoldsExactlyTheWrittenScreens()
    {
        // Screen 2 is written here only so that the next save, which holds screen 0 alone, has
        // something to remove.
        Frame::writeScreenViews(
            {{0, viewOf(0, channel(5, 0, "", 0), 3)}, {2, viewOf(0, channel(6, 0, "", 0), 4)}});
        CViewBean seventh = viewOf(0, channel(8, 1, "", 0), 7);
        Frame::writeScreenViews({{0, seventh}});
        QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{"screen0"});

        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        // The reader gives four screens, numbered 0, 2, 3 and 4, whether or not the file has a
        // group for them.
        QCOMPARE(views.size(), size_t(4));
        QCOMPARE(views.at(0).layout, 7);
        QCOMPARE(views.at(0).resources.at(0).chnId, 8LL);
        for (int screen : {2, 3, 4}) {
            QVERIFY(views.at(screen).resources.empty());
            // Not the layout of the screen read before it.
            QCOMPARE(views.at(screen).layout, CViewBean().layout);
        }

        // An empty save clears the file. The map still holds layout 7 and a pane from the last
        // reading, and both have to be replaced by defaults.
        Frame::writeScreenViews({});
        Frame::readScreenViews(views);
        QCOMPARE(views.size(), size_t(4));
        QCOMPARE(views.at(0).layout, CViewBean().layout);
        QVERIFY(views.at(0).resources.empty());
    }

    // Panes run from 0 to 63. The writer is given 63, 64 and -1 and keeps only the first.
    void paneIndexesBeyondTheScreenAreSkipped()
    {
        CViewBean view = viewOf(63, channel(5, 0, "", 0));
        view.resources[64] = channel(6, 0, "", 0);
        view.resources[-1] = channel(7, 0, "", 0);
        Frame::writeScreenViews({{0, view}});
        {
            QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
            file.beginGroup("screen0");
            QVERIFY(file.contains("live63ResId"));
            QVERIFY(!file.contains("live64ResId"));
            QVERIFY(!file.contains("live-1ResId"));
            // The writer refuses pane 64, so its keys are put in by hand to test the reader's own
            // limit.
            file.setValue("live64ResId", 9);
            file.setValue("live64PlayType", 2);
        }
        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        QCOMPARE(views.at(0).resources.size(), size_t(1));
        QCOMPARE(views.at(0).resources.count(63), size_t(1));
    }

    void brokenFilesReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("layout");

        // Empty bytes mean that no file is written at all.
        QTest::newRow("missing") << QByteArray() << 0 << CViewBean().layout;
        // The bracket is not closed, so the keys below it do not count as keys of screen0.
        QTest::newRow("broken group header")
            << QByteArray("[screen0\nlayout=5\nlive0ResId=3\nlive0PlayType=2\n") << 0
            << CViewBean().layout;
        // The length is given because the third byte is a zero, where a plain C string would end.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01\x02 [screen0]\x00", 15) << 0
                                << CViewBean().layout;
        // Values that do not convert read as 0: a channel pane with
        // identifier 0, no pane for a play type of 0.
        QTest::newRow("values not numbers")
            << QByteArray("[screen0]\nlayout=abc\nlive0ResId=xyz\nlive0PlayType=2\n"
                          "live1ResId=4\nlive1PlayType=zz\n")
            << 1 << 0;
    }

    void brokenFilesReadAsDefaults()
    {
        QFETCH(QByteArray, bytes);
        // The file of an earlier test must go, or the "missing" row would read that one.
        QFile::remove(Frame::screenViewsPath());
        if (!bytes.isEmpty())
            writeFile(Frame::screenViewsPath(), bytes);
        std::map<int, CViewBean> views;
        Frame::readScreenViews(views);
        QCOMPARE(views.size(), size_t(4));
        QTEST(int(views.at(0).resources.size()), "panes");
        QTEST(views.at(0).layout, "layout");
        // Only the row with unreadable numbers gets here. The reader takes identifier 0 as a pane
        // when the play type says channel, although the writer never stores one that way.
        if (!views.at(0).resources.empty()) {
            QCOMPARE(views.at(0).resources.at(0).chnId, 0LL);
            QCOMPARE(views.at(0).resources.at(0).enableRecord, 0);
        }
    }

    // The reader's own contract: a screen without keys leaves the layout.
    void readingAnEmptyGroupKeepsTheLayout()
    {
        QFile::remove(Frame::screenViewsPath());
        QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
        // The pane given here has to vanish while layout 9 stays. A caller that reads several
        // screens therefore needs a fresh view for each, or one screen's layout would pass to the
        // next.
        CViewBean view = viewOf(1, channel(5, 0, "", 0), 9);
        Frame::readScreenView(3, view, file);
        QCOMPARE(view.layout, 9);
        QVERIFY(view.resources.empty());
    }

    // Until live pages show them, the screens read at login are written back
    // at the next save, for the live pages the installation has.
    void liveScreensSurviveALogin()
    {
        // No live page has screen 7, so it is not restored at login and is gone from the file
        // after the next save.
        Frame::writeScreenViews({{0, viewOf(3, channel(5, 1, "A", 0), 9)},
                                 {3, viewOf(0, sequence(4), 2)},
                                 {7, viewOf(0, channel(6, 0, "", 0), 1)}});
        Frame frame;
        // Set before the login, so that no question waits for an operator who is not there.
        frame.SetQuestionHandler([](const QString&) { return false; });
        frame.createPagesAfterLogin();
        frame.SetLoginState(true);
        const std::map<int, CViewBean> restored = frame.LiveViews();
        QCOMPARE(restored.size(), size_t(4));
        QCOMPARE(restored.at(0).resources.at(3).chnId, 5LL);
        QCOMPARE(restored.at(3).resources.at(0).patrolId, 4);
        // Logging out saves the file. The groups screen2 and screen4 appear although neither was
        // written above, since all four restored screens are saved.
        frame.SetLoginState(false);

        QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList({"screen0", "screen2", "screen3", "screen4"}));
        QCOMPARE(file.value("screen0/layout").toInt(), 9);
        QCOMPARE(file.value("screen0/live3ResId").toLongLong(), 5LL);
        QCOMPARE(file.value("screen3/live0PlayType").toInt(), 6);
    }

    // The live pages play the screens restored at login, and a live page
    // open as a tab saves what its screen shows, not the restored record.
    void livePagesPlayAndSaveTheirScreens()
    {
        // A channel that exists on the site, as the live pages have to open it; layouts 3 and 0
        // tell the two screens apart.
        Frame::writeScreenViews({{0, viewOf(1, channel(siteChannel, 1, "", 0), 3)},
                                 {2, viewOf(0, channel(siteChannel, 0, "", 0), 0)}});
        Frame frame;
        frame.SetQuestionHandler([](const QString&) { return false; });
        frame.createPagesAfterLogin();
        frame.SetLoginState(true);
        auto* first = qobject_cast<LiveForm*>(frame.GetPage(TAB_PAGE_LIVE1));
        QVERIFY(first);
        // Gives -1 until the page has taken over layout 3, then the channel in pane 1. It is
        // polled below, as the page may start to play only some time after the login.
        auto shownChannel = [first] {
            CViewBean shown;
            first->GetCurrentView(shown);
            return shown.layout == 3 ? shown.resources[1].chnId : -1;
        };
        QTRY_COMPARE(shownChannel(), siteChannel);

        // Only a page marked as open is asked for its screen when saving. This one is emptied and
        // set to layout 0, so the saved file differs from the restored layout 3. The page of
        // screen 2 stays unopened and keeps its restored channel.
        first->SetOpened(true);
        first->VideoGrid()->OnCloseAllInThread();
        first->VideoGrid()->SetPaneLayout(0);
        frame.SetLoginState(false);
        QSettings file(Frame::screenViewsPath(), QSettings::IniFormat);
        QCOMPARE(file.value("screen0/layout").toInt(), 0);
        QCOMPARE(file.value("screen2/live0ResId").toLongLong(), siteChannel);
    }

    void userNameCannotLeaveTheDataFolder()
    {
        // Used as it stands in a file name, this user name would lead out of the data folder and
        // into a subfolder.
        CUserBean user;
        user.name = "../evil/x";
        user.password = "Evil-Pass-12";
        user.level = USER_LEVEL_OPERATOR;
        QCOMPARE(svc->UserAddElement(user), 0);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("../evil/x", "Evil-Pass-12", 0), 0);
        const QString path = Frame::screenViewsPath();
        // The folder has to be the data folder itself; a path into a subfolder would fail here as
        // well.
        QCOMPARE(QFileInfo(path).absolutePath() + "/", HalvernTest::dataDir());
        Frame::writeScreenViews({{0, viewOf(0, channel(5, 0, "", 0))}});
        QVERIFY(QFile::exists(path));
        svc->SessionLogout();
        // The other tests and cleanupTestCase expect admin to be logged in.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
};

HALVERN_TEST_MAIN(TestScreenViews)
#include "tst_screen_views.moc"
