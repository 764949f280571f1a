/*
 * Keeps a channel only when its behaviour info can be read and has a non-zero intrusion or
 * cross-line value; a failed read drops the channel.
 */
#include "behavior/behavior_chn_panel.h"

#include "common/service.h"

BehaviorChannelPanel::BehaviorChannelPanel(QWidget* parent)
    : TreePanel(parent)
{}

bool BehaviorChannelPanel::AcceptChannel(const CChannelBean& channel)
{
    CBehaviorChannelInfo info;
    return svc()->GetBehaviorChannelInfo(channel.chnId, info) == 0
           && (info.intrusion != 0 || info.crossLine != 0);
}

#include "moc_behavior_chn_panel.cpp"
