#include "video/live_patrol_route.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "video/patrol_point_table.h"
#include "video/ptz_records.h"
#include "video/video_camera_info.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/widget_title.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The editor's pane belongs to a screen of its own.
constexpr int kEditorScreen = 8;

std::function<void(QWidget*)>& sysConfigOpener()
{
    static std::function<void(QWidget*)> opener;
    return opener;
}
} // namespace

void LivePatrolRoute::SetSysConfigOpener(std::function<void(QWidget*)> opener)
{
    sysConfigOpener() = std::move(opener);
}

LivePatrolRoute::LivePatrolRoute(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Add Patrol"));
    resize(1057, 567);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_title = new WidgetTitle(this);
    m_title->setObjectName(QStringLiteral("widgetTitle"));
    m_title->setFixedHeight(30);
    m_title->SetTitle(tr("Add Patrol"));
    outer->addWidget(m_title);

    auto* body = new QHBoxLayout();
    body->setContentsMargins(10, 10, 10, 10);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("frame_left"));
    auto* leftCol = new QVBoxLayout(left);
    auto* idRow = new QHBoxLayout();
    m_numLbl = new QLabel(tr("Route Number"), left);
    m_numLbl->setObjectName(QStringLiteral("oNumLbl"));
    m_number = new CustomEdit(left);
    m_number->setObjectName(QStringLiteral("oNumber"));
    m_number->setFixedWidth(160);
    m_number->SetNumberRange(PtzRecords::kMaxRoute, PtzRecords::kMinRoute);
    m_nameLbl = new QLabel(tr("Route Name"), left);
    m_nameLbl->setObjectName(QStringLiteral("oNameLbl"));
    m_name = new CustomEdit(left);
    m_name->setObjectName(QStringLiteral("oName"));
    m_name->setFixedWidth(160);
    m_name->SetInputType(2, PtzRecords::kMaxRouteNameChars, 1);
    idRow->addWidget(m_numLbl);
    idRow->addWidget(m_number);
    idRow->addWidget(m_nameLbl);
    idRow->addWidget(m_name);
    idRow->addStretch(1);
    leftCol->addLayout(idRow);
    auto* tableButtons = new QHBoxLayout();
    m_btnAddRoute = new CustomComBtn(left);
    m_btnAddRoute->setObjectName(QStringLiteral("btnAddRoute"));
    m_btnAddRoute->setText(tr("Add"));
    m_btnDelRoute = new CustomComBtn(left);
    m_btnDelRoute->setObjectName(QStringLiteral("btnDelRoute"));
    m_btnDelRoute->setText(tr("Delete"));
    tableButtons->addWidget(m_btnAddRoute);
    tableButtons->addWidget(m_btnDelRoute);
    tableButtons->addStretch(1);
    leftCol->addLayout(tableButtons);
    m_table = new PatrolPointTable(left);
    leftCol->addWidget(m_table, 1);
    body->addWidget(left, 1);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("frame_right"));
    right->setMinimumSize(480, 320);
    auto* rightCol = new QVBoxLayout(right);
    m_btnNewPreset = new CustomComBtn(right);
    m_btnNewPreset->setObjectName(QStringLiteral("btnNewPreset"));
    m_btnNewPreset->setText(tr("New Preset"));
    rightCol->addWidget(m_btnNewPreset, 0, Qt::AlignLeft);
    auto* splitter = new QSplitter(Qt::Vertical, right);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setMinimumSize(480, 320);
    m_pane = new VideoPlay(true, 0, kEditorScreen, splitter);
    splitter->addWidget(m_pane);
    rightCol->addWidget(splitter, 1);
    auto* tip = new QLabel(tr("Tip: When the mouse pointer has changed the shape, you may click "
                              "or hold down the button to rotate the camera."),
                           right);
    tip->setObjectName(QStringLiteral("label_tip"));
    tip->setFixedSize(480, 30);
    tip->setWordWrap(true);
    rightCol->addWidget(tip);
    body->addWidget(right);
    outer->addLayout(body, 1);

    auto* oper = new QWidget(this);
    oper->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* operRow = new QHBoxLayout(oper);
    operRow->setSpacing(8);
    operRow->addStretch(1);
    m_btnPrev = new CustomSecBtn(oper);
    m_btnPrev->setObjectName(QStringLiteral("btnPrev"));
    m_btnPrev->setText(tr("Preview"));
    m_btnPrev->setCheckable(true);
    m_btnOk = new CustomMainBtn(oper);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel = new CustomComBtn(oper);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setText(tr("Cancel"));
    operRow->addWidget(m_btnPrev);
    operRow->addWidget(m_btnOk);
    operRow->addWidget(m_btnCancel);
    outer->addWidget(oper);

    QMetaObject::connectSlotsByName(this);
    connect(m_title, &WidgetTitle::closeWdtSig, m_btnCancel, &QPushButton::click);
    connect(m_title, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);
    connect(m_btnAddRoute, &QPushButton::clicked, m_table, &PatrolPointTable::AddRow);
    connect(m_btnDelRoute, &QPushButton::clicked, m_table, &PatrolPointTable::DeleteCheckedRows);
    connect(m_table, &PatrolPointTable::prePresetId, this, &LivePatrolRoute::prePresetId);

    m_cameraInfo = new VideoCameraInfo(this);
    m_cameraInfo->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_cameraInfo->hide();
    connect(m_pane, &VideoPlay::sys_config, this, &LivePatrolRoute::OnSysCfg);
    connect(m_pane, &VideoPlay::show_camera_info, this, &LivePatrolRoute::OnViewCameraInfo);
}

void LivePatrolRoute::OnSysCfg()
{
    if (sysConfigOpener())
        sysConfigOpener()(this);
}

void LivePatrolRoute::OnViewCameraInfo(int nId)
{
    m_cameraInfo->show();
    m_cameraInfo->move(geometry().center());
    CPlayStatusBean* status = m_pane->GetStatusInfo();
    m_cameraInfo->ShowPaneInfo(status->lChnId, m_pane->GetHwnd(), nId, status->nPlayStatus);
}

LivePatrolRoute::~LivePatrolRoute()
{
    if (m_pane)
        m_pane->StopPlay();
}

void LivePatrolRoute::Notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1));
}

int LivePatrolRoute::Number() const
{
    return m_number->text().toInt();
}

void LivePatrolRoute::InitData()
{
    if (isEdit == 1)
        m_number->setEnabled(false);
    m_table->SetChannel(chnId);
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(chnId, device);
    m_number->SetNumberRange(PtzRecords::IsSmallRouteKind(device.kind)
                                 ? PtzRecords::kMaxRouteSmallKinds
                                 : PtzRecords::kMaxRoute,
                             PtzRecords::kMinRoute);
    std::list<CResourceBean> presets;
    if (const int rc = CServiceManager::GetInstance()->PtzGetPresetList(chnId, presets)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    oldName.clear();
    oldId = -1;
    int number = 0;
    QString name;
    if (routeText.isEmpty() || !PtzRecords::ParseItemText(routeText, number, name))
        return;
    oldName = name;
    oldId = number;
    m_name->setText(name);
    m_number->setText(QString::number(number));
    CCruiseBean route;
    route.id = number;
    route.name = ToStdString(name);
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruise(chnId, route)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_table->LoadPoints(route);
    savedRoute = route;
}

void LivePatrolRoute::PlayVideo()
{
    m_pane->StopAndPlayLive(chnId, 0, false, false, PLAY_TYPE_LIVE);
}

bool LivePatrolRoute::PatrolIdle()
{
    CCruiseStatus status;
    if (const int rc = CServiceManager::GetInstance()->GetCruiseStatus(chnId, status)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    if (status.running || status.recording) {
        Notice(tr("Cannot preview or save settings during a patrol or when a patrol route is "
                  "being recorded."));
        return false;
    }
    return true;
}

void LivePatrolRoute::on_btnPrev_clicked()
{
    if (!previewing && !PatrolIdle()) {
        m_btnPrev->setChecked(false);
        return;
    }
    const int number = Number();
    if (number < PtzRecords::kMinRoute || number > PtzRecords::kMaxRoute) {
        Notice(tr("Please enter the route number."));
        m_btnPrev->setChecked(previewing != 0);
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(chnId, routes)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        m_btnPrev->setChecked(previewing != 0);
        return;
    }
    if (!previewing && isEdit != 1) {
        for (const CCruiseBean& r : routes) {
            if (r.id == number) {
                Notice(tr("The route number already exists. Please try another one."));
                m_btnPrev->setChecked(false);
                return;
            }
        }
    }
    if (m_table->RowCount() < PtzRecords::kMinRoutePoints) {
        Notice(tr("A patrol route must include at least two presets."));
        previewing = 0;
        m_btnPrev->setChecked(false);
        return;
    }
    if (previewing) {
        previewing = 0;
        if (StopPreview())
            m_btnPrev->setChecked(false);
        return;
    }
    previewing = 1;
    if (!m_table->CollectPoints() || !OnPreview(m_table->CollectedPoints())) {
        previewing = 0;
        m_btnPrev->setChecked(false);
        return;
    }
    m_btnPrev->setChecked(true);
}

bool LivePatrolRoute::OnPreview(const std::list<CTrackBean>& points)
{
    previewId = Number();
    CCruiseBean route;
    route.id = previewId;
    route.name = ToStdString(m_name->text());
    route.points = points;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = isEdit == 1 ? svc->PtzModifyCruise(chnId, route)
                               : svc->PtzAddCruise(chnId, route);
    if (rc != 0) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        if (isEdit == 1 && rc == 5040)
            Finish();
        return false;
    }
    emit lStartCruiseId(previewId);
    SetEditingEnabled(false);
    m_btnPrev->setText(tr("Stop Preview"));
    return true;
}

bool LivePatrolRoute::RestoreSavedRoute()
{
    m_number->setEnabled(false);
    if (const int rc = CServiceManager::GetInstance()->PtzModifyCruise(chnId, savedRoute)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        if (rc == 5040)
            Finish();
        return false;
    }
    return true;
}

bool LivePatrolRoute::StopPreview()
{
    previewId = Number();
    emit lStopCruiseId(previewId, isEdit == 0);
    SetEditingEnabled(true);
    if (isEdit == 1) {
        if (!RestoreSavedRoute())
            return false;
    } else {
        emit lDelCruiseId(previewId);
    }
    m_btnPrev->setText(tr("Preview"));
    return true;
}

void LivePatrolRoute::OnStopPreview(int lPreviewId)
{
    if (!previewing)
        return;
    previewing = 0;
    m_btnPrev->setChecked(false);
    SetEditingEnabled(true);
    if (isEdit == 1) {
        if (!RestoreSavedRoute())
            return;
    } else {
        emit lDelCruiseId(lPreviewId);
    }
    m_btnPrev->setText(tr("Preview"));
}

void LivePatrolRoute::SetEditingEnabled(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_btnAddRoute, m_btnDelRoute, m_btnCancel, m_btnOk, m_name,
                                         m_number, m_table, m_btnNewPreset, m_numLbl, m_nameLbl})
        w->setEnabled(on);
}

void LivePatrolRoute::Finish()
{
    emit getPatrolList();
    accept();
    emit closeDlg();
}

void LivePatrolRoute::on_btnOk_clicked()
{
    if (!PatrolIdle())
        return;
    m_number->OnEditEnd();
    const int number = Number();
    if (number < PtzRecords::kMinRoute || number > PtzRecords::kMaxRoute) {
        Notice(tr("Please enter the route number."));
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(chnId, routes)) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    QMap<int, QString> names;
    for (const CCruiseBean& r : routes)
        names.insert(r.id, QString::fromStdString(r.name));
    if (isEdit != 1 && names.contains(number)) {
        Notice(tr("The route number already exists. Please try another one."));
        return;
    }
    const QString name = m_name->text();
    if (name.isEmpty()) {
        Notice(tr("Please enter the route name."));
        return;
    }
    const QString own = number == oldId ? oldName : names.value(number);
    if (name != own && names.values().contains(name)) {
        Notice(tr("The route name already exists. Please try another one."));
        return;
    }
    if (m_table->RowCount() < PtzRecords::kMinRoutePoints) {
        Notice(tr("A patrol route must include at least two presets."));
        return;
    }
    if (!m_table->CollectPoints())
        return;
    CCruiseBean route;
    route.id = number;
    route.name = ToStdString(name);
    route.points = m_table->CollectedPoints();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = isEdit == 1 ? svc->PtzModifyCruise(chnId, route)
                               : svc->PtzAddCruise(chnId, route);
    if (rc != 0) {
        Notice(TxtErrCode::GetInstance()->GetErrText(rc));
        if (isEdit == 1 && rc == 5040)
            Finish();
        return;
    }
    emit getPatrolList();
    emit sendCruiseInfo(number);
    accept();
    emit closeDlg();
}

void LivePatrolRoute::on_btnCancel_clicked()
{
    previewId = Number();
    if (previewId != 0 && previewing) {
        previewing = 0;
        StopPreview();
    }
    emit closeDlg();
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    emit newPreset(this);
    m_table->SetChannel(chnId); // rows added from now on list the new preset
}

void LivePatrolRoute::OnMaxDialog()
{
    if (maximized) {
        showNormal();
        maximized = 0;
    } else {
        showMaximized();
        maximized = 1;
    }
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    // Esc must not close the editor, nor Enter save it.
    event->ignore();
}

void LivePatrolRoute::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    SetDefaultButton(m_btnOk);
    m_btnOk->setFocus();
}
