#pragma once

// The card feed of the face live page: which records each of its four card
// lists holds (the snapshot strip, the combined alarm column, and the match
// and not-match columns), kept to the 20 newest, and when and how the cards
// on show follow them. Captures come faster than cards can be made: the
// cards follow at most once a refresh, a refresh makes a few new cards and
// fills the rows on show again for the rest, and the pictures are decoded off
// the GUI thread. The feed holds no widget: what shows the cards is a Cards
// of the page (list widgets) or of a test.

#include "svc_beans_face.h"
#include "svc_clock.h"
#include "svc_sys_config.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QThreadPool>

class ClockTimer;

class FaceCardFeed : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = 20;
    // The cards follow the captures that events bring at most this often
    // (on the library's clock): a flood makes the latest cards once a
    // refresh, not a card a capture.
    static constexpr int kCardsRefreshMs = 250;
    // New cards a refresh makes at most (the rows on show are filled again
    // whatever their number): a list's first flood fills it over a few
    // refreshes.
    static constexpr int kNewCardsPerRefresh = 6;

    enum List { Snaps, All, Match, NoMatch };
    Q_ENUM(List)
    static constexpr int kLists = 4;

    // The pictures of a card, decoded at the live cards' size; the bytes are
    // kept with them, so that the key (where the bytes are) stays theirs.
    struct Pictures
    {
        QByteArray faceBytes;
        QByteArray libraryBytes;
        bool library = false;
        QImage face;
        QImage libraryFace;
    };

    // What shows the cards of the four lists, row 0 at the top.
    class Cards
    {
    public:
        virtual ~Cards() = default;
        virtual int Count(List list) const = 0;
        virtual const CFaceRecordLogInfo& RecordAt(List list, int row) const = 0;
        // A new card at row.
        virtual void Insert(List list, int row, const CFaceRecordLogInfo& record,
                            const Pictures& pictures) = 0;
        // The card at row filled again for a record laid out as its own;
        // false when the row has no card to fill.
        virtual bool Refill(List list, int row, const CFaceRecordLogInfo& record,
                            const Pictures& pictures) = 0;
        virtual void Remove(List list, int row) = 0;
        virtual void Clear(List list) = 0;
        // Around each change of a list's cards.
        virtual void BeginShow(List) {}
        virtual void EndShow(List, bool /*changed*/) {}
    };

    explicit FaceCardFeed(Cards* cards, QObject* parent = nullptr);
    ~FaceCardFeed() override;

    // A record into the lists (the oldest past kMaxCards dropped); the lists
    // whose cards it changes are marked for the next refresh.
    void Take(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
    // The event path: a refresh of the marked lists once the last one is
    // kCardsRefreshMs old, their pictures decoded on the feed's pool.
    void Schedule();
    // The marked lists' cards made now, pictures not decoded yet decoded here.
    void ShowMarked();
    // A new session: every list empty, both alarm kinds shown.
    void Reset();

    // What the alarm lists hold. Comparison mode: match and not-match
    // records, in their columns or merged by time; otherwise the abnormal
    // records in the combined column.
    void SetComparisonMode(bool comparison);
    bool ComparisonMode() const { return m_comparison; }
    // The alarm kinds shown; the lists follow with ShowKinds().
    void SetKinds(bool match, bool noMatch);
    void ShowKinds();
    // 1: only the cameras playing live; the lists follow at once.
    void SetCameraFilter(int value);
    void SetLiveChannels(const QList<qint64>& channels) { m_liveChannels = channels; }
    bool IsLive(const CFaceRecordLogInfo& record) const;
    // The alarm list on show, -1 when no kind is shown.
    int VisibleAlarmList() const;

    // Oldest first.
    const QList<CFaceRecordLogInfo>& Records(List list) const;
    const QList<CFaceRecordLogInfo>& MatchRecords() const { return m_match; }

    // Whether a record is abnormal by the epidemic-control settings: for the
    // alarm cards and counters a temperature must be above the threshold,
    // for pop-ups and mails at or above it.
    static bool IsAbnormal(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                           bool atThreshold);
    // Pictures decoded and kept for the cards on show.
    int PicturesKept() const { return m_pictures.size(); }
    bool IsDecoding() const { return m_decoding; }

signals:
    // A list's cards were made to show its records.
    void shown(FaceCardFeed::List list);
    // A refresh that decoded pictures finished.
    void refreshed();

private:
    using PictureKey = QPair<const char*, const char*>;
    static PictureKey PictureKeyOf(const CFaceRecordLogInfo& record);
    static Pictures PicturesToDecode(const CFaceRecordLogInfo& record);
    static void Decode(Pictures& pictures);
    const Pictures& PicturesOf(const CFaceRecordLogInfo& record);

    QList<CFaceRecordLogInfo>& RecordsOf(List list);
    // Whether the camera filter lets a record's alarm card show.
    bool Passes(const CFaceRecordLogInfo& record) const;
    // The combined column made of the abnormal records that pass.
    void CombineAbnormal();
    void PlaceAlarm(const CFaceRecordLogInfo& record);
    void Mark(List list);
    void Empty(List list);
    void Rebuild(List list);
    void MergeCombined();
    void StartRefresh();
    void KeepShownPictures();
    // The cards of list made to show records (oldest first) newest at the
    // top: a card whose record stays keeps its row, newer ones come on top,
    // and where most rows change the rows are filled again in place. At most
    // newCards new cards (-1: any number); false when the list needs more.
    bool ShowCards(List list, const QList<CFaceRecordLogInfo>& records, int newCards = -1);
    // How many of target (newest first) come above the rows on show, which
    // show the rest; -1 when the rows on show are not target's older ones.
    int NewerOnTop(List list, const QList<const CFaceRecordLogInfo*>& target) const;
    // The rows on show filled again for target, row by row; whether any
    // changed.
    bool RefillRows(List list, const QList<const CFaceRecordLogInfo*>& target);

    Cards* m_cards;
    QList<CFaceRecordLogInfo> m_match;
    QList<CFaceRecordLogInfo> m_noMatch;
    QList<CFaceRecordLogInfo> m_shownMatch;
    QList<CFaceRecordLogInfo> m_shownNoMatch;
    QList<CFaceRecordLogInfo> m_abnormal;
    QList<CFaceRecordLogInfo> m_snaps;
    QList<CFaceRecordLogInfo> m_combined;
    QList<qint64> m_liveChannels;
    bool m_comparison = true;
    bool m_showMatch = true;
    bool m_showNoMatch = true;
    int m_cameraFilter = 0;

    // The lists whose cards no longer show their records.
    QList<List> m_marked;
    // Counts the changes made to each list's cards outside a refresh: a
    // refresh whose pictures were decoding meanwhile leaves those lists alone.
    unsigned m_changed[kLists] = {};
    QHash<PictureKey, Pictures> m_pictures;
    ClockTimer* m_timer = nullptr;
    SvcClock::TimePoint m_shownAt{};
    bool m_everShown = false;
    bool m_decoding = false;
    // Its destruction waits for a decoding under way, which holds only
    // copies.
    QThreadPool m_decoders;
};
