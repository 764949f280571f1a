#include "ptz/video_ptzfixed.h"

#include "ui_video_ptzfixed.h"

#include "ptz/ptz_combos.h"
#include "widgets/slider_display.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

VideoPtzFixed::VideoPtzFixed(QWidget* parent)
    : PtzPanel(parent, "UI/video_ptzfixed", QT_TR_NOOP("Do you want to delete it?"))
    , ui(new Ui::VideoPtzFixed)
{
    BuildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::BypassWindowManagerHint);
    setFixedWidth(kWidth);
    setFixedHeight(kCollapsedHeight);
    m_framePtz2->hide();
    m_widgetHide->hide();
}

VideoPtzFixed::~VideoPtzFixed()
{
    delete ui;
}

void VideoPtzFixed::BuildForm()
{
    ui->setupUi(this);
    m_framePtz2 = ui->frame_ptz_2;
    m_widgetShow = ui->widget_show;
    m_widgetHide = ui->widget_hide;
    AdoptForm(ui->titleName, ui->sldSpeed, ui->btnSpeedDe, ui->btnSpeedIn, ui->cbxPreset,
              ui->cbxPatrol, "PtzFixedBtn");

    // Steering only signals; the live page routes it to the floating panel.
    auto btn = [this](const char* name) { return Button(QString::fromLatin1(name)); };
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
    connect(btn("btnWatch"), &QPushButton::clicked, this, &VideoPtzFixed::sigBtnWatch_Clicked);
    // The skins paint these plain widgets' backgrounds.
    for (QWidget* w : {ui->widgetHead, ui->ptzwidget, ui->ptzwidget_down, m_framePtz2, m_widgetShow,
                       m_widgetHide})
        w->setAttribute(Qt::WA_StyledBackground, true);
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->ptzwidget->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->ptzwidget_down->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_framePtz2->setObjectName(QStringLiteral("PopWindBackgroud01"));
    m_widgetShow->setObjectName(QStringLiteral("PopWindBackgroud02"));
    m_widgetHide->setObjectName(QStringLiteral("PopWindBackgroud02"));
    for (QLabel* l : {ui->label, ui->label_2})
        l->setObjectName(QStringLiteral("SpilitLabel"));
}

void VideoPtzFixed::slotSet3DState(bool on)
{
    SetVisible({"btn3D"}, !on);
    SetVisible({"btn3DOff"}, on);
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
    slotBtnHidePtzClicked();
    emit sigSwitchPtzMode(true);
}

#include "moc_video_ptzfixed.cpp"
