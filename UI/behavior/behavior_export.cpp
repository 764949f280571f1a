/*
 * Runs the export on its own thread: ExportData opens the CSV file, makes the picture folder, then
 * goes slice by slice and turns each record into a saved picture and a row. With the device on
 * line GetPageRecords reads the slices and keeps its place in m_lastSpan and m_readAny, which
 * ExportData resets first; otherwise pageRows is the only slice. The public fields are the input
 * and must be set before the thread starts. ToBean and SavePicture are static, and the form uses
 * them for its own page and its Save button.
 */
#include "behavior/behavior_export.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/export_picture_file.h"
#include "common/service.h"
#include "texts/behavior_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Records per slice read from the device. A stop is noticed between slices, so a slice already
// begun is still written in full.
constexpr int kBehaviorExportSlice = 12;

} // namespace

BehaviorExportThread::BehaviorExportThread() = default;

BehaviorExportThread::~BehaviorExportThread()
{
    // ExportData works on this object's fields, so the thread must have ended before they are
    // destroyed.
    StopAndWait();
}

CBehaviorBean BehaviorExportThread::ToBean(const CBehaviorPicInfo& info, const std::string& device,
                                           tagAlarmType type)
{
    CBehaviorBean bean;
    bean.chnId = info.chnId;
    bean.devName = device;
    CChannelBean channel;
    // A channel that cannot be looked up leaves the name empty; the record itself is kept.
    if (svc()->GetChnInfo(info.chnId, channel) == 0)
        bean.chnName = channel.name;
    // Local time as text. The form parses it back with the same pattern to find the alarm's
    // recording, so both patterns must stay equal.
    bean.alarmTime = QDateTime::fromSecsSinceEpoch(info.alarmTime)
                         .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         .toStdString();
    bean.alarmType = type;
    bean.picture.path = info.picture.path;
    bean.picture.bytes = info.picture.bytes;
    return bean;
}

QString BehaviorExportThread::SavePicture(const CPicFile& picture, const QString& folder)
{
    // Only the name's last part: a name never reaches outside the folder.
    QString name = QFileInfo(picture.path).fileName();
    if (picture.bytes.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        UiLog(4, "UI/behavior_form", __LINE__,
              QStringLiteral("Create Pic failed [%1]").arg(picture.path));
        return QString();
    }
    // The test is case-sensitive: "a.jpg" stays as it is, "a.JPG" becomes "a.JPG.jpg".
    if (!name.endsWith(QLatin1String(".jpg")))
        name += QStringLiteral(".jpg");
    const QString path = QDir(folder).filePath(name);
    // Records whose pictures have the same name share one file: the first one written stays, and
    // its path goes into each of their rows.
    if (QFileInfo::exists(path))
        return path;
    if (!WriteExportFile(path, picture.bytes)) {
        UiLog(4, "UI/behavior_form", __LINE__, QStringLiteral("Saving [%1] failed").arg(path));
        return QString();
    }
    return path;
}

int BehaviorExportThread::GetPageRecords(int count, QList<CBehaviorBean>& rows)
{
    CRecordPageQuery request;
    request.count = count;
    if (m_readAny) {
        request.move = RECORD_PAGE_OLDER;
        request.key = m_lastSpan.last;
    }
    std::list<CBehaviorPicInfo> found;
    CRecordPageSpan span;
    const int rc = svc()->BehaviorGetRecordPage(alarmType, searchCond, request, found, span);
    rows.clear();
    if (rc != 0)
        return rc;
    // An empty slice has no key to go on from, so the last one stays.
    if (!found.empty()) {
        m_lastSpan = span;
        m_readAny = true;
    }
    const std::string device = deviceName.toStdString();
    for (const CBehaviorPicInfo& r : found)
        rows.append(ToBean(r, device, alarmType));
    return 0;
}

void BehaviorExportThread::ExportData()
{
    CsvWriter csv;
    if (!csv.Open(strExportFile)) {
        UiLog(4, "UI/behavior_form", __LINE__,
              QStringLiteral("Open file [%1] failed").arg(strExportFile));
        FailExport(0, tr("Failed to create the file %1.").arg(strExportFile));
        return;
    }
    const QString imageFolder = QFileInfo(strExportFile).absolutePath() + QStringLiteral("/Image");
    if (!MakeExportFolder(csv, imageFolder))
        return;
    csv.WriteRow({tr("Device"), tr("Channel"), tr("Alarm Time"), tr("Alarm Type"), tr("Image Path"),
                  QString()});
    const bool online = SvcIsOnlineStatus(deviceStatus);
    // The page at hand is all there is to export, so its size replaces the total of the search.
    if (!online)
        nTotalCount = quint32(pageRows.size());
    // An empty result is complete only once its file is in place.
    if (nTotalCount > 0)
        UpdateProgress(0);
    quint32 offset = 0;
    m_readAny = false;
    m_lastSpan = CRecordPageSpan();
    while (offset < nTotalCount) {
        if (IsExportStop())
            break;
        QList<CBehaviorBean> rows = pageRows;
        if (online) {
            if (const int rc = GetPageRecords(kBehaviorExportSlice, rows)) {
                // Commits the rows of the earlier slices before reporting the error, so that they
                // are kept.
                csv.Commit();
                FailExport(rc);
                return;
            }
        }
        for (const CBehaviorBean& r : qAsConst(rows)) {
            const QString picture = SavePicture(r.picture, imageFolder);
            csv.WriteRow({QString::fromStdString(r.devName), QString::fromStdString(r.chnName),
                          QString::fromStdString(r.alarmTime),
                          BehaviorTexts::AlarmTypeText(r.alarmType), picture});
        }
        // On line a slice counts in full even when fewer records came: a total of 30 gives the
        // offsets 12, 24 and 36, so three reads.
        offset += online ? quint32(kBehaviorExportSlice) : quint32(rows.size());
        // The page on screen is done in one round. An empty slice ends the loop too, should the
        // device hold fewer records than were counted.
        if (!online || rows.isEmpty())
            offset = qMax(offset, nTotalCount);
        if (offset < nTotalCount)
            UpdateProgress(offset);
    }
    // The lines written so far stay, also after a stop.
    CommitExport(csv, nTotalCount);
}

#include "moc_behavior_export.cpp"
