#include "device/dev_select_group_dlg.h"

#include "common/service.h"
#include "ui_dev_select_group_dlg.h"

#include "common/std_string_conv.h"
#include "dialogs/group_info.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

namespace {} // namespace

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSelectGroupDlg)
{
    ui->setupUi(this);
    ui->frameBottom->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(ui->okBtn);
    ui->addBtn->SetPictures(StyleId::BUTTON_ADD_NORMAL, StyleId::BUTTON_ADD_ACTIVE,
                            StyleId::BUTTON_ADD_DISABLE);
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->oGroupFilter->SetInGroup(true);

    m_pModel = new TreeModel(ui->oGroupTree, false, nullptr);
    ui->oGroupTree->setModel(m_pModel);
    const QString colour = StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94);
    auto* delegate = new TreeItemDelegate(false, false, this);
    delegate->SetCustomColor(true, colour);
    ui->oGroupTree->setItemDelegate(delegate);
    ui->oGroupTree->setStyleSheet(
        StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_92).arg(colour));
    RefreshGroupTree();
    m_groupId = 1;
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    delete m_pModel;
    delete ui;
}

void DevSelectGroupDlg::RefreshGroupTree()
{
    m_pModel->Clear(false);
    std::list<CGroupBean> groups;
    if (svc()->GroupQueryElement(groups, 1) != 0)
        return;
    for (const CGroupBean& g : groups) {
        TreeItem item;
        // The whole 64-bit id: a group is never mistaken for another.
        item.bean.id = QVariant(qlonglong(g.id));
        item.bean.name = g.name.empty() ? tr("Default Group") : QString::fromUtf8(g.name.c_str());
        item.iconPath = QStringLiteral(":/piccommon/tree/folder_expand.png");
        m_pModel->AddItem(item);
    }
    m_pModel->Reset();
}

void DevSelectGroupDlg::onFilterGroup(QString text)
{
    m_pModel->Filter(text);
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    const TreeItem* item = m_pModel->GetCurrentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a group.")));
        return;
    }
    m_groupId = item->bean.id.toLongLong();
    accept();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    reject();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    GroupInfo dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    std::list<CGroupBean> groups;
    svc()->GroupQueryElement(groups, 1);
    bool hasDefault = false;
    for (const CGroupBean& g : groups)
        hasDefault = hasDefault || g.name.empty();
    const QString reserved = hasDefault ? tr("Default Group") : QString();
    if (name.compare(reserved, Qt::CaseInsensitive) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(2032)));
        return;
    }
    CGroupBean group;
    group.name = ToStdString(name);
    const int rc = svc()->GroupAddElement(group);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    RefreshGroupTree();
}

#include "moc_dev_select_group_dlg.cpp"
