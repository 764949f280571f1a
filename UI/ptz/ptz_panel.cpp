/*
 * Drives the PTZ controls for one bound channel. slotSetInfo stores the channel and pane, and the
 * later slots act on that binding through CServiceManager. Preset calls go through Request to a
 * worker and are answered later, whereas patrol, speed and 3D calls run on the calling thread. A
 * patrol event reaches UpdateCruiseStatus through a queued signal, and that method brings the
 * buttons and the selection in line with the camera's state. AdoptForm has to run before a pane is
 * bound, since the other methods use the pointers and the name map it fills.
 */
#include "ptz/ptz_panel.h"

#include "common/client_log.h"
#include "common/superseding_worker.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "ptz/live_add_preset.h"
#include "ptz/patrol_route_editor.h"
#include "ptz/ptz_combos.h"
#include "ptz/ptz_records.h"
#include "skin/txt_err_code.h"
#include "widgets/slider_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// The panels steer a channel whose record carries this ability bit and the
// PTZ flag.
constexpr unsigned int kPtzControlAbility = 8;

// The style names the skins give the panels' widgets, by form name; the
// mode button's name is the panel's own.
const char* const kStyleNames[][2] = {
    {"btnClose", "CloseBtn4"},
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

// The recorded patrol's name on the device; not translated.
const QString kRecordedPatrol = QStringLiteral("Recorded Patrol");

} // namespace

PtzPanel::PtzPanel(QWidget* parent, const char* logSource, const char* deleteQuestion)
    : QWidget(parent)
    , m_logSource(logSource)
    , m_deleteQuestion(deleteQuestion)
{
    m_requests = new SupersedingWorker(QStringLiteral("ptz-panel"), this);
    // The bean stands for the one recorded patrol, number 0, and goes along with each track call:
    // record, finish, play, stop and delete.
    m_trackBean.trackNo = 0;
    m_trackBean.name = kRecordedPatrol.toStdString();
    // Queued, so that UpdateCruiseStatus runs from the panel's own event loop, whatever thread
    // OnReportEvent emits the signal on. The connection is made before Attach, so the first event
    // already finds its receiver.
    connect(this, &PtzPanel::report_event, this, &PtzPanel::UpdateCruiseStatus,
            Qt::QueuedConnection);
    m_events.Attach({EVENT_GROUP_PTZ_CRUISE});
}

PtzPanel::~PtzPanel()
{
    // Events are cut off first, so that none arrives while the panel is being torn down. The route
    // editor gets no parent from this class and is therefore deleted by hand; after
    // CloseRouteEditor the pointer is null and the delete does nothing.
    m_events.Detach();
    delete m_routeDlg;
}

// Runs in a fixed order: the map takes the form's names, the signals are connected, and then the
// objects are renamed for the skins. Filling the map after the renaming would lose the form's
// names, which Named(), SetVisible() and SetEnabled() look up.
void PtzPanel::AdoptForm(QLabel* title, SliderDisplay* speed, QPushButton* speedDown,
                         QPushButton* speedUp, PresetComboBoxInPtz* presets,
                         PatrolComboBoxInPtz* patrols, const char* modeStyle)
{
    m_titleName = title;
    m_sldSpeed = speed;
    m_cbxPreset = presets;
    m_cbxPatrol = patrols;
    // Keyed by the form's names, which the skins' names replace below.
    for (QPushButton* b : findChildren<QPushButton*>())
        m_named.insert(b->objectName(), b);
    m_named.insert(QStringLiteral("cbxPreset"), m_cbxPreset);
    m_named.insert(QStringLiteral("cbxPatrol"), m_cbxPatrol);
    // Set before valueChanged is connected, so this start value is not sent on as a speed command.
    m_sldSpeed->setValue(5);

    // The panel keeps its own model for the patrol list, because rows are appended to it directly,
    // with the number under UserRole and the text as tool tip.
    m_patrolModel = new QStandardItemModel(this);
    m_cbxPatrol->setModel(m_patrolModel);
    for (QComboBox* c :
         {static_cast<QComboBox*>(m_cbxPreset), static_cast<QComboBox*>(m_cbxPatrol)}) {
        // The view is given explicitly so that its scroll bar can carry a name the style sheets
        // select; the combo box takes ownership of it.
        auto* view = new QListView(this);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        c->setView(view);
    }

    // Reacts to changes made in code too: OnSetInfoTimeOut and the two speed buttons reach the
    // camera through this one connection.
    connect(m_sldSpeed, &QSlider::valueChanged, this, &PtzPanel::slotSetSpeed);
    // The speed buttons step the slider.
    connect(speedDown, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() - 1); });
    // The slider clamps to its range, so a press at the end changes nothing and sends nothing.
    connect(speedUp, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() + 1); });
    const std::pair<const char*, void (PtzPanel::*)()> clicks[] = {
        {"btnPreset", &PtzPanel::slotBtnPresetClicked},
        {"btnPatrol", &PtzPanel::slotBtnPatrolClicked},
        {"btnGotoPreset", &PtzPanel::slotGotoPreset},
        {"btnAddPreset", &PtzPanel::slotAddPreset},
        {"btnDelPreset", &PtzPanel::slotDelPreset},
        {"btnStartPatrol", &PtzPanel::slotStartPatrol},
        {"stopBtn", &PtzPanel::slotStopPatrol},
        {"btnDelPatrol", &PtzPanel::slotDelPatrol},
        {"btnAddPatrol", &PtzPanel::slotAddPatrol},
        {"btnPatrolEdit", &PtzPanel::slotEditPatrol},
        {"btnRec", &PtzPanel::slotRecord},
        {"stopRecordBtn", &PtzPanel::slotStopRecord},
    };
    // Looks the buttons up in the map, so this loop does not depend on the object names that are
    // replaced further down.
    for (const auto& c : clicks)
        connect(Button(QString::fromLatin1(c.first)), &QPushButton::clicked, this, c.second);
    connect(m_cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &PtzPanel::OnGetPresetList);
    connect(m_cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &PtzPanel::OnGetPatrolList);
    // The activated signal comes from a choice by the user and not from setCurrentIndex(). Code
    // that selects a patrol itself has to set m_curCruiseId and m_curCruiseName, or call
    // ReadSelectedPatrol().
    connect(m_cbxPatrol, qOverload<int>(&QComboBox::activated), this,
            [this](int) { ReadSelectedPatrol(); });

    // From here on the widgets carry the names the skins' style sheets
    // select; the map keeps the form's.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    setAttribute(Qt::WA_StyledBackground, true);
    m_cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    m_cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    // A name the form does not have is passed over, so one table can serve forms with different
    // buttons.
    for (const auto& pair : kStyleNames) {
        if (QWidget* w = m_named.value(QString::fromLatin1(pair[0])))
            w->setObjectName(QString::fromLatin1(pair[1]));
    }
    if (QWidget* mode = m_named.value(QStringLiteral("btnPtzMode")))
        mode->setObjectName(QString::fromLatin1(modeStyle));

    // Both lookups are used without a null test, so each form must have btn3DOff and btnPlan.
    Named(QStringLiteral("btn3DOff"))->hide();
    // Patrol plans are not offered on the panels.
    Named(QStringLiteral("btnPlan"))->hide();
    ResetSwitches();
    slotBtnPresetClicked();
}

bool PtzPanel::RequestsPending() const
{
    return m_requests->IsBusy();
}

// The channel is fixed when the request is posted and handed to `request`, which runs on the
// worker and must touch neither widgets nor m_chnId. `then` may be empty.
void PtzPanel::Request(const std::function<int(CHN_ID chn)>& request,
                       const std::function<void(int rc)>& then)
{
    const CHN_ID chn = m_chnId;
    m_requests->Post([this, chn, request, then]() -> std::function<void()> {
        const int rc = request(chn);
        // Compares the two channels when the answer arrives. If the request went out for channel 3
        // and the panel now shows 4, `then` is not called, so an error code from channel 3 is not
        // shown either.
        return [this, chn, rc, then] {
            // Bound to another camera meanwhile: the answer is not its.
            if (chn == m_chnId && then)
                then(rc);
        };
    });
}

// Gives null for a name that is not in the map, since value() returns a default pointer.
QWidget* PtzPanel::Named(const QString& name) const
{
    return m_named.value(name);
}

// Also null when the name belongs to something other than a push button, such as "cbxPreset".
QPushButton* PtzPanel::Button(const QString& name) const
{
    return qobject_cast<QPushButton*>(m_named.value(name));
}

QString PtzPanel::ShownTitle() const
{
    return m_titleName->text();
}

// metaObject() is virtual, so the class name is that of the derived panel even when the call
// stands in this base class. A text with no translation there comes back as its source.
QString PtzPanel::Text(const char* source) const
{
    // Each panel keeps the translations of its own class.
    return QCoreApplication::translate(metaObject()->className(), source);
}

void PtzPanel::ShowError(int code)
{
    Notice(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void PtzPanel::Notice(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, QString(), -1));
}

// Names the form lacks are skipped without a word, so a misspelt name shows up as a button that
// does not react to the call.
void PtzPanel::SetVisible(std::initializer_list<const char*> names, bool visible)
{
    for (const char* n : names) {
        if (QWidget* w = Named(QString::fromLatin1(n)))
            w->setVisible(visible);
    }
}

void PtzPanel::SetEnabled(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* n : names) {
        if (QWidget* w = Named(QString::fromLatin1(n)))
            w->setEnabled(enabled);
    }
}

// Puts the switches into their off look without sending anything to the camera. The button named
// btnLightOn_2 carries the style LightOff, so showing it means that the light is shown as off.
void PtzPanel::ResetSwitches()
{
    SetVisible({"btnLightOn_2", "btnWiperOn_2", "btnIROn_2", "btnHeatOn_2", "btnSnowOn_2"}, true);
    SetVisible({"btnLightOff_2", "btnWiperOff_2", "btnIROff_2", "btnHeatOff_2", "btnSnowOff_2"},
               false);
}

void PtzPanel::slotSetInfo(const QString& title, CHN_ID channel, int pane, N_HWND handle)
{
    // A negative channel is turned away here, so m_chnId is -1 just until the first successful
    // binding.
    if (channel < 0) {
        UiLog(3, m_logSource, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(channel));
        return;
    }
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(channel, chn);
    // Both conditions must hold. With the flag set, an ability of 12 passes (12 & 8 = 8), while 4
    // is refused (4 & 8 = 0).
    if (chn.ptzFlag == 0 || (chn.ability & kPtzControlAbility) == 0) {
        // Runs before the new handle is stored, so it is the pane bound until now that leaves 3D
        // positioning.
        Leave3D();
        hide();
        // Said rather than a panel whose presses reach nothing.
        Notice(1, Text(QT_TR_NOOP("This camera has no PTZ control.")));
        return;
    }
    // The host's title is shown first and stays if the channel's record cannot be read; otherwise
    // OnSetInfoTimeOut replaces it with the camera's name.
    m_hostTitle = title;
    m_titleName->setText(title);
    m_chnId = channel;
    m_paneIndex = pane;
    m_hWnd = handle;
    // Must be set before the refresh below, which uses it to decide whether recording is enabled.
    m_trackAllowed = chn.trackAbility != 0;
    OnSetInfoTimeOut();
}

// Fills the panel from the stored binding: name, speed, 3D state, the current tab and the
// switches. Without a channel it just clears the title.
void PtzPanel::OnSetInfoTimeOut()
{
    if (m_chnId == -1) {
        m_titleName->clear();
        return;
    }
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_chnId, chn) == 0) {
        // Names are UTF-8 throughout the library.
        m_titleName->setText(QString::fromStdString(chn.name));
        // A different speed makes the slider send it back to the camera.
        m_sldSpeed->setValue(chn.ptzSpeed);
    }
    Read3D();
    RefreshPresetPatrol();
    ResetSwitches();
}

// When the state cannot be read, the error is shown and the 3D display stays as it was. A state
// other than VIDEO_AREA_3D_POSITION counts as off.
void PtzPanel::Read3D()
{
    if (m_chnId == -1)
        return;
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    Show3D(status == VIDEO_AREA_3D_POSITION);
}

void PtzPanel::Leave3D()
{
    if (!m_hWnd)
        return; // never bound: no pane to switch back
    CServiceManager* svc = CServiceManager::GetInstance();
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    if (const int rc = svc->AvGetVideoAreaStatus(m_hWnd, status)) {
        ShowError(rc);
        return;
    }
    // A pane in another state is left alone, so hiding the panel does not undo a mode that is not
    // 3D positioning.
    if (status != VIDEO_AREA_3D_POSITION)
        return;
    svc->AvSetVideoAreaStatus(m_hWnd, VIDEO_AREA_NORMAL);
    Show3D(false);
}

void PtzPanel::slotSetSpeed(int value)
{
    // The slider can be moved before a pane is bound; there is no camera to tell then.
    if (m_chnId == -1)
        return;
    if (const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_chnId, value))
        ShowError(rc);
}

// The event's content is not used: it merely starts a fresh read of the patrol state. On the
// preset tab it is dropped, since opening the patrol tab reads the state anyway.
void PtzPanel::OnReportEvent(const CEventBean&)
{
    if (curTab.load() != 1)
        return;
    // Set before the emit, so that the queued UpdateCruiseStatus finds it.
    eventRefresh = 1;
    emit report_event();
}

// ---------------------------------------------------------------------------
// Presets and patrols.

void PtzPanel::RefreshPresetPatrol()
{
    // Clearing the selections first keeps the previous camera's choice from coming back. The
    // refills look for the remembered text, which is now empty and matches no item.
    m_cbxPreset->setCurrentIndex(-1);
    m_cbxPatrol->setCurrentIndex(-1);
    if (curTab == 1) {
        // The routes are read before the state, because UpdateCruiseStatus looks the running
        // patrol up in m_cruiseList. Resetting eventRefresh in between makes a failed read show
        // its error, as this refresh did not come from an event.
        OnGetPatrolList();
        eventRefresh = 0;
        UpdateCruiseStatus();
    } else {
        // Lifts a lock that a recording on the previous camera may have left. On the patrol tab
        // ShowRecording does this.
        SetRecordLock(false);
        slotBtnPresetClicked();
    }
}

void PtzPanel::slotBtnPresetClicked()
{
    // From here on OnReportEvent drops patrol events. The presets are not read on this switch but
    // when their list is opened.
    curTab = 0;
    SetVisible(
        {"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "btnPresetOff", "btnPatrol"},
        true);
    SetVisible({"cbxPatrol", "btnStartPatrol", "stopBtn", "btnRec", "stopRecordBtn", "btnAddPatrol",
                "btnDelPatrol", "btnPatrolEdit", "btnPlan", "btnPreset", "btnPatrolOff"},
               false);
}

// Shows the patrol controls in their idle form, with Start and Record visible; UpdateCruiseStatus
// then swaps in the stop buttons if a patrol or a recording is running.
void PtzPanel::slotBtnPatrolClicked()
{
    curTab = 1;
    SetVisible({"cbxPatrol", "btnStartPatrol", "btnRec", "btnAddPatrol", "btnDelPatrol",
                "btnPatrolEdit", "btnPatrolOff", "btnPreset"},
               true);
    SetVisible({"cbxPreset", "btnAddPreset", "btnGotoPreset", "btnDelPreset", "stopBtn",
                "stopRecordBtn", "btnPlan", "btnPatrol", "btnPresetOff"},
               false);
    // The list has to come before the state here too, as in RefreshPresetPatrol.
    eventRefresh = 0;
    OnGetPatrolList();
    UpdateCruiseStatus();
}

void PtzPanel::OnGetPresetList()
{
    const CHN_ID chn = m_chnId;
    // Shared by both lambdas, so the list outlives this call: the worker fills it, and the GUI
    // thread reads it once the request has finished.
    auto presets = std::make_shared<std::list<CResourceBean>>();
    Request([presets](
                CHN_ID c) { return CServiceManager::GetInstance()->PtzGetPresetList(c, *presets); },
            [this, chn, presets](int rc) { ListPresets(chn, rc, *presets); });
}

void PtzPanel::ListPresets(CHN_ID chn, int rc, const std::list<CResourceBean>& presets)
{
    if (chn != m_chnId)
        return;
    // The text holds number and name, so a preset that was renamed in the meantime is no longer
    // found and the list ends up with no selection.
    const QString remembered = m_cbxPreset->currentText();
    m_cbxPreset->clear();
    // No return after the error: the list still goes through to ListReady(), which clears the
    // waiting request for the pop-up and opens it, even if it has no entries.
    if (rc)
        ShowError(rc);
    for (const CResourceBean& p : presets)
        m_cbxPreset->addItem(
            PtzRecords::ItemText(static_cast<int>(p.id), QString::fromStdString(p.name)),
            static_cast<int>(p.id));
    m_cbxPreset->setCurrentIndex(
        m_cbxPreset->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_cbxPreset->ListReady();
}

void PtzPanel::slotGotoPreset()
{
    // Without a selection the index is -1; the number 0 passed then is a filler that GotoPreset
    // ignores, because `valid` is false.
    const int index = m_cbxPreset->currentIndex();
    GotoPreset(index >= 0 ? m_cbxPreset->itemData(index).toInt() : 0, index >= 0);
}

void PtzPanel::GotoPreset(int number, bool valid)
{
    if (!valid) {
        Notice(1, Text(QT_TR_NOOP("Please select a preset.")));
        return;
    }
    Request([number](CHN_ID c) { return CServiceManager::GetInstance()->PtzGotoPreset(c, number); },
            [this](int rc) {
                if (rc)
                    ShowError(rc);
            });
}

void PtzPanel::slotAddPreset()
{
    AddPresetOver(this);
}

// Works in two requests: the first reads the camera's presets for the dialog, the second sets the
// preset the user entered. Both the panel and the route editor come through here, each passing
// itself as the dialog's parent.
void PtzPanel::AddPresetOver(QWidget* parent)
{
    auto presets = std::make_shared<std::list<CResourceBean>>();
    // The parent may be gone by the time the presets arrive, for instance when the route editor
    // was closed; the guarded pointer is then null and no dialog opens.
    const QPointer<QWidget> over(parent);
    // The code of this read is not looked at, so the dialog also opens after a failed read, with
    // whatever the list holds.
    Request([presets](
                CHN_ID c) { return CServiceManager::GetInstance()->PtzGetPresetList(c, *presets); },
            [this, presets, over](int) {
                if (!over)
                    return;
                LiveAddPreset dlg(over);
                dlg.SetChannel(m_chnId, *presets);
                if (dlg.exec() != QDialog::Accepted)
                    return;
                CResourceBean preset;
                dlg.GetPresetInfo(preset);
                Request(
                    [preset](CHN_ID c) {
                        // The captured preset is const inside the lambda and PtzSetPreset needs an
                        // object it can change, so it gets a copy.
                        CResourceBean asked = preset;
                        return CServiceManager::GetInstance()->PtzSetPreset(c, asked);
                    },
                    [this, preset](int rc) {
                        if (rc) {
                            // The list stays as it was: it must not offer a
                            // preset the camera does not have.
                            ShowError(rc);
                            return;
                        }
                        // Leaves the new preset as the single entry, already selected, so Go to
                        // works at once. The full list returns the next time the pop-up is asked
                        // for.
                        m_cbxPreset->clear();
                        const int number = static_cast<int>(preset.id);
                        m_cbxPreset->addItem(
                            PtzRecords::ItemText(number, QString::fromStdString(preset.name)),
                            number);
                        m_cbxPreset->setCurrentIndex(m_cbxPreset->findData(number));
                        // An open route editor listens to this signal, so it is sent after the
                        // camera has accepted the preset and the list shows it.
                        emit preset_added();
                    });
            });
}

void PtzPanel::slotDelPreset()
{
    const int index = m_cbxPreset->currentIndex();
    if (index < 0) {
        Notice(1, Text(QT_TR_NOOP("Please select a preset.")));
        return;
    }
    const int number = m_cbxPreset->itemData(index).toInt();
    Request([number](CHN_ID c) { return CServiceManager::GetInstance()->PtzDelPreset(c, number); },
            [this](int rc) {
                if (rc) {
                    ShowError(rc);
                    return;
                }
                // Takes away the selection but not the entry, so the buttons cannot act on the
                // removed number again. The entry goes when the list is next read.
                m_cbxPreset->setCurrentIndex(-1);
            });
}

void PtzPanel::SetPatrolCtrlEnabled(bool on)
{
    SetEnabled({"cbxPatrol", "btnDelPatrol", "btnPlan", "btnStartPatrol", "btnStop",
                "stopRecordBtn", "btnAddPatrol", "btnPatrolEdit"},
               on);
    // Recording needs more than the others: the channel must also support tracks, as noted when
    // the pane was bound.
    SetEnabled({"btnRec"}, on && m_trackAllowed);
}

QString PtzPanel::RecordedPatrolText() const
{
    return PtzRecords::ItemText(0, Text(QT_TR_NOOP("Recorded Patrol")));
}

void PtzPanel::OnGetPatrolList()
{
    const QString remembered = m_cbxPatrol->currentText();
    // Emptied before the read, so after a failure no routes of an earlier read remain on offer.
    m_cruiseList.clear();
    m_cbxPatrol->clear();
    // Enables the controls without regard to a running patrol. Callers that switch or refresh the
    // tab therefore run UpdateCruiseStatus afterwards, which disables them again where needed.
    SetPatrolCtrlEnabled(true);
    std::list<CCruiseBean> routes;
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_chnId, routes)) {
        ShowError(rc);
        return;
    }
    m_cruiseList = routes;
    for (const CCruiseBean& r : routes) {
        // Number 0 is the recorded patrol and gets the translated label instead of the name stored
        // on the device.
        const QString text = r.id == 0 ? RecordedPatrolText()
                                       : PtzRecords::ItemText(r.id, QString::fromStdString(r.name));
        auto* item = new QStandardItem(text);
        // findData() and currentData() look under UserRole, which is how SelectPatrol and
        // slotDelPatrol get from entry to number.
        item->setData(r.id, Qt::UserRole);
        item->setData(text, Qt::ToolTipRole);
        m_patrolModel->appendRow(item);
    }
    m_cbxPatrol->setCurrentIndex(
        m_cbxPatrol->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PtzPanel::ReadSelectedPatrol()
{
    // Reset first, so that an empty or unreadable text leaves -1 and an empty name, which
    // slotStartPatrol takes as no valid choice.
    m_curCruiseName.clear();
    m_curCruiseId = -1;
    const QString text = m_cbxPatrol->currentText();
    const QStringList parts = text.split(QLatin1Char('['));
    if (text.isEmpty() || parts.size() != 2)
        return;
    // For "3[Gate]" the split gives "3" and "Gate]", hence number 3 and the name "Gate". A text
    // without exactly one '[' does not get this far.
    m_curCruiseId = parts.at(0).toInt();
    m_curCruiseName = parts.at(1).section(QLatin1Char(']'), 0, 0);
    m_cbxPatrol->setToolTip(text);
    // The recorded patrol has no route to edit, so number 0 turns off both Edit and Delete.
    SetEnabled({"btnPatrolEdit", "btnDelPatrol"}, m_curCruiseId != 0);
}

void PtzPanel::SelectPatrol(int number)
{
    // An unknown number gives index -1, which clears the selection. The current number and name
    // are not touched.
    m_cbxPatrol->setCurrentIndex(m_cbxPatrol->findData(number));
}

void PtzPanel::SelectRecordedPatrol()
{
    // Sets number and name directly, so both are right even if the list has no entry 0 to select.
    // The name is the untranslated one, unlike what ReadSelectedPatrol takes from the label.
    m_curCruiseId = 0;
    m_curCruiseName = kRecordedPatrol;
    SelectPatrol(0);
}

void PtzPanel::slotStartPatrol()
{
    ReadSelectedPatrol();
    if (m_curCruiseName.isEmpty()) {
        Notice(0, Text(QT_TR_NOOP("Please select a valid patrol route.")));
        return;
    }
    // Marks a start from the panel's own button. The route editor calls StartPatrol directly and
    // leaves the flag alone, and StopPatrol tells the two apart by it.
    if (StartPatrol(m_curCruiseId))
        m_startedHere = true;
}

bool PtzPanel::StartPatrol(int number)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Number 0 plays the recorded track through its own call; other numbers are routes on the
    // camera.
    const int rc = number == 0 ? svc->PtzRecordCruiseTrackStart(m_chnId, m_trackBean)
                               : svc->PtzStartCruise(m_chnId, number);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    // Kept apart from m_curCruiseId, so that Stop reaches the patrol that is running. The buttons
    // change at once, without waiting for a state event.
    m_runningCruiseId = number;
    SetVisible({"btnStartPatrol"}, false);
    SetVisible({"stopBtn"}, true);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
    return true;
}

void PtzPanel::slotStopPatrol()
{
    if (m_curCruiseId != 0) {
        StopPatrol(m_runningCruiseId, false);
        return;
    }
    // After a successful stop of the recorded patrol nothing is changed here; the buttons follow
    // when UpdateCruiseStatus next reads an idle state.
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackStop(m_chnId,
                                                                                m_trackBean))
        ShowError(rc);
}

void PtzPanel::StopPatrol(int number, bool preview)
{
    if (const int rc = CServiceManager::GetInstance()->PtzStopCruise(m_chnId, number)) {
        ShowError(rc);
        return;
    }
    if (preview || !m_startedHere)
        m_cbxPatrol->setCurrentIndex(-1);
    m_startedHere = false;
    // Comes after the clearing above and overrides it: stopping 4 while 4 is the running patrol
    // leaves 4 selected, whoever started it.
    if (number == m_runningCruiseId)
        SelectPatrol(number);
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAllowed);
}

void PtzPanel::slotDelPatrol()
{
    if (m_cbxPatrol->currentText().isEmpty()) {
        Notice(0, Text(QT_TR_NOOP("Please select a valid patrol route.")));
        return;
    }
    if (MyMessagBox::ShowMessage(1, Text(m_deleteQuestion)) != 1)
        return;
    DeletePatrol(m_cbxPatrol->currentData(Qt::UserRole).toInt());
}

void PtzPanel::DeletePatrol(int number)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = number == 0 ? svc->PtzRecordCruiseTrackDel(m_chnId, m_trackBean)
                               : svc->PtzDelCruise(m_chnId, number);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    // The entry itself stays until the next read, which happens at the latest when the pop-up is
    // opened.
    m_cbxPatrol->setCurrentIndex(-1);
}

void PtzPanel::slotAddPatrol()
{
    std::list<CCruiseBean> routes;
    // Reads the routes anew for the count, as they may have changed on the camera since the list
    // was filled.
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_chnId, routes)) {
        ShowError(rc);
        return;
    }
    m_cruiseList = routes;
    if (int(routes.size()) > PtzRecords::kMaxRoute) {
        Notice(0, Text(QT_TR_NOOP("The patrol route number should not be greater than %1."))
                      .arg(PtzRecords::kMaxRoute));
        return;
    }
    // Makes the next idle state read the list again, so a new route appears; closing the editor
    // withdraws this.
    m_reloadPatrolList = true;
    OpenRouteEditor(QString());
}

void PtzPanel::slotEditPatrol()
{
    const QString text = m_cbxPatrol->currentText();
    if (text.isEmpty()) {
        Notice(0, Text(QT_TR_NOOP("Please select a valid patrol route.")));
        return;
    }
    OpenRouteEditor(text);
}

void PtzPanel::OpenRouteEditor(const QString& routeText)
{
    // One editor at a time: while it is open, Add and Edit do nothing more here.
    if (m_routeDlg)
        return;
    m_routeDlg = PatrolRouteEditor::Make();
    PatrolRouteEditor* dlg = m_routeDlg;
    if (!dlg)
        return;
    // Direct, so the list is already refilled when the editor's emit returns.
    connect(dlg, &PatrolRouteEditor::getPatrolList, this, &PtzPanel::OnGetPatrolList,
            Qt::DirectConnection);
    connect(dlg, &PatrolRouteEditor::closeDlg, this, &PtzPanel::CloseRouteEditor);
    connect(dlg, &PatrolRouteEditor::newPreset, this, &PtzPanel::AddPresetOver,
            Qt::DirectConnection);
    connect(this, &PtzPanel::preset_added, dlg, &PatrolRouteEditor::OnPresetAdded);
    connect(dlg, &PatrolRouteEditor::prePresetId, this, &PtzPanel::GotoPreset);
    connect(
        dlg, &PatrolRouteEditor::lStartCruiseId, this, [this](int number) { StartPatrol(number); },
        Qt::DirectConnection);
    connect(dlg, &PatrolRouteEditor::lStopCruiseId, this, &PtzPanel::StopPatrol,
            Qt::DirectConnection);
    connect(dlg, &PatrolRouteEditor::lDelCruiseId, this, &PtzPanel::DeletePatrol,
            Qt::DirectConnection);
    connect(dlg, &PatrolRouteEditor::sendCruiseInfo, this, &PtzPanel::SelectPatrol);
    connect(this, &PtzPanel::stopPreview, dlg, qOverload<int>(&PatrolRouteEditor::OnStopPreview));
    // The channel, and for an edit the route text and the flag, are set before InitData() runs. An
    // empty text means a new route and leaves both edit fields as Make() set them.
    dlg->chnId = m_chnId;
    if (!routeText.isEmpty()) {
        dlg->routeText = routeText;
        dlg->isEdit = 1;
    }
    dlg->InitData();
    dlg->show();
    dlg->PlayVideo();
}

void PtzPanel::CloseRouteEditor()
{
    if (m_routeDlg) {
        // Deleted once the handler that asked for it has returned.
        m_routeDlg->deleteLater();
        // Cleared at once, although the object lives a little longer: a new editor can be opened,
        // and the destructor will not delete this one a second time.
        m_routeDlg = nullptr;
    }
    m_reloadPatrolList = false;
}

void PtzPanel::SetRecordLock(bool lock)
{
    // stopRecordBtn is left out, since it is the way to end the recording, and so are the
    // direction and zoom buttons, which keep the camera movable. Locking btnPreset keeps the user
    // on the patrol tab meanwhile.
    SetEnabled({"btnStartPatrol", "btnDelPatrol",  "btnPlan",      "btnStop",       "cbxPatrol",
                "btnAddPatrol",   "btnPatrolEdit", "btnLightOn_2", "btnLightOff_2", "btnWiperOn_2",
                "btnWiperOff_2",  "btnIROn_2",     "btnIROff_2",   "btnHeatOn_2",   "btnHeatOff_2",
                "btnSnowOn_2",    "btnSnowOff_2",  "btn3D",        "btn3DOff",      "btnFocus",
                "btnFocusPlus",   "btnFocusSub",   "btnPreset",    "btnGotoPreset", "btnAddPreset",
                "btnDelPreset",   "btnWatch"},
               !lock);
}

void PtzPanel::ShowRecording(bool recording)
{
    SetRecordLock(recording);
    SetVisible({"btnRec"}, !recording);
    SetVisible({"stopRecordBtn"}, recording);
}

void PtzPanel::slotRecord()
{
    m_curCruiseId = 0;
    m_curCruiseName = kRecordedPatrol;
    const QString text = RecordedPatrolText();
    auto* item = new QStandardItem(text);
    item->setData(0, Qt::UserRole);
    item->setData(text, Qt::ToolTipRole);
    // Listed before the recording starts, so that SelectPatrol(0) has an entry to find.
    m_patrolModel->appendRow(item);
    SelectPatrol(0);
    ReadSelectedPatrol();
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(m_chnId,
                                                                               m_trackBean)) {
        ShowError(rc);
        return;
    }
    // Reached after the camera has accepted the recording, so a refusal leaves the controls
    // unlocked.
    ShowRecording(true);
}

void PtzPanel::slotStopRecord()
{
    if (const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRecStop(m_chnId,
                                                                                   m_trackBean)) {
        ShowError(rc); // still recording: Finish can be tried again
        return;
    }
    Notice(1, Text(QT_TR_NOOP("Patrol route recorded successfully.")));
    // The order matters: lifting the lock enables Edit and Delete, and ReadSelectedPatrol below
    // then turns them off again for number 0.
    ShowRecording(false);
    SelectRecordedPatrol();
    ReadSelectedPatrol();
}

// Reads the patrol state and shows it in one of three forms: running, recording or idle. Apart
// from the tab switch and the refresh, state events lead here, so it also picks up patrols started
// elsewhere.
void PtzPanel::UpdateCruiseStatus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseStatus status;
    // A refresh caused by an event fails silently, so repeated events cannot pile up error
    // messages. The flag is not cleared here but when the tab is opened or the pane is bound.
    if (eventRefresh) {
        if (svc->UpdateCruiseStatus(m_chnId, status) != 0)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_chnId, status)) {
        ShowError(rc);
        return;
    }
    // Returns a pointer into m_cruiseList, which OnGetPatrolList replaces. The lookup is therefore
    // repeated after a reread instead of keeping the pointer.
    const auto known = [this](int id) -> const CCruiseBean* {
        for (const CCruiseBean& r : m_cruiseList) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    };
    // Suppose patrol 5 runs and the list knows 0 and 2: the list is read again, 5 is found below
    // and selected. Number 0 is left out because the recorded patrol needs no lookup.
    if (status.cruiseId > 0 && !known(status.cruiseId)) {
        OnGetPatrolList();
        m_reloadPatrolList = true;
    }
    if (status.running) {
        SetVisible({"btnStartPatrol"}, false);
        SetVisible({"stopBtn"}, true);
        SetEnabled({"btnAddPatrol", "btnDelPatrol", "btnRec", "cbxPatrol", "btnPatrolEdit"}, false);
        if (status.cruiseId == 0) {
            SelectRecordedPatrol();
        } else if (const CCruiseBean* r = known(status.cruiseId)) {
            m_curCruiseId = r->id;
            m_curCruiseName = QString::fromStdString(r->name);
            SelectPatrol(r->id);
        }
        // Taken from the camera, so that Stop also works for a patrol that was not started on this
        // panel.
        m_runningCruiseId = status.cruiseId;
        return;
    }
    SetVisible({"btnStartPatrol"}, true);
    SetVisible({"stopBtn"}, false);
    SetEnabled({"btnAddPatrol", "btnDelPatrol", "cbxPatrol", "btnPatrolEdit"}, true);
    SetEnabled({"btnRec"}, m_trackAllowed);
    if (m_routeDlg)
        emit stopPreview(status.cruiseId);
    if (m_reloadPatrolList) {
        // Cleared before the reread, because OnGetPatrolList would otherwise select the remembered
        // entry again.
        m_cbxPatrol->setCurrentIndex(-1);
        m_reloadPatrolList = false;
        OnGetPatrolList();
    }
    // Has to follow the enabling above: during a recording it locks those same controls again, and
    // in the other order they would stay usable.
    ShowRecording(status.recording);
    if (status.recording) {
        SelectRecordedPatrol();
    } else {
        // Brings number and name in line with the selection; with nothing selected they become -1
        // and empty.
        ReadSelectedPatrol();
        if (m_curCruiseId == 0)
            SetEnabled({"btnPatrolEdit"}, false);
    }
}

#include "moc_ptz_panel.cpp"
