#pragma once

// Network discovery of devices that are not yet part of the site: probes
// answered one device at a time through IObserver<CDiscoveryBean>.

#include "svc_export.h"
#include "svc_observer.h"

#include <list>
#include <string>

// A device that answered a discovery probe.
class CDiscoveryBean
{
public:
    // One device answers with one address, port and serial number; the
    // other fields may change between answers (a firmware update).
    bool operator==(const CDiscoveryBean& o) const
    {
        return address == o.address && port == o.port && serial == o.serial;
    }
    bool operator!=(const CDiscoveryBean& o) const { return !(*this == o); }

    std::string address; // IPv4 text
    std::string model;
    std::string config; // device configuration text
    std::string serial;
    std::string version;
    std::string identifier; // the device's discovery endpoint id
    std::string type;       // "IPC", "NVR", "ADU" (decoder), "ACCESS"
    int port = 0;
    // Filled by the blocking search (DevDiscovery)
    std::string deviceId; // GB28181 device code; such a device has no address
    int devClass = 0;     // tagDeviceType
    int kind = 0;         // tagDevSubType: 1 NVR, 2 IPC
    bool added = false;   // the site holds the device already
    int protocol = 0;     // 0 ONVIF, 1 Private, 2 GB28181
};

// What the blocking search looks for: the addresses from start to end (both
// "0": no range, every device that answers).
class DevSearchCond
{
public:
    std::string startIp = "0";
    std::string endIp = "0";
};

// Which discovered device a change of network address is meant for.
class CDeviceMarker
{
public:
    std::string serial;
    std::string identifier;
    std::string address; // its current address
    int port = 0;
};

// A device's new network address.
class CDeviceAddrBean
{
public:
    std::string address;
    std::string mask;
    std::string gateway;
};

class HALVERN_SVC_EXPORT SvcDiscovery
{
public:
    // The observer gets one Update per answering device, on a library thread,
    // until it is detached; detaching waits for a call under way.
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer);
    // Probes the local network; the answers come later, to the observers.
    int DevOnvifDiscovery();
    // Probes the addresses from startIp to endIp (first octet most significant).
    int DevOnvifDiscovery(unsigned int startIp, unsigned int endIp);
    // Whether real cameras are reached on this machine's loopback only (the
    // data folder's [Onvif] setting "loopback"): their addresses are then of
    // 127.0.0.0/8, which the client's address checks accept only then.
    bool DevOnvifLoopbackOnly();
    // Moves a discovered device to a new address after it accepted the
    // credentials (which are used for this call only). 0 = changed; 5013
    // refused credentials; 2 invalid address, mask or gateway; 8 no such
    // device; 2010 the address is taken.
    int DevOnvifModifyIpAddr(const CDeviceMarker& marker, const std::string& user,
                             const std::string& password, const CDeviceAddrBean& address);
    // The default gateway a discovered real camera has now, asked with the
    // account (empty: none, as some cameras answer anyone). Blocking: call
    // it off the GUI thread. 0; 5013 refused; 4 a device that does not say
    // (a simulated one); 8 no such device.
    int DevOnvifGetGateway(const CDeviceMarker& marker, const std::string& user,
                           const std::string& password, std::string& gateway);
    // Searches the network and waits for the answers: every device found in
    // the range, marked when the site holds it already. 0, 2 for a range that
    // is not two addresses with start <= end, or a library error.
    int DevDiscovery(DevSearchCond cond, std::list<CDiscoveryBean>& found);
    // A default name for a device found by discovery (kind 1: model and address).
    std::string MakeupDevCamName(int kind, const std::string& model, const std::string& address);
};
