#pragma once

// The client's own INI files, written whole: a change is made on a copy and
// the copy replaces the file in one step, so a crash never leaves half a file.

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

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

// Writes one group of one file as WriteValues does, on a thread of the
// client's INI writes instead of the caller's: a flood of changes costs the
// caller no disk time. Only the latest values are kept: values given while a
// write waits replace it. Writes of every file, from every thread, take their
// turn, so none undoes another's keys.
class WriteBehind
{
public:
    WriteBehind(const QString& path, const QString& group);
    ~WriteBehind(); // waits for the values given last
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    void Write(const QMap<QString, QVariant>& values);
    // Returns once the values given last are in the file (or failed to be):
    // false when the last write failed.
    bool Flush();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace IniStore
