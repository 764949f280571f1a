#include "site_digest.h"

#include "svc_devices.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_errors.h"
#include "user_accounts.h"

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
        m_builder = std::thread([this] {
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
            const std::string sql = std::string("SELECT ") + kDeviceColumns
                                    + " FROM devices d ORDER BY d.id";
            Statement st(db, sql.c_str());
            while (st.next()) {
                const CDeviceBean d = readDevice(st, false);
                SvcSiteDigest::Device out;
                out.id = d.id;
                out.orgId = d.orgId;
                out.devClass = d.devClass;
                out.kind = d.kind;
                out.status = d.status;
                out.upgradeFlag = d.upgradeFlag;
                out.name = QString::fromStdString(d.name);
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
            // The columns of kChannelColumns; the device's part is the digest's.
            Statement st(db, "SELECT c.id, c.device_id, c.type, c.number, c.name, c.state, "
                             "c.ability, c.streams, c.extra, 0, c.slot FROM channels c");
            while (st.next()) {
                const CChannelBean c = readChannel(st);
                SvcSiteDigest::Channel out;
                out.id = c.chnId;
                out.deviceId = c.deviceId;
                out.type = c.type;
                out.number = c.number;
                out.stateCode = c.stateCode;
                out.ability = c.ability;
                out.ptzFlag = c.ptzFlag;
                out.fisheye = c.fisheye;
                out.multiLens = c.multiLens;
                out.smart = c.smart;
                out.name = QString::fromStdString(c.name);
                order.push_back({c.deviceId, st.int32(10), int(site.channels.size())});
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
