/*
 * Names the fields of each configuration record once, so that a visitor can go over them without
 * knowing the record's type. A caller passes a visitor and a record, overload resolution on the
 * record's type picks the list, and the visitor is called once per field, in the order written,
 * with a key, the field and, for some, a flag. Nothing is kept between calls.
 */
#pragma once

// Field lists of the configuration records, one line per field, used both to
// store a record as JSON and to read it back. A field marked secret is
// encrypted at rest.

#include "svc_sys_config.h"

#include <QJsonArray>
#include <QJsonObject>

namespace svc {

// Secret: stored encrypted, never in a configuration package. Local: this
// installation's own login choices, never carried by a package either, so
// that importing one can neither log anybody in nor name whom.
enum FieldFlag { Plain = 0, Secret = 1, Local = 2 };

// The record is taken by non-const reference because one list serves both directions: a reading
// visitor assigns to the fields a storing one only looks at. The visitor must accept a call with
// two arguments as well as one with a flag, and fields of different types. The key strings are
// what stored records are found by, so renaming a member is free while changing its key loses the
// values already stored.
template<class V> void visitRecord(V& v, CVideoParam& r)
{
    v("processMode", r.processMode);
    v("streamType", r.streamType);
    v("displayMode", r.displayMode);
    v("protocol", r.protocol);
    v("mainStreamOnMaximize", r.mainStreamOnMaximize);
    v("gpuMode", r.gpuMode);
    v("vcaRule", r.vcaRule);
    v("shortPtz", r.shortPtz);
    v("transmissionPolicy", r.transmissionPolicy);
}

template<class V> void visitRecord(V& v, CAudioParam& r)
{
    v("compression", r.compression);
    v("sampleRateIndex", r.sampleRateIndex);
}

template<class V> void visitRecord(V& v, CSnapshotParam& r)
{
    v("format", r.format);
    v("burstCount", r.burstCount);
    v("burstIntervalSec", r.burstIntervalSec);
    v("mode", r.mode);
    v("folder", r.folder);
}

template<class V> void visitRecord(V& v, CRecordParam& r)
{
    v("localFormat", r.localFormat);
    v("downloadFormat", r.downloadFormat);
    v("downloadSpeed", r.downloadSpeed);
    v("maxLocalRecordings", r.maxLocalRecordings);
    // Listed like the others, so its value survives a store and a read back.
    v("reserved", r.reserved);
    v("localFolder", r.localFolder);
    v("downloadFolder", r.downloadFolder);
    v("storageGB", r.storageGB);
    v("fileSizeMB", r.fileSizeMB);
    v("reserved2", r.reserved2);
    v("overwriteWhenFull", r.overwriteWhenFull);
}

template<class V> void visitRecord(V& v, CStartupParam& r)
{
    // Local by itself asks for no encryption: that is what Secret is for, and no field here
    // carries both.
    v("autoLogin", r.autoLogin, Local);
    v("savePassword", r.savePassword, Local);
    v("osAutoLogin", r.osAutoLogin, Local);
    // Server and port have no flag, unlike the account fields around them: a package may say where
    // to connect, but not as whom.
    v("server", r.server);
    v("port", r.port);
    v("user", r.user, Local);
    v("password", r.password, Secret);
    v("osUser", r.osUser, Local);
    v("osPassword", r.osPassword, Secret);
    v("loginType", r.loginType);
    v("area", r.area);
    v("cloudUser", r.cloudUser, Local);
    v("cloudPassword", r.cloudPassword, Secret);
    v("cloudDevice", r.cloudDevice, Local);
    v("restoreWindows", r.restoreWindows);
}

template<class V> void visitRecord(V& v, CLogParam& r)
{
    v("operationLogRetention", r.operationLogRetention);
    v("alarmLogRetention", r.alarmLogRetention);
    v("reserved", r.reserved);
}

template<class V> void visitRecord(V& v, CAlarmParam& r)
{
    v("soundEnabled", r.soundEnabled);
    v("reserved1", r.reserved1);
    v("reserved2", r.reserved2);
    v("recordBeforeSeconds", r.recordBeforeSeconds);
    v("recordAfterSeconds", r.recordAfterSeconds);
    v("reserved3", r.reserved3);
    v("soundFile", r.soundFile);
    v("soundKind", r.soundKind);
    v("repeatTimes", r.repeatTimes);
    v("alarmInputSoundFile", r.alarmInputSoundFile);
    v("deviceOfflineSoundFile", r.deviceOfflineSoundFile);
    v("tamperingSoundFile", r.tamperingSoundFile);
    v("motionSoundFile", r.motionSoundFile);
    v("otherAlarmSoundFile", r.otherAlarmSoundFile);
}

template<class V> void visitRecord(V& v, CServiceParam& r)
{
    v("autoTimeSync", r.autoTimeSync);
    v("showDeviceTime", r.showDeviceTime);
    v("syncIntervalMin", r.syncIntervalMin);
    v("reserved", r.reserved);
    v("text1", r.text1);
    v("text2", r.text2);
    v("text3", r.text3);
    v("text4", r.text4);
}

template<class V> void visitRecord(V& v, CEmailParam& r)
{
    v("smtpServer", r.smtpServer);
    v("port", r.port);
    v("encryption", r.encryption);
    v("useAuth", r.useAuth);
    // The mail account's name has no flag, unlike the login user of CStartupParam, so only the
    // password below stays out of a package, and an imported mail setup still needs it entered.
    v("user", r.user);
    v("password", r.password, Secret);
    v("sender", r.sender);
    v("recipient1", r.recipient1);
    v("recipient2", r.recipient2);
    v("recipient3", r.recipient3);
}

template<class V> void visitRecord(V& v, CPreventionParam& r)
{
    v("maskDetection", r.maskDetection);
    v("temperatureDetection", r.temperatureDetection);
    v("alarmSound", r.alarmSound);
    v("popupWindow", r.popupWindow);
    v("temperatureUnit", r.temperatureUnit);
    v("sendMail", r.sendMail);
    v("threshold", r.threshold);
}

template<class V> void visitRecord(V& v, CAttributeParam& r)
{
    v("flags", r.flags);
}

template<class V> void visitRecord(V& v, CWallParam& r)
{
    v("selectedWindowOnTop", r.selectedWindowOnTop);
}

} // namespace svc
