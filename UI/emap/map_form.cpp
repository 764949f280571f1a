/*
 * Builds the e-map page and passes signals between its canvas, its two trees and its tool rows.
 * User actions run through the connections of ConnectWidgets, while library events enter at
 * OnReportEvent and end in calls on the canvas and the map resources tree. Two flags steer the
 * page: m_preview, set by reviewClicked and editClicked, and m_noRootMap, set by setBtnState from
 * the canvas's root_map_exist. Drops are taken only in edit mode with a root map. The constructor
 * attaches to the events last, and the destructor detaches first.
 */
#include "emap/map_form.h"

#include "dialogs/page_messages.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_side_tree.h"
#include "emap/map_widget.h"
#include "panels/map_pictures.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "video/widget_form.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The caller adds the button to a layout. Close All alone passes a disabled icon unlike its normal
// one, as it is the icon button this page disables.
CustomIconBtn* mapIconButton(QWidget* parent, const char* name, const QString& text, int normal,
                             int hover, int disabled)
{
    auto* b = new CustomIconBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->SetIcons(normal, hover, disabled);
    return b;
}

// Starts ticked to match the filters, whose flags in MapFilters start true. The tick is set before
// ConnectWidgets runs, so it sends nothing to the canvas.
CustomCheck* mapFilterCheck(QWidget* parent, QHBoxLayout* row, const char* name,
                            const QString& text)
{
    auto* c = new CustomCheck(parent);
    c->setObjectName(QLatin1String(name));
    c->SetText(text);
    c->SetChecked(true);
    row->addWidget(c);
    return c;
}

} // namespace

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
{
    resize(1253, 551);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* topBar = new QFrame(this);
    topBar->setObjectName(QStringLiteral("PanelBackgroud"));
    topBar->setFixedHeight(40);
    auto* topRow = new QHBoxLayout(topBar);
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 1);
    auto* tabs = new QFrame(topBar);
    tabs->setObjectName(QStringLiteral("TopFrame"));
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setSpacing(20);
    tabRow->setContentsMargins(9, 6, 0, 5);
    m_reviewBtn = new QPushButton(tr("Map"), tabs);
    m_reviewBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_editBtn = new QPushButton(tr("Edit Map"), tabs);
    m_editBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    for (QPushButton* b : {m_reviewBtn, m_editBtn}) {
        b->setMinimumSize(79, 25);
        b->setFixedHeight(25);
        b->setCheckable(true);
        tabRow->addWidget(b);
    }
    tabRow->addStretch();
    topRow->addWidget(tabs);
    grid->addWidget(topBar, 0, 0);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("MapLeftFrame"));
    left->setMinimumWidth(200);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_relation = new MapRelation(left);
    m_relation->setObjectName(QStringLiteral("mapRelation"));
    m_sideTree = new MapTreeWdt(left);
    m_sideTree->setObjectName(QStringLiteral("mapTreeWdt"));
    leftColumn->addWidget(m_relation, 1);
    leftColumn->addWidget(m_sideTree, 1);
    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QFrame(right);
    tools->setObjectName(QStringLiteral("MapOpenBtnFrame"));
    tools->setFixedHeight(39);
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setSpacing(4);
    toolRow->setContentsMargins(15, 0, 0, 0);
    m_picManage = mapIconButton(tools, "btnPicManage", tr("Picture Management"), 570, 571, 570);
    toolRow->addWidget(m_picManage);
    // The edit and preview panels share one place in the tool row; OnSetBtnVisible shows at most
    // one of them.
    m_editPanel = new QWidget(tools);
    m_editPanel->setFixedHeight(39);
    auto* editRow = new QHBoxLayout(m_editPanel);
    editRow->setSpacing(4);
    editRow->setContentsMargins(0, 0, 0, 0);
    m_addArea = mapIconButton(m_editPanel, "btnAddArea", tr("Add Hot Zone"), 566, 567, 566);
    m_editItem = mapIconButton(m_editPanel, "btnEdit", tr("Edit"), 579, 580, 579);
    m_del = mapIconButton(m_editPanel, "btnDel", tr("Delete"), 572, 573, 572);
    for (CustomIconBtn* b : {m_addArea, m_editItem, m_del})
        editRow->addWidget(b);
    toolRow->addWidget(m_editPanel);
    m_previewPanel = new QWidget(tools);
    m_previewPanel->setFixedHeight(39);
    m_previewPanel->setCursor(Qt::ArrowCursor);
    auto* previewRow = new QHBoxLayout(m_previewPanel);
    previewRow->setSpacing(4);
    previewRow->setContentsMargins(0, 0, 0, 0);
    m_sel = mapIconButton(m_previewPanel, "btnSel", tr("Select"), 577, 578, 577);
    m_sel->setCheckable(true);
    m_closeAll = mapIconButton(m_previewPanel, "btnClearSel", tr("Close All"), 574, 575, 576);
    // OnUpdateCloseAllStatus enables the button once the canvas reports an open live window.
    m_closeAll->setEnabled(false);
    m_clearAlarm = mapIconButton(m_previewPanel, "btnClearAlarm", tr("Clear Alarm"), 568, 569, 568);
    for (CustomIconBtn* b : {m_sel, m_closeAll, m_clearAlarm})
        previewRow->addWidget(b);
    toolRow->addWidget(m_previewPanel);
    m_filterRow = new QWidget(tools);
    m_filterRow->setFixedHeight(39);
    auto* filterRow = new QHBoxLayout(m_filterRow);
    filterRow->setObjectName(QStringLiteral("MapPreviewFilter"));
    filterRow->setSpacing(4);
    filterRow->setContentsMargins(15, 5, 9, 4);
    m_cbVideo = mapFilterCheck(m_filterRow, filterRow, "cbVideo", tr("Video"));
    m_cbAlarm = mapFilterCheck(m_filterRow, filterRow, "cbAlarm", tr("Alarm Input"));
    m_cbDoor = mapFilterCheck(m_filterRow, filterRow, "cbDoor", tr("Door Access Control"));
    m_cbDevice = mapFilterCheck(m_filterRow, filterRow, "cbDevice", tr("Device"));
    m_cbAlarmOutput = mapFilterCheck(m_filterRow, filterRow, "cbAlarmOutput", tr("Alarm Output"));
    filterRow->addStretch();
    toolRow->addWidget(m_filterRow, 1);
    rightColumn->addWidget(tools);
    m_canvas = new MapWidget(right);
    m_canvas->setObjectName(QStringLiteral("widget"));
    rightColumn->addWidget(m_canvas, 1);
    // Extra width goes to the canvas side; the trees keep theirs when the page grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    grid->addWidget(splitter, 1, 0);

    // Wired before RefreshPage, which works through these connections: reviewClicked, for one,
    // sets the canvas filters by emitting the boxes' clicked signals.
    ConnectWidgets();

    // Created without a parent, so the destructor deletes it. Being exclusive, it unchecks one tab
    // when the other is checked, by a click or by setChecked.
    m_modeGroup = new QButtonGroup;
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_reviewBtn);
    m_modeGroup->addButton(m_editBtn);
    m_canvas->setAcceptDrops(false);
    RefreshPage();
    // Hidden in its own right, the door box stays hidden when OnSetBtnVisible shows the row around
    // it. It was ticked when made, and reviewClicked and setCbxStatues leave it alone.
    m_cbDoor->hide();
    // Attached last, so that an event finds the widgets built and wired.
    m_events.Attach({EVENT_GROUP_EMAP, EVENT_GROUP_DEVICE, EVENT_GROUP_SKIN});
}

void MapForm::ConnectWidgets()
{
    connect(m_editBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(m_reviewBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    // Slots run in the order they were connected: the canvas learns the kinds the tree offers
    // before setCbxStatues ticks boxes and so changes the filters.
    connect(m_sideTree, &MapTreeWdt::filter_map, m_canvas, &MapWidget::SetTreeTypes);
    connect(m_sideTree, &MapTreeWdt::filter_map, this, &MapForm::setCbxStatues);
    connect(m_relation, &MapRelation::sel_map, m_canvas, &MapWidget::goToSelfMap);
    connect(this, &MapForm::sel_map, m_canvas, &MapWidget::goToSelfMap);
    connect(m_relation, &MapRelation::find_point, m_canvas, &MapWidget::FindItem);
    connect(this, &MapForm::find_point, m_canvas, &MapWidget::FindItem);
    connect(m_canvas, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(m_canvas, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(m_canvas, &MapWidget::current_map, m_relation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, m_canvas, &MapWidget::closeAllLiveWdtSlot);
    connect(m_canvas, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(m_canvas, &MapWidget::playbackChannels, this, &MapForm::OnPlayback);
    connect(m_addArea, &QPushButton::clicked, m_canvas, &MapWidget::onAddArea);
    connect(m_editItem, &QPushButton::clicked, m_canvas, &MapWidget::onEdit);
    connect(m_del, &QPushButton::clicked, m_canvas, &MapWidget::onDel);
    connect(m_sel, &QPushButton::clicked, m_canvas, &MapWidget::OnSelect);
    connect(m_closeAll, &QPushButton::clicked, m_canvas, &MapWidget::OnClearSel);
    connect(m_clearAlarm, &QPushButton::clicked, m_canvas, &MapWidget::OnClearAlarm);
    connect(m_picManage, &QPushButton::clicked, this, &MapForm::on_btnPicManage_clicked);
    // QOverload picks the bool form of clicked, which carries the new tick to the filter. Code
    // that ticks a box for the operator emits this signal itself, as reviewClicked does.
    connect(m_cbAlarm, QOverload<bool>::of(&CustomCheck::clicked), m_canvas,
            &MapWidget::OnAlarmFilter);
    connect(m_cbAlarmOutput, QOverload<bool>::of(&CustomCheck::clicked), m_canvas,
            &MapWidget::OnAlarmOutputFilter);
    connect(m_cbVideo, QOverload<bool>::of(&CustomCheck::clicked), m_canvas,
            &MapWidget::OnVideoFilter);
    connect(m_cbDoor, QOverload<bool>::of(&CustomCheck::clicked), m_canvas,
            &MapWidget::OnDoorFilter);
    connect(m_cbDevice, QOverload<bool>::of(&CustomCheck::clicked), m_canvas,
            &MapWidget::OnDeviceFilter);
    connect(m_canvas, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(m_canvas, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    // These run the other way: the canvas has turned a filter on and only the box has to follow.
    // The slots therefore set the tick without emitting clicked, which would send the change back.
    connect(m_canvas, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(m_canvas, &MapWidget::setAlarmOutputCheck, this, &MapForm::OnAlarmOutputCheck);
    connect(m_canvas, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(m_canvas, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);
    connect(m_canvas, &MapWidget::setDeviceCheck, this, &MapForm::OnDeviceCheck);
}

// Detaching comes first, so that no event is handed to a page whose parts are going. For a
// playback window that was never made, delete gets null and does nothing.
MapForm::~MapForm()
{
    m_events.Detach();
    delete m_modeGroup;
    delete m_playback;
}

// Starts the page over, also on EMAP_RELOAD: live windows are closed and the canvas emptied before
// the rights are read again. With both rights the page opens in preview; with the edit right alone
// it opens in edit mode.
void MapForm::RefreshPage()
{
    emit closeAllLiveWdt();
    m_canvas->ClearMap();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool canPreview = svc->SessionQueryUserPermission(SvcRight::EMAP_PREVIEW) != 0;
    const bool canEdit = svc->SessionQueryUserPermission(SvcRight::EMAP_EDIT) != 0;
    m_reviewBtn->setVisible(canPreview);
    m_editBtn->setVisible(canEdit);
    if (canPreview) {
        // setChecked does not emit clicked, so the mode function is called directly, here and in
        // setBtnState.
        m_reviewBtn->setChecked(true);
        reviewClicked();
    } else if (canEdit) {
        m_editBtn->setChecked(true);
        editClicked();
    }
    // Loaded once the mode is set. The canvas tells whether a root map exists through setBtnState,
    // which may change the mode again.
    m_canvas->LoadRootMap();
}

// The playback window is reset and hidden but kept, so OnPlayback can use it again.
void MapForm::ResetPage()
{
    emit closeAllLiveWdt();
    emit close_playback();
    if (m_playback && m_playback->isVisible()) {
        m_playback->ResetPlayback();
        m_playback->hide();
    }
}

// Without a root map the page is forced into one mode: edit for a user with that right, so that a
// map can be added, otherwise preview. For example, an editor in preview who gets false here finds
// the Map tab disabled, the page in edit mode and drops still refused.
void MapForm::setBtnState(bool rootExists)
{
    // Stored first, because editClicked and reviewClicked read it.
    m_noRootMap = !rootExists;
    const bool canEdit = CServiceManager::GetInstance()->SessionQueryUserPermission(
                             SvcRight::EMAP_EDIT)
                         != 0;
    m_canvas->setAcceptDrops(rootExists && !m_preview);
    m_reviewBtn->setEnabled(rootExists);
    m_sideTree->SetDragEnable(rootExists);
    if (rootExists)
        return;
    if (canEdit) {
        m_editBtn->setChecked(true);
        editClicked();
    } else {
        m_reviewBtn->setChecked(true);
        reviewClicked();
    }
}

// Sets the edit mode on the canvas and the map resources tree alike; the two must not differ. It
// does not check the tab button, so a caller other than the button does that first.
void MapForm::editClicked()
{
    m_preview = false;
    m_canvas->setAcceptDrops(!m_noRootMap);
    m_canvas->SetReviewMode(false);
    m_relation->SetReviewMode(false);
    m_canvas->closeAlarmDlg();
    m_sideTree->show();
    m_picManage->show();
    // Comes after SetReviewMode, so that the tools end up off when there is no map for them to
    // work on.
    if (m_noRootMap)
        m_canvas->ShowMapTools(false);
}

void MapForm::reviewClicked()
{
    m_preview = true;
    m_canvas->setAcceptDrops(false);
    m_canvas->SetReviewMode(true);
    m_relation->SetReviewMode(true);
    m_sideTree->hide();
    m_picManage->hide();
    // Preview starts with these filters on, even if some were turned off before. Setting the tick
    // changes the box; the emitted clicked is what brings the canvas's filter along.
    for (CustomCheck* box : {m_cbVideo, m_cbAlarm, m_cbDevice, m_cbAlarmOutput}) {
        box->SetChecked(true);
        emit box->clicked(true);
    }
    if (m_noRootMap)
        m_canvas->ShowMapTools(false);
}

// The mode picks the panel: in preview, true shows the preview panel and the filters; in edit
// mode, the edit panel and the filters. False hides all three. It reads m_preview at the time of
// the call, so the flag has to be set before the canvas asks.
void MapForm::OnSetBtnVisible(bool visible)
{
    m_previewPanel->setVisible(visible && m_preview);
    m_editPanel->setVisible(visible && !m_preview);
    m_filterRow->setVisible(visible);
}

void MapForm::SetCheck(CustomCheck* box, bool checked)
{
    box->SetChecked(checked);
}

void MapForm::OnSelChecked(bool checked)
{
    m_sel->setChecked(checked);
}

void MapForm::OnAlarmCheck(bool checked)
{
    SetCheck(m_cbAlarm, checked);
}

void MapForm::OnAlarmOutputCheck(bool checked)
{
    SetCheck(m_cbAlarmOutput, checked);
}

void MapForm::OnDoorCheck(bool checked)
{
    SetCheck(m_cbDoor, checked);
}

void MapForm::OnVideoCheck(bool checked)
{
    SetCheck(m_cbVideo, checked);
}

void MapForm::OnDeviceCheck(bool checked)
{
    SetCheck(m_cbDevice, checked);
}

void MapForm::setCbxStatues(QList<CHN_TYPE_E>& types)
{
    m_treeTypes = types;
    const QList<QPair<CustomCheck*, CHN_TYPE_E>> boxes = {{m_cbVideo, CHN_TYPE_VIDEO},
                                                          {m_cbAlarm, CHN_TYPE_ALARM_IN},
                                                          {m_cbDevice, CHN_TYPE_DEVICE},
                                                          {m_cbAlarmOutput, CHN_TYPE_ALARM_OUT}};
    // The tab's kind shows, so that what is dropped from it can be seen; the
    // other filters and the spots they show stay as the operator set them.
    for (const auto& b : boxes) {
        // A box already ticked is passed over, since its filter is on. If the tree offers video
        // while the video box is off, the box is ticked and clicked(true) turns the filter on; no
        // box is ever unticked here.
        if (!types.contains(b.second) || b.first->IsChecked())
            continue;
        b.first->SetChecked(true);
        emit b.first->clicked(true);
    }
}

void MapForm::OnUpdateCloseAllStatus(bool anyOpen)
{
    m_closeAll->setEnabled(anyOpen);
}

// Placed a little right of and above the given point, then shown, so that it does not appear
// elsewhere first: (100, 200) gives (130, 180).
void MapForm::openVideoSlot(WidgetForm* window, QPoint pos)
{
    window->move(pos.x() + 30, pos.y() - 20);
    window->show();
}

// The name fits Qt's connectSlotsByName pattern, but the link is made in ConnectWidgets. Calling
// connectSlotsByName as well would run this twice a click.
void MapForm::on_btnPicManage_clicked()
{
    MapPicDlg dlg(this);
    dlg.exec();
}

// The window is made on first use and kept for later calls; new channels are set on the same one.
void MapForm::OnPlayback(QList<CHN_ID> channels)
{
    if (!m_playback)
        m_playback = new MapPlaybackDlg(this);
    m_playback->resize(1100, 700);
    // Shown first: the panes play into the windows they have on screen.
    m_playback->show();
    m_playback->SetChannels(channels);
}

// Returns false, with a message, when the library finds no hot spot for the channel. Q_INVOKABLE
// lets a caller reach it by name through the meta-object.
bool MapForm::LocateChannel(CHN_ID channel)
{
    CEmapPointBean point;
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(channel, point) != 0) {
        PageMessages::ShowPop(1, tr("The channel is not added on any map."));
        return false;
    }
    // The order matters: the canvas goes to the map that holds the hot spot before it is asked to
    // find the spot there.
    emit sel_map(point.lParentId);
    emit find_point(point.lId);
    return true;
}

// Catches up with channel changes, which OnReportEvent passes over while the page is hidden.
void MapForm::showEvent(QShowEvent* event)
{
    m_shown = true;
    m_canvas->RefreshChnLater();
    m_relation->InitModelLater();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    m_shown = false;
    PageForm::hideEvent(event);
}

// Handles the codes listed for m_events in the header. Map, alarm, reload and skin events are
// acted on even while the page is hidden; only channel changes wait for showEvent.
void MapForm::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::CHANNELS_CHANGED:
        if (m_shown) {
            m_canvas->RefreshChnLater();
            m_relation->InitModelLater();
        }
        break;
    case SvcEvent::EMAP_CHANGED:
        m_relation->InitModelLater();
        // Each parameter is cut to its low 32 bits before it becomes an int, so anything above
        // them is dropped: 0x100000005 arrives as 5.
        m_canvas->OnMapChanged(int(event.p1 & 0xffffffffLL), int(event.p2 & 0xffffffffLL));
        break;
    case SvcEvent::EMAP_ALARM_STATE: m_canvas->RefreshAlarmLater(); break;
    case SvcEvent::EMAP_RELOAD: RefreshPage(); break;
    case SvcEvent::SKIN_CHANGED: m_canvas->OnSkinChanged(); break;
    default: break;
    }
}

#include "moc_map_form.cpp"
