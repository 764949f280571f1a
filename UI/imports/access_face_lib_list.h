#pragma once

// The tree of access face terminals and the face libraries held on them, and
// the device box that lists the terminals. In manage mode the nodes' hover
// buttons create, rename and delete libraries and a click on a library tells
// the host which library to show; otherwise the tree offers check boxes for
// choosing libraries. It follows the library's device and library events.

#include "common/observer_bridge.h"
#include "widgets/combo_box_ex.h"

#include "svc_beans_core.h"
#include "svc_beans_device.h"
#include "svc_beans_face.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

#include <list>

class QTreeWidget;
class TreeItem;
class TreeItemDelegate;
class TreeModel;

namespace Ui {
class AccessFaceLibList;
}

// A combo box whose pop-up list holds the online access face terminals; the
// current row's user data (column 0, role 256) is the chosen terminal's id.
class AccessDevComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AccessDevComboBox(QWidget* parent = nullptr);

    // Refills the list from the library's organisations. A terminal that is
    // still listed stays current, else the first one becomes current; when
    // that changes the chosen terminal, activated() announces it.
    void Reload();
    // One Reload for a burst of device events, once the burst is handled.
    void ReloadLater();
    // The chosen terminal; 0 when the list is empty.
    qint64 CurrentDeviceId() const;
    QTreeWidget* List() const { return m_pList; }

    // Whether a device is an access face terminal that answers.
    static bool IsOnlineFaceTerminal(const CDeviceBean& device);
    // Every device of every organisation, organisations depth first.
    static void CollectAllDevices(std::list<CDeviceBean>& devices);

private:
    QTreeWidget* m_pList = nullptr;
    bool m_reloadPending = false;
};

class AccessFaceLibList : public QWidget
{
    Q_OBJECT
public:
    explicit AccessFaceLibList(QWidget* parent = nullptr);
    ~AccessFaceLibList() override;

    void SetViewOptions(bool checkable, bool showSearch, bool showDeviceBox, bool manageMode,
                        bool currentDeviceOnly);
    void SetStyleMode(int mode) { m_nStyleMode = mode; }
    void GetCheckedLibs(QList<qint64>& out) const;
    void SetCheckedLibs(const QList<qint64>& ids);
    void ResetTree();
    void RefreshTree(bool keepState);

    qint64 CurrentLibId() const { return m_lCurLibId; }
    bool IsRefreshSuspended() const { return m_bRefreshSuspended; }
    const QList<qint64>& DeviceIds() const { return m_devIds; }
    TreeModel* Model() const { return m_pModel; }
    AccessDevComboBox* DeviceBox() const;

    // A new library's default name under the terminal node: "New Library"
    // with the first number that no library of the terminal carries.
    QString MakeNewLibName(TreeItem* terminal) const;

    // The terminals an operator who checked no library can mean: the checked
    // terminals that hold none; when nothing is checked and no terminal of the
    // tree holds a library, every terminal of the tree. In tree order.
    QList<qint64> TerminalsWithoutLibrary() const;
    // The terminal's name as its library list gives it.
    QString TerminalName(qint64 devId) const { return m_terminalNames.value(devId); }
    // Creates a library of the default name on a terminal of the tree, when
    // its capacity allows one: 0 and the new id, else the error code.
    int CreateLibrary(qint64 devId, qint64& newId);

signals:
    void sigTreeRefresh();
    void sigResetFaceLib();
    void sigQueryLib(COMMON_ID libId);
    void sigCheckChanged();
    void sigDelLib(COMMON_ID libId);

public slots:
    void slotReportEvent(const ServiceEvent& event);
    void slotQueryPeopleLib(int index);
    void slotRefreshLater(bool suspend, bool refreshNow);
    void slotMouseOverTreeButton(int buttonId);
    void slotPushTreeItemButton(long buttonId, const QModelIndex& index);
    void slotFilter(QString keyword);
    void slotRefreshLibList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CollectDevices();
    void AddDeviceItems(const QList<CFaceLibInfo>& entries, qint64 devId);
    void AddLibrary(TreeItem* terminal);
    void EditLibrary();
    void DeleteLibrary();

    Ui::AccessFaceLibList* ui = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QList<qint64> m_devIds;
    QMap<qint64, CFaceLibCapacity> m_capacities;
    QMap<qint64, QString> m_terminalNames;
    qint64 m_lCurLibId = -1;
    bool m_bManageMode = true;
    bool m_bRefreshSuspended = false;
    bool m_bCurrentDeviceOnly = false;
    QString m_strFilter;
    int m_nStyleMode = 1;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::DEVICE_STATUS, SvcEvent::ACCESS_LIB_CHANGED,
                                         SvcEvent::ACCESS_LIB_OTHER, SvcEvent::FACE_TASKS},
                                        &AccessFaceLibList::slotReportEvent};
};
