#pragma once

// The sound files the installation ships with: written into the data folder
// by the library at start so that alarms are heard out of the box.

#include <QByteArray>
#include <QString>

namespace svc {

// The default alarm tone as a complete WAV file (16-bit PCM, mono): a short
// two-note chime. The same bytes on every call.
QByteArray defaultAlarmWav();

// Writes the default alarm tone to path unless a file is already there (an
// operator's own sound is never replaced). 0 on success or when present.
int installDefaultAlarmSound(const QString& path);

} // namespace svc
