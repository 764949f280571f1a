#pragma once

// "Alarm to Video Wall": which alarm-to-video-wall tasks an alarm source of a
// plan starts, one per wall, and for how many seconds.

#include "svc_alarm_plans.h"

#include <QWidget>

#include <list>

namespace Ui {
class AlarmConfigLinkWall;
}

class AlarmConfigLinkWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);
    ~AlarmConfigLinkWall() override;

    void LoadActions(std::list<CLinkWallBean>& actions);
    void SaveActions(std::list<CLinkWallBean>& actions);

    Ui::AlarmConfigLinkWall* Form() const { return ui; }

signals:
    void link_wall_changed(qint32& count);

private:
    Ui::AlarmConfigLinkWall* ui;
};
