#pragma once

// The second step of the visitor sign-in wizard: the visitor's validity
// period and the permission groups granted, as a checkable group tree with a
// keyword box. The same step shows a visitor's permission read-only in the
// "Visitor Permissions" dialog. DoorVideoChnPanel is a door tree over the
// logical organisation tree.

#include "dialogs/dialog_ex.h"
#include "trees/logic_device_panel.h"

#include "svc_acs.h"

#include <QWidget>

class CommonDateTimeEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class AccessCtrlVisitorPermissionInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorPermissionInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorPermissionInfo() override;

    void ResetData();
    void SetVisitorName(const QString& name);
    bool CheckInput();
    void GetInfo(CAcsPersonPermissionInfo& permission) const;
    void SetInfo(const CAcsPersonPermissionInfo& permission);
    void SetReadOnly();

    QLineEdit* NameEdit() const { return m_name; }
    CommonDateTimeEdit* BeginEdit() const { return m_begin; }
    CommonDateTimeEdit* EndEdit() const { return m_end; }
    QFrame* TopFrame() const { return m_frameTop; }
    SearchEdit* Search() const { return m_search; }
    TreeViewEx* Tree() const { return m_tree; }
    TreeModel* Model() const { return m_model; }

public slots:
    void on_Filter(QString keyword);

private:
    void ResetTime();
    void LoadPermissionGroups();

    QFrame* m_frameTop = nullptr;
    QLineEdit* m_name = nullptr;
    CommonDateTimeEdit* m_begin = nullptr;
    CommonDateTimeEdit* m_end = nullptr;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
};

class AccessCtrlVisitorPermissionDisplay : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorPermissionDisplay(QWidget* parent = nullptr);

    void SetVisitorName(const QString& name);
    void SetInfo(const CAcsPersonPermissionInfo& permission);

    AccessCtrlVisitorPermissionInfo* Step() const { return m_step; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void OnBtnOkClicked();

private:
    AccessCtrlVisitorPermissionInfo* m_step = nullptr;
    QPushButton* m_ok = nullptr;
};

class DoorVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit DoorVideoChnPanel(QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};
