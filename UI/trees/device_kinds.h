#pragma once

#include <QSet>

// The sets of device kinds (tagDevSubType) whose devices the resource pickers
// of the alarm and map pages offer.
namespace DeviceKinds {

// The kinds the pickers offer, but the server (DEV_SUB_SERVER).
const QSet<int>& All();
// The kinds that carry video.
const QSet<int>& Video();
// All() with the server.
const QSet<int>& AllWithSystem();

} // namespace DeviceKinds
