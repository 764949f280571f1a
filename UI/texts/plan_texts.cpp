/*
 * Picks the name shown for a time template.
 */
#include "texts/plan_texts.h"

#include <QCoreApplication>

QString PlanTexts::TemplateText(long long id, const std::string& name)
{
    if (id == 1 && (name.empty() || name == "All Day"))
        return QCoreApplication::translate("RecPlanEdit", "All Day");
    if (id == 2 && (name.empty() || name == "Work Day"))
        return QCoreApplication::translate("RecPlanEdit", "Work Day");
    if (!name.empty())
        return QString::fromStdString(name);
    // Identifiers 1 and 2 are the built-in templates, so unnamed template 5 reads "Template 3".
    return QCoreApplication::translate("RecPlanEdit", "Template %1").arg(id - 2);
}
