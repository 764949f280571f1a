#pragma once

// What an alarm took over on a wall, kept in "AlarmLinkKv.ini" of the data
// folder so that the window's old picture can be put back after the alarm,
// also after a restart. Sections by number: 0 Alarm, 1 WallInfo, 2
// PatrolInfo, 3 PaneParm, 4 all four. A missing or broken file reads as the
// first-start values.

#include "svc_beans_wall.h"

#include <QString>

#include <map>

// The window an alarm took over.
class CAlarmWallWndIniInfo
{
public:
    long long lWallId = -1;
    long long lWndId = -1;
    int nPaneLayout = 0;
};

class CAlarmKVWallIni
{
public:
    enum Section { ALARM = 0, WALL_INFO = 1, PATROL_INFO = 2, PANE_PARM = 3, ALL = 4 };

    static CAlarmKVWallIni* GetInstance();
    // A store on a file of its own (tests); GetInstance uses the data folder.
    explicit CAlarmKVWallIni(const QString& path);

    void Save(int section);
    void Load(int section);
    // Forgets the alarm and writes every section.
    void Reset();

    QString Path() const { return m_path; }

    bool bIsAlarming = false;
    int nTaskNo = -1;
    CAlarmWallWndIniInfo wnd;
    int nGroupId = -1;
    std::map<int, CVideoWallSceneSubWndInfo> mapPanes; // by pane id

private:
    QString m_path;
};
