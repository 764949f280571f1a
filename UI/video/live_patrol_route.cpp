#include "video/live_patrol_route.h"

#include "ui_live_patrol_route.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_camera_info.h"
#include "ptz/patrol_point_table.h"
#include "ptz/ptz_records.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/widget_title.h"

#include "svc_errors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMap>

namespace {
// The editor's pane belongs to a screen of its own.
constexpr int kEditorScreen = 8;
} // namespace

namespace {

// The PTZ panels, a layer below, open this editor through its interface.
const bool livePatrolRouteMade = [] {
    PatrolRouteEditor::SetMaker([] { return new LivePatrolRoute(nullptr); });
    return true;
}();

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent)
    : PatrolRouteEditor(parent)
    , ui(new Ui::LivePatrolRoute)
{
    ui->setupUi(this);
    m_title = ui->widgetTitle;
    m_number = ui->oNumber;
    m_name = ui->oName;
    m_numLbl = ui->oNumLbl;
    m_nameLbl = ui->oNameLbl;
    m_btnAddRoute = ui->btnAddRoute;
    m_btnDelRoute = ui->btnDelRoute;
    m_btnNewPreset = ui->btnNewPreset;
    m_btnPrev = ui->btnPrev;
    m_btnOk = ui->btnOk;
    m_btnCancel = ui->btnCancel;
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    m_title->SetTitle(tr("Add Patrol"));
    m_number->SetNumberRange(PtzRecords::kMaxRoute, PtzRecords::kMinRoute);
    m_name->SetInputType(2, PtzRecords::kMaxRouteNameChars, 1);
    // The style registry's add and delete pictures.
    m_btnAddRoute->SetIcons(12, 13, 14);
    m_btnDelRoute->SetIcons(18, 19, 20);
    m_btnNewPreset->SetIcons(12, 13, 14);
    m_table = new PatrolPointTable(ui->tableWidget);
    m_pane = new VideoPlay(true, 0, kEditorScreen, ui->splitter);
    ui->splitter->addWidget(m_pane);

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
    VideoManager::OpenSysConfig(this);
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
    delete ui;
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
        if (isEdit == 1 && rc == SvcErr::ROUTE_NOT_FOUND)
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
        if (rc == SvcErr::ROUTE_NOT_FOUND)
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
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnAddRoute, m_btnDelRoute, m_btnCancel,
                                                      m_btnOk, m_name, m_number, ui->tableWidget,
                                                      m_btnNewPreset, m_numLbl, m_nameLbl})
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
        if (isEdit == 1 && rc == SvcErr::ROUTE_NOT_FOUND)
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
}

void LivePatrolRoute::OnPresetAdded()
{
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

#include "moc_live_patrol_route.cpp"
