/*
 * Declares the user dialog and the parts it joins: a table view and model for the rights, and two
 * device trees for what a right covers. The view reports presses as signals, the model keeps the
 * checked codes, and UserInfo has a slot for a row switch, a check click and a selection in either
 * tree. The right rows are a shared list: UserInfo holds it by value and the model works through a
 * pointer.
 */
#pragma once

// The user dialog: an account's name, password, level and rights. The lower
// half is the rights editor: one check box per right, and for the right last
// clicked the cameras and/or devices it covers. Passwords are never shown:
// in edit mode the fields start empty and an empty field keeps the password.

#include "dialogs/dialog_ex.h"
#include "trees/logic_device_panel.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_user.h"

class QComboBox;
class QTabWidget;
class QValidator;
class CustomEdit;
class CustomMainBtn;

// One row of the rights table: the right's code and the text beside it.
struct PrivilegeItem
{
    int code = 0;
    QString text;
};

class PrivilegeView : public TableViewEx
{
    Q_OBJECT

public:
    explicit PrivilegeView(QWidget* parent = nullptr);

signals:
    // An index stays valid only until the model next changes, so a receiver should use it at once
    // and keep the right's code, not the index.
    void switch_row(const QModelIndex& index);
    void click_check(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Table model over a row list it does not own. The list must outlive the model's use of it, as the
// rows are reached through the pointer given at construction.
class PrivilegeModel : public ModelEx
{
    Q_OBJECT

public:
    PrivilegeModel(PrivilegeView* view, QList<PrivilegeItem>* rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void ToggleAllChecked();
    void Reset();
    // Hands out the list itself, not a copy. An edit made through it emits no model signal and
    // leaves the two all-flags as they were.
    QList<int>& CheckedCodes() { return m_checked; }
    bool AllGrantedByHeader() const { return m_allGranted; }
    bool AllChecked() const { return m_allChecked; }
    void SetAllChecked(bool on);

private:
    QList<PrivilegeItem>* m_rows;
    bool m_allChecked = false;
    bool m_allGranted = false;
    QList<int> m_checked;
};

class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);

protected:
    // Results go back through the map, keyed by 64-bit id.
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
};

class PermissionCameraPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    // Unlike the device panel, this one also answers for a group: the channels of one group id,
    // returned through the list.
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};

class UserInfo : public DialogEx
{
    Q_OBJECT

public:
    // user: null for a new account, else the account to edit (copied).
    explicit UserInfo(CUserBean* user, QWidget* parent = nullptr);
    ~UserInfo() override;

    // Returns a reference, so the text must live in storage that outlasts the call.
    static const QString& GetLevelText(int level);
    static const QString& GetPermissionText(int code);

    void LoadPermissions(int level, bool reset);
    // Refers to the dialog's own copy of the account. Copy the result if it is needed after the
    // dialog is gone.
    const CUserBean& Record() const { return m_user; }
    QComboBox* LevelCombo() const { return m_level; }
    CustomEdit* NameEdit() const { return m_name; }
    CustomEdit* PasswordEdit() const { return m_password; }
    CustomEdit* ConfirmEdit() const { return m_confirm; }
    PrivilegeModel* Rights() const { return m_model; }
    QList<PrivilegeItem>& RightRows() { return m_rows; }
    QTabWidget* ScopeTabs() const { return m_tabs; }
    PermissionCameraPanel* CameraPanel() const { return m_cameraPanel; }
    PermissionDevicePanel* DevicePanelOf() const { return m_devicePanel; }

public slots:
    // The name has the on_object_signal form that Qt's connectSlotsByName looks for, so renaming
    // the slot or the button can break such a link.
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(const QModelIndex& index);
    void OnClickCheck(const QModelIndex& index);
    void OnSelCamera();
    void OnSelDevice();

private:
    void ShowScopeTabs(bool device, bool camera);
    void HideScope();
    void UpdatePanel(int code, int form);
    static void GetPanelIds(DevicePanel* panel, TREE_NODE_TYPE_E kind, std::list<long long>& out);
    // Static, so the answer cannot depend on this dialog's fields; what matters must come in as
    // arguments.
    static QList<int> FormsOf(int code, bool preset);
    void OnSelPanel(DevicePanel* panel, int form);

    PrivilegeView* m_view;
    PrivilegeModel* m_model;
    QList<PrivilegeItem> m_rows;
    QTabWidget* m_tabs;
    CUserBean m_user;
    bool m_addMode = true;
    bool m_adminLevel = false;
    bool m_ownAccount = false;
    // The right whose scope is being edited. It starts at -1, apart from the 0 that an unset
    // PrivilegeItem carries.
    int m_currentCode = -1;

    QComboBox* m_level;
    CustomEdit* m_name;
    // The name's input rule, checked by OK rather than applied while typing.
    const QValidator* m_nameRule = nullptr;
    CustomEdit* m_password;
    CustomEdit* m_confirm;
    CustomMainBtn* m_ok;
    PermissionCameraPanel* m_cameraPanel;
    PermissionDevicePanel* m_devicePanel;
};
