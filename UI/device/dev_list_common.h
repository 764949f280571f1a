#pragma once

// What the encoder, decoder, access-control and cloud lists of the device page
// share: the pop-ups of their refusals, the right and the checked devices an
// operation starts from, the device list they read and re-read, the room left
// in a device class, and the edit, deletion, restart and time sync of the
// checked devices. The texts a list shows are its own, passed in.

#include "svc_beans_device.h"
#include "svc_types.h"

#include <QList>
#include <QString>

#include <functional>

class DevAddThread;
class ModelEx;
class QWidget;
class TimeSyncThread;

namespace DevList {

void Warn(const QString& text);
void Inform(const QString& text);
QString ErrText(int code);

// Kinds of the cloud devices whose list changes the device lists ignore.
bool IgnoredKind(long long kind);

// A recorder (an NVR, added directly or through the cloud) and a camera (an
// IPC, either way): the lists show their storage, type and status alike.
bool IsRecorderKind(long long kind);
bool IsCameraKind(long long kind);

// Tells the operator that the device-management right is missing and
// returns false when `granted` is false.
bool RequireRight(bool granted);

// Whether the logged-in user holds the device-management right.
bool HasRight();

// The checked devices of an operation that needs the right; empty, after
// telling the operator why, without the right or with none checked
// (`noneText`).
QList<qint64> CheckedWithRight(const ModelEx& model, const QString& noneText);

// The one checked device of `devices`; null, after telling the operator
// (`notOneText`) when not exactly one is checked, and when it is not listed.
const CDeviceBean* SingleChecked(const ModelEx& model, const QList<CDeviceBean>& devices,
                                 const QString& notOneText);

// The one checked device of an operation that needs the right; null, after
// telling the operator why, without the right or as SingleChecked.
const CDeviceBean* SingleCheckedWithRight(const ModelEx& model, const QList<CDeviceBean>& devices,
                                          const QString& notOneText);

// The devices of one class as a list holds them: without their passwords,
// which a list never shows. Returns the library's code.
int ReadDevices(tagDeviceType type, QList<CDeviceBean>& devices);

// Reads a listed device again after its status changed; false when the
// list does not hold it.
bool RereadDevice(QList<CDeviceBean>& devices, long long id);

// Whether `adding` more devices fit beside the `have` of a class of at most
// `max`; tells the operator why not (`fullText` when the class is full).
bool HasRoom(int have, int adding, int max, const QString& fullText);

// Ends an add: the account the devices accepted becomes the one `loginGroup`
// of the discovery settings offers next time (an account they refused never
// does), and the devices that refused are named with the reason. True when
// every device was added.
bool FinishAdd(const DevAddThread& thread, const QString& loginGroup);
// FinishAdd's first half alone, for adds over an address range, where most
// addresses are expected to hold no device.
void KeepAcceptedAccount(const DevAddThread& thread, const QString& loginGroup);

// Asks before deleting devices; true when the operator goes on.
bool ConfirmDelete();

// Deletes the checked devices once the operator, holding the right, agreed
// (`noneText` when none is checked): `start` hands them to a task, and the
// checks are cleared.
void DeleteCheckedByTask(ModelEx& model, const QString& noneText,
                         const std::function<void(const QList<qint64>& ids)>& start);

// Deletes the checked devices at once, as DeleteCheckedByTask asks; true when
// the library did, its refusal shown otherwise.
bool DeleteCheckedNow(const ModelEx& model, const QString& noneText);

// Restarts a device once the operator agreed to `question`; a refusal of
// the library is shown.
void Restart(long long id, const QString& question);
// The same on a task of the page's (DevRestartThread, which `start` hands to
// the page): a real camera is asked over the network. The page shows a
// refusal when the task ends (RestartFinished).
void RestartByTask(long long id, const QString& question,
                   const std::function<void(const QList<qint64>& ids)>& start);
// What a page shows when its restart task ended: the refusal, if any.
void RestartFinished(int result);

// Syncs the time of the checked devices that `eligible` admits with this
// computer, once the operator agreed to `question`, and clears the checks.
// Without the right, with none checked (`noneText`), without a sync thread
// or while it runs (`busyText`) it stops, keeping them; false then.
bool SyncCheckedTime(ModelEx& model, TimeSyncThread* sync, const QString& noneText,
                     const QString& busyText, const QString& question,
                     const std::function<bool(long long id, const CDeviceBean& device)>& eligible);

// What a page shows when its time sync task ended: "Time sync completed."
// or each refusing device with the library's reason.
void TimeSyncFinished(const TimeSyncThread& sync);

// Edits checked devices: one from its stored record, several at once with
// the login kept under `loginGroup` of the discovery settings.
void EditDevices(QWidget* parent, const QList<qint64>& ids, const QString& loginGroup, bool access);

} // namespace DevList
