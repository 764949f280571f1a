#include "texts/alarm_texts.h"

#include "common/client_log.h"

#include "service_manager.h"

#include <QCoreApplication>

#include <string>

// The texts keep the translation context of the alarm records page, where
// they were first written, so that the existing translations still apply.

namespace {

const char* const kContext = "AlarmRecordForm";

struct TypeText
{
    int code;
    const char* text;
};

// Several device alarm codes have a server-side twin (300-314) that reads the
// same.
const TypeText kTypeTexts[] = {
    {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {304, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {2, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline Cleared")},
    {3, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {306, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {4, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
    {307, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
    {5, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
    {308, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
    {6, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space Cleared")},
    {7, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
    {309, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
    {8, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up Cleared")},
    {10, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal Cleared")},
    {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal")},
    {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {310, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {13, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged Cleared")},
    {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {311, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {15, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded Cleared")},
    {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {305, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {17, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online Cleared")},
    {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
    {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
    {21, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Stream Changed")},
    {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
    {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
    {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
    {25, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {26, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature Cleared")},
    {27, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature Cleared")},
    {28, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure")},
    {29, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure Cleared")},
    {30, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature")},
    {31, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature Cleared")},
    {32, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm")},
    {33, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm Cleared")},
    {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
    {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
    {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
    {312, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Normal")},
    {313, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault")},
    {314, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault Cleared")},
    {501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")},
    {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
    {503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")},
    {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
    {505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Loss Started")},
    {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Loss Ended")},
    {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
    {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
    {601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")},
    {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
    {901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")},
    {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
    {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
    {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
    {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
    {906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")},
    {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
    {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
    {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm")},
    {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm Cleared")},
    {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm")},
    {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm Cleared")},
    {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
    {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
    {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
    {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
    {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
    {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm")},
    {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm Cleared")},
    {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
    {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
    {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
    {923, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm")},
    {924, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm Cleared")},
    {925, QT_TRANSLATE_NOOP("AlarmRecordForm", "Human Body Detection")},
    {926, QT_TRANSLATE_NOOP("AlarmRecordForm", "Parking Lot Blacklist Vehicle Alarm")},
    {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
};

const TypeText kGroupTexts[] = {
    {5000, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device")},
    {5001, QT_TRANSLATE_NOOP("AlarmRecordForm", "System")},
    {5002, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel")},
    {5003, QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA")},
    {5004, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input")},
    {5005, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel")},
    {5006, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control")},
    {5007, QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm")},
    {5008, QT_TRANSLATE_NOOP("AlarmRecordForm", "Event")},
};

template<size_t N> const char* Lookup(const TypeText (&table)[N], int code)
{
    for (const TypeText& row : table) {
        if (row.code == code)
            return row.text;
    }
    return nullptr;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The sub-type's name from the library, else the row's own text.
QString SubTypeName(qint64 subTypeId, const char* fallback)
{
    std::string name;
    if (CServiceManager::GetInstance()->AlarmGetSubTypeName(subTypeId, name) == 0)
        return QString::fromUtf8(name.c_str());
    return Tr(fallback);
}

} // namespace

QString GetAlarmTypeText(int type, qint64 subTypeId)
{
    QString text;
    if (type == 701) {
        text = SubTypeName(subTypeId, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"));
    } else if (type == 801) {
        text = SubTypeName(subTypeId, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"));
    } else if (const char* known = Lookup(kTypeTexts, type)) {
        text = Tr(known);
    } else {
        UiLog(4, "UI/alarm_texts", __LINE__, QStringLiteral("Invalid alarm type [%1]").arg(type));
        text.clear();
    }
    return text;
}

QString GetAlarmGroupText(int group)
{
    QString text;
    const char* known = Lookup(kGroupTexts, group);
    text = known ? Tr(known) : QString();
    return text;
}

QString GetAlarmLevelText(int level)
{
    QString text;
    switch (level) {
    case 0: text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 1")); break;
    case 1: text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 2")); break;
    case 2: text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 3")); break;
    case 3: text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 4")); break;
    case 4: text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 5")); break;
    default:
        UiLog(4, "UI/alarm_texts", __LINE__, QStringLiteral("Invalid alarm level [%1]").arg(level));
        text.clear();
        break;
    }
    return text;
}

QColor GetAlarmLevelColor(int level)
{
    switch (level) {
    case 0: return QColor(QStringLiteral("#F80000"));
    case 1: return QColor(QStringLiteral("#FFB452"));
    case 2: return QColor(QStringLiteral("#FFD739"));
    case 3: return QColor(QStringLiteral("#01C5FE"));
    case 4: return QColor(QStringLiteral("#017DFE"));
    default: return QColor(QStringLiteral("#FFFFFF"));
    }
}

QString GetAlarmCheckText(bool acknowledged)
{
    QString text;
    text = acknowledged ? Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Acknowledged"))
                        : Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Not Acknowledged"));
    return text;
}

QString GetEmergencyBellText(int kind)
{
    QString text;
    if (kind == 0)
        text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Seho Emergency Bell"));
    else if (kind == 1)
        text = Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Hitec Emergency Bell"));
    else
        text.clear();
    return text;
}

QString GetAlarmSourceText(const std::string& name, const std::string& detail)
{
    const QString device = QString::fromUtf8(name.c_str());
    if (detail.empty())
        return device;
    return device + QStringLiteral(" [") + QString::fromUtf8(detail.c_str()) + QLatin1Char(']');
}
