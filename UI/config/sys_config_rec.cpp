#include "config/sys_config_rec.h"

#include "config/sys_config_common.h"
#include "dialogs/my_messag_box.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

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

QFrame* sectionTitle(const QString& text, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("SysCfgFrm"));
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(0, 0, 0, 0);
    auto* marker = new QFrame(frame);
    marker->setObjectName(QStringLiteral("FaceDetailFrame"));
    marker->setFixedSize(4, 14);
    h->addWidget(marker);
    h->addWidget(new QLabel(text, frame));
    h->addStretch();
    return frame;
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
{
    setObjectName(QStringLiteral("SysConfigRec"));
    QGridLayout* grid = PageGrid(this);
    auto edit = [this](const char* name, int width) {
        auto* e = new CustomEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedSize(width, 25);
        return e;
    };
    auto combo = [this](const char* name) {
        auto* c = new CustomBaseComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setView(new QListView(c));
        c->setFixedSize(220, 25);
        c->addItem(QStringLiteral("mp4"), 0);
        c->addItem(QStringLiteral("ts"), 1);
        return c;
    };
    auto browse = [this](const char* name) {
        auto* b = new CustomMainBtn(this);
        b->setObjectName(QLatin1String(name));
        b->setText(tr("Browse..."));
        b->setFixedSize(80, 30);
        return b;
    };
    auto line = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(7);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        return h;
    };
    oDownPath = edit("oDownPath", 220);
    oDownPath->setReadOnly(true);
    oDownFmt = combo("oDownFmt");
    oLocalPath = edit("oLocalPath", 220);
    oLocalPath->setReadOnly(true);
    oLocalFmt = combo("oLocalFmt");
    rbtnFullCover = new QRadioButton(tr("Overwrite"), this);
    rbtnFullCover->setObjectName(QStringLiteral("rbtnFullCover"));
    rbtnFullStop = new QRadioButton(tr("Stop"), this);
    rbtnFullStop->setObjectName(QStringLiteral("rbtnFullStop"));
    auto* full = new QButtonGroup(this);
    full->addButton(rbtnFullCover);
    full->addButton(rbtnFullStop);
    oStorageSpace = edit("oStorageSpace", 100);
    oStorageSpace->SetNumberRange(1000, 2);
    labelTotal = new QLabel(this);
    labelTotal->setObjectName(QStringLiteral("labelTotal"));
    labelAvailable = new QLabel(this);
    labelAvailable->setObjectName(QStringLiteral("labelAvailable"));
    oFileSize = edit("oFileSize", 100);
    auto* fileRange = new QLabel(QStringLiteral("[100-4000]"), this);
    fileRange->setObjectName(QStringLiteral("label_FileSize"));
    oFileSize->SetNumberRange(4000, 100, fileRange);

    int row = 0;
    grid->addWidget(sectionTitle(tr("Downloaded Recording"), this), row++, 0, 1, 2);
    grid->addWidget(Label(tr("Downloaded Recording Path"), this), row, 0);
    grid->addLayout(line({oDownPath, browse("btnDownBrowse")}), row++, 1);
    grid->addWidget(Label(tr("Downloaded Recording Format"), this), row, 0);
    grid->addWidget(oDownFmt, row++, 1);
    grid->addWidget(sectionTitle(tr("Local Recording"), this), row++, 0, 1, 2);
    grid->addWidget(Label(tr("Local Recording Path"), this), row, 0);
    grid->addLayout(line({oLocalPath, browse("btnLocalBrowse")}), row++, 1);
    grid->addWidget(Label(tr("Local Recording Format"), this), row, 0);
    grid->addWidget(oLocalFmt, row++, 1);
    grid->addWidget(Label(tr("When HDD Full"), this), row, 0);
    grid->addLayout(line({rbtnFullCover, rbtnFullStop}), row++, 1);
    grid->addWidget(Label(tr("Recording Space"), this), row, 0);
    grid->addLayout(line({oStorageSpace, new QLabel(tr("GB [Total:"), this), labelTotal,
                          new QLabel(tr("G, Free:"), this), labelAvailable,
                          new QLabel(QStringLiteral("G]"), this)}),
                    row++, 1);
    grid->addWidget(Label(tr("Recording File Size"), this), row, 0);
    grid->addLayout(line({oFileSize, new QLabel(QStringLiteral("MB"), this), fileRange}), row++, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    rbtnFullCover->setChecked(true);
    QMetaObject::connectSlotsByName(this);
    LoadConfig();
}

void SysConfigRec::LoadConfig()
{
    CRecordParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &r);
    SelectData(oLocalFmt, r.localFormat);
    SelectData(oDownFmt, r.downloadFormat);
    oLocalPath->setText(r.localFolder);
    oDownPath->setText(r.downloadFolder);
    oStorageSpace->setText(QString::number(r.storageGB));
    oFileSize->setText(QString::number(r.fileSizeMB));
    const RecordDiskProbe disk = DiskProbe();
    unsigned long long total = 0;
    unsigned long long free = 0;
    disk.totalSpace(r.localFolder.toStdString(), total);
    disk.freeSpace(r.localFolder.toStdString(), free);
    labelTotal->setText(QString::number(total));
    labelAvailable->setText(QString::number(free));
    if (r.overwriteWhenFull == 1)
        rbtnFullCover->setChecked(true);
    else
        rbtnFullStop->setChecked(true);
    CServiceManager::GetInstance()->SaveCruRecordInfo(r.localFolder.toStdString(), r.storageGB,
                                                      r.fileSizeMB, r.overwriteWhenFull != 0);
    m_kept = r;
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    QString path = Choose(ChooseFolder, this, tr("Local Recording Path"), oLocalPath->text());
    if (path.isEmpty())
        return;
    const QString current = oLocalPath->text();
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
    oLocalPath->setText(converted);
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
    oStorageSpace->setText(QString::number(used / 1000000000ULL + free - 4));
    labelAvailable->setText(QString::number(free));
    unsigned long long total = 0;
    if (disk.totalSpace(path.toStdString(), total) != 0)
        ShowInfo(tr("Failed to update the total disk space."), 0);
    else
        labelTotal->setText(QString::number(total));
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    QString path = Choose(ChooseFolder, this, tr("Downloaded Recording Path"), oDownPath->text());
    if (path.isEmpty() || PathTooLong(path))
        return;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    oDownPath->setText(converted);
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
                 .arg(r.localFolder)
                 .arg(bytes / 1000000000ULL + 1)
                 .arg((usedMb + active * f + f + 1000) / 1000 + 1));
    return 1;
}

int SysConfigRec::SaveConfig()
{
    CRecordParam r = m_kept;
    r.localFormat = CurrentData(oLocalFmt);
    r.downloadFormat = CurrentData(oDownFmt);
    r.localFolder = oLocalPath->text();
    r.downloadFolder = oDownPath->text();
    r.storageGB = oStorageSpace->text().toUInt();
    r.fileSizeMB = oFileSize->text().toUInt();
    r.overwriteWhenFull = rbtnFullCover->isChecked() ? 1 : 0;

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
