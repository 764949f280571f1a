#pragma once

// Pictures the vehicle exports write beside their files. A record names its
// picture; only the file-name part of that name is used, made safe, so that
// no record can write outside the export's picture folder, and made unique,
// so that no picture of the export replaces another.

#include <QByteArray>
#include <QSet>
#include <QString>

namespace VehicleFiles {

// The file-name part of name with characters that no file name may hold
// replaced; fallback when nothing usable is left.
QString SafeFileName(const QString& name, const QString& fallback);

// Writes bytes to folder + SafeFileName(name, fallback), made unique among
// the names one export took so far ("a.jpg", "a_2.jpg"; an older file of the
// name is replaced), and returns that path; "" when there are no bytes, no
// name or the file cannot be written.
QString SavePicture(const QString& folder, const QString& name, const QByteArray& bytes,
                    const QString& fallback, QSet<QString>& taken);

} // namespace VehicleFiles
