#pragma once

#include "common/observer_bridge.h"
#include "trees/logic_device_panel.h"
#include "widgets/treemodel.h"

#include "svc_voice.h"

// The audio channel tree of two-way audio: the audio channels of encoding
// devices and their kin, the talking channel marked, a click a selection and
// a double click on an online channel a request to talk with it.
class IntercomPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit IntercomPanel(QWidget* parent = nullptr);

    CHN_ID TalkingChannel() const { return m_talking; }

signals:
    void play_audio(CHN_ID chnId);
    void sel_changed(TREE_NODE_TYPE_E kind, CHN_ID chnId);

public slots:
    void onTreeItemLeftClicked(long buttonId, const QModelIndex& index) override;
    void onTreeItemDoubleClicked(const QModelIndex& index) override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    void OnVoiceStatus(const CVoiceStateInfo& state);
    // The node of a click, null (logged) when there is none.
    TreeItem* ClickedItem(const QModelIndex& index);

    CHN_ID m_talking = -1;
    ObserverBridge<CVoiceStateInfo> m_voice{this, &IntercomPanel::OnVoiceStatus};
};
