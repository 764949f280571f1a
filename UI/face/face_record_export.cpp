#include "face/face_record_export.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/export_picture_file.h"
#include "common/service.h"
#include "face/face_record_text.h"
#include "imports/face_person_csv.h"
#include "texts/face_texts.h"

#include "common_util.h"

#include <QDir>
#include <QFileInfo>

FaceRecordExportThread::FaceRecordExportThread(tagFaceRecordType type)
    : m_type(type)
{}

FaceRecordExportThread::~FaceRecordExportThread()
{
    StopAndWait();
}

QString FaceRecordExportThread::MaskText(int mask)
{
    return FaceRecordText::MaskOf(mask, CPreventionParam(), true).text;
}

QString FaceRecordExportThread::TemperatureText(float celsius, const CPreventionParam& prevention)
{
    return FaceRecordText::TemperatureOf(celsius, prevention, true).text;
}

QString FaceRecordExportThread::SavePicture(const CPicFile& picture, const QString& folder,
                                            QSet<QString>& taken)
{
    if (picture.bytes.isEmpty())
        return QString();
    // Records of the library carry an id where a file carries a name.
    QString recorded = picture.path;
    if (QFileInfo(recorded).fileName().isEmpty())
        recorded = QString::fromStdString(picture.id);
    if (!recorded.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        recorded += QStringLiteral(".jpg");
    const QString name = FacePersonCsv::PictureFileName(recorded, taken);
    if (name.isEmpty() || name == QLatin1String(".jpg"))
        return QString();
    const QString path = QDir(folder).filePath(name);
    if (!WriteExportFile(path, picture.bytes)) {
        UiLog(4, "UI/face_record_export", __LINE__,
              QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    return path;
}

void FaceRecordExportThread::ExportData()
{
    const CAlarmQueryCond cond = m_cond;
    unsigned int total = 0;
    if (const int rc = svc()->FaceRecordCount(cond, m_type, total)) {
        FailExport(rc);
        return;
    }
    nTotalCount = total;
    CsvWriter csv;
    if (!OpenExportFile(csv, "UI/face_record_export"))
        return;
    const QString folder = QFileInfo(strExportFile).absolutePath() + QStringLiteral("/Image/");
    if (!MakeExportFolder(csv, folder))
        return;
    csv.WriteRow(Header());
    // An empty result is complete only once its file is in place.
    if (total > 0)
        UpdateProgress(0);
    QSet<QString> taken;
    // Slice after slice by key, each after the last record written: records
    // that arrive meanwhile are newer and neither shift nor repeat a slice.
    CRecordPageQuery request;
    request.move = RECORD_PAGE_FIRST;
    request.count = kSlice;
    unsigned int done = 0;
    while (done < total) {
        if (IsExportStop())
            break;
        std::list<CFaceRecordLogInfo> slice;
        CRecordPageSpan span;
        if (const int rc = svc()->FaceRecordQueryPage(cond, m_type, request, slice, span)) {
            // What was written stays; the export does not pass for complete.
            csv.Commit();
            FailExport(rc);
            return;
        }
        if (slice.empty())
            break; // records removed meanwhile: the rest is written
        CPreventionParam prevention;
        svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
        for (const CFaceRecordLogInfo& r : slice)
            csv.WriteRow(Row(r, prevention, folder, taken));
        done += unsigned(slice.size());
        request.move = RECORD_PAGE_OLDER;
        request.key = span.last;
        if (done < total)
            UpdateProgress(done);
    }
    CommitExport(csv, total);
}

// --- alarm records ------------------------------------------------------------------

ExportBRecordThread::ExportBRecordThread()
    : FaceRecordExportThread(FACE_RECORD_ALARM)
{}

QStringList ExportBRecordThread::Header() const
{
    return {tr("Alarm Time"),   tr("Alarm Source"), tr("Mask Status"),   tr("Temperature"),
            tr("Name"),         tr("Gender"),       tr("Date of Birth"), tr("ID No."),
            tr("Country"),      tr("Province"),     tr("City"),          tr("Face Image"),
            tr("Library Photo")};
}

QStringList ExportBRecordThread::Row(const CFaceRecordLogInfo& r,
                                     const CPreventionParam& prevention, const QString& folder,
                                     QSet<QString>& taken) const
{
    const CFaceInfo& p = r.person;
    return {CCommonUtil::GetLocalTimeString(int(r.time)),
            QString::fromStdString(r.chnName),
            MaskText(r.mask),
            TemperatureText(r.temperature, prevention),
            QString::fromStdString(p.name),
            FaceTexts::GenderText(p.gender),
            QString::fromStdString(p.birth),
            QLatin1Char('\t') + QString::fromStdString(p.idNo),
            QString::fromStdString(p.nationality),
            QString::fromStdString(p.province),
            QString::fromStdString(p.city),
            SavePicture(r.snapshot, folder, taken),
            SavePicture(p.picture, folder, taken)};
}

// --- pass-through records -----------------------------------------------------------

ExportRecordPassingThread::ExportRecordPassingThread()
    : FaceRecordExportThread(FACE_RECORD_PASS)
{}

QStringList ExportRecordPassingThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Mask Status"), tr("Temperature"),
            tr("Face Image")};
}

QStringList ExportRecordPassingThread::Row(const CFaceRecordLogInfo& r,
                                           const CPreventionParam& prevention,
                                           const QString& folder, QSet<QString>& taken) const
{
    return {CCommonUtil::GetLocalTimeString(int(r.time)), QString::fromStdString(r.chnName),
            MaskText(r.mask), TemperatureText(r.temperature, prevention),
            SavePicture(r.snapshot, folder, taken)};
}

#include "moc_face_record_export.cpp"
