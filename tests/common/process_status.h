#pragma once

// Figures of this process from /proc/self/status, for the tests and the
// benchmarks that weigh its memory or count its threads.

#include <QByteArray>
#include <QFile>

namespace HalvernTest {

// The number on the line of field ("VmRSS", "VmHWM", "Threads"): kB for the
// sizes; -1 when the file or the line cannot be read.
inline qint64 statusFigure(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A size of field in MB; -1 when it cannot be read.
inline double statusMb(const char* field)
{
    const qint64 kb = statusFigure(field);
    return kb < 0 ? -1 : double(kb) / 1024.0;
}

// The resident memory of this process in MB; -1 when it cannot be read.
inline double residentMb()
{
    return statusMb("VmRSS");
}

} // namespace HalvernTest
