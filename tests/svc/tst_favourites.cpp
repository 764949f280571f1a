// Favourites belong to the account that made them: each account has its own
// root folder, another account's folders cannot be read or changed, and they
// are all there again after logging in anew. The pages' usage values select
// the channels of a folder like any other caller.

#include "library_under_test.h"
#include "service_manager.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

// The slots run in the order declared and share the accounts and folders that initTestCase makes.
// Each test starts with the viewer logged in and has to leave it so, with two channels in the
// admin's folder and one in the viewer's, because later tests count on those numbers.
class FavouritesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachAccountHasItsOwnFolders();
    void anotherAccountsFoldersAreOutOfReach_data();
    void anotherAccountsFoldersAreOutOfReach();
    void removingAChannelEverywhereStaysWithinTheAccount();
    void pageUsagesListTheFoldersChannels_data();
    void pageUsagesListTheFoldersChannels();

private:
    void login(const char* user, const char* password);
    long long addFolder(long long parent, const char* name);
    // Returns -1 when the listing fails, so a count of 0 means a folder that could be read and is
    // empty.
    long long channelsInFolder(long long folder, unsigned int usage = 0);

    // Channels 0 and 1 go into the admin's folder and channel 0 into the viewer's. Channel 2 stays
    // in neither, so adding it would show in the count.
    QList<qint64> m_channels;
    long long m_adminRoot = -1;
    long long m_adminFolder = -1;
    long long m_viewerRoot = -1;
    long long m_viewerFolder = -1;
};

void FavouritesTest::login(const char* user, const char* password)
{
    // Ends whichever session is open, so that a test can switch accounts with one call.
    lib()->SessionLogout();
    QCOMPARE(lib()->SessionLogin(user, password, 0), 0);
}

long long FavouritesTest::addFolder(long long parent, const char* name)
{
    COrgBean f;
    f.parentId = parent;
    f.type = ORG_TYPE_FAVORITES;
    f.name = name;
    if (lib()->AddOrgInfo(f) != 0)
        return -1;
    // The id comes from the bean handed to AddOrgInfo, which fills it in. Callers take only a
    // value above 0 as a folder made.
    return f.id;
}

long long FavouritesTest::channelsInFolder(long long folder, unsigned int usage)
{
    std::list<CChannelBean> channels;
    if (lib()->OrgGetLogicChnList(folder, CHANNEL_TYPE_VIDEO, usage, channels) != 0)
        return -1;
    return static_cast<long long>(channels.size());
}

void FavouritesTest::initTestCase()
{
    QCOMPARE(lib()->StartupService(), 0);
    login("admin", HalvernTest::adminPassword());
    std::list<long long> devices;
    QCOMPARE(lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices), 0);
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            m_channels << c.chnId;
    }
    // Index 2 is the highest that the tests use.
    QVERIFY(m_channels.size() >= 3);

    // The account is created in the admin's session, before the viewer's first login further down.
    CUserBean viewer;
    viewer.name = "viewer";
    viewer.password = "Viewer-Pw-1";
    viewer.level = USER_LEVEL_OPERATOR;
    QCOMPARE(lib()->UserAddElement(viewer), 0);

    QCOMPARE(lib()->GetCollectRoot(m_adminRoot), 0);
    m_adminFolder = addFolder(m_adminRoot, "Entrances");
    QVERIFY(m_adminFolder > 0);
    // Two channels here against one in the viewer's folder let the counts tell the folders apart.
    // Channel 0 is in both, which the test of removing a channel everywhere needs.
    QCOMPARE(lib()->AvAddChnsByOrg(m_adminFolder, {m_channels[0], m_channels[1]}), 0);

    login("viewer", "Viewer-Pw-1");
    QCOMPARE(lib()->GetCollectRoot(m_viewerRoot), 0);
    // Parent -1 stands in for the viewer's root: eachAccountHasItsOwnFolders expects to find this
    // folder directly under m_viewerRoot.
    m_viewerFolder = addFolder(-1, "Entrances"); // the same name in another account
    QVERIFY(m_viewerFolder > 0);
    QCOMPARE(lib()->AvAddChnsByOrg(m_viewerFolder, {m_channels[0]}), 0);
}

void FavouritesTest::eachAccountHasItsOwnFolders()
{
    QVERIFY(m_viewerRoot != m_adminRoot);
    std::list<COrgBean> subs;
    QCOMPARE(lib()->OrgGetSubOrgList(m_viewerRoot, subs, 3), 0);
    QCOMPARE(int(subs.size()), 1);
    QCOMPARE(subs.front().id, m_viewerFolder);

    // After logging in again the admin finds exactly the folders left before.
    login("admin", HalvernTest::adminPassword());
    // The root is asked for again rather than taken from m_adminRoot, so the comparison shows that
    // a new login leads to the same one.
    long long root = -1;
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    QCOMPARE(root, m_adminRoot);
    // The list still holds the viewer's folder from above, so a size of 1 also needs the call to
    // replace the contents instead of adding to them.
    QCOMPARE(lib()->OrgGetSubOrgList(root, subs, 3), 0);
    QCOMPARE(int(subs.size()), 1);
    QCOMPARE(subs.front().id, m_adminFolder);
    QCOMPARE(channelsInFolder(m_adminFolder), 2LL);
    login("viewer", "Viewer-Pw-1");
}

void FavouritesTest::anotherAccountsFoldersAreOutOfReach_data()
{
    QTest::addColumn<QString>("operation");
    // Each text is both the row's name and the value that the test compares. A new row needs a
    // branch with exactly the same text, since rc starts at -1 and that counts as a refusal.
    for (const char* op : {"read", "sub-folders", "channels", "add folder", "rename", "delete",
                           "add channels", "remove channels"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

void FavouritesTest::anotherAccountsFoldersAreOutOfReach()
{
    QFETCH(QString, operation);
    // The viewer is logged in; the admin's folder is addressed by its id.
    const long long theirs = m_adminFolder;
    int rc = -1;
    if (operation == QLatin1String("read")) {
        COrgBean o;
        rc = lib()->OrgGetLogicOrgBean(theirs, o);
    } else if (operation == QLatin1String("sub-folders")) {
        std::list<COrgBean> subs;
        rc = lib()->OrgGetSubOrgList(theirs, subs, 3);
    } else if (operation == QLatin1String("channels")) {
        std::list<CChannelBean> channels;
        rc = lib()->OrgGetLogicChnList(theirs, CHANNEL_TYPE_VIDEO, 0, channels);
    } else if (operation == QLatin1String("add folder")) {
        // addFolder returns an id or -1, not a code. A made folder becomes 0, which fails the
        // check below, and for the other case any non-zero value would do.
        rc = addFolder(theirs, "Inside") > 0 ? 0 : 8;
    } else if (operation == QLatin1String("rename")) {
        COrgBean o;
        o.id = theirs;
        o.name = "Taken over";
        rc = lib()->ModifyOrgInfo(o);
    } else if (operation == QLatin1String("delete")) {
        std::list<long long> ids{theirs};
        rc = lib()->BatchDeleteOrgInfo(ids);
    } else if (operation == QLatin1String("add channels")) {
        // Channel 2 is not in the folder, so an add that went through would raise the count from 2
        // to 3.
        rc = lib()->AvAddChnsByOrg(theirs, {m_channels[2]});
    } else if (operation == QLatin1String("remove channels")) {
        // Channel 0 is in the folder, so a removal that went through would lower the count from 2
        // to 1.
        rc = lib()->AvDelChnsByOrg(theirs, {m_channels[0]});
    }
    QVERIFY2(rc != 0, qPrintable(operation));

    // An error code alone does not show that nothing changed, so the owner looks at the folder.
    // The name covers the rename, the count covers adding and removing channels, and the empty
    // list covers the added folder.
    login("admin", HalvernTest::adminPassword());
    COrgBean o;
    QCOMPARE(lib()->OrgGetLogicOrgBean(theirs, o), 0);
    QCOMPARE(o.name, std::string("Entrances"));
    QCOMPARE(channelsInFolder(theirs), 2LL);
    std::list<COrgBean> subs;
    QCOMPARE(lib()->OrgGetSubOrgList(theirs, subs, 3), 0);
    QVERIFY(subs.empty());
    login("viewer", "Viewer-Pw-1");
}

void FavouritesTest::removingAChannelEverywhereStaysWithinTheAccount()
{
    // The viewer's "Delete Favorite" takes channel 0 out of the viewer's
    // folders only; the admin keeps it.
    QCOMPARE(lib()->AvDelOneChn(m_channels[0]), 0);
    // 0 and not -1: the emptied folder itself is still there and can be listed.
    QCOMPARE(channelsInFolder(m_viewerFolder), 0LL);
    login("admin", HalvernTest::adminPassword());
    QCOMPARE(channelsInFolder(m_adminFolder), 2LL);
    login("viewer", "Viewer-Pw-1");
    // Puts the channel back, as the usage rows that follow expect one channel in this folder.
    QCOMPARE(lib()->AvAddChnsByOrg(m_viewerFolder, {m_channels[0]}), 0);
}

void FavouritesTest::pageUsagesListTheFoldersChannels_data()
{
    // The column's type has to be the one that QFETCH names, hence the unsigned literals in the
    // rows.
    QTest::addColumn<uint>("usage");
    QTest::newRow("live") << 1u;
    QTest::newRow("playback dialog") << 2u;
    QTest::newRow("video wall") << 3u;
    QTest::newRow("download") << 4u;
    QTest::newRow("playback") << 6u;
}

void FavouritesTest::pageUsagesListTheFoldersChannels()
{
    QFETCH(uint, usage);
    QCOMPARE(channelsInFolder(m_viewerFolder, usage), 1LL);
    // The same usage lists a device's video channels too.
    std::list<CChannelBean> chans;
    QCOMPARE(lib()->DevGetChannelList(SvcDeviceOfChannel(m_channels[0]), CHANNEL_TYPE_VIDEO, usage,
                                      chans),
             0);
    QVERIFY(!chans.empty());
}

HALVERN_TEST_MAIN(FavouritesTest)
#include "tst_favourites.moc"
