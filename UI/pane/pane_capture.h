#pragma once

// Snapshots, local and central recordings and clips of a pane.

#include "app/client_types.h"

#include <QObject>
#include <QString>
#include <QTime>

class ActionManager;
class PaneContext;
class VideoPlayCtrl;
struct PaneTools;
class ClockTimer;
class QTimer;

class PaneCapture : public QObject
{
    Q_OBJECT

public:
    // Connects the bar's snapshot and recording buttons and the context
    // actions, where the context has them.
    explicit PaneCapture(PaneContext& pane, QObject* parent = nullptr);
    // The pane's control bar, once made, to what its buttons ask for.
    void ConnectBar(VideoPlayCtrl& ctrl);
    // The pane's context-menu actions, once made, to what they ask for.
    void ConnectActions(ActionManager& actions);

    // The review flag of the pane's snapshots, for a review of all panes run
    // by the screen manager.
    void SetSnapReview(bool on) { m_snapReview = on; }
    // A snapshot of the shown picture; its path, empty on failure.
    QString SnapshotPath();
    // The recording clock's text ("hh:mm:ss").
    QString RecordingClockText() const;

    // The library's word on the pane's recordings and snapshots.
    void OnRecordingFinished(const QString& path);
    void OnRecordingState(long long result, long long silent);
    void OnCentralRecordStopped();
    // The library asks for a picture of a handle.
    void OnSnapshotRequested(long long handle);

signals:
    void snap_finished(QString& path);
    void snap_all();
    // Start (true) or end (false) of a clip span in the pane with this index.
    void record_cut(bool cutting, int paneIndex);

public slots:
    void onClickSnap();
    void onClickContinuousSnap();
    void Snap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void onClickRec(bool checked);
    void OnRec();
    // Starts or stops central recording by the status record.
    void OnManualRec();
    // The clip button: starts or ends marking a clip of the playing recording.
    void onClickCut(bool checked);
    // The context menu's clip actions: the opposite of what the pane does.
    void OnCut();
    // One second more on the recording clock.
    void Ondisplay();

private:
    const PaneTools& Tools() const;
    bool CanSnapshot() const;
    // Runs the Manual Snapshot dialog around the snapshot action; record 2
    // holds format 0 while it runs.
    void RunManualSnap(void (PaneCapture::*start)());
    // The success pop-up of a snapshot; "$" gets a blank before it.
    void AnnounceSnapshot(const QString& path);
    // The recording clock in the status strip, as "hh:mm:ss".
    void ShowRecordingClock();

    PaneContext& m_pane;
    QTimer* m_recTimer = nullptr;
    QTime m_recClock{0, 0, 0, 0};
    // Snapshots: the continuous series and the manual review.
    ClockTimer* m_conSnapTimer = nullptr;
    int m_snapTaken = 0;
    int m_snapTarget = 0;
    int m_snapInterval = 0;
    bool m_snapReview = false;
};
