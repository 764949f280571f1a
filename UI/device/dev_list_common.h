#pragma once

// What the encoder, decoder and access-control lists of the device page share:
// the pop-ups of their refusals, the device list they read and re-read, the
// room left in a device class and the edit of the checked devices.

#include "svc_beans_device.h"
#include "svc_types.h"

#include <QList>
#include <QString>

class QWidget;

namespace DevList {

void Warn(const QString& text);
void Inform(const QString& text);
QString ErrText(int code);

// Tells the operator that the device-management right is missing and
// returns false when `granted` is false.
bool RequireRight(bool granted);

// The devices of one class as a list holds them: without their passwords,
// which a list never shows. Returns the library's code.
int ReadDevices(tagDeviceType type, QList<CDeviceBean>& devices);

// Reads a listed device again after its status changed; false when the
// list does not hold it.
bool RereadDevice(QList<CDeviceBean>& devices, long long id);

// Whether `adding` more devices fit beside the `have` of a class of at most
// `max`; tells the operator why not (`fullText` when the class is full).
bool HasRoom(int have, int adding, int max, const QString& fullText);

// Asks before deleting devices; true when the operator goes on.
bool ConfirmDelete();

// Edits checked devices: one from its stored record, several at once with
// the login kept under `loginGroup` of the discovery settings.
void EditDevices(QWidget* parent, const QList<qint64>& ids, const QString& loginGroup, bool access);

} // namespace DevList
