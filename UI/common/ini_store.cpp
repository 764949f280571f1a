#include "common/ini_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Runs edit on a QSettings over a temporary copy of path, then moves the copy's
// bytes over path through QSaveFile.
template<typename Edit> bool editCopy(const QString& path, Edit edit, bool keepOld = true)
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return false;
    const QString copy = tmp.filePath(QStringLiteral("edit.ini"));
    if (keepOld && QFile::exists(path) && !QFile::copy(path, copy))
        return false;
    {
        QSettings ini(copy, QSettings::IniFormat);
        edit(ini);
        ini.sync();
        if (ini.status() == QSettings::AccessError)
            return false;
    }
    // Settings with nothing in them write no file: the result is then empty.
    QByteArray bytes;
    if (QFile::exists(copy)) {
        QFile in(copy);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        bytes = in.readAll();
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    return out.commit();
}

} // namespace

namespace IniStore {

QString ReadText(const QString& path, const QString& group, const QString& key)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(group);
    const QVariant v = ini.value(key);
    // A hand-edited list ("a, b") reads back as a string list: keep its text.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool WriteValues(const QString& path, const QString& group, const QMap<QString, QVariant>& values)
{
    return editCopy(path, [&](QSettings& ini) {
        ini.beginGroup(group);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.endGroup();
    });
}

bool ReplaceGroups(const QString& path, const QString& prefix,
                   const QMap<QString, QMap<QString, QVariant>>& groups)
{
    return editCopy(path, [&](QSettings& ini) {
        for (const QString& g : ini.childGroups())
            if (g.startsWith(prefix))
                ini.remove(g);
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            ini.beginGroup(it.key());
            for (auto kv = it.value().begin(); kv != it.value().end(); ++kv)
                ini.setValue(kv.key(), kv.value());
            ini.endGroup();
        }
    });
}

bool Rewrite(const QString& path, const std::function<void(QSettings&)>& fill)
{
    return editCopy(path, fill, false);
}

} // namespace IniStore
