#include "device/dev_manage_form.h"

#include "ui_dev_manage_form.h"

#include "device/dev_access.h"
#include "device/dev_cloud.h"
#include "device/dev_decoder.h"
#include "device/dev_encode.h"
#include "device/dev_list_common.h"
#include "device/dev_manage_group.h"
#include "device/dev_task_thread.h"
#include "device/group_show_dev.h"
#include "keyboard/keyboard_widget.h"
#include "service_manager.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>

DevManageForm::DevManageForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::DevManageForm)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FrameDevManager"));
    ui->oDeviceLeft->setObjectName(QStringLiteral("PanelBackgroudDev"));
    ui->oDeviceRight->setObjectName(QStringLiteral("PanelBackgroudDev"));
    ui->oGroupLeft->setObjectName(QStringLiteral("PanelBackgroudDev"));
    ui->oGroupRight->setObjectName(QStringLiteral("PanelBackgroudDev"));
    ui->oDevType->setObjectName(QStringLiteral("DevListWidget"));

    m_pEncode = new DevEncode;
    m_pEncode->setObjectName(QStringLiteral("oPageEncode"));
    m_pDecoder = new DevDecoder;
    m_pDecoder->setObjectName(QStringLiteral("oPageDecord"));
    m_pAccess = new DevAccess;
    m_pAccess->setObjectName(QStringLiteral("oPageAccess"));
    ui->oDevList->addWidget(m_pEncode);
    ui->oDevList->addWidget(m_pDecoder);
    m_pCloud = new DevCloud;
    m_pCloud->setObjectName(QStringLiteral("oPageCloud"));
    ui->oDevList->addWidget(m_pCloud);
    ui->oDevList->addWidget(m_pAccess);
    m_pKeyboard = new KeyboardWidget;
    m_pKeyboard->setObjectName(QStringLiteral("oPageKeybard"));
    ui->oDevList->addWidget(m_pKeyboard);
    m_pGroupTree = new DevManageGroup(ui->oGroupLeft);
    m_pGroupTree->setObjectName(QStringLiteral("oGroupWidget"));
    ui->oGroupLeft->layout()->addWidget(m_pGroupTree);
    m_pGroupCameras = new GroupShowDev(ui->oGroupRight);
    m_pGroupCameras->setObjectName(QStringLiteral("oGroupWidgetView"));
    ui->oGroupRight->layout()->addWidget(m_pGroupCameras);
    connect(m_pGroupTree, &DevManageGroup::sendGroupId, m_pGroupCameras, &GroupShowDev::showCamera);
    connect(m_pGroupCameras, &GroupShowDev::restart_devices, this,
            [this](const QList<qint64>& ids) { StartTask(new DevRestartThread(ids)); });

    m_pTabs = new QTabWidget(this);
    ui->frame->layout()->addWidget(m_pTabs);
    m_pTabs->addTab(ui->DeviceSplitter, tr("Device"));
    m_pTabs->addTab(ui->GroupSplitter, tr("Group"));

    for (QSplitter* s : {ui->DeviceSplitter, ui->GroupSplitter}) {
        s->setStretchFactor(0, 0);
        s->setStretchFactor(1, 1);
    }
    m_pTabs->setCurrentIndex(0);
    ui->oDevList->setCurrentIndex(0);

    connect(ui->oDevType, &QListWidget::itemClicked, this,
            &DevManageForm::slotCurrentDevTypeChanged);

    // The item type carries the stacked page, so a hidden kind shifts the
    // rows below it but not their pages.
    QListWidget* kinds = ui->oDevType;
    new QListWidgetItem(QIcon(QStringLiteral(":/piccommon/tree_node/dev_ec_normal.png")),
                        tr("Encoding Device"), kinds, 0);
    new QListWidgetItem(QIcon(QStringLiteral(":/piccommon/tree_node/dev_dc_normal.png")),
                        tr("Decoding Device"), kinds, 1);
    kinds->setIconSize(QSize(24, 24));
    CCustomizedInfo custom;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &custom);
    if (custom.cloudDevices == 1)
        new QListWidgetItem(QIcon(QStringLiteral(":/piccommon/tree_node/cloud_dev_normal.png")),
                            tr("Cloud Device"), kinds, 2);
    new QListWidgetItem(QIcon(QStringLiteral(":/piccommon/tree_node/dev_da_normal.png")),
                        tr("Access Control Device"), kinds, 3);
    if (custom.networkKeyboard == 1)
        new QListWidgetItem(QIcon(QStringLiteral(":/piccommon/tree_node/keyboard.png")),
                            tr("Network Keyboard"), kinds, 4);
    kinds->setCurrentRow(0);
}

DevManageForm::~DevManageForm()
{
    delete ui;
}

QListWidget* DevManageForm::KindList() const
{
    return ui->oDevType;
}

QStackedWidget* DevManageForm::KindPages() const
{
    return ui->oDevList;
}

void DevManageForm::slotCurrentDevTypeChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    const int page = item->type();
    if (page >= 0 && page <= 4)
        ui->oDevList->setCurrentIndex(page);
}

void DevManageForm::OnTaskFinished(int result, TaskThread* pThread)
{
    if (qobject_cast<DevRestartThread*>(pThread))
        DevList::RestartFinished(result);
}

void DevManageForm::RefreshPage()
{
    m_pDecoder->UpdatePermission();
    m_pEncode->RefreshPage();
    m_pAccess->RefreshRights();
    m_pGroupTree->UpdatePermission();
    m_pGroupCameras->UpdatePermission();
    m_pCloud->UpdatePermission();
}

#include "moc_dev_manage_form.cpp"
