#pragma once

// The client's own INI files, written whole: a change is made on a copy and
// the copy replaces the file in one step, so a crash never leaves half a file.

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class QSettings;

namespace IniStore {

// The text of group/key; empty when the file, the group or the key is missing.
QString ReadText(const QString& path, const QString& group, const QString& key);

// Sets the keys of one group (other groups and keys stay). False on failure.
bool WriteValues(const QString& path, const QString& group, const QMap<QString, QVariant>& values);

// Replaces every group whose name starts with prefix by the given groups.
bool ReplaceGroups(const QString& path, const QString& prefix,
                   const QMap<QString, QMap<QString, QVariant>>& groups);

// Writes path anew from what fill puts into an empty settings object; the old
// file stays whole until the new one is complete. False on failure.
bool Rewrite(const QString& path, const std::function<void(QSettings&)>& fill);

} // namespace IniStore
