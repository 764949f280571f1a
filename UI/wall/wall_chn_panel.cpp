/*
 * Fills the camera tree of the wall page and shows a live preview beside the pointer.
 * WallChannelPanel overrides the base tree's hooks, which decide the devices and channels listed
 * and the buttons on each row; the wall kind and device set from outside narrow those lists. Hover
 * signals from the base drive one preview window, with m_previewed remembering its channel.
 * WallChnPanel puts the tree under a button bar and passes clicks and favourite requests on as its
 * own signals.
 */
#include "wall/wall_chn_panel.h"

#include "common/service.h"
#include "skin/style_sheet.h"
#include "wall/preview_widget.h"
#include "wall/wall_ctrl_window.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"

#include "service_manager.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char* const kWallChnStarWhite = ":/piccommon/button/star_white.png";
const char* const kWallChnStarOrange = ":/piccommon/button/star_orange.png";
constexpr int kWallChnPreviewButton = 4;

bool wallChnOnline(int status)
{
    return SvcIsOnlineStatus(status);
}

// The cloud intercoms' and door stations' cameras are not put on a wall.
bool wallShowsKind(int kind)
{
    return kind != DEV_SUB_CLOUD_INTERCOM_36870 && kind != DEV_SUB_CLOUD_DOOR_STATION;
}

} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_preview = new PreviewWidget(nullptr);
    // The preview becomes a frameless tool window owned by this panel's parent, not by the panel,
    // so the destructor deletes it itself; Qt then takes it off the parent's list of children.
    m_preview->setParent(parent, Qt::Tool | Qt::FramelessWindowHint);
    connect(this, &DevicePanel::sig_hide_chn_preview, this, &WallChannelPanel::slotHidePreview);
    connect(this, &DevicePanel::sig_preview_change, this, &WallChannelPanel::slotPreviewChange);
    // Called from this body, where a virtual call reaches the overrides of this class; during the
    // base constructor it would not. The preview and its connections exist by then.
    InitPanel(true, true, true, false);
}

WallChannelPanel::~WallChannelPanel()
{
    delete m_preview;
}

void WallChannelPanel::SelectChannel(qint64 channelId)
{
    m_model->SelectItemById(QVariant::fromValue<qlonglong>(channelId), TREE_NODE_CHANNEL);
}

void WallChannelPanel::OnShowColFlag(bool show)
{
    // Just stored: GetChannelButtons reads it when a row's buttons are next asked for, so rows
    // already built are not changed here.
    m_showCollect = show;
}

void WallChannelPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    // A decoding-card wall shows only what its own device encodes.
    const QSet<qint64> ids = m_wallKind == 2 ? QSet<qint64>{m_wallDevice} : deviceIds;
    const int rc = svc()->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 3, channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

bool WallChannelPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The other devices of a decoding-card wall list no channel, and those
    // of these kinds show none: their rows would go again.
    if ((m_wallKind == 2 && device.id != m_wallDevice) || !wallShowsKind(device.kind))
        return false;
    // Classes 0, 4 and 5 pass on to the base, which has the final say and may set alwaysShow. A
    // refusal made here leaves alwaysShow as the caller set it.
    switch (device.devClass) {
    case 0:
    case 4:
    case 5: return DevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

bool WallChannelPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    Q_UNUSED(overlayPictures)
    // Channel records name their device's kind; one made without it costs a
    // look-up of the device.
    int kind = channel.deviceKind;
    // Zero stands for a record without its device's kind.
    if (kind == 0) {
        CDeviceBean dev;
        svc()->DevGetElement(channel.deviceId, dev);
        kind = dev.kind;
    }
    return wallShowsKind(kind);
}

bool WallChannelPanel::DigestRows(DigestQuery& query) const
{
    // The same channel type and number that the list calls of this class pass; a change to what
    // they fetch belongs here too.
    query.parts = {{CHANNEL_TYPE_VIDEO, 3}};
    return true;
}

bool WallChannelPanel::GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                                         QStringList& hoverPictures)
{
    // Both lists grow together, so a button and its hover picture share an index. A favourite
    // channel with both flags on gets buttons 1 and 4, with the orange star and the active preview
    // picture for hovering; for another channel the first button is 0 and the star white.
    if (m_showCollect) {
        const bool favourite = channel.favourite == 1;
        const QString picture = QString::fromLatin1(favourite ? kWallChnStarOrange
                                                              : kWallChnStarWhite);
        buttons.append(qMakePair(favourite ? 1 : 0, picture));
        hoverPictures.append(picture);
    }
    if (m_showPreview) {
        buttons.append(
            qMakePair(kWallChnPreviewButton,
                      StyleSheet::GetInstance()->GetStyle(StyleId::BUTTON_PICTURE_PREVIEW_NORMAL)));
        hoverPictures.append(
            StyleSheet::GetInstance()->GetStyle(StyleId::BUTTON_PICTURE_PREVIEW_ACTIVE));
    }
    return true;
}

void WallChannelPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO, 3, channels);
}

void WallChannelPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO, 3, channels);
    if (rc != 0)
        ShowError(rc);
    // The group query takes no device, and a group's list may name several, so a decoding-card
    // wall drops the channels of other devices afterwards.
    if (m_wallKind == 2)
        channels.remove_if([this](const CChannelBean& c) { return c.deviceId != m_wallDevice; });
}

void WallChannelPanel::slotPreviewChange(QPoint globalPos, const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    bool ok = false;
    qint64 id = item->bean.id.toLongLong(&ok);
    if (!ok)
        id = 0;
    // Moving within the same row neither restarts the stream nor moves the window. With no preview
    // running m_previewed is -1, which differs from the 0 given to an unreadable id, so that id
    // still reaches the checks below.
    if (id == m_previewed)
        return;
    // A channel the operator may not watch live is not previewed either.
    CChannelBean chn;
    // The tests stop at the first failure, so rights are looked up just for a known channel that
    // is online. Any failure also closes the preview of the row the pointer came from.
    if (svc()->GetChnInfo(id, chn) != 0 || !wallChnOnline(chn.stateCode)
        || !(WallChannelRights(id) & 0x1)) {
        slotHidePreview();
        return;
    }
    m_previewed = id;
    QScreen* screen = QApplication::screenAt(globalPos);
    // One past the screen's last row in global coordinates, matching globalPos on a desktop of
    // several screens. A point on no screen falls back to 1080.
    const int screenHeight = screen ? screen->geometry().bottom() + 1 : 1080;
    // Below the pointer if more than 279 pixels remain, else above it. On a screen ending at 1080,
    // y = 700 leaves 380 and puts the top at 720; y = 900 leaves 180, so the top is 740 and the
    // 160 pixel window ends at the pointer.
    const int top = screenHeight - globalPos.y() > 279 ? globalPos.y() + 20 : globalPos.y() - 160;
    m_preview->setGeometry(globalPos.x() + 20, top, 280, 160);
    m_preview->SetPreviewHidden(false);
    m_preview->PlayPreview(id);
}

void WallChannelPanel::slotHidePreview()
{
    m_preview->SetPreviewHidden(true);
    if (m_preview->isVisible())
        m_preview->hide();
    // Without this reset, hovering over the same channel again would be taken for an unchanged row
    // and show nothing.
    m_previewed = -1;
}

WallChnPanel::WallChnPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallChnPanel"));
    resize(400, 298);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    buttonBar = new QFrame(this);
    buttonBar->setObjectName(QStringLiteral("LivePanelFrame"));
    buttonBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    btnGroupManage = new QPushButton(buttonBar);
    btnGroupManage->setObjectName(QStringLiteral("btnGroupManage"));
    btnGroupManage->setToolTip(tr("Group Management"));
    labGroupManage = new QLabel(tr("Group Management"), buttonBar);
    labGroupManage->setObjectName(QStringLiteral("labGroupManage"));
    btnToSel = new CustomTranPicBtn(buttonBar);
    btnToSel->setObjectName(QStringLiteral("btnToSel"));
    btnToSel->setToolTip(tr("Play on Screen"));
    btnToSel->SetPictures(StyleId::BUTTON_PLAYSCREEN_NORMAL, StyleId::BUTTON_PLAYSCREEN_HOVER,
                          StyleId::BUTTON_PLAYSCREEN_NORMAL);
    btnToAll = new CustomTranPicBtn(buttonBar);
    btnToAll->setObjectName(QStringLiteral("btnToAll"));
    btnToAll->setToolTip(tr("Play on Wall"));
    btnToAll->SetPictures(StyleId::BUTTON_PLAYWALL_NORMAL, StyleId::SHEET_25,
                          StyleId::BUTTON_PLAYWALL_NORMAL);
    bar->addWidget(btnGroupManage);
    bar->addWidget(labGroupManage);
    bar->addStretch();
    bar->addWidget(btnToSel);
    bar->addWidget(btnToAll);
    // Hidden until ShowGroupManage is called.
    btnGroupManage->hide();
    labGroupManage->hide();
    outer->addWidget(buttonBar);
    // As the tree's parent is this widget, its preview window is owned by this widget as well.
    oGroup = new WallChannelPanel(this);
    oGroup->setObjectName(QStringLiteral("oGroup"));
    outer->addWidget(oGroup);

    // Signals joined to signals: the owner listens to this widget and need not know the buttons or
    // the tree.
    connect(btnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(btnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(btnGroupManage, &QPushButton::clicked, this, &WallChnPanel::WallGroupManage);
    connect(oGroup, &DevicePanel::open_collect_dialog, this, &WallChnPanel::open_collect_dialog);
    connect(oGroup, &DevicePanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    // The one connection that runs inwards. Despite the signal's name, true shows the star and
    // false removes it.
    connect(this, &WallChnPanel::hide_chn_col_btn, oGroup, &WallChannelPanel::OnShowColFlag);
}

void WallChnPanel::ShowGroupManage()
{
    btnGroupManage->show();
    labGroupManage->show();
}

void WallChnPanel::HideButtonBar()
{
    // Takes the group management button and label with it: as children of the bar they stay
    // invisible even after ShowGroupManage.
    buttonBar->hide();
}

#include "moc_wall_chn_panel.cpp"
