#include "site_digest.h"

#include "svc_devices.h"

#include "base/log.h"
#include "base/thread_name.h"
#include "core/core.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace svc {
namespace {

// The digest last made and the site generation it was read at. Once the
// library has started, a thread of its own makes it and makes it again each
// time a write to the site's tables ends, so that a tree built after a change
// finds the new one made (or waits for it) instead of reading the site on its
// own thread. The thread sleeps on the store's signal, on no timer.
class SiteDigestState : public FamilyState
{
public:
    explicit SiteDigestState(Core& core)
        : m_core(core)
    {}
    ~SiteDigestState() override { stop(); }

    void stop() override
    {
        // Outside m_mutex: the store calls the listener under its own lock,
        // and the listener takes m_mutex.
        if (m_listening.exchange(false))
            m_core.store().setSiteChangeListener({});
        std::thread keeper;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            keeper.swap(m_keeper);
        }
        m_wake.notify_all();
        if (keeper.joinable())
            keeper.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }

    void prepare()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_keeper.joinable())
                return;
        }
        if (!m_listening.exchange(true))
            m_core.store().setSiteChangeListener([this] { wake(); });
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_keeper.joinable())
            return;
        m_running = true;
        m_keeper = namedThread("site-digest", [this] { keepMade(); });
    }

    int current(std::shared_ptr<const SvcSiteDigest>& out)
    {
        Store& store = m_core.store();
        std::unique_lock<std::mutex> lock(m_mutex);
        // Every change ended before this request is in the digest handed out.
        const unsigned long long wanted = store.siteGeneration();
        if (m_digest && m_generation == wanted) {
            out = m_digest;
            return 0;
        }
        if (m_running) {
            m_requested = true;
            m_wanted = std::max(m_wanted, wanted);
            m_wake.notify_all();
            m_built.wait(lock, [&] {
                return !m_running || (!m_building && !m_requested && m_attempted >= wanted);
            });
            if (m_digest && m_generation >= wanted) {
                out = m_digest;
                return 0;
            }
            if (m_running)
                return m_lastResult != 0 ? m_lastResult : int(SvcErr::DB_OPERATION_FAILED);
        }
        // Before the start or after the stop: read here.
        lock.unlock();
        std::shared_ptr<const SvcSiteDigest> made;
        unsigned long long generation = 0;
        if (const int rc = make(made, generation))
            return rc;
        lock.lock();
        keep(made, generation);
        out = made;
        return 0;
    }

private:
    void wake()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        m_wake.notify_all();
    }

    void keepMade()
    {
        Store& store = m_core.store();
        std::unique_lock<std::mutex> lock(m_mutex);
        bool tried = false;
        while (!m_stopping) {
            // A request that came during a read the read may have answered.
            if (m_requested && tried && m_lastResult == 0 && m_attempted >= m_wanted) {
                m_requested = false;
                m_built.notify_all();
            }
            // A failed read is tried again at the next change or request,
            // not at once.
            if (tried && !m_requested && m_attempted == store.siteGeneration()) {
                m_wake.wait(lock);
                continue;
            }
            m_requested = false;
            m_building = true;
            lock.unlock();
            std::shared_ptr<const SvcSiteDigest> made;
            unsigned long long generation = 0;
            const int rc = make(made, generation);
            lock.lock();
            tried = true;
            m_attempted = generation;
            m_lastResult = rc;
            if (rc == 0)
                keep(made, generation);
            m_building = false;
            m_built.notify_all();
        }
        m_running = false;
        m_built.notify_all();
    }

    void keep(const std::shared_ptr<const SvcSiteDigest>& made, unsigned long long generation)
    {
        // A digest of an older generation never replaces a newer one.
        if (!m_digest || generation >= m_generation) {
            m_digest = made;
            m_generation = generation;
        }
    }

    int make(std::shared_ptr<const SvcSiteDigest>& out, unsigned long long& generation)
    {
        Store& store = m_core.store();
        // Read before the rows: a change committed while they are read moves
        // the generation on past this one.
        generation = store.siteGeneration();
        auto digest = std::make_shared<SvcSiteDigest>();
        QElapsedTimer took;
        took.start();
        const int rc = store.read([&](sqlite3* db) { return readSite(db, *digest); });
        if (rc != 0) {
            svcLog(3, "svc/site_digest", __LINE__,
                   QStringLiteral("The site's digest could not be read (code %1)").arg(rc));
            return rc;
        }
        svcLog(2, "svc/site_digest", __LINE__,
               QStringLiteral("The site's digest was read: %1 devices, %2 channels in %3 ms")
                   .arg(digest->devices.size())
                   .arg(digest->channels.size())
                   .arg(took.elapsed()));
        out = std::move(digest);
        return 0;
    }

    static int readSite(sqlite3* db, SvcSiteDigest& site)
    {
        {
            // Only the fields the digest keeps: a whole record holds a score
            // of strings and its optional fields parsed.
            Statement st(db, "SELECT id, org_id, dev_class, kind, name, status, extra FROM devices "
                             "ORDER BY id");
            while (st.next()) {
                SvcSiteDigest::Device out;
                out.id = st.int64(0);
                out.orgId = st.int64(1);
                out.devClass = st.int32(2);
                out.kind = st.int32(3);
                const std::string_view name = st.textView(4);
                out.name = QString::fromUtf8(name.data(), int(name.size()));
                out.status = st.int32(5);
                const std::string_view extra = st.textView(6);
                if (extra.find("\"upgradeFlag\"") != std::string_view::npos)
                    out.upgradeFlag = QJsonDocument::fromJson(
                                          QByteArray(extra.data(), int(extra.size())))
                                          .object()
                                          .value(QStringLiteral("upgradeFlag"))
                                          .toInt();
                site.devices.push_back(std::move(out));
            }
            if (st.failed())
                return SvcErr::DB_OPERATION_FAILED;
        }
        struct Placed
        {
            long long device;
            int slot;
            int at;
        };
        std::vector<Placed> order;
        {
            Statement st(db,
                         "SELECT id, device_id, type, number, name, state, ability, extra, slot "
                         "FROM channels");
            CChannelBean flags;
            while (st.next()) {
                SvcSiteDigest::Channel out;
                out.id = st.int64(0);
                out.deviceId = st.int64(1);
                out.type = st.int32(2);
                out.number = st.int32(3);
                const std::string_view name = st.textView(4);
                out.name = QString::fromUtf8(name.data(), int(name.size()));
                out.stateCode = st.int32(5);
                out.ability = static_cast<unsigned int>(st.int64(6));
                // Read as a channel's record reads them; unset, they are 0.
                flags.type = out.type;
                flags.ptzFlag = 0;
                flags.fisheye = 0;
                flags.multiLens = 0;
                flags.smart = 0;
                readChannelExtras(st.textView(7), flags);
                out.ptzFlag = flags.ptzFlag;
                out.fisheye = flags.fisheye;
                out.multiLens = flags.multiLens;
                out.smart = flags.smart;
                order.push_back({out.deviceId, st.int32(8), int(site.channels.size())});
                site.channels.push_back(std::move(out));
            }
            if (st.failed())
                return SvcErr::DB_OPERATION_FAILED;
        }
        // Ids are slots above their device, so the table's order is nearly
        // always the one wanted; a channel whose id says otherwise is placed.
        const auto before = [](const Placed& a, const Placed& b) {
            return a.device != b.device ? a.device < b.device : a.slot < b.slot;
        };
        if (!std::is_sorted(order.begin(), order.end(), before)) {
            std::stable_sort(order.begin(), order.end(), before);
            std::vector<SvcSiteDigest::Channel> placed;
            placed.reserve(site.channels.size());
            for (const Placed& p : order)
                placed.push_back(std::move(site.channels[size_t(p.at)]));
            site.channels.swap(placed);
        }
        size_t at = 0;
        for (SvcSiteDigest::Device& d : site.devices) {
            while (at < site.channels.size() && site.channels[at].deviceId < d.id)
                ++at;
            d.firstChannel = int(at);
            while (at < site.channels.size() && site.channels[at].deviceId == d.id)
                ++at;
            d.channelCount = int(at) - d.firstChannel;
        }
        return 0;
    }

    Core& m_core;
    std::atomic<bool> m_listening{false};
    std::mutex m_mutex;
    // The keeper's sleep, ended by a change, a request or the stop.
    std::condition_variable m_wake;
    // A read ended.
    std::condition_variable m_built;
    std::thread m_keeper;
    bool m_running = false;
    bool m_stopping = false;
    bool m_building = false;
    // A request waits, for a digest of at least m_wanted.
    bool m_requested = false;
    unsigned long long m_wanted = 0;
    // The generation of the keeper's last read, and its result.
    unsigned long long m_attempted = 0;
    int m_lastResult = 0;
    std::shared_ptr<const SvcSiteDigest> m_digest;
    unsigned long long m_generation = 0;
};

} // namespace

void prepareSiteDigest()
{
    core().family<SiteDigestState>().prepare();
}

} // namespace svc

bool SvcChannelMatchesMask(unsigned int ability, unsigned int mask)
{
    return svc::channelMatches(ability, mask);
}

int SvcDevices::DevGetSiteDigest(std::shared_ptr<const SvcSiteDigest>& site,
                                 QSet<long long>& favourites)
{
    site.reset();
    favourites.clear();
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::core().family<svc::SiteDigestState>().current(site))
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) {
        favourites = svc::favouriteChannels(db, owner);
        return 0;
    });
}
