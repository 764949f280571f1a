#pragma once

// The floating PTZ panel that follows the selected pane of a screen: a
// frameless stay-on-top tool window titled after the pane ("Window%1"). The
// screen manager binds it to a pane and places it next to the pane; the PTZ
// controls themselves go into its content area.

#include "service_manager.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class VideoPtz : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPtz(QWidget* parent = nullptr);

    // Binds the panel to a pane; a channel without PTZ hides the panel.
    void SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd);
    void SetPtzModeBtnVisible(bool visible);

    // The operator asked for the panel (the manager sets and clears it; the
    // panel's close button clears it).
    bool IsOpen() const { return m_open; }
    void SetOpen(bool open) { m_open = open; }
    int PaneIndex() const { return m_paneIndex; }
    CHN_ID Channel() const { return m_chnId; }
    N_HWND Handle() const { return m_hWnd; }
    QString Title() const;
    // Where the PTZ controls are placed.
    QWidget* ContentArea() const { return m_content; }
    QPushButton* ModeButton() const { return m_modeBtn; }
    QPushButton* CloseButton() const { return m_closeBtn; }

signals:
    void ptzClosed();
    void sizeChanged();
    // true: the operator switched to the docked panel.
    void sigPtzSuspended(bool docked);
    void sigSet3DStatus(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnClose();

    QLabel* m_title = nullptr;
    QPushButton* m_modeBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QWidget* m_content = nullptr;
    bool m_open = false;
    int m_paneIndex = -1;
    CHN_ID m_chnId = -1;
    N_HWND m_hWnd = nullptr;
};
