#pragma once

// The playback page's search: the channels ticked in the tree or the
// favourites (up to 16, the page's own first), the month marks of the
// calendars, and the search of the page's family for the channels, from
// the search button, a saved view or another page, one day per pane for
// recordings or over the time range.

#include "svc_beans_media.h"
#include "svc_beans_playback.h"
#include "svc_beans_view.h"
#include "svc_types.h"

#include <QDateTime>
#include <QList>
#include <QString>

class PlaybackContext;
struct PlaybackWidgets;

class PlaybackSearch
{
public:
    static constexpr int kWeekSeconds = 604800;

    explicit PlaybackSearch(PlaybackContext& page);

    // Empty when the range may be searched, else the text to show; limit
    // -1 means no upper bound.
    static QString CheckTimeRange(const QDateTime& start, const QDateTime& end, int limit);
    // The page's checked list after the panel sent incoming: at most 16, the
    // page's own first, topped up in the order of the new list. overflow is
    // set when more than 16 came.
    static QList<CHN_ID> MergeCheckedList(const QList<CHN_ID>& page, const QList<CHN_ID>& incoming,
                                          bool& overflow);

    const QList<CHN_ID>& CheckedChannels() const { return m_checked; }
    void ClearChecked() { m_checked.clear(); }
    // Takes the channels the panel sent; shows the limit when exceeded.
    void UpdateCheckedList(const QList<CHN_ID>& channels, bool fromFavourites = false);
    // The ticks of the tree or the favourites changed (recordings only).
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    // A channel clicked in smart search becomes the page's one channel.
    void GetSelSmartChn(CHN_ID channel);
    // The channel item current in the visible one of tree and favourites;
    // -1 when none.
    CHN_ID GetCurrentChannel() const;

    // "Search": the visible list's ticked channels, the current view, or in
    // smart search the current channel.
    void Search();
    void SearchView(CViewBean& view);
    // The channels (the first 16) from the first pane on.
    void PlayChannels(const QList<CHN_ID>& channels);
    // A day for the channels, one per pane from the selected one on.
    void SearchByDay(const QList<CHN_ID>& channels, uint mask);

    // The source mask month marks are asked with; 0 when the family has none.
    int MonthMarkMask() const;
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnPopCalendarDailyRec(QDate date);
    void OnRefreshDailyRecResult(CRecMonthResult& result);

private:
    QList<CHN_ID> GetSelIdList();
    // The page calendar's marks for the checked channels, or none.
    void RequestMonthMarks();
    void SearchTimeRange(const QList<CHN_ID>& channels);
    // The search of the page's family: a day per pane for recordings, else
    // the time range.
    void SearchChannels(const QList<CHN_ID>& channels);

    PlaybackContext& m_page;
    const PlaybackWidgets& m_w;
    QList<CHN_ID> m_checked;
    bool m_resettingChecks = false;
};
