/*
 * Keeps one rule per alarm source and edits the actions of one source at a time in the tabs. While
 * a source is shown, its newest actions are in the tabs and its rule may be behind; the tabs are
 * written back when another source is chosen or the plan is saved. The wizard first hands in the
 * saved rules, then the current sources each time they are checked, and takes the rules back at
 * the end. The tabs also ask this class how many actions the other sources hold.
 */
#include "alarm/alarm_config_link_action.h"

#include "alarm/alarm_config_link_panels.h"
#include "alarm/alarm_config_link_wall.h"
#include "alarm/alarm_config_src_list.h"
#include "ui_alarm_config_link_action.h"

#include <QPushButton>
#include <QTabWidget>

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkAction)
{
    ui->setupUi(this);
    oSrcList = ui->oSrcList;
    btnTitle = ui->btnTitle;
    tabWidget = ui->tabWidget;
    oLinkLive = ui->oLinkLive;
    oLinkPreset = ui->oLinkPreset;
    oLinkSwitch = ui->oLinkSwitch;
    oLinkWall = new AlarmConfigLinkWall(tabWidget);
    tabWidget->addTab(oLinkWall, tr("Alarm to Video Wall"));
    ui->frame_2->setObjectName(QStringLiteral("TableViewframe"));
    btnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    // Sources are added and removed in the wizard's previous step; here the list only serves to
    // choose one.
    oSrcList->SetEditable(false);
    tabWidget->setCurrentIndex(0);
    connect(oSrcList, &AlarmConfigSrcList::click_alarm_src, this,
            &AlarmConfigLinkAction::OnSelAlarmSrc);
    // These four signals carry a count by reference, and the slot answers by writing to it. That
    // needs direct connections, where the slot has run before the emit returns.
    connect(oLinkLive, &AlarmConfigLinkLive::link_live_changed, this,
            &AlarmConfigLinkAction::OnLinkLiveActionChanged);
    connect(oLinkPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
            &AlarmConfigLinkAction::OnLinkPresetActionChanged);
    connect(oLinkSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
            &AlarmConfigLinkAction::OnLinkSwitchActionChanged);
    connect(oLinkWall, &AlarmConfigLinkWall::link_wall_changed, this,
            &AlarmConfigLinkAction::OnLinkWallActionChanged);
}

AlarmConfigLinkAction::~AlarmConfigLinkAction()
{
    delete ui;
}

// Gives null when no rule has this source, as with the blank current source before a choice. The
// pointer leads into a std::list, so it stays valid until that very rule is removed.
CAlarmLinkRule* AlarmConfigLinkAction::RuleOf(const CAlarmSrcBean& source)
{
    for (CAlarmLinkRule& r : rules) {
        if (r.source == source)
            return &r;
    }
    return nullptr;
}

void AlarmConfigLinkAction::StoreTabs(CAlarmLinkRule& rule) const
{
    oLinkLive->SaveActions(rule.liveList);
    oLinkPreset->SaveActions(rule.presetList);
    oLinkSwitch->SaveActions(rule.outputList);
    oLinkWall->SaveActions(rule.wallList);
}

void AlarmConfigLinkAction::LoadTabs(const CAlarmLinkRule& rule)
{
    oLinkLive->LoadActions(rule.liveList);
    oLinkPreset->LoadActions(rule.presetList);
    oLinkSwitch->LoadActions(rule.outputList);
    // The wall tab gets a copy, so nothing it does to the list can change the stored rule.
    std::list<CLinkWallBean> walls = rule.wallList;
    oLinkWall->LoadActions(walls);
}

void AlarmConfigLinkAction::SetPlanSources(const std::list<CAlarmLinkRule>& planRules)
{
    // Rules() hands out this same list, so a caller may pass it back in; there is nothing to copy
    // then.
    if (&planRules != &rules)
        rules = planRules;
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& r : rules)
        sources.append(r.source);
    oSrcList->SetAlarmSrcList(sources);
}

// Merges rather than replaces. With rules for A and B and the sources B and C, C gets an empty
// rule with id -1, A's rule goes, and B keeps its id and actions.
void AlarmConfigLinkAction::SetAlarmSources(const QList<CAlarmSrcBean>& sources)
{
    for (const CAlarmSrcBean& s : sources) {
        if (!RuleOf(s)) {
            CAlarmLinkRule r;
            r.id = -1;
            r.source = s;
            rules.push_back(r);
        }
    }
    // Tells whether the tabs still belong to a source of the plan. If so, they are left alone,
    // with edits not yet stored in the rule.
    const bool currentKept = sources.contains(current);
    rules.remove_if([&sources](const CAlarmLinkRule& r) { return !sources.contains(r.source); });
    if (!currentKept) {
        // The shown source is gone, and its unsaved actions with it: the first
        // remaining source is loaded afresh rather than stored over.
        current = CAlarmSrcBean();
        oLinkLive->LoadActions({});
        oLinkPreset->LoadActions({});
        oLinkSwitch->LoadActions({});
    }
    // Comes after the rules are merged, so that a source chosen from the new list already has its
    // rule.
    oSrcList->SetAlarmSrcList(sources);
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& source)
{
    // Loading the shown source again would overwrite the edits in the tabs with its older rule.
    if (source == current)
        return;
    // The order matters: the tabs must be stored under the old source before they are loaded for
    // the new one, and current changes last.
    if (CAlarmLinkRule* r = RuleOf(current))
        StoreTabs(*r);
    if (CAlarmLinkRule* r = RuleOf(source))
        LoadTabs(*r);
    current = source;
}

void AlarmConfigLinkAction::SaveActions(std::list<CAlarmLinkRule>& planRules)
{
    // The shown source's edits may exist only in the tabs; without this step they would be missing
    // from the saved plan.
    if (CAlarmLinkRule* r = RuleOf(current))
        StoreTabs(*r);
    if (&planRules != &rules)
        planRules = rules;
}

// Leaves out the shown source, whose rule may lag behind its tab. With 2 actions in the shown
// source's rule and 3 and 1 in two others, the result is 4.
template<typename Count> qint32 AlarmConfigLinkAction::CountOthers(Count count) const
{
    qint32 n = 0;
    for (const CAlarmLinkRule& r : rules) {
        if (r.source != current)
            n += qint32(count(r));
    }
    return n;
}

// The incoming value of count is ignored and replaced by the total of the other sources.
void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& count)
{
    count = CountOthers([](const CAlarmLinkRule& r) { return r.liveList.size(); });
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& count)
{
    count = CountOthers([](const CAlarmLinkRule& r) { return r.presetList.size(); });
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& count)
{
    count = CountOthers([](const CAlarmLinkRule& r) { return r.outputList.size(); });
}

void AlarmConfigLinkAction::OnLinkWallActionChanged(qint32& count)
{
    count = CountOthers([](const CAlarmLinkRule& r) { return r.wallList.size(); });
}

#include "moc_alarm_config_link_action.cpp"
