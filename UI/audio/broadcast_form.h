#pragma once

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "trees/logic_device_panel.h"

#include "svc_voice.h"

#include <QList>
#include <QWidget>

class ClockTimer;
class IntercomPlayCtrl;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The checkable tree of the audio channels that take a broadcast.
class BroadcastPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit BroadcastPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};

// A voice broadcast to a list of up to 128 audio channels: the list is kept
// here until the broadcast runs, then the library's per-channel results are
// shown. The audio page feeds it every voice state.
class BroadcastForm : public QWidget
{
    Q_OBJECT
public:
    explicit BroadcastForm(QWidget* parent = nullptr);

    void SetVoiceStatus(CVoiceStateInfo* state);
    // endVoice: a new login, which stops what the form's voice does.
    void RefreshPage(bool endVoice = true);
    void ResetPage();

    BroadcastPanel* Panel() const { return m_panel; }
    QTableWidget* Table() const { return m_table; }
    IntercomPlayCtrl* PlayCtrl() const { return m_playCtrl; }
    QLineEdit* FilterEdit() const { return m_filterEdit; }
    const QList<CHN_ID>& Channels() const { return m_channels; }

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnDelChn();
    void OnComboxSelChanged(int index);
    void OnCtrlBroadcast(bool start);
    void onFilter(const QString& text);
    void OnSetMute(bool mute);
    void OnSetSilent(bool silent);
    void OnSetMicVolTimer(int volume);
    void OnSetSpeakerVol(int volume);

private:
    void OnReportEvent(const ServiceEvent& event);
    void OnRefreshChnList();
    void OnRefreshBroadcast();
    void OnSetMicVol();
    void FillTable(const std::list<CBatchTaskResult>& results);
    bool InsertRow(const CBatchTaskResult& result);
    // The channel id of the row whose cell holds widget, -1 when none.
    CHN_ID RowChannel(QWidget* cellWidget);
    void ApplyList(const QList<CHN_ID>& channels);
    bool Broadcasting() const;
    bool IsVoiceBusy();
    bool CheckAudioConflicts();
    static std::list<CBatchTaskResult> DefaultResults(const QList<CHN_ID>& ids);

    BroadcastPanel* m_panel = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_filterEdit = nullptr;
    IntercomPlayCtrl* m_playCtrl = nullptr;
    QString m_filter;
    QList<CHN_ID> m_channels;
    CVoiceStateInfo m_state;
    // One pending refresh per event code: a broadcast change is never lost
    // behind a channel-list change.
    ClockTimer* m_chnListTimer = nullptr;
    ClockTimer* m_broadcastTimer = nullptr;
    ClockTimer* m_micTimer = nullptr;
    int m_micVolume = 0;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::CHANNELS_CHANGED, SvcEvent::BROADCAST_STATE},
                                        &BroadcastForm::OnReportEvent};
};
