#include "alarm/alarm_out_ctrl_dlg.h"

#include "alarm/batch_process_wdt.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <list>

AlarmOutCtrlDlg::AlarmOutCtrlDlg(qint64 id, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmOutCtrlDlg"));
    resize(725, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(30); // the title bar
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(frame);
    m_pTabs->setObjectName(QStringLiteral("oBatchProcessWdt"));
    frameLayout->addWidget(m_pTabs);
    layout->addWidget(frame, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    bottom->setFixedHeight(50);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 8, 23, 12);
    bottomLayout->addStretch(1);
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("oCancelBtn"));
    close->setText(tr("Close"));
    bottomLayout->addWidget(close);
    layout->addWidget(bottom);
    setWindowTitle(tr("Alarm Output Control"));
    SetTitle(windowTitle());

    std::list<CChannelBean> outputs;
    CServiceManager::GetInstance()->DevGetChannelList(id, CHANNEL_TYPE_ALARM_OUT, 1, outputs);
    connect(close, &QPushButton::clicked, this, &AlarmOutCtrlDlg::slotCancelBtnClicked);
    QList<CChannelBean> list(outputs.begin(), outputs.end());
    m_pPanel = new BatchProcessWdt(list, frame);
    m_pPanel->Model()->SetShowDevice(true);
    m_pTabs->addTab(m_pPanel, QString());
    m_pTabs->tabBar()->hide();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg() = default;

void AlarmOutCtrlDlg::slotCancelBtnClicked()
{
    close();
}
