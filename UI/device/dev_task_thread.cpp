#include "device/dev_task_thread.h"

#include "service_manager.h"

#include <algorithm>
#include <list>

DevAddThread::DevAddThread(const QList<CDeviceBean>& records, ORG_ID group, int allowance)
    : m_records(records)
    , m_group(group)
    , m_nAllowance(allowance)
{}

int DevAddThread::RunTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int i = 0; i < m_records.size(); ++i) {
        CDeviceBean& record = m_records[i];
        if (m_nAllowance <= 0)
            break;
        record.id = -1;
        // A device that refuses is passed over; only additions use the allowance.
        const int rc = svc->DevAddElement(record, m_group);
        if (rc == 0) {
            if (m_nFirstAdded < 0)
                m_nFirstAdded = i;
            --m_nAllowance;
            ++m_nAdded;
        } else {
            m_failures.append({QString::fromStdString(record.address), rc});
        }
    }
    return 0;
}

bool DevAddThread::AcceptedAccount(QString& user, QString& password) const
{
    if (m_nFirstAdded < 0 || m_nFirstAdded >= m_records.size())
        return false;
    const CDeviceBean& d = m_records.at(m_nFirstAdded);
    user = QString::fromStdString(d.user);
    password = QString::fromStdString(d.password);
    return true;
}

DevDeleteThread::DevDeleteThread(const QList<qint64>& ids)
    : m_ids(ids)
{}

int DevDeleteThread::RunTask()
{
    std::list<long long> ids(m_ids.begin(), m_ids.end());
    CServiceManager::GetInstance()->DevDelElements(ids);
    return 0;
}

DevRestartThread::DevRestartThread(const QList<qint64>& ids)
    : m_ids(ids)
{}

int DevRestartThread::RunTask()
{
    std::list<long long> ids(m_ids.begin(), m_ids.end());
    return CServiceManager::GetInstance()->DevRebootSystem(ids);
}

DevModifyAddressThread::DevModifyAddressThread(const CDeviceMarker& marker, const QString& user,
                                               const QString& password,
                                               const CDeviceAddrBean& address)
    : m_marker(marker)
    , m_user(user.toStdString())
    , m_password(password.toStdString())
    , m_address(address)
{}

DevModifyAddressThread::~DevModifyAddressThread()
{
    // The password is not left behind in freed memory.
    std::fill(m_password.begin(), m_password.end(), '\0');
}

int DevModifyAddressThread::RunTask()
{
    return CServiceManager::GetInstance()->DevOnvifModifyIpAddr(m_marker, m_user, m_password,
                                                                m_address);
}

TimeSyncThread::TimeSyncThread() = default;

void TimeSyncThread::run()
{
    const QList<qint64> ids = m_ids;
    m_failures.clear();
    for (qint64 id : ids) {
        if (m_bStop.load())
            return;
        if (const int rc = CServiceManager::GetInstance()->DevSyncTime(id))
            m_failures.append({id, rc});
    }
}

void TimeSyncThread::SetDevices(const QList<qint64>& ids)
{
    m_ids = ids;
}

void TimeSyncThread::Stop()
{
    m_bStop.store(true);
}

#include "moc_dev_task_thread.cpp"
