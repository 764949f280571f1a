#pragma once

// The screen manager of pages that play live video: picks the pane a new
// channel goes to, plays single channels, channel groups and channel lists,
// and hands what it starts to the page's play history.

#include "app/client_types.h"
#include "video/video_manager.h"

#include <QList>

#include <list>

class LiveVideoManager : public VideoManager
{
    Q_OBJECT

public:
    explicit LiveVideoManager(QWidget* parent = nullptr);

    // Number of panes, from 0, that play operations walk (64 by default).
    void SetPaneCount(int n) { m_paneCount = n; }
    int PaneCount() const { return m_paneCount; }
    // List position i plays in pane i; panes after the list stop. Channel
    // ids keep all 64 bits: the channel slot lives in the high half.
    void PlayChannelList(QList<CHN_ID>& channels);

signals:
    void record_history(std::list<CHN_ID>& channels);

public slots:
    void OnPlayHistory(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int lStream, bool bStartRecord, bool bCloseRecord);
    void OnPlayGroup(std::list<CHN_ID>& oChnList);
    void OnPlayDragVideoChn(int index, CHN_ID lChnId, bool flag);
    void OnSelPaneByDev(DEV_ID lDevId);
    void slotSetSelPaneByChn(CHN_ID lChnId, int lStream);
    void ResetAfterCloseAll() override;

private:
    int m_paneCount = kMaxPanes;
};
