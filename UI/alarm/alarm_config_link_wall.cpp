/*
 * Fills the video wall form from a source's actions and reads it back; the task panel holds the
 * chosen tasks, and the one time field gives its value to each bean that is saved.
 */
#include "alarm/alarm_config_link_wall.h"

#include "ui_alarm_config_link_wall.h"

#include "alarm/alarm_task_panel.h"

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkWall)
{
    ui->setupUi(this);
    ui->oTime->SetNumberRange(3600, 5);
    ui->oTime->setText(QStringLiteral("60"));
    connect(ui->oTaskPanel, &AlarmTaskPanel::link_wall_changed, this,
            &AlarmConfigLinkWall::link_wall_changed);
}

AlarmConfigLinkWall::~AlarmConfigLinkWall()
{
    delete ui;
}

void AlarmConfigLinkWall::LoadActions(std::list<CLinkWallBean>& actions)
{
    QList<qint64> ids;
    for (const CLinkWallBean& w : actions) {
        // Each pass overwrites the time field, so after the loop it shows the play time of the
        // last action in the list.
        ids << qint64(w.taskId);
        ui->oTime->setText(QString::number(w.playTime));
    }
    ui->oTaskPanel->SetSelectedTasks(ids);
    // The selection is handed over before the refresh, so the refreshed panel can already show it.
    ui->oTaskPanel->Refresh();
}

void AlarmConfigLinkWall::SaveActions(std::list<CLinkWallBean>& actions)
{
    actions.clear();
    QList<qint64> ids;
    ui->oTaskPanel->GetSelectedTasks(ids);
    // The field clamps into 5 to 3600 when editing ends; a text left out of
    // range still stores a valid time.
    const int playTime = qBound(5, ui->oTime->text().toInt(), 3600);
    for (qint64 id : qAsConst(ids)) {
        CLinkWallBean w;
        w.taskId = static_cast<int>(static_cast<quint32>(id & 0xffffffffLL));
        w.playTime = playTime;
        actions.push_back(w);
    }
}

#include "moc_alarm_config_link_wall.cpp"
