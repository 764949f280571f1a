#include "face/face_record_text.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QDateTime>

namespace FaceRecordText {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("FaceSnapInfoWdt", text);
}

QString OneDecimal(float value)
{
    return QString::number(double(value), 'f', 1);
}

float ToFahrenheit(float celsius)
{
    return celsius * 9.0f / 5.0f + 32.0f;
}

float ToCelsius(float fahrenheit)
{
    return (fahrenheit - 32.0f) * 5.0f / 9.0f;
}

} // namespace

float ThresholdCelsius(const CPreventionParam& prevention)
{
    bool ok = false;
    float threshold = prevention.threshold.trimmed().toFloat(&ok);
    if (!ok)
        threshold = 0.0f;
    if (prevention.temperatureUnit == 0)
        threshold = ToCelsius(threshold);
    return threshold;
}

Temperature TemperatureOf(float celsius, const CPreventionParam& prevention, bool recordPage)
{
    Temperature t;
    const bool inCelsius = prevention.temperatureUnit != 0;
    if (prevention.temperatureDetection == 1
        && (celsius == 0.0f || celsius >= ThresholdCelsius(prevention)))
        t.colourStyle = kAbnormalColour;
    if (celsius == 0.0f) {
        if (recordPage)
            t.text = Tr("Unknown");
        return t;
    }
    t.celsiusSign = inCelsius;
    t.fahrenheitSign = !inCelsius;
    t.text = OneDecimal(inCelsius ? celsius : ToFahrenheit(celsius));
    return t;
}

Mask MaskOf(int mask, const CPreventionParam& prevention, bool recordPage)
{
    Mask m;
    if (mask == 1)
        m.text = Tr("No mask");
    else if (mask == 2)
        m.text = Tr("Mask");
    else if (recordPage)
        m.text = Tr("Unknown");
    if (prevention.maskDetection == 1 && mask != 2)
        m.colourStyle = kAbnormalColour;
    return m;
}

bool ConvertShown(QString& text, bool& celsiusSign, bool& fahrenheitSign, bool toCelsius)
{
    if (toCelsius ? !fahrenheitSign : !celsiusSign)
        return false;
    bool ok = false;
    const float shown = text.toFloat(&ok);
    if (ok)
        text = OneDecimal(toCelsius ? ToCelsius(shown) : ToFahrenheit(shown));
    celsiusSign = toCelsius;
    fahrenheitSign = !toCelsius;
    return true;
}

QString SimilarityText(int similarity)
{
    return QStringLiteral("%1%").arg(similarity);
}

Name NameOf(const CFaceRecordLogInfo& record)
{
    Name n;
    switch (record.kind) {
    case kMatchAlarm: n.text = QString::fromStdString(record.person.name); break;
    case kNotMatchAlarm:
        n.text = Tr("Stranger");
        n.stranger = true;
        break;
    case kNotMatchNoName: n.shown = false; break;
    case kAccessPass:
        n.text = record.match == 1 ? QString::fromStdString(record.person.name) : Tr("Unknown");
        break;
    default: n.shown = false; break;
    }
    return n;
}

Library LibraryOf(const CFaceRecordLogInfo& record)
{
    Library l;
    if (record.kind != kAccessPass)
        return l;
    l.iconShown = true;
    l.text = Tr("Not Found");
    if (record.match != 1)
        return l;
    CFaceLibInfo lib;
    if (CServiceManager::GetInstance()->GetAccessLibInfo(record.person.libId, lib) == 0)
        l.text = lib.name;
    return l;
}

QString TimeOf(const CFaceRecordLogInfo& record, bool recordPage)
{
    if (recordPage)
        return CCommonUtil::GetLocalTimeString(static_cast<int>(record.time));
    return QDateTime::fromSecsSinceEpoch(record.time).toString(QStringLiteral("HH:mm:ss"));
}

Shown ShownOf(Group group, const CAttributeParam& attributes)
{
    const auto& f = attributes.flags;
    Shown s;
    auto keep = [&s, &f](size_t index, Attribute a) {
        if (f[index] == 1)
            s.lines.append(a);
    };
    switch (group) {
    case Group::Match:
        keep(0, Attribute::Channel);
        keep(1, Attribute::Person);
        keep(2, Attribute::Time);
        keep(3, Attribute::Library);
        s.similarity = f[4] == 1;
        s.temperature = f[5] == 1;
        s.mask = f[6] == 1;
        break;
    case Group::NotMatch:
        keep(7, Attribute::Channel);
        keep(8, Attribute::Time);
        s.similarity = false;
        s.temperature = f[9] == 1;
        s.mask = f[10] == 1;
        break;
    case Group::Snapshot:
        keep(11, Attribute::Channel);
        keep(12, Attribute::Time);
        s.similarity = false;
        s.temperature = f[13] == 1;
        s.mask = f[14] == 1;
        break;
    }
    return s;
}

} // namespace FaceRecordText
