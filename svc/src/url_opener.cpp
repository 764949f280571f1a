/*
 * Opens URLs through a replaceable opener, with the desktop's as fallback.
 */
#include "svc_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include <atomic>

namespace {

class DesktopOpener : public SvcUrlOpener
{
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopOpener g_desktop;
std::atomic<SvcUrlOpener*> g_installed{nullptr};

} // namespace

SvcUrlOpener::~SvcUrlOpener() = default;

SvcUrlOpener& SvcUrlOpener::Get()
{
    SvcUrlOpener* o = g_installed.load();
    return o ? *o : g_desktop;
}

// Null brings the desktop opener back. Only the pointer is kept, so the object must outlive its
// use.
void SvcUrlOpener::Install(SvcUrlOpener* opener)
{
    g_installed = opener;
}
