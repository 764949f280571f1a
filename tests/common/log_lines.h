#pragma once

// The lines the library's log gained while a test acted: mark the log's end,
// act, then read what was written since the mark.

#include "common_util.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace HalvernTest {

class LogMark
{
public:
    LogMark() { m_start = QFile(path()).size(); }

    // Each line written since the mark.
    QStringList Lines() const
    {
        QFile log(path());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(m_start))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The lines since the mark that came from a source (as the log names it,
    // "UI/video_ptz") and hold a text.
    QStringList From(const QString& source, const QString& text = QString()) const
    {
        QStringList out;
        const QString tag = QLatin1Char(' ') + source + QLatin1Char(':');
        for (const QString& line : Lines())
            if (line.contains(tag) && line.contains(text))
                out << line;
        return out;
    }

    // The whole log as the library has written it so far.
    static QString All()
    {
        QFile log(path());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    static QString path()
    {
        return CCommonUtil::GetDefaultDataPath() + QStringLiteral("log/halvern.log");
    }
    qint64 m_start = 0;
};

} // namespace HalvernTest
