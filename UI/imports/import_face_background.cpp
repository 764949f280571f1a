#include "imports/import_face_background.h"

#include "common/failure_file.h"
#include "common/outside_file.h"
#include "common/service.h"
#include "common/sheet_reader.h"
#include "imports/face_person_csv.h"
#include "texts/face_texts.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_face_libs.h"

#include <QDate>

#include <algorithm>

ImportFaceBackground::ImportFaceBackground(COMMON_ID libId, const QVector<int>& kinds)
    : ImportBackground(libId, kinds)
{}

QString ImportFaceBackground::FailureFilePath(bool workbook)
{
    return CCommonUtil::GetDefaultDataPath() + tr("Failure Records")
           + (workbook ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
}

bool ImportFaceBackground::ImportFile(const QString& path)
{
    SheetReader reader;
    QStringList header;
    if (!OpenFile(reader, path, header))
        return false;
    // A failure file names its reasons in a last column; it imports again.
    if (!header.isEmpty() && header.last() == tr("Error Info"))
        header.removeLast();
    const std::list<CCustomProperty> all = [] {
        std::list<CCustomProperty> list;
        svc()->GetAllCustomProperty(list);
        return list;
    }();
    std::list<CCustomProperty> attributes;
    for (const CCustomProperty& p : all)
        if (p.enabled == 1)
            attributes.push_back(p);
    int attributeColumns = 0;
    for (const CCustomProperty& p : attributes)
        attributeColumns += header.count(QString::fromStdString(p.name)) > 0 ? 1 : 0;
    if (header.size() - attributeColumns != m_kinds.size()) {
        Finish(tr("The imported file is invalid. Please download the template and try again."));
        return false;
    }

    // The header as read, so that attribute columns stay named and the
    // corrected file imports again. A workbook's failures go to a workbook,
    // so that the corrected file is edited and imported again in the form it
    // came in.
    FailureFile failed(FailureFilePath(SheetReader::IsWorkbook(path)),
                       QStringList(header) << tr("Error Info"), reader.FileSize());
    return ImportPersons(
        reader, failed, std::max(kKeptFields, int(header.size())),
        [&](const QStringList& fields, CFaceInfo& person) {
            return ParseRecord(header, fields, attributes, person);
        },
        [](COMMON_ID libId, CFaceInfo& person, std::list<CBatchTaskResult>& results) {
            std::list<CFaceInfo> persons{person};
            svc()->BatchAddFace(libId, persons, results);
            // A person that joined one library joins the next ones as itself.
            if (!persons.empty() && persons.front().id > 0)
                person.id = persons.front().id;
        });
}

int ImportFaceBackground::ParseRecord(const QStringList& header, const QStringList& fields,
                                      const std::list<CCustomProperty>& attributes,
                                      CFaceInfo& person)
{
    // Every column is read, also after one failed: the failed items show the
    // row as the file has it (its ID type and number after a bad birth date).
    int failure = 0;
    for (int kind : qAsConst(m_kinds)) {
        const int i = header.indexOf(FaceTexts::TemplateColumnText(kind));
        if (i < 0 || i >= fields.size())
            continue;
        const int rc = ParseColumn(kind, fields.at(i), person);
        if (rc != 0 && failure == 0)
            failure = rc;
    }
    if (failure != 0)
        return failure;
    for (const CCustomProperty& p : attributes) {
        const int i = header.indexOf(QString::fromStdString(p.name));
        if (i >= 0 && i < fields.size() && !person.attributes.count(p.id))
            person.attributes[p.id] = fields.at(i).toStdString();
    }
    return 0;
}

int ImportFaceBackground::ParseColumn(int kind, const QString& value, CFaceInfo& person)
{
    switch (kind) {
    case 0:
        if (value.isEmpty())
            return 2139;
        person.name = value.toStdString();
        return 0;
    case 1: person.gender = FaceTexts::GenderCode(value); return 0;
    case 3: {
        const QDate date = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
        person.birth = date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")).toStdString()
                                      : std::string();
        return !value.isEmpty() && person.birth.empty() ? 2143 : 0;
    }
    case 4: person.nationality = value.toStdString(); return 0;
    case 5: person.province = value.toStdString(); return 0;
    case 6: person.city = value.toStdString(); return 0;
    case 7: person.idType = FaceTexts::IdTypeCode(value); return 0;
    case 8:
        if (value.isEmpty())
            return 2103;
        person.idNo = FacePersonCsv::IdNumberOf(value).toStdString();
        return 0;
    case 11: {
        QByteArray bytes;
        switch (OutsideFile::Read(value, SvcFaceLibs::kMaxPictureBytes, bytes)) {
        case OutsideFile::Result::Ok: break;
        case OutsideFile::Result::TooLarge: return 2154;
        case OutsideFile::Result::NotRegular: return SvcErr::IMAGE_OPEN_FAILED;
        default: return 6;
        }
        if (bytes.size() < SvcFaceLibs::kMinPictureBytes)
            return 2151;
        person.picture.path = CCommonUtil::GetFileName(value);
        person.picture.bytes = bytes;
        return 0;
    }
    default:
        CServiceManager::SysLog(0, 0, 3, "ImportFaceBackground", __LINE__,
                                QStringLiteral("Invalid template col [%1]").arg(kind));
        return 0;
    }
}

#include "moc_import_face_background.cpp"
