/*
 * Runs the docked PTZ panel of one bound camera. Steering, zoom, focus, 3D and switch clicks leave
 * as signals, while speed, presets, patrols and track recording go straight to CServiceManager for
 * m_chnId. Binding starts in slotSetInfo, which checks the channel, stores it and then refreshes
 * the title, speed, 3D buttons and the open tab. Patrol events pass from OnReportEvent through a
 * queued signal to UpdateCruiseStatus, which sets the patrol buttons from the status it reads.
 * Widgets are looked up by their form names in m_named, so BuildForm has to run before anything
 * else touches them.
 */
#include "video/video_ptzfixed.h"

#include "common/ui_log.h"
#include "ui_video_ptzfixed.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "video/live_add_preset.h"
#include "video/live_patrol_route.h"
#include "video/ptz_combos.h"
#include "video/ptz_records.h"
#include "widgets/slider_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QThread>

#include <utility>

namespace {

// Bit tested in a channel's ability mask by slotSetInfo. An ability of 12 passes, since 12 & 8 is
// 8; an ability of 7 does not, since 7 & 8 is 0.
constexpr unsigned int kPtzControlAbility = 8;

const char kLogSrc[] = "UI/video_ptzfixed";

// Form name first, then the object name the widget gets at the end of BuildForm. Several widgets
// share one skin name, such as PtzAdd, so the second column cannot serve as a lookup key. The
// switch pairs are crossed: the On button, shown after a reset, carries the Off name and the other
// way round.
const char* const kStyleNames[][2] = {
    {"btnClose", "CloseBtn4"},
    {"btnPtzMode", "PtzFixedBtn"},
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
    {"btnZoomPlus", "PtzIncrease"},
    {"btnFocusPlus", "PtzIncrease"},
    {"btnZoomSub", "PtzDecrease"},
    {"btnFocusSub", "PtzDecrease"},
    {"btnZoom", "PtzZoom"},
    {"btnFocus", "PtzFocus"},
    {"btnLightOn_2", "LightOff"},
    {"btnLightOff_2", "LightOn"},
    {"btnIROn_2", "IROff"},
    {"btnIROff_2", "IROn"},
    {"btnWiperOn_2", "WiperOff"},
    {"btnWiperOff_2", "WiperOn"},
    {"btnHeatOn_2", "HeatOff"},
    {"btnHeatOff_2", "HeatOn"},
    {"btnSnowOn_2", "WipeSnowOff"},
    {"btnSnowOff_2", "WipeSnowOn"},
    {"btnAddPreset", "PtzAdd"},
    {"btnGotoPreset", "GotoPreset"},
    {"btnDelPreset", "PtzDel"},
    {"btnAddPatrol", "PtzAdd"},
    {"btnPatrolEdit", "PtzEdit"},
    {"btnDelPatrol", "PtzDel"},
    {"btnStartPatrol", "PatrolStart"},
    {"stopBtn", "PatrolStop"},
    {"btnRec", "PatrolRecord"},
    {"stopRecordBtn", "PatrolRecordStop"},
    {"btnPlan", "PatrolPlan"},
};

} // namespace

VideoPtzFixed::VideoPtzFixed(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPtzFixed)
{
    // Patrol id 0 stands for the recorded track in the lists and slots below, and this bean is
    // what the track calls are given for it.
    m_trackBean.trackNo = 0;
    m_trackBean.name = "Recorded Patrol";
    // Fills m_named and the member pointers; the hide calls and ResetSwitches below depend on
    // both.
    BuildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::BypassWindowManagerHint);
    setFixedWidth(kWidth);
    setFixedHeight(kCollapsedHeight);
    m_framePtz2->hide();
    m_widgetHide->hide();
    Named(QStringLiteral("btn3DOff"))->hide();
    Named(QStringLiteral("btnPlan"))->hide();
    ResetSwitches();
    slotBtnPresetClicked();
    // Queued, so whichever thread emits the signal, UpdateCruiseStatus runs later from the event
    // loop of the panel's own thread, where widgets may be touched.
    connect(this, &VideoPtzFixed::report_event, this, &VideoPtzFixed::UpdateCruiseStatus,
            Qt::QueuedConnection);
    // Attached last, so that an event cannot arrive before the form and the queued connection
    // exist.
    m_events.Attach({EVENT_GROUP_PTZ_CRUISE});
}

VideoPtzFixed::~VideoPtzFixed()
{
    // Detached before anything is freed, so that no further event is delivered to a panel that is
    // being torn down.
    m_events.Detach();
    // The route editor is created without a parent, so Qt does not free it with the panel. The
    // pointer is null when no editor is open, and deleting null does nothing.
    delete m_routeDlg;
    delete ui;
}

// Works in a fixed order: create the form, record the widgets under their form names, connect, and
// rename for the skins last. Renaming earlier would fill m_named with shared skin names, and
// Button("btnN") would then find nothing.
void VideoPtzFixed::BuildForm()
{
    ui->setupUi(this);
    m_titleName = ui->titleName;
    m_framePtz2 = ui->frame_ptz_2;
    m_widgetShow = ui->widget_show;
    m_widgetHide = ui->widget_hide;
    m_sldSpeed = ui->sldSpeed;
    m_cbxPreset = ui->cbxPreset;
    m_cbxPatrol = ui->cbxPatrol;
    // Keyed by the form's names, which the skins' names replace below.
    for (QPushButton* b : findChildren<QPushButton*>())
        m_named.insert(b->objectName(), b);
    m_named.insert(QStringLiteral("cbxPreset"), m_cbxPreset);
    m_named.insert(QStringLiteral("cbxPatrol"), m_cbxPatrol);
    // Set before valueChanged is connected further down, so the start value sends no speed
    // command.
    m_sldSpeed->setValue(5);
    // Rows are added to this model directly, because each one carries a tooltip besides its text
    // and id. Clearing the combo box also removes the model's rows.
    m_patrolModel = new QStandardItemModel(this);
    m_cbxPatrol->setModel(m_patrolModel);
    for (QComboBox* c :
         {static_cast<QComboBox*>(m_cbxPreset), static_cast<QComboBox*>(m_cbxPatrol)}) {
        // An explicit view gives the popup a scroll bar whose object name can be set for the style
        // sheet.
        auto* view = new QListView(this);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        c->setView(view);
    }
    QPushButton* speedDe = ui->btnSpeedDe;
    QPushButton* speedIn = ui->btnSpeedIn;

    // Steering only signals; the live page routes it to the floating panel.
    auto btn = [this](const char* name) { return Button(QString::fromLatin1(name)); };
    // These twelve act while held: each has its own pressed signal but all share sigReleased, so
    // the receiver has to remember which one was pressed to choose the stop code.
    const std::pair<const char*, void (VideoPtzFixed::*)()> pressed[] = {
        {"btnN", &VideoPtzFixed::sigBtnNPressed},
        {"btnS", &VideoPtzFixed::sigBtnSPressed},
        {"btnE", &VideoPtzFixed::sigBtnEPressed},
        {"btnW", &VideoPtzFixed::sigBtnWPressed},
        {"btnNW", &VideoPtzFixed::sigBtnNWPressed},
        {"btnSW", &VideoPtzFixed::sigBtnSWPressed},
        {"btnNE", &VideoPtzFixed::sigBtnNEPressed},
        {"btnSE", &VideoPtzFixed::sigBtnSEPressed},
        {"btnZoomPlus", &VideoPtzFixed::sigBtnZoomPlusPressed},
        {"btnZoomSub", &VideoPtzFixed::sigBtnZoomSubPressed},
        {"btnFocusPlus", &VideoPtzFixed::sigBtnFocusPlusPressed},
        {"btnFocusSub", &VideoPtzFixed::sigBtnFocusSubPressed},
    };
    for (const auto& p : pressed) {
        connect(btn(p.first), &QPushButton::pressed, this, p.second);
        connect(btn(p.first), &QPushButton::released, this, &VideoPtzFixed::sigReleased);
    }
    connect(btn("btnStop"), &QPushButton::clicked, this, &VideoPtzFixed::sigBtnStopClicked);
    connect(btn("btn3D"), &QPushButton::clicked, this, &VideoPtzFixed::sigBtn3DClicked);
    connect(btn("btn3DOff"), &QPushButton::clicked, this, &VideoPtzFixed::sigBtn3DOffClicked);
    const struct
    {
        const char* clicked;
        const char* partner;
        void (VideoPtzFixed::*signal)();
    } pairs[] = {
        {"btnLightOn_2", "btnLightOff_2", &VideoPtzFixed::sigBtnLightOn_2Clicked},
        {"btnLightOff_2", "btnLightOn_2", &VideoPtzFixed::sigBtnLightOff_2Clicked},
        {"btnIROn_2", "btnIROff_2", &VideoPtzFixed::sigBtnIROn_2Clicked},
        {"btnIROff_2", "btnIROn_2", &VideoPtzFixed::sigBtnIROff_2Clicked},
        {"btnWiperOn_2", "btnWiperOff_2", &VideoPtzFixed::sigBtnWiperOn_2Clicked},
        {"btnWiperOff_2", "btnWiperOn_2", &VideoPtzFixed::sigBtnWiperOff_2Clicked},
        {"btnHeatOn_2", "btnHeatOff_2", &VideoPtzFixed::sigBtnHeatOn_2Clicked},
        {"btnHeatOff_2", "btnHeatOn_2", &VideoPtzFixed::sigBtnHeatOff_2Clicked},
        {"btnSnowOn_2", "btnSnowOff_2", &VideoPtzFixed::sigBtnSnowOn_2Clicked},
        {"btnSnowOff_2", "btnSnowOn_2", &VideoPtzFixed::sigBtnSnowOff_2_clicked},
    };
    for (const auto& p : pairs) {
        QPushButton* clicked = btn(p.clicked);
        QPushButton* partner = btn(p.partner);
        const auto signal = p.signal;
        // The buttons swap before the signal goes out and do not wait for a result. A click on
        // btnLightOn_2 hides it, shows btnLightOff_2 and then emits sigBtnLightOn_2Clicked. The
        // pointers and the signal are captured by value because the lambda outlives the loop and
        // the local table.
        connect(clicked, &QPushButton::clicked, this, [this, clicked, partner, signal] {
            clicked->hide();
            partner->show();
            emit(this->*signal)();
        });
    }
    connect(btn("btnClose"), &QPushButton::clicked, this, &VideoPtzFixed::sigCloseFixedPtz);
    connect(btn("btnPtzMode"), &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPtzMode);
    connect(btn("btnShowPtz"), &QPushButton::clicked, this, &VideoPtzFixed::slotBtnShowPtzClicked);
    connect(btn("btnHidePtz"), &QPushButton::clicked, this, &VideoPtzFixed::slotBtnHidePtzClicked);
    connect(m_sldSpeed, &QSlider::valueChanged, this, &VideoPtzFixed::slotSetSpeed);
    // QSlider keeps its value within its range, so a click at the lower end changes nothing, emits
    // no valueChanged and sends no command. The button for faster works the same way at the upper
    // end.
    connect(speedDe, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() - 1); });
    connect(speedIn, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() + 1); });
    connect(btn("btnWatch"), &QPushButton::clicked, this, &VideoPtzFixed::sigBtnWatch_Clicked);
    connect(btn("btnPreset"), &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPresetClicked);
    connect(btn("btnPatrol"), &QPushButton::clicked, this, &VideoPtzFixed::slotBtnPatrolClicked);
    connect(btn("btnGotoPreset"), &QPushButton::clicked, this, &VideoPtzFixed::slotGotoPreset);
    connect(btn("btnAddPreset"), &QPushButton::clicked, this, &VideoPtzFixed::slotAddPreset);
    connect(btn("btnDelPreset"), &QPushButton::clicked, this, &VideoPtzFixed::slotDelPreset);
    connect(btn("btnStartPatrol"), &QPushButton::clicked, this, &VideoPtzFixed::slotStartPatrol);
    connect(btn("stopBtn"), &QPushButton::clicked, this, &VideoPtzFixed::slotStopPatrol);
    connect(btn("btnDelPatrol"), &QPushButton::clicked, this, &VideoPtzFixed::slotDelPatrol);
    connect(btn("btnAddPatrol"), &QPushButton::clicked, this, &VideoPtzFixed::slotAddPatrol);
    connect(btn("btnPatrolEdit"), &QPushButton::clicked, this, &VideoPtzFixed::slotEditPatrol);
    connect(btn("btnRec"), &QPushButton::clicked, this, &VideoPtzFixed::slotRecord);
    connect(btn("stopRecordBtn"), &QPushButton::clicked, this, &VideoPtzFixed::slotStopRecord);
    connect(m_cbxPreset, &PresetComboBoxInPtz::showPresetList, this,
            &VideoPtzFixed::OnGetPresetList);
    connect(m_cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this,
            &VideoPtzFixed::OnGetPatrolList);
    // QComboBox emits activated for the operator's choice only, not for setCurrentIndex. Code that
    // selects a patrol itself has to call ReadSelectedPatrol, or set the id and name, on its own.
    connect(m_cbxPatrol, qOverload<int>(&QComboBox::activated), this,
            [this](int) { ReadSelectedPatrol(); });

    // The skins paint these plain widgets' backgrounds.
    for (QWidget* w : {static_cast<QWidget*>(this), ui->widgetHead, ui->ptzwidget,
                       ui->ptzwidget_down, m_framePtz2, m_widgetShow, m_widgetHide})
        w->setAttribute(Qt::WA_StyledBackground, true);
    // The form connected its slots by name; from here on the widgets carry
    // the names the skins' style sheets select, and the map keeps the form's.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->ptzwidget_down->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_framePtz2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    m_widgetShow->setObjectName(QStringLiteral("PopWindBackgroud02"));
    m_widgetHide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : {ui->label, ui->label_2})
        l->setObjectName(QStringLiteral("SpilitLabel"));
    m_cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    m_cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    for (const auto& pair : kStyleNames) {
        if (QWidget* w = m_named.value(QString::fromLatin1(pair[0])))
            w->setObjectName(QString::fromLatin1(pair[1]));
    }
}

// Takes the form's name, also after the widget was renamed for the skins, and returns null for a
// name that is not in the map.
QWidget* VideoPtzFixed::Named(const QString& name) const
{
    return m_named.value(name);
}

// Returns null for an unknown name and also for a widget that is no button, such as "cbxPreset".
QPushButton* VideoPtzFixed::Button(const QString& name) const
{
    return qobject_cast<QPushButton*>(m_named.value(name));
}

QString VideoPtzFixed::ShownTitle() const
{
    return m_titleName->text();
}

void VideoPtzFixed::ShowError(int code)
{
    Notice(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void VideoPtzFixed::Notice(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, QString(), -1));
}

// Names without a widget in the map are skipped, so one missing entry does not stop the rest of
// the list.
void VideoPtzFixed::SetVisible(std::initializer_list<const char*> names, bool visible)
{
    for (const char* n : names) {
        if (QWidget* w = Named(QString::fromLatin1(n)))
            w->setVisible(visible);
    }
}

void VideoPtzFixed::SetEnabled(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* n : names) {
        if (QWidget* w = Named(QString::fromLatin1(n)))
            w->setEnabled(enabled);
    }
}

// Returns every pair to its On button, whatever was clicked for the camera bound before.
void VideoPtzFixed::ResetSwitches()
{
    SetVisible({"btnLightOn_2", "btnIROn_2", "btnWiperOn_2", "btnHeatOn_2", "btnSnowOn_2"}, true);
    SetVisible({"btnLightOff_2", "btnIROff_2", "btnWiperOff_2", "btnHeatOff_2", "btnSnowOff_2"},
               false);
}

// Binds the panel to a pane. A negative channel or one without PTZ control returns before any
// member is written, so the previous binding stays in place.
void VideoPtzFixed::slotSetInfo(const QString& title, CHN_ID channel, int pane, N_HWND handle)
{
    if (channel < 0) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(channel));
        return;
    }
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(channel, chn);
    // Both conditions must hold: a nonzero ptzFlag and the control bit in the ability mask.
    if (chn.ptzFlag == 0 || (chn.ability & kPtzControlAbility) == 0) {
        // m_hWnd still names the previously bound pane here, so it is that pane which leaves 3D
        // positioning before the panel hides.
        Leave3DOnReject();
        hide();
        return;
    }
    // Holds until OnSetInfoTimeOut replaces it with the camera's own name; if that lookup fails,
    // the given title stays.
    m_titleName->setText(title);
    m_chnId = channel;
    m_paneIndex = pane;
    m_hWnd = handle;
    // Decides wherever btnRec is enabled with the patrol controls. It must be set before the
    // refresh below, which may load the patrol list and read it.
    m_trackAllowed = chn.trackAbility != 0;
    OnSetInfoTimeOut();
}

// Ends 3D positioning on the pane still bound. A null handle means that no pane was bound yet and
// nothing has to be undone.
void VideoPtzFixed::Leave3DOnReject()
{
    if (!m_hWnd)
        return;
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    // Only the 3D state is reset; a pane in another state is left as it is.
    if (status == VIDEO_AREA_3D_POSITION) {
        CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEO_AREA_NORMAL);
        slotSet3DState(false);
    }
}

void VideoPtzFixed::OnSetInfoTimeOut()
{
    // Without a bound channel there is no camera to ask, so only the title is emptied.
    if (m_chnId == -1) {
        m_titleName->clear();
        return;
    }
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_chnId, chn) == 0) {
        // Names are UTF-8 throughout the library.
        m_titleName->setText(QString::fromStdString(chn.name));
        // A changed value runs through slotSetSpeed. With the slider at 5 and a stored speed of 7,
        // PtzSetSpeed is called with 7; with a stored speed of 5, nothing is sent. m_chnId is
        // already the new channel at this point.
        m_sldSpeed->setValue(chn.ptzSpeed);
    }
    Refresh3DButtons();
    RefreshAfterBind();
    ResetSwitches();
}

// Takes the state from the pane itself and not from the last click. If the query fails, the error
// is shown and the two buttons stay as they were.
void VideoPtzFixed::Refresh3DButtons()
{
    if (m_chnId == -1)
        return;
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    slotSet3DState(status == VIDEO_AREA_3D_POSITION);
}

// Swaps the two buttons only. The pane's area status is changed elsewhere, so this can also be
// called to mirror a change that has already happened.
void VideoPtzFixed::slotSet3DState(bool on)
{
    SetVisible({"btn3D"}, !on);
    SetVisible({"btn3DOff"}, on);
}

// Reached from the slider, from its two step buttons and from a bind that moves the slider. Before
// the first bind the value stays local.
void VideoPtzFixed::slotSetSpeed(int value)
{
    if (m_chnId == -1)
        return;
    if (const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_chnId, value))
        ShowError(rc);
}

void VideoPtzFixed::slotBtnShowPtzClicked()
{
    setFixedHeight(kExpandedHeight);
    m_framePtz2->show();
    m_widgetHide->show();
    m_widgetShow->hide();
}

void VideoPtzFixed::slotBtnHidePtzClicked()
{
    setFixedHeight(kCollapsedHeight);
    m_framePtz2->hide();
    m_widgetHide->hide();
    m_widgetShow->show();
}

void VideoPtzFixed::slotBtnPtzMode()
{
    // Collapsed before the signal goes out, so receivers find the panel at its small height and it
    // is collapsed when shown again.
    slotBtnHidePtzClicked();
    emit sigSwitchPtzMode(true);
}

// The event's content is not used; it only prompts a fresh status query. Events on the preset tab
// are dropped, which loses nothing because opening the patrol tab queries the status itself.
void VideoPtzFixed::OnReportEvent(const CEventBean&)
{
    if (!m_patrolTab.load())
        return;
    // Makes UpdateCruiseStatus take its event path, which ends without a message when the query
    // fails.
    m_stateEvent = true;
    emit report_event();
}

// ---------------------------------------------------------------------------
// Presets and patrols.

void VideoPtzFixed::RefreshAfterBind()
{
    if (m_chnId == -1) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(m_chnId));
        return;
    }
    // Cleared before the lists are read again. OnGetPatrolList selects the remembered text anew,
    // and a route of the previous camera with the same number and name would otherwise come up
    // selected.
    m_cbxPreset->setCurrentIndex(-1);
    m_cbxPatrol->setCurrentIndex(-1);
    if (m_patrolTab) {
        // The list comes before the status, because UpdateCruiseStatus looks up the running route
        // in m_cruiseList. The flag is cleared in between so that this direct call reports its
        // errors.
        OnGetPatrolList();
        m_stateEvent = false;
        UpdateCruiseStatus();
    } else {
        // No patrol status is read on this path, so a record lock left in place has to be lifted
        // here.
        SetRecordLock(false);
        slotBtnPresetClicked();
    }
}

// Changes the tab flag and the visible widgets only. The presets are read when the combo box emits
// showPresetList. The constructor and RefreshAfterBind use it as well, to put the panel into its
// preset state.
void VideoPtzFixed::slotBtnPresetClicked()
{
    m_patrolTab = false;
    SetVisible(
        {"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "btnPresetOff", "btnPatrol"},
        true);
    SetVisible({"cbxPatrol", "btnStartPatrol", "stopBtn", "btnRec", "stopRecordBtn", "btnAddPatrol",
                "btnDelPatrol", "btnPatrolEdit", "btnPlan", "btnPreset", "btnPatrolOff"},
               false);
}

// First shows the idle layout, with start and record visible and both stop buttons hidden. The
// status query at the end corrects this if a patrol or a recording is under way.
void VideoPtzFixed::slotBtnPatrolClicked()
{
    m_patrolTab = true;
    SetVisible({"cbxPatrol", "btnStartPatrol", "btnRec", "btnAddPatrol", "btnDelPatrol",
                "btnPatrolEdit", "btnPatrolOff", "btnPreset"},
               true);
    SetVisible({"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "stopBtn",
                "stopRecordBtn", "btnPlan", "btnPatrol", "btnPresetOff"},
               false);
    m_stateEvent = false;
    OnGetPatrolList();
    UpdateCruiseStatus();
}

void VideoPtzFixed::OnGetPresetList()
{
    // The selection is restored by its full text, number and name together. A preset that was
    // deleted or renamed meanwhile is not found, findText gives -1 and the box shows no selection.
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

void VideoPtzFixed::slotGotoPreset()
{
    const int index = m_cbxPreset->currentIndex();
    if (index < 0) {
        Notice(1, tr("Please select a preset."));
        return;
    }
    const int number = m_cbxPreset->itemData(index).toInt();
    if (const int rc = CServiceManager::GetInstance()->PtzGotoPreset(m_chnId, number))
        ShowError(rc);
}

void VideoPtzFixed::slotAddPreset()
{
    AddPresetOver(this);
}

// The parent is a parameter because the route editor also adds presets, and the dialog then has to
// open over the editor instead of the panel.
void VideoPtzFixed::AddPresetOver(QWidget* parent)
{
    LiveAddPreset dlg(parent);
    dlg.SetChannel(m_chnId);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CResourceBean preset;
    dlg.GetPresetInfo(preset);
    if (const int rc = CServiceManager::GetInstance()->PtzSetPreset(m_chnId, preset)) {
        // The list keeps what the camera has.
        ShowError(rc);
        return;
    }
    const int number = static_cast<int>(preset.id);
    // The box now holds just the new preset, selected, so that it can be used at once. The full
    // list returns with the next showPresetList.
    m_cbxPreset->clear();
    m_cbxPreset->addItem(PtzRecords::ItemText(number, QString::fromStdString(preset.name)), number);
    m_cbxPreset->setCurrentIndex(0);
}

void VideoPtzFixed::slotDelPreset()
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
    // Drops the selection so that a second click cannot address the deleted number; the list
    // itself is read again on the next showPresetList.
    m_cbxPreset->setCurrentIndex(-1);
}

// Reloads m_cruiseList and the combo box together. Both are emptied before the query, so a failed
// read leaves no routes behind rather than outdated ones.
void VideoPtzFixed::OnGetPatrolList()
{
    const QString remembered = m_cbxPatrol->currentText();
    m_cruiseList.clear();
    m_cbxPatrol->clear();
    // Resets the controls to their idle state. UpdateCruiseStatus has to disable them after this
    // call, not before it, when a patrol is running.
    SetEnabled({"cbxPatrol", "btnDelPatrol", "btnStartPatrol", "btnStop", "stopRecordBtn",
                "btnAddPatrol", "btnPatrolEdit"},
               true);
    SetEnabled({"btnRec"}, m_trackAllowed);
    std::list<CCruiseBean> routes;
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_chnId, routes)) {
        ShowError(rc);
        return;
    }
    m_cruiseList = routes;
    for (const CCruiseBean& r : routes) {
        const QString text = r.id == 0 ? PtzRecords::ItemText(0, tr("Recorded Patrol"))
                                       : PtzRecords::ItemText(r.id, QString::fromStdString(r.name));
        auto* item = new QStandardItem(text);
        // SelectPatrol and slotDelPatrol find a route by this id, so it must agree with the number
        // in the text that ReadSelectedPatrol parses.
        item->setData(r.id, Qt::UserRole);
        item->setData(text, Qt::ToolTipRole);
        m_patrolModel->appendRow(item);
    }
    m_cbxPatrol->setCurrentIndex(
        m_cbxPatrol->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Parses the shown text into the current id and name. "3[Gate]" splits at the bracket into "3" and
// "Gate]", which gives id 3 and name "Gate". An empty text, or one that does not split into
// exactly two parts, leaves id -1 and an empty name.
void VideoPtzFixed::ReadSelectedPatrol()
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
    SetEnabled({"btnPatrolEdit", "btnDelPatrol"}, m_curCruiseId != 0);
}

// An id that is not in the list gives index -1 and so clears the selection. Neither case emits
// activated, so m_curCruiseId stays as it is.
void VideoPtzFixed::SelectPatrol(int number)
{
    m_cbxPatrol->setCurrentIndex(m_cbxPatrol->findData(number));
}

void VideoPtzFixed::slotStartPatrol()
{
    ReadSelectedPatrol();
    // The name is tested and not the id, because id 0 is a valid choice: the recorded patrol.
    if (m_curCruiseName.isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    // The recorded track is replayed by a call of its own; numbered routes start by their id.
    const int rc = m_curCruiseId == 0 ? svc->PtzRecordCruiseTrackStart(m_chnId, m_trackBean)
                                      : svc->PtzStartCruise(m_chnId, m_curCruiseId);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    m_startedHere = true;
    // Kept apart from m_curCruiseId, which follows the selection, so that a later stop still
    // addresses the route that runs.
    m_runningCruiseId = m_curCruiseId;
    SetVisible({"btnStartPatrol"}, false);
    SetVisible({"stopBtn"}, true);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
}

void VideoPtzFixed::slotStopPatrol()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The recorded patrol is stopped by its own call. This branch leaves the buttons alone;
    // UpdateCruiseStatus restores them once it reads that nothing is running.
    if (m_curCruiseId == 0) {
        if (const int rc = svc->PtzRecordCruiseTrackStop(m_chnId, m_trackBean))
            ShowError(rc);
        return;
    }
    if (const int rc = svc->PtzStopCruise(m_chnId, m_runningCruiseId)) {
        ShowError(rc);
        return;
    }
    if (!m_startedHere)
        m_cbxPatrol->setCurrentIndex(-1);
    m_startedHere = false;
    SelectPatrol(m_runningCruiseId);
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAllowed);
}

void VideoPtzFixed::slotDelPatrol()
{
    if (m_cbxPatrol->currentText().isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // The number comes from the selected item itself, so it fits the text on show even if
    // ReadSelectedPatrol has not run since the selection changed.
    const int number = m_cbxPatrol->currentData(Qt::UserRole).toInt();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = number == 0 ? svc->PtzRecordCruiseTrackDel(m_chnId, m_trackBean)
                               : svc->PtzDelCruise(m_chnId, number);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    m_cbxPatrol->setCurrentIndex(-1);
}

void VideoPtzFixed::slotAddPatrol()
{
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
    // Asks the next idle status to reload the list, so that a new route appears. Closing the
    // editor withdraws the request.
    m_refreshPending = true;
    OpenRouteEditor(QString());
}

void VideoPtzFixed::slotEditPatrol()
{
    const QString text = m_cbxPatrol->currentText();
    if (text.isEmpty()) {
        Notice(0, tr("Please select a valid patrol route."));
        return;
    }
    OpenRouteEditor(text);
}

// Opens the editor for a new route when the text is empty, or for the named route otherwise. Only
// one editor exists at a time; while m_routeDlg is set, a further call returns at once.
void VideoPtzFixed::OpenRouteEditor(const QString& routeText)
{
    if (m_routeDlg)
        return;
    m_routeDlg = new LivePatrolRoute(nullptr);
    LivePatrolRoute* dlg = m_routeDlg;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Direct, so the list has been reloaded by the time the editor's emit returns.
    connect(dlg, &LivePatrolRoute::getPatrolList, this, &VideoPtzFixed::OnGetPatrolList,
            Qt::DirectConnection);
    // The editor emits this signal itself, so it is freed by deleteLater once control is back in
    // the event loop. Clearing the pointer lets the next call open a new editor and keeps the
    // destructor from deleting this one twice.
    connect(dlg, &LivePatrolRoute::closeDlg, this, [this] {
        if (m_routeDlg) {
            m_routeDlg->deleteLater();
            m_routeDlg = nullptr;
        }
        m_refreshPending = false;
    });
    connect(
        dlg, &LivePatrolRoute::newPreset, this, [this](QWidget* parent) { AddPresetOver(parent); },
        Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::prePresetId, this, [this, svc](int number, bool valid) {
        if (!valid) {
            Notice(1, tr("Please select a preset."));
            return;
        }
        if (const int rc = svc->PtzGotoPreset(m_chnId, number))
            ShowError(rc);
    });
    connect(
        dlg, &LivePatrolRoute::lStartCruiseId, this,
        [this, svc](int number) {
            if (const int rc = svc->PtzStartCruise(m_chnId, number)) {
                ShowError(rc);
                return;
            }
            // Remembered so that the panel's own stop button addresses the route the editor
            // started. The buttons follow with the next status update.
            m_runningCruiseId = number;
        },
        Qt::DirectConnection);
    connect(
        dlg, &LivePatrolRoute::lStopCruiseId, this,
        [this, svc](int number, bool) {
            if (const int rc = svc->PtzStopCruise(m_chnId, number))
                ShowError(rc);
            m_cbxPatrol->setCurrentIndex(-1);
        },
        Qt::DirectConnection);
    connect(
        dlg, &LivePatrolRoute::lDelCruiseId, this,
        [this, svc](int number) {
            if (const int rc = svc->PtzDelCruise(m_chnId, number))
                ShowError(rc);
        },
        Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtzFixed::SelectPatrol);
    // UpdateCruiseStatus emits this when it finds no patrol running while the editor is open. Qt
    // drops the connection when the editor is destroyed.
    connect(this, &VideoPtzFixed::sigStopPreview, dlg, &LivePatrolRoute::OnStopPreview);
    dlg->chnId = m_chnId;
    if (!routeText.isEmpty()) {
        dlg->routeText = routeText;
        dlg->isEdit = 1;
    }
    dlg->InitData();
    dlg->show();
    dlg->PlayVideo();
}

// Disables what must not be used during a recording. Direction, zoom and speed controls are left
// out, since the operator steers the track with them, and so are the record buttons, or the
// recording could not be ended. Unlocking enables the whole list, so a button that is off for
// another reason has to be disabled again afterwards.
void VideoPtzFixed::SetRecordLock(bool lock)
{
    SetEnabled({"btnStartPatrol", "btnDelPatrol",  "btnPlan",       "btnStop",       "cbxPatrol",
                "btnAddPatrol",   "btnPatrolEdit", "btnLightOn_2",  "btnLightOff_2", "btnIROn_2",
                "btnIROff_2",     "btnWiperOn_2",  "btnWiperOff_2", "btnHeatOn_2",   "btnHeatOff_2",
                "btnSnowOn_2",    "btnSnowOff_2",  "btn3D",         "btn3DOff",      "btnFocus",
                "btnFocusPlus",   "btnFocusSub",   "btnPreset",     "btnGotoPreset", "btnAddPreset",
                "btnDelPreset",   "btnWatch"},
               !lock);
}

void VideoPtzFixed::slotRecord()
{
    m_curCruiseId = 0;
    m_curCruiseName = QStringLiteral("Recorded Patrol");
    const QString text = PtzRecords::ItemText(0, tr("Recorded Patrol"));
    auto* item = new QStandardItem(text);
    item->setData(0, Qt::UserRole);
    item->setData(text, Qt::ToolTipRole);
    // The entry has to exist before SelectPatrol(0), which could not find id 0 on a camera without
    // a recorded patrol.
    m_patrolModel->appendRow(item);
    SelectPatrol(0);
    ReadSelectedPatrol();
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(m_chnId,
                                                                               m_trackBean)) {
        ShowError(rc);
        return;
    }
    // Reached only when the camera accepted the recording; after a failure the controls stay
    // usable and btnRec stays visible.
    SetRecordLock(true);
    SetVisible({"btnRec"}, false);
    SetVisible({"stopRecordBtn"}, true);
}

// If the stop fails, the lock and the stop button stay, so the operator can try again.
void VideoPtzFixed::slotStopRecord()
{
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRecStop(m_chnId,
                                                                                   m_trackBean)) {
        ShowError(rc);
        return;
    }
    Notice(1, tr("Patrol route recorded successfully."));
    SetRecordLock(false);
    SetVisible({"btnRec"}, true);
    SetVisible({"stopRecordBtn"}, false);
    m_curCruiseId = 0;
    m_curCruiseName = QStringLiteral("Recorded Patrol");
    SelectPatrol(0);
    // Must follow the unlock above, which enabled edit and delete. Reading id 0 from the selection
    // disables both again for the recorded patrol.
    ReadSelectedPatrol();
}

// Brings the patrol controls in line with the status, which has three cases: a patrol runs, a
// recording runs, or the camera is idle. It is called directly after a bind or a tab change, and
// through the queued signal after an event.
void VideoPtzFixed::UpdateCruiseStatus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseStatus status;
    if (m_stateEvent) {
        if (svc->UpdateCruiseStatus(m_chnId, status) != 0)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_chnId, status)) {
        ShowError(rc);
        return;
    }
    // The result points into m_cruiseList and is invalid once OnGetPatrolList reloads that list,
    // so the lookup is repeated further down instead of being kept.
    const auto known = [this](int id) -> const CCruiseBean* {
        for (const CCruiseBean& r : m_cruiseList) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    };
    // With routes 1 and 2 loaded and status id 7, the list is out of date and is read again. This
    // comes before the running case because the reload enables the buttons which that case then
    // disables.
    if (status.cruiseId > 0 && !known(status.cruiseId)) {
        OnGetPatrolList();
        m_refreshPending = true;
    }
    if (status.running) {
        SetVisible({"btnStartPatrol"}, false);
        SetVisible({"stopBtn"}, true);
        SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
        // The recorded patrol is matched by its id alone, without a lookup in m_cruiseList.
        if (status.cruiseId == 0) {
            m_curCruiseId = 0;
            m_curCruiseName = QStringLiteral("Recorded Patrol");
            SelectPatrol(0);
        } else if (const CCruiseBean* r = known(status.cruiseId)) {
            m_curCruiseId = r->id;
            m_curCruiseName = QString::fromStdString(r->name);
            SelectPatrol(r->id);
        }
        // Stored even when the route is still not in the list, so that slotStopPatrol addresses
        // the patrol the status reported.
        m_runningCruiseId = status.cruiseId;
        return;
    }
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAllowed);
    if (m_routeDlg)
        emit sigStopPreview(status.cruiseId);
    if (m_refreshPending) {
        // Without a selection OnGetPatrolList has no text to restore, so the reloaded list starts
        // with nothing selected.
        m_cbxPatrol->setCurrentIndex(-1);
        m_refreshPending = false;
        OnGetPatrolList();
    }
    // Checked only when no patrol runs, since the running case has already returned. This puts the
    // panel into its recording layout even when slotRecord was not what started the recording.
    if (status.recording) {
        SetRecordLock(true);
        SetVisible({"btnRec"}, false);
        SetVisible({"stopRecordBtn"}, true);
        m_curCruiseId = 0;
        m_curCruiseName = QStringLiteral("Recorded Patrol");
        SelectPatrol(0);
    } else {
        // The unlock also enables edit and delete, so the selection is read afterwards to disable
        // them again for the recorded patrol.
        SetRecordLock(false);
        SetVisible({"btnRec"}, true);
        SetVisible({"stopRecordBtn"}, false);
        ReadSelectedPatrol();
        if (m_curCruiseId == 0)
            SetEnabled({"btnPatrolEdit"}, false);
    }
}
