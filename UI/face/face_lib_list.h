#pragma once

#include "common/observer_bridge.h"

#include "svc_beans_face.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FaceLibList;
}

class DevComboBox;
class QTimer;
class TreeItem;
class TreeItemDelegate;
class TreeModel;

// The face libraries of the face-capable devices as a tree: devices on top,
// their libraries below. On the library page it manages the libraries of the
// device chosen in its device box (new, rename, delete, the face-detection
// switch); in the selection dialogs it offers check boxes and a search field.
// It keeps no library data beyond what it shows and follows the library's
// device and face-library events.
class FaceLibList : public QWidget
{
    Q_OBJECT

public:
    // Hover buttons of the nodes.
    enum { BTN_EDIT = 0, BTN_NEW = 1, BTN_CLEAR = 2, BTN_DELETE = 3 };
    enum { NODE_DEVICE = 2, NODE_LIBRARY = 25 };

    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    void SetDisplayMode(bool checkable, bool showSearch, bool showDeviceBox, bool showButtons,
                        bool useDeviceBox);
    void GetCheckedLibIds(QList<COMMON_ID>& ids);
    void SetCheckedLibIds(const QList<COMMON_ID>& ids);
    void SetDeviceList(const QList<qint64>& ids);
    void SetStyleType(int type) { m_styleType = type; }
    void ResetTree();
    bool NeedEnableFaceDetection() const;
    void EnableFaceDetection();

    COMMON_ID CurrentId() const { return m_currentId; }
    const QList<qint64>& DeviceList() const { return m_deviceList; }
    TreeModel* Model() const { return m_model; }
    const CDevSmartStatus& SmartStatus() const { return m_smartStatus; }
    // The name a new library on the device node would get.
    QString MakeNewLibName(TreeItem* deviceNode) const;

signals:
    void query_lib(COMMON_ID id);
    void sig_del_member_list();
    void sig_del_lib(COMMON_ID id);
    void sigRefreshNotesStatus();
    void tree_refresh();
    void check_changed();

public slots:
    void OnReportEvent(const ServiceEvent& event);
    void OnMouseOverTreeButton(int id);
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void onFilter(QString text);
    void OnQueryPeopleLib(int index);
    void OnRefreshLater(bool busy, bool refresh);
    void slotRefreshNodeShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildDeviceList();
    void RefreshTree(bool keepState);
    void AddDeviceNodes(QList<CFaceLibInfo>& libs, qint64 deviceId);
    void RefreshSmartStatus(qint64 deviceId);
    void ReportFailure(int code, qint64 deviceId);
    void OnEditLib(TreeItem* node);
    void OnNewLib(TreeItem* node);
    void OnClearLib();
    void OnDeleteLib(TreeItem* node);
    qint64 ComboDeviceId() const;

    Ui::FaceLibList* ui = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    COMMON_ID m_currentId = -1;
    QList<qint64> m_deviceList;
    QMap<qint64, CFaceLibCapacity> m_capacities;
    bool m_showButtons = true;
    bool m_fixedDevices = false;
    bool m_useDeviceBox = false;
    QString m_filterText;
    CDevSmartStatus m_smartStatus;
    int m_styleType = 1;
    // The libraries' member counts follow their persons: a run of changes
    // (a batch add) rebuilds the tree once; none while an import runs, whose
    // end asks for its own rebuild.
    QTimer* m_countsTimer = nullptr;
    bool m_importing = false;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::DEVICE_STATUS, SvcEvent::FACE_LIB_CHANGED,
                                         SvcEvent::FACE_LIB_PERSONS, SvcEvent::FACE_LIBS_PERSONS},
                                        &FaceLibList::OnReportEvent};
};
