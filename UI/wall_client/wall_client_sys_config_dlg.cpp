/*
 * Builds the dialog in code, fills it from three library records and writes them back on OK. The
 * constructor creates the controls and ends with Load, which reads the start-up, wall and video
 * records into members and sets the controls from them. Save copies those members, lays the state
 * of the controls over the copies and hands them to the library one after the other, so fields
 * without a control go back as they were read. Whether an empty password is accepted depends on a
 * flag set by typing and on KeepsStoredPassword.
 */
#include "wall_client/wall_client_sys_config_dlg.h"

#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A check box with its label as the left side of a form row.
QHBoxLayout* sysConfigCheckRow(const char* layoutName, CustomCheck* check, QLabel* label)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->addWidget(check);
    row->addWidget(label);
    return row;
}

// The leading stretch takes up the spare width, so the text ends at the right edge of the label
// column, next to its field.
QHBoxLayout* sysConfigLabelRow(const char* layoutName, QLabel* label)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->addStretch();
    row->addWidget(label);
    return row;
}

// One row of the form: a layout on the label side, a widget on the field side.
void sysConfigRow(QFormLayout* form, int row, QLayout* label, QWidget* field)
{
    // A null label leaves the label cell empty while the field still takes its numbered row. Rows
    // are addressed by number, so a new row needs one that no other call uses.
    if (label)
        form->setLayout(row, QFormLayout::LabelRole, label);
    form->setWidget(row, QFormLayout::FieldRole, field);
}

QLabel* sysConfigLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

WallClientSysConfigDlg::WallClientSysConfigDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallClientSysConfigDlg"));
    setWindowTitle(tr("Client Config"));
    resize(480, 400);
    SetResizable(false);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    // The top margin adds kTitleHeight, which keeps the form below the title area of the dialog.
    outer->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    auto* form = new QFormLayout(body);
    form->setObjectName(QStringLiteral("formLayout"));

    cbAutoLoginClient = new CustomCheck(body);
    cbAutoLoginClient->setObjectName(QStringLiteral("cbAutoLoginClient"));
    sysConfigRow(form, 0,
                 sysConfigCheckRow("horizontalLayout_5", cbAutoLoginClient,
                                   sysConfigLabel(body, "label_6", tr("Auto Login"))),
                 sysConfigLabel(body, "label", tr("Wall Client")));
    sysConfigRow(form, 1, nullptr, sysConfigLabel(body, "label_9", QString()));
    cbAutoLoginWindows = new CustomCheck(body);
    cbAutoLoginWindows->setObjectName(QStringLiteral("cbAutoLoginWindows"));
    // The client runs on other systems than the one the flag was named after;
    // the flag itself is only kept.
    sysConfigRow(form, 2,
                 sysConfigCheckRow("horizontalLayout_7", cbAutoLoginWindows,
                                   sysConfigLabel(body, "label_7", tr("Auto Login"))),
                 sysConfigLabel(body, "label_2", tr("Operating System")));
    edUser = new CustomEdit(body);
    edUser->setObjectName(QStringLiteral("edUser"));
    sysConfigRow(
        form, 3,
        sysConfigLabelRow("horizontalLayout_4", sysConfigLabel(body, "label_4", tr("Username"))),
        edUser);
    edPasswd = new CustomEdit(body);
    edPasswd->setObjectName(QStringLiteral("edPasswd"));
    sysConfigRow(
        form, 4,
        sysConfigLabelRow("horizontalLayout_6", sysConfigLabel(body, "label_3", tr("Password"))),
        edPasswd);
    auto* spacer = new QWidget(body);
    spacer->setObjectName(QStringLiteral("widget"));
    sysConfigRow(form, 5, nullptr, spacer);
    cbUpsetWindow = new CustomCheck(body);
    cbUpsetWindow->setObjectName(QStringLiteral("cbUpsetWindow"));
    sysConfigRow(
        form, 6,
        sysConfigCheckRow("horizontalLayout_8", cbUpsetWindow,
                          sysConfigLabel(body, "label_8", tr("Selected window always on top"))),
        sysConfigLabel(body, "label_10", QString()));
    sysConfigRow(form, 7, nullptr, sysConfigLabel(body, "label_11", QString()));
    // Both radio buttons get this widget as parent, and Qt makes radio buttons of one parent
    // exclusive. With different parents both could be checked at once.
    auto* streams = new QWidget(body);
    auto* streamForm = new QFormLayout(streams);
    streamForm->setObjectName(QStringLiteral("formLayout_2"));
    streamForm->setContentsMargins(0, 0, 0, 0);
    radDefaultStream = new QRadioButton(tr("Use Default Stream Type"), streams);
    radDefaultStream->setObjectName(QStringLiteral("radDefaultStream"));
    cbxStreamtype = new CustomBaseComboBox(streams);
    cbxStreamtype->setObjectName(QStringLiteral("cbxStreamtype"));
    radAdaptionStream = new QRadioButton(tr("Adapt to Screen Layout"), streams);
    radAdaptionStream->setObjectName(QStringLiteral("radAdaptionStream"));
    streamForm->addRow(radDefaultStream, cbxStreamtype);
    streamForm->addRow(radAdaptionStream);
    sysConfigRow(
        form, 8,
        sysConfigLabelRow("horizontalLayout_9", sysConfigLabel(body, "label_5", tr("Stream Type"))),
        streams);
    auto* last = new QWidget(body);
    last->setObjectName(QStringLiteral("widget_3"));
    // Set directly, because the label side of this row is a plain widget and sysConfigRow takes a
    // layout there.
    form->setWidget(9, QFormLayout::LabelRole, sysConfigLabel(body, "label_12", QString()));
    form->setWidget(9, QFormLayout::FieldRole, last);
    outer->addWidget(body);

    auto* op = new QWidget(this);
    op->setObjectName(QStringLiteral("wgt_op"));
    auto* buttons = new QHBoxLayout(op);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    btnOK = new QPushButton(tr("OK"), op);
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"), op);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(op);

    // The data of each item equals its index (0, 1, 2). Load looks an item up by data but Save
    // stores the index, so an item inserted or reordered without keeping the two equal would save
    // the wrong stream type. The items must also exist before Load runs.
    cbxStreamtype->addItem(tr("Main"), 0);
    cbxStreamtype->addItem(tr("Sub"), 1);
    cbxStreamtype->addItem(tr("Third"), 2);
    SetDefaultButton(btnOK);
    edUser->SetInputType(1, 32, 1);
    edPasswd->SetInputType(4, 127, 1);
    connect(btnOK, &QPushButton::clicked, this, &WallClientSysConfigDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallClientSysConfigDlg::on_btnCancel_clicked);
    // Qt emits clicked for a user's click but not for setChecked, so these slots do not run when
    // Load checks a button; Load sets the enabled state of the box itself.
    connect(radAdaptionStream, &QRadioButton::clicked, this,
            &WallClientSysConfigDlg::on_radAdaptionStream_clicked);
    connect(radDefaultStream, &QRadioButton::clicked, this,
            &WallClientSysConfigDlg::on_radDefaultStream_clicked);
    // textEdited reports typing only, not setText or clear. The flag therefore means that the user
    // touched the edit, and it stays set even when the typed text is deleted again.
    connect(edPasswd, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    Load();
}

// Keeps each record as read in its member, since Save starts from these copies and
// KeepsStoredPassword compares with the loaded user.
void WallClientSysConfigDlg::Load()
{
    svc()->GetSysConfig(SysConfigId::STARTUP, &m_startup);
    cbAutoLoginClient->SetChecked(m_startup.autoLogin != 0);
    cbAutoLoginWindows->SetChecked(m_startup.osAutoLogin != 0);
    // The stored user appears only while the system login is on. With it off the edit starts
    // blank, although m_startup still holds the name.
    if (m_startup.osAutoLogin != 0)
        edUser->setText(QString::fromStdString(m_startup.osUser));
    // The stored password is never put into the edit.
    edPasswd->clear();
    m_bPasswordEdited = false;
    svc()->GetSysConfig(SysConfigId::WALL, &m_wall);
    cbUpsetWindow->SetChecked(m_wall.selectedWindowOnTop != 0);
    svc()->GetSysConfig(SysConfigId::VIDEO, &m_video);
    // 255 stands for adapting to the screen layout and has no item in the box, so the box is
    // disabled and its selection left alone. Other values are looked up as item data.
    if (m_video.streamType == 255) {
        cbxStreamtype->setEnabled(false);
        radAdaptionStream->setChecked(true);
    } else {
        // findData gives -1 for a value that no item carries, which leaves the box without a
        // selection; Save then stores 0.
        cbxStreamtype->setCurrentIndex(cbxStreamtype->findData(m_video.streamType));
        radDefaultStream->setChecked(true);
    }
}

// With "anna" as the loaded user, an untouched password edit and "anna" in the user edit give
// true. Changing the name to "ann", or typing a password and deleting it again, gives false, and
// Save then asks for a password.
bool WallClientSysConfigDlg::KeepsStoredPassword() const
{
    // The library keeps the stored password of the same user when none is
    // handed to it; this dialog never stores a user without one.
    return !m_bPasswordEdited && !m_startup.osUser.empty()
           && edUser->text().toStdString() == m_startup.osUser;
}

void WallClientSysConfigDlg::on_radAdaptionStream_clicked()
{
    cbxStreamtype->setEnabled(false);
}

void WallClientSysConfigDlg::on_radDefaultStream_clicked()
{
    cbxStreamtype->setEnabled(true);
}

// Returns true only when all three records were accepted. The input checks come before the first
// write, so a missing name or password leaves the library's records as they are.
bool WallClientSysConfigDlg::Save()
{
    // Works on a copy, so m_startup keeps the loaded user for the comparison in
    // KeepsStoredPassword when OK is pressed again after a failure.
    CStartupParam startup = m_startup;
    startup.autoLogin = cbAutoLoginClient->IsChecked() ? 1 : 0;
    startup.osAutoLogin = cbAutoLoginWindows->IsChecked() ? 1 : 0;
    // With the system login off the account edits are neither checked nor copied, and the user and
    // password fields go back as loaded.
    if (startup.osAutoLogin != 0) {
        if (edUser->text().isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please enter the username.")));
            return false;
        }
        if (edPasswd->text().isEmpty() && !KeepsStoredPassword()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please enter the password.")));
            return false;
        }
        startup.osUser = edUser->text().toUtf8().toStdString();
        // Empty: the library keeps the stored password of this user.
        startup.osPassword = m_bPasswordEdited ? edPasswd->text().toUtf8().toStdString()
                                               : std::string();
    }
    // Any result other than 0 counts as failure and ends the method: the later records are not
    // attempted, while those written before it stay written.
    if (svc()->SetSysConfig(SysConfigId::STARTUP, &startup) != 0)
        return false;
    CWallParam wall = m_wall;
    wall.selectedWindowOnTop = cbUpsetWindow->IsChecked() ? 1 : 0;
    if (svc()->SetSysConfig(SysConfigId::WALL, &wall) != 0)
        return false;
    CVideoParam video = m_video;
    // The checked radio button decides, whatever the disabled box still shows. qMax turns the
    // index -1 of a box without selection into 0, so a negative type is never stored.
    video.streamType = radAdaptionStream->isChecked() ? 255
                                                      : qMax(0, cbxStreamtype->currentIndex());
    return svc()->SetSysConfig(SysConfigId::VIDEO, &video) == 0;
}

// The dialog closes only after a complete save; otherwise it stays open with the entries in place
// for another try.
void WallClientSysConfigDlg::on_btnOK_clicked()
{
    if (Save()) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Save config failed.")));
}

void WallClientSysConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_client_sys_config_dlg.cpp"
