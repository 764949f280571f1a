#include "wall/alarm_kv_wall_ini.h"

#include "common/ini_store.h"

#include "common_util.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

QMutex& alarmIniMutex()
{
    static QMutex mutex;
    return mutex;
}

bool alarmIniHas(int wanted, int section)
{
    return section == CAlarmKVWallIni::ALL || section == wanted;
}

const char* const kAlarmIniGroups[] = {"Alarm", "WallInfo", "PatrolInfo", "PaneParm"};

} // namespace

CAlarmKVWallIni* CAlarmKVWallIni::GetInstance()
{
    static CAlarmKVWallIni* store = new CAlarmKVWallIni(CCommonUtil::GetDefaultDataPath()
                                                        + QStringLiteral("/AlarmLinkKv.ini"));
    return store;
}

CAlarmKVWallIni::CAlarmKVWallIni(const QString& path)
    : m_path(path)
{
    if (QFile::exists(m_path))
        Load(ALL);
    Save(ALL);
}

void CAlarmKVWallIni::Save(int section)
{
    QMutexLocker lock(&alarmIniMutex());
    // The sections not saved now keep what the file holds; the file is
    // replaced whole.
    QMap<QString, QMap<QString, QVariant>> kept;
    {
        QSettings old(m_path, QSettings::IniFormat);
        if (old.status() == QSettings::NoError)
            for (int g = 0; g < 4; ++g) {
                if (alarmIniHas(g, section))
                    continue;
                old.beginGroup(QLatin1String(kAlarmIniGroups[g]));
                for (const QString& key : old.childKeys())
                    kept[QLatin1String(kAlarmIniGroups[g])][key] = old.value(key);
                old.endGroup();
            }
    }
    IniStore::Rewrite(m_path, [&](QSettings& s) {
        for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
            s.beginGroup(it.key());
            for (auto kv = it.value().constBegin(); kv != it.value().constEnd(); ++kv)
                s.setValue(kv.key(), kv.value());
            s.endGroup();
        }
        if (alarmIniHas(ALARM, section)) {
            s.beginGroup(QStringLiteral("Alarm"));
            s.setValue(QStringLiteral("IsAlarming"), bIsAlarming);
            s.setValue(QStringLiteral("TaskNo"), nTaskNo);
            s.endGroup();
        }
        if (alarmIniHas(WALL_INFO, section)) {
            s.beginGroup(QStringLiteral("WallInfo"));
            s.setValue(QStringLiteral("TVWallId"), wnd.lWallId);
            s.setValue(QStringLiteral("WndId"), wnd.lWndId);
            s.setValue(QStringLiteral("PaneLayout"), wnd.nPaneLayout);
            s.endGroup();
        }
        if (alarmIniHas(PATROL_INFO, section)) {
            s.beginGroup(QStringLiteral("PatrolInfo"));
            s.setValue(QStringLiteral("GroupId"), nGroupId);
            s.endGroup();
        }
        if (alarmIniHas(PANE_PARM, section)) {
            s.beginGroup(QStringLiteral("PaneParm"));
            int i = 0;
            for (const auto& kv : mapPanes) {
                const CVideoWallSceneSubWndInfo& p = kv.second;
                s.setValue(QStringLiteral("Pane%1Id").arg(i), kv.first);
                s.setValue(QStringLiteral("Pane%1PlayType").arg(i), p.nPlayType);
                s.setValue(QStringLiteral("Pane%1ChnId").arg(i), p.lChnId);
                s.setValue(QStringLiteral("Pane%1ChnType").arg(i), p.nChnType);
                s.setValue(QStringLiteral("Pane%1Stream").arg(i), p.nStream);
                ++i;
            }
            s.setValue(QStringLiteral("PaneNum"), i);
            s.endGroup();
        }
    });
}

void CAlarmKVWallIni::Load(int section)
{
    QMutexLocker lock(&alarmIniMutex());
    QSettings s(m_path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return; // a broken file keeps the first-start values
    if (alarmIniHas(ALARM, section)) {
        bIsAlarming = s.value(QStringLiteral("Alarm/IsAlarming"), false).toBool();
        nTaskNo = s.value(QStringLiteral("Alarm/TaskNo"), 0).toInt();
    }
    if (alarmIniHas(WALL_INFO, section)) {
        wnd.lWallId = static_cast<long long>(
            s.value(QStringLiteral("WallInfo/TVWallId"), 0).toULongLong());
        wnd.lWndId = s.value(QStringLiteral("WallInfo/WndId"), 0).toInt();
        wnd.nPaneLayout = s.value(QStringLiteral("WallInfo/PaneLayout"), 0).toInt();
    }
    if (alarmIniHas(PATROL_INFO, section))
        nGroupId = s.value(QStringLiteral("PatrolInfo/GroupId"), 0).toInt();
    if (alarmIniHas(PANE_PARM, section)) {
        mapPanes.clear();
        s.beginGroup(QStringLiteral("PaneParm"));
        const int count = s.value(QStringLiteral("PaneNum"), 0).toInt();
        for (int i = 0; i < count; ++i) {
            CVideoWallSceneSubWndInfo p;
            p.nSubWndId = s.value(QStringLiteral("Pane%1Id").arg(i), 0).toInt();
            p.nPlayType = s.value(QStringLiteral("Pane%1PlayType").arg(i), 0).toInt();
            p.lChnId = static_cast<long long>(
                s.value(QStringLiteral("Pane%1ChnId").arg(i), 0).toULongLong());
            p.nChnType = s.value(QStringLiteral("Pane%1ChnType").arg(i), 0).toInt();
            p.nStream = s.value(QStringLiteral("Pane%1Stream").arg(i), 0).toInt();
            // A pane listed twice keeps its first record.
            mapPanes.emplace(p.nSubWndId, p);
        }
        s.endGroup();
    }
}

void CAlarmKVWallIni::Reset()
{
    {
        QMutexLocker lock(&alarmIniMutex());
        bIsAlarming = false;
        nTaskNo = -1;
        wnd = CAlarmWallWndIniInfo();
        nGroupId = -1;
        mapPanes.clear();
    }
    Save(ALL);
}
