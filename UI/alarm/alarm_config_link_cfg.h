#pragma once

#include "common/observer_bridge.h"
#include "widgets/combo_box_ex.h"

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"

#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <list>

class AlarmInput;
class CustomCheck;
class CustomIconBtn;
class CustomMainBtn;
class CustomComBtn;
class CustomTableWdt;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QTabWidget;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

// The presets of one linked device: read afresh at each opening, off the GUI
// thread (the list opens at once and refills when the device answers), the
// choice made before kept when the preset still exists.
class AlarmPresetComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AlarmPresetComboBox(qint64 id, QWidget* parent = nullptr);
    void showPopup() override;

private:
    qint64 m_id;
    bool m_reading = false;
};

// The alarm outputs of one linked device, read afresh at each opening; the
// stored choice is kept when the output still exists.
class SwitchComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit SwitchComboBox(qint64 id, QWidget* parent = nullptr);
    void showPopup() override;

private:
    qint64 m_id;
};

// The right-hand side of the alarm linkage page: the alarm types of the
// device or camera picked, and the linkage of the type picked (linked
// devices with their live view, preset, output and video-wall actions, and
// the e-mail switch), loaded from and saved to the library.
class AlarmConfigLinkCfg : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    void Reset();
    void SelectAlarmType(int type);
    bool CollectLinkConfig(CAlarmLinkActCfg& cfg, bool warn);
    bool SaveLinkConfig(bool warn);
    void LoadLinkConfig();
    void ShowLinkConfig();
    void AskSaveChanges();
    void SetEditable(bool on);
    void AddRow(int row, qint64 id);

    int AlarmType() const { return m_alarmType; }
    qint64 DeviceId() const { return m_deviceId; }
    const CAlarmLinkActCfg& StoredRecord() const { return m_stored; }
    TreeModel* TypeModel() const { return m_typeModel; }
    TreeViewEx* TypeTree() const { return m_typeTree; }
    CustomTableWdt* Table() const { return m_table; }
    CustomCheck* MailCheck() const { return m_mailCheck; }
    CustomMainBtn* SaveButton() const { return m_saveBtn; }
    CustomComBtn* CopyButton() const { return m_copyBtn; }
    CustomIconBtn* AddButton() const { return m_addBtn; }
    CustomIconBtn* DeleteButton() const { return m_deleteBtn; }
    QTabWidget* Tabs() const { return m_tabs; }
    QFrame* TypePanel() const { return m_typePanel; }
    AlarmInput* InputWidget() const { return m_input; }
    QWidget* ConfigurationWidget() const { return m_configWidget; }

    // Opens the mail settings ("Email Parameters"); the main window, which
    // knows the settings dialog, registers it.
    static void SetMailSettingsOpener(std::function<void(QWidget*)> opener);

    // "number[name]" of a picker entry: false when the text has no "[".
    static bool SplitNumberName(const QString& text, int& number, std::string& name);

signals:
    void eventType(qint32 type);
    void alarmConfigLinkCfgMove();

public slots:
    void OnSelDevice(qint64 id);
    void OnSelCamera(qint64 id);
    void slotClickAlarmTypeTree(long buttonId, const QModelIndex& index);
    void showByEventType(int type);
    void showTabByIndex(int index);
    void showInputNumberSlot(std::list<CResourceBean> inputs);
    void on_oAlarmParaBtn_clicked();
    void on_btnMail_clicked();
    void on_oSaveBtn_clicked();
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void on_btnCopy_clicked();
    void onAlarmKVWallClicked(QAbstractButton* button);
    void onEventReport(const ServiceEvent& event);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void AddInputGroups(qint64 id, int parentGroup, TreeItem* under);
    qint64 LinkTarget() const;
    int DeviceKind(qint64 id) const;

    int m_alarmType = 1205;
    qint64 m_deviceId = -1;
    QString m_inputName;
    QString m_clickedName;
    bool m_deviceMode = false;
    qint64 m_channelId = -1;
    CAlarmLinkActCfg m_stored;
    QButtonGroup* m_wallGroup = nullptr;
    TreeModel* m_typeModel = nullptr;
    TreeItemDelegate* m_typeDelegate = nullptr;
    AlarmInput* m_input = nullptr;
    bool m_editAllowed = true;

    QFrame* m_typePanel = nullptr;
    TreeViewEx* m_typeTree = nullptr;
    QFrame* m_rightFrame = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_configWidget = nullptr;
    QHBoxLayout* m_paraLayout = nullptr;
    CustomIconBtn* m_paraBtn = nullptr;
    QFrame* m_actionsFrame = nullptr;
    CustomIconBtn* m_addBtn = nullptr;
    CustomIconBtn* m_deleteBtn = nullptr;
    CustomCheck* m_mailCheck = nullptr;
    CustomIconBtn* m_mailBtn = nullptr;
    CustomTableWdt* m_table = nullptr;
    CustomMainBtn* m_saveBtn = nullptr;
    CustomComBtn* m_copyBtn = nullptr;

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LINKAGE_CHANGED, SvcEvent::SKIN_CHANGED},
        &AlarmConfigLinkCfg::onEventReport};
};
