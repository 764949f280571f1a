/*
 * Offers two check-box trees, devices and cameras, and hands back the ids checked in the one that
 * shows. SetCopyMode picks the tree and stores the choice in m_deviceMode, which GetTargetIds
 * follows when it reads. OK runs the same GetTargetIds as the caller and accepts the dialog only
 * if it yields an id, so an accepted dialog has at least one target.
 */
#include "alarm/copy_alarm_cfg_dlg.h"

#include "alarm/alarm_cfg_panels.h"
#include "dialogs/pop_info.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CopyAlarmCfgDlg::CopyAlarmCfgDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("CopyAlarmCfgDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Copy To"));
    SetTitle(tr("Copy To"));
    resize(305, 495);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, kTitleHeight + 6, 11, 11);
    // Every node used to be a target: the trees offer check boxes, and only
    // the checked nodes are copied to.
    m_devices = new AlarmCfgDevicePanel(this);
    m_devices->setObjectName(QStringLiteral("oDevicePanel"));
    m_devices->SetFilter(true, false, false, false, nullptr);
    m_cameras = new AlarmCfgCameraPanel(this);
    m_cameras->setObjectName(QStringLiteral("oGroupPanel"));
    m_cameras->SetFilter(true, false, false, false, nullptr);
    layout->addWidget(m_devices, 1);
    layout->addWidget(m_cameras, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Camera mode holds until the caller chooses otherwise. Both panels must exist by now, as the
    // call shows one and hides the other.
    SetCopyMode(false);
    SetDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &CopyAlarmCfgDlg::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &CopyAlarmCfgDlg::on_btnCancel_clicked);
}

void CopyAlarmCfgDlg::SetCopyMode(bool deviceMode)
{
    m_deviceMode = deviceMode;
    m_cameras->setVisible(!deviceMode);
    m_devices->setVisible(deviceMode);
}

void CopyAlarmCfgDlg::GetTargetIds(QList<qint64>& ids) const
{
    // What the caller's list held before is dropped, not added to.
    ids.clear();
    QList<qint64> found;
    if (m_deviceMode)
        m_devices->GetCheckedDevices(found, false);
    else
        m_cameras->GetCheckedChannels(found, false, false);
    // The first occurrence of an id is kept: 7, 9, 7 becomes 7, 9.
    for (qint64 id : found)
        if (!ids.contains(id))
            ids.append(id);
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    QList<qint64> ids;
    GetTargetIds(ids);
    // Without a target the dialog stays open with its checks as they were, so the user can choose
    // and press OK again.
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void CopyAlarmCfgDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_copy_alarm_cfg_dlg.cpp"
