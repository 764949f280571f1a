/*
 * Asks the service for a make's name; a failed lookup gives empty text.
 */
#include "texts/mix_detection_texts.h"

#include "common/service.h"

QString MixDetectionTexts::MakeName(const QString& code)
{
    QString name;
    if (svc()->VehicleGetCarLogoName(code, name) != 0)
        return QString();
    return name;
}
