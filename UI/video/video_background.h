#pragma once

// The pane's worker and its thread: every media call of a pane that may wait
// for a device runs here, one at a time in request order, so that the GUI
// thread never waits. The thread also owns the timer of the pane's
// per-window sequence, so that its timeouts are produced on this thread.

#include "app/client_types.h"
#include "service_manager.h"

#include <QObject>
#include <QThread>

class QTimer;

class VideoBackThread : public QThread
{
    Q_OBJECT

public:
    // sequence: the pane's per-window sequence (not owned; may be null). It
    // offers OnTimeout(), start_timer(int), stop_timer() and Stop().
    explicit VideoBackThread(QObject* sequence, QObject* parent = nullptr);

protected:
    void run() override;

private:
    QTimer* m_seqTimer = nullptr;
    QObject* m_sequence = nullptr;
};

class VideoBackground : public QObject
{
    Q_OBJECT

public:
    explicit VideoBackground(QObject* parent = nullptr);

signals:
    void finish_changestream(qint32 nStream);

public slots:
    void OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord,
                    bool bStopRecord, PLAY_TYPE_E enPlayType);
    void OnStopPlay(N_HWND pPlayWnd);
    void OnChangeStream(N_HWND pPlayWnd, qint32 nStream, bool bTip);
    // Hands a pane's event back to the library, on this worker's thread.
    void OnPlayEvent(N_HWND pPlayWnd, CEventBean event);
    void OnSetSync(bool bSync);

private:
    // Written and read on the worker thread only.
    bool m_sync = false;
};
