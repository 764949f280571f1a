#include "frame/window_state.h"

#include <QStringList>

namespace WindowState {

const char* const kDetectorAlarm = "DetectorAlarm";
const char* const kAccessCtrlAlarm = "AccessCtrlAlarm";
const char* const kHistoryId = "HistoryId";
const char* const kLastOpenPage = "LastOpenPage";
const char* const kCurrentPage = "CurrentPage";
const char* const kLastScreenPos = "LastScreenPos";

namespace {

QString joinInts(const QList<int>& values, QChar sep)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(sep);
}

QString posText(const ScreenPos& p)
{
    return QStringLiteral("%1_%2_%3_%4").arg(p.screen).arg(p.x).arg(p.y).arg(p.maximized ? 1 : 0);
}

} // namespace

LayoutTexts FormatLayout(const QList<WindowLayout>& windows)
{
    QStringList open;
    QStringList current;
    QStringList pos;
    for (const WindowLayout& w : windows) {
        open << joinInts(w.pages, QLatin1Char('_'));
        current << QString::number(w.current);
        pos << posText(w.pos);
    }
    return {open.join(QLatin1Char('%')), current.join(QLatin1Char('%')),
            pos.join(QLatin1Char('%'))};
}

QList<QList<int>> ParsePageGroups(const QString& text)
{
    QList<QList<int>> groups;
    if (text.isEmpty())
        return groups;
    for (const QString& group : text.split(QLatin1Char('%'))) {
        QList<int> pages;
        for (const QString& part : group.split(QLatin1Char('_'))) {
            if (part.isEmpty()) {
                pages << 0;
                continue;
            }
            bool ok = false;
            const int page = part.toInt(&ok);
            if (ok)
                pages << page;
        }
        groups << pages;
    }
    return groups;
}

QList<int> ParseCurrentPages(const QString& text)
{
    QList<int> pages;
    if (text.isEmpty())
        return pages;
    for (const QString& part : text.split(QLatin1Char('%'))) {
        bool ok = false;
        const int page = part.toInt(&ok);
        pages << (ok ? page : -1);
    }
    return pages;
}

QList<ScreenPos> ParseScreenPositions(const QString& text)
{
    QList<ScreenPos> positions;
    if (text.isEmpty())
        return positions;
    for (const QString& entry : text.split(QLatin1Char('%'))) {
        const QStringList parts = entry.split(QLatin1Char('_'));
        if (parts.size() != 4)
            continue;
        bool ok[4] = {};
        ScreenPos p;
        p.screen = parts[0].toInt(&ok[0]);
        p.x = parts[1].toInt(&ok[1]);
        p.y = parts[2].toInt(&ok[2]);
        p.maximized = parts[3].toInt(&ok[3]) != 0;
        if (ok[0] && ok[1] && ok[2] && ok[3])
            positions << p;
    }
    return positions;
}

std::list<long long> ParseHistoryIds(const QString& text)
{
    std::list<long long> ids;
    if (text.isEmpty())
        return ids;
    for (const QString& part : text.split(QLatin1Char('_'))) {
        bool ok = false;
        const long long id = part.toLongLong(&ok);
        if (!ok)
            break;
        ids.push_back(id);
    }
    return ids;
}

QString FormatHistoryIds(const std::list<long long>& ids)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('_'));
}

std::list<long long> ParseAlarmSubTypes(const QString& text)
{
    std::list<long long> types;
    if (text.isEmpty())
        return types;
    for (const QString& part : text.split(QLatin1Char('%')))
        types.push_back(part.toLongLong()); // 0 for an empty or malformed part
    return types;
}

QString FormatAlarmSubTypes(const std::list<long long>& types)
{
    QStringList parts;
    for (long long t : types)
        parts << QString::number(t);
    return parts.join(QLatin1Char('%'));
}

QString UserGroup(const QString& server, const QString& user)
{
    return server + QLatin1Char('_') + user;
}

} // namespace WindowState
