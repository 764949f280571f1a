#pragma once

// The vehicle libraries as a tree: the root library on top with every other
// library beneath it, each with its vehicle count and a sign when a task
// watches it. Buttons on the items create, rename, clear and delete
// libraries; pressing an item makes its library the current one. The tree
// rebuilds itself on the library's events 92, 94 and 100.

#include "common/observer_bridge.h"

#include "svc_types.h"

#include <QModelIndex>
#include <QWidget>

class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class VehicleLibList : public QWidget
{
    Q_OBJECT
public:
    enum { BTN_EDIT = 0, BTN_NEW = 1, BTN_CLEAR = 2, BTN_DELETE = 3 };

    explicit VehicleLibList(QWidget* parent = nullptr);
    ~VehicleLibList() override;

    // Rebuilds the tree and forgets the current library, without a signal.
    void ResetTree();
    void RefreshTree(bool keepState);
    COMMON_ID CurrentLib() const { return m_current; }
    TreeModel* Model() const { return m_model; }
    TreeViewEx* View() const { return m_view; }

    // The name a new library gets beside the names already under the root.
    static QString NextNewName(const QStringList& childTexts);

signals:
    void query_lib(COMMON_ID libId);
    void sig_del_lib(COMMON_ID libId);

public slots:
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void onFilter(QString text);

private:
    void OnReportEvent(const ServiceEvent& event);
    void OnMouseOverTreeButton(int button);
    void AddLib(TreeItem* root);
    void EditLib();
    void ClearLib();
    void DeleteLib();

    SearchEdit* m_search = nullptr;
    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    COMMON_ID m_current = -1;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::VEHICLE_LIB_CHANGED, SvcEvent::VEHICLE_LIBS, SvcEvent::VEHICLE_TASKS},
        &VehicleLibList::OnReportEvent};
};
