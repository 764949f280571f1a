#include "imports/import_background.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/failure_file.h"
#include "common/sheet_reader.h"
#include "skin/txt_err_code.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts of the file's reading, which every import says alike, under the
// face import's context that holds their translations.
QString importBackgroundText(const char* text)
{
    return QCoreApplication::translate("ImportFaceBackground", text);
}

} // namespace

ImportBackground::ImportBackground(COMMON_ID id, const QVector<int>& kinds)
    : m_libId(id)
    , m_kinds(kinds)
{
    qRegisterMetaType<CFaceInfo>("CFaceInfo");
    qRegisterMetaType<CBatchTaskResult>("CBatchTaskResult");
}

ImportBackground::~ImportBackground() = default;

void ImportBackground::ResetStop()
{
    while (m_stop.tryAcquire(1))
        ;
    Resume();
}

void ImportBackground::Hold()
{
    QMutexLocker lock(&m_holdMutex);
    m_hold = true;
}

void ImportBackground::Resume()
{
    QMutexLocker lock(&m_holdMutex);
    m_hold = false;
    m_released.wakeAll();
}

bool ImportBackground::IsHeld() const
{
    QMutexLocker lock(&m_holdMutex);
    return m_waiting;
}

void ImportBackground::OnStopImport()
{
    m_stop.release();
    Resume();
}

bool ImportBackground::StopRequested()
{
    {
        QMutexLocker lock(&m_holdMutex);
        m_waiting = m_hold;
        while (m_hold)
            m_released.wait(&m_holdMutex);
        m_waiting = false;
    }
    if (!m_stopSeen && m_stop.tryAcquire(1))
        m_stopSeen = true;
    return m_stopSeen;
}

void ImportBackground::OnImportFile(QString strFileName)
{
    m_stopSeen = false;
    m_failedRows = 0;
    m_leftOutRows = 0;
    m_added = 0;
    if (!ImportFile(strFileName))
        return;
    emit set_progress(100);
    // A file read to its end that added no one (imported once already, say)
    // is said so, before the import's end and beside its failed items.
    if (m_added == 0)
        emit show_error_msg(NothingAddedText());
    if (m_leftOutRows > 0)
        emit show_error_msg(
            tr("Import finished. The failure file holds %1 of %2 failed rows; the rest would "
               "make it too large.")
                .arg(m_failedRows - m_leftOutRows)
                .arg(m_failedRows));
    else
        emit show_error_msg(tr("Import finished."));
}

bool ImportBackground::OpenFile(SheetReader& reader, const QString& path, QStringList& header)
{
    reader.SetStopCheck([this] { return StopRequested(); });
    const QString invalid = importBackgroundText(
        QT_TRANSLATE_NOOP("ImportFaceBackground", "Please select a valid file."));
    if (!reader.Open(path)) {
        if (reader.Stopped())
            return false;
        // A file of another kind says which kinds are read; one of the right
        // name that is no workbook inside, or cannot be read, is no valid file.
        Finish(reader.Unopened() || SheetReader::IsWorkbook(path) ? invalid : reader.ErrorString());
        UiLog(4, metaObject()->className(), __LINE__,
              QStringLiteral("Open file [%1] failed: %2").arg(path, reader.ErrorString()));
        return false;
    }
    if (!reader.ReadRow(header)) {
        if (reader.Stopped())
            return false;
        // A first line that is no text (random bytes named .csv): no sheet
        // at all, not a fault in one of its rows.
        Finish(reader.Failed() ? invalid
                               : importBackgroundText(
                                   QT_TRANSLATE_NOOP("ImportFaceBackground", "Empty file.")));
        if (reader.Failed())
            UiLog(4, metaObject()->className(), __LINE__,
                  QStringLiteral("Read file [%1] failed: %2").arg(path, reader.ErrorString()));
        return false;
    }
    return true;
}

bool ImportBackground::ImportPersons(SheetReader& reader, FailureFile& failures, int keptFields,
                                     const ParsePerson& parse, const AddPerson& add)
{
    const TxtErrCode* texts = TxtErrCode::GetInstance();
    QStringList fields;
    bool any = false;
    while (true) {
        if (StopRequested())
            return false;
        if (!reader.ReadRow(fields)) {
            if (reader.Stopped())
                return false;
            break;
        }
        any = true;
        for (QString& field : fields)
            field = CsvWriter::Unguarded(field);
        const QStringList kept = fields.mid(0, keptFields);
        emit set_progress(std::min(99, reader.Progress()));
        CFaceInfo person;
        const int rc = parse(fields, person);
        if (rc != 0) {
            const CFaceInfo shown = Shown(person);
            for (COMMON_ID libId : qAsConst(m_targetLibs)) {
                CBatchTaskResult r;
                r.lId = libId;
                r.nResult = rc;
                emit show_failed_person(shown, r);
            }
            failures.Add(kept, texts->GetErrText(rc));
            continue;
        }
        int firstFailure = 0;
        for (COMMON_ID libId : qAsConst(m_targetLibs)) {
            std::list<CBatchTaskResult> results;
            add(libId, person, results);
            for (CBatchTaskResult r : results) {
                if (r.nResult == 0) {
                    CountAdded();
                    continue;
                }
                if (!firstFailure)
                    firstFailure = r.nResult;
                // The dialog names the library the person failed in.
                r.lId = libId;
                emit show_failed_person(Shown(person), r);
            }
        }
        if (firstFailure)
            failures.Add(kept, texts->GetErrText(firstFailure));
    }
    if (reader.Failed()) {
        Finish(reader.ErrorString());
        return false;
    }
    if (!any) {
        Finish(importBackgroundText(QT_TRANSLATE_NOOP("ImportFaceBackground", "Empty file.")));
        return false;
    }
    CloseFailures(failures);
    return true;
}

void ImportBackground::CloseFailures(FailureFile& failures)
{
    failures.Commit();
    m_failedRows = failures.Failed();
    m_leftOutRows = failures.LeftOut();
}

CFaceInfo ImportBackground::Shown(const CFaceInfo& person)
{
    CFaceInfo shown = person;
    shown.picture.bytes.clear();
    return shown;
}

QString ImportBackground::NothingAddedText() const
{
    return tr("No person was added. The failed items say why.");
}

void ImportBackground::Finish(const QString& text)
{
    emit set_progress(100);
    emit show_error_msg(text);
}

void EndImportThread(QThread* thread, ImportBackground* worker)
{
    thread->quit();
    thread->wait();
    delete thread;
    delete worker;
}

#include "moc_import_background.cpp"
