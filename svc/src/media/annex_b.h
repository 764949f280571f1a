#pragma once

// The NAL units of H.264 and H.265 video in Annex B form, one after another.

#include <cstdint>

namespace svc {
namespace media {

// Calls take(unit, size) for each unit of p, its start code (three bytes or
// four) left out; a unit never ends in a zero byte, so the zero that leads a
// four-byte start code is not taken for the unit before.
template<class Take> void forEachAnnexBUnit(const uint8_t* p, int size, Take take)
{
    const uint8_t* end = p + (size > 0 ? size : 0);
    auto nextStart = [end](const uint8_t* from) {
        for (const uint8_t* q = from; q + 3 <= end; ++q)
            if (q[0] == 0 && q[1] == 0 && q[2] == 1)
                return q;
        return end;
    };
    for (const uint8_t* at = nextStart(p); at < end;) {
        const uint8_t* unit = at + 3;
        const uint8_t* next = nextStart(unit);
        const uint8_t* unitEnd = next;
        while (unitEnd > unit && unitEnd[-1] == 0)
            --unitEnd;
        if (unit < unitEnd)
            take(unit, int(unitEnd - unit));
        at = next;
    }
}

} // namespace media
} // namespace svc
