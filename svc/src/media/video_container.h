#pragma once

// The containers the library writes video files in.

namespace svc {
namespace media {

enum class Container {
    Mp4 = 0,
    Ts = 1,
    // MP4 in fragments, one from each key frame, its index at the start: a
    // file cut off anywhere plays up to its last whole fragment.
    FragmentedMp4 = 2,
};

} // namespace media
} // namespace svc
