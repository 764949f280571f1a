#include "imports/face_person_csv.h"

#include "common/export_picture_file.h"
#include "common/export_picture_name.h"
#include "common/service.h"
#include "common/sheet_reader.h"
#include "common/sheet_writer.h"
#include "texts/face_texts.h"

#include "service_manager.h"
#include "svc_face_libs.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace FacePersonCsv {

QVector<int> ColumnKinds()
{
    return {0, 1, 3, 4, 5, 6, 7, 8, 11};
}

std::list<CCustomProperty> EnabledAttributes()
{
    std::list<CCustomProperty> all;
    svc()->GetAllCustomProperty(all);
    std::list<CCustomProperty> enabled;
    for (const CCustomProperty& p : all)
        if (p.enabled != 0)
            enabled.push_back(p);
    return enabled;
}

QStringList Header(const QVector<int>& kinds, const std::list<CCustomProperty>& attributes)
{
    QStringList fields;
    for (int i = 0; i + 1 < kinds.size(); ++i)
        fields << FaceTexts::TemplateColumnText(kinds.at(i));
    for (const CCustomProperty& p : attributes)
        fields << QString::fromStdString(p.name);
    fields << FaceTexts::TemplateColumnText(11);
    return fields;
}

QString IdNumberCell(const QString& idNo, bool workbook)
{
    return workbook ? idNo : QLatin1Char('\t') + idNo;
}

QString IdNumberOf(const QString& cell)
{
    QString idNo = cell;
    idNo.remove(QLatin1Char('"'));
    int tabs = 0;
    while (tabs < idNo.size() && idNo.at(tabs) == QLatin1Char('\t'))
        ++tabs;
    return idNo.mid(tabs);
}

QStringList SampleRow(bool workbook)
{
    return {QString(),
            QString(),
            QStringLiteral("20000101"),
            QString(),
            QString(),
            QString(),
            QString(),
            IdNumberCell(QStringLiteral("00000000000000000"), workbook),
            QString()};
}

QStringList Row(const CFaceInfo& face, const std::list<CCustomProperty>& attributes,
                const QString& picturePath, bool workbook)
{
    const QDate birth = QDate::fromString(QString::fromStdString(face.birth),
                                          QStringLiteral("yyyy-MM-dd"));
    QStringList fields{QString::fromStdString(face.name),
                       FaceTexts::GenderText(face.gender),
                       birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString(),
                       QString::fromStdString(face.nationality),
                       QString::fromStdString(face.province),
                       QString::fromStdString(face.city),
                       FaceTexts::IdTypeText(face.idType),
                       IdNumberCell(QString::fromStdString(face.idNo), workbook)};
    for (const CCustomProperty& p : attributes) {
        const auto it = face.attributes.find(p.id);
        fields << (it == face.attributes.end() ? QString() : QString::fromStdString(it->second));
    }
    // As many fields as the header: a spreadsheet shows no column without a title.
    fields << picturePath;
    return fields;
}

QString PictureFileName(const QString& recorded, QSet<QString>& taken)
{
    return ExportPictureName(recorded, taken);
}

QString WritePicture(const CFaceInfo& face, const QString& folder, bool jpgSuffix,
                     QSet<QString>& taken, const char* source)
{
    QString recorded = face.picture.path;
    if (jpgSuffix && !recorded.isEmpty() && !recorded.endsWith(QLatin1String(".jpg")))
        recorded += QStringLiteral(".jpg");
    const QString name = PictureFileName(recorded, taken);
    if (face.picture.bytes.isEmpty() || name.isEmpty()) {
        CServiceManager::SysLog(0, 0, 4, source, __LINE__,
                                QStringLiteral("Create Pic failed [%1]").arg(face.picture.path));
        return QString();
    }
    if (WriteExportFile(folder + name, face.picture.bytes))
        return folder + name;
    CServiceManager::SysLog(0, 0, 4, source, __LINE__,
                            QStringLiteral("Open file [%1] failed").arg(folder + name));
    return QString();
}

int WritePersonPages(COMMON_ID libId, CAlarmQueryCond cond, unsigned int total, int pageSize,
                     const QString& folder, bool jpgSuffix, const char* source,
                     const std::function<void(const CFaceInfo&, const QString&)>& writeRow,
                     const std::function<bool(unsigned int)>& pageDone)
{
    QSet<QString> taken;
    unsigned int done = 0;
    while (done < total) {
        cond.pageSize = pageSize;
        cond.startIndex = int(done);
        unsigned int pageTotal = 0;
        QList<CFaceInfo> members;
        if (const int rc = svc()->FaceQueryLib(libId, cond, pageTotal, members))
            return rc;
        // A short page (persons deleted meanwhile) ends the walk.
        if (members.isEmpty())
            break;
        for (const CFaceInfo& face : qAsConst(members)) {
            writeRow(face, WritePicture(face, folder, jpgSuffix, taken, source));
            ++done;
        }
        if (!pageDone(done))
            break;
    }
    return 0;
}

} // namespace FacePersonCsv

ExportFaceInfoThread::ExportFaceInfoThread(const QString& path, COMMON_ID libId, int total,
                                           const CAlarmQueryCond& cond)
    : m_path(path)
    , m_libId(libId)
    , m_total(total)
    , m_cond(cond)
{}

int ExportFaceInfoThread::RunTask()
{
    SheetWriter csv;
    if (!csv.Open(m_path)) {
        CServiceManager::SysLog(0, 0, 4, "ExportFaceInfoThread", __LINE__,
                                QStringLiteral("Open file [%1] failed").arg(m_path));
        return 6;
    }
    const std::list<CCustomProperty> attributes = FacePersonCsv::EnabledAttributes();
    csv.WriteRow(FacePersonCsv::Header(FacePersonCsv::ColumnKinds(), attributes));
    const bool workbook = SheetReader::IsWorkbook(m_path);
    const QString folder = QFileInfo(m_path).absolutePath() + QStringLiteral("/Image/");
    QDir().mkpath(folder);

    // A failed page ends the export with what was written.
    FacePersonCsv::WritePersonPages(
        m_libId, m_cond, unsigned(std::max(0, m_total)), 32, folder, false, "ExportFaceInfoThread",
        [&](const CFaceInfo& face, const QString& picturePath) {
            csv.WriteRow(FacePersonCsv::Row(face, attributes, picturePath, workbook));
        },
        [](unsigned int) { return true; });
    return csv.Commit() ? 0 : 6;
}
