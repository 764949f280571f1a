// Every operation of the facade on a device or channel, asked of a device of
// the simulated site and of a real camera (the tests' ONVIF responder): each
// is done by the device's driver, or the driver answers "Function not
// supported." at once without a word to the camera. The table is checked
// against the facade's headers, so that an operation added there without a
// row here fails.

#include "core/device_driver.h"
#include "library_under_test.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_outputs.h"
#include "svc_beans_emap.h"
#include "svc_errors.h"
#include "svc_url_opener.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include <cstring>

#include <functional>
#include <set>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {

// The ids a row works on: for the simulated site, devices and channels of
// the kinds the operation is for; for the real camera, its own.
struct Targets
{
    // An id of -1 means not found yet; initTestCase fills the fields while they are negative and
    // then checks the simulated site's ids for being above 0.
    long long dev = -1;      // a camera
    long long chn = -1;      // its video channel
    long long ptz = -1;      // a PTZ channel
    long long thermal = -1;  // a thermal channel
    long long recorder = -1; // a recorder
    long long decoder = -1;
    long long kv = -1;       // a KV controller
    long long terminal = -1; // an access terminal
    long long panel = -1;    // an alarm panel
    long long audio = -1;    // a channel that takes a broadcast
    long long spare = -1;    // a device the deletion rows take away
    N_HWND pane = nullptr;
};

// One facade operation and what is expected of it. The call gives 0 for success or a service code,
// and it turns codes that are acceptable for its operation into 0 by itself, so the test needs no
// special cases.
struct Row
{
    // Must be spelled exactly as in the headers: tableCoversTheFacade compares it with the names
    // found there, and it also names the test rows.
    const char* op;   // the facade's name
    bool onvifServes; // false: the real camera answers NOT_SUPPORTED
    const char*
        onvifAsks; // the request the camera must get when it serves; null: none in particular
    // The ids come in as an argument, so the same function runs against the simulated site and the
    // real camera.
    std::function<int(const Targets&)> call;
};

// Reports success and opens nothing, so an operation that opens a page through SvcUrlOpener starts
// no browser during the tests.
class NoOpener : public SvcUrlOpener
{
public:
    bool Open(const QUrl&) override { return true; }
};

// Fixed once at program start. The table is built again for each test row, and this way the time
// ranges stay the same throughout the run.
const int kNow = int(QDateTime::currentSecsSinceEpoch());

// Builds the table. The order of the rows matters, because what they make lives in the library and
// the cameras: preset 7 is set before it is visited, route 3 is added before it is read, started
// and deleted, and the spare device goes last. A new row belongs after those whose results it
// needs.
std::vector<Row> rows()
{
    using T = const Targets&;
    std::vector<Row> r;
    // Rows whose family checks what it is given: any answer but the
    // driver's refusal shows the driver let the family do its work.
    auto answered = [](int rc) { return rc == SvcErr::NOT_SUPPORTED ? rc : 0; };
    // Adds a row that both drivers must carry out. With a request name in asks, the real camera
    // must also hear that request; without one, the return code is the whole test.
    auto served = [&r](const char* op, std::function<int(T)> f, const char* asks = nullptr) {
        r.push_back({op, true, asks, std::move(f)});
    };
    // Adds a row that the real camera's driver must refuse. The simulated site still has to answer
    // 0, so these functions do real work there, and whatever codes they forgive, they must pass
    // NOT_SUPPORTED on unchanged.
    auto refused = [&r](const char* op, std::function<int(T)> f) {
        r.push_back({op, false, nullptr, std::move(f)});
    };

    // --- the device and its channels
    served("DevGetDeviceList", [](T t) {
        std::list<long long> ids;
        // Success alone is not enough: a list without the target's device is turned into NOT_FOUND
        // and fails the row.
        const int rc = lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        return rc == 0 && std::find(ids.begin(), ids.end(), t.dev) == ids.end()
                   ? int(SvcErr::NOT_FOUND)
                   : rc;
    });
    served("DevGetElement", [](T t) {
        CDeviceBean d;
        return lib()->DevGetElement(t.dev, d);
    });
    served("GetChnInfo", [](T t) {
        CChannelBean c;
        return lib()->GetChnInfo(t.chn, c);
    });
    served("DevGetChannelList", [](T t) {
        std::list<CChannelBean> c;
        return lib()->DevGetChannelList(t.dev, CHANNEL_TYPE_VIDEO, 0, c);
    });
    served("DevGetMaxStreamNum", [](T t) {
        int n = 0;
        const int rc = lib()->DevGetMaxStreamNum(t.dev, n);
        // A device without a single stream would be a wrong answer, so it fails even when the call
        // reports success.
        return rc == 0 && n < 1 ? int(SvcErr::FAILED) : rc;
    });
    served(
        "DevRefreshElements", [](T t) { return lib()->DevRefreshElements(t.dev); },
        "GetSystemDateAndTime");
    served("DevGetTimeCfg", [](T t) {
        CDevTimeCfg cfg;
        return lib()->DevGetTimeCfg(t.dev, cfg);
    });
    // This call returns the time itself and no code, so a positive value is translated to 0 and
    // anything else to FAILED.
    served("DevGetCurrentTime",
           [](T t) { return lib()->DevGetCurrentTime(t.dev) > 0 ? 0 : int(SvcErr::FAILED); });
    served(
        "DevSyncTime", [](T t) { return lib()->DevSyncTime(t.dev); }, "SetSystemDateAndTime");
    served("DevGotoRemoteConfig", [](T t) { return lib()->DevGotoRemoteConfig(t.dev, 0); });
    served("DevCheckDevCard", [](T t) { return lib()->DevCheckDevCard(t.dev); });
    served("DevGetChannelStatus", [](T t) {
        int status = 0;
        return lib()->DevGetChannelStatus(t.chn, 0, status);
    });
    served("DevGetSwitchInList", [](T t) {
        std::list<CResourceBean> in;
        return lib()->DevGetSwitchInList(t.dev, in);
    });
    served("DevGetSwitchOutList", [](T t) {
        std::list<CResourceBean> out;
        return lib()->DevGetSwitchOutList(t.dev, out);
    });
    refused("DevBindPersonCheckNotify",
            [](T t) { return lib()->DevBindPersonCheckNotify(t.terminal); });

    // --- live and recordings
    served("AvPlayLive", [](T t) {
        const int rc = lib()->AvPlayLive(t.chn, t.pane, 0, 0, 0, WND_PLAY_LIVE);
        // Stopped whether or not the play began, so that the next row finds the pane free. The
        // code was saved first, as it is the result the row is about.
        lib()->AvStopPlay(t.pane);
        return rc;
    });
    served("AvSearchRecord", [](T t) {
        std::list<CRecordBean> found;
        const int rc = lib()->AvSearchRecord(t.chn, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                             kNow - 3600, kNow, found);
        // An hour without recordings is a proper answer, so NOT_FOUND counts as done. Other rows
        // that search or look something up do the same.
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    refused("AvSmartRecordSearch", [](T t) {
        // A grid of 22 by 18, that is 396 cells, with the first one marked, so the search has an
        // area to look in.
        N_BOOL cells[22 * 18] = {};
        cells[0] = 1;
        std::list<CRecordBean> hits;
        const int rc = lib()->AvSmartRecordSearch(t.chn, SVC_RECORD_SRC_DEVICE, kNow - 3600, kNow,
                                                  cells, 3, hits);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    served("AvSearchSnap", [](T t) {
        std::map<CHN_ID, SNAP_LIST> found;
        return lib()->AvSearchSnap({t.chn}, kNow - 3600, kNow, found);
    });
    served("AvSearchRecordTags", [](T t) {
        RECORDTAG_LIST tags;
        return lib()->AvSearchRecordTags(t.chn, SVC_RECORD_SRC_CENTER, kNow - 3600, kNow, "", tags);
    });
    served("AvSearchChnsRecTags", [](T t) {
        std::map<CHN_ID, RECORDTAG_LIST> tags;
        return lib()->AvSearchChnsRecTags({t.chn}, SVC_RECORD_SRC_CENTER, kNow - 3600, kNow, "",
                                          tags);
    });
    served("AvSearchLockedRecord", [](T t) {
        RECORDLOCK_LIST locks;
        std::map<CHN_ID, RECORDLOCK_LIST> many;
        // Two overloads share this name, one for a channel and one for a list. The headers are
        // compared by name, so a single row stands for both; the second is called if the first
        // succeeded.
        const int one = lib()->AvSearchLockedRecord(t.chn, kNow - 3600, kNow, SVC_RECORD_SRC_CENTER,
                                                    locks);
        return one != 0 ? one
                        : lib()->AvSearchLockedRecord(std::list<CHN_ID>{t.chn}, kNow - 3600, kNow,
                                                      SVC_RECORD_SRC_CENTER, many);
    });
    served("AvPlayTransByTime", [](T t) {
        const int rc = lib()->AvPlayTransByTime(t.pane, t.chn, kNow - 600, kNow,
                                                SVC_RECORD_SRC_CENTER, 1);
        lib()->AvStopPlay(t.pane);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    served("AvRecordStartDownload", [](T t) {
        // Asks for a single minute, from 600 to 540 seconds ago, to keep the download short.
        const int rc = lib()->AvRecordStartDownload(t.chn, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                                    kNow - 600, kNow - 540, DOWNLOAD_SPEED_NORMAL);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    served("CameraGetLocalRecordPlan", [](T t) {
        CLocalRecordPlanBean plan;
        return lib()->CameraGetLocalRecordPlan(t.chn, plan);
    });
    served("CameraGetDefaultLocalRecordPlan", [](T t) {
        CLocalRecordPlanBean plan;
        return lib()->CameraGetDefaultLocalRecordPlan(t.chn, plan);
    });
    served("CameraSetLocalRecordPlan", [](T t) {
        CLocalRecordPlanBean plan;
        // A code other than 0 leaves at once, so a refusal of the read reaches the test as it is.
        // On success the default plan just read is what gets written, which spares the row from
        // making up a valid plan.
        if (const int rc = lib()->CameraGetDefaultLocalRecordPlan(t.chn, plan))
            return rc;
        return lib()->CameraSetLocalRecordPlan(t.chn, plan);
    });
    served("CopyRecplan", [](T t) {
        CLocalRecordPlanBean plan;
        if (const int rc = lib()->CameraGetLocalRecordPlan(t.chn, plan))
            return rc;
        // The channel receives its own plan, so the copy runs without changing what is stored.
        std::list<long long> to{t.chn};
        return lib()->CopyRecplan(to, plan, 0);
    });

    // --- PTZ
    served("PtzSetSpeed", [](T t) { return lib()->PtzSetSpeed(t.ptz, 5); });
    served(
        "PtzSetCommand",
        [](T t) {
            const int rc = lib()->PtzSetCommand(t.ptz, PTZ_CMD_UP);
            // Stops the movement that the line above started, so the camera is not left turning
            // during the rows that follow.
            return rc != 0 ? rc : lib()->PtzSetCommand(t.ptz, PTZ_CMD_STOP);
        },
        "ContinuousMove");
    served(
        "PtzSetPreset",
        [](T t) {
            CResourceBean p;
            // Preset 7 is used again by PtzGotoPreset, by the route below and by PtzSetGuard, and
            // no row removes it.
            p.id = 7;
            p.name = "Gate";
            return lib()->PtzSetPreset(t.ptz, p);
        },
        "SetPreset");
    served(
        "PtzGetPresetList",
        [](T t) {
            std::list<CResourceBean> presets;
            const int rc = lib()->PtzGetPresetList(t.ptz, presets);
            // The row before has set a preset, so an empty list means it was lost.
            return rc == 0 && presets.empty() ? int(SvcErr::NOT_FOUND) : rc;
        },
        "GetPresets");
    served(
        "PtzGotoPreset", [](T t) { return lib()->PtzGotoPreset(t.ptz, 7); }, "GotoPreset");
    served("PtzAddCruise", [](T t) {
        // The route needs two presets. 7 exists already, 8 is made here and removed by
        // PtzDelPreset once the route is gone.
        CResourceBean p;
        p.id = 8;
        p.name = "Yard";
        if (const int rc = lib()->PtzSetPreset(t.ptz, p))
            return rc;
        CCruiseBean route;
        route.id = 3;
        route.name = "Round";
        // Adds the two stops in order, preset 7 and then 8, each with a dwell time of 5.
        for (int preset : {7, 8}) {
            CTrackBean point;
            point.presetId = preset;
            point.dwellTime = 5;
            route.points.push_back(point);
        }
        return lib()->PtzAddCruise(t.ptz, route);
    });
    served("PtzGetCruiseList", [](T t) {
        std::list<CCruiseBean> routes;
        const int rc = lib()->PtzGetCruiseList(t.ptz, routes);
        // PtzAddCruise has run by now, so at least route 3 must be listed.
        return rc == 0 && routes.empty() ? int(SvcErr::NOT_FOUND) : rc;
    });
    served("PtzGetCruise", [](T t) {
        CCruiseBean route;
        // The id is the input that picks the route; the call fills in the rest.
        route.id = 3;
        return lib()->PtzGetCruise(t.ptz, route);
    });
    served("PtzModifyCruise", [](T t) {
        CCruiseBean route;
        route.id = 3;
        // Reads the route before renaming it, so that its points go back with the new name. A bean
        // holding just the id and name would carry no points.
        if (const int rc = lib()->PtzGetCruise(t.ptz, route))
            return rc;
        route.name = "Round 2";
        return lib()->PtzModifyCruise(t.ptz, route);
    });
    // On the real camera, starting the route must be heard as a GotoPreset request.
    served(
        "PtzStartCruise", [](T t) { return lib()->PtzStartCruise(t.ptz, 3); }, "GotoPreset");
    served("GetCruiseStatus", [](T t) {
        CCruiseStatus s;
        return lib()->GetCruiseStatus(t.ptz, s);
    });
    served("UpdateCruiseStatus", [](T t) {
        CCruiseStatus s;
        return lib()->UpdateCruiseStatus(t.ptz, s);
    });
    served("PtzGetCruiseStatus", [](T t) {
        CIpcCruiseStatus s;
        return lib()->PtzGetCruiseStatus(t.ptz, s);
    });
    served("PtzStopCruise", [](T t) { return lib()->PtzStopCruise(t.ptz, 3); });
    // The route goes before preset 8, which it visits; the next row then deletes the preset.
    served("PtzDelCruise", [](T t) { return lib()->PtzDelCruise(t.ptz, 3); });
    served(
        "PtzDelPreset", [](T t) { return lib()->PtzDelPreset(t.ptz, 8); }, "RemovePreset");
    refused("PtzGetPosition", [](T t) {
        CPtzPosition at;
        return lib()->PtzGetPosition(t.ptz, at);
    });
    refused("PtzPositionArea",
            [](T t) { return lib()->PtzPositionArea(t.ptz, 0.25, 0.25, 0.5, 0.5); });
    refused("PtzGetPresetCruiseCap", [](T t) { return lib()->PtzGetPresetCruiseCap(t.ptz); });
    refused("PtzGetGuard", [](T t) {
        CWatchBean w;
        return lib()->PtzGetGuard(t.ptz, w);
    });
    refused("PtzSetGuard", [](T t) {
        CWatchBean w;
        w.mode = 0;
        // The id of the preset set earlier, so the guard is given a target that exists.
        w.targetId = 7;
        w.idleTime = 30;
        return lib()->PtzSetGuard(t.ptz, w);
    });
    // The recorded patrol: a camera that records none says so with a code
    // of its own; the real camera is not asked.
    auto track = [](int (CServiceManager::*op)(CHN_ID, CTrackCruiseBean&)) {
        // Turns a member function of the facade into the function of a row. The pointer is
        // captured by value, because the parameter is gone by the time the row runs.
        // OPERATION_FAILED and NOT_FOUND become 0, while NOT_SUPPORTED passes through, so the real
        // camera's refusal stays visible.
        return [op](T t) {
            CTrackCruiseBean track;
            track.name = "Walk";
            const int rc = (lib()->*op)(t.ptz, track);
            return rc == SvcErr::OPERATION_FAILED || rc == SvcErr::NOT_FOUND ? 0 : rc;
        };
    };
    refused("PtzRecordCruiseTrackRec", track(&CServiceManager::PtzRecordCruiseTrackRec));
    refused("PtzRecordCruiseTrackRecStop", track(&CServiceManager::PtzRecordCruiseTrackRecStop));
    refused("PtzRecordCruiseTrackStart", track(&CServiceManager::PtzRecordCruiseTrackStart));
    refused("PtzRecordCruiseTrackStop", [](T t) {
        CTrackCruiseBean track;
        // Does not go through the helper above: here the code is passed on as it is, so the
        // simulated camera has to answer 0.
        const int rc = lib()->PtzRecordCruiseTrackStop(t.ptz, track);
        return rc;
    });
    refused("PtzRecordCruiseTrackDel", track(&CServiceManager::PtzRecordCruiseTrackDel));

    // --- the device's configuration
    // A real camera's picture and encoding are its own, asked of it.
    served(
        "DevGetImageInfo",
        [](T t) {
            CImageBean i;
            return lib()->DevGetImageInfo(t.chn, i);
        },
        "GetImagingSettings");
    served(
        "DevSetImageInfo",
        [](T t) {
            CImageBean i;
            if (const int rc = lib()->DevGetImageInfo(t.chn, i))
                return rc;
            // Switches between two values so that the write is a real change whatever was read:
            // 128 becomes 200, and 200 becomes 100. The bit rate, the overlay text and the date
            // format below are handled the same way.
            i.brightness = i.brightness == 200 ? 100 : 200;
            return lib()->DevSetImageInfo(t.chn, i);
        },
        "SetImagingSettings");
    served(
        "DecGetEncodeCapability",
        [](T t) {
            tagVideoCapabilityInfo c;
            return lib()->DecGetEncodeCapability(t.chn, c);
        },
        "GetVideoEncoderConfigurationOptions");
    served(
        "DevGetEncodeInfo",
        [](T t) {
            tagVideoStreamInfoList i;
            return lib()->DevGetEncodeInfo(t.chn, i);
        },
        "GetVideoEncoderConfigurations");
    // Waits for the same request as DecGetEncodeCapability. The test counts requests from just
    // before each call, so an answer taken from that earlier row without asking the camera would
    // fail.
    served(
        "DevGetEncodeModeInfo",
        [](T t) {
            tagVideoModeInfo i;
            return lib()->DevGetEncodeModeInfo(t.chn, i);
        },
        "GetVideoEncoderConfigurationOptions");
    served(
        "DevSetEncodeInfo",
        [](T t) {
            tagVideoStreamInfoList i;
            // The list is read first because the write sends it whole; apart from the bit rate,
            // the camera gets back its own values.
            if (const int rc = lib()->DevGetEncodeInfo(t.chn, i))
                return rc;
            i.streams[0].bitRate = i.streams[0].bitRate == 2048 ? 1024 : 2048;
            return lib()->DevSetEncodeInfo(t.chn, i);
        },
        "SetVideoEncoderConfiguration");
    // Its text overlays are the media service's.
    served(
        "DecGetOsdCapability",
        [](T t) {
            tagOsdCapabilities c;
            return lib()->DecGetOsdCapability(t.chn, c);
        },
        "GetOSDOptions");
    served(
        "DevGetOsdContentInfo",
        [](T t) {
            tagOsdContent i;
            return lib()->DevGetOsdContentInfo(t.chn, i);
        },
        "GetOSDs");
    served(
        "DevGetOsdContentStyleInfo",
        [](T t) {
            tagOsdContentStyle i;
            return lib()->DevGetOsdContentStyleInfo(t.chn, i);
        },
        "GetOSDs");
    served(
        "DevSetOsdContentInfo",
        [](T t) {
            tagOsdContent i;
            if (const int rc = lib()->DevGetOsdContentInfo(t.chn, i))
                return rc;
            // A reference, so that the edit below lands in the structure that is written back.
            tagOsdLine& line = i.areas[0].lines[0];
            // Text is replaced when the line is custom text, type 1. A line of another type goes
            // back unchanged, and the write still has to reach the camera. "Seam A" gives way to
            // "Seam B", and any other text to "Seam A".
            if (line.type == 1)
                std::strcpy(line.text, std::strcmp(line.text, "Seam A") ? "Seam A" : "Seam B");
            return lib()->DevSetOsdContentInfo(t.chn, i);
        },
        "SetOSD");
    served(
        "DevSetOsdContentStyleInfo",
        [](T t) {
            tagOsdContentStyle i;
            if (const int rc = lib()->DevGetOsdContentStyleInfo(t.chn, i))
                return rc;
            i.dateFormat = i.dateFormat == 0 ? 100 : 0;
            return lib()->DevSetOsdContentStyleInfo(t.chn, i);
        },
        "SetOSD");
    // This pair takes the device's id where the image calls above take a channel's, yet it must
    // lead to the same imaging requests.
    served(
        "GetImageEnhanceInfo",
        [](T t) {
            CImageEnhanceInfo i;
            return lib()->GetImageEnhanceInfo(t.dev, i);
        },
        "GetImagingSettings");
    served(
        "SetImageEnhanceInfo",
        [](T t) {
            CImageEnhanceInfo i;
            if (const int rc = lib()->GetImageEnhanceInfo(t.dev, i))
                return rc;
            i.nBrightness = i.nBrightness == 200 ? 100 : 200;
            return lib()->SetImageEnhanceInfo(t.dev, i);
        },
        "SetImagingSettings");
    refused("GetTempertureRuleTypeCap", [](T t) {
        QSet<tagRuleType> rules;
        QSet<tagTemperatureUnit> units;
        return lib()->GetTempertureRuleTypeCap(t.thermal, rules, units);
    });
    // Makes a row from a getter and an optional setter. With a setter, the row writes back what it
    // has just read, so the values are valid and the channel keeps its settings. A failed read is
    // returned without trying the write.
    auto temperature = [](int (CServiceManager::*get)(CHN_ID, tagTemperatureMeasurement&),
                          int (CServiceManager::*set)(CHN_ID, tagTemperatureMeasurement&)) {
        return [get, set](T t) {
            tagTemperatureMeasurement m;
            const int rc = (lib()->*get)(t.thermal, m);
            return rc != 0 || !set ? rc : (lib()->*set)(t.thermal, m);
        };
    };
    using TM = int (CServiceManager::*)(CHN_ID, tagTemperatureMeasurement&);
    // TM() is a null member pointer: no setter, so the row ends after the read.
    refused("GetRuleTypeConfig", temperature(&CServiceManager::GetRuleTypeConfig, TM()));
    refused("SetRuleTypeConfig",
            temperature(&CServiceManager::GetRuleTypeConfig, &CServiceManager::SetRuleTypeConfig));
    refused("GetBlackBodyConfig", temperature(&CServiceManager::GetBlackBodyConfig, TM()));
    refused("SetBlackBodyConfig", temperature(&CServiceManager::GetBlackBodyConfig,
                                              &CServiceManager::SetBlackBodyConfig));
    refused("GetCorrectConfig", temperature(&CServiceManager::GetCorrectConfig, TM()));
    refused("SetCorrectConfig",
            temperature(&CServiceManager::GetCorrectConfig, &CServiceManager::SetCorrectConfig));
    refused("GetTemUnitConfig", temperature(&CServiceManager::GetTemUnitConfig, TM()));
    refused("SetTemUnitConfig",
            temperature(&CServiceManager::GetTemUnitConfig, &CServiceManager::SetTemUnitConfig));

    // --- storage
    refused("DevGetDiskStatus", [](T t) {
        // On the simulated site this id is a recorder; for the real camera it is the camera's own
        // id, which has to be refused.
        CDiskListInfo i;
        return lib()->DevGetDiskStatus(t.recorder, i);
    });
    refused("DevGetSDCardStatus", [](T t) {
        CSDCardListInfo i;
        return lib()->DevGetSDCardStatus(t.dev, i);
    });
    refused("DevGetSDCardInfo", [](T t) {
        CSDCardListInfo i;
        return lib()->DevGetSDCardInfo(t.dev, i);
    });

    // --- alarms
    refused("DevGetExpAlarmCapability", [](T t) {
        std::list<int> codes;
        return lib()->DevGetExpAlarmCapability(t.kv, codes);
    });
    refused("DevGetAlarmInputConfig", [](T t) {
        std::list<tagAlarmInputParam> params;
        return lib()->DevGetAlarmInputConfig(t.recorder, params);
    });
    refused("DevSetAlarmInputConfig", [](T t) {
        std::list<tagAlarmInputParam> params;
        if (const int rc = lib()->DevGetAlarmInputConfig(t.recorder, params))
            return rc;
        // Without inputs there is nothing to write back, and front() on an empty list is
        // undefined. NOT_FOUND makes the row fail with a readable code.
        if (params.empty())
            return int(SvcErr::NOT_FOUND);
        return lib()->DevSetAlarmInputConfig(t.recorder, params.front());
    });
    refused("AlarmTriggerEmergency", [](T t) { return lib()->AlarmTriggerEmergency(t.panel); });
    // A panel's zones and partitions; a camera is no panel.
    refused("AlarmPointGetList", [](T t) {
        std::list<CAlarmPointBean> points;
        return lib()->AlarmPointGetList(t.panel, points);
    });
    served("OutputGroup", [](T t) {
        // The number itself is not checked. A channel that belongs to no output group answers
        // NOT_FOUND, which counts as done.
        int group = 0;
        const int rc = SvcAlarmOutputs::OutputGroup(t.chn, group);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });

    // --- smart and face
    refused("GetBehaviorChannelInfo", [](T t) {
        CBehaviorChannelInfo i;
        return lib()->GetBehaviorChannelInfo(t.chn, i);
    });
    refused("FaceGetAllLib", [](T t) {
        QList<CFaceLibInfo> libs;
        return lib()->FaceGetAllLib(t.recorder, libs);
    });
    refused("FaceGetLibCap", [](T t) {
        CFaceLibCapacity c;
        return lib()->FaceGetLibCap(t.recorder, c);
    });
    refused("FaceAddLib", [](T t) {
        CFaceLibInfo info;
        info.name = "Seam";
        const int rc = lib()->FaceAddLib(t.recorder, info);
        // The library is described by its name alone. If the simulated device finds that too
        // little, INVALID_PARAM still shows that the request got past the driver.
        return rc == SvcErr::INVALID_PARAM ? 0 : rc;
    });
    refused("FaceGetDevSmartStatus", [](T t) {
        CDevSmartStatus s;
        return lib()->FaceGetDevSmartStatus(t.recorder, s);
    });
    refused("FaceSetDevSmartStatus", [](T t) {
        CDevSmartStatus s;
        if (const int rc = lib()->FaceGetDevSmartStatus(t.recorder, s))
            return rc;
        return lib()->FaceSetDevSmartStatus(t.recorder, s);
    });
    refused("FaceGetTaskList", [](T t) {
        std::list<CFaceTaskInfo> tasks;
        return lib()->FaceGetTaskList(0, 10, t.chn, tasks);
    });
    refused("FaceAddTaskInfo", [answered](T t) {
        // The task is left empty on purpose of the row's check: any answer except NOT_SUPPORTED
        // means that the family looked at it.
        CFaceTaskInfo task;
        return answered(lib()->FaceAddTaskInfo(t.chn, task));
    });
    refused("FaceDeleteTaskInfoList", [](T t) {
        // An empty list deletes nothing; being told that it is invalid is as good an answer here
        // as success.
        std::list<CBatchTaskResult> items;
        const int rc = lib()->FaceDeleteTaskInfoList(t.chn, items);
        return rc == SvcErr::INVALID_PARAM ? 0 : rc;
    });
    refused("QueryAccessRcdInfo", [](T t) {
        unsigned int total = 0;
        return lib()->QueryAccessRcdInfo(t.terminal, CAlarmQueryCond(), total);
    });
    refused("GetAccessRcdInfoList", [](T t) {
        QList<CFaceRecordLogInfo> records;
        return lib()->GetAccessRcdInfoList(t.terminal, CAlarmQueryCond(), records);
    });
    refused("GetPersonVerifyPic", [](T t) {
        QString id = QStringLiteral("1");
        CPicFile picture;
        const int rc = lib()->GetPersonVerifyPic(t.terminal, id, picture);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    refused("AccessGetDevLib", [](T t) {
        QList<CFaceLibInfo> libs;
        return lib()->AccessGetDevLib(t.terminal, libs);
    });
    refused("GetAccessLibCap", [](T t) {
        CFaceLibCapacity c;
        return lib()->GetAccessLibCap(t.terminal, c);
    });
    refused("AccessAddLib", [](T t) {
        CFaceLibInfo info;
        info.name = "Seam";
        const int rc = lib()->AccessAddLib(t.terminal, info);
        return rc == SvcErr::INVALID_PARAM ? 0 : rc;
    });
    served("SmartSubscribeGetList", [](T) {
        // No id of the target is used: the subscriptions are asked for by kind, so both runs make
        // the same call.
        QList<qint64> chns;
        return lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, chns);
    });

    // --- voice
    refused("AvStartIntercom", [](T t) {
        // NOT_FOUND and FAILED are accepted, since the row is about whether the driver lets the
        // call through and not about a working conversation. The stop follows in either case.
        const int rc = lib()->AvStartIntercom(CHN_ID(t.chn));
        lib()->AvStopIntercom();
        return rc == SvcErr::NOT_FOUND || rc == SvcErr::FAILED ? 0 : rc;
    });
    refused("AvStartBroadcast", [](T t) {
        // Unlike the intercom, the broadcast has to start without an error on the simulated site,
        // so the target must be a channel that takes one.
        const int rc = lib()->AvStartBroadcast({t.audio});
        lib()->AvStopBroadcast();
        return rc;
    });
    refused("AvModifyBroadcast", [](T t) {
        // The row before has stopped its broadcast, so none is running and NOT_FOUND is a fitting
        // answer. The same holds for the voice control that follows.
        const int rc = lib()->AvModifyBroadcast({t.audio});
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    refused("AvCtrlBroadcastVoice", [](T t) {
        const int rc = lib()->AvCtrlBroadcastVoice(t.audio, 1);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });

    // --- walls
    refused("VideoWallGetListOfDev", [](T t) {
        std::list<CVideoWallInfo> walls;
        return lib()->VideoWallGetListOfDev(t.decoder, walls);
    });
    refused("KvDevGetCap", [](T t) {
        CADUCapability cap;
        return lib()->KvDevGetCap(t.kv, cap);
    });
    refused("VideoWallGetComInfoList", [](T t) {
        std::list<CVideoWallComCfgInfo> ports;
        return lib()->VideoWallGetComInfoList(t.decoder, ports);
    });
    // Counts of the library's own wall records: none for a camera.
    served("VideoWallGetDevWallNum", [](T t) { return lib()->VideoWallGetDevWallNum(t.dev); });
    served("CheckDecDevWallExist",
           [](T t) { return lib()->CheckDecDevWallExist(t.dev, VIDEO_WALL_DC); });
    served("GetWallAudioChnName", [](T t) {
        std::string name;
        const int rc = lib()->GetWallAudioChnName(1, t.chn, name);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });

    // --- the cloud account: with none logged in, its refusal is the answer
    auto cloud = [](int rc) { return rc == SvcErr::NOT_SUPPORTED ? rc : 0; };
    // The alias comes back as a string and not a code. No account is logged in, so an empty one is
    // expected and gives 0.
    served("MyCloudGetAlias", [](T t) { return lib()->MyCloudGetAlias(t.dev).empty() ? 0 : 1; });
    refused("MyCloudRenameDevice",
            [cloud](T t) { return cloud(lib()->MyCloudRenameDevice(t.dev, "Yard", 0)); });
    refused("MyCloudShareDevice",
            [cloud](T t) { return cloud(lib()->MyCloudShareDevice(t.dev, CShareDevInfo())); });
    refused("MyCloudUnShareDevice",
            [cloud](T t) { return cloud(lib()->MyCloudUnShareDevice(t.dev)); });
    // Works on the library's side of the account, so the real camera's driver is not expected to
    // refuse it, unlike the three rows above.
    served("DevUpdateManageState", [cloud](T t) {
        std::list<DEV_ID> devs{t.dev};
        return cloud(lib()->DevUpdateManageState(devs, 1));
    });

    // --- the library's own records of the channel
    served("EmapGetRelatedPoint", [](T t) {
        CEmapPointBean p;
        const int rc = lib()->EmapGetRelatedPoint(t.chn, p);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    // Puts the channel into the history. The next row looks for it there and the one after takes
    // it out, so the three have to keep this order.
    served("HisAddHistoryItems", [](T t) {
        std::list<long long> chns{t.chn};
        return lib()->HisAddHistoryItems(chns);
    });
    served("HisGetHistoryList", [](T t) {
        std::list<long long> chns;
        const int rc = lib()->HisGetHistoryList(chns);
        return rc == 0 && std::find(chns.begin(), chns.end(), t.chn) == chns.end()
                   ? int(SvcErr::NOT_FOUND)
                   : rc;
    });
    served("HisDelHistoryItem", [](T t) {
        std::list<long long> chns{t.chn};
        return lib()->HisDelHistoryItem(chns);
    });
    served("AvAddChnsByOrg", [answered](T t) {
        CDeviceBean d;
        // Read for the device's organisation, which the call below needs along with the channel.
        lib()->DevGetElement(t.dev, d);
        return answered(lib()->AvAddChnsByOrg(d.orgId, QSet<qint64>{t.chn}));
    });
    served("AvDelChnsByOrg", [](T t) {
        CDeviceBean d;
        lib()->DevGetElement(t.dev, d);
        // NOT_FOUND is accepted because the row before may have been answered without adding the
        // channel. AvDelOneChn allows for the same, as the channel may already be gone by then.
        const int rc = lib()->AvDelChnsByOrg(d.orgId, QSet<qint64>{t.chn});
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    served("AvDelOneChn", [](T t) {
        const int rc = lib()->AvDelOneChn(t.chn);
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    served("ViewCheckLinkChannel", [answered](T t) {
        CChannelBean c;
        // The registration code is taken from the channel's own record, so that the id and the
        // code passed below belong together.
        lib()->GetChnInfo(t.chn, c);
        long long chn = t.chn;
        return answered(lib()->ViewCheckLinkChannel(false, c.regCode, chn));
    });
    served("StreamTypeAdapt", [](T t) {
        CChannelBean c;
        lib()->GetChnInfo(t.chn, c);
        int stream = 0;
        return lib()->StreamTypeAdapt(t.chn, c.regCode, 4, stream);
    });

    // --- last: the device goes
    served(
        "DevRebootSystem",
        [](T t) {
            // The spare takes the restart, so that the main camera and its channel are not
            // disturbed.
            std::list<long long> ids{t.spare};
            return lib()->DevRebootSystem(ids);
        },
        "SystemReboot");
    // Has to follow the reboot, which needs the device to exist. Each driver has a spare of its
    // own, so the deletion on the simulated site does not take away the real camera's.
    served("DevDelElement", [](T t) { return lib()->DevDelElement(t.spare); });
    served("DevDelElements", [](T t) {
        std::list<long long> ids{t.spare};
        const int rc = lib()->DevDelElements(ids);
        // Gone with the row before.
        return rc == SvcErr::NOT_FOUND ? 0 : rc;
    });
    return r;
}

// The facade's operations on a device or channel, read from its headers: a
// parameter typed or named as a device or channel id, or an id of a device
// operation (Dev...).
std::set<QString> facadeDeviceOperations()
{
    // A set, so overloads of one name, such as AvSearchLockedRecord, call for one row between
    // them.
    std::set<QString> out;
    const QDir dir(QStringLiteral(HALVERN_SOURCE_DIR "/svc/include"));
    // Comments go first. Were the lines joined before that, a comment at the end of one line would
    // swallow the rest of the declaration.
    const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    // A declaration may run over several indented lines; each break with its indentation becomes
    // one space, so the parameters can be read as one piece.
    const QRegularExpression wrap(QStringLiteral("\n\\s+"));
    // Finds a capitalised name, a parameter list without nested parentheses, an optional const and
    // a semicolon. From "int DevSyncTime(long long devId);" it would take DevSyncTime as the
    // operation and "long long devId" as the parameters. A function with its body in the header
    // does not match.
    const QRegularExpression decl(
        QStringLiteral("\\b([A-Z]\\w*)\\s*\\(([^;{)]*)\\)\\s*(?:const)?\\s*;"));
    // Either the type or the name of a parameter can show that it is a device or channel id. The
    // word boundaries keep "dev" from matching inside a longer name.
    const QRegularExpression idParam(QStringLiteral(
        "\\b(CHN_ID|DEV_ID)\\b|\\b(chnId|chn|channelId|devId|dev|deviceId|chnIds|channelIds)\\b"));
    // A bare "id" may belong to anything, so it counts just for operations that begin with Dev or
    // are declared in svc_devices.h.
    const QRegularExpression plainId(QStringLiteral("\\bids?\\b"));
    for (const QString& name : dir.entryList({QStringLiteral("svc_*.h")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(f.readAll());
        text.replace(comment, QString());
        text.replace(wrap, QStringLiteral(" "));
        auto it = decl.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString op = m.captured(1);
            const QString params = m.captured(2);
            // The parentheses matter: a typed or named device id is enough in any header, while
            // the plain id needs one of the two conditions beside it.
            if (idParam.match(params).hasMatch()
                || ((op.startsWith(QLatin1String("Dev")) || name == QLatin1String("svc_devices.h"))
                    && plainId.match(params).hasMatch()))
                out.insert(op);
        }
    }
    return out;
}

} // namespace

// Runs one table of operations against two sets of targets. initTestCase starts the library on a
// simulated site and adds two ONVIF responders as real cameras, one for the work and one to be
// deleted. One test compares the table with the headers, another runs each row on both drivers,
// and they share the ids gathered at the start.
class TestDeviceSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed before the service starts, so no operation can reach another opener.
        SvcUrlOpener::Install(&m_opener);
        // Every fourth camera steers; the fourth is off line.
        HalvernTest::writeSite(
            {{"Cameras", 8}, {"ThermalCameras", "1"}, {"AlarmPanels", 1}, {"FaceRecorders", "1"}});
        // No periodic check: a camera that was not asked hears nothing.
        HalvernTest::writeOnvif({{"CheckSeconds", 3600}});
        // Starts after both the site and the ONVIF settings are written, so that it comes up with
        // them.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);

        OnvifResponder::Options o;
        o.ptz = true;
        o.osds = 2;
        m_camera = new OnvifResponder(o);
        QVERIFY(m_camera->start());
        // The second responder reuses the options but gets its own address and identity, so that
        // the two are separate devices and a request to one is not counted for the other.
        o.address = QStringLiteral("127.0.0.2");
        o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0002");
        m_spare = new OnvifResponder(o);
        QVERIFY(m_spare->start());
        CDeviceBean d = HalvernTest::cameraRecord(*m_camera, "Seam Dome");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        CDeviceBean spare = HalvernTest::cameraRecord(*m_spare, "Seam Spare");
        QCOMPARE(lib()->DevAddElement(spare, -1), 0);
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans), 0);
        QVERIFY(!chans.empty());
        // One camera stands in for each kind of device. The refused rows therefore name a device
        // that exists, and the refusal comes from its driver and not from an unknown id.
        m_real.dev = m_real.recorder = m_real.decoder = m_real.kv = m_real.terminal = m_real.panel =
            d.id;
        m_real.chn = m_real.ptz = m_real.thermal = m_real.audio = chans.front().chnId;
        m_real.spare = spare.id;
        m_real.pane = reinterpret_cast<N_HWND>(m_pane.winId());

        m_site.dev = HalvernTest::deviceNamed("Camera 01");
        m_site.chn = HalvernTest::firstChannelOf("Camera 01");
        // The site's one thermal camera is Camera 01, so its first channel serves for both.
        m_site.thermal = m_site.chn;
        m_site.recorder = HalvernTest::deviceNamed("NVR 01");
        // Kept apart from Camera 01, because the last rows restart and delete this device.
        m_site.spare = HalvernTest::deviceNamed("Camera 03");
        // Both sets share one window; the rows that play in it stop before they return.
        m_site.pane = m_real.pane;
        // Alarm panels are of classes 3 and 6.
        for (int cls :
             {int(DEVICE_TYPE_ENCODER), int(DEVICE_TYPE_DECODER), int(DEVICE_TYPE_ACCESS), 3, 6}) {
            std::list<long long> ids;
            lib()->DevGetDeviceList(tagDeviceType(cls), ids);
            for (long long id : ids) {
                CDeviceBean dev;
                lib()->DevGetElement(id, dev);
                // The decoder class holds two sorts of device, told apart by kind: the two ADU
                // kinds go to kv, the others to decoder. The test for a negative id keeps the
                // first one found.
                if (cls == DEVICE_TYPE_DECODER && m_site.decoder < 0 && dev.kind != DEV_SUB_ADU_KV
                    && dev.kind != DEV_SUB_ADU)
                    m_site.decoder = id;
                if (cls == DEVICE_TYPE_DECODER && m_site.kv < 0
                    && (dev.kind == DEV_SUB_ADU_KV || dev.kind == DEV_SUB_ADU))
                    m_site.kv = id;
                if (cls == DEVICE_TYPE_ACCESS && m_site.terminal < 0)
                    m_site.terminal = id;
                if ((cls == 3 || cls == 6) && m_site.panel < 0)
                    m_site.panel = id;
                // The rest of the loop looks for channels among the encoders. The two responders
                // are encoders too and have to be left out, or the simulated site's targets could
                // point to a real camera.
                if (cls != DEVICE_TYPE_ENCODER || id == d.id || id == spare.id)
                    continue;
                std::list<CChannelBean> video;
                lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, video);
                // Of the 8 cameras the fourth and the eighth steer. The fourth is off line and
                // drops out through its state code, which leaves the eighth; with fewer than 8
                // cameras no PTZ target would be found.
                for (const CChannelBean& c : video)
                    if (c.ptzFlag && c.stateCode == 0 && m_site.ptz < 0)
                        m_site.ptz = c.chnId;
                std::list<CChannelBean> audio;
                lib()->DevGetChannelList(id, CHANNEL_TYPE_AUDIO, 0, audio);
                if (!audio.empty() && m_site.audio < 0)
                    m_site.audio = audio.front().chnId;
            }
        }
        // A target that was not found is still -1. The message prints its place in this list, for
        // example 2 for the PTZ channel or 9 for the KV controller.
        const long long found[] = {m_site.dev,     m_site.chn,      m_site.ptz,   m_site.recorder,
                                   m_site.decoder, m_site.terminal, m_site.panel, m_site.audio,
                                   m_site.spare,   m_site.kv};
        for (std::size_t i = 0; i < sizeof(found) / sizeof(found[0]); ++i)
            QVERIFY2(found[i] > 0, qPrintable(QString::number(i)));
        // Confirms that each set is served by the driver it is meant to test; otherwise the rows
        // could pass on the wrong one.
        QCOMPARE(QByteArray(svc::driverOf(m_real.chn).name()), QByteArray("ONVIF"));
        QVERIFY(svc::driverOf(m_site.chn).makesUp(svc::MadeUp::Pictures));
    }

    void cleanupTestCase()
    {
        // The library goes first, while the cameras it talks to and the opener it may call still
        // exist. Deleting the pointers is harmless if initTestCase ended before creating them.
        CServiceManager::DelInstance();
        SvcUrlOpener::Install(nullptr);
        delete m_camera;
        delete m_spare;
    }

    // The table holds every device operation of the facade, and no name
    // the facade does not have.
    void tableCoversTheFacade()
    {
        const std::set<QString> facade = facadeDeviceOperations();
        // Guards the comparison itself: if the headers were not found or the patterns stopped
        // matching, the set would be nearly empty and hardly anything could be reported as
        // missing.
        QVERIFY(facade.size() > 100);
        std::set<QString> table;
        for (const Row& r : rows())
            table.insert(QString::fromLatin1(r.op));
        QStringList missing;
        for (const QString& op : facade)
            if (!table.count(op))
                missing << op;
        // The opposite direction catches a misspelled row, or one whose operation has been renamed
        // or removed.
        QStringList unknown;
        for (const QString& op : table)
            if (!facade.count(op))
                unknown << op;
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("Not in the seam's table: ") + missing.join(", ")));
        QVERIFY2(unknown.isEmpty(),
                 qPrintable(QStringLiteral("Not in the facade: ") + unknown.join(", ")));
    }

    // The status window's "Recording": the simulated camera records all day
    // without a schedule; the real camera only while a pane writes one.
    void aRealCameraRecordsOnlyWhatIsWritten()
    {
        const int now = int(QDateTime::currentSecsSinceEpoch());
        CDeviceBean site;
        QCOMPARE(lib()->DevGetElement(m_site.dev, site), 0);
        // Neither 0 nor 1, so the first check passes only if the call wrote its answer. The second
        // call then has to replace the 1 left by the first.
        int recording = -1;
        QCOMPARE(lib()->AvIsRecording(site.code.c_str(), now, recording), 0);
        QCOMPARE(recording, 1);
        CDeviceBean real;
        QCOMPARE(lib()->DevGetElement(m_real.dev, real), 0);
        QCOMPARE(lib()->AvIsRecording(real.code.c_str(), now, recording), 0);
        QCOMPARE(recording, 0);
    }

    void eachOperationIsDoneOrRefused_data()
    {
        QTest::addColumn<bool>("real");
        // The row travels as an index, and the test builds the table again to find it. Both builds
        // give the same order, so the index means the same row.
        QTest::addColumn<int>("row");
        const std::vector<Row> table = rows();
        // Each operation on both drivers before the next, in the table's
        // order: the later rows undo what earlier ones made.
        for (int i = 0; i < int(table.size()); ++i) {
            QTest::newRow(qPrintable(QStringLiteral("site: %1").arg(table[i].op))) << false << i;
            QTest::newRow(qPrintable(QStringLiteral("onvif: %1").arg(table[i].op))) << true << i;
        }
    }

    void eachOperationIsDoneOrRefused()
    {
        QFETCH(bool, real);
        QFETCH(int, row);
        // A copy, because the vector returned by rows() is destroyed at the end of this statement
        // and a reference into it would dangle.
        const Row r = rows().at(std::size_t(row));
        const Targets& t = real ? m_real : m_site;
        // The reboot is sent to the spare, so its request has to be looked for there.
        OnvifResponder& camera = r.op == QLatin1String("DevRebootSystem") ? *m_spare : *m_camera;
        // Both counts are taken before the call. They add up over the whole run, so a rise above
        // these values is what shows a request made by this row.
        const int asked = camera.callCount(QStringLiteral("request"));
        const QString asks = QString::fromLatin1(r.onvifAsks ? r.onvifAsks : "");
        const int heard = camera.requestCount(asks);
        const int rc = r.call(t);
        if (real && !r.onvifServes) {
            QCOMPARE(rc, int(SvcErr::NOT_SUPPORTED));
            // The refusal must come from the driver alone, so the total number of requests may not
            // have moved. The long check interval set in initTestCase keeps the library's periodic
            // check from adding one meanwhile.
            QCOMPARE(camera.callCount(QStringLiteral("request")), asked);
            return;
        }
        // Reached by the rows of the simulated site and by those the real camera serves; the
        // message gives the code that came back instead of 0.
        QVERIFY2(rc == 0, qPrintable(QStringLiteral("code %1").arg(rc)));
        if (real && r.onvifAsks)
            QTRY_VERIFY(camera.requestCount(asks) > heard);
    }

private:
    // Lent to SvcUrlOpener by address, so it has to live until cleanupTestCase takes it out again.
    NoOpener m_opener;
    // The two responders are created in initTestCase and deleted in cleanupTestCase; this class
    // owns them.
    OnvifResponder* m_camera = nullptr;
    OnvifResponder* m_spare = nullptr;
    // A real widget, because the play operations are given its native window handle.
    QWidget m_pane;
    Targets m_site;
    Targets m_real;
};

HALVERN_TEST_MAIN(TestDeviceSeam)
#include "tst_device_seam.moc"
