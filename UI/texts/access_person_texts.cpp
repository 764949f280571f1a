#include "texts/access_person_texts.h"

#include "common/client_log.h"

#include <QCoreApplication>

namespace {

QString accessPersonTr(const char* text)
{
    return QCoreApplication::translate("AccessFaceLibForm", text);
}

} // namespace

QString AccessPersonTexts::TemplateColumnText(int kind)
{
    switch (kind) {
    case 0:
        return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "Name(Max. 20 characters)"));
    case 1:
        return accessPersonTr(
            QT_TRANSLATE_NOOP("AccessFaceLibForm", "Gender (Unidentified  Male  Female)"));
    case 2:
        return accessPersonTr(QT_TRANSLATE_NOOP(
            "AccessFaceLibForm", "No.(Max. 15 characters: letters digits underlines hyphens)"));
    case 3: return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "Date of Birth"));
    case 4: return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "Nationality"));
    case 5: return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "Province"));
    case 6: return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "City"));
    case 7:
        return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "ID Type (ID Card/Other)"));
    case 8:
        return accessPersonTr(
            QT_TRANSLATE_NOOP("AccessFaceLibForm", "ID No.(Max. 20 characters: letters digits)"));
    case 9:
        return accessPersonTr(
            QT_TRANSLATE_NOOP("AccessFaceLibForm", "IC Card No.(Max. 20 Characters)"));
    case 10:
        return accessPersonTr(
            QT_TRANSLATE_NOOP("AccessFaceLibForm", "Remarks(Max. 20 characters)"));
    case 11: return accessPersonTr(QT_TRANSLATE_NOOP("AccessFaceLibForm", "Image Path(Full path)"));
    default:
        UiLog(3, "UI/access_facelibform", __LINE__,
              QStringLiteral("Invalid template col [%1]").arg(kind));
        return QString();
    }
}

QVector<int> AccessPersonTexts::MemberColumns()
{
    return {0, 2, 8, 9, 10, 11};
}
