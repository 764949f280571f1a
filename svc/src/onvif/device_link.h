#pragma once

// The operations the library asks of a real device: its device service
// (time, identity, services, network, reboot), its media service (profiles,
// stream and snapshot addresses), its PTZ service (nodes, moves, presets)
// and its relay outputs and digital inputs (DeviceIO, or the device service
// where a camera has no DeviceIO service). Each call is one blocking SOAP exchange on the caller's thread
// and returns 0 or the code soapCall() gives (soap.h).

#include "onvif/soap.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace svc {
namespace onvif {

struct DeviceInformation
{
    QString manufacturer;
    QString model;
    QString firmware;
    QString serial;
    QString hardware;
};

struct MediaProfile
{
    QString token;
    QString name;
    QString sourceToken;       // the video source the profile encodes
    QString sourceConfigToken; // its video source configuration's
    QString encoding;          // "H264", "H265", "JPEG", ...
    int width = 0;
    int height = 0;
    int fps = 0;
    int kbps = 0;
    QString encoderToken; // the video encoder configuration's; empty without one
    QString ptzNode;      // the PTZ configuration's node; empty without one
    bool audio = false;   // the profile's stream carries the camera's sound
};

struct PtzPreset
{
    QString token;
    QString name;
};

constexpr int kMaxIoPorts = 16;

struct NetworkInterface
{
    QString token;
    bool enabled = true;
    QString address;
    int prefix = 24;
};

class DeviceLink
{
public:
    QUrl deviceUrl;
    QUrl mediaUrl;
    QUrl ptzUrl;
    QUrl eventsUrl;   // by getServices(), empty when not offered
    QUrl deviceIoUrl; // by getServices(), empty when not offered
    QUrl imagingUrl;  // by getServices(), empty when not offered
    QUrl media2Url;   // by getMedia2Service(), empty when not offered
    Account account;
    int timeoutMs = 5000;

    // Needs no credentials; the device's time as seconds since the epoch (UTC).
    int getSystemDateAndTime(long long& deviceUtc);
    int getDeviceInformation(DeviceInformation& out);
    // Fills the media, PTZ and event addresses (empty when not offered), from
    // GetCapabilities or, where a device lacks it, GetServices. Addresses on
    // another host than the device's are taken on the device's host (a
    // device behind an address translation reports its inner address).
    int getServices();
    // Fills media2Url from GetServices: empty where the device names no
    // Media2 service, or its GetServices fails otherwise than by a refused
    // account or no answer (an older device).
    int getMedia2Service();
    int getProfiles(std::vector<MediaProfile>& out);
    int getStreamUri(const QString& profile, QString& uri);
    int getSnapshotUri(const QString& profile, QString& uri);
    int getNodes(QStringList& nodes);
    // Velocities of -1 to 1 in the generic spaces.
    int continuousMove(const QString& profile, double pan, double tilt, double zoom);
    int stop(const QString& profile, bool panTilt, bool zoom);
    int getPresets(const QString& profile, std::vector<PtzPreset>& out);
    // An empty token creates a preset and gives its token back; a token
    // stores the present position under it.
    int setPreset(const QString& profile, const QString& name, QString& token);
    int gotoPreset(const QString& profile, const QString& token);
    int removePreset(const QString& profile, const QString& token);
    // Manual time: utc seconds since the epoch, in a POSIX time zone.
    int setSystemDateAndTime(long long utc, const QString& posixZone);
    int systemReboot();
    int getNetworkInterfaces(std::vector<NetworkInterface>& out);
    int setNetworkInterface(const QString& token, const QString& address, int prefix,
                            bool& rebootNeeded);
    int setDefaultGateway(const QString& gateway);
    int getDefaultGateway(QString& gateway);

    // The relay outputs' and digital inputs' tokens, cleaned, at most
    // kMaxIoPorts each. Without a DeviceIO service the relays are asked of
    // the device service, and there are no inputs.
    int getRelayOutputs(QStringList& tokens);
    int getDigitalInputs(QStringList& tokens);
    int setRelayOutputState(const QString& token, bool active);

    // One exchange of r with the link's account: the answer's
    // <operation>Response element, or the failure's code.
    int exchange(const SoapRequest& r, const QString& operation, XmlNode& answer);

    // The last failure's detail, for the log (never a credential).
    QString lastDetail() const { return m_detail; }

    // A service address the device gave, taken on the device's own host;
    // empty for anything but http.
    QUrl onDeviceHost(const QString& address) const;

private:
    int call(const QUrl& url, const char* ns, const QString& operation, const QString& body,
             bool secured, XmlNode& answer);
    QString ioPrefix() const;
    int ioCall(const QString& operation, const QString& content, XmlNode& answer);

    QString m_detail;
};

// An address a device answered, held to the device's own host: one naming
// another host is taken on the device's (a device behind an address
// translation reports its inner address), its port and path kept, any
// credentials in it dropped. Empty, with the reason, when it is no URL of
// one of the schemes, names no host, or the device's host is outside the
// [Onvif] reach.
QUrl heldToDevice(const QString& address, const QUrl& device, const QStringList& schemes,
                  QString* why = nullptr);
extern const QStringList kServiceSchemes; // http, https
extern const QStringList kStreamSchemes;  // rtsp, rtsps

// This computer's time zone in POSIX form ("UTC-1" one hour east of UTC).
QString posixZoneOfThisComputer();

} // namespace onvif
} // namespace svc
