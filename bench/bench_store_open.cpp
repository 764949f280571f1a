// Opening the store: a new one written from the template built with the
// library, a new one made by running every migration (the template set aside,
// as when it cannot be used), and a later open of an existing store. Each run
// opens a new file in a temporary folder and closes it; the times are of
// Store::open alone. Prints each case's median and range; asserts nothing.
//
//   bench_store_open [runs, default 20]

#include "store/store.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Case
{
    const char* name;
    bool withTemplate;
    bool existing;
};

// Milliseconds of each run's open; empty when an open fails.
std::vector<double> timeOpens(const QTemporaryDir& dir, const Case& c, int runs)
{
    const QByteArray noTemplate;
    svc::setStoreTemplateForTests(c.withTemplate ? nullptr : &noTemplate);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const QString path = dir.filePath(
            QStringLiteral("%1-%2.db").arg(QLatin1String(c.name)).arg(i));
        if (c.existing) {
            svc::Store made;
            if (made.open(path) != 0)
                return {};
        }
        svc::Store store;
        const Clock::time_point start = Clock::now();
        const int rc = store.open(path);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (rc != 0)
            return {};
    }
    svc::setStoreTemplateForTests(nullptr);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_store_open: no temporary folder\n");
        return 1;
    }
    const Case cases[] = {
        {"new, template", true, false},
        {"new, migrations", false, false},
        {"existing", true, true},
    };
    std::printf("Store::open, %d runs each (ms)\n", runs);
    std::printf("  %-18s %8s %8s %8s\n", "case", "median", "min", "max");
    for (const Case& c : cases) {
        std::vector<double> ms = timeOpens(dir, c, runs);
        if (ms.empty()) {
            std::printf("  %-18s failed to open\n", c.name);
            return 1;
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-18s %8.2f %8.2f %8.2f\n", c.name, ms[ms.size() / 2], ms.front(),
                    ms.back());
    }
    return 0;
}
