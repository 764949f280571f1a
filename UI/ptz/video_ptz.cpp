#include "ptz/video_ptz.h"

#include "ui_video_ptz.h"

#include "ptz/live_watch_dlg.h"
#include "ptz/ptz_combos.h"
#include "widgets/slider_display.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

VideoPtz::VideoPtz(QWidget* parent)
    : PtzPanel(parent, "UI/video_ptz", QT_TR_NOOP("Are you sure you want to delete it?"))
    , ui(new Ui::VideoPtz)
{
    BuildForm();
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    m_btnPtzMode->hide();
    m_ptzWidget2->hide();
    m_widgetHide->hide();
    setFixedSize(kWidth, kCollapsedHeight);
}

VideoPtz::~VideoPtz()
{
    delete ui;
}

void VideoPtz::BuildForm()
{
    ui->setupUi(this);
    m_head = ui->widgetHead;
    m_btnPtzMode = ui->btnPtzMode;
    m_btnClose = ui->btnClose;
    m_ptzWidget = ui->ptzwidget;
    m_ptzWidget2 = ui->ptzwidget_2;
    m_widgetShow = ui->widget_show;
    m_widgetHide = ui->widget_hide;

    for (QPushButton* b :
         {ui->btnN, ui->btnS, ui->btnE, ui->btnW, ui->btnNE, ui->btnNW, ui->btnSE, ui->btnSW,
          ui->btnZoomPlus, ui->btnZoomSub, ui->btnFocusPlus, ui->btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(m_btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);

    // The form connected its slots by name; the base renames the widgets.
    AdoptForm(ui->titleName, ui->sldSpeed, ui->btnSpeedDe, ui->btnSpeedIn, ui->cbxPreset,
              ui->cbxPatrol, "PtzPopupBtn");
    // The skins paint these plain widgets' backgrounds.
    for (QWidget* w : {m_head, m_ptzWidget, m_ptzWidget2, m_widgetShow, m_widgetHide})
        w->setAttribute(Qt::WA_StyledBackground, true);
    m_ptzWidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_head->setObjectName(QStringLiteral("PopWindTitle"));
    m_ptzWidget2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    m_widgetShow->setObjectName(QStringLiteral("PopWindBackgroud02"));
    m_widgetHide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : {ui->label_2, ui->label_3, ui->label_4})
        l->setObjectName(QStringLiteral("SpilitLabel"));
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

void VideoPtz::SwitchClicked(int cmd, const QString& hideName, const QString& showName)
{
    SendPtzCommand(cmd);
    // The buttons swap whatever the camera answered: the operator sees what
    // was asked for and can ask again.
    Button(hideName)->hide();
    Button(showName)->show();
}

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

void VideoPtz::on_btn3D_clicked()
{
    const int rc = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd,
                                                                        VIDEO_AREA_3D_POSITION);
    if (rc == 0)
        Read3D();
    else
        ShowError(rc);
}

void VideoPtz::on_btn3DOff_clicked()
{
    const int rc = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEO_AREA_NORMAL);
    if (rc == 0)
        Read3D();
    else
        ShowError(rc);
}

void VideoPtz::Show3D(bool on)
{
    SetVisible({"btn3D"}, !on);
    SetVisible({"btn3DOff"}, on);
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSet3DPosition(m_hWnd, on ? 1 : 0);
    if (on)
        svc->AvSetDigitalZoom(m_hWnd, 0);
    emit sigSet3DStatus(on);
}

void VideoPtz::on_btnShowPtz_clicked()
{
    m_expanded = true;
    m_ptzWidget2->show();
    m_widgetHide->show();
    m_widgetShow->hide();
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
    shown = false;
    hide();
    Leave3D();
    emit ptzClosed();
}

void VideoPtz::slotBtnPtzPopup()
{
    hide();
    emit sigPtzSuspended(false);
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPos = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    const int dragWidth = m_head->width() - m_btnClose->width();
    if ((event->buttons() & Qt::LeftButton) && m_pressPos.x() > 0 && m_pressPos.x() < dragWidth
        && m_pressPos.y() > 0 && m_pressPos.y() < m_head->height()) {
        QPoint to = pos() + (event->pos() - m_pressPos);
        if (QWidget* p = parentWidget()) {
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

bool VideoPtz::event(QEvent* event)
{
    // The floating panel stays above every window, so a modal dialog opened
    // meanwhile (the patrol editor, a question) would sit under it with the
    // panel's buttons dead. It steps aside until the dialog closes.
    // A dialog of the panel's own (Add Preset) opens over it and is kept.
    auto ownDialog = [this] {
        for (QWidget* w = QApplication::activeModalWidget(); w; w = w->parentWidget())
            if (w == this)
                return true;
        return false;
    };
    if (event->type() == QEvent::WindowBlocked && isVisible() && !ownDialog()) {
        m_hiddenWhileBlocked = true;
        hide();
    } else if (event->type() == QEvent::WindowUnblocked && m_hiddenWhileBlocked) {
        m_hiddenWhileBlocked = false;
        show();
    }
    return PtzPanel::event(event);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    if (shown)
        emit sizeChanged();
    QWidget::resizeEvent(event);
}

void VideoPtz::on_btnWatch_clicked()
{
    LiveWatchDlg dlg(m_chnId, this);
    if (dlg.Init() == 0)
        dlg.exec();
}

#include "moc_video_ptz.cpp"
