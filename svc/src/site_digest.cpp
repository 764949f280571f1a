#include "site_digest.h"

#include "svc_devices.h"

#include "base/log.h"
#include "base/thread_name.h"
#include "core/core.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace svc {
namespace {

// The digest last made and the site generation it was read at. A request
// that finds it stale makes a new one; one made meanwhile on the library's
// own thread is waited for instead of made twice.
class SiteDigestState : public FamilyState
{
public:
    explicit SiteDigestState(Core& core)
        : m_core(core)
    {}
    ~SiteDigestState() override { stop(); }

    void stop() override
    {
        std::thread builder;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            builder.swap(m_builder);
        }
        if (builder.joinable())
            builder.join();
    }

    void prepare()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_building || m_builder.joinable())
            return;
        m_building = true;
        m_builder = namedThread("site-digest", [this] {
            std::shared_ptr<const SvcSiteDigest> made;
            unsigned long long generation = 0;
            const int rc = make(made, generation);
            std::lock_guard<std::mutex> done(m_mutex);
            if (rc == 0)
                keep(made, generation);
            m_building = false;
            m_built.notify_all();
        });
    }

    int current(std::shared_ptr<const SvcSiteDigest>& out)
    {
        Store& store = m_core.store();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_built.wait(lock, [&] { return !m_building; });
            if (m_digest && m_generation == store.siteGeneration()) {
                out = m_digest;
                return 0;
            }
        }
        std::shared_ptr<const SvcSiteDigest> made;
        unsigned long long generation = 0;
        if (const int rc = make(made, generation))
            return rc;
        std::lock_guard<std::mutex> lock(m_mutex);
        keep(made, generation);
        out = made;
        return 0;
    }

private:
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
        const int rc = store.read([&](sqlite3* db) { return readSite(db, *digest); });
        if (rc != 0) {
            svcLog(3, "svc/site_digest", __LINE__,
                   QStringLiteral("The site's digest could not be read (code %1)").arg(rc));
            return rc;
        }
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
    std::mutex m_mutex;
    std::condition_variable m_built;
    bool m_building = false;
    std::thread m_builder;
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
