/*
 * Gives buttons separate icons for their normal, hover and disabled looks and swaps them as events
 * arrive. Picture ids are stored and turned into icons by RebuildIcons, which also runs when the
 * skin changes; icons given as files bypass the ids. RestIcon decides what shows with the pointer
 * away, and CustomIconBtn overrides that choice while its menu is open. CustomPicBtn also takes
 * its size from the normal picture.
 */
#include "widgets/custom_btn.h"

#include "service_manager.h"
#include "skin/style_ids.h"
#include "skin/style_sheet.h"

#include <QEvent>
#include <QPixmap>

namespace {

const tagEventGroup kSkinGroup = static_cast<tagEventGroup>(36);

// The icon holds a single picture, so a button changes its look by setting another icon, not by
// relying on the modes of one.
QIcon IconOfFile(const QString& file, const QSize& size, QIcon::Mode mode)
{
    QIcon icon;
    icon.addFile(file, size, mode, QIcon::Off);
    return icon;
}

QIcon IconOfId(int id, const QSize& size, QIcon::Mode mode)
{
    return IconOfFile(StyleSheet::GetInstance()->GetStyle(id), size, mode);
}

} // namespace

CustomSkinBtn::CustomSkinBtn(QWidget* parent, bool checkedLook)
    : CustomBtn(parent)
    , m_bCheckedLook(checkedLook)
{
    m_events.Attach({kSkinGroup});
}

CustomSkinBtn::~CustomSkinBtn()
{
    // Done in the destructor's body, while the icons and ids that onEventReport uses still exist.
    m_events.Detach();
}

void CustomSkinBtn::onEventReport(const ServiceEvent&)
{
    // The skin changed. A button given no picture ids keeps the icon its
    // owner set (an intercom bar's sound icons): rebuilding it from "no
    // picture" left an empty square after the first skin change.
    if (m_nNormalId != StyleId::SAME_AS_NORMAL)
        RebuildIcons();
}

void CustomSkinBtn::StoreIds(int normal, int hover, int disabled)
{
    m_nNormalId = normal;
    m_nHoverId = hover == StyleId::SAME_AS_NORMAL ? normal : hover;
    m_nDisabledId = disabled == StyleId::SAME_AS_NORMAL ? normal : disabled;
}

void CustomSkinBtn::SetIcons(int normal, int hover, int disabled)
{
    StoreIds(normal, hover, disabled);
    RebuildIcons();
}

void CustomSkinBtn::RebuildIcons()
{
    m_normalIcon = IconOfId(m_nNormalId, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfId(m_nHoverId, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfId(m_nDisabledId, m_picSize, QIcon::Disabled);
    setIcon(RestIcon());
}

void CustomSkinBtn::SetIconFiles(const QString& normal, const QString& hover,
                                 const QString& disabled)
{
    // The ids stay, so the next skin change rebuilds from them.
    m_normalIcon = IconOfFile(normal, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfFile(hover.isEmpty() ? normal : hover, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfFile(disabled.isEmpty() ? normal : disabled, m_picSize, QIcon::Disabled);
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

const QIcon& CustomSkinBtn::RestIcon() const
{
    // Disabled is tested first, so a checked button that is disabled shows its disabled picture.
    if (!isEnabled())
        return m_disabledIcon;
    if (m_bCheckedLook && isChecked())
        return m_hoverIcon;
    return m_normalIcon;
}

void CustomSkinBtn::enterEvent(QEvent* event)
{
    if (isEnabled() && HasSkinIcons())
        setIcon(m_hoverIcon);
    CustomBtn::enterEvent(event);
}

void CustomSkinBtn::leaveEvent(QEvent* event)
{
    if (HasSkinIcons())
        setIcon(RestIcon());
    CustomBtn::leaveEvent(event);
}

void CustomSkinBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && HasSkinIcons())
        setIcon(RestIcon());
    CustomBtn::changeEvent(event);
}

CustomIconBtn::CustomIconBtn(QWidget* parent)
    : CustomSkinBtn(parent, true)
{
    connect(this, &QPushButton::toggled, this, &CustomIconBtn::slotCheckStatusChange);
}

void CustomIconBtn::slotShowMenu()
{
    m_bMenuShown = true;
}

void CustomIconBtn::slotHideMenu()
{
    // The flag must fall first, or ShowLeaveIcon would still choose the hover icon.
    m_bMenuShown = false;
    ShowLeaveIcon();
}

// An unchecked button keeps the hover icon while the pointer is still over it. A disabled one is
// left with its disabled icon.
void CustomIconBtn::slotCheckStatusChange()
{
    if (!isEnabled() || !HasSkinIcons())
        return;
    setIcon(isChecked() || underMouse() ? HoverIcon() : NormalIcon());
}

void CustomIconBtn::ShowLeaveIcon()
{
    if (!HasSkinIcons())
        return;
    setIcon(m_bMenuShown && isEnabled() ? HoverIcon() : RestIcon());
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ShowLeaveIcon(); // in place of the shared rest icon: an open menu keeps the hover
    // Calls CustomBtn directly, because CustomSkinBtn's version would set RestIcon over the icon
    // just chosen.
    CustomBtn::leaveEvent(event);
}

CustomPicBtn::CustomPicBtn(QWidget* parent)
    : CustomSkinBtn(parent, false)
{}

// A picture that cannot be loaded has size 0 x 0, and the button then keeps its present size. The
// size is taken only here; a skin change rebuilds the icons and leaves it alone.
void CustomPicBtn::SetPictures(int normal, int hover, int disabled)
{
    const QSize size = QPixmap(StyleSheet::GetInstance()->GetStyle(normal)).size();
    SetIcons(normal, hover, disabled);
    if (size.width() > 0 && size.height() > 0) {
        setFixedSize(size);
        setIconSize(size);
    }
}

void CustomPicBtn::SetPictureFiles(const QString& normal, const QString& hover,
                                   const QString& disabled)
{
    const QSize size = QPixmap(normal).size();
    SetIconFiles(normal, hover, disabled);
    if (size.width() > 0 && size.height() > 0) {
        setFixedSize(size);
        setIconSize(size);
    }
}

void SetAddEditDeletePictures(CustomPicBtn* add, CustomPicBtn* edit, CustomPicBtn* remove)
{
    add->SetPictures(StyleId::BUTTON_ADD_NORMAL, StyleId::BUTTON_ADD_ACTIVE,
                     StyleId::BUTTON_ADD_DISABLE);
    edit->SetPictures(StyleId::BUTTON_EDIT_NORMAL_15, StyleId::BUTTON_EDIT_ACTIVE_16,
                      StyleId::BUTTON_EDIT_DISABLE);
    remove->SetPictures(StyleId::BUTTON_DELETE_NORMAL_18, StyleId::BUTTON_DELETE_ACTIVE_19,
                        StyleId::BUTTON_DELETE_DISABLE_20);
}

// The pressed rule has to follow the hover rule: both match while the mouse is held down, and the
// later one wins. It sets only the colour, so the hover picture stays. Both paths go into one
// arg() call, which replaces them in one pass, so a "%2" inside the first path would not be taken
// for a placeholder.
QString TaskSwitchStyle(bool inUse)
{
    StyleSheet* styles = StyleSheet::GetInstance();
    return QStringLiteral("QPushButton{min-width:24px;max-width:24px;min-height:24px;"
                          "max-height:24px;border:none;background-color:transparent;"
                          "background-image:url(%1);background-position:center;"
                          "background-repeat:no-repeat;}"
                          "QPushButton:hover{background-color:#5498E6;"
                          "background-image:url(%2);}"
                          "QPushButton:pressed{background-color:#3C7DC7;}")
        .arg(styles->GetStyle(inUse ? StyleId::BUTTON_DISABLE_NORMAL
                                    : StyleId::BUTTON_ENABLE_NORMAL),
             styles->GetStyle(inUse ? StyleId::BUTTON_DISABLE_ACTIVE
                                    : StyleId::BUTTON_ENABLE_ACTIVE));
}

#include "moc_custom_btn.cpp"
