#include "imports/custom_label.h"

#include "imports/access_lib_member_dlg.h"
#include "imports/access_select_lib_dlg.h"
#include "widgets/custom_btn.h"

#include <QGraphicsOpacityEffect>

namespace {

CustomLabel::FaceLibFlow g_customLabelFaceFlow = nullptr;

// The sources whose snapshot may be added to a library: the bar shows on enter.
bool OffersAdd(int sourceType)
{
    return sourceType == 2 || sourceType == 3 || sourceType == 8 || sourceType == 9;
}

// The sources whose owner takes the request itself.
bool HandledByOwner(int sourceType)
{
    return sourceType == 8 || sourceType == 9;
}

// A bar shown for an earlier source may still be up: these hide it on leave.
bool HidesOnLeave(int sourceType)
{
    return OffersAdd(sourceType) || sourceType == 5 || sourceType == 6 || sourceType == 10;
}

} // namespace

CustomLabel::CustomLabel(QWidget* parent)
    : QLabel(parent)
{
    m_pBarWdt = new QWidget(this);
    m_pBarWdt->setObjectName(QStringLiteral("AddFaceToLibWdt"));
    auto* effect = new QGraphicsOpacityEffect(m_pBarWdt);
    effect->setOpacity(0.5);
    m_pBarWdt->setGraphicsEffect(effect);
    m_pBarWdt->hide();

    m_pBtnAdd = new CustomBtn(m_pBarWdt);
    m_pBtnAdd->setObjectName(QStringLiteral("PicAddSnapToLibBtn"));
    m_pBtnAdd->setToolTip(tr("Add To Face Lib"));
    connect(m_pBtnAdd, &QPushButton::clicked, this,
            static_cast<void (CustomLabel::*)()>(&CustomLabel::slotAddFaceToLib));
}

CustomLabel::~CustomLabel()
{
    delete m_pBtnAdd;
    delete m_pBarWdt;
}

void CustomLabel::SetPicFile(const CPicFile& picture)
{
    m_picFile.path = picture.path;
    m_picFile.bytes = picture.bytes;
    m_picFile.id = picture.id;
}

void CustomLabel::SetSourceType(int sourceType)
{
    m_nSourceType = sourceType;
}

void CustomLabel::SetPicSize(int width, int height)
{
    m_nPicWidth = width;
    m_nPicHeight = height;
}

void CustomLabel::SetAccessMode(bool access)
{
    m_bAccessMode = access;
}

void CustomLabel::enterEvent(QEvent* event)
{
    m_pBarWdt->resize(width(), kBarHeight);
    if (OffersAdd(m_nSourceType)) {
        m_pBarWdt->move(0, height() - m_pBarWdt->height());
        m_pBtnAdd->move((m_pBarWdt->width() - m_pBtnAdd->width()) / 2,
                        (m_pBarWdt->height() - m_pBtnAdd->height()) / 2);
        m_pBarWdt->show();
    }
    QLabel::enterEvent(event);
}

void CustomLabel::leaveEvent(QEvent* event)
{
    if (HidesOnLeave(m_nSourceType))
        m_pBarWdt->hide();
    QLabel::leaveEvent(event);
}

void CustomLabel::slotAddFaceToLib()
{
    const bool toOwner = HandledByOwner(m_nSourceType);
    if (m_bAccessMode) {
        CFaceInfo person;
        person.picture.path = m_picFile.path;
        person.picture.bytes = m_picFile.bytes;
        person.picture.id = m_picFile.id;
        if (toOwner)
            emit sigBtnAddFaceToLibClick(person);
        else
            slotAddFaceToLib(person);
        return;
    }
    if (toOwner) {
        emit sigBtnAddFaceToLibClick(m_picFile);
        return;
    }
    // Only the sources whose bar offers the button add to a face library here.
    if (!OffersAdd(m_nSourceType))
        return;
    if (g_customLabelFaceFlow)
        g_customLabelFaceFlow(m_picFile, this);
}

void CustomLabel::SetFaceLibFlow(FaceLibFlow flow)
{
    g_customLabelFaceFlow = flow;
}

void CustomLabel::slotAddFaceToLib(CFaceInfo& person)
{
    AddAccessPerson(this, person);
}

void CustomLabel::AddAccessPerson(QWidget* owner, CFaceInfo& person)
{
    // A person the terminal holds is edited and saved at once; a new one is
    // collected first and then added to the libraries chosen next.
    const bool stored = person.id > 0;
    if (stored) {
        if (person.libIds.empty())
            person.libIds.push_back(person.libId);
    } else if (person.number.isEmpty()) {
        person.name.clear();
    }
    auto* memberDlg = new AccessLibMemberDlg(&person, stored ? 1 : 2, !stored, nullptr);
    auto* libDlg = new AccessSelectLibDlg(0, true, owner);
    // "Previous" brings the entries back into a new person dialog.
    QObject::connect(libDlg, &AccessSelectLibDlg::sigBtnPreClicked, owner,
                     [owner](CFaceInfo& back) { AddAccessPerson(owner, back); });
    if (memberDlg->exec() == QDialog::Accepted && !stored) {
        memberDlg->GetFaceInfo(&person);
        libDlg->AddFaceInfo(person);
        libDlg->exec();
    }
    delete libDlg;
    delete memberDlg;
}

#include "moc_custom_label.cpp"
