/*
 * Runs a two-page wizard that gathers a device's channels and then the attributes of a child map
 * for them. Three tree panels, each narrowed to one device and its own channel types, supply the
 * picks; the wizard copies them into its id lists on the way to step 2. Those lists decide whether
 * step 2 can be edited and whether OK stores a map. The caller runs the dialog, then reads the
 * picks and m_point from it, so both have to stay valid until the dialog object is gone.
 */
#include "emap/map_device_add_edit.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "emap/map_zone_edit.h"
#include "panels/map_pictures.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_step.h"
#include "widgets/line_edit_ex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr const char* kDeviceAddEditLog = "UI/map_deviceaddedit";
constexpr const char* kDeviceAddEditCloudSign = ":/piccommon/status/cloud_sign.png";

// One of the three columns of step 1: a label row above its panel.
MapCfgVideoPanel* deviceAddEditColumn(QWidget* parent, QHBoxLayout* row, const QString& frameName,
                                      const QString& panelName, const QString& label)
{
    // The frame joins the given row and owns the caption and panel, so the returned pointer lives
    // as long as the frame and isn't the caller's to delete.
    auto* frame = new QFrame(parent);
    frame->setObjectName(frameName);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(10, 3, -1, 3);
    auto* caption = new QLabel(label, frame);
    caption->setMinimumHeight(25);
    labelRow->addWidget(caption);
    column->addLayout(labelRow);
    auto* panel = new MapCfgVideoPanel(frame);
    panel->setObjectName(panelName);
    column->addWidget(panel, 1);
    row->addWidget(frame);
    return panel;
}

} // namespace

// --- channel panel ---------------------------------------------------------------

MapCfgVideoPanel::MapCfgVideoPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    // A signal tied to a signal: ticking a box also raises sel_changed, so a listener to that one
    // hears of ticks too.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    m_bShowCount = true;
}

void MapCfgVideoPanel::InitDevice(DEV_ID device, const QList<CHN_TYPE_E>& types)
{
    // The overrides below filter by m_types and m_device, so both are set before the panel is
    // built. The bean is reset first, so that a failed lookup leaves nothing of an earlier device.
    m_types = types;
    m_device = CDeviceBean();
    if (CServiceManager::GetInstance()->DevGetElement(device, m_device) != 0)
        m_device.id = -1; // no device passes the filter: nothing to pick
    InitPanel(true, false, false, false);
}

void MapCfgVideoPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    // A type that fails is reported and the loop goes on, so one error doesn't keep the remaining
    // types from being asked for.
    for (CHN_TYPE_E type : qAsConst(m_types)) {
        const int rc = CServiceManager::GetInstance()->DevGetChannelList(
            deviceIds, static_cast<tagChannelType>(type), 0xffffffffu, channelsByDevice);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
}

bool MapCfgVideoPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The test against -1 comes on top of the id comparison because a device record that itself
    // carries -1 would otherwise match a panel without a device.
    alwaysShow = false;
    return m_device.id != -1 && device.id == m_device.id;
}

bool MapCfgVideoPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // The channel record holds only its device's id, so the device is looked up to learn its kind.
    // A failed lookup just leaves the cloud sign off; the channel is accepted either way, as the
    // selection by type and device is made where the lists are fetched.
    CDeviceBean device;
    if (CServiceManager::GetInstance()->DevGetElement(channel.deviceId, device) == 0
        && SvcIsCloudDeviceKind(device.kind))
        overlayPictures.append(QLatin1String(kDeviceAddEditCloudSign));
    return true;
}

void MapCfgVideoPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    // Cleared before the early return, so a panel without a device hands back an empty list and
    // not the caller's old content.
    channels.clear();
    if (m_device.id == -1)
        return;
    // A type whose query fails is skipped without a message here, unlike in GetDeviceChannels, and
    // the other types still count.
    for (CHN_TYPE_E type : qAsConst(m_types)) {
        std::list<CChannelBean> ofType;
        if (CServiceManager::GetInstance()->OrgGetLogicChnList(
                groupId, static_cast<tagChannelType>(type), 0xffffffffu, ofType)
            != 0)
            continue;
        // A group can hold channels of several devices. With device 5 in the panel, a group with
        // channels of 5 and 7 yields only those of 5. Moving the beans is fine because ofType is
        // dropped after each round.
        for (CChannelBean& c : ofType)
            if (c.deviceId == m_device.id)
                channels.push_back(std::move(c));
    }
}

void MapCfgVideoPanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    // The base class handles the click first, even when the index turns out to be invalid and
    // nothing is emitted here.
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    if (!index.isValid())
        return;
    TreeItem* item = Model()->ItemOf(index);
    if (!item) {
        UiLog(4, kDeviceAddEditLog, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // A click on a node that isn't a channel emits -1, so a receiver has to take -1 as "no
    // channel" and not as an id.
    emit select_chn(item->bean.kind == TREE_NODE_CHANNEL ? item->bean.id.toLongLong() : -1);
}

// --- wizard ------------------------------------------------------------------------

MapDeviceAddEdit::MapDeviceAddEdit(const CEmapPointBean& map, DEV_ID device, QWidget* parent)
    : DialogEx(parent)
    , m_point(map)
    , m_add(map.lId == -1)
{
    setObjectName(QStringLiteral("MapDeviceAddEdit"));
    resize(1167, 660);
    setMinimumWidth(1167);
    setMaximumWidth(1167);
    SetTitle(tr("Add Map Resource"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    outer->setSpacing(0);
    m_steps = new CustomStep(this);
    m_steps->setObjectName(QStringLiteral("stepwidget"));
    outer->addWidget(m_steps);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* pages = new QHBoxLayout(frame);
    pages->setSpacing(10);
    outer->addWidget(frame, 1);

    // Both pages share one horizontal layout instead of a stack. They take turns only because the
    // step slots hide one whenever they show the other.
    m_page1 = new QWidget(frame);
    m_page1->setObjectName(QStringLiteral("oDeviceResourcesWdt"));
    m_page1->setMinimumWidth(401);
    auto* page1 = new QVBoxLayout(m_page1);
    m_devCheck = new CustomCheck(m_page1);
    m_devCheck->setObjectName(QStringLiteral("oDevCheckBox"));
    m_devCheck->setMaximumHeight(30);
    page1->addWidget(m_devCheck);
    auto* columns = new QHBoxLayout;
    m_video = deviceAddEditColumn(m_page1, columns, QStringLiteral("MapVideoFrame"),
                                  QStringLiteral("oVideoPanel"), tr("Video"));
    m_alarmIn = deviceAddEditColumn(m_page1, columns, QStringLiteral("MapAlarmFrame"),
                                    QStringLiteral("oAlarmPanel"), tr("Alarm Input"));
    m_alarmOut = deviceAddEditColumn(m_page1, columns, QStringLiteral("MapAlarmOutFrame"),
                                     QStringLiteral("oAlarmOutputPanel"), tr("Alarm Output"));
    page1->addLayout(columns, 1);
    pages->addWidget(m_page1);

    m_page2 = new QWidget(frame);
    m_page2->setObjectName(QStringLiteral("oAttributeWdt"));
    m_page2->setMinimumWidth(401);
    auto* page2 = new QVBoxLayout(m_page2);
    page2->setSpacing(20);
    page2->setContentsMargins(-1, 20, -1, -1);
    auto* attributes = new QHBoxLayout;
    attributes->setSpacing(50);
    auto* namePair = new QHBoxLayout;
    namePair->setSpacing(16);
    namePair->addWidget(new QLabel(tr("Map Name"), m_page2));
    m_name = new CustomEdit(m_page2);
    m_name->setObjectName(QStringLiteral("mapNameEdit"));
    namePair->addWidget(m_name);
    auto* colorPair = new QHBoxLayout;
    colorPair->setSpacing(16);
    colorPair->addWidget(new QLabel(tr("Icon Color"), m_page2));
    m_color = new CustomBaseComboBox(m_page2);
    m_color->setObjectName(QStringLiteral("cbxColor"));
    colorPair->addWidget(m_color);
    attributes->addLayout(namePair);
    attributes->addLayout(colorPair);
    page2->addLayout(attributes);
    auto* picRow = new QHBoxLayout;
    picRow->setContentsMargins(10, 0, 10, 0);
    m_pics = new MapPicManage(m_page2);
    m_pics->setObjectName(QStringLiteral("oPicList"));
    m_pics->setMinimumHeight(410);
    picRow->addWidget(m_pics);
    page2->addLayout(picRow, 1);
    pages->addWidget(m_page2);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 8, 20, 8);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_next = new CustomMainBtn(bottom);
    m_next->setObjectName(QStringLiteral("nextBtn"));
    m_next->setText(tr("Next"));
    m_prev = new CustomSecBtn(bottom);
    m_prev->setObjectName(QStringLiteral("preBtn"));
    m_prev->setText(tr("Previous"));
    m_ok = new CustomMainBtn(bottom);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    m_ok->setText(tr("OK"));
    m_cancel = new CustomComBtn(bottom);
    m_cancel->setObjectName(QStringLiteral("cancleBtn"));
    m_cancel->setText(tr("Cancel"));
    // The order in this list is the order of the buttons from left to right; hidden ones leave no
    // gap.
    for (QPushButton* b : {m_next, m_prev, m_ok, m_cancel})
        buttons->addWidget(b);
    outer->addWidget(bottom);

    m_steps->SetStepCount(2);
    m_steps->SetCurrentStep(0);
    m_name->SetInputType(1, 64, 1);
    // Ticked and locked, since the device itself is no choice: the caller adds it with or without
    // picked channels.
    m_devCheck->SetChecked(true);
    m_devCheck->setEnabled(false);
    m_devCheck->SetText(tr("Device Hot Spot"));
    // The width is already pinned by its equal minimum and maximum; this pins the height as well.
    setFixedSize(size());

    const QString theme = StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_584);
    for (MapCfgVideoPanel* panel : {m_video, m_alarmIn, m_alarmOut})
        panel->SetThemeColor(theme);
    // The alarm input column takes two channel types, and the picks of both end up in the one
    // alarm input list.
    m_video->InitDevice(device, {CHN_TYPE_VIDEO});
    m_alarmIn->InitDevice(device, {CHN_TYPE_ALARM_IN, CHN_TYPE_ACCESS_ALARM_IN});
    m_alarmOut->InitDevice(device, {CHN_TYPE_ALARM_OUT});

    // Matches the state slotpreBtnclicked leaves behind, so the first view of step 1 and a return
    // to it look alike.
    m_page2->hide();
    m_ok->hide();
    m_prev->hide();
    m_pics->InitPicList(int(m_point.lLinkId));
    FillMapColorBox(m_color, m_point.nColor);
    if (!m_add)
        m_ok->setText(tr("OK"));
    else
        m_ok->setText(tr("Add"));

    // Connected last, so that the set-up above, such as setting the current step, can't run the
    // step slots on a half-built dialog.
    connect(m_ok, &QPushButton::clicked, this, &MapDeviceAddEdit::slotOkBtnclicked);
    connect(m_cancel, &QPushButton::clicked, this, &MapDeviceAddEdit::slotCancleBtnclicked);
    connect(m_next, &QPushButton::clicked, this, &MapDeviceAddEdit::slotnextBtnclicked);
    connect(m_prev, &QPushButton::clicked, this, &MapDeviceAddEdit::slotpreBtnclicked);
    connect(m_steps, &CustomStep::sigBtnClicked, this, &MapDeviceAddEdit::slotStepClicked);
}

void MapDeviceAddEdit::GetSelectedChannels(QList<qint64>& video, QList<qint64>& alarmIn,
                                           QList<qint64>& alarmOut) const
{
    video.clear();
    alarmIn.clear();
    alarmOut.clear();
    // Pairs each panel with the list it fills, so the three columns go through the same loop and
    // can't be mixed up.
    const struct
    {
        MapCfgVideoPanel* panel;
        QList<qint64>* ids;
    } columns[] = {{m_video, &video}, {m_alarmIn, &alarmIn}, {m_alarmOut, &alarmOut}};
    for (const auto& c : columns) {
        QList<qint64> checked;
        c.panel->GetCheckedChannels(checked, false);
        // An id reported more than once is kept once, in the order first seen: 4, 9, 4 becomes 4,
        // 9. The caller places one spot per id, so a repeat would give a second spot for the same
        // channel.
        for (qint64 id : qAsConst(checked))
            if (!c.ids->contains(id))
                c.ids->append(id);
    }
}

void MapDeviceAddEdit::slotnextBtnclicked()
{
    m_steps->SetCurrentStep(1);
    // The picks are taken over here, and OK decides by these lists, while the caller later reads
    // the panels afresh. The two agree because OK shows only on step 2, where the panels are
    // hidden.
    GetSelectedChannels(m_videoIds, m_alarmInIds, m_alarmOutIds);
    m_page1->hide();
    m_page2->show();
    m_ok->show();
    m_prev->show();
    m_next->hide();
    // Without picks no map is made: only the device goes on the open map.
    const bool picked = !m_videoIds.isEmpty() || !m_alarmInIds.isEmpty()
                        || !m_alarmOutIds.isEmpty();
    m_pics->setVisible(picked);
    m_name->setEnabled(picked);
    m_color->setEnabled(picked);
}

void MapDeviceAddEdit::slotpreBtnclicked()
{
    // The id lists keep their old content on the way back, which does no harm to the result: Next
    // fills them again before OK can be reached. Name, colour and picture stay as entered.
    m_steps->SetCurrentStep(0);
    m_page1->show();
    m_page2->hide();
    m_next->show();
    m_prev->hide();
    m_ok->hide();
}

void MapDeviceAddEdit::slotStepClicked(int step)
{
    // A click on the step bar takes the same path as the buttons, so the picks are collected this
    // way too. Other step numbers are ignored.
    if (step == 1)
        slotnextBtnclicked();
    else if (step == 0)
        slotpreBtnclicked();
}

void MapDeviceAddEdit::slotOkBtnclicked()
{
    // Without picks the dialog is accepted with m_point as it was passed in. The caller tells this
    // case by the empty lists, not by the result code.
    if (m_videoIds.isEmpty() && m_alarmInIds.isEmpty() && m_alarmOutIds.isEmpty()) {
        accept();
        return;
    }
    // The dialog closes only if storing succeeds; otherwise it stays open with the entries intact
    // for another try. After success the caller opens the child map by m_point's id.
    if (StoreMapRecord(m_point, m_add, m_name->text(), m_pics, m_color, [](const QString&) {
            return tr("Failed to load the image (insufficient memory).");
        }))
        accept();
}

void MapDeviceAddEdit::slotCancleBtnclicked()
{
    reject();
}

#include "moc_map_device_add_edit.cpp"
