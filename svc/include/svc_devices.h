#pragma once

// Devices and channels.

#include "svc_beans_device.h"
#include "svc_export.h"
#include "svc_site_digest.h"

#include <QSet>

#include <list>
#include <map>
#include <memory>

class HALVERN_SVC_EXPORT SvcDevices
{
public:
    int DevGetDeviceList(tagDeviceType devClass, std::list<long long>& ids);
    int DevCheckDevCard(DEV_ID dev); // 1: the device carries a decoding card
    // status 1 when the decoder output drives a screen of a wall other than
    // the one given (-1: of any wall), else 0.
    int DevGetChannelStatus(CHN_ID chn, long long wallId, int& status);
    int DevGetElement(long long id, CDeviceBean& device); // a channel id gives its device
    int DevCheckExist(CDeviceBean& device);               // 7 = the address (and port,
                                                          // unless 0) is registered
    int DevAddElement(CDeviceBean& device, long long groupId);
    int DevModifyElement(CDeviceBean& device);
    int DevDelElements(std::list<long long>& ids);
    int DevDelElement(long long id);
    int DevRefreshElements(DEV_ID dev);
    int GetChnInfo(long long id, CChannelBean& channel); // also takes a device id
    int ReserveSupportStream(CChannelBean& channel);     // refreshes channel.streams
    // The most streams a video channel of the device reported (count 0 when it
    // has none); a group camera's id is looked up by its low 32 bits.
    int DevGetMaxStreamNum(DEV_ID dev, int& count);
    // True when the channel offers the stream now (0 main, 1 sub, 2 third;
    // 255 asks for the sub stream where offered, else the main one). A stream
    // it lacks comes back as the nearest one it offers (true). False, stream
    // unchanged: the channel offers none (off line) or no such channel.
    bool GetRealSupportStream(CChannelBean& channel, int& stream);
    // The devices registered under parentId (the cameras of a recorder), by id.
    int GetSubDevList(long long parentId, std::list<CDeviceBean>& devices);
    int DevGetChannelList(DEV_ID dev, tagChannelType type, unsigned int mask,
                          std::list<CChannelBean>& channels);
    int DevGetChannelList(QSet<qint64> devIds, tagChannelType type, unsigned int mask,
                          std::map<long long, std::list<CChannelBean>>& channels);
    int DevQueryListByType(QSet<int> classes, QSet<int> kinds, QList<CDeviceBean>& devices);
    // Every device and channel of the site as a digest, shared and never
    // changed: one made since the site's last change, or made now; and the
    // channels in the logged-in operator's favourites.
    int DevGetSiteDigest(std::shared_ptr<const SvcSiteDigest>& site, QSet<long long>& favourites);
    int DevGetTimeCfg(long long id, CDevTimeCfg& cfg);
    N_TIME_T DevGetCurrentTime(DEV_ID dev); // 0 = failed
    int DevSyncTime(DEV_ID dev);
    // Restarts the devices: each goes off line and comes back a few seconds
    // later (events 0). The first failure's code (2019 not on line).
    int DevRebootSystem(std::list<long long>& ids);
    // Opens the device's own web page (http://address:port) in the desktop's
    // browser; page 0 is its start page.
    int DevGotoRemoteConfig(long long id, int page);
    // Takes back the alarm subscription of an access device that another
    // client held (status 5116, event 106).
    int DevBindPersonCheckNotify(long long id);
};
