#include "views/patrol_dlg.h"

#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"
#include "ui_patrol_dlg.h"
#include "views/patrol_chn_panel.h"
#include "views/patrol_list.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QPushButton>

PatrolDlg::PatrolDlg(CPatrolBean* source, QWidget* parent, bool showPreset)
    : DialogEx(parent)
    , addMode(source == nullptr)
    , ui(new Ui::PatrolDlg)
{
    // OK, Cancel and the shuttle button connect by the form's names here,
    // before the frames and buttons take the names the skins style them by.
    ui->setupUi(this);
    SetTitle(windowTitle());
    if (source)
        bean = *source;
    oNameEdit = ui->oNameEdit;
    oInterval = ui->oInterval;
    oDeleteBtn = ui->oDeleteBtn;
    oChn = ui->oChn;
    btnAdd = ui->btnAdd;
    oList = ui->oList;
    oDescEdit = ui->oDescEdit;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    ui->frameChannels->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    ui->frameShuttle->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    ui->frameRemarks->setObjectName(QStringLiteral("PatrolDlgEdit"));
    ui->btnChnTitle->setObjectName(QStringLiteral("PatrolVideoBtn"));
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    oNameEdit->SetInputType(1, 64, 1);
    oInterval->SetNumberRange(300, 5);
    oDeleteBtn->SetIcons(18, 19, 20);
    oDescEdit->SetLengthRange(128, 0);

    oList->SetStyle(true, 0);
    oList->SetPresetColumnHidden(!showPreset);
    SetDefaultButton(btnOK);
    LoadBean();

    btnAdd->setEnabled(false);
    connect(oChn, &DevicePanel::check_changed, this, &PatrolDlg::slotChangebtnAddType);
    connect(oDeleteBtn, &QPushButton::clicked, oList, &PatrolList::DeleteChecked);
}

PatrolDlg::~PatrolDlg()
{
    delete ui;
}

void PatrolDlg::LoadBean()
{
    oNameEdit->setText(QString::fromStdString(bean.name));
    oDescEdit->setPlainText(QString::fromStdString(bean.remarks));
    oInterval->setText(QString::number(bean.interval));
    oList->LoadItems(bean.resList);
}

void PatrolDlg::slotChangebtnAddType()
{
    QList<qint64> ids;
    oChn->GetCheckedChannels(ids, false);
    btnAdd->setEnabled(!ids.isEmpty());
}

int PatrolDlg::AddChannels(const QList<qint64>& channelIds)
{
    int n = oList->RowCount();
    int added = 0;
    for (qint64 id : channelIds) {
        if (n >= PatrolList::kMaxItems) {
            PageMessages::ShowPop(
                0, tr("Up to %1 video channels are allowed.").arg(PatrolList::kMaxItems));
            break;
        }
        CPatrolRes item;
        item.chnId = id;
        const int before = oList->RowCount();
        oList->AddItem(item);
        if (oList->RowCount() > before)
            ++added;
        ++n;
    }
    return added;
}

void PatrolDlg::on_btnAdd_clicked()
{
    QList<qint64> ids;
    if (!oChn->GetCheckedChannels(ids, true) || ids.isEmpty())
        return;
    AddChannels(ids);
    oChn->ClearChecked();
    btnAdd->setEnabled(false);
}

bool PatrolDlg::CollectBean()
{
    bean.name = oNameEdit->text().toStdString();
    bean.remarks = oDescEdit->toPlainText().toStdString();
    bool ok = false;
    const int interval = oInterval->text().trimmed().toInt(&ok);
    if (!ok || interval <= 0)
        oInterval->setText(QStringLiteral("5"));
    // The edit clamps into 5-300 when editing ends; a value typed and saved
    // without leaving the field is clamped here.
    bean.interval = qBound(5, oInterval->text().toInt(), 300);
    return oList->GetItems(bean.resList);
}

void PatrolDlg::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter sequence resource name."));
        return;
    }
    if (oList->RowCount() == 0) {
        PageMessages::ShowPop(0, tr("Please add at least one video channel."));
        return;
    }
    if (!oList->CheckStreams())
        return;
    if (!CollectBean())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = addMode ? svc->PatrolAddElement(bean) : svc->PatrolModifyElement(bean);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_patrol_dlg.cpp"
