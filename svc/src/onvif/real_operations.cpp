// Adding, editing and deleting real devices, and the device operations:
// time sync, reboot, and a new network address.

#include "onvif/real_devices.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "onvif/reach.h"
#include "onvif/real_state.h"
#include "svc_alarms.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QDateTime>
#include <QHostAddress>

#include <functional>

#include <sqlite3.h>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kRememberedAnswers = 4096;

QString answerKey(const QString& address, int port)
{
    return address + QLatin1Char(':') + QString::number(port);
}

int prefixOfMask(quint32 mask)
{
    int n = 0;
    while (mask & 0x80000000u) {
        ++n;
        mask <<= 1;
    }
    return n;
}

} // namespace

int readNewDevice(const CDeviceBean& record, DeviceReading& out)
{
    const QString host = QString::fromStdString(record.address);
    if (!mayReach(host)) {
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1 not reached: the [Onvif] Discovery setting does not "
                              "allow that address")
                   .arg(host));
        return SvcErr::NETWORK_ERROR;
    }
    Account account;
    account.user = record.user;
    account.password = record.password;
    account.allowBasic = record.allowBasicAuth;
    return readDeviceAt(deviceServiceUrl(host, record.port), account,
                        core().settings().onvifTimeoutMs, out);
}

void describeNewDevice(const DeviceReading& reading, CDeviceBean& record)
{
    const DeviceInformation& info = reading.info;
    record.model = (info.model.isEmpty() ? info.manufacturer : info.model).toStdString();
    if (record.model.empty())
        record.model = "ONVIF";
    record.version = info.firmware.isEmpty() ? std::string("-") : info.firmware.toStdString();
    record.channelCount = int(reading.channels.size());
    record.kind = record.channelCount > 1 ? DEV_SUB_NVR : DEV_SUB_IPC;
    record.protocol = 0;
    record.config = QStringLiteral("%1 channel(s)").arg(record.channelCount).toStdString();
    record.status = kOnlineStatus;
}

void shapeChannels(const DeviceReading& reading, const CDeviceBean& record,
                   std::vector<CChannelBean>& channels)
{
    for (size_t i = 0; i < channels.size() && i < reading.channels.size(); ++i) {
        const RealChannel& r = reading.channels[i];
        CChannelBean& c = channels[i];
        c.streams.clear();
        for (size_t s = 0; s < r.streams.size(); ++s)
            c.streams.push_back(int(s));
        // The pane offers its sound button where the camera streams sound.
        if (r.audio)
            c.ability |= CHN_ABILITY_AUDIO;
        if (!r.ptzProfile.isEmpty()) {
            c.ability |= kPtzAbility;
            c.ptzFlag = 1;
        }
    }
    // The inputs and relays as the simulated recorders' alarm channels are
    // made, numbered from 1 in the device's order.
    const auto port = [&record](int type, int number) {
        CChannelBean c;
        c.type = type;
        c.number = number;
        c.stateCode = kOnlineStatus;
        c.name = portName(record.name, type, number);
        return c;
    };
    for (int i = 0; i < reading.inputs.size(); ++i)
        channels.push_back(port(CHANNEL_TYPE_ALARM_IN, i + 1));
    for (int i = 0; i < reading.relays.size(); ++i)
        channels.push_back(port(CHANNEL_TYPE_ALARM_OUT, i + 1));
}

int storeReading(sqlite3* db, DEV_ID id, const DeviceReading& reading,
                 const std::vector<CChannelBean>& channels)
{
    std::vector<CHN_ID> ids;
    for (const CChannelBean& c : channels)
        ids.push_back(c.chnId);
    RealDevices::State& s = realState();
    s.foundEvents(id, reading.eventsUrl);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.ioServices[id] = reading.deviceIoUrl;
    }
    return insertReading(db, id, reading, ids);
}

void deviceStored(DEV_ID id)
{
    realState().load(id);
}

void deviceEdited(DEV_ID id, const std::string& oldAddress, int oldPort)
{
    RealDevices::State& s = realState();
    RealDevice known;
    if (!s.device(id, known))
        return;
    std::string address = oldAddress;
    int port = oldPort;
    s.core.store().read([&](sqlite3* db) {
        Statement st(db, "SELECT address, port FROM devices WHERE id = ?");
        st.bind(1, id);
        if (st.next()) {
            address = st.text(0);
            port = st.int32(1);
        }
        return 0;
    });
    bool moved = true;
    if (address != oldAddress || port != oldPort)
        moved = s.core.store().write([&](sqlite3* db) {
            return moveAddresses(db, id, QString::fromStdString(oldAddress), oldPort,
                                 QString::fromStdString(address), port);
        }) == 0;
    // An edit is often the answer to a camera that changed (its account,
    // its profiles' addresses): it is read again once it answers.
    if (moved) {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stale[id] = true;
    }
    s.load(id);
    s.checkSoon(id);
}

void devicesDeleted(const std::vector<DEV_ID>& ids)
{
    RealDevices::State& s = realState();
    for (DEV_ID id : ids)
        s.forget(id);
    s.reapPatrols(false);
}

namespace {

// Runs one device operation on an online device: 8 for none, 2019 while
// it does not answer, else the operation's code (a failure logged).
int askDevice(DEV_ID id, const char* what, const std::function<int(DeviceLink&)>& operation)
{
    RealDevice d;
    if (!realState().device(id, d))
        return SvcErr::NOT_FOUND;
    if (!SvcIsOnlineStatus(d.status))
        return SvcErr::DEVICE_OFFLINE;
    DeviceLink link = linkOf(d);
    const int rc = operation(link);
    if (rc != 0)
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("%1 of device %2: %3")
                   .arg(QLatin1String(what))
                   .arg(id)
                   .arg(link.lastDetail()));
    return rc;
}

} // namespace

int syncTime(DEV_ID id)
{
    RealDevices::State& s = realState();
    if (const int rc = askDevice(id, "Time sync", [](DeviceLink& link) {
            return link.setSystemDateAndTime(QDateTime::currentSecsSinceEpoch(),
                                             posixZoneOfThisComputer());
        }))
        return rc;
    const int rc = s.core.store().write([&](sqlite3* db) {
        Statement up(db, "UPDATE devices SET clock_offset = 0, time_zone = ? WHERE id = ?");
        up.bind(1, localZoneIndex()).bind(2, id);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0) {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.devices.find(id);
        if (it != s.devices.end())
            it->second.clockOffsetSec = 0;
    }
    svcLog(2, "svc/onvif", __LINE__,
           QStringLiteral("Device %1 takes this computer's time").arg(id));
    return rc;
}

int reboot(DEV_ID id)
{
    RealDevices::State& s = realState();
    if (const int rc = askDevice(id, "Reboot",
                                 [](DeviceLink& link) { return link.systemReboot(); }))
        return rc;
    // Restarting until it answers again: checked every second meanwhile.
    s.setStatus(id, SvcErr::DEVICE_RESTARTING);
    return 0;
}

int switchOutput(CHN_ID chnId, bool on)
{
    RealDevices::State& s = realState();
    const DEV_ID id = SvcDeviceOfChannel(chnId);
    RealDevice d;
    if (!s.device(id, d))
        return SvcErr::NOT_FOUND;
    QString token;
    for (const RealPort& p : d.relays)
        if (p.id == chnId)
            token = p.token;
    if (token.isEmpty())
        return SvcErr::NOT_FOUND;
    if (!SvcIsOnlineStatus(d.status))
        return SvcErr::DEVICE_OFFLINE;
    s.post(id, [id, chnId, token, on] {
        RealDevices::State& state = realState();
        RealDevice dev;
        if (!state.device(id, dev))
            return;
        DeviceLink link = linkOf(dev);
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            auto it = state.ioServices.find(id);
            if (it != state.ioServices.end()) {
                known = true;
                link.deviceIoUrl = it->second;
            }
        }
        int rc = 0;
        if (!known && (rc = link.getServices()) == 0) {
            std::lock_guard<std::mutex> lock(state.mutex);
            state.ioServices[id] = link.deviceIoUrl;
        }
        if (rc == 0)
            rc = link.setRelayOutputState(token, on);
        if (rc == 0)
            return;
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Alarm output %1 of device %2 not switched: %3")
                   .arg(token, QString::number(id), link.lastDetail()));
        // The output is as it was before the operator (or the linkage) asked.
        state.core.store().write([&](sqlite3* db) {
            Statement put(db, "INSERT INTO alarm_outputs(chn_id, state) VALUES(?, ?) "
                              "ON CONFLICT(chn_id) DO UPDATE SET state = excluded.state");
            put.bind(1, chnId).bind(2, on ? int(ALARM_OUT_CLEARED) : int(ALARM_OUT_TRIGGERED));
            return put.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
        });
        state.core.bus().post(CEventBean(SvcEvent::ALARM_OUTPUT_FAILED, id, rc, 0));
        state.core.bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, id, 0, 0));
    });
    return 0;
}

void rememberProbeAnswer(const ProbeAnswer& answer)
{
    RealDevices::State& s = realState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.answers.size() >= kRememberedAnswers)
        s.answers.erase(s.answers.begin());
    s.answers[answerKey(answer.address, answer.port)] = answer;
}

namespace {

bool probeAnswerFor(const CDeviceMarker& marker, ProbeAnswer& out)
{
    RealDevices::State& s = realState();
    std::lock_guard<std::mutex> lock(s.mutex);
    const QString address = QString::fromStdString(marker.address);
    for (const auto& a : s.answers) {
        if (a.second.address == address && (marker.port == 0 || a.second.port == marker.port)) {
            out = a.second;
            return true;
        }
    }
    return false;
}

} // namespace

bool foundByProbe(const CDeviceMarker& marker)
{
    ProbeAnswer a;
    return probeAnswerFor(marker, a);
}

namespace {

// A link to the camera a probe found, with the account given (its clock
// read first, as the digest wants the camera's time).
DeviceLink probedLink(const ProbeAnswer& answer, const std::string& user,
                      const std::string& password)
{
    DeviceLink link;
    link.deviceUrl = answer.deviceUrl;
    link.account.user = user;
    link.account.password = password;
    link.timeoutMs = core().settings().onvifTimeoutMs;
    long long offset = 0;
    if (readClockOffset(link, offset) == 0)
        link.account.clockOffsetSec = offset;
    return link;
}

} // namespace

int readGateway(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                std::string& gateway)
{
    gateway.clear();
    ProbeAnswer answer;
    if (!probeAnswerFor(marker, answer))
        return SvcErr::NOT_FOUND;
    DeviceLink link = probedLink(answer, user, password);
    QString found;
    const int rc = link.getDefaultGateway(found);
    if (rc != 0) {
        svcLog(2, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1: no gateway read (%2)")
                   .arg(answer.address, link.lastDetail()));
        return rc;
    }
    gateway = found.toStdString();
    return 0;
}

int modifyAddress(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                  const CDeviceAddrBean& address)
{
    ProbeAnswer answer;
    if (!probeAnswerFor(marker, answer))
        return SvcErr::NOT_FOUND;
    const QString newAddress = QString::fromStdString(address.address);
    const QHostAddress mask(QString::fromStdString(address.mask));
    if (!mayReach(newAddress) || mask.protocol() != QAbstractSocket::IPv4Protocol)
        return SvcErr::INVALID_PARAM;
    DeviceLink link = probedLink(answer, user, password);
    std::vector<NetworkInterface> interfaces;
    int rc = link.getNetworkInterfaces(interfaces);
    const NetworkInterface* target = nullptr;
    for (const NetworkInterface& i : interfaces)
        if (!target || i.address == answer.address)
            target = &i;
    if (rc == 0 && !target)
        rc = SvcErr::NOT_SUPPORTED;
    bool rebootNeeded = false;
    if (rc == 0)
        rc = link.setNetworkInterface(target->token, newAddress, prefixOfMask(mask.toIPv4Address()),
                                      rebootNeeded);
    if (rc != 0) {
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1 keeps its address: %2")
                   .arg(answer.address, link.lastDetail()));
        return rc;
    }
    const QString gateway = QString::fromStdString(address.gateway);
    if (!gateway.isEmpty() && gateway != QLatin1String("0.0.0.0")
        && link.setDefaultGateway(gateway) != 0)
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1: %2").arg(newAddress, link.lastDetail()));
    if (rebootNeeded && link.systemReboot() != 0)
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1: %2").arg(newAddress, link.lastDetail()));
    svcLog(2, "svc/onvif", __LINE__,
           QStringLiteral("Device at %1 moved to %2").arg(answer.address, newAddress));
    RealDevices::State& s = realState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.answers.erase(answerKey(answer.address, answer.port));
    }
    // The site's own record of the device follows it.
    std::vector<DEV_ID> held;
    std::vector<int> kinds;
    s.core.store().write([&](sqlite3* db) -> int {
        Statement find(db, "SELECT d.id, d.kind FROM devices d JOIN onvif_devices o "
                           "ON o.device_id = d.id WHERE d.address = ? AND d.port = ?");
        find.bind(1, answer.address).bind(2, answer.port);
        while (find.next()) {
            held.push_back(find.int64(0));
            kinds.push_back(find.int32(1));
        }
        Statement up(db, "UPDATE devices SET address = ? WHERE id = ?");
        for (DEV_ID id : held) {
            up.reset();
            up.bind(1, newAddress).bind(2, id);
            if (!up.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            if (const int moved = moveAddresses(db, id, answer.address, answer.port, newAddress,
                                                answer.port))
                return moved;
        }
        return 0;
    });
    for (size_t i = 0; i < held.size(); ++i) {
        const DEV_ID id = held[i];
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.stale[id] = true;
        }
        s.load(id);
        s.checkSoon(id);
        s.core.bus().post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, id, 0, kinds[i]));
    }
    return 0;
}

} // namespace onvif
} // namespace svc
