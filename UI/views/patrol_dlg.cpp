#include "views/patrol_dlg.h"

#include "skin/txt_rc.h"
#include "views/patrol_chn_panel.h"
#include "views/patrol_list.h"
#include "views/views_notice.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PatrolDlg::PatrolDlg(CPatrolBean* source, QWidget* parent, bool showPreset)
    : DialogEx(parent)
    , addMode(source == nullptr)
{
    setObjectName(QStringLiteral("PatrolDlg"));
    setWindowTitle(tr("Sequence Resource Info"));
    SetTitle(tr("Sequence Resource Info"));
    resize(1120, 650);
    if (source)
        bean = *source;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10 + kTitleHeight, 20, 20);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setMinimumWidth(229);
    oNameEdit->setMaximumWidth(275);
    oNameEdit->SetInputType(1, 64, 1);
    top->addWidget(oNameEdit);
    top->addSpacing(20);
    top->addWidget(new QLabel(tr("Interval(s)"), this));
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    oInterval->setFixedWidth(80);
    oInterval->SetNumberRange(300, 5);
    top->addWidget(oInterval);
    oDeleteBtn = new CustomIconBtn(this);
    oDeleteBtn->setObjectName(QStringLiteral("oDeleteBtn"));
    oDeleteBtn->setText(tr("Delete"));
    oDeleteBtn->SetIcons(18, 19, 20);
    oDeleteBtn->setIconSize(QSize(24, 24));
    top->addWidget(oDeleteBtn);
    top->addStretch();
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    left->setMinimumWidth(280);
    left->setMaximumWidth(330);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* caption = new QPushButton(tr("Video Channel"), left);
    caption->setObjectName(QStringLiteral("PatrolVideoBtn"));
    leftColumn->addWidget(caption);
    oChn = new PatrolChnPanel(left);
    oChn->setObjectName(QStringLiteral("oChn"));
    leftColumn->addWidget(oChn, 1);
    middle->addWidget(left);
    auto* shuttle = new QFrame(this);
    shuttle->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    auto* shuttleColumn = new QVBoxLayout(shuttle);
    shuttleColumn->addStretch();
    btnAdd = new QPushButton(shuttle);
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    btnAdd->setFixedSize(40, 30);
    btnAdd->setIconSize(QSize(60, 24));
    btnAdd->setToolTip(tr("Add"));
    shuttleColumn->addWidget(btnAdd);
    shuttleColumn->addStretch();
    middle->addWidget(shuttle);
    oList = new PatrolList(this);
    oList->setObjectName(QStringLiteral("oList"));
    oList->setMinimumWidth(758);
    middle->addWidget(oList, 1);
    column->addLayout(middle, 1);

    auto* remarksFrame = new QFrame(this);
    remarksFrame->setObjectName(QStringLiteral("PatrolDlgEdit"));
    remarksFrame->setFrameShape(QFrame::NoFrame);
    auto* remarksRow = new QHBoxLayout(remarksFrame);
    remarksRow->setContentsMargins(0, 0, 0, 0);
    remarksRow->addWidget(new QLabel(tr("Remarks:"), remarksFrame), 0, Qt::AlignTop);
    oDescEdit = new MulitLineEdit(remarksFrame);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    oDescEdit->SetLengthRange(128, 0);
    remarksRow->addWidget(oDescEdit, 1);
    column->addWidget(remarksFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new CustomMainBtn(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);

    oList->SetStyle(true, 0);
    oList->SetPresetColumnHidden(!showPreset);
    SetDefaultButton(btnOK);
    LoadBean();

    btnAdd->setEnabled(false);
    connect(oChn, &DevicePanel::check_changed, this, &PatrolDlg::slotChangebtnAddType);
    connect(oDeleteBtn, &QPushButton::clicked, oList, &PatrolList::on_btnDel_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolDlg::on_btnAdd_clicked);
    connect(btnOK, &QPushButton::clicked, this, &PatrolDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &PatrolDlg::on_btnCancel_clicked);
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
            ViewsNotice::ShowPop(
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
        ViewsNotice::ShowPop(0, tr("Please enter sequence resource name."));
        return;
    }
    if (oList->RowCount() == 0) {
        ViewsNotice::ShowPop(0, tr("Please add at least one video channel."));
        return;
    }
    if (!oList->CheckStreams())
        return;
    if (!CollectBean())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = addMode ? svc->PatrolAddElement(bean) : svc->PatrolModifyElement(bean);
    if (rc != 0) {
        ViewsNotice::ShowError(rc);
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}
