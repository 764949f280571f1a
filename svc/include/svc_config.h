#pragma once

// Numbered configuration records (svc_sys_config.h has the ids and types).

#include "svc_export.h"
#include "svc_sys_config.h"

class HALVERN_SVC_EXPORT SvcConfig
{
public:
    // Fills the record of that id; on any failure the record is left untouched.
    // One exception: a stored secret that the installation's key no longer
    // opens (the key file lost or replaced) reads as empty while every other
    // field is filled, and the call returns 6 so that nothing uses the empty
    // text as the secret.
    int GetSysConfig(int id, void* record) const;
    // 0 = stored. 2 for values out of range (a secret holding a NUL included),
    // 6 when a secret cannot be encrypted because the key file is unusable.
    int SetSysConfig(int id, void* record);
    int ResetSysConfig(int id);
};
