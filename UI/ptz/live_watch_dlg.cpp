#include "ptz/live_watch_dlg.h"

#include "ui_live_watch_dlg.h"

#include "dialogs/dialog_title.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "ptz/ptz_records.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

#include <QButtonGroup>
#include <QListView>

#include <algorithm>

namespace {

constexpr int kDefaultIdle = 10;
constexpr int kMaxIdle = 3600;

// Shared by every dialog and kept between openings.
int lastMode = -1;
int lastIndex = -1;

} // namespace

WatchCmb::WatchCmb(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void WatchCmb::showPopup()
{
    lastIndex = currentIndex();
    if (lastMode == 1)
        emit showCruiseList();
    else if (lastMode == 0)
        emit showPresetList();
    CustomBaseComboBox::showPopup();
}

int LiveWatchDlg::LastMode()
{
    return lastMode;
}

int LiveWatchDlg::LastIndex()
{
    return lastIndex;
}

void LiveWatchDlg::ResetMemory()
{
    lastMode = -1;
    lastIndex = -1;
}

LiveWatchDlg::LiveWatchDlg(CHN_ID chn, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LiveWatchDlg)
    , chnId(chn)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (Title())
        Title()->SetMaxButtonVisible(false);
    SetTitle(tr("Auto Guard"));
    SetDefaultButton(ui->btnOk);
    group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(ui->radButOn);
    group->addButton(ui->radButOff);
    ui->radButOff->setChecked(true);
    ui->cmbMode->setView(new QListView(ui->cmbMode));
    ui->cmbPreset->setView(new QListView(ui->cmbPreset));
    ui->cmbMode->addItem(tr("Preset"), 0);
    ui->cmbMode->addItem(tr("Patrol"), 1);
    ui->cmbMode->setEditable(false);
    ui->cmbMode->setCurrentIndex(-1);
    ui->oTime->SetNumberRange(kMaxIdle, 1);
    connect(ui->cmbMode, qOverload<int>(&QComboBox::activated), this,
            &LiveWatchDlg::OnGetModeStatus);
    connect(ui->cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(ui->cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

LiveWatchDlg::~LiveWatchDlg()
{
    delete ui;
}

void LiveWatchDlg::Notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1));
}

void LiveWatchDlg::SelectTarget(int number)
{
    const int index = ui->cmbPreset->findData(number);
    ui->cmbPreset->setCurrentIndex(index);
    targetIndex = index;
    lastIndex = index;
}

int LiveWatchDlg::Init()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    ui->cmbPreset->clear();
    // Asked of the library, not of the camera: a real camera keeps its own
    // guard, and a slow one must not hold the window while this opens.
    if (svc->PtzGetPresetCruiseCap(chnId) != 0) {
        Notice(tr("The device does not support auto guard."));
        return SvcErr::NOT_SUPPORTED;
    }
    CWatchBean watch;
    const int rc = svc->PtzGetGuard(chnId, watch);
    if (rc == SvcErr::NOT_SUPPORTED) {
        Notice(tr("The device does not support auto guard."));
        return SvcErr::NOT_SUPPORTED;
    }
    if (rc != 0) {
        // No setting to show: the defaults, with the preset list ready so
        // that a target can be chosen at once.
        ui->radButOff->setChecked(true);
        ui->oTime->setText(QString::number(kDefaultIdle));
        ui->cmbMode->setCurrentIndex(0);
        OnGetModeStatus(0);
        ui->cmbPreset->setCurrentIndex(-1);
        targetIndex = -1;
        return 0;
    }
    (watch.enable ? ui->radButOn : ui->radButOff)->setChecked(true);
    ui->oTime->setText(
        QString::number(watch.idleTime > 0 ? std::min(watch.idleTime, kMaxIdle) : kDefaultIdle));
    if (watch.mode == 1 || watch.mode == 2) {
        ui->cmbMode->setCurrentIndex(1);
        lastMode = 1;
        OnGetCruiseList();
        ui->labPreset->setText(tr("Patrol"));
        // The recorded patrol is listed as number 0.
        if (watch.mode == 2 || watch.targetId != 0)
            SelectTarget(watch.mode == 2 ? 0 : watch.targetId);
        else
            OnGetModeStatus(1);
    } else if (watch.mode == 0) {
        ui->cmbMode->setCurrentIndex(0);
        lastMode = 0;
        OnGetPresetList();
        ui->labPreset->setText(tr("Preset"));
        if (watch.targetId != 0)
            SelectTarget(watch.targetId);
        else
            OnGetModeStatus(0);
    }
    return 0;
}

void LiveWatchDlg::OnGetPresetList()
{
    ui->cmbPreset->clear();
    presets.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(chnId, presets);
    if (rc == SvcErr::NOT_SUPPORTED)
        Notice(tr("The device does not support preset."));
    else if (rc != 0)
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CResourceBean& p : presets)
        ui->cmbPreset->addItem(
            PtzRecords::ItemText(static_cast<int>(p.id), QString::fromStdString(p.name)),
            static_cast<int>(p.id));
    ui->cmbPreset->setCurrentIndex(lastIndex < ui->cmbPreset->count() ? lastIndex : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    ui->cmbPreset->clear();
    cruises.clear();
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(chnId, cruises);
    if (rc == SvcErr::NOT_SUPPORTED)
        Notice(tr("The device does not support patrol."));
    else if (rc != 0)
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
    for (const CCruiseBean& r : cruises) {
        const QString name = r.id == 0 ? tr("Recorded Patrol") : QString::fromStdString(r.name);
        ui->cmbPreset->addItem(PtzRecords::ItemText(r.id, name), r.id);
    }
    ui->cmbPreset->setCurrentIndex(lastIndex < ui->cmbPreset->count() ? lastIndex : -1);
}

void LiveWatchDlg::OnGetModeStatus(int)
{
    lastMode = ui->cmbMode->currentData().toInt();
    if (lastMode == 1) {
        ui->labPreset->setText(tr("Patrol"));
        OnGetCruiseList();
        if (cruises.empty())
            ui->cmbPreset->setCurrentIndex(-1);
        else
            SelectTarget(cruises.front().id);
    } else if (lastMode == 0) {
        ui->labPreset->setText(tr("Preset"));
        OnGetPresetList();
        if (presets.empty())
            ui->cmbPreset->setCurrentIndex(-1);
        else
            SelectTarget(static_cast<int>(presets.front().id));
    }
}

void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean watch;
    watch.enable = ui->radButOn->isChecked() ? 1 : 0;
    lastMode = ui->cmbMode->currentIndex() < 0 ? 0 : ui->cmbMode->currentData().toInt();
    if (ui->cmbPreset->currentIndex() < 0) {
        Notice(lastMode == 0 ? tr("Please set preset(s) first.")
                             : tr("Please set preset patrol or recorded patrol first."));
        return;
    }
    ui->oTime->OnEditEnd();
    if (ui->oTime->text().isEmpty()) {
        Notice(tr("Please enter the idle state time."));
        return;
    }
    targetId = ui->cmbPreset->currentData(Qt::UserRole).toInt();
    if (lastMode == 0) {
        watch.mode = 0;
        watch.targetId = targetId;
    } else {
        watch.mode = targetId != 0 ? 1 : 2;
        watch.targetId = targetId;
    }
    watch.idleTime = ui->oTime->text().toInt();
    if (const int rc = CServiceManager::GetInstance()->PtzSetGuard(chnId, watch)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    close();
}

#include "moc_live_watch_dlg.cpp"
