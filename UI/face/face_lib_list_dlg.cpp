#include "face/face_lib_list_dlg.h"

#include "dialogs/page_messages.h"
#include "face/face_lib_list.h"
#include "widgets/custom_btn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FaceLibListDlg::FaceLibListDlg(COMMON_ID libId, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceLibListDlg"));
    setFixedSize(629, 652);
    setWindowTitle(tr("Select Face Library"));
    SetTitle(tr("Select Face Library"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);

    auto* list = new QFrame(this);
    list->setFrameShape(QFrame::NoFrame);
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setSpacing(0);
    listColumn->setContentsMargins(9, 0, 0, 0);
    auto* title = new QPushButton(tr("Face Library"), list);
    title->setObjectName(QStringLiteral("FacePanelCtrl"));
    m_libList = new FaceLibList(list);
    m_libList->setObjectName(QStringLiteral("oLibList"));
    listColumn->addWidget(title);
    listColumn->addWidget(m_libList, 1);
    outer->addWidget(list, 1);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("FaceBottomFrame"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(0, 8, 10, 8);
    buttonRow->addStretch();
    m_btnOK = new CustomMainBtn(buttons);
    m_btnOK->setText(tr("OK"));
    auto* cancel = new CustomComBtn(buttons);
    cancel->setText(tr("Cancel"));
    buttonRow->addWidget(m_btnOK);
    buttonRow->addWidget(cancel);
    outer->addWidget(buttons);

    m_libList->SetDisplayMode(true, true, false, true, false);
    if (libId != -1)
        m_checked.append(libId);
    connect(m_libList, &FaceLibList::tree_refresh, this, &FaceLibListDlg::OnTreeRefreshed);
    connect(m_libList, &FaceLibList::check_changed, this, &FaceLibListDlg::OnCheckChanged);
    connect(m_btnOK, &QPushButton::clicked, this, &FaceLibListDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceLibListDlg::on_btnCancel_clicked);
}

void FaceLibListDlg::SetStyleType(int type)
{
    m_libList->SetStyleType(type);
}

void FaceLibListDlg::GetCheckedLibIds(QList<COMMON_ID>& ids)
{
    m_libList->GetCheckedLibIds(ids);
}

void FaceLibListDlg::OnTreeRefreshed()
{
    m_libList->SetCheckedLibIds(m_checked);
}

void FaceLibListDlg::OnCheckChanged()
{
    m_libList->GetCheckedLibIds(m_checked);
}

void FaceLibListDlg::on_btnOK_clicked()
{
    QList<COMMON_ID> ids;
    m_libList->GetCheckedLibIds(ids);
    if (ids.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one face library."));
        return;
    }
    accept();
}

void FaceLibListDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_lib_list_dlg.cpp"
