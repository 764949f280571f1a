#include "alarm/alarm_linkage_form.h"

#include "alarm/alarm_cfg_panels.h"
#include "alarm/alarm_config_form.h"
#include "alarm/alarm_config_link_cfg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

AlarmLinkageForm::AlarmLinkageForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("VyAlarmConfigForm"));
    resize(904, 713);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    outer->addWidget(m_tabs);

    // One tab: a caption and a tree on the left, the linkage editor on the right.
    auto buildTab = [this](const QString& caption, QWidget* tree, AlarmConfigLinkCfg*& editor) {
        auto* tab = new QWidget;
        auto* tabLayout = new QHBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        tabLayout->setSpacing(0);
        auto* splitter = new QSplitter(Qt::Horizontal, tab);
        splitter->setObjectName(QStringLiteral("Passenger"));
        splitter->setHandleWidth(10);
        auto* left = new QWidget(splitter);
        auto* leftLayout = new QVBoxLayout(left);
        leftLayout->setContentsMargins(15, 6, 0, 0);
        leftLayout->setSpacing(0);
        auto* captionBtn = new QPushButton(caption, left);
        captionBtn->setObjectName(QStringLiteral("PanelCtrl"));
        leftLayout->addWidget(captionBtn);
        tree->setParent(left);
        leftLayout->addWidget(tree, 1);
        editor = new AlarmConfigLinkCfg(splitter);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        tabLayout->addWidget(splitter);
        return tab;
    };
    m_cameraPanel = new AlarmCfgCameraPanel;
    m_cameraPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_devicePanel = new AlarmCfgDevicePanel;
    m_devicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    m_tabs->addTab(buildTab(tr("Camera"), m_cameraPanel, m_cameraLink), tr("Camera Alarm"));
    m_tabs->addTab(buildTab(tr("Device"), m_devicePanel, m_deviceLink), tr("Device Alarm"));
    m_cameraLink->setObjectName(QStringLiteral("oCameraLinkCfg"));
    m_deviceLink->setObjectName(QStringLiteral("oDeviceLinkCfg"));
    m_tabs->setCurrentIndex(0);
    m_planButton = new QPushButton(tr("Alarm Plan"), m_tabs);
    m_planButton->setObjectName(QStringLiteral("btnAlarmPlan"));
    m_tabs->setCornerWidget(m_planButton, Qt::TopRightCorner);
    connect(m_planButton, &QPushButton::clicked, this, &AlarmLinkageForm::OpenAlarmPlans);

    connect(m_cameraPanel, &AlarmCfgCameraPanel::select_chn, m_cameraLink,
            &AlarmConfigLinkCfg::OnSelCamera);
    connect(m_devicePanel, &AlarmCfgDevicePanel::select_chn, m_deviceLink,
            &AlarmConfigLinkCfg::OnSelDevice);
}

void AlarmLinkageForm::RefreshPage()
{
    m_cameraLink->Reset();
    m_deviceLink->Reset();
    m_cameraPanel->RefreshTreeLater();
    m_devicePanel->RefreshTreeLater();
}

void AlarmLinkageForm::OpenAlarmPlans()
{
    if (!m_planWindow) {
        // A window of its own, owned by the page so it goes with it.
        m_planWindow = new AlarmConfigForm(this);
        m_planWindow->setWindowFlags(Qt::Window);
        m_planWindow->setWindowTitle(tr("Alarm Plan"));
        m_planWindow->resize(1000, 713);
    }
    m_planWindow->show();
    m_planWindow->raise();
    m_planWindow->activateWindow();
}

#include "moc_alarm_linkage_form.cpp"
