#pragma once

// The channel tree of the face record pages: a recorder's channels that take
// part in face recognition, with check boxes.

#include "trees/tree_panel.h"

class FaceRecordPanel : public TreePanel
{
    Q_OBJECT
public:
    explicit FaceRecordPanel(QWidget* parent = nullptr);

protected:
    bool AcceptChannel(const CChannelBean& channel) override;
};
