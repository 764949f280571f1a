#pragma once

// The recording-schedule page: the schedule channels on the left, the chosen
// channel's local-recording schedule on the right with "Enable", the template
// editor, "Save" and "Copy To". The page edits a copy and stores it on Save.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/modal_runner.h"
#include "trees/logic_device_panel.h"

#include "svc_beans_plan.h"

class QPushButton;
class CustomCheck;
class CustomMainBtn;
class CustomSecBtn;
class RecPlanEdit;

// The channels that carry a recording schedule.
class RecPlanChnPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};

class RecPlanForm : public PageForm
{
    Q_OBJECT

public:
    explicit RecPlanForm(QWidget* parent = nullptr);
    ~RecPlanForm() override;

    void RefreshPage() override;
    bool SessionMayEnd() override;
    void SelectChannel(qint64 channelId);

    RecPlanChnPanel* ChannelPanel() const { return m_panel; }
    RecPlanEdit* Editor() const { return m_editor; }
    CustomCheck* EnableCheck() const { return m_enable; }
    QPushButton* SaveButton() const;
    QPushButton* CopyButton() const;
    QPushButton* StorageButton() const { return m_storage; }
    qint64 ChannelId() const { return m_channelId; }
    const CLocalRecordPlanBean& SavedPlan() const { return m_savedPlan; }

    // Runs the copy dialog.
    ModalRunner& Modal() { return m_modal; }

public slots:
    void on_openCheckBox_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();
    void on_localStorageBtn_clicked();
    void OnSelChanged();
    void onEventReport(const ServiceEvent& event);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // false: the edits could not be stored and stay on screen.
    bool AskSaveChanges();
    // Shows a channel's stored schedule; what was edited goes unasked.
    void showChannel(qint64 channelId);
    void EnableControls(bool on);

    CLocalRecordPlanBean m_savedPlan;
    CLocalRecordPlanBean m_editPlan;
    qint64 m_channelId = -1;
    qint64 m_deviceId = -1;
    RecPlanChnPanel* m_panel;
    CustomCheck* m_enable;
    QPushButton* m_storage;
    RecPlanEdit* m_editor;
    CustomMainBtn* m_save;
    CustomSecBtn* m_copy;
    ModalRunner m_modal;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &RecPlanForm::onEventReport};
};
