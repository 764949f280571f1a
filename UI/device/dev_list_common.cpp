/*
 * Carries out what the device lists do with their checked devices. Deletion and time sync go
 * through the same gates in the same order: the right, the selection, then the question to the
 * operator. A gate that stops for a missing right or a wrong selection has already told the
 * operator, so the caller just returns. Slow work goes to a thread or a `start` function handed
 * in, while the rest calls the service directly and blocks until it answers. No state is kept
 * here: checks live in the caller's model and records in its list, whose blanked passwords are why
 * an edit reads the stored record again.
 */
#include "device/dev_list_common.h"

#include "common/service.h"
#include "common/std_string_conv.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_search_form.h"
#include "device/dev_task_thread.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/remembered_password.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "widgets/model_ex.h"

#include <QCoreApplication>
#include <QDialog>

namespace DevList {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DevList", text);
}

} // namespace

void Warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void Inform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

bool IgnoredKind(long long kind)
{
    return kind == DEV_SUB_DOOR_STATION || kind == DEV_SUB_INTERCOM_36866
           || kind == DEV_SUB_CLOUD_INTERCOM_36870 || kind == DEV_SUB_CLOUD_DOOR_STATION;
}

bool IsRecorderKind(long long kind)
{
    return kind == DEV_SUB_NVR || kind == DEV_SUB_CLOUD_NVR;
}

bool IsCameraKind(long long kind)
{
    return kind == DEV_SUB_IPC || kind == DEV_SUB_CLOUD_IPC;
}

bool RequireRight(bool granted)
{
    if (!granted)
        Warn(ErrText(2025));
    return granted;
}

// Only the answer 1 grants the right; any other value counts as not holding it.
bool HasRight()
{
    return svc()->SessionQueryUserPermission(SvcRight::DEVICE_MANAGEMENT) == 1;
}

QList<qint64> CheckedWithRight(const ModelEx& model, const QString& noneText)
{
    // The right is tested first, so an operator without it is told that and not that nothing is
    // checked.
    if (!RequireRight(HasRight()))
        return {};
    const QList<qint64> ids = model.GetCheckedIds();
    if (ids.isEmpty())
        Warn(noneText);
    return ids;
}

// The result points into `devices`, so it is good only while the caller keeps that list alive and
// unchanged; refilling it with ReadDevices ends that.
const CDeviceBean* SingleChecked(const ModelEx& model, const QList<CDeviceBean>& devices,
                                 const QString& notOneText)
{
    const QList<qint64> ids = model.GetCheckedIds();
    if (ids.size() != 1) {
        Warn(notOneText);
        return nullptr;
    }
    for (const CDeviceBean& d : devices)
        if (d.id == ids.first())
            return &d;
    // One device is checked but `devices` does not hold it: null without a message.
    return nullptr;
}

const CDeviceBean* SingleCheckedWithRight(const ModelEx& model, const QList<CDeviceBean>& devices,
                                          const QString& notOneText)
{
    if (!RequireRight(HasRight()))
        return nullptr;
    return SingleChecked(model, devices, notOneText);
}

int ReadDevices(tagDeviceType type, QList<CDeviceBean>& devices)
{
    devices.clear();
    // One query for the whole class: a site of thousands of devices read one
    // by one held up the device page's build at every login.
    const int rc = svc()->DevQueryListByType({int(type)}, {}, devices);
    if (rc != 0) {
        // Whatever a failed query may have put in is dropped, so a caller sees either the full
        // class or an empty list.
        devices.clear();
        return rc;
    }
    for (CDeviceBean& d : devices)
        d.password.clear();
    return 0;
}

bool RereadDevice(QList<CDeviceBean>& devices, long long id)
{
    for (CDeviceBean& d : devices) {
        if (d.id != id)
            continue;
        CDeviceBean fresh;
        // When the read fails the old entry stays and the result is still true, as it tells
        // whether the device is listed, not whether it was refreshed. A fresh record replaces the
        // old one in place, so the order of the list holds.
        if (svc()->DevGetElement(id, fresh) == 0) {
            fresh.password.clear();
            d = fresh;
        }
        return true;
    }
    return false;
}

// With 60 devices of at most 64, adding 4 fits, while adding 10 is refused with a text naming 64
// and the 4 still free. The full class is handled first, so that second text never offers 0 or
// fewer.
bool HasRoom(int have, int adding, int max, const QString& fullText)
{
    if (have >= max) {
        Inform(fullText);
        return false;
    }
    const int free = max - have;
    if (adding > free) {
        Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP "
                  "segment again.")
                   .arg(max)
                   .arg(free));
        return false;
    }
    return true;
}

void KeepAcceptedAccount(const DevAddThread& thread, const QString& loginGroup)
{
    QString user;
    QString password;
    // Without a group name, or when the thread reports no accepted account, the remembered login
    // stays as it was.
    if (!loginGroup.isEmpty() && thread.AcceptedAccount(user, password))
        RememberAccount(loginGroup, user, password);
}

bool FinishAdd(const DevAddThread& thread, const QString& loginGroup)
{
    // Done before the failures are looked at, so an account that some devices accepted is kept
    // even when others refused.
    KeepAcceptedAccount(thread, loginGroup);
    const QList<QPair<QString, int>>& failures = thread.Failures();
    // No failure is not yet success: a run that added nothing returns false here, without a
    // message.
    if (failures.isEmpty())
        return thread.AddedCount() > 0;
    QStringList reasons;
    for (const auto& failure : failures)
        reasons << tr("%1: %2").arg(failure.first, ErrText(failure.second));
    Warn(tr("Failed to add the device.") + QLatin1Char('\n') + reasons.join('\n'));
    return false;
}

bool ConfirmDelete()
{
    return MyMessagBox::ShowMessage(
               1, tr("Deleting the device may affect existing services. Continue?"))
           == 1;
}

namespace {

// The checked devices once the operator, holding the right, agreed to
// delete them; empty to stop.
QList<qint64> CheckedToDelete(const ModelEx& model, const QString& noneText)
{
    const QList<qint64> ids = CheckedWithRight(model, noneText);
    // The question is asked only when something is checked, because || stops at the empty list.
    if (ids.isEmpty() || !ConfirmDelete())
        return {};
    return ids;
}

} // namespace

void DeleteCheckedByTask(ModelEx& model, const QString& noneText,
                         const std::function<void(const QList<qint64>& ids)>& start)
{
    const QList<qint64> ids = CheckedToDelete(model, noneText);
    if (ids.isEmpty())
        return;
    // `start` gets a reference to a local list, so a task that outlives this call needs its own
    // copy. The checks are cleared as soon as it returns, without waiting for the deletion to end;
    // if the operator declines, they stay.
    start(ids);
    model.ClearChecked();
}

// All the devices go to the library in one call with one result code. The model is const here, so
// the checks are left for the caller to clear.
bool DeleteCheckedNow(const ModelEx& model, const QString& noneText)
{
    const QList<qint64> checked = CheckedToDelete(model, noneText);
    if (checked.isEmpty())
        return false;
    std::list<long long> ids(checked.begin(), checked.end());
    if (const int rc = svc()->DevDelElements(ids)) {
        Warn(ErrText(rc));
        return false;
    }
    return true;
}

void RestartByTask(long long id, const QString& question,
                   const std::function<void(const QList<qint64>& ids)>& start)
{
    if (MyMessagBox::ShowMessage(1, question) != 1)
        return;
    start({id});
}

void Restart(long long id, const QString& question)
{
    // The lambda runs inside RestartByTask on the calling thread, so Restart returns only after
    // the library has answered. If the operator declines, it never runs.
    RestartByTask(id, question, [](const QList<qint64>& ids) {
        std::list<long long> all(ids.begin(), ids.end());
        RestartFinished(svc()->DevRebootSystem(all));
    });
}

void RestartFinished(int result)
{
    if (result != 0)
        Warn(ErrText(result));
}

// True means that the selection was dealt with and the checks cleared, not that a sync started: it
// is also returned when no checked device is eligible or the operator declines.
bool SyncCheckedTime(ModelEx& model, TimeSyncThread* sync, const QString& noneText,
                     const QString& busyText, const QString& question,
                     const std::function<bool(long long id, const CDeviceBean& device)>& eligible)
{
    const QList<qint64> checked = CheckedWithRight(model, noneText);
    if (checked.isEmpty() || !sync)
        return false;
    // Tested before the devices are gathered, so SetDevices below is called only on a thread that
    // is not running.
    if (sync->isRunning()) {
        Warn(busyText);
        return false;
    }
    QList<qint64> ids;
    for (qint64 id : checked) {
        CDeviceBean d;
        // A device that cannot be read or is not eligible is left out without a message; if none
        // remains, the question is not asked.
        if (svc()->DevGetElement(id, d) == 0 && eligible(id, d))
            ids.append(id);
    }
    if (!ids.isEmpty() && MyMessagBox::ShowMessage(1, question) == 1) {
        sync->SetDevices(ids);
        sync->start(QThread::InheritPriority);
    }
    model.ClearChecked();
    return true;
}

void TimeSyncFinished(const TimeSyncThread& sync)
{
    if (sync.Failures().isEmpty()) {
        Inform(tr("Time sync completed."));
        return;
    }
    QStringList reasons;
    for (const auto& failure : sync.Failures()) {
        CDeviceBean d;
        // A failure carries only the device's id, so its name is looked up now. A device whose
        // record can no longer be read is shown by its id.
        const QString name = svc()->DevGetElement(failure.first, d) == 0
                                 ? QString::fromStdString(d.name)
                                 : QString::number(failure.first);
        reasons << tr("%1: %2").arg(name, ErrText(failure.second));
    }
    Warn(reasons.join('\n'));
}

void EditDevices(QWidget* parent, const QList<qint64>& ids, const QString& loginGroup, bool access)
{
    if (ids.size() == 1) {
        // The list holds no passwords: the edit starts from the stored record.
        CDeviceBean record;
        if (svc()->DevGetElement(ids.first(), record) != 0)
            return;
        // The dialog stores the device: a refusal leaves it open with the edits.
        DevEncodeManageEditDlg dlg(record, parent, false, access);
        dlg.SetStoreOnOk(true);
        dlg.exec();
        return;
    }
    QString keptUser;
    QString keptPassword;
    LoadAccount(loginGroup, keptUser, keptPassword);
    // The blank record only carries the remembered account into the credentials-only form; it is
    // never stored.
    CDeviceBean blank;
    blank.user = ToStdString(keptUser);
    blank.password = ToStdString(keptPassword);
    DevEncodeManageEditDlg dlg(blank, parent, true, access);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Each device is written by itself; the operator learns how many took the
    // new account (a device deleted meanwhile, or refused, counts as failed).
    std::list<CBatchTaskResult> results;
    for (qint64 id : ids) {
        CBatchTaskResult item;
        // The size before the push numbers the items from 0 in the order of `ids`.
        item.nItemNo = int(results.size());
        item.lId = id;
        CDeviceBean record;
        // Each device's own record is read first, so ApplyTo replaces just the user name and
        // password in it. If the read fails, its code becomes the result of this device, the write
        // is skipped and the loop goes on with the next.
        item.nResult = svc()->DevGetElement(id, record);
        if (item.nResult == 0) {
            dlg.ApplyTo(record);
            item.nResult = svc()->DevModifyElement(record);
        }
        results.push_back(item);
    }
    PopInfo::GetInstance()->ShowBatchResult(results, true);
}

} // namespace DevList
