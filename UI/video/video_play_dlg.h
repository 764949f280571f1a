#pragma once

// One video pane in a frameless dialog, for windows outside the screen
// managers that show one channel: the pane always fills the dialog.

#include "svc_beans_media.h"
#include "svc_types.h"

#include <QDialog>

class VideoPlay;

namespace Ui {
class VideoPlayDlg;
}

class VideoPlayDlg : public QDialog
{
    Q_OBJECT

public:
    // live: the pane plays live video (else recordings).
    explicit VideoPlayDlg(bool live, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    // Stops what plays and plays the channel's sub stream.
    void PlayLive(CHN_ID channel);
    void Stop();
    // Plays the channel's recordings of the list from start in the pane.
    void PlayRecord(CHN_ID channel, N_TIME_T start, N_TIME_T end,
                    const std::list<CRecordBean>& records);

    // Owners reach the pane for everything else.
    VideoPlay* GetVideoPlay() const { return m_pane; }

signals:
    // For owners to connect or relay; the dialog does not emit it itself.
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VideoPlay* m_pane = nullptr;
    Ui::VideoPlayDlg* ui;
};
