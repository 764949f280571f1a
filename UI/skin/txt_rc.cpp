#include "txt_rc.h"

#include "common/client_log.h"
#include "common/std_string_conv.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "svc_types.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include <utility>

namespace {

const char kTxtRcLogSrc[] = "UI/txt_rc";

// Columns of the operation-log records that the log query may test.
const char* const kQueryFields[] = {
    "fl_log_type", "fl_log_module", "fl_log_result", "fl_log_time", "fl_log_user", "fl_log_devname",
};

const QLatin1Char kLikeEscape('\\');

// Starts a condition: false when the field may not be queried.
bool beginCondition(const QString& field, QString& where)
{
    if (!TxtRc::IsQueryField(field)) {
        UiLog(3, kTxtRcLogSrc, __LINE__, QStringLiteral("Invalid query field [%1]").arg(field));
        return false;
    }
    if (!where.isEmpty())
        where += QLatin1String("AND ");
    return true;
}

} // namespace

bool TxtRc::IsQueryField(const QString& field)
{
    for (const char* known : kQueryFields) {
        if (field == QLatin1String(known))
            return true;
    }
    return false;
}

QString TxtRc::QuoteValue(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return quoted;
}

void TxtRc::AppendIntCondition(const QString& field, int value, QString& where)
{
    if (beginCondition(field, where))
        where += field + QLatin1String("= ") + QString::number(value) + QLatin1Char(' ');
}

void TxtRc::AppendIntEqualCondition(bool equal, const QString& field, int value, QString& where)
{
    if (beginCondition(field, where))
        where += field + QLatin1String(equal ? "= " : "!= ") + QString::number(value)
                 + QLatin1Char(' ');
}

void TxtRc::AppendLikeCondition(const QString& field, const QString& text, QString& where)
{
    if (!beginCondition(field, where))
        return;
    // Wildcards typed by the operator match themselves; the ESCAPE clause is
    // only added when the value needed it, so plain values keep the short form.
    QString pattern;
    bool escaped = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kLikeEscape) {
            pattern += kLikeEscape;
            escaped = true;
        }
        pattern += c;
    }
    where += field + QLatin1String(" LIKE '%") + QuoteValue(pattern) + QLatin1String("%'");
    if (escaped)
        where += QLatin1String(" ESCAPE '\\'");
}

void TxtRc::AppendStringEqualCondition(bool equal, const QString& field, const QString& text,
                                       QString& where)
{
    if (beginCondition(field, where))
        where += field + QLatin1String(equal ? " = '" : " != '") + QuoteValue(text)
                 + QLatin1String("' ");
}

void TxtRc::AppendTimeRangeCondition(const QString& field, const QDateTime& from,
                                     const QDateTime& to, QString& where)
{
    if (!beginCondition(field, where))
        return;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const auto stored = [&format](const QDateTime& time) {
        const std::string text = CCommonUtil::AscLocalTime2SysTime(
            ToStdString(time.toLocalTime().toString(format)));
        return QuoteValue(QString::fromStdString(text));
    };
    where += field + QLatin1String(" BETWEEN '") + stored(from) + QLatin1String("' AND '")
             + stored(to) + QLatin1String("' ");
}

QString TxtRc::GetRecordTypeText(int type)
{
    switch (type) {
    case 0: return tr("Normal");
    case 1: return tr("Event");
    case 11: return tr("VCA");
    case 21: return tr("All");
    default: return QString();
    }
}

QString TxtRc::GetPlaySpeedText(int speed)
{
    static const char* const forward[] = {"1/4", "1/2", "1", "2", "4", "8", "16"};
    static const char* const backward[] = {"-1/4", "-1/2", "-1", "-2", "-4", "-8", "-16"};
    static const char* const fast[] = {"2", "4", "8", "16", "32", "64", "128", "256"};
    static const char* const fastBack[] = {"-2", "-4", "-8", "-16", "-32", "-64", "-128", "-256"};
    if (speed >= 1 && speed <= 7)
        return QLatin1String(forward[speed - 1]);
    if (speed >= 101 && speed <= 107)
        return QLatin1String(backward[speed - 101]);
    if (speed >= 201 && speed <= 208)
        return QLatin1String(fast[speed - 201]);
    if (speed >= 301 && speed <= 308)
        return QLatin1String(fastBack[speed - 301]);
    return QString();
}

QString TxtRc::GetIdTypeText(int type)
{
    switch (type) {
    case 0: return tr("ID");
    case 2: return tr("Passport");
    case 3: return tr("Driver's License");
    case 99: return tr("Other");
    default:
        UiLog(3, kTxtRcLogSrc, __LINE__, QStringLiteral("Invalid ID type [%1]").arg(type));
        return tr("Other");
    }
}

QString TxtRc::GetCrashText(const QString& filePath)
{
    return tr("The program has run into an error. Error info has been collected and saved.")
           + tr("Please click OK to terminate the program.") + QLatin1String("\n\n")
           + tr("File path:") + QLatin1String("\n") + filePath;
}

void TxtRc::SetRightEnabled(QWidget* widget, bool allowed)
{
    if (!widget)
        return;
    widget->setEnabled(allowed);
    widget->setToolTip(allowed ? QString() : tr("No Rights"));
}

QString GetRecordSourceText(int source)
{
    switch (source) {
    case SVC_RECORD_SRC_CENTER: return QObject::tr("Center");
    case SVC_RECORD_SRC_DEVICE: return QObject::tr("Device");
    case SVC_RECORD_SRC_BACKUP: return QObject::tr("Backup");
    default: return QString();
    }
}

void SetDefaultButton(QPushButton* button)
{
    if (!button)
        return;
    button->setFocus(Qt::OtherFocusReason);
    button->setDefault(true);
}

QString GetTreeNodeIcon(const CChannelBean& channel)
{
    const bool online = SvcIsOnlineStatus(channel.stateCode);
    // Style ids of the online and the offline picture.
    int on = -1;
    int off = -1;
    switch (channel.type) {
    case 0:
        if (channel.ptzFlag) {
            on = 198;
            off = 199;
        } else if (channel.fisheye) {
            on = 200;
            off = 201;
        } else if (channel.multiLens) {
            on = 202;
            off = 203;
        } else {
            on = 194;
            off = 195;
        }
        break;
    case 1:
        on = 208;
        off = 209;
        break;
    case 2:
        on = 234;
        off = 237;
        break;
    case 3:
        on = 238;
        off = 243;
        break;
    case 5:
        if (channel.audio) {
            on = 204;
            off = 205;
        } else {
            on = 206;
            off = 207;
        }
        break;
    case 7:
        on = 216;
        off = 217;
        break;
    case 8:
        on = 218;
        off = 219;
        break;
    case 10:
        on = 210;
        off = 211;
        break;
    case 11:
        on = 220;
        off = 221;
        break;
    case 13: {
        // The id of a device node is the device's. A device that cannot be
        // fetched shows the unknown-device picture, not a guessed kind.
        CDeviceBean device;
        if (CServiceManager::GetInstance()->DevGetElement(channel.chnId, device) != 0)
            device.kind = 0;
        if (device.kind == DEV_SUB_NVR || device.kind == DEV_SUB_CLOUD_NVR) {
            on = 166;
            off = 167;
        } else if (device.kind == DEV_SUB_IPC || device.kind == DEV_SUB_CLOUD_IPC) {
            on = 171;
            off = 172;
        } else {
            on = 186;
            off = 187;
        }
        break;
    }
    default: return QString();
    }
    return StyleSheet::GetInstance()->GetStyle(online ? on : off);
}

namespace {

// The time setting fetched last and the channel it was fetched for.
struct TimeCfgCache
{
    QMutex mutex;
    CHN_ID id = -1;
    CDevTimeCfg cfg;
    std::function<int(CHN_ID, CDevTimeCfg&)> fetcher;
};

TimeCfgCache& timeCfgCache()
{
    static TimeCfgCache cache;
    return cache;
}

const QString kRecordTimeFormat = QStringLiteral("yyyy/MM/dd  hh:mm:ss");

} // namespace

void SetDevTimeCfgFetcher(std::function<int(CHN_ID, CDevTimeCfg&)> fetcher)
{
    TimeCfgCache& cache = timeCfgCache();
    QMutexLocker lock(&cache.mutex);
    cache.fetcher = std::move(fetcher);
    cache.id = -1;
    cache.cfg = CDevTimeCfg();
}

void GetDevTimeCfg(CHN_ID id, CDevTimeCfg& out)
{
    TimeCfgCache& cache = timeCfgCache();
    std::function<int(CHN_ID, CDevTimeCfg&)> fetcher;
    {
        QMutexLocker lock(&cache.mutex);
        if (cache.id == id) {
            out = cache.cfg;
            return;
        }
        fetcher = cache.fetcher;
    }
    // The library may reach the device, so the lock is not held meanwhile;
    // the id and its setting are stored together afterwards.
    CDevTimeCfg fetched;
    const int result = fetcher ? fetcher(id, fetched)
                               : CServiceManager::GetInstance()->DevGetTimeCfg(id, fetched);
    if (result == 0) {
        QMutexLocker lock(&cache.mutex);
        cache.id = id;
        cache.cfg = fetched;
    }
    // A failed fetch is handed on as the library left it but never cached, so
    // the next request for that channel asks again.
    out = fetched;
}

QString GetRecordTimeRangeText(const CRecordBean& record)
{
    QDateTime begin;
    QDateTime end;
    if (record.src == SVC_RECORD_SRC_LOCAL) {
        begin = QDateTime::fromSecsSinceEpoch(static_cast<uint>(record.begin));
        end = QDateTime::fromSecsSinceEpoch(static_cast<uint>(record.end));
    } else {
        CDevTimeCfg cfg;
        GetDevTimeCfg(record.chnId, cfg);
        begin = CCommonUtil::GetDevDateTime(cfg, record.begin);
        end = CCommonUtil::GetDevDateTime(cfg, record.end);
    }
    return QStringLiteral("%1~%2").arg(begin.toString(kRecordTimeFormat),
                                       end.toString(kRecordTimeFormat));
}

void GetDevDayRange(CHN_ID id, const QDate& day, int& begin, int& end, int source)
{
    CDevTimeCfg cfg;
    GetDevTimeCfg(id, cfg);
    CCommonUtil::GetDayBeginEndTime(cfg, day, begin, end, source);
}

QDateTime DevTimeToLocal(CHN_ID id, int time, int source)
{
    if (source != SVC_RECORD_SRC_LOCAL) {
        CDevTimeCfg cfg;
        GetDevTimeCfg(id, cfg);
        CCommonUtil::SwitchTimeToLocal(cfg, time);
    }
    return QDateTime::fromSecsSinceEpoch(static_cast<uint>(time));
}

int LocalToDevTime(CHN_ID id, const QDateTime& time, int source)
{
    int seconds = static_cast<int>(time.toSecsSinceEpoch());
    if (source != SVC_RECORD_SRC_LOCAL) {
        CDevTimeCfg cfg;
        GetDevTimeCfg(id, cfg);
        CCommonUtil::SwitchTimeToDev(cfg, seconds);
    }
    return seconds;
}

QString GetDevTimeText(CHN_ID id, unsigned int time)
{
    if (id == -1 || time == 0)
        return QString();
    CServiceParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::SERVICE, &param);
    CDevTimeCfg cfg;
    GetDevTimeCfg(id, cfg);
    if (param.showDeviceTime != 0 && cfg.IsValid())
        return QString::fromStdString(CCommonUtil::GetDevTimeString(cfg, int(time)));
    // The time is the device's: read as a moment it would be off by the
    // device's distance from UTC.
    int moment = int(time);
    CCommonUtil::SwitchTimeToLocal(cfg, moment);
    return CCommonUtil::GetLocalTimeString(moment);
}

#include "moc_txt_rc.cpp"
