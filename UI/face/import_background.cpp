#include "face/import_background.h"

#include "common/failure_file.h"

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

#include "moc_import_background.cpp"
