#pragma once

// The tree of video walls and their alarm-to-video-wall tasks from which an
// alarm plan's source chooses at most one task per wall. It rebuilds itself
// when the library reports that tasks changed.

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/modal_runner.h"

#include "svc_event_codes.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class AlarmTaskPanel;
}

class TreeItem;
class TreeItemDelegate;
class TreeModel;

class AlarmTaskPanel : public QWidget
{
    Q_OBJECT
public:
    enum { NODE_WALL = 26, NODE_TASK = 17 };
    enum { BTN_EDIT = 0, BTN_ADD = 1 };
    static const char* const kChosenPicture;
    static const char* const kUnchosenPicture;

    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    void SetSelectedTasks(const QList<qint64>& taskIds);
    void GetSelectedTasks(QList<qint64>& out) const;
    void Refresh();

    // Runs the task editor.
    ModalRunner& Modal() { return m_modal; }

    TreeModel* Model() const { return m_model; }
    QMap<qint64, qint64> ChosenMap() const { return m_chosen; }

signals:
    // Declared for the Link step, which answers it with the wall tasks of
    // the plan's other sources; wall tasks have no plan-wide limit, so the
    // panel never raises it.
    void link_wall_changed(qint32& count);

public slots:
    void on_pushTreeItemButton(long buttonId, const QModelIndex& index);

private:
    void OnEventReport(const ServiceEvent& event);
    int RunEditor(qint64 taskId, qint64 wallId);
    TreeItem* AddWallItem(qint64 wallId, const QString& name);
    void AddTaskItem(TreeItem* wall, qint64 wallId, qint64 taskId, const QString& name);

    Ui::AlarmTaskPanel* ui;
    ModalRunner m_modal;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    QMap<qint64, qint64> m_chosen; // wall id -> task id
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::ALARM_WALL_TASKS}, &AlarmTaskPanel::OnEventReport};
};
