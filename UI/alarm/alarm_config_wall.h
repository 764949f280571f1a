#pragma once

// The list of alarm-to-video-wall tasks: add, edit, delete, check and filter.

#include "dialogs/modal_runner.h"
#include "widgets/record_table_model.h"

#include "svc_beans_wall.h"

#include <QList>
#include <QWidget>

namespace Ui {
class AlarmConfigWall;
}

class TableViewEx;

using AlarmConfigWallModel = RecordTableModel<CVideoWallSceneInfo>;

class AlarmConfigWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    void Refresh();
    void OnRefreshPage() {}

    // Runs the task editor.
    ModalRunner& Modal() { return m_modal; }

    Ui::AlarmConfigWall* Form() const { return ui; }
    AlarmConfigWallModel* Model() const { return m_model; }
    const QList<CVideoWallSceneInfo>& Rows() const { return m_rows; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void onFilter(const QString& keyword);
    void onAlarmTableViewHeaderClicked(int section);
    void mouseEnterEncView(const QModelIndex& index);

private:
    int RunEditor(qint64 taskId);

    Ui::AlarmConfigWall* ui;
    AlarmConfigWallModel* m_model = nullptr;
    QList<CVideoWallSceneInfo> m_rows;
    ModalRunner m_modal;
};
