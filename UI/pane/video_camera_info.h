#pragma once

// The stream statistics window of one pane: frame rate, resolution, bit
// rate, video compression and packet loss, refreshed every two seconds
// while it is shown, with a button that counts the packet loss from 0
// again. The text helpers are shared with the pane's control bar.

#include "svc_types.h"

#include <QWidget>

class CustomComBtn;
class CustomMainBtn;
class QLabel;
class QTimer;
class WidgetTitle;

class VideoCameraInfo : public QWidget
{
    Q_OBJECT

public:
    explicit VideoCameraInfo(QWidget* parent = nullptr);
    ~VideoCameraInfo() override;

    // Binds the shown window to a pane and refreshes it; a hidden window
    // ignores the call. playStatus 0: the pane plays nothing.
    void ShowPaneInfo(CHN_ID channel, N_HWND handle, int paneIndex, int playStatus);

    // "MJPEG", "H.264", "H.265"; empty for other values.
    static QString GetEncodeTypeText(int type);
    // "%1kbps" up to 1000999 bits per second, else megabits with two
    // decimals and "Mbps".
    static QString BitRateText(int bitsPerSecond);
    // Hundredths of a percent as "12.34%"; "--" when negative (unknown).
    static QString PacketLossText(int hundredths);
    // The library's result; text is set only on success.
    static int GetResolutionText(N_HWND handle, QString& text);
    static int GetBitRateText(N_HWND handle, QString& text);

    QLabel* FrameRateLabel() const { return labFrameRate; }
    QLabel* ResolutionLabel() const { return labResolution; }
    QLabel* BitRateLabel() const { return labBitRate; }
    QLabel* EncodeLabel() const { return labEncForm; }
    QLabel* PacketLossLabel() const { return labPLR; }
    WidgetTitle* Title() const { return widgetTitle; }
    QTimer* RefreshTimer() const { return m_timer; }

public slots:
    void OnUpdateTimeout();
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();
    void closeWdtSlot();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WidgetTitle* widgetTitle = nullptr;
    QLabel* labFrameRate = nullptr;
    QLabel* labResolution = nullptr;
    QLabel* labBitRate = nullptr;
    QLabel* labEncForm = nullptr;
    QLabel* labPLR = nullptr;
    CustomMainBtn* btnResetPLR = nullptr;
    CustomComBtn* btnCloseDlg = nullptr;

    N_HWND m_handle = nullptr;
    CHN_ID m_channel = -1;
    int m_paneIndex = 0;
    int m_playStatus = 0;
    QTimer* m_timer = nullptr;
};
