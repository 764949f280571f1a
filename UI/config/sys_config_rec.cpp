#include "config/sys_config_rec.h"

#include "config/sys_config_common.h"
#include "dialogs/modal_runner.h"
#include "dialogs/my_messag_box.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/form_parts.h"
#include "widgets/line_edit_ex.h"

#include "ui_sys_config_rec.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>

using namespace SysConfigCommon;

namespace {

RecordDiskProbe& probe()
{
    static RecordDiskProbe p;
    return p;
}

RecordDiskProbe libraryProbe()
{
    RecordDiskProbe p;
    p.totalSpace = [](const std::string& path, unsigned long long& gb) {
        return CServiceManager::GetInstance()->GetCruDiskTotalSpace(path, gb);
    };
    p.freeSpace = [](const std::string& path, unsigned long long& gb) {
        return CServiceManager::GetInstance()->GetCruDiskFreeSpace(path, gb);
    };
    p.folderBytes = [](const QString& folder) {
        return CServiceManager::GetInstance()->GetDirFileSize(folder);
    };
    p.activeRecordings = [] { return CServiceManager::GetInstance()->GetWndRecordMapSize(); };
    return p;
}

} // namespace

void SysConfigRec::SetDiskProbe(const RecordDiskProbe& p)
{
    probe() = p;
}

RecordDiskProbe SysConfigRec::DiskProbe()
{
    return probe().freeSpace ? probe() : libraryProbe();
}

SysConfigRec::SysConfigRec(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigRec)
{
    ui->setupUi(this);
    FormParts::TipWholeText(ui->oLocalPath);
    FormParts::TipWholeText(ui->oDownPath);
    // One skin selector for both section titles and both markers.
    for (QFrame* f : {ui->SysCfgFrmDown, ui->SysCfgFrmLocal})
        f->setObjectName(QStringLiteral("SysCfgFrm"));
    for (QFrame* f : {ui->FaceDetailFrameDown, ui->FaceDetailFrameLocal})
        f->setObjectName(QStringLiteral("FaceDetailFrame"));
    for (CustomBaseComboBox* c : {ui->oDownFmt, ui->oLocalFmt}) {
        c->setView(new QListView(c));
        c->addItem(QStringLiteral("mp4"), 0);
        c->addItem(QStringLiteral("ts"), 1);
    }
    auto* full = new QButtonGroup(this);
    full->addButton(ui->rbtnFullCover);
    full->addButton(ui->rbtnFullStop);
    ui->oStorageSpace->SetNumberRange(1000, 2);
    ui->oFileSize->SetNumberRange(4000, 100, ui->label_FileSize);
    ui->rbtnFullCover->setChecked(true);
    LoadConfig();
}

SysConfigRec::~SysConfigRec()
{
    delete ui;
}

void SysConfigRec::LoadConfig()
{
    CRecordParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &r);
    SelectData(ui->oLocalFmt, r.localFormat);
    SelectData(ui->oDownFmt, r.downloadFormat);
    ui->oLocalPath->setText(r.localFolder);
    ui->oDownPath->setText(r.downloadFolder);
    ui->oStorageSpace->setText(QString::number(r.storageGB));
    ui->oFileSize->setText(QString::number(r.fileSizeMB));
    const RecordDiskProbe disk = DiskProbe();
    unsigned long long total = 0;
    unsigned long long free = 0;
    disk.totalSpace(r.localFolder.toStdString(), total);
    disk.freeSpace(r.localFolder.toStdString(), free);
    ui->labelTotal->setText(QString::number(total));
    ui->labelAvailable->setText(QString::number(free));
    if (r.overwriteWhenFull == 1)
        ui->rbtnFullCover->setChecked(true);
    else
        ui->rbtnFullStop->setChecked(true);
    CServiceManager::GetInstance()->SaveCruRecordInfo(r.localFolder.toStdString(), r.storageGB,
                                                      r.fileSizeMB, r.overwriteWhenFull != 0);
    m_kept = r;
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    QString path = ModalRunner::Process().Folder(this, tr("Local Recording Path"),
                                                 ui->oLocalPath->text());
    if (path.isEmpty())
        return;
    const QString current = ui->oLocalPath->text();
    if (path != current && !path.endsWith(QLatin1String("Record")))
        path += path.size() == 1 ? QStringLiteral("Record/") : QStringLiteral("/Record/");
    if (PathTooLong(path))
        return;
    if (path != current)
        UpdateDiskSpace(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ui->oLocalPath->setText(converted);
}

void SysConfigRec::UpdateDiskSpace(const QString& path)
{
    const RecordDiskProbe disk = DiskProbe();
    unsigned long long free = 0;
    if (disk.freeSpace(path.toStdString(), free) != 0) {
        ShowInfo(tr("Failed to update the free disk space."), 0);
        return;
    }
    if (free <= 4) {
        MyMessagBox::ShowMessage(2, tr("Insufficient recording space."));
        return;
    }
    QString folder;
    CCommonUtil::ConvertFolderPath(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'),
                                   folder);
    const unsigned long long used = disk.folderBytes(folder);
    // What the folder already holds plus all free space but a 4 GB reserve.
    ui->oStorageSpace->setText(QString::number(used / 1000000000ULL + free - 4));
    ui->labelAvailable->setText(QString::number(free));
    unsigned long long total = 0;
    if (disk.totalSpace(path.toStdString(), total) != 0)
        ShowInfo(tr("Failed to update the total disk space."), 0);
    else
        ui->labelTotal->setText(QString::number(total));
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    QString path = ModalRunner::Process().Folder(this, tr("Downloaded Recording Path"),
                                                 ui->oDownPath->text());
    if (path.isEmpty() || PathTooLong(path))
        return;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ui->oDownPath->setText(converted);
}

int SysConfigRec::CheckStorageSpace(const CRecordParam& r)
{
    const RecordDiskProbe disk = DiskProbe();
    const long long active = disk.activeRecordings();
    const unsigned long long bytes = disk.folderBytes(r.localFolder);
    const long long usedMb = static_cast<long long>(bytes / 1000000ULL);
    const long long s = r.storageGB;
    const long long f = r.fileSizeMB;
    // Room for what the folder holds, one file per running recording, a
    // 1000 MB reserve and one more file.
    if (s * 1000 - usedMb - active * f - 1000 >= f)
        return 0;
    ShowInfo(tr("Recording files in %1 already occupy %2 GB. Please set at least %3 GB recording "
                "space.")
                 .arg(r.localFolder, QString::number(bytes / 1000000000ULL + 1),
                      QString::number((usedMb + active * f + f + 1000) / 1000 + 1)));
    return 1;
}

int SysConfigRec::SaveConfig()
{
    CRecordParam r = m_kept;
    r.localFormat = CurrentData(ui->oLocalFmt);
    r.downloadFormat = CurrentData(ui->oDownFmt);
    r.localFolder = ui->oLocalPath->text();
    r.downloadFolder = ui->oDownPath->text();
    r.storageGB = ui->oStorageSpace->text().toUInt();
    r.fileSizeMB = ui->oFileSize->text().toUInt();
    r.overwriteWhenFull = ui->rbtnFullCover->isChecked() ? 1 : 0;

    unsigned long long free = 0;
    if (DiskProbe().freeSpace(r.localFolder.toStdString(), free) == 0) {
        if (free < r.storageGB) {
            MyMessagBox::ShowMessage(
                2, tr("The set storage space exceeds the space available (%1G).").arg(free));
            return 1;
        }
        if (CheckStorageSpace(r) != 0)
            return 1;
    }
    if (r == m_kept)
        return 0;
    if (r.localFolder != m_kept.localFolder
        && MyMessagBox::ShowMessage(
               1, tr("Changing the storage path will affect ongoing recording tasks. Continue?"))
               != 1)
        return 1;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::RECORD, &r);
    if (rc != 0)
        return rc;
    CServiceManager::GetInstance()->SaveCruRecordInfo(r.localFolder.toStdString(), r.storageGB,
                                                      r.fileSizeMB, r.overwriteWhenFull != 0);
    m_kept = r;
    return 0;
}

void SysConfigRec::RestoreDefaults()
{
    RestoreRecord(SysConfigId::RECORD, [this] { LoadConfig(); });
}

#include "moc_sys_config_rec.cpp"
