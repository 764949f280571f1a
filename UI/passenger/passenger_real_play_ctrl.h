#pragma once

#include <QWidget>

class PlayCtrlLayout;
class VideoCtrlPanelBtn;

// The bar under the real-time tab's video: layout chooser, close all and full
// screen. It decides nothing: the tab connects its signals and the chooser's
// choice to its screen, and tells it the full-screen state to show.
class PassengerRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    ~PassengerRealPlayCtrl() override;

    void SetFullScreenState(bool on);

    PlayCtrlLayout* LayoutChooser() const { return m_layout; }
    VideoCtrlPanelBtn* LayoutButton() const { return m_btnLayout; }
    VideoCtrlPanelBtn* CloseAllButton() const { return m_btnCloseAll; }
    VideoCtrlPanelBtn* FullScreenButton() const { return m_btnFullScreen; }

signals:
    void sig_closeall();
    void sig_fullscreen();

public slots:
    void OnBtnLayoutClicked();

private:
    void SetFullScreenTip(bool on);

    PlayCtrlLayout* m_layout = nullptr;
    VideoCtrlPanelBtn* m_btnLayout = nullptr;
    VideoCtrlPanelBtn* m_btnCloseAll = nullptr;
    VideoCtrlPanelBtn* m_btnFullScreen = nullptr;
};
