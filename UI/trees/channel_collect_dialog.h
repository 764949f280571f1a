#pragma once

#include "dialogs/dialog_ex.h"

#include "svc_types.h"

class CollectPanel;

namespace Ui {
class ChannelCollectDialog;
}

// "Select Favorites": puts one channel into the favourites folder the
// operator picks in the embedded favourites panel, where folders may also be
// created, renamed and deleted.
class ChannelCollectDialog : public DialogEx
{
    Q_OBJECT
public:
    ChannelCollectDialog(CHN_ID channel, int mode, QWidget* parent = nullptr);
    ~ChannelCollectDialog() override;

    CollectPanel* Panel() const;

signals:
    void add_one_chn(CHN_ID channel);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::ChannelCollectDialog* ui = nullptr;
    CHN_ID m_channel = -1;
};
