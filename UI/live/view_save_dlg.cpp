/*
 * Offers two ways to save a view, under the name it has or under a new one, in a dialog whose
 * layout is built by hand in the constructor. SetView picks the starting choice, after which the
 * Save As button switches the name box on and off. OK holds back an empty new name and otherwise
 * accepts. The caller then asks GetNewName which way the operator went.
 */
#include "live/view_save_dlg.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ViewSaveDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(346, 231);
    setWindowTitle(tr("Save View"));
    SetTitle(tr("Save View"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* body = new QVBoxLayout;
    body->setSpacing(15);
    body->setContentsMargins(22, 15, 22, 0);
    btnSave = new QRadioButton(tr("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSaveAs = new QRadioButton(tr("Save As"), this);
    btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    body->addWidget(btnSave);
    body->addWidget(btnSaveAs);
    auto* nameRow = new QHBoxLayout;
    nameRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("label"));
    nameRow->addWidget(label);
    oViewName = new CustomEdit(this);
    oViewName->setObjectName(QStringLiteral("oViewName"));
    oViewName->setMinimumWidth(200);
    oViewName->SetInputType(1, 64, 1);
    nameRow->addWidget(oViewName);
    body->addLayout(nameRow);
    outer->addLayout(body);
    outer->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new CustomMainBtn(bottom);
    btnOK->setText(tr("OK"));
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setText(tr("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(bottom);

    connect(btnOK, &QPushButton::clicked, this, &ViewSaveDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &ViewSaveDlg::on_btnCancel_clicked);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(btnSave);
    m_group->addButton(btnSaveAs);
    SetDefaultButton(btnOK);
    // The name box follows the Save As button. Since toggled is emitted on a change only, SetView
    // sets the box's state itself for the case where the button already stood as wanted.
    connect(btnSaveAs, &QRadioButton::toggled, oViewName, &QWidget::setEnabled);
}

ViewSaveDlg::~ViewSaveDlg() = default;

void ViewSaveDlg::SetView(qint64 id, const QString& name)
{
    // An id of 0 or below means there is no stored view to write back to, which leaves Save As as
    // the one choice. With id 12 and the name Gate, the first button reads "Save (Gate)" and
    // starts out checked.
    if (id <= 0) {
        btnSave->setEnabled(false);
        btnSaveAs->setChecked(true);
        oViewName->setEnabled(true);
        return;
    }
    btnSave->setEnabled(true);
    btnSave->setText(tr("Save (%1)").arg(name));
    btnSave->setChecked(true);
    oViewName->setEnabled(false);
}

bool ViewSaveDlg::GetNewName(QString& name) const
{
    // False stands for a plain save, and the caller's name is left as it was.
    if (!btnSaveAs->isChecked())
        return false;
    name = oViewName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    // With Save chosen the name box is not looked at, so its being empty does not hold up OK.
    if (btnSaveAs->isChecked() && oViewName->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name cannot be empty.")));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked()
{
    reject();
}
