#pragma once

// A real camera's event service as the library uses it: a pull-point
// subscription (created, pulled, renewed, ended) and the notifications it
// gives, read into the few states the library turns into alarms. Topics are
// matched by their namespace, not by the prefix a camera chose for it.
// Every call is one blocking SOAP exchange on the caller's thread.

#include "core/text_checks.h"
#include "onvif/device_link.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <vector>

namespace svc {
namespace onvif {

// What a notification is about, as far as the library has an alarm for it.
enum class CameraEventKind { Motion, Tamper, VideoLoss, DigitalInput };

struct CameraEvent
{
    CameraEventKind kind = CameraEventKind::Motion;
    // The video source (or its configuration) or the input the camera names;
    // cleaned, at most kMaxTokenChars; empty when it names none.
    QStringList sources;
    bool active = false;
    // "Initialized": the state as it is when the subscription begins;
    // "Deleted": the property is gone, which ends what it reported.
    bool initialized = false;
    bool deleted = false;
};

// As every name a device sends (core/text_checks.h).
constexpr int kMaxTokenChars = kNetworkNameChars;
constexpr int kMaxMessagesPerPull = 64;

// Reads the notifications of a PullMessagesResponse (or any element holding
// NotificationMessage elements); topics the library has no alarm for, and
// messages without a true or false state, are left out. At most limit.
std::vector<CameraEvent> readNotifications(const XmlNode& response, int limit);

// A topic text ("tns1:RuleEngine/CellMotionDetector/Motion") whose prefix is
// bound to textNs: the kind, false for any other topic.
bool topicKind(const QString& topic, const QString& textNs, CameraEventKind& kind);

class EventLink
{
public:
    DeviceLink device;
    QUrl eventsUrl;
    // The subscription: its address and the reference parameters it must be
    // sent with (as header blocks), its end on the camera's clock minus the
    // camera's present time.
    QUrl subscription;
    QString referenceHeader;
    int secondsLeft = 0;
    const std::atomic<bool>* cancel = nullptr;

    // The event service's address (GetCapabilities, else GetServices);
    // NOT_SUPPORTED when the camera offers none.
    int findService();
    // Video source configuration tokens to their sources' tokens, as
    // notifications often name the configuration.
    int sourceConfigurations(std::vector<std::pair<QString, QString>>& out);
    int createPullPoint(int terminationSec);
    // Waits up to timeoutSec on the camera for up to limit messages.
    int pullMessages(int timeoutSec, int limit, std::vector<CameraEvent>& out);
    int renew(int terminationSec);
    int unsubscribe();

    QString lastDetail() const { return m_detail; }

private:
    int call(const QUrl& url, const QString& action, const QString& operation, const QString& body,
             const QString& header, int timeoutMs, XmlNode& answer);
    QString addressing(const char* action) const;
    // Reads TerminationTime and CurrentTime of a subscription's answer.
    void readTermination(const XmlNode& answer, int fallbackSec);

    QString m_detail;
};

} // namespace onvif
} // namespace svc
