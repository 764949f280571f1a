#include "access_lib/import_access_background.h"

#include "common/client_log.h"
#include "common/failure_file.h"
#include "common/outside_file.h"
#include "common/service.h"
#include "common/sheet_reader.h"
#include "texts/access_person_texts.h"

#include "common_util.h"
#include "svc_errors.h"
#include "svc_face_libs.h"

#include <algorithm>

namespace {

const char* const kAccessImportSource = "UI/access_importbackground";

// Whether text holds only the characters keep() accepts.
template<typename Keep> bool accessImportOnly(const QString& text, Keep keep)
{
    return std::all_of(text.begin(), text.end(), keep);
}

bool accessImportDigitOrLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A No. takes the hyphen, digits and every character from 'A' to 'z' in code
// order (the letters, the underscore and the few signs between them).
bool accessImportNumberChar(QChar c)
{
    const ushort u = c.unicode();
    return u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'z');
}

} // namespace

ImportAccessBackground::ImportAccessBackground(qint64 id, const QVector<int>& columns)
    : ImportBackground(id, columns)
{}

QString ImportAccessBackground::FailureFilePath(bool workbook)
{
    return CCommonUtil::GetDefaultDataPath() + tr("Failure Records(Access Control)")
           + (workbook ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
}

int ImportAccessBackground::ParseColumn(int kind, QString text, CFaceInfo* person)
{
    switch (kind) {
    case 0:
        text.remove(QLatin1Char('"')).remove(QLatin1Char('\n'));
        if (text.isEmpty())
            return 2139;
        if (text.size() > 20)
            return 2140;
        person->name = text.toStdString();
        return 0;
    case 2:
        text.remove(QLatin1Char('"'));
        if (text.isEmpty())
            return 2107;
        if (!accessImportOnly(text, accessImportNumberChar))
            return 2108;
        if (text.size() > 15)
            return 2109;
        person->number = text;
        return 0;
    case 8:
    case 9: {
        text.remove(QLatin1Char('"'));
        const bool id = kind == 8;
        if (!accessImportOnly(text, accessImportDigitOrLetter))
            return id ? 2105 : 2141;
        if (text.size() > 20)
            return id ? 2106 : 2142;
        (id ? person->idNo : person->icNo) = text.toStdString();
        return 0;
    }
    case 10:
        text.remove(QLatin1Char('"'));
        if (text.size() > 20)
            return 2110;
        person->remarks = text;
        return 0;
    case 11: {
        if (text.isEmpty())
            return 0;
        person->picture.path = CCommonUtil::GetFileName(text);
        QByteArray bytes;
        switch (OutsideFile::Read(text, SvcFaceLibs::kMaxPictureBytes, bytes)) {
        case OutsideFile::Result::Ok: break;
        case OutsideFile::Result::Missing: return 2156;
        case OutsideFile::Result::NotRegular: return SvcErr::IMAGE_OPEN_FAILED;
        case OutsideFile::Result::TooLarge: return 2154;
        default: return 6;
        }
        if (bytes.isEmpty())
            return 2156;
        if (bytes.size() < SvcFaceLibs::kMinPictureBytes)
            return 2151;
        person->picture.bytes = bytes;
        return 0;
    }
    default:
        UiLog(3, kAccessImportSource, __LINE__,
              QStringLiteral("Invalid template col [%1]").arg(kind));
        return 0;
    }
}

int ImportAccessBackground::ParseRecord(const QStringList& header, const QStringList& fields,
                                        CFaceInfo* person) const
{
    int lastFailure = 0;
    int lastResult = 1;
    for (int kind : qAsConst(m_kinds)) {
        const int at = header.indexOf(AccessPersonTexts::TemplateColumnText(kind));
        if (at < 0 || at >= fields.size())
            continue;
        lastResult = ParseColumn(kind, fields.at(at), person);
        if (lastResult != 0)
            lastFailure = lastResult;
    }
    return lastFailure != 0 ? lastFailure : lastResult;
}

bool ImportAccessBackground::ImportFile(const QString& path)
{
    SheetReader reader;
    QStringList header;
    if (!OpenFile(reader, path, header))
        return false;
    // A failure file has one column more: its reasons.
    const int n = m_kinds.size();
    if (header.size() != n && header.size() != n + 1) {
        Finish(tr("The imported file is invalid. Please download the template and try again."));
        return false;
    }
    QStringList failureHeader;
    for (int kind : qAsConst(m_kinds))
        failureHeader << AccessPersonTexts::TemplateColumnText(kind);
    FailureFile failed(FailureFilePath(SheetReader::IsWorkbook(path)),
                       failureHeader << tr("Error Info"), reader.FileSize());
    return ImportPersons(
        reader, failed, n,
        [&](const QStringList& fields, CFaceInfo& person) {
            const int rc = ParseRecord(header, fields, &person);
            if (rc == 0) {
                person.nItemNo = 1;
                person.id = 0;
            }
            return rc;
        },
        [](COMMON_ID libId, CFaceInfo& person, std::list<CBatchTaskResult>& results) {
            std::list<CFaceInfo> persons{person};
            const int called = svc()->AccessBatchAddFace(libId, persons, results);
            if (called != 0 && results.empty()) {
                // The library refused the whole call: the person failed here.
                CBatchTaskResult r;
                r.nItemNo = person.nItemNo;
                r.nResult = called;
                results.push_back(r);
            }
        });
}

#include "moc_import_access_background.cpp"
