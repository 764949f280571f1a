#include "core/time_templates.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace svc {

bool templateCovers(const std::string& storedPlan, const QDateTime& when)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(storedPlan)).object();
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    const int day = when.date().dayOfWeek(); // 1 Monday ... 7 Sunday
    if (day < 1 || day >= days.size())
        return false;
    const int now = when.time().msecsSinceStartOfDay() / 1000;
    auto secs = [](const QString& t) {
        const QStringList p = t.split(QLatin1Char(':'));
        if (p.size() != 3)
            return -1;
        return p[0].toInt() * 3600 + p[1].toInt() * 60 + p[2].toInt();
    };
    for (const QJsonValue& v : days.at(day).toObject().value(QStringLiteral("p")).toArray()) {
        const int start = secs(v[QStringLiteral("s")].toString());
        const int end = secs(v[QStringLiteral("e")].toString());
        if (start >= 0 && start < end && now >= start && now < end)
            return true;
    }
    return false;
}

} // namespace svc
