#include "panels/live_narrow_chn_panel.h"

#include <utility>

LiveNarrowChnPanel::LiveNarrowChnPanel(DeviceFilter devices, ChannelFilter channels,
                                       QWidget* parent)
    : LiveVideoChnPanel(parent)
    , m_devices(std::move(devices))
    , m_channels(std::move(channels))
{}

bool LiveNarrowChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The live page's own device rules (recorders' buttons, favourites) are
    // not this tree's: it takes the plain device tree's.
    if (!m_devices(device))
        return false;
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool LiveNarrowChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    overlayPictures.clear();
    if (!m_channels(channel))
        return false;
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool LiveNarrowChnPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    return false;
}

bool LiveNarrowChnPanel::GetDeviceButtons(const CDeviceBean&, ButtonList&, QStringList&)
{
    return false;
}

#include "moc_live_narrow_chn_panel.cpp"
