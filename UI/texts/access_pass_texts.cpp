#include "texts/access_pass_texts.h"

#include "common/client_log.h"

#include "common_util.h"

#include <QCoreApplication>

namespace {

QString accessPassTr(const char* text)
{
    return QCoreApplication::translate("AccessRecordForm", text);
}

// The letter's texts were first written on the realtime page.
QString passLetterTr(const char* text)
{
    return QCoreApplication::translate("AccessLiveForm", text);
}

} // namespace

void PassRecordColumns(bool withPictures, QList<int>& columns)
{
    for (int c = PASS_COL_TIME; c <= PASS_COL_DEVICE; ++c)
        columns.append(c);
    if (withPictures) {
        columns.append(PASS_COL_SNAPSHOT);
        columns.append(PASS_COL_LIB_PHOTO);
    }
}

QString PassRecordColumnTitle(int column, bool celsius)
{
    switch (column) {
    case PASS_COL_TIME: return accessPassTr("Time");
    case PASS_COL_NAME: return accessPassTr("Name");
    case PASS_COL_NO: return accessPassTr("No.");
    case PASS_COL_ID_NO: return accessPassTr("ID No.");
    case PASS_COL_IC_CARD: return accessPassTr("IC Card No.");
    case PASS_COL_MASK: return accessPassTr("Status");
    case PASS_COL_TEMPERATURE:
        return accessPassTr("Temperature")
               + (celsius ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)"));
    case PASS_COL_DEVICE: return accessPassTr("Device Name");
    case PASS_COL_SNAPSHOT: return accessPassTr("Snapshot");
    case PASS_COL_LIB_PHOTO: return accessPassTr("Library Photo");
    default:
        UiLog(3, "UI/access_recordform", __LINE__,
              QStringLiteral("Invalid template col [%1]").arg(column));
        return QString();
    }
}

QString MaskTypeText(int code)
{
    switch (code) {
    case 2: return accessPassTr("Mask");
    case 1: return accessPassTr("No Mask");
    case 0: return accessPassTr("Unknown");
    default:
        UiLog(3, "UI/access_recordform", __LINE__,
              QStringLiteral("Invalid Mask type [%1]").arg(quint32(code)));
        return accessPassTr("Unknown");
    }
}

float PassShownTemperature(float celsius, bool celsiusUnit)
{
    float t = celsius;
    if (!celsiusUnit)
        t = t * 9.0f / 5.0f + 32.0f;
    return float(int(t * 10.0f)) / 10.0f;
}

QString PassTemperatureNumber(float shown)
{
    return QStringLiteral("%1").arg(double(shown));
}

bool PassTemperatureReaches(float shown, const QString& threshold)
{
    const float limit = threshold.toFloat();
    return shown * 100.0f >= limit * 100.0f;
}

CEmailLetter PassAlarmLetter(const CFaceRecordLogInfo& record, const CPreventionParam& prevention)
{
    const bool matched = record.match == 1;
    // The body is HTML: names and numbers are text, never markup.
    auto field = [matched](const QString& value) {
        return matched ? value.toHtmlEscaped() : passLetterTr("Unknown");
    };
    const bool celsius = prevention.temperatureUnit != 0;
    // An unmeasured temperature (0) has no value to mail.
    const QString temperature =
        record.temperature == 0.0f
            ? passLetterTr("Temperature: %1%2").arg(passLetterTr("Unknown"), QString())
            : passLetterTr("Temperature: %1%2")
                  .arg(PassTemperatureNumber(PassShownTemperature(record.temperature, celsius)),
                       celsius ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)"));
    const QStringList lines = {
        passLetterTr("Alarm Time: %1").arg(CCommonUtil::GetLocalTimeString(int(record.time))),
        passLetterTr("Name: %1").arg(field(QString::fromStdString(record.person.name))),
        passLetterTr("No.: %1").arg(field(record.person.number)),
        passLetterTr("ID No.: %1").arg(field(QString::fromStdString(record.person.idNo))),
        passLetterTr("IC Card No.: %1").arg(field(QString::fromStdString(record.person.icNo))),
        passLetterTr("Alarm Source: %1")
            .arg(QString::fromStdString(record.chnName).toHtmlEscaped()),
        passLetterTr("Mask Type: %1").arg(MaskTypeText(record.mask)),
        temperature};
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    letter.body = lines.join(QStringLiteral("<br>")).toStdString();
    letter.snapPicId = record.snapshot.id;
    letter.personPicId = record.person.picture.id;
    return letter;
}
