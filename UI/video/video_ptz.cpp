/*
 * Steers one PTZ camera channel from a small floating panel: movement, lens, accessory switches,
 * 3D positioning, presets and patrols. SetInfo binds a channel and a video pane; after that the
 * camera calls use m_chnId, the 3D calls use m_hWnd, and a nonzero result is generally shown as an
 * error text. Buttons are looked up in m_buttons by their form names, because their object names
 * are replaced by style names once the form is wired. Patrol state comes from the device: an event
 * sets eventRefresh and emits report_event, whose queued connection runs updateCruiseStatus, and
 * that sets the patrol buttons to idle, running or recording.
 */
#include "video/video_ptz.h"

#include "common/ui_log.h"
#include "ui_video_ptz.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "video/live_add_preset.h"
#include "video/live_patrol_route.h"
#include "video/live_watch_dlg.h"
#include "video/ptz_combos.h"
#include "video/ptz_records.h"
#include "widgets/slider_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QThread>

#include <algorithm>

namespace {

// The panels steer a channel whose record carries this ability bit and the
// PTZ flag.
constexpr unsigned int kPtzControlAbility = 8;

const char kLogSrc[] = "UI/video_ptz";

// The style names the skins give the panel's widgets, by form name.
const char* const kStyleNames[][2] = {
    {"btnClose", "CloseBtn4"},
    {"btnPtzMode", "PtzPopupBtn"},
    {"btn3D", "3DPosition"},
    {"btn3DOff", "3DPositionOff"},
    {"btnN", "North"},
    {"btnNE", "NorthEast"},
    {"btnE", "East"},
    {"btnSE", "SouthEast"},
    {"btnS", "South"},
    {"btnSW", "SouthWest"},
    {"btnW", "West"},
    {"btnNW", "NorthWest"},
    {"btnStop", "PtzStop"},
    {"btnFocus", "PtzFocus"},
    {"btnZoom", "PtzZoom"},
    {"btnFocusPlus", "PtzIncrease"},
    {"btnZoomPlus", "PtzIncrease"},
    {"btnFocusSub", "PtzDecrease"},
    {"btnZoomSub", "PtzDecrease"},
    // The visible button of a switch shows its present state.
    {"btnLightOn_2", "LightOff"},
    {"btnWiperOn_2", "WiperOff"},
    {"btnIROn_2", "IROff"},
    {"btnHeatOn_2", "HeatOff"},
    {"btnSnowOn_2", "WipeSnowOff"},
    {"btnLightOff_2", "LightOn"},
    {"btnWiperOff_2", "WiperOn"},
    {"btnIROff_2", "IROn"},
    {"btnHeatOff_2", "HeatOn"},
    {"btnSnowOff_2", "WipeSnowOn"},
    {"btnAddPreset", "PtzAdd"},
    {"btnGotoPreset", "GotoPreset"},
    {"btnDelPreset", "PtzDel"},
    {"btnStartPatrol", "PatrolStart"},
    {"stopBtn", "PatrolStop"},
    {"btnRec", "PatrolRecord"},
    {"stopRecordBtn", "PatrolRecordStop"},
    {"btnAddPatrol", "PtzAdd"},
    {"btnDelPatrol", "PtzDel"},
    {"btnPatrolEdit", "PtzEdit"},
    {"btnPlan", "PatrolPlan"},
};

} // namespace

VideoPtz::VideoPtz(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPtz)
{
    // Must come first: it fills the widget pointers and the button map that the rest of the
    // constructor uses.
    BuildForm();
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    m_btnPtzMode->hide();
    m_ptzWidget2->hide();
    m_widgetHide->hide();
    // The lookup still takes the form name, although the button's object name is already
    // "3DPositionOff" by now.
    Button(QStringLiteral("btn3DOff"))->hide();
    // The recorded patrol's record; its name is the device's, not translated.
    m_trackBean.trackNo = 0;
    m_trackBean.name = "Recorded Patrol";
    // Called directly to set the starting state: curTab becomes 0 and the patrol half is hidden.
    // It asks the camera nothing, so it needs no channel.
    on_btnPreset_clicked();
    ResetSwitches();
    setFixedSize(kWidth, kCollapsedHeight);
    // Attached last, when the widgets and the patrol record an event would lead to are in place.
    m_events.Attach({EVENT_GROUP_PTZ_CRUISE});
}

VideoPtz::~VideoPtz()
{
    // Detached before anything is freed, so that event handling ends while the form still exists.
    m_events.Detach();
    // The route editor is created without a parent, so Qt would not delete it along with the
    // panel. The pointer is null when no editor is open, which delete accepts.
    delete m_routeDlg;
    delete ui;
}

// The order matters here: setupUi connects the on_<name>_<signal> slots by object name, then the
// buttons are stored under those names, and after that the names are overwritten for the skins.
// Renaming earlier would break both the automatic connections and the map's keys.
void VideoPtz::BuildForm()
{
    ui->setupUi(this);
    m_head = ui->widgetHead;
    m_titleName = ui->titleName;
    m_btnPtzMode = ui->btnPtzMode;
    m_btnClose = ui->btnClose;
    m_ptzWidget = ui->ptzwidget;
    m_ptzWidget2 = ui->ptzwidget_2;
    m_widgetShow = ui->widget_show;
    m_widgetHide = ui->widget_hide;
    m_sldSpeed = ui->sldSpeed;
    m_cbxPreset = ui->cbxPreset;
    m_cbxPatrol = ui->cbxPatrol;
    // Keyed by the form's names, which the skins' names replace below.
    for (QPushButton* b : findChildren<QPushButton*>())
        m_buttons.insert(b->objectName(), b);
    // Set before valueChanged is connected, so this starting value does not reach OnSetSpeed.
    m_sldSpeed->setValue(5);

    BuildPresetPatrolArea();

    // The eight directions and the four lens buttons share one release handler, which works out
    // from the pressed flags which stop command is due.
    for (QPushButton* b :
         {ui->btnN, ui->btnS, ui->btnE, ui->btnW, ui->btnNE, ui->btnNW, ui->btnSE, ui->btnSW,
          ui->btnZoomPlus, ui->btnZoomSub, ui->btnFocusPlus, ui->btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(m_sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);
    connect(m_btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);
    // The speed buttons step the slider.
    connect(ui->btnSpeedDe, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() - 1); });
    // QSlider keeps its value within its range, so a step past either end changes nothing and
    // sends no speed.
    connect(ui->btnSpeedIn, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() + 1); });

    // The skins paint these plain widgets' backgrounds.
    for (QWidget* w : {static_cast<QWidget*>(this), m_head, m_ptzWidget, m_ptzWidget2, m_widgetShow,
                       m_widgetHide})
        w->setAttribute(Qt::WA_StyledBackground, true);
    // The form connected its slots by name; from here on the widgets carry
    // the names the skins' style sheets select.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    // From here on several widgets share a name, so a search by object name is no longer unique;
    // use the member pointers or m_buttons instead.
    m_ptzWidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_head->setObjectName(QStringLiteral("PopWindTitle"));
    m_ptzWidget2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    m_widgetShow->setObjectName(QStringLiteral("PopWindBackgroud02"));
    m_widgetHide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : {ui->label_2, ui->label_3, ui->label_4})
        l->setObjectName(QStringLiteral("SpilitLabel"));
    m_cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    m_cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    // The map keeps the form name as key while the widget gets the style name: "btnZoomPlus" and
    // "btnFocusPlus" both become "PtzIncrease" yet stay separate entries. A form name without a
    // button is skipped.
    for (const auto& pair : kStyleNames) {
        if (QPushButton* b = m_buttons.value(QString::fromLatin1(pair[0])))
            b->setObjectName(QString::fromLatin1(pair[1]));
    }
}

// Takes the form name, not the style name, and returns null for a name that is not in the map.
QPushButton* VideoPtz::Button(const QString& name) const
{
    return m_buttons.value(name);
}

QString VideoPtz::ShownTitle() const
{
    return m_titleName->text();
}

void VideoPtz::ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), QString(), -1));
}

// Binds the panel to a channel and its pane. A negative id is logged and leaves the earlier
// binding as it was. The channel needs both a nonzero ptzFlag and the ability bit: an ability of
// 12 passes (12 & 8 = 8), 7 does not (7 & 8 = 0).
void VideoPtz::SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd)
{
    if (chnId < 0) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(chnId));
        return;
    }
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(chnId, chn);
    if (chn.ptzFlag == 0 || (chn.ability & kPtzControlAbility) == 0) {
        // The members are assigned further down, so this switches off 3D positioning on the pane
        // bound before, not on the one passed in. That earlier binding stays in place while the
        // panel is hidden.
        Close3DPosition();
        hide();
        return;
    }
    m_hostTitle = title;
    m_titleName->setText(title);
    m_chnId = chnId;
    m_paneIndex = paneIndex;
    m_hWnd = hWnd;
    // Kept because the record button is enabled only for channels with this ability, and it is
    // tested again whenever the patrol buttons are enabled.
    m_trackAbility = chn.trackAbility;
    OnSetInfoTimeOut();
}

// Loads the bound channel's state into the panel. If the channel record can't be read, the title
// given to SetInfo and the present speed stay; 3D state, lists and switches are refreshed either
// way.
void VideoPtz::OnSetInfoTimeOut()
{
    if (m_chnId == -1) {
        m_titleName->clear();
        return;
    }
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_chnId, chn) == 0) {
        // Replaces the title SetInfo has just shown with the channel's own name; m_hostTitle still
        // holds the host's text.
        m_titleName->setText(QString::fromStdString(chn.name));
        // A different speed makes the slider send it back to the camera.
        m_sldSpeed->setValue(chn.ptzSpeed);
    }
    Sync3DState();
    RefreshPresetPatrol();
    // The accessories' real state is not queried, so after each binding all five switches show as
    // off.
    ResetSwitches();
}

void VideoPtz::SetPtzModeBtnVisible(bool visible)
{
    m_btnPtzMode->setVisible(visible);
}

void VideoPtz::SendPtzCommand(int cmd)
{
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(m_chnId, cmd);
    if (rc != 0)
        ShowError(rc);
}

void VideoPtz::on_btnZoomPlus_pressed()
{
    // The flag is set before the command and stays set if the command fails, so the release still
    // sends the zoom stop rather than the general one.
    m_zoomPressed = 1;
    SendPtzCommand(PTZ_CMD_ZOOM_IN);
}

void VideoPtz::on_btnZoomSub_pressed()
{
    m_zoomPressed = 1;
    SendPtzCommand(PTZ_CMD_ZOOM_OUT);
}

void VideoPtz::on_btnFocusPlus_pressed()
{
    m_focusPressed = 1;
    SendPtzCommand(PTZ_CMD_FOCUS_FAR);
}

void VideoPtz::on_btnFocusSub_pressed()
{
    m_focusPressed = 1;
    SendPtzCommand(PTZ_CMD_FOCUS_NEAR);
}

// Picks the stop that matches what was pressed and clears its flag. Pressing zoom in sets
// m_zoomPressed, and its release sends ZOOM_STOP and resets the flag; releasing a direction button
// afterwards finds both flags 0 and sends the general stop. Focus is tested first.
void VideoPtz::OnBtnReleased()
{
    if (m_focusPressed) {
        m_focusPressed = 0;
        SendPtzCommand(PTZ_CMD_FOCUS_STOP);
    } else if (m_zoomPressed) {
        m_zoomPressed = 0;
        SendPtzCommand(PTZ_CMD_ZOOM_STOP);
    } else {
        SendPtzCommand(PTZ_CMD_STOP);
    }
}

// Both names must be form names present in m_buttons, because the looked-up pointers are used
// without a null test.
void VideoPtz::SwitchClicked(int cmd, const QString& hideName, const QString& showName)
{
    SendPtzCommand(cmd);
    // The buttons swap whatever the camera answered: the operator sees what
    // was asked for and can ask again.
    m_buttons.value(hideName)->hide();
    m_buttons.value(showName)->show();
}

// The ten switch slots work in pairs: the "On" button sends the on command, hides itself and shows
// its "Off" twin, whose click does the reverse. As the visible button shows the present state,
// "btnLightOn_2" wears the style "LightOff".
void VideoPtz::on_btnLightOn_2_clicked()
{
    SwitchClicked(PTZ_CMD_LIGHT_ON, QStringLiteral("btnLightOn_2"),
                  QStringLiteral("btnLightOff_2"));
}
void VideoPtz::on_btnLightOff_2_clicked()
{
    SwitchClicked(PTZ_CMD_LIGHT_OFF, QStringLiteral("btnLightOff_2"),
                  QStringLiteral("btnLightOn_2"));
}
void VideoPtz::on_btnWiperOn_2_clicked()
{
    SwitchClicked(PTZ_CMD_WIPER_ON, QStringLiteral("btnWiperOn_2"),
                  QStringLiteral("btnWiperOff_2"));
}
void VideoPtz::on_btnWiperOff_2_clicked()
{
    SwitchClicked(PTZ_CMD_WIPER_OFF, QStringLiteral("btnWiperOff_2"),
                  QStringLiteral("btnWiperOn_2"));
}
void VideoPtz::on_btnIROn_2_clicked()
{
    SwitchClicked(PTZ_CMD_IR_ON, QStringLiteral("btnIROn_2"), QStringLiteral("btnIROff_2"));
}
void VideoPtz::on_btnIROff_2_clicked()
{
    SwitchClicked(PTZ_CMD_IR_OFF, QStringLiteral("btnIROff_2"), QStringLiteral("btnIROn_2"));
}
void VideoPtz::on_btnHeatOn_2_clicked()
{
    SwitchClicked(PTZ_CMD_HEATER_ON, QStringLiteral("btnHeatOn_2"), QStringLiteral("btnHeatOff_2"));
}
void VideoPtz::on_btnHeatOff_2_clicked()
{
    SwitchClicked(PTZ_CMD_HEATER_OFF, QStringLiteral("btnHeatOff_2"),
                  QStringLiteral("btnHeatOn_2"));
}
void VideoPtz::on_btnSnowOn_2_clicked()
{
    SwitchClicked(PTZ_CMD_SNOW_ON, QStringLiteral("btnSnowOn_2"), QStringLiteral("btnSnowOff_2"));
}
void VideoPtz::on_btnSnowOff_2_clicked()
{
    SwitchClicked(PTZ_CMD_SNOW_OFF, QStringLiteral("btnSnowOff_2"), QStringLiteral("btnSnowOn_2"));
}

// Changes just the buttons and sends nothing: the "On" half of each pair becomes visible, which
// stands for switched off.
void VideoPtz::ResetSwitches()
{
    for (const char* name :
         {"btnLightOn_2", "btnWiperOn_2", "btnIROn_2", "btnHeatOn_2", "btnSnowOn_2"})
        m_buttons.value(QString::fromLatin1(name))->show();
    for (const char* name :
         {"btnLightOff_2", "btnWiperOff_2", "btnIROff_2", "btnHeatOff_2", "btnSnowOff_2"})
        m_buttons.value(QString::fromLatin1(name))->hide();
}

void VideoPtz::OnSetSpeed(int value)
{
    // The slider can be moved before a channel is bound; there is no camera to send the speed to
    // then.
    if (m_chnId == -1)
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_chnId, value);
    if (rc != 0)
        ShowError(rc);
}

// Asks for the pane's 3D mode and then lets Sync3DState read the status back, so the buttons
// follow what the pane reports and not what was clicked.
void VideoPtz::on_btn3D_clicked()
{
    const int rc = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd,
                                                                        VIDEO_AREA_3D_POSITION);
    if (rc == 0)
        Sync3DState();
    else
        ShowError(rc);
}

void VideoPtz::on_btn3DOff_clicked()
{
    const int rc = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEO_AREA_NORMAL);
    if (rc == 0)
        Sync3DState();
    else
        ShowError(rc);
}

// Takes the pane's area status as the truth and makes the two 3D buttons, the positioning mode and
// the listeners follow it. If the status can't be read, all of them stay as they were and no
// signal goes out.
void VideoPtz::Sync3DState()
{
    if (m_chnId == -1)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    const bool on = status == VIDEO_AREA_3D_POSITION;
    m_buttons.value(QStringLiteral("btn3D"))->setVisible(!on);
    m_buttons.value(QStringLiteral("btn3DOff"))->setVisible(on);
    svc->AvSet3DPosition(m_hWnd, on ? 1 : 0);
    // Turning 3D positioning on ends the digital zoom; turning it off does not bring the zoom
    // back.
    if (on)
        svc->AvSetDigitalZoom(m_hWnd, 0);
    emit sigSet3DStatus(on);
}

// Switches 3D positioning off when the panel closes or gets a channel it can't steer. Unlike
// Sync3DState it does nothing, and emits nothing, unless the pane is in 3D mode.
void VideoPtz::Close3DPosition()
{
    if (!m_hWnd)
        return; // never bound: no pane to switch back
    CServiceManager* svc = CServiceManager::GetInstance();
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    // Any other area status is left alone rather than being overwritten with the normal one.
    if (status != VIDEO_AREA_3D_POSITION)
        return;
    svc->AvSetVideoAreaStatus(m_hWnd, VIDEO_AREA_NORMAL);
    m_buttons.value(QStringLiteral("btn3D"))->show();
    m_buttons.value(QStringLiteral("btn3DOff"))->hide();
    svc->AvSet3DPosition(m_hWnd, 0);
    emit sigSet3DStatus(false);
}

void VideoPtz::on_btnShowPtz_clicked()
{
    m_expanded = true;
    m_ptzWidget2->show();
    m_widgetHide->show();
    m_widgetShow->hide();
    // The fixed size changes after the parts have been swapped, so a sizeChanged sent from
    // resizeEvent finds the panel already in its new layout.
    setFixedSize(kWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    m_expanded = false;
    m_widgetShow->show();
    m_ptzWidget2->hide();
    m_widgetHide->hide();
    setFixedSize(kWidth, kCollapsedHeight);
}

void VideoPtz::on_btnClose_clicked()
{
    // Cleared first, so that a resize from here on no longer emits sizeChanged.
    shown = false;
    hide();
    Close3DPosition();
    emit ptzClosed();
}

// Puts the panel aside without closing it: shown stays as it is and 3D positioning is left
// running, unlike in on_btnClose_clicked.
void VideoPtz::slotBtnPtzPopup()
{
    hide();
    emit sigPtzSuspended(false);
}

// Touches no widget, so it does not depend on the thread it is called from; the queued
// report_event moves the work to the panel's own thread. The event's content is not used: it
// merely prompts a new look at the bound channel, and it is dropped while the preset tab is open.
void VideoPtz::OnReportEvent(const CEventBean& event)
{
    Q_UNUSED(event);
    if (curTab.load() != 1)
        return;
    eventRefresh = 1;
    emit report_event();
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    // (0, 0) means no drag, because mouseMoveEvent requires both press coordinates to be above 0.
    m_pressPos = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

// Moves the panel while the left button is held, provided the press was on the title bar left of
// the close button's width. With a head 240 wide and a close button 20 wide, presses at x from 1
// to 219 start a drag.
void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    const int dragWidth = m_head->width() - m_btnClose->width();
    if ((event->buttons() & Qt::LeftButton) && m_pressPos.x() > 0 && m_pressPos.x() < dragWidth
        && m_pressPos.y() > 0 && m_pressPos.y() < m_head->height()) {
        // Mouse positions are relative to the panel, which moves along, so the press point stays
        // valid for the whole drag and the difference is the step still to make.
        QPoint to = pos() + (event->pos() - m_pressPos);
        if (QWidget* p = parentWidget()) {
            // Keeps the panel inside its parent: 800 wide with a panel of 240 allows x from 0 to
            // 560. The inner max matters when the parent is smaller than the panel, since
            // std::clamp must not get an upper bound below the lower one.
            to.setX(std::clamp(to.x(), 0, std::max(0, p->width() - width())));
            to.setY(std::clamp(to.y(), 0, std::max(0, p->height() - height())));
        } else {
            to.setX(std::max(0, to.x()));
            to.setY(std::max(0, to.y()));
        }
        move(to);
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    if (shown)
        emit sizeChanged();
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------------------
// Presets and patrols.

void VideoPtz::BuildPresetPatrolArea()
{
    // An explicit item model lets each patrol carry its number and its tooltip; clearing the combo
    // box empties this model too.
    m_patrolModel = new QStandardItemModel(this);
    m_cbxPatrol->setModel(m_patrolModel);
    for (QComboBox* c :
         {static_cast<QComboBox*>(m_cbxPreset), static_cast<QComboBox*>(m_cbxPatrol)}) {
        // Each box gets a list view of its own, so that its scroll bar can carry the name the
        // skins select.
        auto* view = new QListView(this);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        c->setView(view);
    }
    // Patrol plans are not offered on this panel.
    ui->btnPlan->hide();

    // The lists are fetched when the boxes ask for them, since no channel is bound yet at this
    // point.
    connect(m_cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(m_cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    // activated fires for a choice made by the user, not for setCurrentIndex, so code that selects
    // a patrol itself has to set the current id or call getCurrentInfo.
    connect(m_cbxPatrol, qOverload<int>(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    // Queued, because report_event may be emitted from another thread and updateCruiseStatus
    // changes widgets.
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus,
            Qt::QueuedConnection);
}

// The two combo boxes are matched by hand: they are not push buttons, so the map does not hold
// them, and their object names have been replaced. An unknown name gives null, which SetVisible
// and SetEnabled skip.
QWidget* VideoPtz::Named(const char* name) const
{
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("cbxPreset"))
        return m_cbxPreset;
    if (n == QLatin1String("cbxPatrol"))
        return m_cbxPatrol;
    return m_buttons.value(n);
}

void VideoPtz::SetVisible(std::initializer_list<const char*> names, bool visible)
{
    for (const char* n : names) {
        if (QWidget* w = Named(n))
            w->setVisible(visible);
    }
}

void VideoPtz::SetEnabled(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* n : names) {
        if (QWidget* w = Named(n))
            w->setEnabled(enabled);
    }
}

void VideoPtz::Notice(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, QString(), -1));
}

// The list shows the translated name, while the record sent to the device keeps the fixed English
// one.
QString VideoPtz::RecordedPatrolText() const
{
    return PtzRecords::ItemText(0, tr("Recorded Patrol"));
}

void VideoPtz::on_btnPreset_clicked()
{
    // With curTab at 0, OnReportEvent ignores patrol events until the patrol tab is opened again.
    curTab = 0;
    SetVisible(
        {"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "btnPresetOff", "btnPatrol"},
        true);
    SetVisible({"cbxPatrol", "btnStartPatrol", "stopBtn", "btnRec", "stopRecordBtn", "btnAddPatrol",
                "btnDelPatrol", "btnPatrolEdit", "btnPlan", "btnPreset", "btnPatrolOff"},
               false);
}

void VideoPtz::on_btnPatrol_clicked()
{
    curTab = 1;
    SetVisible({"cbxPatrol", "btnStartPatrol", "btnRec", "btnAddPatrol", "btnDelPatrol",
                "btnPatrolEdit", "btnPatrolOff", "btnPreset"},
               true);
    SetVisible({"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "stopBtn",
                "stopRecordBtn", "btnPlan", "btnPatrol", "btnPresetOff"},
               false);
    // Makes updateCruiseStatus query with GetCruiseStatus and show a failure, as suits a click by
    // the operator. The list is loaded before the status because the status looks its route up in
    // m_cruiseList.
    eventRefresh = 0;
    OnGetPatrolList();
    updateCruiseStatus();
}

// Refills the box and tries to keep the selection by its text. If that text is gone, for instance
// after a rename, findText gives -1 and nothing is selected. A failed query shows the error.
void VideoPtz::OnGetPresetList()
{
    const QString remembered = m_cbxPreset->currentText();
    m_cbxPreset->clear();
    std::list<CResourceBean> presets;
    if (const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_chnId, presets))
        ShowError(rc);
    for (const CResourceBean& p : presets)
        m_cbxPreset->addItem(
            PtzRecords::ItemText(static_cast<int>(p.id), QString::fromStdString(p.name)),
            static_cast<int>(p.id));
    m_cbxPreset->setCurrentIndex(
        m_cbxPreset->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    const int index = m_cbxPreset->currentIndex();
    OnGotoPreset(index >= 0 ? m_cbxPreset->itemData(index).toInt() : 0, index >= 0);
}

// Also serves the route editor's prePresetId signal. Validity has its own argument, so no preset
// number has to stand for "none".
void VideoPtz::OnGotoPreset(int number, bool valid)
{
    if (!valid) {
        Notice(1, tr("Please select a preset."));
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->PtzGotoPreset(m_chnId, number))
        ShowError(rc);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

// Runs the dialog and stores the preset on the camera before the box changes. The box then holds
// just the new preset, selected, until the next OnGetPresetList brings the full list back.
void VideoPtz::OnNewPreset(QWidget* parent)
{
    LiveAddPreset dlg(parent);
    dlg.SetChannel(m_chnId);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CResourceBean preset;
    dlg.GetPresetInfo(preset);
    if (const int rc = CServiceManager::GetInstance()->PtzSetPreset(m_chnId, preset)) {
        // The list stays as it was: it must not offer a preset the camera
        // does not have.
        ShowError(rc);
        return;
    }
    m_cbxPreset->clear();
    const int number = static_cast<int>(preset.id);
    m_cbxPreset->addItem(PtzRecords::ItemText(number, QString::fromStdString(preset.name)), number);
    m_cbxPreset->setCurrentIndex(m_cbxPreset->findData(number));
}

void VideoPtz::on_btnDelPreset_clicked()
{
    const int index = m_cbxPreset->currentIndex();
    if (index < 0) {
        Notice(1, tr("Please select a preset."));
        return;
    }
    const int number = m_cbxPreset->itemData(index).toInt();
    if (const int rc = CServiceManager::GetInstance()->PtzDelPreset(m_chnId, number)) {
        ShowError(rc);
        return;
    }
    // Only the selection is dropped; the deleted entry leaves the box when the list is next
    // fetched.
    m_cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::SetPatrolCtrlEnabled(bool on)
{
    SetEnabled({"cbxPatrol", "btnDelPatrol", "btnPlan", "btnStartPatrol", "btnStop",
                "stopRecordBtn", "btnAddPatrol", "btnPatrolEdit"},
               on);
    // Recording needs the track ability on top of the general state, so its button is handled
    // apart from the others.
    SetEnabled({"btnRec"}, on && m_trackAbility != 0);
}

void VideoPtz::OnGetPatrolList()
{
    const QString remembered = m_cbxPatrol->currentText();
    // Both the stored routes and the box are emptied before the query, so after a failure neither
    // shows routes from an earlier answer.
    m_cruiseList.clear();
    m_cbxPatrol->clear();
    // Enables the controls whatever the patrol state; where a patrol may be running,
    // updateCruiseStatus has to run afterwards to disable them again.
    SetPatrolCtrlEnabled(true);
    std::list<CCruiseBean> routes;
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_chnId, routes)) {
        ShowError(rc);
        return;
    }
    m_cruiseList = routes;
    for (const CCruiseBean& r : routes) {
        // Number 0 is the recorded patrol, shown by its translated name; other routes show the
        // name the device holds.
        const QString text = r.id == 0 ? RecordedPatrolText()
                                       : PtzRecords::ItemText(r.id, QString::fromStdString(r.name));
        auto* item = new QStandardItem(text);
        // findData searches Qt::UserRole by default, so SelectPatrol depends on the number being
        // stored under this role.
        item->setData(r.id, Qt::UserRole);
        item->setData(text, Qt::ToolTipRole);
        m_patrolModel->appendRow(item);
    }
    m_cbxPatrol->setCurrentIndex(
        m_cbxPatrol->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Gets number and name back from the selected text: "12[North gate]" splits at '[' into "12" and
// "North gate]", giving 12 and "North gate". Both are reset first, so an empty text, or one
// without exactly one '[', leaves -1 and an empty name and does not touch the buttons.
void VideoPtz::getCurrentInfo(int)
{
    m_curCruiseName.clear();
    m_curCruiseId = -1;
    const QString text = m_cbxPatrol->currentText();
    const QStringList parts = text.split(QLatin1Char('['));
    if (text.isEmpty() || parts.size() != 2)
        return;
    m_curCruiseId = parts.at(0).toInt();
    m_curCruiseName = parts.at(1).section(QLatin1Char(']'), 0, 0);
    m_cbxPatrol->setToolTip(text);
    // The recorded patrol, number 0, has no stops to edit here, so its edit and delete buttons are
    // disabled.
    SetEnabled({"btnPatrolEdit", "btnDelPatrol"}, m_curCruiseId != 0);
}

// A number that is not in the list gives index -1 and clears the selection. m_curCruiseId is not
// changed here.
void VideoPtz::SelectPatrol(int number)
{
    m_cbxPatrol->setCurrentIndex(m_cbxPatrol->findData(number));
}

void VideoPtz::on_btnStartPatrol_clicked()
{
    getCurrentInfo();
    if (m_curCruiseName.isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    // Marks a patrol started with the panel's own button, which OnStopPatrol tells apart from one
    // started in the editor or elsewhere.
    if (OnStartPatrol(m_curCruiseId))
        m_startedHere = 1;
}

// Returns 1 when the patrol was started and 0 when the device refused, in which case nothing on
// the panel changes. Number 0 plays the recorded track through a call of its own. The route editor
// uses this slot too.
int VideoPtz::OnStartPatrol(int number)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = number == 0 ? svc->PtzRecordCruiseTrackStart(m_chnId, m_trackBean)
                               : svc->PtzStartCruise(m_chnId, number);
    if (rc != 0) {
        ShowError(rc);
        return 0;
    }
    // Remembered separately from m_curCruiseId, which follows the selection, so that a stop names
    // the route that was started.
    m_runningCruiseId = number;
    SetVisible({"btnStartPatrol"}, false);
    SetVisible({"stopBtn"}, true);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
    return 1;
}

void VideoPtz::on_stopBtn_clicked()
{
    // Number 0 needs the track's own stop call. That path changes no buttons itself; they change
    // when updateCruiseStatus next sees the patrol as not running.
    if (m_curCruiseId != 0) {
        OnStopPatrol(m_runningCruiseId, false);
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackStop(m_chnId,
                                                                                m_trackBean))
        ShowError(rc);
}

void VideoPtz::OnStopPatrol(int number, bool preview)
{
    if (const int rc = CServiceManager::GetInstance()->PtzStopCruise(m_chnId, number)) {
        ShowError(rc);
        return;
    }
    // A preview, or a patrol not started with the panel's button, first loses its selection. If
    // the stopped number is the running one, it is selected again just below, so the selection
    // ends up empty only for another number or for one not in the list.
    if (preview || m_startedHere == 0)
        m_cbxPatrol->setCurrentIndex(-1);
    m_startedHere = 0;
    if (number == m_runningCruiseId)
        SelectPatrol(number);
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAbility != 0);
}

void VideoPtz::on_btnDelPatrol_clicked()
{
    if (m_cbxPatrol->currentText().isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    // Any answer other than 1 keeps the patrol.
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
        return;
    OnDelPatrol(m_cbxPatrol->currentData(Qt::UserRole).toInt());
}

void VideoPtz::OnDelPatrol(int number)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = number == 0 ? svc->PtzRecordCruiseTrackDel(m_chnId, m_trackBean)
                               : svc->PtzDelCruise(m_chnId, number);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    // As with presets, the entry is deselected and stays in the box until the list is fetched
    // again.
    m_cbxPatrol->setCurrentIndex(-1);
}

void VideoPtz::on_btnAddPatrol_clicked()
{
    // Fetched anew, so the limit is checked against what the device holds now and not against an
    // older list.
    std::list<CCruiseBean> routes;
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_chnId, routes)) {
        ShowError(rc);
        return;
    }
    m_cruiseList = routes;
    if (int(routes.size()) > PtzRecords::kMaxRoute) {
        Notice(0, tr("The patrol route number should not be greater than %1.")
                      .arg(PtzRecords::kMaxRoute));
        return;
    }
    // Makes the next idle status fetch the list again; closing the editor clears the flag.
    m_reloadPatrolList = 1;
    OpenRouteEditor(QString());
}

void VideoPtz::on_btnPatrolEdit_clicked()
{
    const QString text = m_cbxPatrol->currentText();
    if (text.isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    OpenRouteEditor(text);
}

void VideoPtz::OpenRouteEditor(const QString& routeText)
{
    // One editor at a time: a second request is ignored while the first is open.
    if (m_routeDlg)
        return;
    // Has no parent, so the panel owns it and frees it in OnClosePatrolRoute or in the destructor.
    m_routeDlg = new LivePatrolRoute(nullptr);
    LivePatrolRoute* dlg = m_routeDlg;
    // The direct connections run the panel's slot within the emit, so its work is done when the
    // editor's code goes on.
    connect(dlg, &LivePatrolRoute::getPatrolList, this, &VideoPtz::OnGetPatrolList,
            Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::closeDlg, this, &VideoPtz::OnClosePatrolRoute);
    connect(dlg, &LivePatrolRoute::newPreset, this, &VideoPtz::OnNewPreset, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::prePresetId, this, &VideoPtz::OnGotoPreset);
    connect(dlg, &LivePatrolRoute::lStartCruiseId, this, &VideoPtz::OnStartPatrol,
            Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::lStopCruiseId, this, &VideoPtz::OnStopPatrol,
            Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::lDelCruiseId, this, &VideoPtz::OnDelPatrol,
            Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtz::OnSetCruiseInfo);
    // The one signal going the other way: it tells the editor that the device reports no patrol
    // running.
    connect(this, &VideoPtz::lStopPreview, dlg, qOverload<int>(&LivePatrolRoute::OnStopPreview));
    dlg->chnId = m_chnId;
    // An empty text means a new route; otherwise the editor gets the entry's text and is put into
    // edit mode before InitData runs.
    if (!routeText.isEmpty()) {
        dlg->routeText = routeText;
        dlg->isEdit = 1;
    }
    dlg->InitData();
    dlg->show();
    dlg->PlayVideo();
}

void VideoPtz::OnClosePatrolRoute()
{
    if (m_routeDlg) {
        // Deleted once the handler that asked for it has returned.
        m_routeDlg->deleteLater();
        // Cleared at once, so a new editor can be opened while the old one still waits for
        // deletion.
        m_routeDlg = nullptr;
    }
    m_reloadPatrolList = 0;
}

void VideoPtz::OnSetCruiseInfo(int number)
{
    SelectPatrol(number);
}

// Disables what must not be used while a track is being recorded. The directions, zoom and speed
// are not listed, so the camera can still be driven. Unlocking enables every listed control
// regardless of the selection, so callers follow it with getCurrentInfo where edit and delete may
// have to stay disabled.
void VideoPtz::SetRecordLock(bool lock)
{
    SetEnabled({"btnStartPatrol", "btnDelPatrol",  "btnPlan",      "btnStop",       "cbxPatrol",
                "btnAddPatrol",   "btnPatrolEdit", "btnLightOn_2", "btnLightOff_2", "btnWiperOn_2",
                "btnWiperOff_2",  "btnIROn_2",     "btnIROff_2",   "btnHeatOn_2",   "btnHeatOff_2",
                "btnSnowOn_2",    "btnSnowOff_2",  "btn3D",        "btn3DOff",      "btnFocus",
                "btnFocusPlus",   "btnFocusSub",   "btnPreset",    "btnGotoPreset", "btnAddPreset",
                "btnDelPreset",   "btnWatch"},
               !lock);
}

void VideoPtz::on_btnRec_clicked()
{
    m_curCruiseId = 0;
    m_curCruiseName = QStringLiteral("Recorded Patrol");
    const QString text = RecordedPatrolText();
    auto* item = new QStandardItem(text);
    item->setData(0, Qt::UserRole);
    item->setData(text, Qt::ToolTipRole);
    // The entry is added first so that SelectPatrol(0) has something to find.
    m_patrolModel->appendRow(item);
    SelectPatrol(0);
    getCurrentInfo();
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(m_chnId,
                                                                               m_trackBean)) {
        ShowError(rc);
        return;
    }
    // Reached only once the device is recording; a refusal returns above with the controls still
    // unlocked.
    SetRecordLock(true);
    SetVisible({"btnRec"}, false);
    SetVisible({"stopRecordBtn"}, true);
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRecStop(m_chnId,
                                                                                   m_trackBean)) {
        ShowError(rc); // still recording: Finish can be tried again
        return;
    }
    Notice(1, tr("Patrol route recorded successfully."));
    SetRecordLock(false);
    SetVisible({"btnRec"}, true);
    SetVisible({"stopRecordBtn"}, false);
    m_curCruiseId = 0;
    m_curCruiseName = QStringLiteral("Recorded Patrol");
    SelectPatrol(0);
    // Must follow SetRecordLock(false), which enabled edit and delete; with the recorded patrol
    // selected, this disables both again.
    getCurrentInfo();
}

// Brings the patrol buttons in line with the device's status: running is handled first and
// returns, then come the idle state and, within it, recording or not.
void VideoPtz::updateCruiseStatus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseStatus status;
    // After an event a failure is silent, as nobody asked for anything; after a click it is shown.
    // The flag is not reset here and stays set until the patrol tab is opened or the panel is
    // bound anew.
    if (eventRefresh) {
        if (svc->UpdateCruiseStatus(m_chnId, status) != 0)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_chnId, status)) {
        ShowError(rc);
        return;
    }
    // The pointer leads into m_cruiseList and is invalid once that list is replaced, so the lookup
    // is repeated after a reload instead of being kept.
    const auto known = [this](int id) {
        for (const CCruiseBean& r : m_cruiseList) {
            if (r.id == id)
                return &r;
        }
        return static_cast<const CCruiseBean*>(nullptr);
    };
    // A running route the panel does not know, such as one created elsewhere, calls for a new
    // list. Number 0, the recorded patrol, is left out of this test.
    if (status.cruiseId > 0 && !known(status.cruiseId)) {
        OnGetPatrolList();
        m_reloadPatrolList = 1;
    }
    if (status.running) {
        SetVisible({"btnStartPatrol"}, false);
        SetVisible({"stopBtn"}, true);
        SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
        if (status.cruiseId != 0) {
            // If the route is still missing after the reload, the current id and selection stay as
            // they were.
            if (const CCruiseBean* r = known(status.cruiseId)) {
                m_curCruiseId = r->id;
                m_curCruiseName = QString::fromStdString(r->name);
                SelectPatrol(r->id);
            }
        } else {
            m_curCruiseId = 0;
            m_curCruiseName = QStringLiteral("Recorded Patrol");
            SelectPatrol(0);
        }
        // Lets the stop button end a patrol that was not started from this panel.
        m_runningCruiseId = status.cruiseId;
        return;
    }
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAbility != 0);
    if (m_routeDlg)
        emit lStopPreview(status.cruiseId);
    // The selection is cleared before the reload so that OnGetPatrolList remembers no text and
    // leaves the box unselected. The flag is reset so that the reload happens once.
    if (m_reloadPatrolList) {
        m_cbxPatrol->setCurrentIndex(-1);
        m_reloadPatrolList = 0;
        OnGetPatrolList();
    }
    if (status.recording) {
        SetRecordLock(true);
        SetVisible({"btnRec"}, false);
        SetVisible({"stopRecordBtn"}, true);
        m_curCruiseId = 0;
        m_curCruiseName = QStringLiteral("Recorded Patrol");
        SelectPatrol(0);
    } else {
        // The unlock comes before getCurrentInfo, which may disable edit and delete again for the
        // selected patrol.
        SetRecordLock(false);
        SetVisible({"btnRec"}, true);
        SetVisible({"stopRecordBtn"}, false);
        getCurrentInfo();
        if (m_curCruiseId == 0)
            SetEnabled({"btnPatrolEdit"}, false);
    }
}

void VideoPtz::RefreshPresetPatrol()
{
    // Deselected first, so the previous channel's entries are not remembered and picked again in
    // the new lists.
    m_cbxPreset->setCurrentIndex(-1);
    m_cbxPatrol->setCurrentIndex(-1);
    if (curTab == 1) {
        OnGetPatrolList();
        eventRefresh = 0;
        updateCruiseStatus();
    } else {
        // Lifts a lock left over from a channel that was recording; on this tab no status query
        // follows that would do it.
        SetRecordLock(false);
        on_btnPreset_clicked();
    }
}

void VideoPtz::on_btnWatch_clicked()
{
    LiveWatchDlg dlg(m_chnId, this);
    // The dialog is shown only if its Init returns 0, and exec then blocks until it is closed.
    if (dlg.Init() == 0)
        dlg.exec();
}
