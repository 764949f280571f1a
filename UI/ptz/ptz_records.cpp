#include "ptz/ptz_records.h"

#include "svc_types.h"

namespace PtzRecords {

bool IsSmallRouteKind(int deviceKind)
{
    return deviceKind == DEV_SUB_DOOR_STATION || deviceKind == DEV_SUB_CLOUD_DOOR_STATION;
}

int MaxRoutePoints(int deviceKind)
{
    return IsSmallRouteKind(deviceKind) ? kMaxRoutePointsSmallKinds : kMaxRoutePoints;
}

QString ItemText(int number, const QString& name)
{
    return QStringLiteral("%1[%2]").arg(number).arg(name);
}

bool ParseItemText(const QString& text, int& number, QString& name)
{
    const int open = text.indexOf(QLatin1Char('['));
    if (open <= 0)
        return false;
    bool ok = false;
    const int n = text.left(open).toInt(&ok);
    if (!ok)
        return false;
    const int close = text.indexOf(QLatin1Char(']'), open + 1);
    number = n;
    name = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    return true;
}

} // namespace PtzRecords
