#include "config/sys_config_common.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "service_manager.h"

#include <QComboBox>
#include <QCoreApplication>

#include <atomic>

namespace SysConfigCommon {

namespace {
std::atomic<unsigned> sysConfigCommonWrites{0};
} // namespace

void NoteRecordWritten()
{
    sysConfigCommonWrites.fetch_add(1, std::memory_order_release);
}

unsigned RecordWrites()
{
    return sysConfigCommonWrites.load(std::memory_order_acquire);
}

void ShowInfo(const QString& text, int type)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void RestoreRecord(int id, const std::function<void()>& reload)
{
    if (MyMessagBox::ShowMessage(
            1, QCoreApplication::translate("SysConfigDlg", "Restore values to the defaults?"))
        != 1)
        return;
    if (CServiceManager::GetInstance()->ResetSysConfig(id) != 0) {
        ShowInfo(
            QCoreApplication::translate("SysConfigDlg", "Failed to save system configurations."));
        return;
    }
    NoteRecordWritten();
    reload();
    ShowInfo(
        QCoreApplication::translate("SysConfigDlg", "System configurations saved successfully."));
}

void SelectData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

int CurrentData(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

bool PathTooLong(const QString& path)
{
    if (path.size() < 129)
        return false;
    ShowInfo(QCoreApplication::translate("SysConfigDlg",
                                         "The path is too long. Please select a valid one."));
    return true;
}

} // namespace SysConfigCommon
