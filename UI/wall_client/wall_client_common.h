#pragma once

// What the pages of the wall-client device manager share: the fixed colours of
// their tables, the connection-state text, the account offered for new
// devices, the device limit of the pages and adding a list of devices with
// one report of the outcome.

#include "svc_beans_device.h"

#include <QColor>
#include <QString>

#include <list>

namespace WallClient {

// The pages refuse to add beyond this many encoding devices.
constexpr int kMaxDevices = 128;

// Table colours: they are data of the tables, the same in both skins.
inline QColor OnlineTextColor()
{
    return QColor(0xff, 0xff, 0xff);
}
inline QColor OfflineTextColor()
{
    return QColor(0x93, 0x9f, 0xb1);
}
inline QColor CurrentRowColor()
{
    return QColor(0x4f, 0x63, 0x81);
}
inline QColor HoverRowColor()
{
    return QColor(0x5a, 0x70, 0x91);
}
inline QColor OtherRowColor()
{
    return QColor(0x40, 0x4d, 0x61);
}
inline QColor RowSeparatorColor()
{
    return QColor(0x26, 0x30, 0x40);
}

// 0, 5095 and 5116 count as connected.
bool IsConnected(int code);

// "Online", or "Offline(...)" with the text of the connection-state code.
QString ConnectionText(int connState);

// The number of encoding devices the library holds; -1 when it cannot tell.
int EncodingDeviceCount();

// The account offered for new encoding devices (config.ini, EncoderUserInfo),
// the password in clear; empty texts when none is kept.
void LoadOfferedAccount(QString& user, QString& password);
// Keeps the account for the next time, the password in its encrypted form.
void SaveOfferedAccount(const QString& user, const QString& password);

// What adding or deleting a list of devices gave.
struct ListOutcome
{
    int succeeded = 0;
    int failed = 0;
    int firstError = 0; // the library's code of the first failure
};
// Adds the devices one by one (any thread).
ListOutcome AddDeviceList(std::list<CDeviceBean>& devices);
// The outcome text: the error text when a single device failed,
// "Result: %1 succeeded, %2 failed." when any of several failed, empty when
// every device was added.
QString OutcomeText(const ListOutcome& outcome);
// Shows that text as a warning, when there is one (GUI thread).
void ShowOutcome(const ListOutcome& outcome);

} // namespace WallClient
