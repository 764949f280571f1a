#pragma once

// Network keyboards: three numbering lists (cameras, video walls, sequence
// resources) stored by the library. Numbers are unique within a list:
// cameras 1 to kMaxCameraNo, walls and sequence resources 1 to kMaxOtherNo.
// An entry goes with its deleted camera (its device), wall or sequence
// resource.
//
// Observers of the device-update channel hear, on a library thread, of every
// change of the camera list (p3 2) and of the wall list (p3 128), the
// library's own and those of the devices and walls they name; the event code
// carries nothing. The sequence-resource list follows event 62.

#include "svc_beans_netkb.h"
#include "svc_export.h"
#include "svc_observer.h"

#include <list>

class CEventBean;

class HALVERN_SVC_EXPORT SvcNetKB
{
public:
    // The family keeps its state in the library's core; the facade serves
    // the calls.
    static constexpr int kMaxCameraNo = 99999999;
    static constexpr int kMaxOtherNo = 254;
    static constexpr long long kCameraUpdate = 2;
    static constexpr long long kWallUpdate = 128;

    // By ascending number.
    int NetKBGetCamera(std::list<CNetKBCameraInfo>& cameras) const;
    // Numbers the cameras (channel or group camera ids) with the lowest free
    // numbers, in the order given, main stream; a camera numbered already
    // keeps its number. NOT_FOUND: an id that is no camera; RANGE_EXCEEDED:
    // no number left. Nothing is stored on an error.
    int NetKBSetCamera(std::list<long long>& cameraIds);
    // The entry of that cameraId gets the new number and stream. NOT_FOUND:
    // no such entry; INVALID_PARAM: a number or stream out of range;
    // NAME_EXISTS: another entry holds the number.
    int NetKBModifyCamera(const CNetKBCameraInfo& camera);
    int NetKBRemoveCamera(int keyboardNo); // NOT_FOUND when no entry has it

    int NetKBGetWall(std::list<CNetKBWallInfo>& walls) const;
    int NetKBSetWall(std::list<long long>& wallIds);
    int NetKBModifyWall(const CNetKBWallInfo& wall);
    int NetKBRemoveWall(int keyboardNo);

    int NetKBGetSeqRes(std::list<CNetKBSeqResInfo>& seqRes) const;
    int NetKBSetSeqRes(std::list<long long>& seqResIds);
    int NetKBModifySeqRes(const CNetKBSeqResInfo& seqRes);
    int NetKBRemoveSeqRes(int keyboardNo);

    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer);
};
