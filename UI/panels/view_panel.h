#pragma once

// The saved views as a tree: default views and custom views in live mode,
// custom views only in playback mode. The panel turns clicks into view
// operations and signals; it plays nothing itself and keeps no list of its
// own: every refresh asks the library again.

#include "common/observer_bridge.h"
#include "dialogs/modal_runner.h"
#include "svc_beans_view.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <functional>

class QAction;
class QFrame;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;
class CustomTranPicBtn;

namespace Ui {
class ViewPanel;
}

class ViewPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    // 0 live mode, 1 playback mode (set it, then Reload).
    int mode = 0;

    void Reload();
    void SetEditBarVisible(bool visible);
    bool IsEditBarShown() const;
    void PlayViewById(int id);
    int GetCurrentViewId() const;
    void ResetFilter();
    qint64 CurrentViewId() const { return m_curView.id; }

    // The view configuration dialog comes with the view editing pages: the
    // main window registers how to run it, modal (null view = add mode).
    using ViewEditor = std::function<void(QWidget* parent, const CViewBean* view)>;
    static void SetViewEditor(ViewEditor editor);
    // Runs the sequence interval question and the rename dialog.
    ModalRunner& Modal() { return m_modal; }

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return m_tree; }
    SearchEdit* SearchBox() const { return m_search; }

signals:
    void play_view(CViewBean& view);
    void seq_display_default_view(CViewBean& view, int seconds);
    void seq_display_custom_views(QList<qint32>& viewIds, int seconds);
    void delete_view(int id);
    void selview_changed();

public slots:
    void setCurView(CViewBean view);
    void on_pushTreeItemButton(long kind, const QModelIndex& index);
    void on_Filter(QString keyword);
    void OnEdit();
    void OnDelete();
    void OnPlayView(const QModelIndex& index);
    void OnMouseOverTreeButton(int kind);
    void on_treeView_clicked(const QModelIndex& index);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void OnEventReport(const ServiceEvent& event);
    void BuildLiveTree();
    void BuildCustomOnly();
    TreeItem* AddFolder(int id, const QString& name, bool withButtons);
    // The current view item for editing, or null after a notice.
    TreeItem* EditableCurrent();
    bool AskInterval(int& seconds);

    Ui::ViewPanel* ui;
    QFrame* m_bar = nullptr;
    CustomTranPicBtn* m_btnAdd = nullptr;
    CustomTranPicBtn* m_btnEdit = nullptr;
    CustomTranPicBtn* m_btnDel = nullptr;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
    ModalRunner m_modal;
    QAction* m_rename = nullptr;
    QAction* m_delete = nullptr;
    QString m_filter;
    CViewBean m_curView;
    bool m_editBar = true;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::VIEWS_CHANGED, SvcEvent::SKIN_CHANGED}, &ViewPanel::OnEventReport};
};
