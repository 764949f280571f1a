/*
 * Changes one field of the stored recording settings by reading the record, setting the speed and
 * writing the whole record back.
 */
#include "task/download_speed.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"

#include "service_manager.h"

void SaveDownloadSpeedSetting(int speed, CRecordParam& kept)
{
    CServiceManager* lib = CServiceManager::GetInstance();
    CRecordParam param;
    int rc = lib->GetSysConfig(SysConfigId::RECORD, &param);
    if (rc == 0) {
        // Assigned before the write, so kept holds the new speed even when the write fails.
        kept = param;
        kept.downloadSpeed = speed;
        rc = lib->SetSysConfig(SysConfigId::RECORD, &kept);
    }
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}
