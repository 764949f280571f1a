// Organisations, favourites folders and device groups through the facade:
// the physical tree, folder names and nesting, channel membership and the
// events that tell the trees to rebuild.

#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_group_cameras.h"
#include "test_env.h"

#include <QSet>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <map>

using HalvernTest::lib;

// Runs the facade's organisation, folder, channel and group calls against one simulated site
// shared by the whole class. Qt Test calls the slots in the order declared here: initTestCase
// starts the service, logs in and stores the two root ids, the tests build on those ids, and
// cleanupTestCase runs last. State carries over between tests: folders such as "Tour", "Keep" and
// "Members A" are not deleted again, and the channel renamed in renamingAChannel keeps its new
// name. A new test that counts folders or compares names has to allow for that.
class OrgsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void physicalTreeLeavesFavouritesOut();
    void deviceRecordsNameTheirOrganisation();
    void favouritesFolderNames_data();
    void favouritesFolderNames();
    void deletingAFolderTakesItsSubFoldersAndChannels();
    void favouriteChannelMembership();
    void renamingAChannel();
    void deviceGroups();
    void devicesWithTheirCameras();
    void importingRenamingAndRemovingGroupCameras();
    void cleanupTestCase();

private:
    COrgBean folder(long long parent, const std::string& name);
    std::vector<long long> videoChannels();

    // Both ids are set once in initTestCase and only read afterwards; -1 means not yet known.
    long long m_site = -1;
    long long m_favourites = -1;
};

// Builds the bean in memory only. The id becomes valid when AddOrgInfo succeeds, because that call
// writes it back into the bean passed in.
COrgBean OrgsTest::folder(long long parent, const std::string& name)
{
    COrgBean f;
    f.parentId = parent;
    f.type = ORG_TYPE_FAVORITES;
    f.name = name;
    return f;
}

// Collects the video channel ids of all encoder devices. The std::map sorts by device id and each
// device's channels keep their list order, so a test can name channels by index, such as chans[0]
// and chans[3].
std::vector<long long> OrgsTest::videoChannels()
{
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    // The overload that answers for many devices in one call takes a QSet, so the ids are copied
    // over from the list.
    QSet<qint64> ids;
    for (long long d : devices)
        ids.insert(d);
    std::map<long long, std::list<CChannelBean>> map;
    lib()->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, map);
    std::vector<long long> out;
    for (const auto& dc : map)
        for (const CChannelBean& c : dc.second)
            out.push_back(c.chnId);
    return out;
}

void OrgsTest::initTestCase()
{
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Name"), QStringLiteral("Depot"));
    ini.setValue(QStringLiteral("Recorders"), 1);
    ini.setValue(QStringLiteral("RecorderChannels"), 4);
    ini.setValue(QStringLiteral("Cameras"), 3);
    ini.setValue(QStringLiteral("AlarmPanels"), 0);
    ini.endGroup();
    // QSettings may hold writes back, so sync() puts them on disk before StartupService is called.
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(lib()->GetCollectRoot(m_favourites), 0);
    std::list<COrgBean> top;
    // Parent 0 asks for the top level. It must hold exactly one organisation, which also makes the
    // front() below valid.
    QCOMPARE(lib()->OrgGetOrgList(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    m_site = top.front().id;
}

void OrgsTest::physicalTreeLeavesFavouritesOut()
{
    // Added before the tree is read, so that a favourites folder exists which the top level has to
    // leave out.
    COrgBean tour = folder(m_favourites, "Tour");
    QCOMPARE(lib()->AddOrgInfo(tour), 0);
    std::list<COrgBean> top;
    QCOMPARE(lib()->OrgGetOrgList(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(top.front().name, std::string("Depot"));

    std::list<COrgBean> subs;
    QCOMPARE(lib()->OrgGetOrgList(m_site, subs), 0);
    QCOMPARE(int(subs.size()), 2);
    // The totals add up the two sub-organisations only. A device hung directly under the site
    // would not be counted here.
    int devices = 0;
    int channels = 0;
    for (const COrgBean& o : subs) {
        QCOMPARE(o.parentId, m_site);
        // Needs to be a fresh list on each pass, since OrgGetDevList adds to what it is given; a
        // shared list would count the first organisation's devices twice.
        std::list<CDeviceBean> list;
        QCOMPARE(lib()->OrgGetDevList(o.id, list), 0);
        devices += int(list.size());
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->OrgGetLogicChnList(o.id, CHANNEL_TYPE_VIDEO, 0, chans), 0);
        channels += int(chans.size());
    }
    // Recorder, three cameras, door controller, and the KV controller and
    // decoder that carry the video walls.
    QCOMPARE(devices, 7);
    // Four recorder channels, three cameras and the door controller's camera.
    QCOMPARE(channels, 8);

    // Device lists append.
    std::list<CDeviceBean> twice;
    lib()->OrgGetDevList(subs.front().id, twice);
    const size_t once = twice.size();
    lib()->OrgGetDevList(subs.front().id, twice);
    QCOMPARE(twice.size(), 2 * once);

    // The 42 is planted so that an empty list afterwards proves the call cleared it, rather than
    // just adding nothing.
    std::list<long long> roots{42};
    QCOMPARE(lib()->OrgGetRootOrgList(roots), 0);
    QVERIFY(roots.empty());
    std::list<COrgBean> none;
    // An unknown parent is reported as an error, so a caller can tell it from an organisation
    // without children.
    QCOMPARE(lib()->OrgGetOrgList(99999, none), int(SvcErr::NOT_FOUND));
    COrgBean missing;
    QCOMPARE(lib()->OrgGetOrgBean(99999, missing), int(SvcErr::NOT_FOUND));
}

// The trees read the whole site's devices in one query and place them by
// the organisation each record names.
void OrgsTest::deviceRecordsNameTheirOrganisation()
{
    std::list<COrgBean> orgs;
    QCOMPARE(lib()->OrgGetOrgList(m_site, orgs), 0);
    // OrgGetOrgList returns the children without their parent. The site is fetched on its own and
    // put in front, so devices attached directly to it are covered too.
    COrgBean site;
    QCOMPARE(lib()->OrgGetOrgBean(m_site, site), 0);
    orgs.push_front(site);
    // Device id to organisation id, as found by walking the tree; the other two ways of reading a
    // device are compared with it.
    QMap<qint64, qint64> orgOf;
    for (const COrgBean& o : orgs) {
        std::list<CDeviceBean> list;
        QCOMPARE(lib()->OrgGetDevList(o.id, list), 0);
        for (const CDeviceBean& d : list) {
            QCOMPARE(d.orgId, o.id);
            orgOf.insert(d.id, o.id);
        }
    }
    QList<CDeviceBean> all;
    // Empty filters select every device of the site.
    QCOMPARE(lib()->DevQueryListByType({}, {}, all), 0);
    // Equal sizes, together with the lookup of each id below, show that the tree and the flat
    // query hold the same devices. The -1 stands for a device the walk did not meet.
    QCOMPARE(all.size(), orgOf.size());
    for (const CDeviceBean& d : qAsConst(all)) {
        QCOMPARE(d.orgId, orgOf.value(d.id, -1));
        CDeviceBean one;
        QCOMPARE(lib()->DevGetElement(d.id, one), 0);
        QCOMPARE(one.orgId, d.orgId);
    }
}

// Each row gives a folder name and the code AddOrgInfo must return while "Lobby" exists beside it.
// Names are compared with outer blanks removed but with case kept: "  Lobby " clashes with
// "Lobby", while "lobby" does not.
void OrgsTest::favouritesFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow("new name") << "Gates" << 0;
    QTest::newRow("taken by a sibling") << "Lobby" << 7;
    QTest::newRow("taken, with blanks around") << "  Lobby " << 7;
    QTest::newRow("other case is another name") << "lobby" << 0;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("blanks only") << "   " << 2;
}

// Runs once per row against the same store, so each pass has to remove what it adds, apart from
// "Lobby" itself.
void OrgsTest::favouritesFolderNames()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    COrgBean lobby = folder(m_favourites, "Lobby");
    // The first row creates "Lobby"; in later rows it is still there and the add is refused. The
    // existing record is then looked up, because its id is needed as the parent of the nested
    // folder.
    if (lib()->AddOrgInfo(lobby) != 0) {
        std::list<COrgBean> subs;
        lib()->OrgGetSubOrgList(m_favourites, subs, 3);
        for (const COrgBean& o : subs)
            if (o.name == "Lobby")
                lobby = o;
    }
    EventRecorder events;
    COrgBean added = folder(m_favourites, name.toStdString());
    QCOMPARE(lib()->AddOrgInfo(added), result);
    if (result == 0) {
        QVERIFY(added.id > 0);
        // Events arrive some time after the call, so the check polls. Code 36 is awaited in this
        // file after folders are added or deleted and after a group is added; code 35 after
        // changes to channels, folder membership or group cameras.
        QTRY_VERIFY(events.has(CEventBean(36)));
        // Renaming to a sibling's name is refused like adding is.
        COrgBean renamed = added;
        renamed.name = "Lobby";
        QCOMPARE(lib()->ModifyOrgInfo(renamed), int(SvcErr::NAME_EXISTS));
        // For the row "Gates" this gives "Gates 2", a free name, so the same record that was just
        // refused can now be renamed.
        renamed.name = name.toStdString() + " 2";
        QCOMPARE(lib()->ModifyOrgInfo(renamed), 0);
        COrgBean back;
        // Reads the stored record back, to show that the rename was saved and left the folder type
        // alone.
        QCOMPARE(lib()->OrgGetLogicOrgBean(added.id, back), 0);
        QCOMPARE(back.name, renamed.name);
        QCOMPARE(back.type, int(ORG_TYPE_FAVORITES));
        std::list<long long> ids{added.id};
        QCOMPARE(lib()->BatchDeleteOrgInfo(ids), 0);
    }
    // The same name may be used under another folder.
    COrgBean nested = folder(lobby.id, "Lobby");
    QCOMPARE(lib()->AddOrgInfo(nested), 0);
    // Has to go before the next row, which adds "Lobby" under the same parent again and would be
    // refused for a taken name.
    std::list<long long> ids{nested.id};
    QCOMPARE(lib()->BatchDeleteOrgInfo(ids), 0);
}

void OrgsTest::deletingAFolderTakesItsSubFoldersAndChannels()
{
    COrgBean outer = folder(-1, "Outer"); // no parent: under the favourites root
    QCOMPARE(lib()->AddOrgInfo(outer), 0);
    // AddOrgInfo replaces the -1 in the bean with the real parent id.
    QCOMPARE(outer.parentId, m_favourites);
    COrgBean inner = folder(outer.id, "Inner");
    QCOMPARE(lib()->AddOrgInfo(inner), 0);
    const std::vector<long long> chans = videoChannels();
    // The channels go into the inner folder, so deleting the outer one has to reach down two
    // levels.
    QCOMPARE(lib()->AvAddChnsByOrg(inner.id, {chans[0], chans[1]}), 0);

    EventRecorder events;
    // Only the outer folder is named; the inner one must disappear with it.
    std::list<long long> ids{outer.id};
    QCOMPARE(lib()->BatchDeleteOrgInfo(ids), 0);
    QTRY_VERIFY(events.has(CEventBean(36)));
    COrgBean gone;
    QCOMPARE(lib()->OrgGetOrgBean(outer.id, gone), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->OrgGetOrgBean(inner.id, gone), int(SvcErr::NOT_FOUND));
    std::list<CChannelBean> left;
    QCOMPARE(lib()->OrgGetLogicChnList(inner.id, CHANNEL_TYPE_VIDEO, 0, left),
             int(SvcErr::NOT_FOUND));

    // The favourites root and the site stay; so does the rest of a refused batch.
    COrgBean keep = folder(m_favourites, "Keep");
    QCOMPARE(lib()->AddOrgInfo(keep), 0);
    // The deletable folder comes first and the root, which must be refused, second. If the batch
    // were worked off entry by entry, "Keep" would be gone by the time the root is refused.
    std::list<long long> roots{keep.id, m_favourites};
    QVERIFY(lib()->BatchDeleteOrgInfo(roots) != 0);
    std::list<long long> site{m_site};
    QVERIFY(lib()->BatchDeleteOrgInfo(site) != 0);
    // Here the bean is just a place to read into: success means that "Keep" survived the refused
    // batch.
    QCOMPARE(lib()->OrgGetOrgBean(keep.id, gone), 0);
    long long root = -1;
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    QCOMPARE(root, m_favourites);
    std::list<long long> unknown{99999};
    QCOMPARE(lib()->BatchDeleteOrgInfo(unknown), int(SvcErr::NOT_FOUND));
}

void OrgsTest::favouriteChannelMembership()
{
    const std::vector<long long> chans = videoChannels();
    // Guards the indexes up to chans[3] used below.
    QVERIFY(chans.size() >= 4);
    COrgBean a = folder(m_favourites, "Members A");
    COrgBean b = folder(m_favourites, "Members B");
    QCOMPARE(lib()->AddOrgInfo(a), 0);
    QCOMPARE(lib()->AddOrgInfo(b), 0);

    EventRecorder events;
    QCOMPARE(lib()->AvAddChnsByOrg(a.id, {chans[2], chans[0]}), 0);
    // A channel that is already a member is no error, and the new one in the same call is still
    // added.
    QCOMPARE(lib()->AvAddChnsByOrg(a.id, {chans[0], chans[3]}), 0); // one already there
    QTRY_VERIFY(events.count(35) >= 2);
    std::list<CChannelBean> inA;
    QCOMPARE(lib()->OrgGetLogicChnList(a.id, CHANNEL_TYPE_VIDEO, 0, inA), 0);
    std::vector<long long> got;
    for (const CChannelBean& c : inA)
        got.push_back(c.chnId);
    // Kept in the order they were added, each once.
    QCOMPARE(got, (std::vector<long long>{chans[0], chans[2], chans[3]}));
    std::list<CChannelBean> ext;
    QCOMPARE(lib()->OrgGetExtChnList(a.id, CHANNEL_TYPE_VIDEO, 0, ext), 0);
    QCOMPARE(ext.size(), inA.size());
    // The channel records carry the membership: the trees star them.
    const auto favouriteOf = [this](long long chn) {
        CChannelBean c;
        return lib()->GetChnInfo(chn, c) == 0 ? c.favourite : -1;
    };
    QCOMPARE(favouriteOf(chans[2]), 1);
    // In a full run chans[1] was in the "Inner" folder deleted by an earlier test, so 0 also shows
    // that deleting a folder takes the mark off its channels.
    QCOMPARE(favouriteOf(chans[1]), 0);
    std::list<CChannelBean> ofDevice;
    QCOMPARE(
        lib()->DevGetChannelList(SvcDeviceOfChannel(chans[0]), CHANNEL_TYPE_VIDEO, 0, ofDevice), 0);
    std::map<long long, std::list<CChannelBean>> byDevice;
    QCOMPARE(lib()->DevGetChannelList(QSet<qint64>{SvcDeviceOfChannel(chans[0])},
                                      CHANNEL_TYPE_VIDEO, 0, byDevice),
             0);
    // Runs the same checks on the results of both overloads. Should the device be missing from the
    // map, operator[] creates an empty list, which the first check in the loop catches.
    for (const auto* list : {&ofDevice, &byDevice[SvcDeviceOfChannel(chans[0])]}) {
        QVERIFY(!list->empty());
        for (const CChannelBean& c : *list) {
            const bool member = std::find(got.begin(), got.end(), c.chnId) != got.end();
            QCOMPARE(c.favourite, member ? 1 : 0);
        }
    }

    // Folder A goes from {0, 2, 3} to {0, 3}, and B becomes {0}. AvDelOneChn names no folder and
    // takes chans[0] out of both, leaving A with {3} and B empty.
    QCOMPARE(lib()->AvDelChnsByOrg(a.id, {chans[2]}), 0);
    QCOMPARE(lib()->AvAddChnsByOrg(b.id, {chans[0]}), 0);
    QCOMPARE(lib()->AvDelOneChn(chans[0]), 0);
    std::list<CChannelBean> inB;
    // inA still holds three channels from the earlier read. The size of 1 expected below means
    // that this call replaces the content, unlike OrgGetDevList, which appends.
    lib()->OrgGetLogicChnList(a.id, CHANNEL_TYPE_VIDEO, 0, inA);
    lib()->OrgGetLogicChnList(b.id, CHANNEL_TYPE_VIDEO, 0, inB);
    QCOMPARE(int(inA.size()), 1);
    QCOMPARE(inA.front().chnId, chans[3]);
    QVERIFY(inB.empty());
    // The mark goes once no folder holds the channel any more; chans[3] is still in A and keeps
    // it.
    QCOMPARE(favouriteOf(chans[0]), 0);
    QCOMPARE(favouriteOf(chans[2]), 0);
    QCOMPARE(favouriteOf(chans[3]), 1);

    QCOMPARE(lib()->AvAddChnsByOrg(99999, {chans[0]}), int(SvcErr::NOT_FOUND));
    // The id is well formed but belongs to a device that does not exist.
    QCOMPARE(lib()->AvAddChnsByOrg(a.id, {SvcMakeChannelId(99999, 1)}), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AvAddChnsByOrg(m_site, {chans[0]}),
             int(SvcErr::INVALID_PARAM)); // not a folder of channels
}

void OrgsTest::renamingAChannel()
{
    const long long chn = videoChannels().front();
    EventRecorder events;
    CChannelBean c;
    // ModifyChnInfo takes a whole record, so the current one is read first and just the name is
    // changed.
    QCOMPARE(lib()->GetChnInfo(chn, c), 0);
    c.name = "Loading Bay";
    QCOMPARE(lib()->ModifyChnInfo(c), 0);
    // The event also names the device of the channel, so the recorder is asked for code and device
    // together.
    QTRY_VERIFY(events.has(CEventBean(35, SvcDeviceOfChannel(chn))));
    CChannelBean back;
    QCOMPARE(lib()->GetChnInfo(chn, back), 0);
    QCOMPARE(back.name, std::string("Loading Bay"));
    c.name = " ";
    QCOMPARE(lib()->ModifyChnInfo(c), int(SvcErr::INVALID_PARAM));
    // A valid name is put back first, so that the refusal comes from the unknown channel and not
    // from the blank name.
    c.name = "Nowhere";
    c.chnId = SvcMakeChannelId(99999, 1);
    QCOMPARE(lib()->ModifyChnInfo(c), int(SvcErr::NOT_FOUND));
}

void OrgsTest::deviceGroups()
{
    std::list<CGroupBean> groups;
    QCOMPARE(lib()->GroupQueryElement(groups, 1), 0);
    QCOMPARE(int(groups.size()), 1);
    // A copy, so the default group stays at hand for the comparisons further down.
    const CGroupBean def = groups.front();
    QVERIFY(def.name.empty()); // the default group
    QCOMPARE(int(def.cameras.size()), 3);
    for (const CGroupCamera& cam : def.cameras) {
        // A camera key holds the group id in its upper 32 bits and the device id in the lower 32.
        // Group 2 with device 5 gives 2 * 4294967296 + 5 = 8589934597; shifting right by 32
        // returns 2 and the mask returns 5. The value is the channel id, which must lead to the
        // same device.
        QCOMPARE(cam.key >> 32, def.id);
        QCOMPARE(SvcDeviceOfChannel(cam.value), cam.key & 0xffffffffLL);
        CChannelBean c;
        QCOMPARE(lib()->GetChnInfo(cam.value, c), 0);
    }

    EventRecorder events;
    CGroupBean g;
    g.name = "Entrance";
    // The copied entry still carries the default group's id in its key. GroupAddElement has to
    // rewrite it for the new group, which is checked below.
    g.cameras.push_back(def.cameras.front());
    QCOMPARE(lib()->GroupAddElement(g), 0);
    QVERIFY(g.id > 0 && g.id != def.id);
    QCOMPARE(g.cameras.front().key >> 32, g.id);
    QTRY_VERIFY(events.has(CEventBean(36)));
    CGroupBean dup;
    // Group names clash regardless of case, unlike the names of favourites folders.
    dup.name = "entrance";
    QCOMPARE(lib()->GroupAddElement(dup), int(SvcErr::NAME_EXISTS));
    // Its name is empty, and that name already belongs to the default group.
    CGroupBean secondDefault;
    QCOMPARE(lib()->GroupAddElement(secondDefault), int(SvcErr::NAME_EXISTS));

    CGroupBean read;
    QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
    // The bean that GroupAddElement filled in must equal the stored one, keys included.
    QCOMPARE(read, g);
    read.name = "Main Entrance";
    QCOMPARE(lib()->GroupModifyElement(read), 0);
    CGroupBean renamed;
    QCOMPARE(lib()->GroupGetElement(g.id, renamed), 0);
    QCOMPARE(renamed.name, std::string("Main Entrance"));
    QCOMPARE(int(renamed.cameras.size()), 1);

    QCOMPARE(lib()->GroupDelElement(g.id), 0);
    QCOMPARE(lib()->GroupGetElement(g.id, read), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->GroupDelElement(g.id), int(SvcErr::NOT_FOUND));
    // Sets the id again, so the call does not depend on what the failed read left in the bean.
    read.id = g.id;
    QCOMPARE(lib()->GroupModifyElement(read), int(SvcErr::NOT_FOUND));
}

void OrgsTest::devicesWithTheirCameras()
{
    std::map<long long, std::list<CCameraInfo>> map;
    QCOMPARE(CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(map, true), 0);
    // One recorder, three cameras and the site's access terminal; decoders
    // hold no cameras and are left out.
    QCOMPARE(int(map.size()), 5);
    int recorders = 0;
    int access = 0;
    for (const auto& dc : map) {
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(dc.first, d), 0);
        std::list<CChannelBean> video;
        QCOMPARE(lib()->DevGetChannelList(dc.first, CHANNEL_TYPE_VIDEO, 0, video), 0);
        // Equal sizes are also what allows the loop below to move chn along with the cameras
        // without running past the end.
        QCOMPARE(dc.second.size(), video.size()); // alarm channels are no cameras
        // Adds 1 or 0 for each device, from the result of the comparison.
        recorders += d.kind == DEV_SUB_NVR;
        access += d.kind == DEV_SUB_ACCESS_TERMINAL;
        auto chn = video.begin();
        for (const CCameraInfo& cam : dc.second) {
            QCOMPARE(cam.chnId, chn->chnId);
            // The key is the channel id as decimal text, so channel 42 has the key "42". Here it
            // names no group, unlike the key of a group camera.
            QCOMPARE(cam.key, std::to_string(chn->chnId));
            QCOMPARE(cam.name, chn->name);
            // The channel's state code is reduced to 1 for online and 0 for anything else.
            QCOMPARE(cam.status, SvcIsOnlineStatus(chn->stateCode) ? 1 : 0);
            ++chn;
        }
    }
    QCOMPARE(recorders, 1);
    QCOMPARE(access, 1);

    std::map<long long, std::list<CCameraInfo>> bare;
    // With false the same devices are listed, but their camera lists stay empty.
    QCOMPARE(CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(bare, false), 0);
    QCOMPARE(int(bare.size()), 5);
    QVERIFY(bare.begin()->second.empty());
}

void OrgsTest::importingRenamingAndRemovingGroupCameras()
{
    std::map<long long, std::list<CCameraInfo>> map;
    QCOMPARE(CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(map, true), 0);
    std::list<CCameraInfo> cameras;
    for (const auto& dc : map) {
        CDeviceBean d;
        lib()->DevGetElement(dc.first, d);
        // Takes just the three single cameras; the recorder and the access terminal also have
        // entries in the map.
        if (d.kind == DEV_SUB_IPC)
            cameras.push_back(dc.second.front());
    }
    QCOMPARE(int(cameras.size()), 3);
    cameras.back().name.clear(); // takes the channel's name

    CGroupBean g;
    g.name = "Yard";
    QCOMPARE(lib()->GroupAddElement(g), 0);
    EventRecorder events;
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(g.id, cameras), 0);
    QTRY_VERIFY(events.has(CEventBean(35)));
    CGroupBean read;
    QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
    QCOMPARE(int(read.cameras.size()), 3);
    for (const CGroupCamera& c : read.cameras) {
        QCOMPARE(c.key >> 32, g.id);
        QCOMPARE(c.key & 0xffffffffLL, SvcDeviceOfChannel(c.value));
        CChannelBean chn;
        QCOMPARE(lib()->GetChnInfo(c.value, chn), 0);
        QVERIFY(!c.name.empty());
    }

    // Importing again keeps one entry per camera; an unknown camera refuses
    // the whole list, so nothing of it lands.
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(g.id, cameras), 0);
    // The first camera gets a marker name and the unknown one goes last. Storing entries one at a
    // time would leave the marker in the group before the refusal, and the loop below would find
    // it.
    std::list<CCameraInfo> withUnknown = cameras;
    withUnknown.front().name = "Should not land";
    CCameraInfo unknown;
    unknown.key = "987654321";
    withUnknown.push_back(unknown);
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(g.id, withUnknown),
             int(SvcErr::NOT_FOUND));
    std::list<CCameraInfo> toMissingGroup = cameras;
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(g.id + 1000, toMissingGroup),
             int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
    QCOMPARE(int(read.cameras.size()), 3);
    for (const CGroupCamera& c : read.cameras)
        QVERIFY(c.name != "Should not land");

    // A rename reaches the camera in every group holding it (the default
    // group holds all three cameras too).
    const long long device = read.cameras.front().key & 0xffffffffLL;
    // Takes the plain device id and not a group key, which is why one call can reach several
    // groups.
    QCOMPARE(CServiceManager::GetInstance()->GroupSetCamera(device, "Gate"), 0);
    QCOMPARE(CServiceManager::GetInstance()->GroupSetCamera(device, "  "),
             int(SvcErr::INVALID_PARAM));
    QCOMPARE(CServiceManager::GetInstance()->GroupSetCamera(987654, "Gate"),
             int(SvcErr::NOT_FOUND));
    std::list<CGroupBean> groups;
    QCOMPARE(lib()->GroupQueryElement(groups, 1), 0);
    int named = 0;
    for (const CGroupBean& grp : groups)
        for (const CGroupCamera& c : grp.cameras)
            if ((c.key & 0xffffffffLL) == device) {
                QCOMPARE(c.name, std::string("Gate"));
                ++named;
            }
    // One entry in the default group and one in "Yard"; the group made by deviceGroups was deleted
    // there.
    QCOMPARE(named, 2);

    // Keys name a group and a camera: removing from one group leaves the other.
    std::list<long long> keys{read.cameras.front().key, read.cameras.back().key};
    QCOMPARE(CServiceManager::GetInstance()->GroupDeleteCamera(keys), 0);
    // The same keys again find nothing, as both entries are gone.
    QCOMPARE(CServiceManager::GetInstance()->GroupDeleteCamera(keys), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->GroupGetElement(g.id, read), 0);
    // Three cameras less the first and the last leave one.
    QCOMPARE(int(read.cameras.size()), 1);
    QCOMPARE(lib()->GroupQueryElement(groups, 1), 0);
    QCOMPARE(int(groups.front().cameras.size()), 3);
    QCOMPARE(lib()->GroupDelElement(g.id), 0);
}

void OrgsTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below.
HALVERN_TEST_MAIN(OrgsTest)
#include "tst_orgs.moc"
