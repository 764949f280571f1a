#pragma once

// The enabled sequence resources as a flat, searchable tree: play one by a
// double click (or by dragging it onto a pane), add, edit or delete one. The
// host connects the play signals to its player; the panel follows the
// library's sequence-resource events.

#include "common/observer_bridge.h"
#include "svc_beans_view.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <functional>

class CustomTranPicBtn;
class QFrame;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

namespace Ui {
class PatrolPanel;
}

class PatrolPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    bool wallMode = false;
    bool showPreset = true;
    QList<int> boundIds;

    void SetWallMode(bool on) { wallMode = on; }
    void SetEditButtonsVisible(bool visible);
    void SetButtonsEnabled(bool enabled);
    bool GetSelectedPatrol(COMMON_ID& id, bool warn);
    void HideButtonBar(bool hide);
    void SetThemeColor(const QString& colour);
    void SelectPatrol(int id);
    void RefreshLater();
    void MarkBound(int id) { boundIds.append(id); }
    void UnmarkBound(int id) { boundIds.removeOne(id); }

    // The sequence resource editor comes with the resource editing pages:
    // the main window registers how to run it, modal (null = add mode).
    using PatrolEditor =
        std::function<void(QWidget* parent, const CPatrolBean* patrol, bool showPreset)>;
    static void SetPatrolEditor(PatrolEditor editor);

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return m_tree; }
    QFrame* ButtonBar() const { return m_bar; }
    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    CustomTranPicBtn* btnPatrolToSel = nullptr;
    CustomTranPicBtn* btnPatrolToAll = nullptr;

signals:
    void play_Patrol(COMMON_ID id);
    void delete_Patrol(COMMON_ID id);
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void ResetModel();
    void on_Filter(QString keyword);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMouseOverTreeButton(int button);
    void OnDoubleClickItem(const QModelIndex& index);
    void OnSetSelectPatrol(int id);
    void on_pushTreeItemButton(long button, const QModelIndex& index);

private:
    void OnEventReport(const ServiceEvent& event);
    void AddPatrolItem(const CPatrolBean& patrol);
    int CurrentId(bool& found) const;

    Ui::PatrolPanel* ui;
    QFrame* m_bar = nullptr;
    QFrame* m_treeFrame = nullptr;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    QString m_filter;
    bool m_refreshPending = false;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::PATROLS_CHANGED}, &PatrolPanel::OnEventReport};
};
