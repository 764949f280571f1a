#pragma once

// The screen manager of pages that play live video: picks the pane a new
// channel goes to, plays single channels, channel groups, saved views,
// sequence resources and channel lists, hands what it starts to the page's
// play history, and runs the default and custom view sequences.

#include "app/client_types.h"
#include "video/video_manager.h"
#include "video/view_sequences.h"

#include <QList>

#include <list>

class LiveVideoManager : public VideoManager
{
    Q_OBJECT

public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    // Number of panes, from 0, that play operations walk (64 by default).
    void SetPaneCount(int n) { m_paneCount = n; }
    int PaneCount() const { return m_paneCount; }
    // List position i plays in pane i; panes after the list stop. Channel
    // ids keep all 64 bits: the channel slot lives in the high half.
    void PlayChannelList(QList<CHN_ID>& channels);
    // Fills the panes of the last played default view with every camera.
    void PlayAllCameras(CViewBean& view);
    void StopViewSequences();
    void SetLiveWndTypeAll();

    bool IsViewSeqRunning() const;
    bool IsViewSeqPaused() const;
    void PauseResumeViewSeq();
    void NextViewSeqStep();
    void PrevViewSeqStep();

    DefaultVideoSeqDisplay* DefaultSequence() const { return m_defaultSeq; }
    CustomVideoSeqDisplay* CustomSequence() const { return m_customSeq; }

signals:
    void record_history(std::list<CHN_ID>& channels);
    void setCurPlayView(CViewBean view);

public slots:
    void OnPlayHistory(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int lStream, bool bStartRecord, bool bCloseRecord);
    void OnPlayGroup(std::list<CHN_ID>& oChnList);
    void OnPlayView(CViewBean& oBean);
    void OnPlayPatrol(COMMON_ID lPatrolId);
    void OnPlayDragVideoChn(int index, CHN_ID lChnId, bool flag);
    void OnPlayCustomViewSeq(QList<qint32>& views, int interval);
    void OnPlayDefaultViewSeq(CViewBean& view, int interval);
    void OnPlayCustomSeqView(CViewBean oViewBean);
    void OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels);
    void GetMultiSeqStatus(bool& running, bool& paused);
    void SetMultiSeqStatus(bool run, bool pause);
    void OnSelPaneByDev(DEV_ID lDevId);
    void slotSetSelPaneByChn(CHN_ID lChnId, int lStream);
    void ResetAfterCloseAll() override;
    // Also plays what is dropped on a pane: a channel, or a group's channels.
    void ConnectPane(int index) override;

private:
    void StopPaneSequence(int index);

    CustomVideoSeqDisplay* m_customSeq = nullptr;
    DefaultVideoSeqDisplay* m_defaultSeq = nullptr;
    int m_paneCount = kMaxPanes;
    int m_fillLimit = 0;
    int m_fillPos = 0;
};
