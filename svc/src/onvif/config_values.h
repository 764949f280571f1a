#pragma once

// How the configuration calls read a camera's values and write their own:
// numbers held to finite bounds, tokens cleaned, ranges and sizes of the
// options taken only where they make sense. Shared by the media service's
// calls and Media2's, which give the same values in other places.

#include "onvif/config_link.h"
#include "onvif/xml_tree.h"

#include "core/text_checks.h"

#include <algorithm>
#include <cmath>

namespace svc {
namespace onvif {
namespace cfg {

constexpr size_t kMaxSizes = 32;
constexpr int kMaxSide = 16384;

inline QString element(const char* prefix, const char* name, const QString& value)
{
    return QStringLiteral("<%1:%2>%3</%1:%2>")
        .arg(QLatin1String(prefix), QLatin1String(name), xmlEscaped(value));
}

inline QString number(double v)
{
    return QString::number(v, 'f', 3);
}

// A finite number the text holds, else false.
inline bool finite(const QString& text, double& out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9)
        return false;
    out = v;
    return true;
}

// A whole number within [low, high] the text holds, else fallback.
inline int bounded(const QString& text, int low, int high, int fallback)
{
    double v = 0;
    if (!finite(text, v) || v < low || v > high)
        return fallback;
    return int(std::lround(v));
}

inline ValueRange rangeOf(const XmlNode* node)
{
    ValueRange r;
    if (!node)
        return r;
    double low = 0;
    double high = 0;
    if (finite(node->childText(QStringLiteral("Min")), low)
        && finite(node->childText(QStringLiteral("Max")), high) && high >= low) {
        r.given = true;
        r.min = low;
        r.max = high;
    }
    return r;
}

inline std::vector<QSize> sizesOf(const XmlNode& codec)
{
    std::vector<QSize> out;
    for (const XmlNode* r : codec.all(QStringLiteral("ResolutionsAvailable"))) {
        if (out.size() >= kMaxSizes)
            break;
        const int w = bounded(r->childText(QStringLiteral("Width")), 1, kMaxSide, 0);
        const int h = bounded(r->childText(QStringLiteral("Height")), 1, kMaxSide, 0);
        const QSize size(w, h);
        if (w > 0 && h > 0 && std::find(out.begin(), out.end(), size) == out.end())
            out.push_back(size);
    }
    return out;
}

inline QString cleanToken(const QString& text)
{
    QString out;
    cleanNetworkText(text, kNetworkNameChars, out);
    return out;
}

} // namespace cfg
} // namespace onvif
} // namespace svc
