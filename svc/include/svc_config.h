#pragma once

// Numbered configuration records (svc_sys_config.h has the ids and types).

#include "svc_export.h"
#include "svc_sys_config.h"

class HALVERN_SVC_EXPORT SvcConfig
{
public:
    // Fills the record of that id; on any failure the record is left untouched.
    int GetSysConfig(int id, void* record) const;
    int SetSysConfig(int id, void* record);
    int ResetSysConfig(int id);
};
