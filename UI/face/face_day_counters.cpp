#include "face/face_day_counters.h"

#include "common/clock_timer.h"
#include "face/face_record_text.h"

#include "common_util.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>

namespace {

const char kFaceCountGroup[] = "FacePeopleCount";

QString faceCountPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

FaceDayCounters::FaceDayCounters(QObject* parent)
    : QObject(parent)
{
    const QString path = faceCountPath();
    const QString group = QLatin1String(kFaceCountGroup);
    m_file = std::make_unique<IniStore::WriteBehind>(path, group);
    m_save = new QTimer(this);
    m_save->setSingleShot(true);
    m_save->setInterval(1000);
    connect(m_save, &QTimer::timeout, this, &FaceDayCounters::Save);
    const QDate day = QDate::fromString(IniStore::ReadText(path, group, QStringLiteral("Date")),
                                        Qt::ISODate);
    if (day == QDate::currentDate()) {
        m_total = IniStore::ReadText(path, group, QStringLiteral("TotalNumber")).toUInt();
        m_noMask = IniStore::ReadText(path, group, QStringLiteral("NomaskNumber")).toUInt();
        m_abnormalTemp =
            IniStore::ReadText(path, group, QStringLiteral("TemperatureAbnormalNumber")).toUInt();
    } else {
        Save();
    }
    m_midnight = new ClockTimer(this);
    connect(m_midnight, &ClockTimer::timeout, this, [this] {
        Clear();
        m_midnight->stop();
        ArmMidnight();
    });
    ArmMidnight();
}

FaceDayCounters::~FaceDayCounters()
{
    m_midnight->stop();
    Save();
    m_file.reset();
}

void FaceDayCounters::Save()
{
    // The whole group: a client that is killed loses at most the last
    // second's captures.
    m_save->stop();
    m_file->Write(
        {{QStringLiteral("TotalNumber"), m_total},
         {QStringLiteral("NomaskNumber"), m_noMask},
         {QStringLiteral("TemperatureAbnormalNumber"), m_abnormalTemp},
         {QStringLiteral("Date"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}});
}

void FaceDayCounters::Count(const CFaceRecordLogInfo& record, const CPreventionParam& prevention)
{
    if (prevention.maskDetection == 1 && record.mask == 1)
        ++m_noMask;
    if (prevention.temperatureDetection == 1
        && record.temperature > FaceRecordText::ThresholdCelsius(prevention))
        ++m_abnormalTemp;
    ++m_total;
    if (!m_save->isActive())
        m_save->start();
}

void FaceDayCounters::Clear()
{
    m_total = m_noMask = m_abnormalTemp = 0;
    Save();
    emit cleared();
}

void FaceDayCounters::ArmMidnight()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime end(now.date(), QTime(23, 59, 59, 999));
    m_midnight->start(int(qMax<qint64>(1, now.msecsTo(end))));
}

#include "moc_face_day_counters.cpp"
