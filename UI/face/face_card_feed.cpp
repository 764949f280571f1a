#include "face/face_card_feed.h"

#include "common/clock_timer.h"
#include "face/face_record_text.h"
#include "face/face_snap_info_wdt.h"

#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrentRun>

#include <chrono>
#include <memory>

namespace {

void faceFeedAppendCapped(QList<CFaceRecordLogInfo>& list, const CFaceRecordLogInfo& record)
{
    list.append(record);
    while (list.size() > FaceCardFeed::kMaxCards)
        list.removeFirst();
}

// Whether two records give the same card.
bool faceFeedSameCard(const CFaceRecordLogInfo& a, const CFaceRecordLogInfo& b)
{
    return a.id == b.id && a.kind == b.kind && a.snapFlag == b.snapFlag && a.chnId == b.chnId
           && a.time == b.time && a.chnName == b.chnName && a.temperature == b.temperature
           && a.mask == b.mask && a.similarity == b.similarity && a.match == b.match
           && a.snapshot == b.snapshot && a.person == b.person;
}

// The cards a record's card can be filled again from: those laid out the same
// way. 0: a card that shows nothing of such a record, which is only ever new.
int faceFeedCardShape(const CFaceRecordLogInfo& record)
{
    if (record.snapFlag)
        return 1;
    if (record.kind == FaceRecordText::kMatchAlarm)
        return 2;
    if (record.kind == FaceRecordText::kNotMatchAlarm
        || record.kind == FaceRecordText::kNotMatchNoName)
        return 3;
    return 0;
}

} // namespace

FaceCardFeed::FaceCardFeed(Cards* cards, QObject* parent)
    : QObject(parent)
    , m_cards(cards)
    , m_timer(new ClockTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &ClockTimer::timeout, this, &FaceCardFeed::StartRefresh);
    // One picture at a time is all a refresh needs; the pool's thread stays
    // for the next refresh of a flood.
    m_decoders.setMaxThreadCount(1);
    m_decoders.setExpiryTimeout(10000);
}

FaceCardFeed::~FaceCardFeed() = default;

bool FaceCardFeed::IsAbnormal(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                              bool atThreshold)
{
    if (prevention.maskDetection == 1 && record.mask == 1)
        return true;
    if (prevention.temperatureDetection != 1)
        return false;
    const float threshold = FaceRecordText::ThresholdCelsius(prevention);
    return atThreshold ? record.temperature >= threshold : record.temperature > threshold;
}

bool FaceCardFeed::IsLive(const CFaceRecordLogInfo& record) const
{
    return m_liveChannels.contains(record.chnId);
}

const QList<CFaceRecordLogInfo>& FaceCardFeed::Records(List list) const
{
    return const_cast<FaceCardFeed*>(this)->RecordsOf(list);
}

QList<CFaceRecordLogInfo>& FaceCardFeed::RecordsOf(List list)
{
    switch (list) {
    case Snaps: return m_snaps;
    case Match: return m_shownMatch;
    case NoMatch: return m_shownNoMatch;
    case All: break;
    }
    return m_combined;
}

// --- records --------------------------------------------------------------------

void FaceCardFeed::Take(const CFaceRecordLogInfo& record, const CPreventionParam& prevention)
{
    if (!m_comparison) {
        if (IsAbnormal(record, prevention, false)) {
            faceFeedAppendCapped(m_abnormal, record);
            PlaceAlarm(record);
        }
    } else if (record.kind == 0 || record.kind == 1) {
        const bool match = record.kind == 0;
        faceFeedAppendCapped(match ? m_match : m_noMatch, record);
        if (Passes(record)) {
            faceFeedAppendCapped(match ? m_shownMatch : m_shownNoMatch, record);
            PlaceAlarm(record);
        }
    }
    if (record.snapFlag != 0) {
        faceFeedAppendCapped(m_snaps, record);
        Mark(Snaps);
    }
}

void FaceCardFeed::PlaceAlarm(const CFaceRecordLogInfo& record)
{
    if (!m_comparison) {
        if (!Passes(record))
            return;
        CFaceRecordLogInfo alarm = record;
        alarm.snapFlag = 0;
        faceFeedAppendCapped(m_combined, alarm);
        Mark(All);
        return;
    }
    const bool match = record.kind == 0;
    const bool mine = match ? m_showMatch : m_showNoMatch;
    const bool other = match ? m_showNoMatch : m_showMatch;
    if (mine && other) {
        MergeCombined();
        Mark(All);
    } else if (mine) {
        Mark(match ? Match : NoMatch);
    } else if (!other) {
        Empty(All);
    }
}

void FaceCardFeed::MergeCombined()
{
    m_combined.clear();
    int m = m_shownMatch.size() - 1;
    int n = m_shownNoMatch.size() - 1;
    while (m_combined.size() < kMaxCards && (m >= 0 || n >= 0)) {
        // On equal times the not-match record goes first.
        const bool takeMatch = n < 0 || (m >= 0 && m_shownMatch[m].time > m_shownNoMatch[n].time);
        m_combined.prepend(takeMatch ? m_shownMatch[m--] : m_shownNoMatch[n--]);
    }
}

void FaceCardFeed::Reset()
{
    for (QList<CFaceRecordLogInfo>* l :
         {&m_match, &m_noMatch, &m_shownMatch, &m_shownNoMatch, &m_abnormal, &m_snaps, &m_combined})
        l->clear();
    for (List l : {Snaps, All, Match, NoMatch})
        Empty(l);
    m_marked.clear();
    m_showMatch = m_showNoMatch = true;
}

int FaceCardFeed::VisibleAlarmList() const
{
    if (!m_comparison || (m_showMatch && m_showNoMatch))
        return All;
    if (m_showMatch)
        return Match;
    if (m_showNoMatch)
        return NoMatch;
    return -1;
}

void FaceCardFeed::SetKinds(bool match, bool noMatch)
{
    m_showMatch = match;
    m_showNoMatch = noMatch;
}

void FaceCardFeed::ShowKinds()
{
    const int shown = VisibleAlarmList();
    if (shown < 0) {
        Empty(All);
        return;
    }
    if (shown == All)
        MergeCombined();
    Rebuild(List(shown));
}

bool FaceCardFeed::Passes(const CFaceRecordLogInfo& record) const
{
    return m_cameraFilter != 1 || IsLive(record);
}

void FaceCardFeed::CombineAbnormal()
{
    m_combined.clear();
    for (CFaceRecordLogInfo r : qAsConst(m_abnormal)) {
        r.snapFlag = 0;
        if (Passes(r))
            m_combined.append(r);
    }
}

void FaceCardFeed::SetComparisonMode(bool comparison)
{
    m_comparison = comparison;
    Empty(All);
    if (!comparison) {
        CombineAbnormal();
    } else {
        m_showMatch = m_showNoMatch = true;
        MergeCombined();
        for (int i = m_combined.size() - 1; i >= 0; --i)
            if (!Passes(m_combined[i]))
                m_combined.removeAt(i);
    }
    Rebuild(All);
}

void FaceCardFeed::SetCameraFilter(int value)
{
    if (m_cameraFilter == 0 && value == 0)
        return;
    m_cameraFilter = value;
    if (!m_comparison) {
        CombineAbnormal();
        Rebuild(All);
        return;
    }
    m_shownMatch.clear();
    m_shownNoMatch.clear();
    for (const CFaceRecordLogInfo& r : qAsConst(m_match))
        if (Passes(r))
            m_shownMatch.append(r);
    for (const CFaceRecordLogInfo& r : qAsConst(m_noMatch))
        if (Passes(r))
            m_shownNoMatch.append(r);
    ShowKinds();
}

void FaceCardFeed::Mark(List list)
{
    if (!m_marked.contains(list))
        m_marked.append(list);
}

void FaceCardFeed::Empty(List list)
{
    // An empty list stays so until it is filled again as a whole.
    m_marked.removeAll(list);
    m_cards->Clear(list);
    ++m_changed[list];
}

void FaceCardFeed::Rebuild(List list)
{
    m_marked.removeAll(list);
    ShowCards(list, RecordsOf(list));
    ++m_changed[list];
}

// --- refreshes --------------------------------------------------------------------

FaceCardFeed::PictureKey FaceCardFeed::PictureKeyOf(const CFaceRecordLogInfo& record)
{
    // The copies of one record share their bytes.
    return PictureKey(record.snapshot.bytes.constData(),
                      record.kind == FaceRecordText::kMatchAlarm
                          ? record.person.picture.bytes.constData()
                          : nullptr);
}

FaceCardFeed::Pictures FaceCardFeed::PicturesToDecode(const CFaceRecordLogInfo& record)
{
    Pictures p;
    p.faceBytes = record.snapshot.bytes;
    // Only a match card shows the person's library face.
    p.library = record.kind == FaceRecordText::kMatchAlarm;
    if (p.library)
        p.libraryBytes = record.person.picture.bytes;
    return p;
}

void FaceCardFeed::Decode(Pictures& pictures)
{
    const QSize size = FaceSnapInfoWdt::PictureSize(0);
    pictures.face = FaceSnapInfoWdt::DecodePicture(pictures.faceBytes, size);
    if (pictures.library)
        pictures.libraryFace = FaceSnapInfoWdt::DecodePicture(pictures.libraryBytes, size);
}

const FaceCardFeed::Pictures& FaceCardFeed::PicturesOf(const CFaceRecordLogInfo& record)
{
    const PictureKey key = PictureKeyOf(record);
    auto it = m_pictures.find(key);
    if (it == m_pictures.end()) {
        Pictures p = PicturesToDecode(record);
        Decode(p);
        it = m_pictures.insert(key, p);
    }
    return *it;
}

void FaceCardFeed::Schedule()
{
    if (m_marked.isEmpty() || m_decoding || m_timer->isActive())
        return;
    // A capture after a quiet spell shows at once.
    qint64 since = kCardsRefreshMs;
    if (m_everShown)
        since = std::chrono::duration_cast<std::chrono::milliseconds>(SvcClock::Get().Now()
                                                                      - m_shownAt)
                    .count();
    m_timer->start(int(qMax<qint64>(0, kCardsRefreshMs - since)));
}

void FaceCardFeed::StartRefresh()
{
    if (m_marked.isEmpty() || m_decoding)
        return;
    // What the marked lists show once the pictures are in: their records as
    // they are now; newer ones wait for the next refresh.
    struct Refresh
    {
        List list;
        unsigned changed;
        QList<CFaceRecordLogInfo> records;
    };
    auto refreshes = std::make_shared<QList<Refresh>>();
    QList<Pictures> toDecode;
    QSet<PictureKey> queued;
    for (List list : qAsConst(m_marked)) {
        const QList<CFaceRecordLogInfo>& records = RecordsOf(list);
        refreshes->append({list, m_changed[list], records});
        for (const CFaceRecordLogInfo& r : records) {
            const PictureKey key = PictureKeyOf(r);
            if (!m_pictures.contains(key) && !queued.contains(key)) {
                queued.insert(key);
                toDecode.append(PicturesToDecode(r));
            }
        }
    }
    m_marked.clear();
    m_decoding = true;
    auto* watcher = new QFutureWatcher<QList<Pictures>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, refreshes] {
        watcher->deleteLater();
        m_decoding = false;
        for (Pictures& p : watcher->result()) {
            const PictureKey key(p.faceBytes.constData(),
                                 p.library ? p.libraryBytes.constData() : nullptr);
            m_pictures.insert(key, p);
        }
        for (const Refresh& r : *refreshes) {
            // Shown meanwhile as the user asked, with newer records.
            if (m_changed[r.list] != r.changed)
                continue;
            if (!ShowCards(r.list, r.records, kNewCardsPerRefresh))
                Mark(r.list);
        }
        KeepShownPictures();
        m_shownAt = SvcClock::Get().Now();
        m_everShown = true;
        Schedule();
        emit refreshed();
    });
    watcher->setFuture(QtConcurrent::run(&m_decoders, [toDecode]() mutable {
        for (Pictures& p : toDecode)
            Decode(p);
        return toDecode;
    }));
}

void FaceCardFeed::ShowMarked()
{
    const QList<List> marked = m_marked;
    m_marked.clear();
    for (List list : marked) {
        ShowCards(list, RecordsOf(list));
        ++m_changed[list];
    }
    KeepShownPictures();
}

void FaceCardFeed::KeepShownPictures()
{
    // The pictures of the cards on show, and no more: a flood's pictures go
    // with their cards.
    QSet<PictureKey> shown;
    for (List l : {Snaps, All, Match, NoMatch})
        for (int i = 0; i < m_cards->Count(l); ++i)
            shown.insert(PictureKeyOf(m_cards->RecordAt(l, i)));
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (shown.contains(it.key()))
            ++it;
        else
            it = m_pictures.erase(it);
    }
}

// --- cards ------------------------------------------------------------------------

int FaceCardFeed::NewerOnTop(List list, const QList<const CFaceRecordLogInfo*>& target) const
{
    const int count = m_cards->Count(list);
    if (count == 0)
        return target.size();
    for (int p = 0; p < target.size(); ++p) {
        if (!faceFeedSameCard(m_cards->RecordAt(list, 0), *target[p]))
            continue;
        bool rest = true;
        for (int j = 1; rest && j < count && p + j < target.size(); ++j)
            rest = faceFeedSameCard(m_cards->RecordAt(list, j), *target[p + j]);
        if (rest)
            return p;
    }
    return -1;
}

bool FaceCardFeed::RefillRows(List list, const QList<const CFaceRecordLogInfo*>& target)
{
    bool changed = false;
    for (int i = 0; i < target.size() && i < m_cards->Count(list); ++i) {
        const CFaceRecordLogInfo& record = *target[i];
        const CFaceRecordLogInfo& shown = m_cards->RecordAt(list, i);
        if (faceFeedSameCard(shown, record))
            continue;
        changed = true;
        const int shape = faceFeedCardShape(record);
        if (shape != 0 && shape == faceFeedCardShape(shown)
            && m_cards->Refill(list, i, record, PicturesOf(record)))
            continue;
        // A row of another layout: a card of its own, whatever the count, so
        // that the rows stay in order.
        m_cards->Remove(list, i);
        m_cards->Insert(list, i, record, PicturesOf(record));
    }
    return changed;
}

bool FaceCardFeed::ShowCards(List list, const QList<CFaceRecordLogInfo>& records, int newCards)
{
    QList<const CFaceRecordLogInfo*> target;
    for (int i = records.size() - 1; i >= 0 && target.size() < kMaxCards; --i)
        target.append(&records[i]);
    const int n = target.size();
    m_cards->BeginShow(list);

    // The usual change: newer records above the rows on show. A new card
    // costs several times a card filled again: a few newer records get cards
    // of their own, more fill the rows on show again.
    const int newer = NewerOnTop(list, target);
    bool changed = false;
    if (newer >= 0 && newer * 4 <= qMax(n, 4) && (newCards < 0 || newer <= newCards)) {
        for (int j = newer - 1; j >= 0; --j)
            m_cards->Insert(list, 0, *target[j], PicturesOf(*target[j]));
        if (newCards > 0)
            newCards -= newer;
        changed = newer > 0;
    } else {
        changed = RefillRows(list, target);
    }
    bool complete = true;
    // The older cards of a list still filling come with the next refresh.
    for (int i = m_cards->Count(list); i < n; ++i) {
        if (newCards == 0) {
            complete = false;
            break;
        }
        m_cards->Insert(list, i, *target[i], PicturesOf(*target[i]));
        if (newCards > 0)
            --newCards;
        changed = true;
    }
    while (m_cards->Count(list) > n) {
        m_cards->Remove(list, m_cards->Count(list) - 1);
        changed = true;
    }
    m_cards->EndShow(list, changed);
    emit shown(list);
    return complete;
}

#include "moc_face_card_feed.cpp"
