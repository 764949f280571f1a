#pragma once

// "Splice Screens": the screens of a wall's current scene in a grid, where
// rectangles of bound screens are spliced into one window or taken apart.
// Mode 1 changes the wall's windows through the library on OK; mode 2 only
// computes them for the caller (GetSceneWnds).

#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"

#include <list>

class CustomComBtn;
class CustomMainBtn;
class QLabel;
class WallLayout;
class WallWnd;

class WallSplitDlg : public DialogEx
{
    Q_OBJECT
public:
    WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent = nullptr);

    void GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const;
    void UpdateSpliceButtons();

    WallWnd* Grid() const { return oWallWnd; }
    WallLayout* ButtonBar() const { return oConfigCtrl; }

public slots:
    // OK stays open when the library refused a window change, with its error shown.
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWndChanged();
    void OnSplice();
    void OnUnsplice();

private:
    CVideoWallInfo m_wall;
    int m_mode = 0;
    WallWnd* oWallWnd = nullptr;
    WallLayout* oConfigCtrl = nullptr;
    QLabel* m_tip = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
