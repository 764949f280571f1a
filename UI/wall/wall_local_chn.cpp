/*
 * Shows the decoders behind one wall as a filtered, draggable tree with their local inputs
 * underneath. SetWall resolves the wall's bound output channels to a map with one entry per
 * decoder, and RefreshTree turns that map into tree items. The wall id, the map and the filter
 * text are kept between calls, so a reload can repeat the last wall and filter. Service events do
 * not rebuild the tree directly: they emit update_signal, whose queued slot calls SetWall again
 * with the wall current at that moment.
 */
#include "wall/wall_local_chn.h"

#include "common/service.h"
#include "skin/style_sheet.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_beans_wall.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

bool wallLocalChnOnline(int status)
{
    return SvcIsOnlineStatus(status);
}

} // namespace

WallLocalChn::WallLocalChn(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallLocalChn"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(7, 7, 7, 9);
    oSearchEdit = new SearchEdit(frame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->SetInGroup(true);
    treeView = new TreeViewEx(frame);
    treeView->setObjectName(QStringLiteral("TreeShowLine"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setLineWidth(0);
    treeView->setAutoScroll(true);
    treeView->setProperty("showDropIndicator", true);
    inner->addWidget(oSearchEdit);
    inner->addWidget(treeView);
    outer->addWidget(frame);

    connect(oSearchEdit, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    // Queued, so that the service calls in SetWall run from the event loop and not while an event
    // is still being delivered.
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate,
            Qt::QueuedConnection);
    m_model = new TreeModel(treeView, false);
    treeView->setModel(m_model);
    m_delegate = new TreeItemDelegate(true, false);
    treeView->setItemDelegate(m_delegate);
    treeView->SetDragEnabled(true, false, false);
    m_events.Attach({EVENT_GROUP_DECODER, EVENT_GROUP_VIDEO_WALL});
}

WallLocalChn::~WallLocalChn()
{
    m_events.Detach();
    // A Qt view owns neither its model nor its delegate, so both are deleted here. The view lets
    // go of the model first, because as a child widget it outlives this destructor body.
    treeView->setModel(nullptr);
    delete m_model;
    delete m_delegate;
}

// The name must match exactly, case included: "HDMI" gives style 226 online and 227 offline, while
// "hdmi" gives an empty string.
QString WallLocalChn::InputIcon(const std::string& interfaceName, bool online)
{
    static const struct
    {
        const char* name;
        int online;
        int offline;
    } kInputs[] = {{"BNC", 222, 223},   {"VGA", 224, 225}, {"HDMI", 226, 227}, {"DVI-D", 220, 221},
                   {"DVI-I", 228, 229}, {"DP", 230, 231},  {"SDI", 232, 233}};
    for (const auto& input : kInputs)
        if (interfaceName == input.name)
            return StyleSheet::GetInstance()->GetStyle(online ? input.online : input.offline);
    return QString();
}

void WallLocalChn::OnReportEvent(const ServiceEvent& event)
{
    // Nothing is loaded before the first wall.
    if (m_wallId == -1)
        return;
    // A binding change reloads the page whatever it concerns; a wall change counts only when p1
    // names the wall shown here.
    if (event.code == SvcEvent::DECODER_BINDINGS
        || (event.code == SvcEvent::WALL_CHANGED && qint64(event.p1) == m_wallId))
        emit update_signal();
}

void WallLocalChn::on_Filter(QString text)
{
    m_model->Filter(text);
    // The next reload filters again.
    m_filter = text;
}

void WallLocalChn::OnUpdate()
{
    if (m_wallId != -1)
        SetWall(m_wallId);
}

void WallLocalChn::SetWall(qint64 wallId)
{
    m_wallId = wallId;
    CVideoWallInfo wall;
    svc()->VideoWallGetWall(wallId, wall);
    m_devices.clear();
    for (const auto& bind : wall.mapBind) {
        CChannelBean output;
        if (svc()->GetChnInfo(bind.second.lChnId, output) != 0)
            continue;
        // One decoder often drives several screens: outputs on devices 7, 7 and 9 leave two
        // entries, and the second 7 costs no further device query.
        if (m_devices.count(output.deviceId))
            continue;
        CDeviceBean dev;
        svc()->DevGetElement(output.deviceId, dev);
        m_devices.emplace(output.deviceId, dev);
    }
    RefreshTree();
}

void WallLocalChn::RefreshTree()
{
    // Offline decoders and those without inputs are skipped by continue, not by return, so that
    // EndUpdate is reached for this BeginUpdate.
    m_model->BeginUpdate(true);
    for (const auto& entry : m_devices) {
        const CDeviceBean& dev = entry.second;
        if (!wallLocalChnOnline(dev.status))
            continue;
        std::list<CChannelBean> inputs;
        if (svc()->DevGetChannelList(dev.id, CHANNEL_TYPE_SIGNAL_SOURCE, 0, inputs) != 0
            || inputs.empty())
            continue;
        TreeItem* devItem = AddDeviceItem(dev);
        for (const CChannelBean& chn : inputs)
            AddChannelItem(chn, devItem);
    }
    m_model->EndUpdate(true, true);
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
}

TreeItem* WallLocalChn::AddDeviceItem(const CDeviceBean& dev)
{
    TreeItem item(TreeNode(TREE_NODE_DEVICE, QVariant::fromValue<qlonglong>(dev.id),
                           QString::fromUtf8(dev.name.c_str()), dev.status));
    item.iconPath = StyleSheet::GetInstance()->GetStyle(
        dev.kind == DEV_SUB_ADU ? StyleId::TREE_NODE_DEV_ADU_NORMAL
                                : StyleId::COMMON_TREE_NODE_DEV_DC_NORMAL_184);
    return m_model->AddItem(item);
}

void WallLocalChn::AddChannelItem(const CChannelBean& chn, TreeItem* parent)
{
    TreeItem item(TreeNode(TREE_NODE_WALL_LOCAL_OUTPUT, QVariant::fromValue<qlonglong>(chn.chnId),
                           QString::fromUtf8(chn.name.c_str()), 0));
    // The node's own status is passed as 0, so the input's online state shows through the icon
    // picked here.
    item.iconPath = InputIcon(chn.inputInterface, wallLocalChnOnline(chn.stateCode));
    m_model->AddItem(item, parent);
}

#include "moc_wall_local_chn.cpp"
