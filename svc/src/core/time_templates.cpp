#include "core/time_templates.h"

#include "common_util.h"
#include "core/parsed_texts.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace svc {

namespace {

// A template's periods of each day (index 1 Monday ... 7 Sunday) in seconds
// of the day, the end excluded; a period that is not one is left out.
using TemplateDays = std::vector<std::vector<std::pair<int, int>>>;

TemplateDays parseTemplateDays(const std::string& storedPlan)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(storedPlan)).object();
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    // The schedules' own reading of a time, which took the text when it was
    // stored: a damaged one is left out, where its hours summed as they came
    // overflowed (an end of "1193047:00:00" wrapped round to 00:31:44).
    auto secs = [](const QString& t) {
        QByteArray text = t.toLatin1();
        return CCommonUtil::TimeStringToSecCount2(text.data());
    };
    TemplateDays parsed(size_t(days.size()));
    for (int day = 0; day < days.size(); ++day) {
        for (const QJsonValue& v : days.at(day).toObject().value(QStringLiteral("p")).toArray()) {
            const int start = secs(v[QStringLiteral("s")].toString());
            const int end = secs(v[QStringLiteral("e")].toString());
            if (start >= 0 && start < end)
                parsed[size_t(day)].emplace_back(start, end);
        }
    }
    return parsed;
}

// Every alarm judges its plans' templates: each stored text is parsed once.
std::shared_ptr<const TemplateDays> templateDaysOf(const std::string& storedPlan)
{
    static ParsedTexts<TemplateDays> parsed(64);
    return parsed.get(storedPlan, parseTemplateDays);
}

} // namespace

bool templateCovers(const std::string& storedPlan, const QDateTime& when)
{
    const std::shared_ptr<const TemplateDays> days = templateDaysOf(storedPlan);
    const int day = when.date().dayOfWeek(); // 1 Monday ... 7 Sunday
    if (day < 1 || day >= int(days->size()))
        return false;
    const int now = when.time().msecsSinceStartOfDay() / 1000;
    for (const auto& period : (*days)[size_t(day)])
        if (now >= period.first && now < period.second)
            return true;
    return false;
}

} // namespace svc
