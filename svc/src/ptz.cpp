// PTZ presets of the simulated cameras. A camera keeps its presets itself, so
// the store holds them per channel and a channel's deletion takes them along.
// Only channels whose records carry the PTZ ability have presets, and a
// camera that does not answer can neither list nor change them.

#include "svc_ptz.h"

#include "core/core.h"
#include "core/log.h"
#include "device_store.h"
#include "svc_errors.h"

#include <QString>

#include <sqlite3.h>

using svc::Statement;

namespace {

// What the simulated cameras accept.
constexpr long long kMaxPresetNumber = 255;
constexpr int kMaxPresetNameChars = 10;

bool validNumber(long long number)
{
    return number >= 1 && number <= kMaxPresetNumber;
}

// 0 when the channel exists, has PTZ and answers.
int checkPtzChannel(sqlite3* db, CHN_ID chnId)
{
    svc::ChannelState chn;
    if (const int rc = svc::readChannelState(db, chnId, chn))
        return rc;
    if ((chn.ability & CHN_ABILITY_PTZ) == 0)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(chn.state))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

} // namespace

int SvcPtz::PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& presets)
{
    presets.clear();
    std::list<CResourceBean> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "SELECT number, name FROM ptz_presets WHERE chn_id = ? ORDER BY number");
        st.bind(1, chnId);
        while (st.next()) {
            CResourceBean p;
            p.id = st.int64(0);
            p.name = st.text(1);
            found.push_back(std::move(p));
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        presets.swap(found);
    return rc;
}

int SvcPtz::PtzSetPreset(CHN_ID chnId, const CResourceBean& preset)
{
    const int nameChars = QString::fromStdString(preset.name).size();
    if (!validNumber(preset.id) || nameChars < 1 || nameChars > kMaxPresetNameChars)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "INSERT INTO ptz_presets(chn_id, number, name) VALUES(?, ?, ?) "
                         "ON CONFLICT(chn_id, number) DO UPDATE SET name = excluded.name");
        st.bind(1, chnId).bind(2, preset.id).bind(3, preset.name);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0) {
        svcLog(2, "svc/ptz", __LINE__,
               QStringLiteral("Preset %1 of channel %2 stored").arg(preset.id).arg(chnId));
    }
    return rc;
}

int SvcPtz::PtzDelPreset(CHN_ID chnId, int presetId)
{
    if (!validNumber(presetId))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "DELETE FROM ptz_presets WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, presetId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0) {
        svcLog(2, "svc/ptz", __LINE__,
               QStringLiteral("Preset %1 of channel %2 deleted").arg(presetId).arg(chnId));
    }
    return rc;
}
