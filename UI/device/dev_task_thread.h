#pragma once

// Worker threads of the encoding devices' blocking library calls: adding a
// batch of devices up to an allowance, deleting a set of devices, restarting
// devices, and setting the devices' clocks one after the other until
// stopped. The lists follow the library's device events; the add and time
// sync tasks also keep each device's refusal for the page to show.

#include "app/waitingdlg.h"
#include "svc_beans_device.h"
#include "svc_discovery.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>
#include <string>

class DevAddThread : public TaskThread
{
    Q_OBJECT
public:
    // group -1: the default group; allowance: how many may still be added.
    DevAddThread(const QList<CDeviceBean>& records, ORG_ID group, int allowance);

    int Allowance() const { return m_nAllowance; }
    // After the run: how many were added, and the address and library code
    // of each device that refused or could not be added.
    int AddedCount() const { return m_nAdded; }
    const QList<QPair<QString, int>>& Failures() const { return m_failures; }
    // The account the first added device accepted; false when none was added.
    bool AcceptedAccount(QString& user, QString& password) const;

protected:
    int RunTask() override;

private:
    QList<CDeviceBean> m_records;
    int m_nFirstAdded = -1;
    ORG_ID m_group;
    int m_nAllowance;
    int m_nAdded = 0;
    QList<QPair<QString, int>> m_failures;
};

class DevDeleteThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevDeleteThread(const QList<qint64>& ids);

protected:
    int RunTask() override;

private:
    QList<qint64> m_ids;
};

// Restarts devices one after the other; its result is the code of the first
// that refused, 0 when none did (a real camera is asked over the network).
class DevRestartThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevRestartThread(const QList<qint64>& ids);

protected:
    int RunTask() override;

private:
    QList<qint64> m_ids;
};

// Moves a discovered device to a new network address with the account the
// operator typed, which the task holds for this call only.
class DevModifyAddressThread : public TaskThread
{
    Q_OBJECT
public:
    DevModifyAddressThread(const CDeviceMarker& marker, const QString& user,
                           const QString& password, const CDeviceAddrBean& address);
    ~DevModifyAddressThread() override;

protected:
    int RunTask() override;

private:
    CDeviceMarker m_marker;
    std::string m_user;
    std::string m_password;
    CDeviceAddrBean m_address;
};

// Reused by its owner; once stopped it syncs no device again.
class TimeSyncThread : public QThread
{
public:
    TimeSyncThread();

    void run() override;
    // Only while the thread is not running.
    virtual void SetDevices(const QList<qint64>& ids);
    virtual void Stop();
    // After a run: each device that refused, with the library's code.
    const QList<QPair<qint64, int>>& Failures() const { return m_failures; }

private:
    QList<qint64> m_ids;
    QList<QPair<qint64, int>> m_failures;
    std::atomic<bool> m_bStop{false};
};
