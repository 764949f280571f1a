#include "texts/face_texts.h"

#include "service_manager.h"
#include "svc_beans_face.h"

#include <QCoreApplication>

namespace {

QString faceTr(const char* text)
{
    return QCoreApplication::translate("FaceLibForm", text);
}

} // namespace

QString FaceTexts::GenderText(int gender)
{
    switch (gender) {
    case 1: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Male"));
    case 2: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Female"));
    default: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Unidentified"));
    }
}

QString FaceTexts::IdTypeText(int idType)
{
    switch (idType) {
    case 0: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "ID Card"));
    case 1: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "IC Card"));
    case 2: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Passport"));
    case 3: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Driver's License"));
    case 99: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Other"));
    default:
        CServiceManager::SysLog(0, 0, 3, "FaceLibForm", __LINE__,
                                QStringLiteral("Invalid ID type [%1]").arg(idType));
        return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "None"));
    }
}

QString FaceTexts::TemplateColumnText(int kind)
{
    switch (kind) {
    case 0: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Name"));
    case 1: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Gender (Unidentified  Male  Female)"));
    case 2: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Person ID"));
    case 3: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Date of Birth"));
    case 4: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Nationality"));
    case 5: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Province"));
    case 6: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "City"));
    case 7:
        return faceTr(QT_TRANSLATE_NOOP("FaceLibForm",
                                        "ID Type (ID Card  Passport  Driver's License  Other)"));
    case 8: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "ID No."));
    case 10: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Remarks"));
    case 11: return faceTr(QT_TRANSLATE_NOOP("FaceLibForm", "Image Path"));
    default:
        CServiceManager::SysLog(0, 0, 3, "FaceLibForm", __LINE__,
                                QStringLiteral("Invalid template col [%1]").arg(kind));
        return QString();
    }
}

int FaceTexts::GenderCode(const QString& text)
{
    return text == GenderText(1) ? 1 : text == GenderText(2) ? 2 : 0;
}

int FaceTexts::IdTypeCode(const QString& text)
{
    for (int code : {0, 2, 3, 1})
        if (text == IdTypeText(code))
            return code;
    return 99;
}

QString FaceTexts::MonitorTypeText(int type)
{
    if (type == MONITOR_TYPE_MATCH)
        return QCoreApplication::translate("FaceConfigForm", "Match Alarm");
    if (type == MONITOR_TYPE_NOT_MATCH)
        return QCoreApplication::translate("FaceConfigForm", "Not Match Alarm");
    return QCoreApplication::translate("FaceConfigForm", "All");
}

QString FaceTexts::LibraryText(long long libId, const QString& name, int count)
{
    if (libId == SvcFaceLibs::kRootLibraryId)
        return QCoreApplication::translate("FaceConfigSelLib", "Root Library(%1)").arg(count);
    // One pass: a "%1" in the library's name is text, not a place to fill.
    return QStringLiteral("%1(%2)").arg(name, QString::number(count));
}
