/*
 * Translates between the shared row shape of the numbering tables and the library's three record
 * types, one branch per kind. Read, Modify, Remove and Add hand back the library's result code,
 * which callers take as success when it is 0, and keep no state between calls. Pages read,
 * renumber and delete through here; the picker reads what is already numbered and adds by object
 * id. The rest supplies display text.
 */
#include "keyboard/keyboard_kind.h"

#include "common/service.h"

#include "service_manager.h"

#include <QCoreApplication>

#include <algorithm>

namespace KeyboardLists {

// Walls and sequence resources share one limit. The number dialog uses the result as the upper end
// of its range and in its tooltip.
int MaxNumber(KeyboardKind kind)
{
    return kind == KeyboardKind::Camera ? SvcNetKB::kMaxCameraNo : SvcNetKB::kMaxOtherNo;
}

// Appends without clearing, so a caller that reuses a list must empty it first. Rows are taken
// over whatever the result code is, which is why the page clears them again after a failure.
int Read(KeyboardKind kind, QList<NetKBRow>& rows)
{
    int rc = 0;
    switch (kind) {
    case KeyboardKind::Camera: {
        std::list<CNetKBCameraInfo> list;
        rc = netkb()->NetKBGetCamera(list);
        for (const CNetKBCameraInfo& c : list)
            rows.append({c.keyboardNo, c.cameraId, c.streamType});
        break;
    }
    case KeyboardKind::Wall: {
        std::list<CNetKBWallInfo> list;
        rc = netkb()->NetKBGetWall(list);
        for (const CNetKBWallInfo& w : list)
            rows.append({w.keyboardNo, w.wallId, 0});
        break;
    }
    case KeyboardKind::SeqRes: {
        std::list<CNetKBSeqResInfo> list;
        rc = netkb()->NetKBGetSeqRes(list);
        for (const CNetKBSeqResInfo& s : list)
            rows.append({s.keyboardNo, s.seqResId, 0});
        break;
    }
    }
    return rc;
}

// The entry is described by its object id and its new number; the old number is not passed.
int Modify(KeyboardKind kind, const NetKBRow& row)
{
    switch (kind) {
    case KeyboardKind::Camera: {
        CNetKBCameraInfo c;
        c.keyboardNo = row.keyboardNo;
        c.cameraId = row.objectId;
        c.streamType = row.streamType;
        return netkb()->NetKBModifyCamera(c);
    }
    case KeyboardKind::Wall: {
        CNetKBWallInfo w;
        w.keyboardNo = row.keyboardNo;
        w.wallId = row.objectId;
        return netkb()->NetKBModifyWall(w);
    }
    // The last kind leaves the switch and is handled after it, so the function returns a value on
    // every path.
    case KeyboardKind::SeqRes: break;
    }
    CNetKBSeqResInfo s;
    s.keyboardNo = row.keyboardNo;
    s.seqResId = row.objectId;
    return netkb()->NetKBModifySeqRes(s);
}

int Remove(KeyboardKind kind, int keyboardNo)
{
    switch (kind) {
    case KeyboardKind::Camera: return netkb()->NetKBRemoveCamera(keyboardNo);
    case KeyboardKind::Wall: return netkb()->NetKBRemoveWall(keyboardNo);
    case KeyboardKind::SeqRes: break;
    }
    return netkb()->NetKBRemoveSeqRes(keyboardNo);
}

// Passes object ids without numbers; the caller learns the numbers by reading the list again.
int Add(KeyboardKind kind, std::list<long long>& ids)
{
    switch (kind) {
    case KeyboardKind::Camera: return netkb()->NetKBSetCamera(ids);
    case KeyboardKind::Wall: return netkb()->NetKBSetWall(ids);
    case KeyboardKind::SeqRes: break;
    }
    return netkb()->NetKBSetSeqRes(ids);
}

QString NameOf(KeyboardKind kind, long long objectId)
{
    switch (kind) {
    case KeyboardKind::Camera: {
        // A channel goes by its own name: a recorder's channels would all
        // read as the recorder.
        CChannelBean channel;
        if (svc()->GetChnInfo(objectId, channel) == 0 && channel.type == CHANNEL_TYPE_VIDEO)
            return QString::fromStdString(channel.name);
        // A group camera carries its group in the upper half and its device
        // in the lower one: it goes by its name in the group.
        const long long device = SvcDeviceOfChannel(objectId);
        std::list<CGroupBean> groups;
        if (svc()->GroupQueryElement(groups, 1) == 0) {
            for (const CGroupBean& g : groups) {
                // Group 3 with device 17 makes the id 3 * 4294967296 + 17 = 12884901905; shifted
                // right by 32 it gives 3 again.
                if (g.id != (objectId >> 32))
                    continue;
                for (const CGroupCamera& c : g.cameras)
                    if (SvcDeviceOfChannel(c.key) == device && !c.name.empty())
                        return QString::fromStdString(c.name);
            }
        }
        CDeviceBean owner;
        svc()->DevGetElement(device, owner);
        return QString::fromStdString(owner.name);
    }
    case KeyboardKind::Wall: {
        CVideoWallInfo wall;
        CDeviceBean device;
        // The wall record names its device, so the device can be looked up only once the wall was
        // found.
        if (svc()->VideoWallGetWall(objectId, wall) == 0)
            svc()->DevGetElement(wall.lDevId, device);
        // Both names go in with one call, so a device name that itself contains %2 is not mistaken
        // for the second placeholder.
        return QStringLiteral("%1-%2").arg(QString::fromStdString(device.name),
                                           QString::fromStdString(wall.strName));
    }
    case KeyboardKind::SeqRes: break;
    }
    CPatrolBean patrol;
    svc()->PatrolGetElement(objectId, patrol);
    return QString::fromStdString(patrol.name);
}

int StreamCountOf(long long cameraId)
{
    // The device is its low 32 bits, sign-extended: a camera numbered through a
    // group carries the group in the upper half. The code is not read: a
    // count other than 2 or 3 offers the main stream alone.
    int count = 0;
    svc()->DevGetMaxStreamNum(SvcDeviceOfChannel(cameraId), count);
    return count == 2 || count == 3 ? count : 1;
}

QString StreamText(int streamType)
{
    switch (streamType) {
    case 0: return QCoreApplication::translate("KeyboardLists", "Main Stream");
    case 1: return QCoreApplication::translate("KeyboardLists", "Sub Stream");
    case 2: return QCoreApplication::translate("KeyboardLists", "Third Stream");
    default: return QString();
    }
}

QString KindText(const char* kindContext, const char* sharedContext, const char* text)
{
    const QString own = QCoreApplication::translate(kindContext, text);
    // Qt returns the source text when a context has no translation, so an unchanged text sends the
    // lookup on to the shared context. A translation spelled like its source takes the same path.
    return own != QLatin1String(text) ? own : QCoreApplication::translate(sharedContext, text);
}

} // namespace KeyboardLists
