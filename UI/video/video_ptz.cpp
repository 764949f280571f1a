#include "video/video_ptz.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "widgets/slider_display.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The panels steer a channel whose record carries this ability bit and the
// PTZ flag.
constexpr unsigned int kPtzControlAbility = 8;

void ptzLog(unsigned int level, unsigned int line, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long>(QCoreApplication::applicationPid()),
                            reinterpret_cast<unsigned long>(QThread::currentThreadId()), level,
                            "UI/video_ptz", line, text);
}

QPushButton* makeButton(QWidget* parent, const QString& name, int w, int h,
                        const QString& tip = QString())
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedSize(w, h);
    b->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel* separator(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMaximumHeight(2);
    l->setFrameShape(QFrame::HLine);
    return l;
}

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
};

} // namespace

VideoPtz::VideoPtz(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    m_btnPtzMode->hide();
    m_ptzWidget2->hide();
    m_widgetHide->hide();
    Button(QStringLiteral("btn3DOff"))->hide();
    ResetSwitches();
    resize(kWidth, kCollapsedHeight);
    m_events.Attach({EVENT_GROUP_PTZ_CRUISE});
}

VideoPtz::~VideoPtz()
{
    m_events.Detach();
}

void VideoPtz::BuildForm()
{
    setMinimumWidth(411);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_head = new QWidget(this);
    m_head->setMaximumHeight(20);
    auto* headRow = new QHBoxLayout(m_head);
    headRow->setContentsMargins(2, 0, 0, 0);
    headRow->setSpacing(2);
    m_titleName = new QLabel(m_head);
    m_titleName->setObjectName(QStringLiteral("titleName"));
    m_btnPtzMode = makeButton(m_head, QStringLiteral("btnPtzMode"), 20, 20, tr("Dock"));
    m_btnClose = makeButton(m_head, QStringLiteral("btnClose"), 20, 20, tr("Close"));
    headRow->addWidget(m_titleName, 1);
    headRow->addWidget(m_btnPtzMode);
    headRow->addWidget(m_btnClose);
    m_buttons.insert(QStringLiteral("btnPtzMode"), m_btnPtzMode);
    m_buttons.insert(QStringLiteral("btnClose"), m_btnClose);

    // Direction pad, lens rows and 3D at fixed places, as on the device's
    // own keypad.
    m_ptzWidget = new QWidget(this);
    m_ptzWidget->setMaximumSize(kWidth, 121);
    m_ptzWidget->setMinimumHeight(121);
    auto place = [this](const QString& name, int x, int y, int w, int h, const QString& tip = {}) {
        QPushButton* b = makeButton(m_ptzWidget, name, w, h, tip);
        b->move(x, y);
        m_buttons.insert(name, b);
        return b;
    };
    place(QStringLiteral("btnNW"), 4, 2, 39, 39);
    place(QStringLiteral("btnN"), 43, 2, 39, 39);
    place(QStringLiteral("btnNE"), 82, 2, 39, 39);
    place(QStringLiteral("btnW"), 4, 41, 39, 39);
    place(QStringLiteral("btnStop"), 43 - 8, 41 - 8, 56, 56)->move(35, 33);
    place(QStringLiteral("btnE"), 82, 41, 39, 39);
    place(QStringLiteral("btnSW"), 4, 80, 39, 39);
    place(QStringLiteral("btnS"), 43, 80, 39, 39);
    place(QStringLiteral("btnSE"), 82, 80, 39, 39);
    m_buttons.value(QStringLiteral("btnStop"))->raise();
    place(QStringLiteral("btnFocusPlus"), 132, 10, 21, 21, tr("Focus +"));
    place(QStringLiteral("btnFocus"), 153, 10, 41, 21)->setText(tr("Focus"));
    place(QStringLiteral("btnFocusSub"), 194, 10, 21, 21, tr("Focus -"));
    place(QStringLiteral("btnZoomPlus"), 132, 45, 21, 21, tr("Zoom +"));
    place(QStringLiteral("btnZoom"), 153, 45, 41, 21)->setText(tr("Zoom"));
    place(QStringLiteral("btnZoomSub"), 194, 45, 21, 21, tr("Zoom -"));
    place(QStringLiteral("btn3D"), 132, 80, 83, 21, tr("3D Positioning"));
    place(QStringLiteral("btn3DOff"), 132, 80, 83, 21, tr("3D Positioning"));

    m_widgetShow = new QWidget(this);
    m_widgetShow->setMaximumSize(kWidth, 12);
    auto* showRow = new QHBoxLayout(m_widgetShow);
    showRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* showBtn = makeButton(m_widgetShow, QStringLiteral("btnShowPtz"), 68, 12);
    showRow->addWidget(showBtn, 0, Qt::AlignHCenter);
    m_buttons.insert(QStringLiteral("btnShowPtz"), showBtn);

    m_ptzWidget2 = new QWidget(this);
    m_ptzWidget2->setMaximumSize(kWidth, 90);
    auto* lower = new QVBoxLayout(m_ptzWidget2);
    lower->setContentsMargins(4, 2, 4, 2);
    lower->setSpacing(2);
    auto* speedRow = new QHBoxLayout();
    auto* speedLabel = new QLabel(tr("Speed:"), m_ptzWidget2);
    speedLabel->setObjectName(QStringLiteral("speedLabel"));
    QPushButton* speedDe = makeButton(m_ptzWidget2, QStringLiteral("btnSpeedDe"), 18, 18);
    QPushButton* speedIn = makeButton(m_ptzWidget2, QStringLiteral("btnSpeedIn"), 18, 18);
    m_sldSpeed = new SliderDisplay(m_ptzWidget2, true);
    m_sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    m_sldSpeed->setOrientation(Qt::Horizontal);
    m_sldSpeed->setFixedSize(180, 12);
    m_sldSpeed->setRange(1, 9);
    m_sldSpeed->setPageStep(1);
    m_sldSpeed->setValue(5);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(speedDe);
    speedRow->addWidget(m_sldSpeed);
    speedRow->addWidget(speedIn);
    speedRow->addStretch(1);
    lower->addLayout(speedRow);
    lower->addWidget(separator(m_ptzWidget2, QStringLiteral("label_2")));
    auto* switchRow = new QHBoxLayout();
    const struct
    {
        const char* on;
        const char* off;
        const char* onTip;
        const char* offTip;
    } switches[] = {
        {"btnLightOn_2", "btnLightOff_2", QT_TR_NOOP("Light On"), QT_TR_NOOP("Light Off")},
        {"btnWiperOn_2", "btnWiperOff_2", QT_TR_NOOP("Wiper On"), QT_TR_NOOP("Wiper Off")},
        {"btnIROn_2", "btnIROff_2", QT_TR_NOOP("IR On"), QT_TR_NOOP("IR Off")},
        {"btnHeatOn_2", "btnHeatOff_2", QT_TR_NOOP("Heater On"), QT_TR_NOOP("Heater Off")},
        {"btnSnowOn_2", "btnSnowOff_2", QT_TR_NOOP("Snow Removal On"),
         QT_TR_NOOP("Snow Removal Off")},
    };
    for (const auto& s : switches) {
        QPushButton* on = makeButton(m_ptzWidget2, QString::fromLatin1(s.on), 32, 32, tr(s.onTip));
        QPushButton* off = makeButton(m_ptzWidget2, QString::fromLatin1(s.off), 32, 32,
                                      tr(s.offTip));
        m_buttons.insert(on->objectName(), on);
        m_buttons.insert(off->objectName(), off);
        switchRow->addWidget(on);
        switchRow->addWidget(off);
    }
    switchRow->addStretch(1);
    lower->addLayout(switchRow);
    lower->addWidget(separator(m_ptzWidget2, QStringLiteral("label_4")));
    m_buttons.insert(QStringLiteral("btnSpeedDe"), speedDe);
    m_buttons.insert(QStringLiteral("btnSpeedIn"), speedIn);

    m_widgetHide = new QWidget(this);
    m_widgetHide->setMaximumSize(kWidth, 12);
    auto* hideRow = new QHBoxLayout(m_widgetHide);
    hideRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* hideBtn = makeButton(m_widgetHide, QStringLiteral("btnHidePtz"), 68, 12);
    hideRow->addWidget(hideBtn, 0, Qt::AlignHCenter);
    m_buttons.insert(QStringLiteral("btnHidePtz"), hideBtn);

    outer->addWidget(m_head);
    outer->addWidget(m_ptzWidget);
    outer->addWidget(separator(this, QStringLiteral("label_3")));
    outer->addWidget(m_widgetShow);
    outer->addWidget(m_ptzWidget2);
    outer->addWidget(m_widgetHide);
    outer->addStretch(1);

    // Slots by form name, then the style names the skins address.
    QMetaObject::connectSlotsByName(this);
    for (QPushButton* b :
         {m_buttons.value(QStringLiteral("btnN")), m_buttons.value(QStringLiteral("btnS")),
          m_buttons.value(QStringLiteral("btnE")), m_buttons.value(QStringLiteral("btnW")),
          m_buttons.value(QStringLiteral("btnNE")), m_buttons.value(QStringLiteral("btnNW")),
          m_buttons.value(QStringLiteral("btnSE")), m_buttons.value(QStringLiteral("btnSW")),
          m_buttons.value(QStringLiteral("btnZoomPlus")),
          m_buttons.value(QStringLiteral("btnZoomSub")),
          m_buttons.value(QStringLiteral("btnFocusPlus")),
          m_buttons.value(QStringLiteral("btnFocusSub"))})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(m_sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);
    connect(m_btnPtzMode, &QPushButton::clicked, this, &VideoPtz::slotBtnPtzPopup);
    // The speed buttons step the slider.
    connect(speedDe, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() - 1); });
    connect(speedIn, &QPushButton::clicked, this,
            [this] { m_sldSpeed->setValue(m_sldSpeed->value() + 1); });

    setObjectName(QStringLiteral("PopWindBackgroud"));
    m_ptzWidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_head->setObjectName(QStringLiteral("PopWindTitle"));
    m_ptzWidget2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    m_widgetShow->setObjectName(QStringLiteral("PopWindBackgroud02"));
    m_widgetHide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^label_[234]$"))))
        l->setObjectName(QStringLiteral("SpilitLabel"));
    for (const auto& pair : kStyleNames) {
        if (QPushButton* b = m_buttons.value(QString::fromLatin1(pair[0])))
            b->setObjectName(QString::fromLatin1(pair[1]));
    }
}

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

void VideoPtz::SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd)
{
    if (chnId < 0) {
        ptzLog(3, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(chnId));
        return;
    }
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(chnId, chn);
    if (chn.ptzFlag == 0 || (chn.ability & kPtzControlAbility) == 0) {
        Close3DPosition();
        hide();
        return;
    }
    m_hostTitle = title;
    m_titleName->setText(title);
    m_chnId = chnId;
    m_paneIndex = paneIndex;
    m_hWnd = hWnd;
    m_trackAbility = chn.trackAbility;
    OnSetInfoTimeOut();
}

void VideoPtz::OnSetInfoTimeOut()
{
    if (m_chnId == -1) {
        m_titleName->clear();
        return;
    }
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_chnId, chn) == 0) {
        m_titleName->setText(QString::fromStdString(chn.name));
        // A different speed makes the slider send it back to the camera.
        m_sldSpeed->setValue(chn.ptzSpeed);
    }
    Sync3DState();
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
    m_buttons.value(hideName)->hide();
    m_buttons.value(showName)->show();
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
    if (m_chnId == -1)
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_chnId, value);
    if (rc != 0)
        ShowError(rc);
}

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
    if (on)
        svc->AvSetDigitalZoom(m_hWnd, 0);
    emit sigSet3DStatus(on);
}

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
    resize(kWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    m_expanded = false;
    m_widgetShow->show();
    m_ptzWidget2->hide();
    m_widgetHide->hide();
    resize(kWidth, kCollapsedHeight);
}

void VideoPtz::on_btnClose_clicked()
{
    shown = false;
    hide();
    Close3DPosition();
    emit ptzClosed();
}

void VideoPtz::slotBtnPtzPopup()
{
    hide();
    emit sigPtzSuspended(false);
}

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

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    if (shown)
        emit sizeChanged();
    QWidget::resizeEvent(event);
}
