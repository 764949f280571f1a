#pragma once

// The live channel tree of a page that shows one kind of camera only (the
// face and access realtime pages): the devices and cameras its filters
// accept, without the buttons of the live page's rows. The page's playing
// registry marks the playing cameras, so a camera row has no overlay
// pictures of its own.

#include "panels/live_video_chn_panel.h"

#include <functional>

class LiveNarrowChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    using DeviceFilter = std::function<bool(const CDeviceBean& device)>;
    using ChannelFilter = std::function<bool(const CChannelBean& channel)>;

    LiveNarrowChnPanel(DeviceFilter devices, ChannelFilter channels, QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
    // The pages' filters read whole records (the face page's a device's
    // capabilities, which the site's digest does not keep).
    bool DigestRows(DigestQuery&) const override { return false; }

private:
    DeviceFilter m_devices;
    ChannelFilter m_channels;
};
