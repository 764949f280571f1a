// Device-time conversions of CCommonUtil.

#include "common_util.h"
#include "svc_beans_device.h"
#include "svc_beans_media.h"

#include <QTime>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

int localOffsetAt(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).offsetFromUtc();
}

// Offset of the device's clock from UTC at the moment secs (seconds since 1970).
int deviceOffsetAt(const CDevTimeCfg& cfg, qint64 secs)
{
    if (!cfg.IsValid())
        return localOffsetAt(secs);
    int offset = (cfg.zoneIndex - 12) * 3600;
    if (cfg.dst)
        offset += cfg.dstOffsetMin * 60;
    return offset;
}

// The moment of a time in the device's time base.
qint64 momentOf(const CDevTimeCfg& cfg, qint64 devSecs)
{
    // The offset depends on the moment only for the local zone; one step of
    // correction settles it except within a zone change.
    const int guess = deviceOffsetAt(cfg, devSecs);
    return devSecs - deviceOffsetAt(cfg, devSecs - guess);
}

} // namespace

void CCommonUtil::SwitchTimeToLocal(const CDevTimeCfg& cfg, int& t)
{
    t = static_cast<int>(momentOf(cfg, t));
}

void CCommonUtil::SwitchTimeToDev(const CDevTimeCfg& cfg, int& t)
{
    t = static_cast<int>(t + deviceOffsetAt(cfg, t));
}

void CCommonUtil::GetDayBeginEndTime(const CDevTimeCfg& cfg, const QDate& day, int& begin, int& end,
                                     int source)
{
    Q_UNUSED(cfg);
    const Qt::TimeSpec spec = source == SVC_RECORD_SRC_LOCAL ? Qt::LocalTime : Qt::UTC;
    const qint64 first = QDateTime(day, QTime(0, 0), spec).toSecsSinceEpoch();
    const qint64 next = QDateTime(day.addDays(1), QTime(0, 0), spec).toSecsSinceEpoch();
    begin = static_cast<int>(first);
    end = static_cast<int>(next - 1);
}

QDateTime CCommonUtil::GetDevDateTime(const CDevTimeCfg& cfg, int secs)
{
    const qint64 moment = momentOf(cfg, secs);
    return QDateTime::fromSecsSinceEpoch(moment, Qt::OffsetFromUTC, int(secs - moment));
}

std::string CCommonUtil::GetDevTimeString(const CDevTimeCfg& cfg, int secs)
{
    return GetDevDateTime(cfg, secs).toString(kTimeFormat).toStdString();
}

std::string CCommonUtil::AscLocalTime2SysTime(const std::string& localText)
{
    QDateTime local = QDateTime::fromString(QString::fromStdString(localText), kTimeFormat);
    if (!local.isValid())
        return std::string();
    local.setTimeSpec(Qt::LocalTime);
    return local.toUTC().toString(kTimeFormat).toStdString();
}
