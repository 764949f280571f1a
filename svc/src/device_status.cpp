// Recording and storage state of the simulated devices for the device status
// window. The disks and SD cards are described by the [Storage] group of
// simulator.ini; recording follows the cameras' schedules.

#include "svc_device_status.h"

#include "base/private_files.h"
#include "common_util.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "core/device_store.h"
#include "media/play_registry.h"
#include "media/scheduled_recordings.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_devices.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <QSet>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <vector>

using svc::Statement;

namespace {

// The storage the simulated devices report. Out-of-range values fall back
// to the defaults.
struct StorageSettings
{
    // Disks are alike: diskMB and diskUsedMB are the figures of one disk, and DevGetDiskStatus
    // multiplies them by adding up the working ones. abnormalDisks holds disk numbers counted from
    // 1.
    int diskCount = 2;
    int diskMB = 2048;
    int diskUsedMB = 500;
    QSet<int> abnormalDisks;
    int sdCardMB = 30436;
    int sdCardFreeMB = 29000;
    QStringList noSdCard;       // device names
    QStringList abnormalSdCard; // device names
};

// A value out of range is replaced by the fallback, not clamped: DiskCount=20 with the range 0 to
// 16 gives the default 2, not 16. Text that is no number falls back too. The fallback itself is
// returned unchecked.
int boundedInt(const QSettings& s, const QString& key, int fallback, int low, int high)
{
    bool ok = false;
    const int v = s.value(key, fallback).toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

QStringList nameList(const QSettings& s, const QString& key)
{
    QStringList out;
    const QVariant v = s.value(key);
    // QSettings hands back an unquoted comma-separated INI value as a string list, but a single
    // name or a quoted list as one string, so both forms are taken. A missing key gives one empty
    // part, which the loop drops.
    const QStringList parts = v.type() == QVariant::StringList
                                  ? v.toStringList()
                                  : v.toString().split(QLatin1Char(','));
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out;
}

// Callers read the settings anew for each query; nothing is kept here between calls. Each member
// starts at its default, which also serves as the fallback for its key.
StorageSettings readStorage()
{
    StorageSettings st;
    const QString path = CCommonUtil::GetDefaultDataPath() + QStringLiteral("simulator.ini");
    if (!svc::usableIniFile(path))
        return st;
    QSettings s(path, QSettings::IniFormat);
    // Set before the first value is read, since the names are later compared with the device names
    // from the store.
    s.setIniCodec("UTF-8"); // device names written by an operator
    s.beginGroup(QStringLiteral("Storage"));
    st.diskCount = boundedInt(s, QStringLiteral("DiskCount"), st.diskCount, 0, 16);
    st.diskMB = boundedInt(s, QStringLiteral("DiskMB"), st.diskMB, 1, 1 << 30);
    st.diskUsedMB = boundedInt(s, QStringLiteral("DiskUsedMB"), st.diskUsedMB, 0, st.diskMB);
    // An entry that is no number becomes 0, which marks nothing because disks are numbered from 1.
    for (const QString& n : nameList(s, QStringLiteral("AbnormalDisks")))
        st.abnormalDisks.insert(n.toInt());
    st.sdCardMB = boundedInt(s, QStringLiteral("SDCardMB"), st.sdCardMB, 1, 1 << 30);
    // The card size must be read first, as it limits both the free space and its fallback. With
    // SDCardMB=16000 and no SDCardFreeMB, the free space is 16000 instead of the default 29000.
    st.sdCardFreeMB = boundedInt(s, QStringLiteral("SDCardFreeMB"),
                                 std::min(st.sdCardFreeMB, st.sdCardMB), 0, st.sdCardMB);
    st.noSdCard = nameList(s, QStringLiteral("NoSDCard"));
    st.abnormalSdCard = nameList(s, QStringLiteral("AbnormalSDCard"));
    return st;
}

bool isRecorder(int kind)
{
    return kind == DEV_SUB_NVR || kind == DEV_SUB_CLOUD_NVR;
}

bool isCamera(int kind)
{
    return kind == DEV_SUB_IPC || kind == DEV_SUB_CLOUD_IPC;
}

// The video channels a code names: one channel by its id, or every video
// channel of the device with that code.
std::vector<long long> channelsOfCode(const std::string& code)
{
    std::vector<long long> out;
    svc::core().store().read([&](sqlite3* db) -> int {
        bool numeric = false;
        const long long id = QString::fromStdString(code).toLongLong(&numeric);
        // A code made of digits is tried as a channel id first. If no video channel has that id,
        // it is still looked up as a device code below.
        if (numeric) {
            Statement st(db, "SELECT id FROM channels WHERE id = ? AND type = ?");
            st.bind(1, id).bind(2, static_cast<int>(CHANNEL_TYPE_VIDEO));
            if (st.next()) {
                out.push_back(st.int64(0));
                return 0;
            }
        }
        Statement st(db, "SELECT c.id FROM channels c JOIN devices d ON d.id = c.device_id "
                         "WHERE d.code = ? AND d.code <> '' AND c.type = ? ORDER BY c.slot");
        st.bind(1, code).bind(2, static_cast<int>(CHANNEL_TYPE_VIDEO));
        while (st.next())
            out.push_back(st.int64(0));
        return 0;
    });
    return out;
}

// Whether a pane writes a local or centre recording of the channel now.
bool beingRecorded(long long chnId)
{
    svc::media::PlayRegistry& registry = svc::media::PlayRegistry::instance();
    // Held for the whole walk, because panes may change the registry from other threads.
    std::lock_guard<std::mutex> lock(registry.mutex());
    for (const auto& play : registry.ctrlsLocked())
        if (play.second.chnId == chnId && (play.second.localRecord || play.second.centerRecord))
            return true;
    return false;
}

// The driver decides which source counts: real recordings are judged by what is being written now,
// made-up ones by the stored schedule at the given time. In the first case the time passed in is
// not used.
bool recordsAt(long long chnId, long long now)
{
    // A camera whose recordings are not made up records only what is written:
    // from a pane, or by its schedule on the centre.
    if (!svc::driverOf(chnId).makesUp(svc::MadeUp::Recordings))
        return beingRecorded(chnId) || svc::media::scheduleRecords(chnId);
    if (svc::checkRecordingChannel(chnId) != 0)
        return false;
    CLocalRecordPlanBean plan;
    long long storedAt = 0;
    if (!svc::storedRecordPlan(chnId, plan, storedAt))
        return true; // without a schedule the camera records all day
    // A window of one second turns the list of spans into a yes or no for this moment.
    return !svc::scheduledSpans(plan, now, now + 1).empty();
}

// Reads the record without its password. On failure out is left as it was, and a failed query is
// told apart from a device that is not there.
int readDevice(long long devId, CDeviceBean& out)
{
    return svc::core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + svc::kDeviceColumns
                                + " FROM devices d WHERE d.id = ?";
        Statement st(db, sql.c_str());
        st.bind(1, devId);
        if (st.next()) {
            out = svc::readDevice(st, false);
            return 0;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    });
}

// The card of a camera device: 0 with the info filled, or why there is none.
int readSdCard(long long devId, CSDCardListInfo& info, bool partitions)
{
    CDeviceBean d;
    if (const int rc = readDevice(devId, d))
        return rc;
    // The checks go from what the device is to the state it is in, so an offline recorder is
    // reported as not supported rather than offline.
    if (!isCamera(d.kind))
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = svc::deviceServes(d.id, svc::DeviceOp::Storage))
        return rc;
    if (!SvcIsOnlineStatus(d.status))
        return SvcErr::DEVICE_OFFLINE;
    const StorageSettings st = readStorage();
    CSDCardListInfo out;
    const QString name = QString::fromStdString(d.name);
    // Cards are matched by device name, so renaming a device detaches it from its entry in the
    // settings. A name in both lists counts as having no card. Without a normal card, sizes and
    // entries keep their initial values.
    if (st.noSdCard.contains(name, Qt::CaseInsensitive)) {
        out.status = 0;
    } else if (st.abnormalSdCard.contains(name, Qt::CaseInsensitive)) {
        out.status = 1;
    } else {
        out.status = 2;
        out.totalMB = st.sdCardMB;
        out.freeMB = st.sdCardFreeMB;
        if (partitions) {
            // Video takes most of the card, the two snapshot kinds a tenth
            // each; use is spread in the same shares.
            out.unit = 1;
            // Video takes the remainder, so the parts add up exactly despite integer division.
            // With the defaults, 30436 MB splits into 3043, 3043 and 24350, and the 1436 MB used
            // into 143, 143 and 1150.
            const int used = st.sdCardMB - st.sdCardFreeMB;
            out.snapshotTotal = st.sdCardMB / 10;
            out.smartTotal = st.sdCardMB / 10;
            out.videoTotal = st.sdCardMB - out.snapshotTotal - out.smartTotal;
            out.snapshotUsed = used / 10;
            out.smartUsed = used / 10;
            out.videoUsed = used - out.snapshotUsed - out.smartUsed;
        }
        CDiskEntry card;
        card.number = 1;
        card.state = 3;
        out.entries.push_back(card);
    }
    // The caller's info is replaced only here, so an error return leaves it untouched.
    info = out;
    return 0;
}

} // namespace

// The flag is cleared before any check, so a refused call also leaves it at 0. For a device code,
// one recording channel is enough.
int SvcDeviceStatus::AvIsRecording(const char* devCode, int nowSecs, int& recording)
{
    recording = 0;
    if (const int rc = svc::requireSession())
        return rc;
    if (!devCode || !*devCode)
        return SvcErr::INVALID_PARAM;
    const std::vector<long long> channels = channelsOfCode(devCode);
    if (channels.empty())
        return SvcErr::NOT_FOUND;
    for (long long chn : channels) {
        // Going through unsigned keeps times past 2147483647 positive: an int of -2147483648 is
        // read as 2147483648.
        if (recordsAt(chn, static_cast<long long>(static_cast<unsigned int>(nowSecs)))) {
            recording = 1;
            break;
        }
    }
    return 0;
}

int SvcDeviceStatus::DevGetDiskStatus(long long devId, CDiskListInfo& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    CDeviceBean d;
    if (const int rc = readDevice(devId, d))
        return rc;
    if (!isRecorder(d.kind))
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = svc::deviceServes(d.id, svc::DeviceOp::Storage))
        return rc;
    if (!SvcIsOnlineStatus(d.status))
        return SvcErr::DEVICE_OFFLINE;
    const StorageSettings st = readStorage();
    CDiskListInfo out;
    int working = 0;
    for (int n = 1; n <= st.diskCount; ++n) {
        CDiskEntry disk;
        disk.number = n;
        disk.state = st.abnormalDisks.contains(n) ? 5 : 3;
        out.disks.push_back(disk);
        // Only working disks count towards the sizes. With the defaults, two good disks give 4096
        // MB in total and 1000 MB used; with disk 2 abnormal it is 2048 and 500. The zero-disk
        // case is tested first below, as working < diskCount would be false and report status 2.
        if (disk.state == 3) {
            ++working;
            out.totalMB += st.diskMB;
            out.usedMB += st.diskUsedMB;
        }
    }
    // Any abnormal disk makes the recorder's storage abnormal.
    out.status = st.diskCount == 0 ? 0 : (working < st.diskCount ? 1 : 2);
    info = out;
    return 0;
}

// Gives the status and overall sizes only; DevGetSDCardInfo asks for the split by kind of content
// as well.
int SvcDeviceStatus::DevGetSDCardStatus(long long devId, CSDCardListInfo& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    return readSdCard(devId, info, false);
}

int SvcDeviceStatus::DevGetSDCardInfo(long long devId, CSDCardListInfo& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    return readSdCard(devId, info, true);
}
