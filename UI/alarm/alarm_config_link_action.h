#pragma once

// The third step of the alarm plan wizard: the plan's sources on the left,
// and the actions of the source chosen there in tabs on the right. The step
// keeps one rule per source; choosing another source stores the tabs into
// the shown source's rule first.

#include "svc_alarm_plans.h"

#include <QList>
#include <QWidget>

#include <list>

class AlarmConfigLinkLive;
class AlarmConfigLinkPreset;
class AlarmConfigLinkSwitch;
class AlarmConfigLinkWall;
class AlarmConfigSrcList;
class QPushButton;
class QTabWidget;

namespace Ui {
class AlarmConfigLinkAction;
}

class AlarmConfigLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkAction(QWidget* parent = nullptr);
    ~AlarmConfigLinkAction() override;

    void SetPlanSources(const std::list<CAlarmLinkRule>& planRules);
    void SetAlarmSources(const QList<CAlarmSrcBean>& sources);
    void SaveActions(std::list<CAlarmLinkRule>& planRules);

    const std::list<CAlarmLinkRule>& Rules() const { return rules; }
    const CAlarmSrcBean& Current() const { return current; }
    AlarmConfigSrcList* SourceList() const { return oSrcList; }
    QTabWidget* Tabs() const { return tabWidget; }
    AlarmConfigLinkLive* LiveTab() const { return oLinkLive; }
    AlarmConfigLinkPreset* PresetTab() const { return oLinkPreset; }
    AlarmConfigLinkSwitch* SwitchTab() const { return oLinkSwitch; }
    AlarmConfigLinkWall* WallTab() const { return oLinkWall; }

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& source);
    void OnLinkLiveActionChanged(qint32& count);
    void OnLinkPresetActionChanged(qint32& count);
    void OnLinkSwitchActionChanged(qint32& count);
    // For the video-wall tab: the wall tasks the other sources hold.
    void OnLinkWallActionChanged(qint32& count);

private:
    CAlarmLinkRule* RuleOf(const CAlarmSrcBean& source);
    void StoreTabs(CAlarmLinkRule& rule) const;
    void LoadTabs(const CAlarmLinkRule& rule);
    template<typename Count> qint32 CountOthers(Count count) const;

    Ui::AlarmConfigLinkAction* ui = nullptr;
    CAlarmSrcBean current;
    std::list<CAlarmLinkRule> rules;
    AlarmConfigSrcList* oSrcList = nullptr;
    QPushButton* btnTitle = nullptr;
    QTabWidget* tabWidget = nullptr;
    AlarmConfigLinkLive* oLinkLive = nullptr;
    AlarmConfigLinkPreset* oLinkPreset = nullptr;
    AlarmConfigLinkSwitch* oLinkSwitch = nullptr;
    AlarmConfigLinkWall* oLinkWall = nullptr;
};
