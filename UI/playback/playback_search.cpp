// The playback page's search and the channels it searches.

#include "playback/playback_search.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "pane/video_playbackmgr.h"
#include "panels/view_panel.h"
#include "playback/playback_context.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_types.h"
#include "playback/playback_video_manager.h"
#include "timeline/playback_timeline_form.h"
#include "trees/collect_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "video/layout_manager.h"
#include "video/video_play.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/treemodel.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <algorithm>

namespace {

const char kPlaybackSearchLogSrc[] = "UI/playback_form";

} // namespace

// Both members are references, so the page and its widget set must outlive this object.
PlaybackSearch::PlaybackSearch(PlaybackContext& page)
    : m_page(page)
    , m_w(page.Widgets())
{}

// Reads the ticks from the visible list itself, not from m_checked, so it also serves the families
// whose tick changes OnChnCheckedChanged and OnColCheckedChanged ignore.
QList<CHN_ID> PlaybackSearch::GetSelIdList()
{
    QList<qint64> ids;
    if (m_w.stack->currentWidget() == m_w.collect)
        m_w.collect->GetCheckedChannels(ids, false);
    else
        m_w.chnPanel->GetCheckedChannels(ids, false);
    // Too many ticks shorten the search instead of refusing it: with the limit of 16, 18 ticked
    // channels give the message and the first 16 in the order the list reported them.
    if (ids.size() > kPlaybackMaxChannels) {
        m_page.ShowInfo(QCoreApplication::translate(
                            "PlayBackForm", "Up to %1 video channels are allowed at a time.")
                            .arg(kPlaybackMaxChannels));
        ids = ids.mid(0, kPlaybackMaxChannels);
    }
    return ids;
}

void PlaybackSearch::UpdateCheckedList(const QList<CHN_ID>& channels, bool fromFavourites)
{
    // Putting the tree's marks back reports each change of them here again,
    // first with none checked: those reports are ours, not the user's.
    if (m_resettingChecks)
        return;
    bool overflow = false;
    const QList<CHN_ID> merged = MergeCheckedList(m_checked, channels, overflow);
    // An overflow goes on even when the merged list equals m_checked, because the panel still
    // shows the tick beyond the limit and has to be put back. Without overflow an unchanged list
    // ends here, which saves a new request for month marks.
    if (!overflow && merged == m_checked)
        return;
    m_checked = merged;
    if (overflow) {
        m_page.ShowInfo(QCoreApplication::translate(
                            "PlayBackForm", "Up to %1 video channels are allowed at a time.")
                            .arg(kPlaybackMaxChannels));
        // The flag covers just the clearing and re-ticking below. It drops back at the end of this
        // block, so later changes by the user are taken again.
        const QScopedValueRollback<bool> resetting(m_resettingChecks, true);
        // Only the list that reported the change is corrected; the other one keeps its ticks.
        if (fromFavourites) {
            m_w.collect->ClearChecked();
            m_w.collect->SetCheckedItems(merged, TREE_NODE_CHANNEL);
        } else {
            m_w.chnPanel->ClearChecked();
            m_w.chnPanel->SetCheckedItems(merged, TREE_NODE_CHANNEL);
        }
    }
    RequestMonthMarks();
}

// An empty checked list clears the marks without asking the service. A family whose mask is 0
// sends nothing and leaves the marks as they are.
void PlaybackSearch::RequestMonthMarks()
{
    if (m_checked.isEmpty()) {
        m_w.calendar->ClearRecordMarks();
    } else if (MonthMarkMask() != 0) {
        int year = 0;
        int month = 0;
        m_w.calendar->GetYearMonth(year, month);
        OnCalendarCurrentPageChanged(year, month);
    }
}

void PlaybackSearch::GetSelSmartChn(CHN_ID channel)
{
    if (m_page.Family() != PlaybackFamily::SMART)
        return;
    // The list holds one channel at most here. A channel of 0 or less leaves it empty, and
    // RequestMonthMarks then clears the calendar.
    m_checked.clear();
    if (channel > 0)
        m_checked << channel;
    RequestMonthMarks();
}

// Takes the current item, which need not be ticked; Search relies on this for smart search.
CHN_ID PlaybackSearch::GetCurrentChannel() const
{
    if (m_w.stack->currentWidget() == m_w.collect)
        return m_w.collect->GetCurrentItemId(TREE_NODE_CHANNEL);
    return m_w.chnPanel->GetCurrentItemId(TREE_NODE_CHANNEL);
}

// In families searched over a time range m_checked is left alone, since they have no month marks;
// Search reads their ticks through GetSelIdList.
void PlaybackSearch::OnChnCheckedChanged()
{
    if (m_page.Family() != PlaybackFamily::NORMAL && m_page.Family() != PlaybackFamily::LOCAL)
        return;
    QList<qint64> ids;
    m_w.chnPanel->GetCheckedChannels(ids, false);
    UpdateCheckedList(ids, false);
}

void PlaybackSearch::OnColCheckedChanged()
{
    if (m_page.Family() != PlaybackFamily::NORMAL && m_page.Family() != PlaybackFamily::LOCAL)
        return;
    QList<CHN_ID> ids;
    m_w.collect->GetCheckedChannels(ids, false);
    UpdateCheckedList(ids, true);
}

// Prepares the panes before searching: the layout follows the view for recordings, everything
// playing is closed, and pane 0 is selected because SearchByDay fills panes from the selected one
// on.
void PlaybackSearch::SearchView(CViewBean& view)
{
    if (m_page.Family() == PlaybackFamily::NORMAL || m_page.Family() == PlaybackFamily::LOCAL)
        m_w.video->SetPaneLayout(view.layout);
    m_page.CloseAll();
    if (m_w.video->GetSelPane() != 0)
        m_w.video->SetSelPane(0);
    // The view's window count and the channel limit both bound the list: 9 windows take at most 9
    // channels, 25 windows take at most 16.
    const int windows = std::min(CCommonUtil::GetWndCountByViewLayout(view.layout),
                                 int(kPlaybackMaxChannels));
    QList<CHN_ID> channels;
    for (auto it = view.resources.cbegin(); it != view.resources.cend(); ++it) {
        if (channels.size() >= windows)
            break;
        // Positions in the list become pane positions. With channels 5, 6 and 7 of which 6 is not
        // linked, the list is 5, 0, 7; SearchByDay then leaves the second pane empty and 7 stays
        // in the third.
        long long channel = it->second.chnId;
        const bool linked = CServiceManager::GetInstance()->ViewCheckLinkChannel(
                                false, it->second.regCode, channel)
                            == 1;
        // An unlinked window keeps its place with channel 0.
        channels << (linked ? channel : CHN_ID(0));
    }
    SearchChannels(channels);
}

// Unlike SearchView, this keeps the layout and does not close all panes first; for recordings
// SearchByDay resets just the panes it fills. An empty list changes nothing, not even the selected
// pane.
void PlaybackSearch::PlayChannels(const QList<CHN_ID>& channels)
{
    if (channels.isEmpty())
        return;
    if (m_w.video->GetSelPane() != 0)
        m_w.video->SetSelPane(0);
    SearchChannels(channels.mid(0, kPlaybackMaxChannels));
}

void PlaybackSearch::SearchChannels(const QList<CHN_ID>& channels)
{
    switch (m_page.Family()) {
    case PlaybackFamily::NORMAL: SearchByDay(channels, RECORD_SRC_DEVICE); break;
    case PlaybackFamily::LOCAL: SearchByDay(channels, RECORD_SRC_LOCAL); break;
    case PlaybackFamily::TAGS:
    case PlaybackFamily::LOCKS:
    case PlaybackFamily::EVENT:
    case PlaybackFamily::PICTURES:
    case PlaybackFamily::VCA: SearchTimeRange(channels); break;
    // Smart search has no case of its own: outside the view branch, Search hands its channel to
    // StartSmartSearch before getting here.
    default:
        UiLog(3, kPlaybackSearchLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(m_page.Family()));
        break;
    }
}

void PlaybackSearch::Search()
{
    // The view list is tested before the family, so a visible view list decides what is searched
    // in every family.
    if (m_w.stack->currentWidget() == m_w.viewPanel) {
        const int id = m_w.viewPanel->GetCurrentViewId();
        CViewBean view;
        // The view is used only after ViewGetElement returned 0; no selection (-1) and a failed
        // lookup end in the same message.
        if (id != -1 && CServiceManager::GetInstance()->ViewGetElement(id, view) == 0)
            SearchView(view);
        else
            m_page.ShowInfo(QCoreApplication::translate("PlayBackForm", "Please select a view."));
        return;
    }
    if (m_page.Family() == PlaybackFamily::SMART) {
        const CHN_ID channel = GetCurrentChannel();
        if (channel <= 0) {
            m_page.ShowInfo(
                QCoreApplication::translate("PlayBackForm", "Please select video channels."));
            return;
        }
        m_page.StartSmartSearch(channel);
        m_w.ctrl->SetSmartEditChecked(true);
        return;
    }
    const QList<CHN_ID> channels = GetSelIdList();
    if (channels.isEmpty()) {
        m_page.ShowInfo(
            QCoreApplication::translate("PlayBackForm", "Please select video channels."));
        return;
    }
    SearchChannels(channels);
}

// Channel i goes to pane first + i: with pane 4 selected, three channels use panes 4, 5 and 6.
// Channels that would fall past the last pane are dropped.
void PlaybackSearch::SearchByDay(const QList<CHN_ID>& channels, uint mask)
{
    if (!m_page.SelectedPaneValid())
        return;
    const int first = m_w.video->GetSelPane();
    const QDate date = m_w.calendar->GetSelectedDate();
    m_w.timeline->SetDate(date);
    m_page.SetPageDate(date);
    const int type = PlaybackRecordTypeOf(m_w.type->CurrentCode());
    // Starting one below the first pane means "none used yet". If no pane is handled from pane 0
    // on, last stays -1 and the layout is not touched.
    int last = first - 1;
    for (int i = 0; i < channels.size() && first + i < kPlaybackPanes; ++i) {
        const int pane = first + i;
        VideoPlay* p = m_w.video->Pane(pane);
        VideoPlaybackMgr* e = m_page.Engine(pane);
        if (!p || !e)
            continue;
        // The old playback is stopped and closed before the pane gets its new date, and this also
        // happens for a pane that then stays empty.
        p->StopPlay();
        e->ClosePlayback();
        e->SetDate(date);
        e->SetSync(m_page.IsSync());
        // Counted before the channel is checked, so that an empty view window at the end still
        // gets its place in the layout.
        last = pane;
        // A view window whose channel is not linked keeps its pane empty.
        if (channels.at(i) <= 0)
            continue;
        // In synchronous mode the panes only search; playing waits for a time picked on the
        // timeline, which arrives through PlaybackSyncBar::OnPlaySyncRecord.
        if (m_page.IsSync())
            e->SearchRecord(channels.at(i), mask, type, date);
        else
            e->SearchAndPlay(channels.at(i), mask, type, date);
        last = pane;
    }
    m_w.calendar->ClearRecordMarks();
    // The layout only grows: with last at 6 at least 7 panes must show, while a larger layout
    // stays as it is.
    if (last >= 0 && LayoutManager::paneCountOf(m_w.video->Layout()) < last + 1)
        m_w.video->SetLayoutByPaneCount(last + 1);
    // m_resettingChecks is not raised here, so a report of this unticking counts as a real change
    // of m_checked.
    m_w.chnPanel->ClearChecked();
    m_w.collect->ClearChecked();
}

// One engine, that of pane 0, runs a single search for all channels together, in contrast to the
// pane per channel of SearchByDay.
void PlaybackSearch::SearchTimeRange(const QList<CHN_ID>& channels)
{
    const QDateTime start = m_w.startEdit->dateTime();
    const QDateTime end = m_w.endEdit->dateTime();
    // Pictures pass -1 and may span any length; the other families are held to 604800 seconds,
    // which is 7 days.
    const QString refused = CheckTimeRange(
        start, end,
        m_page.Family() == PlaybackFamily::PICTURES ? -1 : PlaybackSearch::kWeekSeconds);
    if (!refused.isEmpty()) {
        m_page.ShowInfo(refused);
        return;
    }
    // Panes are closed only once the range is accepted, so a refused range does not interrupt what
    // is playing.
    m_page.CloseAll();
    VideoPlaybackMgr* e = m_page.Engine(0);
    switch (m_page.Family()) {
    case PlaybackFamily::TAGS: e->SearchTagsOfChannels(channels, 1, start, end, QString()); break;
    case PlaybackFamily::LOCKS: e->SearchLocksOfChannels(channels, 1, start, end); break;
    case PlaybackFamily::EVENT:
    case PlaybackFamily::VCA:
        e->SearchAlarmRecords(channels, RECORD_SRC_DEVICE,
                              PlaybackRecordTypeOf(m_w.type->CurrentCode()), start, end);
        break;
    case PlaybackFamily::PICTURES: e->SearchPictures(channels, start, end); break;
    default: break;
    }
    m_w.chnPanel->SetSearchedChannels(channels);
    m_w.chnPanel->RefreshTreeLater();
    m_w.chnPanel->ClearChecked();
    m_w.collect->ClearChecked();
}

// Both calendar handlers treat 0 as "do not ask". Smart search shares the device mask with normal
// playback.
int PlaybackSearch::MonthMarkMask() const
{
    if (m_page.Family() == PlaybackFamily::LOCAL)
        return RECORD_SRC_LOCAL;
    if (m_page.Family() == PlaybackFamily::NORMAL || m_page.Family() == PlaybackFamily::SMART)
        return RECORD_SRC_DEVICE;
    return 0;
}

void PlaybackSearch::OnCalendarCurrentPageChanged(int year, int month)
{
    const int mask = MonthMarkMask();
    if (mask == 0 || !m_page.Engine(0))
        return;
    CRecMonthInfo info;
    info.nYear = year;
    info.nMonth = month;
    // This number tells OnRefreshDailyRecResult where the answer belongs: 0 for the page's
    // calendar, 1 for the timeline's.
    info.lRequester = 0;
    info.chnIds.assign(m_checked.cbegin(), m_checked.cend());
    m_page.Engine(0)->SearchRecDailyStatus(uint(mask), info);
}

void PlaybackSearch::OnPopCalendarDailyRec(QDate date)
{
    const int sel = m_w.video->GetSelPane();
    if (sel < 0 || sel >= kPlaybackPanes || !m_page.Engine(sel)) {
        UiLog(4, kPlaybackSearchLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    const int mask = MonthMarkMask();
    // The marks concern the selected pane's channel, but the request goes out through the engine
    // of pane 0, so both engines must exist.
    const CHN_ID channel = m_page.Engine(sel)->Channel();
    if (mask == 0 || channel <= 0 || !m_page.Engine(0))
        return;
    CRecMonthInfo info;
    info.nYear = date.year();
    info.nMonth = date.month();
    info.lRequester = 1;
    info.chnIds.push_back(channel);
    m_page.Engine(0)->SearchRecDailyStatus(uint(mask), info);
}

// A result with any other requester number is ignored.
void PlaybackSearch::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    if (result.lRequester == 1)
        m_w.timeline->Calendar()->SetRecordMarks(result);
    else if (result.lRequester == 0)
        m_w.calendar->SetRecordMarks(result);
}

QList<CHN_ID> PlaybackSearch::MergeCheckedList(const QList<CHN_ID>& page,
                                               const QList<CHN_ID>& incoming, bool& overflow)
{
    // Within the limit the incoming list simply replaces the page's, which is how unticked
    // channels disappear.
    overflow = incoming.size() > kPlaybackMaxChannels;
    if (!overflow)
        return incoming;
    // With 1 to 15 on the page and 1 to 17 incoming, the page's 15 stay, 16 fills the last place
    // and 17 is dropped. Channels already listed are skipped, so none appears twice.
    QList<CHN_ID> merged = page.mid(0, kPlaybackMaxChannels);
    for (CHN_ID c : incoming) {
        if (merged.size() >= kPlaybackMaxChannels)
            break;
        if (!merged.contains(c))
            merged << c;
    }
    return merged;
}

// Equal times are refused like reversed ones. The upper bound is inclusive: with a limit of
// 604800, exactly that many seconds pass and one more is refused. The second text speaks of a week
// whatever limit was passed.
QString PlaybackSearch::CheckTimeRange(const QDateTime& start, const QDateTime& end, int limit)
{
    if (start >= end)
        return QCoreApplication::translate("PlayBackForm",
                                           "The start time should be earlier than the end time.");
    if (limit != -1 && end > start.addSecs(limit))
        return QCoreApplication::translate("PlayBackForm",
                                           "The search time should not exceed one week.");
    return QString();
}
