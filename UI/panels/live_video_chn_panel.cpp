#include "panels/live_video_chn_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/group_info.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "skin/stream_type_text.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_menu.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QAction>
#include <QCursor>
#include <QTimer>
#include <QWidgetAction>

namespace {

constexpr const char* kLiveVideoChnPanelLogSource = "UI/live_form";
constexpr const char* kStarPicture = ":/piccommon/button/star_orange.png";
// A guide device is played once the tree had time to show it.
constexpr int kGuidePlayDelayMs = 1000;
// A recorder guided in plays this many of its cameras.
constexpr int kGuideMaxChannels = 9;

bool liveVideoChnPanelIsOnline(int state)
{
    return SvcIsOnlineStatus(state);
}

void liveVideoChnPanelNotify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

QString styleOf(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

} // namespace

TreeColumn PlayingColumn(const PlayingChannelMap* playing)
{
    TreeColumn column;
    column.playing = [playing](const TreeItem& item) {
        return playing && item.bean.kind == TREE_NODE_CHANNEL
               && playing->count(item.bean.id.toLongLong()) != 0;
    };
    return column;
}

void LiveVideoChnPanel::ShowPlaying(const PlayingChannelMap* playing, bool checkable)
{
    SetModel(new TreeModel(View(), checkable, nullptr, PlayingColumn(playing)));
}

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_mainAction = new QAction(StreamTypeText(0), this);
    m_subAction = new QAction(StreamTypeText(1), this);
    m_thirdAction = new QAction(StreamTypeText(2), this);
    m_renameCamera = new QAction(tr("Rename"), this);
    m_renameGroup = new QAction(tr("Rename"), this);
    m_alarmOutAction = new QAction(tr("Alarm Output Control"), this);
    connect(m_mainAction, &QAction::triggered, this, &LiveVideoChnPanel::OnMain);
    connect(m_subAction, &QAction::triggered, this, &LiveVideoChnPanel::OnSub);
    connect(m_thirdAction, &QAction::triggered, this, &LiveVideoChnPanel::OnThird);
    connect(m_renameCamera, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyCamera);
    connect(m_renameGroup, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyGroup);
    connect(m_alarmOutAction, &QAction::hovered, this, &LiveVideoChnPanel::slotAlarmOut);
    // Offline nodes drag too: the pane they land on says they are offline.
    InitPanel(false, true, true, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel()
{
    delete m_alarmOutMenu;
}

void LiveVideoChnPanel::OnMain()
{
    emit play_stream(m_selectedId, 0, false, false);
}

void LiveVideoChnPanel::OnSub()
{
    emit play_stream(m_selectedId, 1, false, false);
}

void LiveVideoChnPanel::OnThird()
{
    emit play_stream(m_selectedId, 2, false, false);
}

void LiveVideoChnPanel::onTreeItemDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid()) {
        UiLog(3, kLiveVideoChnPanelLogSource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    // The index may come from another tree built of the same items (the
    // favourites), so the item is read through the index's own model.
    auto* model = qobject_cast<const TreeModel*>(index.model());
    TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item) {
        UiLog(4, kLiveVideoChnPanelLogSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // An offline camera is played as it is in a whole branch: its pane says
    // that it is offline (a refusal here said nothing at all).
    if (!liveVideoChnPanelIsOnline(item->bean.status))
        UiLog(2, kLiveVideoChnPanelLogSource, __LINE__,
              QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
    switch (item->bean.kind) {
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_ORG_KIND2: {
        QList<qint64> ids;
        model->GetVisibleIds(TREE_NODE_CHANNEL, ids, index);
        std::list<CHN_ID> channels(ids.begin(), ids.end());
        emit play_group(channels);
        break;
    }
    case TREE_NODE_CHANNEL:
        emit play_stream(item->bean.id.toLongLong(), SVC_ANY_STREAM, false, true);
        break;
    default: break;
    }
}

void LiveVideoChnPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos)
{
    if (kind == TREE_NODE_ORG_KIND2) {
        m_selectedId = id.toLongLong();
        auto* menu = new CustomMenu(this);
        menu->addAction(m_renameGroup);
        m_openMenu = menu;
        menu->exec(pos);
        delete menu;
        return;
    }
    if (kind != TREE_NODE_CHANNEL)
        return;
    CChannelBean channel;
    if (svc()->GetChnInfo(id.toLongLong(), channel) != 0
        || !liveVideoChnPanelIsOnline(channel.stateCode))
        return;
    svc()->ReserveSupportStream(channel);
    auto* menu = new CustomMenu(this);
    for (int stream : channel.streams) {
        if (stream == 0)
            menu->addAction(m_mainAction);
        else if (stream == 1)
            menu->addAction(m_subAction);
        else if (stream == 2)
            menu->addAction(m_thirdAction);
    }
    menu->addAction(m_renameCamera);
    m_submenuPending = true;
    if (m_alarmOutMenuEnabled) {
        delete m_alarmOutMenu;
        m_alarmOutMenu = new CustomMenu(this);
        m_alarmOutAction->setMenu(m_alarmOutMenu);
        menu->addAction(m_alarmOutAction);
    }
    m_selectedId = channel.chnId;
    m_openMenu = menu;
    menu->exec(pos);
    delete menu;
}

void LiveVideoChnPanel::slotAlarmOut()
{
    if (!m_submenuPending || !m_alarmOutMenu)
        return;
    m_submenuPending = false;
    m_alarmOutMenu->clear();
    CChannelBean channel;
    svc()->GetChnInfo(m_selectedId, channel);
    std::list<CChannelBean> outputs;
    svc()->DevGetChannelList(channel.deviceId, tagChannelType(3), 1, outputs);
    bool any = false;
    // Every alarm output of the camera's device, with its full id: the low
    // half of a channel id names the device, so cutting the output's id to
    // compare it with the camera's would match nothing.
    for (const CChannelBean& output : outputs) {
        std::list<CChannelBean> one{output};
        svc()->GetAlarmOutputStatus(one);
        for (const CChannelBean& r : one) {
            auto* action = new QWidgetAction(m_alarmOutMenu);
            action->setDefaultWidget(new AlarmOutActionWdt(r, m_alarmOutMenu));
            m_alarmOutMenu->addAction(action);
            any = true;
        }
    }
    m_alarmOutAction->setMenu(m_alarmOutMenu);
    if (!any)
        liveVideoChnPanelNotify(1, tr("The camera has no alarm output."));
}

bool LiveVideoChnPanel::CameraEditName(CHN_ID channel, QString& name)
{
    CDeviceBean device;
    if (svc()->DevGetElement(SvcDeviceOfChannel(channel), device) != 0)
        return false;
    name = QString::fromUtf8(device.name.c_str());
    if (device.kind != DEV_SUB_DOOR_STATION && device.kind != DEV_SUB_CLOUD_DOOR_STATION)
        return true;
    QString owner;
    if (device.kind == DEV_SUB_DOOR_STATION) {
        owner = QString::fromUtf8(device.prefixName.c_str());
    } else {
        CDeviceBean parent;
        if (svc()->DevGetElement(device.parentId, parent) != 0)
            return false;
        owner = QString::fromUtf8(parent.name.c_str());
    }
    name = StripCameraPrefix(device, owner);
    return true;
}

QString LiveVideoChnPanel::StripCameraPrefix(const CDeviceBean& device, const QString& owner)
{
    QString name = QString::fromUtf8(device.name.c_str());
    const QString code = QString::fromUtf8(device.code.c_str());
    const int hash = code.indexOf(QLatin1Char('#'));
    const int number = (hash < 0 ? code : code.mid(hash + 1)).toInt();
    const QString prefix = QStringLiteral("%1_%2_").arg(
        owner, QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')));
    if (name.startsWith(prefix))
        name = name.mid(prefix.size());
    return name;
}

void LiveVideoChnPanel::OnModifyCamera()
{
    QString name;
    if (!CameraEditName(m_selectedId, name))
        return;
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Camera Info"));
    dlg.SetName(name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const int rc = svc()->GroupSetCamera(SvcDeviceOfChannel(m_selectedId),
                                         dlg.GetName().toUtf8().toStdString());
    if (rc != 0)
        ShowError(rc);
}

void LiveVideoChnPanel::OnModifyGroup()
{
    CGroupBean group;
    if (svc()->GroupGetElement(m_selectedId, group) != 0)
        return;
    const QString shown = group.name.empty() ? tr("Default Group")
                                             : QString::fromUtf8(group.name.c_str());
    QString name;
    if (!GroupInfo::AskNewName(this, shown, name))
        return;
    std::list<CGroupBean> groups;
    svc()->GroupQueryElement(groups, 1);
    QString reserved;
    for (const CGroupBean& g : groups)
        if (g.name.empty())
            reserved = tr("Default Group");
    if (!reserved.isEmpty() && name.compare(reserved, Qt::CaseInsensitive) == 0) {
        ShowError(2032);
        return;
    }
    group.name = name.toUtf8().toStdString();
    const int rc = svc()->GroupModifyElement(group);
    if (rc != 0)
        ShowError(rc);
}

void LiveVideoChnPanel::slotGuidePlayLive(qlonglong deviceId)
{
    m_guideDevice = deviceId;
    QTimer::singleShot(kGuidePlayDelayMs, this, &LiveVideoChnPanel::slotGuideStartFlow);
}

void LiveVideoChnPanel::slotGuideStartFlow()
{
    CDeviceBean device;
    if (svc()->DevGetElement(SvcDeviceOfChannel(m_guideDevice), device) != 0)
        return;
    std::list<CHN_ID> channels;
    if (device.kind == DEV_SUB_DOOR_STATION) {
        // The cameras registered under the same parent as the guide's one;
        // a camera's single channel has its device's id.
        std::list<CDeviceBean> subs;
        svc()->GetSubDevList(device.parentId, subs);
        for (const CDeviceBean& sub : subs) {
            if (int(channels.size()) >= kGuideMaxChannels)
                break;
            channels.push_back(sub.id);
        }
    } else if (device.kind == DEV_SUB_INTERCOM_36866) {
        channels.push_back(m_guideDevice);
    } else {
        return;
    }
    emit play_group(channels);
}

void LiveVideoChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = svc()->DevGetChannelList(deviceIds, tagChannelType(0), 1, channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

bool LiveVideoChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    const int category = device.devClass;
    if (category != 0 && category != 4 && category != 5 && category != 8)
        return false;
    if (m_recorderButtons && device.kind == DEV_SUB_NVR) {
        alwaysShow = true;
        return true;
    }
    return LogicDevicePanel::AcceptDevice(device, alwaysShow);
}

bool LiveVideoChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    overlayPictures.clear();
    return LogicDevicePanel::AcceptChannel(channel, overlayPictures);
}

bool LiveVideoChnPanel::GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                                          QStringList& hoverPictures)
{
    if (m_favouriteButtons && channel.favourite == 1) {
        buttons.append({1, QString::fromLatin1(kStarPicture)});
        hoverPictures.append(QString::fromLatin1(kStarPicture));
    }
    return true;
}

bool LiveVideoChnPanel::GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                                         QStringList& hoverPictures)
{
    if (m_recorderButtons && (device.kind == DEV_SUB_CLOUD_NVR || device.kind == DEV_SUB_NVR)) {
        buttons.append({2, styleOf(281)});
        hoverPictures.append(styleOf(282));
        buttons.append({5, styleOf(296)});
        hoverPictures.append(styleOf(297));
    }
    return true;
}

void LiveVideoChnPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, tagChannelType(0), 1, channels);
}

bool LiveVideoChnPanel::DigestRows(DigestQuery& query) const
{
    query.parts = {{CHANNEL_TYPE_VIDEO, 1}};
    return true;
}

void LiveVideoChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int rc = svc()->OrgGetLogicChnList(groupId, tagChannelType(0), 1, channels);
    if (rc != 0)
        ShowError(rc);
}

#include "moc_live_video_chn_panel.cpp"
