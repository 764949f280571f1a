#pragma once

#include "trees/tree_panel.h"

// The behaviour page's channel panel: a recorder's channels that raise
// intrusion or cross-line alarms.
class BehaviorChannelPanel : public TreePanel
{
    Q_OBJECT
public:
    explicit BehaviorChannelPanel(QWidget* parent = nullptr);

protected:
    bool AcceptChannel(const CChannelBean& channel) override;
};
