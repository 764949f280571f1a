#pragma once

// The containers the library writes video files in.

namespace svc {
namespace media {

enum class Container {
    Mp4 = 0,
    Ts = 1,
};

} // namespace media
} // namespace svc
