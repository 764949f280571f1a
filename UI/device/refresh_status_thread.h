#pragma once

// One row of the device status window (a device, or one of its cameras) and
// the task that refreshes the rows' recording and storage state: the task
// thread cuts the rows into batches of four, each batch asks the library on
// Qt's global thread pool and reports by value through queued signals.

#include "app/waitingdlg.h"
#include "svc_beans_device.h"
#include "svc_device_status.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QString>

#include <atomic>
#include <string>

class CDevStatusBean
{
public:
    CDevStatusBean() = default;
    CDevStatusBean(const CDevStatusBean&) = default;
    CDevStatusBean& operator=(const CDevStatusBean&) = default;
    virtual ~CDevStatusBean() = default;

    // Same kind of row, same camera code and same device record.
    bool operator==(const CDevStatusBean& o) const
    {
        return nRowType == o.nRowType && cameraInfo.key == o.cameraInfo.key && devInfo == o.devInfo;
    }

    int nRowType = 1; // 1 device row, 0 camera row
    int nRecording = 0;
    CDiskListInfo diskInfo;
    CSDCardListInfo sdCardInfo;
    bool bHasChild = false;
    bool bExpanded = false;
    int nParentDevId = -1;
    CCameraInfo cameraInfo;
    CDeviceBean devInfo;
};

Q_DECLARE_METATYPE(CDiskListInfo)
Q_DECLARE_METATYPE(CSDCardListInfo)

class RefreshStatusThread : public TaskThread
{
    Q_OBJECT
public:
    RefreshStatusThread();
    // Stops the batches still running and waits for them, so that none
    // reports to an owner that is gone.
    ~RefreshStatusThread() override;

    void SetDevices(const QList<CDevStatusBean>& rows);

    // The batches a list of rows is cut into: four rows each, and a row equal
    // to the list's last row closes its batch early.
    static QList<QList<CDevStatusBean>> SplitBatches(const QList<CDevStatusBean>& rows);
    static bool IsRecording(const std::string& code);

    // Asks the running batches to stop and waits for them and the task.
    void StopAndWait();

signals:
    void rec_status_changed(QString code, bool recording);
    void disk_status_changed(qint64 devId, CDiskListInfo info);
    void sigSDCardStatusChanged(qint64 devId, CSDCardListInfo info);

protected:
    int RunTask() override;

private:
    void RefreshBatch(QList<CDevStatusBean> batch);

    QList<CDevStatusBean> m_devList;
    std::atomic<bool> m_bStop{false};
    QMutex m_mutex; // guards m_batches
    QList<QFuture<void>> m_batches;
};
