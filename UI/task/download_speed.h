#pragma once

// The download speed that the recording download windows remember in the
// recording settings (configuration record 3).

#include "svc_sys_config.h"

// Writes the speed over the record as read just now and leaves that record in
// kept. A failed read writes nothing: the window's older copy would put back
// recording settings changed since it was read. Errors are shown as pop-ups.
void SaveDownloadSpeedSetting(int speed, CRecordParam& kept);
