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
}

void ImportBackground::OnStopImport()
{
    m_stop.release();
}

bool ImportBackground::StopRequested()
{
    return m_stop.tryAcquire(1, 1);
}

void ImportBackground::OnImportFile(QString strFileName)
{
    m_added = 0;
    if (ImportFile(strFileName)) {
        emit set_progress(100);
        emit show_error_msg(tr("Import finished."));
        // A file read to its end that added no one (imported once already,
        // say) is said so, beside its failed items.
        if (m_added == 0)
            emit show_error_msg(tr("No person was added. The failed items say why."));
    }
}

void ImportBackground::Finish(const QString& text)
{
    emit set_progress(100);
    emit show_error_msg(text);
}

#include "moc_import_background.cpp"
