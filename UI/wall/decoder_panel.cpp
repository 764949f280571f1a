#include "wall/decoder_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "skin/style_sheet.h"
#include "widgets/combo_box_ex.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QFrame>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString decoderPanelStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

bool decoderPanelOnline(int status)
{
    return SvcIsOnlineStatus(status);
}

bool decoderPanelAduKind(int kind)
{
    return kind == DEV_SUB_ADU || kind == DEV_SUB_ADU_KV || kind == DEV_SUB_NVR;
}

} // namespace

DecoderPanel::DecoderPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DecoderPanel"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    framePanel = new QFrame(this);
    framePanel->setObjectName(QStringLiteral("framePanel"));
    outer->addWidget(framePanel);
    auto* inner = new QVBoxLayout(framePanel);
    inner->setContentsMargins(0, 2, 0, 0);
    cbxDevType = new CustomBaseComboBox(framePanel);
    cbxDevType->setObjectName(QStringLiteral("cbxDevType"));
    cbxDevType->setView(new QListView(cbxDevType));
    oSearchEdit = new SearchEdit(framePanel);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->SetInGroup(true);
    treeView = new TreeViewEx(framePanel);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setLineWidth(0);
    treeView->setAutoScroll(true);
    treeView->setProperty("showDropIndicator", true);
    inner->addWidget(cbxDevType);
    inner->addWidget(oSearchEdit);
    inner->addWidget(treeView);

    connect(oSearchEdit, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    connect(cbxDevType, QOverload<int>::of(&QComboBox::activated), this,
            &DecoderPanel::OnAduChanged);
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::OnUpdate,
            Qt::QueuedConnection);

    m_model = new TreeModel(treeView, false);
    treeView->setModel(m_model);
    treeView->EnableHorizontalScroll();
    m_delegate = new TreeItemDelegate(true, false);
    treeView->setItemDelegate(m_delegate);
    // Outputs are dragged onto the screens of the wall grid.
    treeView->SetDragEnabled(true, false, false);
    m_events.Attach({EVENT_GROUP_DECODER});
}

DecoderPanel::~DecoderPanel()
{
    m_events.Detach();
    treeView->setModel(nullptr);
    delete m_model;
    delete m_delegate;
}

void DecoderPanel::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::DECODER_BINDINGS)
        emit update_signal();
}

void DecoderPanel::LoadDevices()
{
    m_devices.clear();
    std::list<long long> ids;
    const auto type = m_wallKind != VIDEO_WALL_CARD ? DEVICE_TYPE_DECODER : DEVICE_TYPE_ENCODER;
    if (svc()->DevGetDeviceList(type, ids) != 0)
        return;
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc()->DevGetElement(id, dev) != 0)
            continue;
        if (dev.devClass == DEVICE_TYPE_DECODER || svc()->DevCheckDevCard(id) == 1)
            m_devices.emplace(id, dev);
    }
}

void DecoderPanel::InitPanel(int wallKind, bool newWall)
{
    m_wallKind = wallKind;
    m_newWall = newWall;
    LoadDevices();
    m_single = wallKind == VIDEO_WALL_KV || wallKind == VIDEO_WALL_CARD;
    cbxDevType->setVisible(m_single);
    oSearchEdit->setVisible(!m_single);
    if (m_single)
        FillDeviceCombo(m_newWall);
    else
        BuildAllTree(false);
}

DEV_ID DecoderPanel::CurrentDevice() const
{
    return cbxDevType->currentIndex() < 0 ? -1 : cbxDevType->currentData().toLongLong();
}

void DecoderPanel::FillDeviceCombo(bool limitCheck)
{
    const DEV_ID remembered = CurrentDevice();
    cbxDevType->clear();
    for (const auto& entry : m_devices) {
        const CDeviceBean& dev = entry.second;
        if (!decoderPanelAduKind(dev.kind))
            continue;
        if (limitCheck) {
            CADUCapability cap;
            svc()->KvDevGetCap(dev.id, cap);
            if (svc()->VideoWallGetDevWallNum(dev.id) >= cap.nMaxWall) {
                UiLog(1, "UI/decoder_panel", __LINE__,
                      QStringLiteral("Adu %1 reach max wall %2").arg(dev.id).arg(cap.nMaxWall));
                continue;
            }
        }
        cbxDevType->addItem(QString::fromStdString(dev.name), QVariant::fromValue<DEV_ID>(dev.id));
    }
    if (remembered >= 1) {
        const int index = cbxDevType->findData(QVariant::fromValue<DEV_ID>(remembered));
        if (index >= 0) {
            cbxDevType->setCurrentIndex(index);
            BuildDeviceTree(remembered, false);
            return;
        }
    }
    if (cbxDevType->isEnabled() && cbxDevType->count() > 0)
        cbxDevType->setCurrentIndex(0);
    const DEV_ID id = cbxDevType->currentIndex() < 0 ? 0 : CurrentDevice();
    emit adu_changed(id);
    BuildDeviceTree(id, false);
}

void DecoderPanel::SetCurDevice(DEV_ID id, bool enabled)
{
    const int index = cbxDevType->findData(QVariant::fromValue<DEV_ID>(id));
    if (index >= 0)
        cbxDevType->setCurrentIndex(index);
    BuildDeviceTree(id, false);
    cbxDevType->setEnabled(true);
    if (!enabled)
        cbxDevType->setEnabled(false);
}

void DecoderPanel::SetVideoFmt(int fmt)
{
    m_fmt = fmt;
    Refresh(false);
}

void DecoderPanel::ApplyFilter()
{
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
}

void DecoderPanel::AddOutput(const CChannelBean& chn, TreeItem* parent)
{
    if (chn.videoFmts.empty())
        return;
    if (m_fmt != VIDEO_FMT_NONE
        && std::find(chn.videoFmts.begin(), chn.videoFmts.end(), m_fmt) == chn.videoFmts.end())
        return;
    TreeItem item(TreeNode(TREE_NODE_DECODER_CHN, QVariant::fromValue<qlonglong>(chn.chnId),
                           QString::fromStdString(chn.name), 0, chn.number));
    item.iconPath = decoderPanelStyle(208);
    qint32 status = 0;
    emit get_decchn_status(chn.chnId, status);
    if (status == 1)
        item.overlayPictures.append(decoderPanelStyle(279));
    m_model->AddItem(item, parent);
}

void DecoderPanel::AddDevice(const CDeviceBean& dev, int channelType)
{
    TreeItem item(TreeNode(TREE_NODE_DEVICE, QVariant::fromValue<qlonglong>(dev.id),
                           QString::fromStdString(dev.name), dev.status));
    const bool online = decoderPanelOnline(dev.status);
    const int picture = m_wallKind == VIDEO_WALL_KV     ? (online ? 182 : 183)
                        : m_wallKind == VIDEO_WALL_CARD ? (online ? 180 : 181)
                                                        : (online ? 184 : 185);
    item.iconPath = decoderPanelStyle(picture);
    TreeItem* devItem = m_model->AddItem(item);
    if (!online)
        return;
    std::list<CChannelBean> outputs;
    if (svc()->DevGetChannelList(dev.id, tagChannelType(channelType), 0, outputs) != 0)
        return;
    for (const CChannelBean& chn : outputs)
        AddOutput(chn, devItem);
}

void DecoderPanel::BuildDeviceTree(DEV_ID dev, bool keep)
{
    m_model->BeginUpdate(keep);
    const auto it = m_devices.find(dev);
    if (it != m_devices.end())
        AddDevice(it->second, svc()->DevCheckDevCard(dev) == 1 ? CHANNEL_TYPE_CARD_OUTPUT
                                                               : CHANNEL_TYPE_DECODER);
    m_model->EndUpdate(true, keep);
    ApplyFilter();
}

void DecoderPanel::BuildAllTree(bool keep)
{
    m_model->BeginUpdate(keep);
    for (const auto& entry : m_devices) {
        const CDeviceBean& dev = entry.second;
        if (dev.kind == DEV_SUB_ADU_CARD
            && svc()->CheckDecDevWallExist(dev.id, VIDEO_WALL_CARD) != 0)
            continue;
        AddDevice(dev, CHANNEL_TYPE_DECODER);
    }
    m_model->EndUpdate(true, keep);
    ApplyFilter();
}

void DecoderPanel::Refresh(bool keep)
{
    if (m_single)
        BuildDeviceTree(CurrentDevice(), keep);
    else
        BuildAllTree(keep);
}

void DecoderPanel::GetVisibleChannels(std::list<CHN_ID>& out) const
{
    QList<qint64> ids;
    m_model->GetVisibleIds(TREE_NODE_DECODER_CHN, ids);
    for (qint64 id : qAsConst(ids))
        out.push_back(id);
}

int DecoderPanel::GetFreeChannelCount()
{
    std::list<CHN_ID> visible;
    GetVisibleChannels(visible);
    int count = 0;
    for (CHN_ID chn : visible) {
        qint32 status = 0;
        emit get_decchn_status(chn, status);
        if (status == 0)
            ++count;
    }
    return count;
}

void DecoderPanel::on_Filter(QString keyword)
{
    m_model->Filter(keyword);
    m_filter = keyword;
}

void DecoderPanel::OnAduChanged(int)
{
    const DEV_ID id = CurrentDevice();
    BuildDeviceTree(id, false);
    emit adu_changed(id);
}

void DecoderPanel::OnChnStatusChanged()
{
    Refresh(true);
}

void DecoderPanel::OnUpdate()
{
    const DEV_ID remembered = m_single ? CurrentDevice() : -1;
    InitPanel(m_wallKind, m_newWall);
    if (remembered > 0) {
        const int index = cbxDevType->findData(QVariant::fromValue<DEV_ID>(remembered));
        if (index >= 0)
            cbxDevType->setCurrentIndex(index);
    }
}

#include "moc_decoder_panel.cpp"
