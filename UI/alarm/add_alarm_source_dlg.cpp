/*
 * Builds a dialog with two check-box trees, one of cameras and one of devices, and hands the
 * caller the ids ticked in them. The constructor stores the already linked ids first and then sets
 * a filter on each tree; the trees call these static filters back to decide which nodes to show.
 * OK closes the dialog only when something is ticked, and the caller reads the result afterwards
 * through GetSelectedIds.
 */
#include "alarm/add_alarm_source_dlg.h"

#include "alarm/alarm_cfg_panels.h"
#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "svc_types.h"
#include "widgets/custom_btn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

// Static because the panel's Filter is a plain function pointer and carries no object. Every new
// dialog overwrites it, so it holds the ids of the dialog built last.
QList<qint64> AddAlarmSourceDlg::s_excluded;

AddAlarmSourceDlg::AddAlarmSourceDlg(const QList<qint64>& excluded, QWidget* parent)
    : DialogEx(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Select Camera/Device to Link"));
    SetTitle(tr("Select Camera/Device to Link"));
    resize(356, 487);
    // Must come before the device tree's SetFilter, which loads the tree through
    // AcceptSourceDevice and so reads this list.
    s_excluded = excluded;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, kTitleHeight + 6, 11, 0);
    m_tabs = new QTabWidget(this);
    m_cameras = new AlarmCfgCameraPanel(m_tabs);
    m_devices = new AlarmCfgDevicePanel(m_tabs);
    m_tabs->addTab(m_cameras, tr("Camera"));
    m_tabs->addTab(m_devices, tr("Device"));
    m_tabs->setCurrentIndex(0);
    layout->addWidget(m_tabs, 1);
    for (::DevicePanel* p :
         {static_cast<::DevicePanel*>(m_cameras), static_cast<::DevicePanel*>(m_devices)})
        p->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
    // A camera already linked is left out, not its whole device: the other
    // cameras of a recorder can still be linked.
    m_cameras->SetExcludedChannels(excluded);
    m_cameras->SetFilter(true, false, false, false, &AddAlarmSourceDlg::AcceptCameraDevice);
    m_devices->SetFilter(true, false, false, false, &AddAlarmSourceDlg::AcceptSourceDevice);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("AddSourceTopBorder"));
    bar->setFixedHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->addStretch();
    auto* ok = new CustomMainBtn(bar);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bar);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addWidget(bar);
    SetDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &AddAlarmSourceDlg::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &AddAlarmSourceDlg::on_btnCancel_clicked);
}

// The kinds listed are refused whatever their status; a device of another kind passes only while
// its status counts as online.
bool AddAlarmSourceDlg::AcceptCameraDevice(const CDeviceBean& device)
{
    if (device.kind == DEV_SUB_IPC || device.kind == DEV_SUB_ADU || device.kind == DEV_SUB_ADU_KV
        || device.kind == DEV_SUB_CLOUD_IPC)
        return false;
    return SvcIsOnlineStatus(device.status);
}

// The linked ids mix cameras and devices; here they are compared with device ids, while the camera
// tree compares them with channel ids.
bool AddAlarmSourceDlg::AcceptSourceDevice(const CDeviceBean& device)
{
    return AcceptCameraDevice(device) && !s_excluded.contains(device.id);
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    QList<qint64> channels;
    QList<qint64> devices;
    m_cameras->GetCheckedChannels(channels, false);
    m_devices->GetCheckedDevices(devices, false);
    // One ticked node in either tree is enough. With none, the dialog stays open and keeps its
    // state.
    if (channels.isEmpty() && devices.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}

// Replaces what the list held. Cameras 7 and 9 with devices 9 and 4 give 7, 9, 4: the first
// occurrence sets the place.
void AddAlarmSourceDlg::GetSelectedIds(QList<qint64>& ids) const
{
    ids.clear();
    QList<qint64> channels;
    QList<qint64> devices;
    m_cameras->GetCheckedChannels(channels, false, false);
    m_devices->GetCheckedDevices(devices, false);
    // Each camera is linked as itself, so that the row shows it and the alarm
    // plays it, not its recorder's first camera.
    for (qint64 id : channels + devices)
        if (!ids.contains(id))
            ids.append(id);
}

#include "moc_add_alarm_source_dlg.cpp"
