// Saved views, sequence resources and custom layouts in the store, and the
// screen state the live pages leave behind.

#include "patrol_store.h"
#include "svc_views.h"

#include "common_util.h"
#include "core/core.h"
#include "svc_codes.h"
#include "svc_devices.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>

using svc::Statement;

namespace {

// Window indexes run from 0 to 63. The figure equals the cells of the largest custom grid, 8 by 8.
constexpr int kMaxWindows = 64;
constexpr int kMaxLayout = 29;
constexpr int kMaxPatrolItems = 256;
// Ids 22 to 29 are the custom layouts. CustomLayoutSetElement refuses others, and the last one is
// also the highest layout a view may have.
constexpr unsigned int kFirstCustom = 22;
constexpr unsigned int kLastCustom = 29;

int err(int e)
{
    return e;
}

// Screen layouts and pane play types are live state, not stored.
class ScreenState : public svc::FamilyState
{
public:
    explicit ScreenState(svc::Core&) {}
    std::mutex mutex;
    std::map<int, int> layouts;
    std::map<void*, int> wndTypes;
};

ScreenState& screens()
{
    return svc::core().family<ScreenState>();
}

// The window resources of a view and the items of a sequence resource share
// their fields from chnId on.
template<class R> QJsonObject resFields(const R& r)
{
    QJsonArray reserved;
    for (int v : r.reserved)
        reserved.append(v);
    QJsonObject o;
    // The upper 32 bits of a channel id hold a slot, so ids can pass 2^53, beyond which a JSON
    // number loses digits. A string keeps them exact.
    o["chnId"] = QString::number(r.chnId);
    o["streamType"] = r.streamType;
    o["preset"] = r.preset;
    o["reserved"] = reserved;
    o["regCode"] = QString::fromStdString(r.regCode);
    o["enableRecord"] = r.enableRecord;
    return o;
}

template<class R> void readResFields(const QJsonObject& o, R& r)
{
    r.chnId = o["chnId"].toString().toLongLong();
    // If the field is missing, the value that R was constructed with stays, whereas the other
    // numbers fall to 0.
    r.streamType = o["streamType"].toInt(r.streamType);
    r.preset = o["preset"].toInt();
    const QJsonArray reserved = o["reserved"].toArray();
    // Both bounds are needed: a longer stored array is cut at 8, and a shorter one leaves the
    // remaining slots as they were.
    for (int i = 0; i < 8 && i < reserved.size(); ++i)
        r.reserved[i] = reserved.at(i).toInt();
    r.regCode = o["regCode"].toString().toStdString();
    r.enableRecord = o["enableRecord"].toInt();
}

QByteArray encodeResources(const std::map<int, CViewRes>& resources)
{
    QJsonArray arr;
    for (const auto& [index, res] : resources) {
        QJsonObject o = resFields(res);
        // The window index is the key of the map and not part of the resource, so it is written
        // into each object for decodeResources to rebuild the map.
        o["index"] = index;
        o["resType"] = res.resType;
        o["patrolId"] = res.patrolId;
        arr.append(o);
    }
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

std::map<int, CViewRes> decodeResources(const QByteArray& text)
{
    std::map<int, CViewRes> out;
    const QJsonArray arr = QJsonDocument::fromJson(text).array();
    for (const QJsonValue& v : arr) {
        const QJsonObject o = v.toObject();
        // The default -1 makes an object without an index fail the range test and be dropped,
        // instead of landing in window 0.
        const int index = o["index"].toInt(-1);
        if (index < 0 || index >= kMaxWindows)
            continue;
        CViewRes res;
        readResFields(o, res);
        res.resType = o["resType"].toInt();
        res.patrolId = o["patrolId"].toInt();
        // If two objects carry the same index, the later one replaces the earlier.
        out[index] = res;
    }
    return out;
}

// No index is written, because the position in the array is the position in the sequence.
// decodeItems appends in the same order.
QByteArray encodeItems(const std::vector<CPatrolRes>& items)
{
    QJsonArray arr;
    for (const CPatrolRes& r : items)
        arr.append(resFields(r));
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

std::vector<CPatrolRes> decodeItems(const QByteArray& text)
{
    std::vector<CPatrolRes> out;
    const QJsonArray arr = QJsonDocument::fromJson(text).array();
    for (const QJsonValue& v : arr) {
        CPatrolRes r;
        readResFields(v.toObject(), r);
        out.push_back(r);
    }
    return out;
}

QString encodeCells(const QList<int>& cells)
{
    QStringList parts;
    for (int c : cells)
        parts << QString::number(c);
    return parts.join(',');
}

QList<int> decodeCells(const QString& text)
{
    // Empty parts are skipped, so an empty text gives an empty list and not a single cell 0. A
    // part that isn't a number does become 0.
    QList<int> cells;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts))
        cells << part.toInt();
    return cells;
}

// Checks just the frame of a view: a layout from 0 to 29, a name, and window indexes from 0 to 63.
// Whether a channel exists, or an index fits the chosen layout, is not tested.
bool viewValid(const CViewBean& view)
{
    if (view.layout < 0 || view.layout > kMaxLayout || view.name.empty())
        return false;
    for (const auto& entry : view.resources) {
        if (entry.first < 0 || entry.first >= kMaxWindows)
            return false;
    }
    return true;
}

// Whether every merged group of a record fills a rectangle of its own: the
// windows are walked from each group's top-left cell, so a group of any other
// shape, or one value in two places, gives windows that lie over others and
// over single cells, which the screens then draw one on top of another.
bool cellsTileTheGrid(const CCustomLayout& l)
{
    std::map<int, std::pair<QRect, int>> groups; // value: its span and cell count
    for (int i = 0; i < l.cells.size(); ++i) {
        const int v = l.cells.at(i);
        // The value -1 marks a cell that isn't merged, so such cells form no group however many
        // there are.
        if (v == -1)
            continue;
        // Cells are stored row by row. In a grid 4 wide, cell 6 lies in column 2 of row 1. The
        // division needs cols > 0, which CustomLayoutSetElement tests before it calls this.
        const QRect cell(i % l.cols, i / l.cols, 1, 1);
        auto& group = groups[v];
        // A new group starts with a null QRect, and uniting that with a cell gives just the cell,
        // so the first cell needs no special case.
        group.first = group.first.united(cell);
        ++group.second;
    }
    for (const auto& g : groups) {
        const QRect& span = g.second.first;
        // A group can't have more cells than its span, so equal numbers mean that the span is
        // full. In a 2 by 2 grid, the cells 5,5,5,-1 span 4 but count 3 and fail, while 5,5,-1,-1
        // span 2 and count 2 and pass.
        if (span.width() * span.height() != g.second.second)
            return false;
    }
    return true;
}

// A sequence needs a name, 1 to 256 items and a positive interval. No upper bound is set for the
// interval.
bool patrolValid(const CPatrolBean& p)
{
    return !p.name.empty() && !p.resList.empty() && p.resList.size() <= kMaxPatrolItems
           && p.interval > 0;
}

// Columns are read by position, so this must change together with kViewColumns. readPatrol depends
// on kPatrolColumns in the same way, and readLayout on the two custom_layouts queries.
void readView(Statement& st, CViewBean& view)
{
    view.id = st.int64(0);
    view.layout = st.int32(1);
    view.name = st.text(2);
    view.kind = st.int32(3);
    view.remarks = st.text(4);
    view.resources = decodeResources(st.blob(5));
}

void readPatrol(Statement& st, CPatrolBean& p)
{
    p.id = st.int64(0);
    p.enabled = st.int32(1);
    p.interval = st.int32(2);
    p.name = st.text(3);
    p.remarks = st.text(4);
    p.resList = decodeItems(st.blob(5));
}

void readLayout(Statement& st, CCustomLayout& l)
{
    l.id = static_cast<unsigned int>(st.int64(0));
    l.rows = st.int32(1);
    l.cols = st.int32(2);
    l.windowCount = static_cast<unsigned int>(st.int64(3));
    l.cells = decodeCells(st.qtext(4));
}

constexpr const char* kViewColumns = "SELECT id, layout, name, kind, remarks, resources FROM views";
constexpr const char* kPatrolColumns =
    "SELECT id, enabled, interval, name, remarks, items FROM patrols";

} // namespace

int SvcViews::ViewQueryElement(std::list<CViewBean>& views, int which)
{
    if (const int rc = svc::requireSession())
        return rc;
    Q_UNUSED(which);
    views.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        // Views come grouped by kind and then in the order they were added.
        Statement st(db, (std::string(kViewColumns) + " ORDER BY kind, id").c_str());
        while (st.next()) {
            CViewBean view;
            readView(st, view);
            views.push_back(view);
        }
        // The loop ends the same way at the last row and on an error, so failed() has to be asked.
        // After an error the list may hold the rows read until then.
        return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcViews::ViewGetElement(long long viewId, CViewBean& view)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (std::string(kViewColumns) + " WHERE id = ?").c_str());
        st.bind(1, viewId);
        if (!st.next())
            return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : err(SvcErr::NOT_FOUND);
        readView(st, view);
        return 0;
    });
}

int SvcViews::ViewAddElement(CViewBean& view)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::VIEW_USE}))
        return rc;
    if (!viewValid(view))
        return err(SvcErr::INVALID_PARAM);
    long long newId = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // Views added here get kind 1 whatever the caller set, and the bean is brought into line
        // once the insert has succeeded.
        Statement st(db, "INSERT INTO views(layout, name, kind, remarks, resources) "
                         "VALUES(?, ?, 1, ?, ?)");
        st.bind(1, view.layout).bind(2, view.name).bind(3, view.remarks);
        st.bind(4, encodeResources(view.resources));
        if (!st.exec())
            return err(SvcErr::DB_OPERATION_FAILED);
        newId = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc == 0) {
        view.id = newId;
        view.kind = 1;
        svc::postEvent(SvcEvent::VIEWS_CHANGED);
    }
    return rc;
}

int SvcViews::ViewModifyElement(CViewBean& view)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::VIEW_USE}))
        return rc;
    if (!viewValid(view))
        return err(SvcErr::INVALID_PARAM);
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The kind isn't among the updated columns, so it keeps its stored value even if the bean
        // carries another.
        Statement st(db, "UPDATE views SET layout = ?, name = ?, remarks = ?, resources = ? "
                         "WHERE id = ?");
        st.bind(1, view.layout).bind(2, view.name).bind(3, view.remarks);
        st.bind(4, encodeResources(view.resources)).bind(5, view.id);
        if (!st.exec())
            return err(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : err(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::VIEWS_CHANGED);
    return rc;
}

int SvcViews::ViewDelElements(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::VIEW_USE}))
        return rc;
    bool any = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // One prepared statement serves all items, and it has to be reset before each new id is
        // bound.
        Statement st(db, "DELETE FROM views WHERE id = ?");
        for (CBatchTaskResult& item : items) {
            st.reset();
            st.bind(1, item.lId);
            // A store error ends the whole batch with an error code. An id without a row is noted
            // just in that item's nResult, and the rest are still processed.
            if (!st.exec())
                return err(SvcErr::DB_OPERATION_FAILED);
            item.nResult = sqlite3_changes(db) > 0 ? 0 : err(SvcErr::NOT_FOUND);
            any = any || item.nResult == 0;
        }
        return 0;
    });
    // The event goes out once for the batch, and not at all if no view was deleted.
    if (rc == 0 && any)
        svc::postEvent(SvcEvent::VIEWS_CHANGED);
    return rc;
}

// Returns 1 when a stored channel matches, with its id put in chnId; 0 when none does, with chnId
// left as given; or an error code without a session. Callers have to compare with 1 and can't
// treat 0 as success.
int SvcViews::ViewCheckLinkChannel(bool playing, const std::string& regCode, long long& chnId)
{
    if (const int rc = svc::requireSession())
        return rc;
    Q_UNUSED(playing);
    // The slot is the upper half of the id: 0x300000005 gives slot 3. It is taken before the
    // search because a device match needs it to build the channel id.
    const int slot = static_cast<int>(chnId >> 32);
    return svc::core().store().read([&](sqlite3* db) -> int {
        long long candidate = chnId;
        // Without a registration code the given id itself is the candidate, and only its existence
        // is checked.
        if (!regCode.empty()) {
            // A channel's own code names it exactly; a device's code names
            // the device, whose channel of the same slot is meant.
            Statement byChannel(db,
                                "SELECT id FROM channels "
                                "WHERE json_extract(extra, '$.regCode') = ? ORDER BY id LIMIT 1");
            byChannel.bind(1, regCode);
            if (byChannel.next()) {
                candidate = byChannel.int64(0);
            } else {
                Statement dev(db, "SELECT id FROM devices WHERE reg_code = ? OR code = ? "
                                  "ORDER BY id LIMIT 1");
                dev.bind(1, regCode).bind(2, regCode);
                if (!dev.next())
                    return 0;
                candidate = SvcMakeChannelId(dev.int64(0), slot);
            }
        }
        // An id composed from device and slot may belong to no stored channel, so the candidate
        // counts only if its row exists.
        Statement ch(db, "SELECT 1 FROM channels WHERE id = ?");
        ch.bind(1, candidate);
        if (!ch.next())
            return 0;
        chnId = candidate;
        return 1;
    });
}

int SvcViews::StreamTypeAdapt(long long chnId, const std::string& regCode, int layout,
                              int& streamType)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Streams 0 to 2 or the wildcard are accepted; anything else is refused before the store is
    // read.
    if (streamType != SVC_ANY_STREAM && (streamType < 0 || streamType > 2))
        return err(SvcErr::INVALID_PARAM);
    long long found = chnId;
    // The lookup may replace the id, so it works on a copy, and the stream query below then uses
    // the channel that was really found.
    if (ViewCheckLinkChannel(false, regCode, found) != 1)
        return err(SvcErr::NOT_FOUND);
    // The wildcard is returned unchanged, but only after the channel has proved to exist.
    if (streamType == SVC_ANY_STREAM)
        return 0;
    CChannelBean channel;
    channel.chnId = found;
    SvcDevices devices;
    int wanted = streamType;
    if (devices.ReserveSupportStream(channel) != 0 || channel.streams.empty())
        return err(SvcErr::NOT_SUPPORTED);
    const bool offered = std::find(channel.streams.begin(), channel.streams.end(), wanted)
                         != channel.streams.end();
    // An offered stream is kept as asked. Otherwise, on a layout of more than 4 windows, stream 1
    // is taken if offered: asking for 2 with 0 and 1 on offer gives 1 in a layout of 9. In smaller
    // layouts, or without stream 1, GetRealSupportStream decides and may put another type in
    // wanted.
    if (!offered && CCommonUtil::GetWndCountByViewLayout(layout) > 4
        && std::find(channel.streams.begin(), channel.streams.end(), 1) != channel.streams.end())
        wanted = 1;
    else if (!offered && !devices.GetRealSupportStream(channel, wanted))
        return err(SvcErr::NOT_SUPPORTED);
    // Written only at the end, so the caller's value survives every refusal.
    streamType = wanted;
    return 0;
}

int SvcViews::PatrolQueryElement(std::list<CPatrolBean>& patrols, int which)
{
    if (const int rc = svc::requireSession())
        return rc;
    Q_UNUSED(which);
    patrols.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (std::string(kPatrolColumns) + " ORDER BY id").c_str());
        while (st.next()) {
            CPatrolBean p;
            readPatrol(st, p);
            patrols.push_back(p);
        }
        return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

// Checks no session itself. PatrolGetElement is the entry that does so and then calls this, so any
// other caller has to settle access on its own.
int svc::readPatrolResource(long long id, CPatrolBean& patrol)
{
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (std::string(kPatrolColumns) + " WHERE id = ?").c_str());
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : err(SvcErr::NOT_FOUND);
        readPatrol(st, patrol);
        return 0;
    });
}

int SvcViews::PatrolGetElement(long long id, CPatrolBean& patrol) const
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::readPatrolResource(id, patrol);
}

int SvcViews::PatrolAddElement(CPatrolBean& patrol)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::SEQUENCE_EDIT}))
        return rc;
    if (!patrolValid(patrol))
        return err(SvcErr::INVALID_PARAM);
    long long newId = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "INSERT INTO patrols(enabled, interval, name, remarks, items) "
                         "VALUES(?, ?, ?, ?, ?)");
        st.bind(1, patrol.enabled).bind(2, patrol.interval).bind(3, patrol.name);
        st.bind(4, patrol.remarks).bind(5, encodeItems(patrol.resList));
        if (!st.exec())
            return err(SvcErr::DB_OPERATION_FAILED);
        newId = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc == 0) {
        patrol.id = newId;
        // The event carries the sequence's id and a change code, which is 2 here and after a
        // modification, and 1 after a deletion.
        svc::postEvent(SvcEvent::PATROLS_CHANGED, newId, 2);
    }
    return rc;
}

int SvcViews::PatrolModifyElement(CPatrolBean& patrol)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::SEQUENCE_EDIT}))
        return rc;
    if (!patrolValid(patrol))
        return err(SvcErr::INVALID_PARAM);
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "UPDATE patrols SET enabled = ?, interval = ?, name = ?, remarks = ?, "
                         "items = ? WHERE id = ?");
        st.bind(1, patrol.enabled).bind(2, patrol.interval).bind(3, patrol.name);
        st.bind(4, patrol.remarks).bind(5, encodeItems(patrol.resList)).bind(6, patrol.id);
        if (!st.exec())
            return err(SvcErr::DB_OPERATION_FAILED);
        // No matched row means an unknown id. It is returned as NOT_FOUND, and then no event is
        // posted.
        return sqlite3_changes(db) > 0 ? 0 : err(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::PATROLS_CHANGED, patrol.id, 2);
    return rc;
}

int SvcViews::PatrolDelElements(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::SEQUENCE_EDIT}))
        return rc;
    // The ids are collected during the write and announced after it has succeeded, so an error
    // partway through posts no event. Unlike deleted views, each sequence gets an event of its
    // own.
    std::list<long long> deleted;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "DELETE FROM patrols WHERE id = ?");
        for (CBatchTaskResult& item : items) {
            st.reset();
            st.bind(1, item.lId);
            if (!st.exec())
                return err(SvcErr::DB_OPERATION_FAILED);
            item.nResult = sqlite3_changes(db) > 0 ? 0 : err(SvcErr::NOT_FOUND);
            if (item.nResult == 0)
                deleted.push_back(item.lId);
        }
        return 0;
    });
    if (rc == 0) {
        for (long long id : deleted)
            svc::postEvent(SvcEvent::PATROLS_CHANGED, id, 1);
    }
    return rc;
}

int SvcViews::CustomLayoutGetElement(QList<CCustomLayout>& layouts) const
{
    if (const int rc = svc::requireSession())
        return rc;
    layouts.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        // Free records, those with a window count of 0, are part of this list. CustomLayoutGetById
        // leaves them out and answers NOT_FOUND.
        Statement st(db, "SELECT id, rows, cols, window_count, cells FROM custom_layouts "
                         "ORDER BY id");
        while (st.next()) {
            CCustomLayout l;
            readLayout(st, l);
            layouts << l;
        }
        return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcViews::CustomLayoutSetElement(QList<CCustomLayout>& layouts)
{
    if (const int rc = svc::requireSession())
        return rc;
    // All records are checked before the first is written, so one bad record refuses the whole
    // list.
    for (const CCustomLayout& l : qAsConst(layouts)) {
        if (l.id < kFirstCustom || l.id > kLastCustom)
            return err(SvcErr::INVALID_PARAM);
        if (l.windowCount == 0)
            continue; // a free record keeps whatever cells it holds
        // The order of these tests matters: the bounds make cols nonzero, and the size test makes
        // the cell list match the grid, before the last two calls walk the cells.
        if (l.rows < 1 || l.rows > 8 || l.cols < 1 || l.cols > 8
            || l.cells.size() != l.rows * l.cols
            || CCommonUtil::CountLayoutWindows(l.rows, l.cols, l.cells) != int(l.windowCount)
            || !cellsTileTheGrid(l))
            return err(SvcErr::INVALID_PARAM);
    }
    return svc::core().store().write([&](sqlite3* db) -> int {
        // Records are updated and not inserted, so the rows for the custom ids have to be in the
        // table already.
        Statement st(db, "UPDATE custom_layouts SET rows = ?, cols = ?, window_count = ?, "
                         "cells = ? WHERE id = ?");
        for (const CCustomLayout& l : qAsConst(layouts)) {
            st.reset();
            // A free record is stored with 0 rows and columns whatever the caller passed, while
            // its cells are written as they are.
            const bool free = l.windowCount == 0;
            st.bind(1, free ? 0 : l.rows).bind(2, free ? 0 : l.cols).bind(3, l.windowCount);
            st.bind(4, encodeCells(l.cells)).bind(5, l.id);
            if (!st.exec())
                return err(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
}

int SvcViews::CustomLayoutGetById(unsigned int id, CCustomLayout& layout) const
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, rows, cols, window_count, cells FROM custom_layouts "
                         "WHERE id = ? AND window_count > 0");
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : err(SvcErr::NOT_FOUND);
        readLayout(st, layout);
        return 0;
    });
}

int SvcViews::SetLastScreenState(int screen, int layout, long long viewId)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().write([&](sqlite3* db) -> int {
        // The replacement hinges on a unique key on screen. With it, the same statement serves the
        // first save and each later one.
        Statement st(db, "INSERT OR REPLACE INTO screen_states(screen, layout, view_id) "
                         "VALUES(?, ?, ?)");
        st.bind(1, screen).bind(2, layout).bind(3, viewId);
        return st.exec() ? 0 : err(SvcErr::DB_OPERATION_FAILED);
    });
}

int SvcViews::GetLastScreenState(int screen, int& layout, long long& viewId) const
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT layout, view_id FROM screen_states WHERE screen = ?");
        st.bind(1, screen);
        // A screen without a saved state gives NOT_FOUND, and the caller's layout and viewId then
        // keep their values, so defaults can be set before the call.
        if (!st.next())
            return st.failed() ? err(SvcErr::DB_OPERATION_FAILED) : err(SvcErr::NOT_FOUND);
        layout = st.int32(0);
        viewId = st.int64(1);
        return 0;
    });
}

// This live layout is kept in memory, needs no session and is lost with the core's state.
// SetLastScreenState is the one that writes to the store.
int SvcViews::AvSetLayout(int screen, int layout)
{
    ScreenState& s = screens();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.layouts[screen] = layout;
    return 0;
}

int SvcViews::AvGetLayout(int screen, int& layout) const
{
    ScreenState& s = screens();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.layouts.find(screen);
    if (it == s.layouts.end())
        return err(SvcErr::NOT_FOUND);
    layout = it->second;
    return 0;
}

int SvcViews::AvSetPlayWndType(void* hWnd, int type)
{
    // A null handle would be a valid map key shared by all callers that have no window, so it is
    // refused here. AvGetPlayWndType needs no such test, since a lookup of null simply finds
    // nothing.
    if (!hWnd)
        return err(SvcErr::INVALID_PARAM);
    ScreenState& s = screens();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.wndTypes[hWnd] = type;
    return 0;
}

int SvcViews::AvGetPlayWndType(void* hWnd, int& type) const
{
    ScreenState& s = screens();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.wndTypes.find(hWnd);
    if (it == s.wndTypes.end())
        return err(SvcErr::NOT_FOUND);
    type = it->second;
    return 0;
}
