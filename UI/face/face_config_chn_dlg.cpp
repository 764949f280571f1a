#include "face/face_config_chn_dlg.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "face/face_lib_list.h"
#include "skin/style_sheet.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/slider_display.h"
#include "widgets/treemodel.h"

#include "svc_face_records.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kFaceTaskNameMax = 63;
constexpr int kFaceTaskRemarksMax = 63;
constexpr int kFaceTaskDefaultThreshold = 80;

QPushButton* faceTaskButtonStrip(QWidget* dialog, QVBoxLayout* outer, QPushButton*& ok)
{
    auto* strip = new QFrame(dialog);
    strip->setObjectName(QStringLiteral("FaceBottomFrame"));
    auto* lay = new QHBoxLayout(strip);
    lay->setSpacing(6);
    lay->setContentsMargins(0, 8, 10, 8);
    lay->addStretch();
    ok = new CustomMainBtn(strip);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(QObject::tr("OK"));
    auto* cancel = new CustomComBtn(strip);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(QObject::tr("Cancel"));
    lay->addWidget(ok);
    lay->addWidget(cancel);
    outer->addWidget(strip);
    return cancel;
}

} // namespace

// --- one channel's task -------------------------------------------------------

FaceConfigForChnDlg::FaceConfigForChnDlg(CHN_ID channelId, qint64 taskId, QWidget* parent)
    : DialogEx(parent)
    , m_channel(channelId)
{
    setObjectName(QStringLiteral("FaceConfigForChnDlg"));
    resize(566, 679);
    setMinimumSize(566, 679);
    setMaximumWidth(566);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame = new QFrame(this);
    outer->addWidget(frame, 1);
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->setSpacing(6);
    frameLay->setContentsMargins(10, 0, 10, 0);
    auto* params = new QFrame(frame);
    auto* grid = new QGridLayout(params);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 10, 0, 0);
    auto* star = new QLabel(QStringLiteral("*"), params);
    star->setObjectName(QStringLiteral("FaceMemberLabel"));
    grid->addWidget(star, 0, 0);
    grid->addWidget(new QLabel(tr("Task Name"), params), 0, 1);
    m_name = new CustomEdit(params);
    grid->addWidget(m_name, 0, 3);
    grid->addWidget(new QLabel(tr("Monitoring Type"), params), 1, 1);
    m_type = new CustomBaseComboBox(params);
    m_type->setMaxVisibleItems(10);
    m_type->setView(new QListView(m_type));
    grid->addWidget(m_type, 1, 3);
    grid->addWidget(new QLabel(tr("Alarm Threshold"), params), 2, 1);
    auto* thresholdLay = new QHBoxLayout;
    thresholdLay->setSpacing(6);
    m_slider = new SliderDisplay(params);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setRange(0, 100);
    m_spin = new QSpinBox(params);
    m_spin->setRange(0, 100);
    thresholdLay->addWidget(m_slider);
    thresholdLay->addWidget(m_spin);
    grid->addLayout(thresholdLay, 2, 3);
    auto* remarksLabel = new QLabel(tr("Remarks"), params);
    remarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(remarksLabel, 3, 1);
    m_remarks = new MulitLineEdit(params);
    m_remarks->setMaximumHeight(40);
    grid->addWidget(m_remarks, 3, 3);
    frameLay->addWidget(params);
    auto* libFrame = new QFrame(frame);
    auto* libLay = new QHBoxLayout(libFrame);
    libLay->setContentsMargins(0, 0, 0, 0);
    m_libs = new FaceLibList(libFrame);
    libLay->addWidget(m_libs);
    frameLay->addWidget(libFrame, 1);
    QPushButton* cancel = faceTaskButtonStrip(this, outer, m_ok);

    connect(m_slider, &QSlider::valueChanged, m_spin, &QSpinBox::setValue);
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    connect(m_libs, &FaceLibList::tree_refresh, this, &FaceConfigForChnDlg::OnRefreshLibTree);
    connect(m_ok, &QPushButton::clicked, this, &FaceConfigForChnDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceConfigForChnDlg::on_btnCancel_clicked);
    m_slider->setValue(kFaceTaskDefaultThreshold);

    m_name->SetInputType(1, kFaceTaskNameMax, 1);
    m_name->setToolTip(tr("%1 to %2 characters").arg(1).arg(kFaceTaskNameMax));
    m_remarks->SetLengthRange(kFaceTaskRemarksMax, 0);
    m_remarks->setToolTip(tr("%1 to %2 characters").arg(0).arg(kFaceTaskRemarksMax));

    m_libs->SetDisplayMode(true, true, false, false, true);
    m_type->addItem(tr("Match Alarm"), int(MONITOR_TYPE_MATCH));
    m_type->addItem(tr("Not Match Alarm"), int(MONITOR_TYPE_NOT_MATCH));
    m_type->addItem(tr("All"), int(MONITOR_TYPE_ALL));
    m_type->setCurrentIndex(MONITOR_TYPE_ALL);

    // The libraries of the channel's own device.
    m_libs->SetDeviceList({SvcDeviceOfChannel(m_channel)});
    if (taskId == -1) {
        SetTitle(tr("Add Monitoring Task"));
    } else {
        SetTitle(tr("Modify Monitoring Task"));
        if (const int rc = svc()->FaceGetTaskInfo(taskId, m_task)) {
            // A task that could not be read would be saved as a new one.
            m_ok->setEnabled(false);
            PageMessages::ShowError(rc);
        } else {
            ShowTaskInfo(m_task);
        }
    }
}

void FaceConfigForChnDlg::SetStyleType(int type)
{
    m_libs->SetStyleType(type);
}

void FaceConfigForChnDlg::ShowTaskInfo(const CFaceTaskInfo& task)
{
    m_name->setText(QString::fromStdString(task.name));
    m_remarks->setPlainText(QString::fromStdString(task.remarks));
    m_slider->setValue(task.threshold);
    m_libs->SetCheckedLibIds(QList<COMMON_ID>(task.libIds.begin(), task.libIds.end()));
    const int index = m_type->findData(task.monitorType);
    m_type->setCurrentIndex(index >= 0 ? index : int(MONITOR_TYPE_ALL));
}

void FaceConfigForChnDlg::OnRefreshLibTree()
{
    if (!m_task.libIds.empty())
        m_libs->SetCheckedLibIds(QList<COMMON_ID>(m_task.libIds.begin(), m_task.libIds.end()));
}

void FaceConfigForChnDlg::on_btnOK_clicked()
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the task name."));
        return;
    }
    QList<COMMON_ID> libs;
    m_libs->GetCheckedLibIds(libs);
    if (libs.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one face library."));
        return;
    }
    CFaceTaskInfo task = m_task;
    task.name = m_name->text().toStdString();
    task.remarks = m_remarks->toPlainText().toStdString();
    task.libIds.assign(libs.begin(), libs.end());
    task.devIds = {m_channel};
    task.threshold = m_slider->value();
    task.monitorType = m_type->currentData().toInt();
    const int rc = task.id == -1 ? svc()->FaceAddTaskInfo(m_channel, task)
                                 : svc()->FaceModifyTaskInfo(task);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void FaceConfigForChnDlg::on_btnCancel_clicked()
{
    reject();
}

// --- copy ---------------------------------------------------------------------

FaceConfigCopyPanel::FaceConfigCopyPanel(QWidget* parent)
    : DevicePanel(parent)
{
    connect(this, &DevicePanel::tree_refresh, this, &FaceConfigCopyPanel::OnRefresh);
}

void FaceConfigCopyPanel::SetSourceChannel(CHN_ID channel)
{
    m_source = channel;
}

void FaceConfigCopyPanel::OnRefresh()
{
    if (Model())
        Model()->ExpandAll();
}

void FaceConfigCopyPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = svc()->DevGetChannelList(deviceIds, tagChannelType(0), 0xFFFFFFFFu,
                                            channelsByDevice);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

bool FaceConfigCopyPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    alwaysShow = false;
    // No source channel yet: no device matches.
    if (m_source == -1 || device.id != SvcDeviceOfChannel(m_source))
        return false;
    return (device.capability & DEV_CAPABILITY_FACE) != 0;
}

bool FaceConfigCopyPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if (!SvcIsOnlineStatus(channel.stateCode) || channel.chnId == m_source
        || (channel.ability & SvcFaceRecords::kAccessTerminalAbility) != 0)
        return false;
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

FaceConfigCopyTo::FaceConfigCopyTo(const CHN_ID* sourceChannel, const QList<qlonglong>* taskIds,
                                   QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigCopyTo"));
    resize(400, 571);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame = new QFrame(this);
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->setSpacing(0);
    frameLay->setContentsMargins(10, 0, 0, 0);
    auto* heading = new QPushButton(tr("Video Channel"), frame);
    heading->setObjectName(QStringLiteral("FacePanelCtrl"));
    frameLay->addWidget(heading);
    m_panel = new FaceConfigCopyPanel(frame);
    m_panel->InitPanel(true, false, false, false);
    m_panel->m_bShowCount = false;
    frameLay->addWidget(m_panel, 1);
    outer->addWidget(frame, 1);
    QPushButton* cancel = faceTaskButtonStrip(this, outer, m_ok);
    connect(m_ok, &QPushButton::clicked, this, &FaceConfigCopyTo::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceConfigCopyTo::on_btnCancel_clicked);
    SetTitle(tr("Copy To"));
    m_panel->SetSourceChannel(sourceChannel ? *sourceChannel : -1);
    m_panel->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
    m_panel->Reload();
    if (taskIds)
        for (qlonglong id : *taskIds)
            m_taskIds << id;
}

void FaceConfigCopyTo::on_btnOK_clicked()
{
    QList<qint64> channels;
    if (!m_panel->GetCheckedChannels(channels, true))
        return;
    std::list<CBatchTaskResult> results;
    for (qint64 taskId : m_taskIds) {
        CFaceTaskInfo task;
        svc()->FaceGetTaskInfo(taskId, task);
        for (qint64 channel : channels) {
            // A copy is a new task of the target channel.
            CFaceTaskInfo copy = task;
            copy.id = -1;
            copy.devIds = {channel};
            CBatchTaskResult r;
            r.lId = taskId;
            r.nResult = svc()->FaceAddTaskInfo(channel, copy);
            results.push_back(r);
        }
    }
    PageMessages::ShowBatchResult(results);
    accept();
}

void FaceConfigCopyTo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_config_chn_dlg.cpp"
