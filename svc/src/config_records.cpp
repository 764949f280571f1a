// Defaults and comparisons of the configuration records that need the data folder.

#include "common_util.h"
#include "store/record_codec.h"
#include "svc_sys_config.h"

#include <QJsonDocument>

namespace {

// Compares two records field by field through their field list.
struct FieldsToJson
{
    QJsonObject obj;
    void operator()(const char* n, int& v, int = 0) { obj[QLatin1String(n)] = v; }
    void operator()(const char* n, unsigned int& v, int = 0) { obj[QLatin1String(n)] = qint64(v); }
    void operator()(const char* n, std::string& v, int = 0)
    {
        obj[QLatin1String(n)] = QString::fromStdString(v);
    }
    void operator()(const char* n, QString& v, int = 0) { obj[QLatin1String(n)] = v; }
    void operator()(const char* n, std::array<int, 15>& v, int = 0)
    {
        QJsonArray a;
        for (int x : v)
            a.append(x);
        obj[QLatin1String(n)] = a;
    }
};

template<class T> bool sameFields(const T& a, const T& b)
{
    FieldsToJson ja, jb;
    svc::visitRecord(ja, const_cast<T&>(a));
    svc::visitRecord(jb, const_cast<T&>(b));
    return ja.obj == jb.obj;
}

} // namespace

CSnapshotParam::CSnapshotParam()
    : folder(CCommonUtil::GetDefaultDataPath() + QStringLiteral("Snapshot/"))
{}

bool CSnapshotParam::operator==(const CSnapshotParam& o) const
{
    return sameFields(*this, o);
}

CRecordParam::CRecordParam()
    : localFolder(CCommonUtil::GetDefaultDataPath() + QStringLiteral("Record/"))
    , downloadFolder(CCommonUtil::GetDefaultDataPath() + QStringLiteral("Download/"))
{}

bool CRecordParam::operator==(const CRecordParam& o) const
{
    return sameFields(*this, o);
}

CAlarmParam::CAlarmParam()
{
    const std::string wav =
        (CCommonUtil::GetDefaultDataPath() + QStringLiteral("Sound/alarm.wav")).toStdString();
    soundFile = wav;
    alarmInputSoundFile = wav;
    deviceOfflineSoundFile = wav;
    tamperingSoundFile = wav;
    motionSoundFile = wav;
    otherAlarmSoundFile = wav;
}

bool CAlarmParam::operator==(const CAlarmParam& o) const
{
    return sameFields(*this, o);
}
bool CVideoParam::operator==(const CVideoParam& o) const
{
    return sameFields(*this, o);
}
bool CStartupParam::operator==(const CStartupParam& o) const
{
    return sameFields(*this, o);
}
bool CServiceParam::operator==(const CServiceParam& o) const
{
    return sameFields(*this, o);
}
bool CEmailParam::operator==(const CEmailParam& o) const
{
    return sameFields(*this, o);
}
bool CPreventionParam::operator==(const CPreventionParam& o) const
{
    return sameFields(*this, o);
}
