#pragma once

// The families of records the playback page plays. The page's type chooser
// picks one, and the page, its controls, its side panels, its channel tree and
// the download dialog each lay themselves out by it. The chooser's own codes
// (the families themselves and their sub-types, such as 1001 for motion
// detection among event recordings) map to these.

namespace PlaybackFamily {
enum : int {
    NORMAL = 0,      // the device's recordings of one day
    TAGS = 100,      // tags searched over a time range
    LOCKS = 200,     // locked files over a time range
    SMART = 300,     // smart search over one day
    EVENT = 1000,    // event recordings over a time range
    LOCAL = 2000,    // the client's own recordings of one day
    PICTURES = 2001, // the client's own pictures over a time range
    VCA = 3000,      // intelligent-analysis recordings over a time range
};
}
