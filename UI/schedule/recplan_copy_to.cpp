#include "schedule/recplan_copy_to.h"

#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kScheduleMask = 4096;

} // namespace

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_bShowCount = false;
}

void RecPlanCopyPanel::SetSourceDevices(const QList<qint64>& devices)
{
    m_sources = devices;
    m_parentOf.clear();
    InitPanel(true, false, false, false);
}

void RecPlanCopyPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, kScheduleMask, channelsByDevice);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

void RecPlanCopyPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      kScheduleMask, channels);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

bool RecPlanCopyPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if (m_sources.isEmpty() || !SvcIsOnlineStatus(channel.stateCode))
        return false;
    // Only channels of devices behind the same server as the source device.
    const auto parentOf = [this](qint64 dev) {
        auto it = m_parentOf.find(dev);
        if (it != m_parentOf.end())
            return *it;
        CDeviceBean d;
        CServiceManager::GetInstance()->DevGetElement(dev, d);
        m_parentOf.insert(dev, d.parentId);
        return d.parentId;
    };
    if (parentOf(channel.deviceId) != parentOf(m_sources.first()))
        return false;
    return LogicDevicePanel::AcceptChannel(channel, overlayPictures);
}

RecPlanCopyTo::RecPlanCopyTo(const QList<qint64>& devices, QWidget* parent)
    : DialogEx(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Copy To"));
    SetTitle(tr("Copy To"));
    resize(296, 437);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 11 + kTitleHeight, 0, 0);
    m_panel = new RecPlanCopyPanel(this);
    m_panel->setObjectName(QStringLiteral("oGroupPanel"));
    layout->addWidget(m_panel, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(-1, 10, -1, 10);
    row->addStretch();
    auto* ok = new CustomMainBtn(frame);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(frame);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addWidget(frame);
    SetDefaultButton(ok);
    m_panel->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_620));
    m_panel->SetSourceDevices(devices);
    connect(ok, &QPushButton::clicked, this, &RecPlanCopyTo::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &RecPlanCopyTo::on_btnCancel_clicked);
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<qint64> ids;
    if (!m_panel->GetCheckedChannels(ids, true)) {
        PageMessages::ShowPop(0, tr("Please select a record."));
        return;
    }
    accept();
}

void RecPlanCopyTo::on_btnCancel_clicked()
{
    reject();
}

void RecPlanCopyTo::GetSelected(QList<qint64>& out)
{
    out.clear();
    QList<qint64> ids;
    m_panel->GetCheckedChannels(ids, false);
    for (qint64 id : ids)
        if (!out.contains(id))
            out.append(id);
}

#include "moc_recplan_copy_to.cpp"
