#pragma once

// "Alarm to Video Wall Task Info": creates or edits one alarm-to-video-wall
// task, the windows and channels an alarm calls up on one wall, laid out
// offline on the wall canvas and stored when the operator confirms.

#include "alarm/alarm_config_link_panels.h"
#include "dialogs/dialog_ex.h"

#include "svc_types.h"

namespace Ui {
class AlarmConfigWallDlg;
}

class WallScene;
class WallCtrlPanel;

// The checkable channel tree of the task editor: the video channels of
// encoding devices, as the live-view linkage offers them, which can also be
// dragged onto the canvas.
class WallTaskChnPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);
};

class AlarmConfigWallDlg : public DialogEx
{
    Q_OBJECT
public:
    // taskId -1: a new task, on wallId when it is not -1; else edits the task.
    AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent = nullptr);
    ~AlarmConfigWallDlg() override;

    Ui::AlarmConfigWallDlg* Form() const { return ui; }
    WallScene* Canvas() const;
    WallCtrlPanel* CtrlPanel() const;
    qint64 TaskId() const { return m_taskId; }

    // Plays the tree's checked channels from the selected pane: in its window
    // only (true) or on through the windows numbered after it (false).
    void PlayToWindows(bool selectedOnly);

public slots:
    void OnSelWall(int index);
    void OnSplitJoint();
    void OnSortByPos();
    void OnSelChanged();
    void OnSelCamera(CHN_ID channel);
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnPlayStream(CHN_ID channel, int stream);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadWalls();
    void ShowError(int code);
    void ShowText(const QString& text);

    Ui::AlarmConfigWallDlg* ui;
    qint64 m_taskId = -1;
    bool m_isNew = true;
};
