// Network keyboard numbers in the store. The three lists differ only in
// their table, the object they number, how that object is checked and the
// range of their numbers, so one set of helpers serves them all.

#include "svc_netkb.h"

#include "core/core.h"
#include "store/store.h"
#include "svc_beans_core.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace svc;

namespace {

struct NetKBList
{
    const char* table;
    const char* idColumn;
    // Every id the list may number; read once per call, so that numbering
    // thousands costs one pass over the objects.
    const char* objectsSql;
    int maxNo;
    long long update; // p3 of the device-update event; 0 = none
};

const NetKBList kCameraList{"netkb_cameras", "camera_id",
                            // Video channels, and group cameras: the group in the upper half, the
                            // member's device in the lower one.
                            "SELECT id FROM channels WHERE type = 0 UNION ALL "
                            "SELECT (group_id << 32) | (key & 4294967295) FROM group_cameras",
                            SvcNetKB::kMaxCameraNo, SvcNetKB::kCameraUpdate};
const NetKBList kWallList{"netkb_walls", "wall_id", "SELECT id FROM video_walls",
                          SvcNetKB::kMaxOtherNo, SvcNetKB::kWallUpdate};
const NetKBList kSeqResList{"netkb_seqres", "seq_id", "SELECT id FROM patrols",
                            SvcNetKB::kMaxOtherNo, 0};

std::string netkbSql(const NetKBList& l, const std::string& pattern)
{
    std::string out = pattern;
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"$T", l.table},
                                     std::pair<std::string, std::string>{"$ID", l.idColumn}}) {
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at))
            out.replace(at, key.size(), value);
    }
    return out;
}

// Forwards the changes of devices and walls that the lists name to the
// observers of the device-update channel, and sends them the library's own.
struct NetKBFamily : svc::FamilyState, IObserver<CEventBean>
{
    explicit NetKBFamily(svc::Core& c)
        : core(c)
        , observers(c.bus())
    {}
    ~NetKBFamily() override { stop(); }

    void stop() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (following) {
            core.bus().detach(this, EVENT_GROUP_DEVICE);
            core.bus().detach(this, EVENT_GROUP_VIDEO_WALL);
            following = false;
        }
    }

    void follow()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (following)
            return;
        core.bus().attach(this, EVENT_GROUP_DEVICE);
        core.bus().attach(this, EVENT_GROUP_VIDEO_WALL);
        following = true;
    }

    void announce(long long update)
    {
        if (update == 0)
            return;
        observers.notifyAll([update](IObserver<CEventBean>* o) {
            CEventBean e(0, 0, 0, update);
            o->Update(&e);
        });
    }

    void Update(CEventBean* e) override
    {
        if (e->code == SvcEvent::DEVICE_LIST_CHANGED || e->code == SvcEvent::CHANNELS_CHANGED)
            announce(SvcNetKB::kCameraUpdate);
        else if (e->code == SvcEvent::WALL_CHANGED)
            announce(SvcNetKB::kWallUpdate);
    }

    svc::Core& core;
    ObserverList<IObserver<CEventBean>> observers;
    std::mutex mutex;
    bool following = false;
};

NetKBFamily& netkbFamily()
{
    return svc::core().family<NetKBFamily>();
}

// Every entry of a list by number: (number, object id, stream).
struct NetKBEntry
{
    int no;
    long long id;
    int stream;
};

int readNetKBEntries(const NetKBList& l, std::vector<NetKBEntry>& out)
{
    if (const int rc = requireSession())
        return rc;
    const bool camera = &l == &kCameraList;
    const std::string sql = netkbSql(
        l, camera ? "SELECT keyboard_no, $ID, stream_type FROM $T ORDER BY keyboard_no"
                  : "SELECT keyboard_no, $ID, 0 FROM $T ORDER BY keyboard_no");
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, sql.c_str());
        while (st.next())
            out.push_back({st.int32(0), st.int64(1), st.int32(2)});
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int numberNetKBObjects(const NetKBList& l, const std::list<long long>& ids)
{
    if (const int rc = requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (ids.empty())
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        std::vector<int> used;
        std::set<long long> numbered;
        {
            Statement st(
                db, netkbSql(l, "SELECT keyboard_no, $ID FROM $T ORDER BY keyboard_no").c_str());
            while (st.next()) {
                used.push_back(st.int32(0));
                numbered.insert(st.int64(1));
            }
            if (st.failed())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        std::set<long long> objects;
        {
            Statement st(db, l.objectsSql);
            while (st.next())
                objects.insert(st.int64(0));
            if (st.failed())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        Statement add(db, netkbSql(l, "INSERT INTO $T(keyboard_no, $ID) VALUES (?, ?)").c_str());
        size_t next = 0; // position in the used numbers (ascending)
        int candidate = 1;
        for (long long id : ids) {
            if (numbered.count(id))
                continue;
            if (!objects.count(id))
                return int(SvcErr::NOT_FOUND);
            // The lowest number not in use: walk past the used ones.
            while (next < used.size() && used[next] <= candidate) {
                if (used[next] == candidate)
                    ++candidate;
                ++next;
            }
            if (candidate > l.maxNo)
                return int(SvcErr::RANGE_EXCEEDED);
            add.reset();
            add.bind(1, candidate).bind(2, id);
            if (!add.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            numbered.insert(id);
            ++candidate;
        }
        return 0;
    });
    if (rc == 0)
        netkbFamily().announce(l.update);
    return rc;
}

int renumberNetKB(const NetKBList& l, long long id, int no, int stream)
{
    if (const int rc = requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (no < 1 || no > l.maxNo || stream < 0 || stream > 2)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement holder(db, netkbSql(l, "SELECT $ID FROM $T WHERE keyboard_no = ?").c_str());
        holder.bind(1, no);
        if (holder.next() && holder.int64(0) != id)
            return int(SvcErr::NAME_EXISTS);
        if (holder.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        const bool camera = &l == &kCameraList;
        Statement st(
            db,
            netkbSql(l, camera ? "UPDATE $T SET keyboard_no = ?1, stream_type = ?3 WHERE $ID = ?2"
                               : "UPDATE $T SET keyboard_no = ?1 WHERE $ID = ?2")
                .c_str());
        st.bind(1, no).bind(2, id);
        if (camera)
            st.bind(3, stream);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        netkbFamily().announce(l.update);
    return rc;
}

int removeNetKBNumber(const NetKBList& l, int no)
{
    if (const int rc = requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, netkbSql(l, "DELETE FROM $T WHERE keyboard_no = ?").c_str());
        st.bind(1, no);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        netkbFamily().announce(l.update);
    return rc;
}

} // namespace

int SvcNetKB::NetKBGetCamera(std::list<CNetKBCameraInfo>& cameras) const
{
    std::vector<NetKBEntry> entries;
    const int rc = readNetKBEntries(kCameraList, entries);
    for (const NetKBEntry& e : entries) {
        CNetKBCameraInfo c;
        c.keyboardNo = e.no;
        c.cameraId = e.id;
        c.streamType = e.stream;
        cameras.push_back(c);
    }
    return rc;
}

int SvcNetKB::NetKBSetCamera(std::list<long long>& cameraIds)
{
    return numberNetKBObjects(kCameraList, cameraIds);
}

int SvcNetKB::NetKBModifyCamera(const CNetKBCameraInfo& camera)
{
    return renumberNetKB(kCameraList, camera.cameraId, camera.keyboardNo, camera.streamType);
}

int SvcNetKB::NetKBRemoveCamera(int keyboardNo)
{
    return removeNetKBNumber(kCameraList, keyboardNo);
}

int SvcNetKB::NetKBGetWall(std::list<CNetKBWallInfo>& walls) const
{
    std::vector<NetKBEntry> entries;
    const int rc = readNetKBEntries(kWallList, entries);
    for (const NetKBEntry& e : entries) {
        CNetKBWallInfo w;
        w.keyboardNo = e.no;
        w.wallId = e.id;
        walls.push_back(w);
    }
    return rc;
}

int SvcNetKB::NetKBSetWall(std::list<long long>& wallIds)
{
    return numberNetKBObjects(kWallList, wallIds);
}

int SvcNetKB::NetKBModifyWall(const CNetKBWallInfo& wall)
{
    return renumberNetKB(kWallList, wall.wallId, wall.keyboardNo, 0);
}

int SvcNetKB::NetKBRemoveWall(int keyboardNo)
{
    return removeNetKBNumber(kWallList, keyboardNo);
}

int SvcNetKB::NetKBGetSeqRes(std::list<CNetKBSeqResInfo>& seqRes) const
{
    std::vector<NetKBEntry> entries;
    const int rc = readNetKBEntries(kSeqResList, entries);
    for (const NetKBEntry& e : entries) {
        CNetKBSeqResInfo s;
        s.keyboardNo = e.no;
        s.seqResId = e.id;
        seqRes.push_back(s);
    }
    return rc;
}

int SvcNetKB::NetKBSetSeqRes(std::list<long long>& seqResIds)
{
    return numberNetKBObjects(kSeqResList, seqResIds);
}

int SvcNetKB::NetKBModifySeqRes(const CNetKBSeqResInfo& seqRes)
{
    return renumberNetKB(kSeqResList, seqRes.seqResId, seqRes.keyboardNo, 0);
}

int SvcNetKB::NetKBRemoveSeqRes(int keyboardNo)
{
    return removeNetKBNumber(kSeqResList, keyboardNo);
}

int SvcNetKB::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    NetKBFamily& f = netkbFamily();
    f.follow();
    f.observers.add(observer);
    return 0;
}

int SvcNetKB::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    // A page that goes after the library has gone starts no new one.
    if (svc::Core* c = svc::existingCore())
        c->family<NetKBFamily>().observers.remove(observer);
    return 0;
}
