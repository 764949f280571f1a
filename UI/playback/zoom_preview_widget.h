#pragma once

// A small floating window over the playback page's timeline that shows the
// still frame of a recording at the hovered time. It has a pane and engine
// of its own that mirror the channel and date of a page pane; it plays the
// asked time, pauses there, and only then shows itself.

#include "app/client_types.h"
#include "svc_beans_media.h"

#include <QTimer>
#include <QWidget>

class VideoPlay;

class ZoomPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSettleMs = 300;

    explicit ZoomPreviewWidget(QWidget* parent = nullptr);
    ~ZoomPreviewWidget() override;

    void SetPaneGeometry(int x, int y, int width, int height);
    // Mirrors the channel and date of a pane of the page for one source.
    void LoadSource(VideoPlay* source, int recordSource);
    // The frame at a time of the timeline.
    void PreviewAt(int time, int recordSource);
    // The frame at a time of a pane's slider.
    void PreviewSeek(int time);
    void PlayRecordFile(const CRecordBean& record);
    void SetKeepHidden(bool on) { m_keepHidden = on; }

    VideoPlay* Pane() const { return m_pane; }
    bool IsReady() const { return m_ready; }
    bool IsPending() const { return m_pending; }
    int LastTime() const { return m_lastTime; }
    int Source() const { return m_source; }
    CHN_ID Channel() const { return m_channel; }

public slots:
    void OnPlayBackFinish();
    void OnFinishSetPlayPos(N_TIME_T time);
    void OnTimeOut();
    // On every status refresh of the preview pane: the bare picture, no
    // bar, strips or slider over it.
    void VideoPlayDisSet();

private:
    VideoPlay* m_pane = nullptr;
    int m_lastTime = -1;
    int m_source = 0;
    CHN_ID m_channel = -1;
    bool m_ready = false;
    bool m_pending = false;
    QTimer m_timer;
    bool m_keepHidden = true;
    int m_lastCode = -1; // of the preview engine's last answer
};
