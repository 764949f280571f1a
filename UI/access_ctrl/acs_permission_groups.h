#pragma once

// The "Permission Group" tab and the group editor: a group is a name, a time
// template and the doors its holders may pass. The editor moves doors
// between two trees, the doors outside the group on the left and those in it
// on the right, and can take over the doors of another group ("Copy From").

#include "access_ctrl/acs_list_tab.h"
#include "dialogs/dialog_ex.h"
#include "trees/device_panel.h"

#include "svc_acs.h"

#include <QSet>

class CustomBaseComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// A door tree of the editor: the doors of the access-control devices that
// are in the group (members) or not (the others).
class AcsDoorPanel : public DevicePanel
{
    Q_OBJECT
public:
    AcsDoorPanel(bool members, QSet<qint64>* group, QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;

private:
    bool m_members;
    QSet<qint64>* m_group;
};

class AccessctrlPermissionGroupDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessctrlPermissionGroupDetail(QWidget* parent = nullptr);

    void SetPermissionGroupInfo(const CAcsPermissionGroupInfo& group);

    // The doors now in the group, in the order they were added.
    QList<qint64> GroupDoors() const { return m_order; }
    QLineEdit* NameEdit() const { return m_name; }
    CustomBaseComboBox* TemplateBox() const { return m_templates; }
    CustomBaseComboBox* GroupBox() const { return m_groups; }
    QCheckBox* CopyCheck() const { return m_copy; }
    AcsDoorPanel* OutsidePanel() const { return m_outside; }
    AcsDoorPanel* InsidePanel() const { return m_inside; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void OnReuseTemplateCheck(bool checked);
    void slotGroupCurrentIndexChanged(int index);
    void OnBtnAddChns();
    void OnBtnDelChns();
    void OnBtnOkClicked();

private:
    void Unite(const QList<qint64>& ids);
    void Remove(const QSet<qint64>& ids);
    void RefreshPanels();

    QLineEdit* m_name = nullptr;
    QCheckBox* m_copy = nullptr;
    CustomBaseComboBox* m_groups = nullptr;
    CustomBaseComboBox* m_templates = nullptr;
    AcsDoorPanel* m_outside = nullptr;
    AcsDoorPanel* m_inside = nullptr;
    QPushButton* m_ok = nullptr;
    long long m_groupId = 0;
    // The doors of the group; both trees read the set.
    QSet<qint64> m_doors;
    QList<qint64> m_order;
    // The doors the last copy brought in (those it found already there are
    // not its own, so a later copy leaves them).
    QSet<qint64> m_copied;
};

class AccessctrlPermissionGroupInfo : public AcsListTab
{
    Q_OBJECT
public:
    enum { COL_NAME = 1, COL_TEMPLATE = 2 };

    explicit AccessctrlPermissionGroupInfo(QWidget* parent = nullptr);

    void RefreshPermissionGroups();

protected:
    bool RowMatches(int row, const QString& keyword) const override;
    void AddEntry() override;
    void EditRow(int row, long long id) override;
    int DeleteEntries(std::list<CBatchTaskResult>& items) override;
};
