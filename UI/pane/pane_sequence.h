#pragma once

// The views and sequences of a pane: the windows of a saved view (a channel
// or a sequence resource), the pane's own sequence of a sequence resource,
// and the retry of a view channel the library could not link yet.

#include "app/client_types.h"
#include "service_manager.h"

#include <QObject>

class PaneContext;
class VideoSeqDisplay;

class PaneSequence : public QObject
{
    Q_OBJECT

public:
    explicit PaneSequence(PaneContext& pane, QObject* parent = nullptr);

    N_HWND Handle() const;
    // The pane's sequence of a sequence resource, made on first use.
    VideoSeqDisplay* GetSeqDisplay();
    // The same, null while none was needed yet.
    VideoSeqDisplay* SeqDisplay() const { return m_seq; }
    // Ends a running sequence.
    void StopSequence();
    // A running sequence pauses, and a paused one goes on; either leaves a
    // sequence in the other state as it is.
    void PauseSequence();
    void ResumeSequence();
    // Runs the sequence resource in the pane.
    void PlayPatrol(COMMON_ID id);
    // One window of a view: a sequence resource (kind 1) runs in the pane; a
    // channel (kind 0) plays once the library has linked it, otherwise the
    // pane shows it offline (play state 1) and the idle tick retries it.
    void PlayViewRes(const CViewRes& res, PLAY_TYPE_E type);
    // What the pane shows, as a view window; res is left as it is when the
    // pane shows nothing.
    void GetViewRes(CViewRes& res) const;
    // Plays the offline view channel once the library can link it.
    void RetryOfflineChannel();
    // A saved view's channel that cannot play yet, named as offline.
    void SetOfflineViewRes(const CViewRes& res);

private:
    PaneContext& m_pane;
    VideoSeqDisplay* m_seq = nullptr; // made on first use
};
