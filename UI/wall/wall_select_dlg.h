#pragma once

// "Select Video Wall": the operator picks a wall that this client can work
// and, on its canvas, one pane of a window of the wall's current scene. A
// video pane's "Play To Video Wall" sends its live stream there.

#include "dialogs/dialog_ex.h"

#include "svc_beans_wall.h"

#include <QPointer>

#include <list>

class QComboBox;
class QPushButton;
class WallPane;
class WallScene;

class WallSelectDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit WallSelectDlg(QWidget* parent = nullptr);

    // The pane chosen when OK was pressed; null before and when it is gone.
    WallPane* GetSelectedPane() const;

    // The walls a stream can be played on: those whose decoder this client
    // can work.
    static std::list<CVideoWallInfo> OfferedWalls();
    // Shows the wall's current scene on a selection canvas, its windows
    // locked and without LEDs; the library's code when the wall or its scene
    // cannot be read (the canvas keeps what it showed).
    static int ShowWall(WallScene* canvas, long long wallId);

    QComboBox* WallBox() const { return m_walls; }
    WallScene* Canvas() const { return m_scene; }
    QPushButton* OkButton() const { return m_ok; }

private slots:
    void OnWallChosen(int index);
    void OnOk();

private:
    QComboBox* m_walls = nullptr;
    WallScene* m_scene = nullptr;
    QPushButton* m_ok = nullptr;
    QPointer<WallPane> m_pane;
};
