#pragma once

#include "dialogs/dialog_ex.h"
#include "trees/logic_device_panel.h"

#include "svc_types.h"

#include <QList>

namespace Ui {
class AddChannelDialog;
}

// The channel tree of the add-channels dialog: video channels only, of
// encoding, cloud and other video devices, listed for the usage of the
// favourites panel that opened the dialog, with check boxes.
class CollChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit CollChnPanel(QWidget* parent = nullptr);

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    bool GetCheckedChannels(QList<CHN_ID>& ids, bool treeOrder);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    int m_mode = 1;
};

// "Select Channels": the operator checks channels for one favourites folder;
// OK hands them, at most 1024, to the favourites panel.
class AddChannelDialog : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 1024;

    AddChannelDialog(ORG_ID folder, int mode, QWidget* parent = nullptr);
    ~AddChannelDialog() override;

    CollChnPanel* Panel() const;

signals:
    void add_channels(ORG_ID folder, const QList<CHN_ID>& ids);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::AddChannelDialog* ui = nullptr;
    ORG_ID m_folder = -1;
};
