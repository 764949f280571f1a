#include "device/refresh_status_thread.h"

#include "device/dev_list_common.h"
#include "service_manager.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QtConcurrent>

RefreshStatusThread::RefreshStatusThread()
{
    qRegisterMetaType<CDiskListInfo>();
    qRegisterMetaType<CSDCardListInfo>();
}

RefreshStatusThread::~RefreshStatusThread()
{
    StopAndWait();
}

void RefreshStatusThread::StopAndWait()
{
    m_bStop = true;
    wait();
    QList<QFuture<void>> batches;
    {
        QMutexLocker lock(&m_mutex);
        batches.swap(m_batches);
    }
    for (QFuture<void>& f : batches)
        f.waitForFinished();
}

void RefreshStatusThread::SetDevices(const QList<CDevStatusBean>& rows)
{
    // The previous task must have handed out its batches first.
    wait();
    m_bStop = false;
    m_devList = rows;
}

QList<QList<CDevStatusBean>> RefreshStatusThread::SplitBatches(const QList<CDevStatusBean>& rows)
{
    QList<QList<CDevStatusBean>> out;
    QList<CDevStatusBean> batch;
    for (const CDevStatusBean& row : rows) {
        batch.append(row);
        if (batch.size() == 4 || row == rows.last()) {
            out.append(batch);
            batch.clear();
        }
    }
    return out;
}

int RefreshStatusThread::RunTask()
{
    const QList<QList<CDevStatusBean>> batches = SplitBatches(m_devList);
    QMutexLocker lock(&m_mutex);
    // Finished batches need no tracking any more.
    for (int i = m_batches.size() - 1; i >= 0; --i)
        if (m_batches.at(i).isFinished())
            m_batches.removeAt(i);
    for (const QList<CDevStatusBean>& batch : batches) {
        if (m_bStop)
            break;
        m_batches.append(QtConcurrent::run([this, batch] { RefreshBatch(batch); }));
    }
    return 0;
}

bool RefreshStatusThread::IsRecording(const std::string& code)
{
    int recording = 0;
    CServiceManager::GetInstance()->AvIsRecording(
        code.c_str(), static_cast<int>(QDateTime::currentSecsSinceEpoch()), recording);
    return recording != 0;
}

void RefreshStatusThread::RefreshBatch(QList<CDevStatusBean> batch)
{
    for (const CDevStatusBean& row : batch) {
        if (m_bStop)
            return;
        const std::string code = row.nRowType != 0 ? row.devInfo.code : row.cameraInfo.key;
        const bool recording = IsRecording(code);
        if (recording != (row.nRecording != 0))
            emit rec_status_changed(QString::fromLatin1(code.c_str()), recording);
        if (row.nRowType == 0)
            continue;
        if (DevList::IsRecorderKind(row.devInfo.kind)) {
            CDiskListInfo info;
            if (CServiceManager::GetInstance()->DevGetDiskStatus(row.devInfo.id, info) != 0)
                info.status = -1;
            emit disk_status_changed(row.devInfo.id, info);
        } else if (DevList::IsCameraKind(row.devInfo.kind)) {
            CSDCardListInfo info;
            CServiceManager::GetInstance()->DevGetSDCardStatus(row.devInfo.id, info);
            emit sigSDCardStatusChanged(row.devInfo.id, info);
        }
    }
}

#include "moc_refresh_status_thread.cpp"
