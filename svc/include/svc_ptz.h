#pragma once

// PTZ presets of cameras: numbered, named positions kept per channel.

#include "svc_beans_core.h"
#include "svc_export.h"
#include "svc_types.h"

#include <list>

class HALVERN_SVC_EXPORT SvcPtz
{
public:
    // The channel's presets by number. 4 = the camera has no PTZ.
    int PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& presets);
    // Creates preset id or renames it when it exists.
    int PtzSetPreset(CHN_ID chnId, const CResourceBean& preset);
    int PtzDelPreset(CHN_ID chnId, int presetId);
};
