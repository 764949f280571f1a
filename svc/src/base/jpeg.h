#pragma once

// The simulated devices' pictures as the JPEG files they hand out.

#include <QByteArray>
#include <QImage>

namespace svc {

// img as JPEG bytes at quality (0-100).
QByteArray jpegBytes(const QImage& img, int quality);

// Text needs fonts, which only a GUI application has: without one, pictures
// are drawn without their writing.
bool canDrawText();

} // namespace svc
