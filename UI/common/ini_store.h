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

// The value of group/key as the file holds it, fallback when it holds none.
QVariant ReadValue(const QString& path, const QString& group, const QString& key,
                   const QVariant& fallback = QVariant());

// Sets the keys of one group (other groups and keys stay); a key given no
// value (an invalid QVariant) is removed. False on failure.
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

// For tests that need two edits to meet at a known point. On the editing
// thread: waiting when the edit finds another one under way and waits for
// its turn; copied once the edit has made its copy of the file, before the
// copy replaces the file. Empty hooks (the default) are not called.
struct EditHooks
{
    std::function<void(const QString& path)> waiting;
    std::function<void(const QString& path)> copied;
};
void SetEditHooks(const EditHooks& hooks);

} // namespace IniStore
