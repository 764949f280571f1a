#pragma once

// "Window Info": how one pane of a wall window is decoded, as the library
// reports it: the window and pane, the decoder's task, the link state, where
// the stream comes from and its properties. Only shows; "Refresh" and, for a
// window running a sequence, the pane chooser query again.

#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"

#include <QMap>

class CustomBaseComboBox;
class QLabel;
class QPushButton;

class WallWndInfo : public DialogEx
{
    Q_OBJECT
public:
    WallWndInfo(qint64 wallId, const CVideoWallSceneSubWndInfo& pane,
                const CVideoWallWndDeCodeInfo& info, const CVideoWallSceneWndInfo& window,
                long long patrolId = 0, QWidget* parent = nullptr);

    QLabel* Value(const char* name) const { return m_values.value(QLatin1String(name)); }
    CustomBaseComboBox* PaneCombo() const { return comboBox; }
    QPushButton* RefreshButton() const { return btnRefresh; }

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int index);

private:
    void Query(int paneIndex);
    void ShowInfo(const CVideoWallWndDeCodeInfo& info);

    qint64 m_wallId = -1;
    CVideoWallSceneSubWndInfo m_pane;
    CVideoWallSceneWndInfo m_window;
    CVideoWallWndDeCodeInfo m_info;
    QMap<QString, QLabel*> m_values;
    CustomBaseComboBox* comboBox = nullptr;
    QPushButton* btnRefresh = nullptr;
};
