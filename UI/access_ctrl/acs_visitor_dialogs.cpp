/*
 * Runs two dialogs: a wizard that stores a visitor together with a door permission, and a details
 * view that can sign the visitor out. Both wizard steps are built up front and shown in turn, so
 * what is entered in one survives a move to the other. Data leaves the steps only when OK is
 * pressed, the person first, because the permission is stored under the person's id. The id held
 * by the basic step decides between adding and modifying. Service calls return 0 on success, and
 * other codes go to PageMessages.
 */
#include "access_ctrl/acs_visitor_dialogs.h"

#include "access_ctrl/acs_visitor_basic.h"
#include "access_ctrl/acs_visitor_permission.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include "svc_errors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds one cell of the step bar, a round-trip of two results: marker and label are references to
// the caller's members and are set here. The frame is the parent of both, so they live as long as
// the frame does and must not be deleted by the caller.
QFrame* visitorStepFrame(QWidget* parent, const char* name, int width, QPushButton*& marker,
                         QLabel*& label, const QString& text)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedWidth(width);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    marker = new QPushButton(frame);
    marker->setFixedSize(33, 33);
    marker->setCheckable(true);
    // A push button in a dialog is auto-default unless told otherwise, and would then take Enter
    // while it has the focus.
    marker->setAutoDefault(false);
    label = new QLabel(text, frame);
    column->addWidget(marker, 0, Qt::AlignHCenter);
    column->addWidget(label, 0, Qt::AlignHCenter);
    return frame;
}

} // namespace

AccessCtrlVisitorAppointDetail::AccessCtrlVisitorAppointDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorAppointDetail"));
    SetTitle(tr("Sign In"));
    setWindowTitle(tr("Sign In"));
    setFixedSize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    // The layout covers the whole dialog, so the top margin keeps the kTitleHeight strip free for
    // the title.
    layout->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    layout->setSpacing(10);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frameTwoStep"));
    bar->setFixedSize(682, 63);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addWidget(
        visitorStepFrame(bar, "frameBasic", 338, m_first, m_firstLabel, tr("Complete Basic Info")));
    auto* separator = new QLabel(bar);
    separator->setFixedWidth(1);
    barRow->addWidget(separator);
    barRow->addWidget(visitorStepFrame(bar, "framePremission", 320, m_second, m_secondLabel,
                                       tr("Assign Access Permission")));
    // The fixed parts take 338 + 1 + 320 = 659 of the bar's 682 pixels. This empty stretching
    // label absorbs what the row spacing leaves, so the cells keep their places.
    barRow->addWidget(new QLabel(bar), 1);
    // The markers exist only after visitorStepFrame has set the members, so they are named here
    // and not before the cells are built.
    m_first->setObjectName(QStringLiteral("BtnFirstStep"));
    m_second->setObjectName(QStringLiteral("BtnSecondStep"));
    layout->addWidget(bar);

    auto* content = new QHBoxLayout;
    m_basic = new AccessCtrlVisitorBasicInfo(this);
    m_basic->setObjectName(QStringLiteral("wdt_visitorBasicInfo"));
    m_permission = new AccessCtrlVisitorPermissionInfo(this);
    m_permission->setObjectName(QStringLiteral("wdt_visitorPermission"));
    // Both steps share one row. A hidden widget takes no room in a layout, so the step that
    // ShowStep makes visible gets the full width.
    content->addWidget(m_basic);
    content->addWidget(m_permission);
    layout->addLayout(content, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(20, 0, 10, 0);
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setObjectName(QStringLiteral("btnFour"));
    m_previous = new QPushButton(tr("Previous"), this);
    m_previous->setObjectName(QStringLiteral("btnStep"));
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("btnStep"));
    m_ok = new CustomMainBtn(this);
    m_ok->setText(tr("OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancel = new CustomComBtn(this);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_reset);
    buttons->addStretch();
    for (QPushButton* b : {m_previous, m_next, m_ok, m_cancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // The markers share the slots of Previous and Next, so a click on the second marker passes the
    // same input check as Next.
    connect(m_first, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(m_second, &QPushButton::clicked, this,
            &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(m_previous, &QPushButton::clicked, this,
            &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(m_next, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(m_cancel, &QPushButton::clicked, this,
            &AccessCtrlVisitorAppointDetail::OnCancelBtnClicked);
    connect(m_ok, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnBtnOkClicked);
    connect(m_reset, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnRestData);
    // An existing visitor found in the basic step arrives here as an id, and the wizard loads the
    // full record into both steps.
    connect(m_basic, &AccessCtrlVisitorBasicInfo::sig_retrieve, this,
            &AccessCtrlVisitorAppointDetail::OnSearchVisitorAppoint);
    SetDefaultButton(m_next);
    // ShowStep touches the steps, the markers, their labels and the buttons, so it can run only
    // once all of them exist.
    ShowStep(1);
}

// Makes one step current: 1 is the basic step, any other number the permission step. It validates
// nothing, so a caller that moves forward checks the input first. The markers are set explicitly
// because a click has already toggled the one clicked.
void AccessCtrlVisitorAppointDetail::ShowStep(int step)
{
    const bool first = step == 1;
    m_basic->setVisible(first);
    m_permission->setVisible(!first);
    m_reset->setVisible(first);
    m_previous->setVisible(!first);
    m_next->setVisible(first);
    m_ok->setVisible(!first);
    m_first->setChecked(first);
    m_second->setChecked(!first);
    const QString active = QStringLiteral("QLabel{color:#FF9933;}");
    // The step not shown has the skin's text colour: black would vanish on
    // the Black skin's dark dialog.
    const QString idle;
    m_firstLabel->setStyleSheet(first ? active : idle);
    m_secondLabel->setStyleSheet(first ? idle : active);
    if (!first)
        SetDefaultButton(m_ok);
}

// Mode 1 also silences the question on Escape, since keyPressEvent asks only while the basic step
// is in mode 0.
void AccessCtrlVisitorAppointDetail::SetBasicInfoMode(int mode)
{
    m_basic->SetMode(mode);
}

// Fills both steps and leaves the visible one as it is. Whether OK then adds or modifies depends
// on the id the basic step reports.
void AccessCtrlVisitorAppointDetail::SetVisitorInfo(const CAcsPersonInfo& person,
                                                    const CAcsPersonPermissionInfo& permission)
{
    m_basic->SetInfo(person);
    m_permission->SetInfo(permission);
}

// Going back needs no check: the permission step is only hidden and keeps its times and ticked
// groups.
void AccessCtrlVisitorAppointDetail::OnPreBtnClicked()
{
    ShowStep(1);
}

void AccessCtrlVisitorAppointDetail::OnNextBtnClicked()
{
    if (!m_basic->CheckInput()) {
        // A click on the second marker toggled it: the first step stays.
        ShowStep(1);
        return;
    }
    // The name is copied on each move forward, so a name corrected after going back also shows on
    // the second step.
    m_permission->SetVisitorName(m_basic->GetVisitorName());
    ShowStep(2);
}

// Stores the person and then the permission. Only the permission step is checked here, because the
// second step is reached solely through OnNextBtnClicked, which has checked the basic one. An
// early return leaves the dialog open with the input intact, so the user can press OK again.
void AccessCtrlVisitorAppointDetail::OnBtnOkClicked()
{
    if (!m_permission->CheckInput())
        return;
    CAcsPersonInfo person;
    m_basic->GetInfo(person);
    // Id 0 means the visitor has not been stored yet.
    if (m_basic->PersonId() == 0) {
        if (const int rc = svc()->AcsAddPersonInfo(person)) {
            PageMessages::ShowError(rc);
            return;
        }
        // The person exists from now on: should the permission fail, the
        // next OK modifies it instead of adding a second one.
        if (!m_basic->SetPersonId(person.personId)) {
            // The largest id that fits is 4294967295. The next one, 4294967296, would become 0 if
            // cut to 32 bits, and 0 stands for a new visitor, so a further OK would add the person
            // again.
            PageMessages::ShowError(int(SvcErr::RANGE_EXCEEDED));
            return;
        }
        CAcsPersonPermissionInfo permission;
        m_permission->GetInfo(permission);
        // The permission step fills in times and groups but no person, so the id the service gave
        // to the new person is set here.
        permission.personId = person.personId;
        if (const int rc = svc()->AcsSetPersonPermission(permission)) {
            PageMessages::ShowError(rc);
            return;
        }
        accept();
        return;
    }
    if (const int rc = svc()->AcsModifyPersonInfo(person)) {
        PageMessages::ShowError(rc);
        return;
    }
    CAcsPersonPermissionInfo permission;
    m_permission->GetInfo(permission);
    permission.personId = person.personId;
    if (const int rc = svc()->AcsSetPersonPermission(permission))
        PageMessages::ShowError(rc);
    accept();
}

// The conditions run from cheap to costly, and the question comes last, so the box appears only
// for a plain Escape on an editable step that holds input. An answer other than 1 keeps the wizard
// open. In all other cases the key goes on to DialogEx.
void AccessCtrlVisitorAppointDetail::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && m_basic->Mode() == 0 && m_basic->HasInput()
        && PageMessages::AskYesNo(tr("The visitor's information is not saved. Close anyway?"))
               != 1) {
        // The key is used up here; passing it on would let the default Escape handling close the
        // dialog after all.
        event->accept();
        return;
    }
    DialogEx::keyPressEvent(event);
}

void AccessCtrlVisitorAppointDetail::OnCancelBtnClicked()
{
    reject();
}

// The button is visible on the first step only, yet both steps are cleared, so times and groups
// picked for one visitor do not carry over to the next.
void AccessCtrlVisitorAppointDetail::OnRestData()
{
    m_basic->ResetData();
    m_permission->ResetData();
}

// Replaces the wizard's content with a stored visitor. The old input is cleared before the first
// read, so after a failed read the steps are empty and do not show the previous visitor.
void AccessCtrlVisitorAppointDetail::OnSearchVisitorAppoint(quint32 personId)
{
    OnRestData();
    CAcsPersonInfo person;
    // The id goes in through the same structure that the call fills.
    person.personId = personId;
    if (const int rc = svc()->AcsGetPersonInfo(person)) {
        PageMessages::ShowError(rc);
        return;
    }
    CAcsPersonPermissionInfo permission;
    if (const int rc = svc()->AcsGetPersonPermission(personId, permission)) {
        PageMessages::ShowError(rc);
        return;
    }
    // Both records are in hand before either step is filled. If the permission cannot be read, the
    // person is not shown without it.
    m_basic->SetInfo(person);
    m_permission->SetInfo(permission);
}

// The mode is fixed at construction: MODE_VIEW leaves a single closing button, and any other value
// is treated as signing out, with Cancel kept as the way to leave without doing so.
AccessctrlVisitorBasicInfoDisplay::AccessctrlVisitorBasicInfoDisplay(int mode, QWidget* parent)
    : DialogEx(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("AccessctrlVisitorBasicInfoDisplay"));
    SetTitle(tr("Visitor Info"));
    setWindowTitle(tr("Visitor Info"));
    resize(627, 422);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    m_basic = new AccessCtrlVisitorBasicInfo(this);
    m_basic->setObjectName(QStringLiteral("wdt_basicInfo"));
    layout->addWidget(m_basic, 1);
    auto* frame = new QFrame(this);
    auto* row = new QHBoxLayout(frame);
    row->addStretch();
    m_cancel = new CustomComBtn(frame);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setText(tr("Cancel"));
    m_ok = new CustomMainBtn(frame);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    row->addWidget(m_cancel);
    row->addWidget(m_ok);
    layout->addWidget(frame);
    SetDefaultButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked);
    connect(m_cancel, &QPushButton::clicked, this,
            &AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked);
    if (mode == MODE_VIEW) {
        m_ok->setText(tr("Ok"));
        m_cancel->hide();
    } else {
        m_ok->setText(tr("Sign Out"));
    }
}

// Must run before OK in sign-out mode, because the id kept here is the one that gets deleted;
// until then it is 0.
void AccessctrlVisitorBasicInfoDisplay::SetPersonInfo(const CAcsPersonInfo& person)
{
    m_personId = person.personId;
    // The fields are read-only in both modes of the dialog; signing out changes no details.
    m_basic->SetMode(1);
    m_basic->SetInfo(person);
}

// Signing out deletes the person, using the batch call with a list of one. In view mode the button
// only closes. On an error the dialog stays open, so the sign-out can be tried again.
void AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked()
{
    if (m_mode == MODE_VIEW) {
        accept();
        return;
    }
    std::list<CBatchTaskResult> items(1);
    items.front().lId = m_personId;
    int rc = svc()->AcsBatchDeletePerson(items);
    // The call succeeds as a batch; the visitor is gone only when its own
    // item says so.
    if (rc == 0)
        rc = items.front().nResult;
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    // Reached only after the deletion succeeded. View mode ends with the same accepted result, so
    // a caller must know the mode to tell a sign-out from a plain close.
    accept();
}

void AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked()
{
    reject();
}

#include "moc_acs_visitor_dialogs.cpp"
