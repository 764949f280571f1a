#include "face/import_background.h"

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
    return m_stop.tryAcquire(1, 1);
}

void ImportBackground::OnImportFile(QString strFileName)
{
    if (ImportFile(strFileName)) {
        emit set_progress(100);
        emit show_error_msg(tr("Import finished."));
    }
}

void ImportBackground::Finish(const QString& text)
{
    emit set_progress(100);
    emit show_error_msg(text);
}

#include "moc_import_background.cpp"
