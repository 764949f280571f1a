#include "views/view_save_dlg.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "ui_view_save_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewSaveDlg)
{
    // OK and Cancel connect by the form's names here; the skins know the OK
    // button as "btnOk".
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetTitle(windowTitle());
    btnSave = ui->btnSave;
    btnSaveAs = ui->btnSaveAs;
    oViewName = ui->oViewName;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    btnOK->setObjectName(QStringLiteral("btnOk"));
    oViewName->SetInputType(1, 64, 1);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(btnSave);
    m_group->addButton(btnSaveAs);
    SetDefaultButton(btnOK);
    connect(btnSaveAs, &QRadioButton::toggled, oViewName, &QWidget::setEnabled);
    // Choosing "Save As" is choosing to type the name; a click into the
    // name while "Save" is chosen means the same.
    connect(btnSaveAs, &QRadioButton::clicked, oViewName,
            [this] { oViewName->setFocus(Qt::OtherFocusReason); });
    oViewName->installEventFilter(this);
}

bool ViewSaveDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == oViewName && event->type() == QEvent::MouseButtonPress && !oViewName->isEnabled()
        && btnSaveAs->isEnabled()) {
        btnSaveAs->setChecked(true);
        oViewName->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return DialogEx::eventFilter(watched, event);
}

ViewSaveDlg::~ViewSaveDlg()
{
    delete ui;
}

void ViewSaveDlg::SetView(qint64 id, const QString& name)
{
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
    if (!btnSaveAs->isChecked())
        return false;
    name = oViewName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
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

#include "moc_view_save_dlg.cpp"
