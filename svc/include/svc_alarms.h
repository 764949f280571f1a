#pragma once

// Alarm records, their observers and type look-ups (the alarm plans join
// this family later).

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_beans_device.h"
#include "svc_export.h"
#include "svc_observer.h"
#include "svc_record_page.h"
#include "svc_sys_config.h"
#include "svc_types.h"

#include <QString>

#include <list>
#include <string>

// What SetAlarmOutputStatus does to each output.
enum tagAlarmOutAction {
    ALARM_OUT_ACTION_TRIGGER = 0,
    ALARM_OUT_ACTION_CLEAR = 1,
    ALARM_OUT_ACTION_OTHER = 2 // leaves the output as it is, reads its state
};

// The state of an alarm output (CChannelBean::alarmOutState).
enum tagAlarmOutState { ALARM_OUT_TRIGGERED = 0, ALARM_OUT_CLEARED = 1, ALARM_OUT_UNKNOWN = 2 };

class HALVERN_SVC_EXPORT SvcAlarms
{
public:
    int AlarmInitSubType();
    int GetAlarmType(int group, std::list<long long>& types); // group 5000-5008
    int InitAlarmSubType(std::list<long long>& panelSet, std::list<long long>& doorSet);
    // Offers a sub-type a stored plan uses, so that its sources show under
    // their group even after the operator dropped it from the offered set.
    // Unknown ids: NOT_FOUND; a full set (16 together): RANGE_EXCEEDED.
    int CheckAlarmSubType(long long subType);
    // Drops a sub-type from whichever offered set holds it (NOT_FOUND if none).
    int RemoveAlarmSubType(long long subType);
    int IsDeviceAlarm(int alarmType, long long sourceId); // non-zero: device source
    int IsRecoverAlarm(int alarmType);                    // non-zero: a recovery type
    // Every alarm-control-panel and door-access (100400-100999) sub-type id.
    int AlarmGetSubTypeList(std::list<long long>& subTypes);
    int AlarmGetSubTypeName(long long subType, std::string& name);

    // New alarms: Update(CAlarmBean*) once per alarm on a library thread; the
    // record belongs to the library and lives for the call only.
    int AlarmAttachEvent(IObserver<CAlarmBean>* observer);
    int AlarmDetachEvent(IObserver<CAlarmBean>* observer);

    int AlarmGetElement(long long alarmId, CAlarmBean& alarm);
    // History alarms matching the condition: their number, or one page
    // (cond.pageSize records from cond.startIndex, newest first).
    int AlarmQueryElement(const CAlarmQueryCond& cond, unsigned int& count);
    int AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms);
    // One page of the history alarms matching the condition (its paging
    // fields are not read), fetched by key; span gets the keys of the page's
    // first and last alarms for the next request. INVALID_PARAM for a bad
    // condition or request.
    int AlarmQueryPage(const CAlarmQueryCond& cond, const CRecordPageQuery& page,
                       std::list<CAlarmBean>& alarms, CRecordPageSpan& span);
    // Acknowledges the alarms as the logged-in user (right 34).
    int AlarmCheck(std::list<long long>& alarmIds, const char* remark);

    // Pictures of an alarm: 20 when the alarm has none.
    int AlarmFindAlarmSnapShotURL(long long sourceId, int alarmTime, int alarmType, int subType,
                                  std::list<CAlarmSnapshotPic>& pictures);
    // Stores one picture as path + ".jpg".
    int AlarmSaveSnapshotFile(std::string reference, const QString& path);

    // Alarm outputs (channels of type CHANNEL_TYPE_ALARM_OUT): the state of
    // each record's output in its alarmOutState; an output of an off-line
    // device reads unknown. Both fill every record; NOT_FOUND when one is not
    // an alarm output, DEVICE_OFFLINE when one could not be switched (the
    // others are switched all the same); INVALID_PARAM for an empty list.
    int GetAlarmOutputStatus(std::list<CChannelBean>& outputs);
    int SetAlarmOutputStatus(int action, std::list<CChannelBean>& outputs); // tagAlarmOutAction
    // The emergency alarm of a device (or of the device of a channel id): the
    // device raises alarm 1200 ("Manual Alarm") at level 0, reported to the
    // alarm observers. NO_PERMISSION without a session, NOT_FOUND for an
    // unknown device, DEVICE_OFFLINE while the device does not answer.
    int AlarmTriggerEmergency(long long dev);

    // Alarm linkage of one device (or a cloud device's second id), alarm type
    // and, for types 601 and 602, alarm input name. A linkage never stored
    // reads empty. Writes need right 2; AlarmSetLink posts event 39 (p1 the
    // target); CopyAlarmCfg writes every target or none.
    int AlarmGetLink(long long targetId, int alarmType, const char* inputName,
                     CAlarmLinkActCfg& cfg);
    int AlarmSetLink(long long targetId, int alarmType, const char* inputName,
                     CAlarmLinkActCfg& cfg);
    int CopyAlarmCfg(std::list<long long>& targets, int alarmType, const char* inputName,
                     CAlarmLinkActCfg& cfg);
    // The alarm types a decoder (kinds 128, 129) can link; NOT_SUPPORTED for
    // other kinds.
    int DevGetExpAlarmCapability(long long dev, std::list<int>& codes);

    // Alarm inputs (numbered from 0) and outputs (from 1) of a device, or of
    // the device of a channel id: number and name.
    int DevGetSwitchInList(long long id, std::list<CResourceBean>& inputs);
    int DevGetSwitchOutList(long long id, std::list<CResourceBean>& outputs);
    // Settings of a device's alarm inputs, one record per input; writing
    // needs right 2 and an online device.
    int DevGetAlarmInputConfig(long long dev, std::list<tagAlarmInputParam>& params);
    int DevSetAlarmInputConfig(long long dev, tagAlarmInputParam& param);

    // Sends one letter by SMTP with the stored mail settings (record 202);
    // blocks while it does. The second form tries settings not yet stored.
    int SendMail(CEmailLetter& letter);
    int SendMail(CEmailParam& param, CEmailLetter& letter);

    // The alarm-sound switch (record 200): Update(int*) with the new value,
    // non-zero = on, whenever the switch changes, the client's own writes included.
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);
};
