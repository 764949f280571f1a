#pragma once

// The floating fisheye dialog of a screen: the operator picks how the
// selected pane's fisheye camera is mounted and how its picture is laid out.
// The screen manager fills it from the library and relays every choice to
// the pane; the dialog itself makes no service call.

#include "svc_video_frames.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class QPushButton;

namespace Ui {
class CFisheyeEx;
}

// Mount and display mode as the client names them; the library's values.
typedef tagFisheyePlayerfFixMode FISHEYE_FIX_MODE_E;
typedef tagFisheyePlayerPtzMode FISHEYE_PTZ_MODE_E;

class CFisheyeEx : public QDialog
{
    Q_OBJECT

public:
    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    // Mirrors the pane's setting as the library reports it; emits nothing.
    void SetMode(int mount, int mode);
    void SetPane(int pane, const QString& title);
    void GetMode(int* mount, int* mode) const;
    int Pane() const { return m_pane; }
    QString Title() const { return m_title; }
    // Set by the screen manager when it shows the dialog, cleared by the
    // close button.
    void SetOpen(bool open) { m_open = open; }
    bool IsOpen() const { return m_open; }
    // The button of a display mode; null for modes without one (5, 6).
    QPushButton* ModeButton(int mode) const;
    // The display mode whose button carries the active form.
    int StyledMode() const { return m_styledMode; }

signals:
    // pane, mount, mode, and whether the mode is other than the original.
    void fisheye_fixptzmode(int pane, FISHEYE_FIX_MODE_E mount, FISHEYE_PTZ_MODE_E mode,
                            bool isFisheye);

public slots:
    void on_btnCeil_clicked() { SelectMount(FISHEYE_FIX_CEIL); }
    void on_btnTable_clicked() { SelectMount(FISHEYE_FIX_TABLE); }
    void on_btnWall_clicked() { SelectMount(FISHEYE_FIX_WALL); }
    void SelectMount(int mount);
    void on_btnOriginal_clicked() { SelectDisplayMode(FISHEYE_PTZ_ORIGINAL); }
    void on_btn180_clicked() { SelectDisplayMode(FISHEYE_PTZ_180); }
    void on_btn360_1PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_360_1PTZ); }
    void on_btn360_6PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_360_6PTZ); }
    void on_btnFish_3PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_FISH_3PTZ); }
    void on_btnFish_LEFT_4PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_FISH_LEFT_4PTZ); }
    void on_btnFish_8PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_FISH_8PTZ); }
    void on_btnPanorama_clicked() { SelectDisplayMode(FISHEYE_PTZ_PANORAMA); }
    void on_btnPr_3PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_PANORAMA_3PTZ); }
    void on_btnPr_4PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_PANORAMA_4PTZ); }
    void on_btnPr_8PTZ_clicked() { SelectDisplayMode(FISHEYE_PTZ_PANORAMA_8PTZ); }
    void SelectDisplayMode(int mode);
    void on_btnClose_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InitButtons();
    void RefreshMountButtons(int mount);
    void RefreshModeButtons(int mode);
    void ShowModesForMount(int mount);

    Ui::CFisheyeEx* ui;
    int m_mount = 0;
    int m_mode = 0;
    int m_styledMode = 0;
    QString m_title;
    // The mode buttons in the order of the modes 0, 2, 1, 4, 7, 3, 8, 9, 10,
    // 11, 12.
    QPushButton* m_modeButtons[11] = {};
    QPoint m_pressPoint;
    bool m_open = false;
    int m_pane = -1;
};
