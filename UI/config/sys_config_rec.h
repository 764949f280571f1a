#pragma once

// The Recording settings page (record 3): folders and formats of local and
// downloaded recordings, the space local recordings may use and their file
// size, checked against the disk before they are stored.

#include "svc_sys_config.h"

#include <QWidget>

#include <functional>
#include <string>

namespace Ui {
class SysConfigRec;
} // namespace Ui

// Where the page measures disks and folders: the library by default; tests
// put figures of their own in its place.
struct RecordDiskProbe
{
    std::function<int(const std::string& path, unsigned long long& gb)> totalSpace;
    std::function<int(const std::string& path, unsigned long long& gb)> freeSpace;
    std::function<unsigned long long(const QString& folder)> folderBytes;
    std::function<int()> activeRecordings;
};

class SysConfigRec : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigRec(QWidget* parent = nullptr);
    ~SysConfigRec() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // 0 when the storage space leaves room for the recordings already in the
    // folder; 1 after saying how much is needed.
    int CheckStorageSpace(const CRecordParam& record);
    void UpdateDiskSpace(const QString& path);

    static void SetDiskProbe(const RecordDiskProbe& probe); // empty: the library
    static RecordDiskProbe DiskProbe();

public slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();

private:
    Ui::SysConfigRec* ui;
    CRecordParam m_kept;
};
