#include "widgets/custom_btn.h"

#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QEvent>
#include <QPixmap>

namespace {

const int kNoPicture = 671;   // registered nowhere: no picture
const tagEventGroup kSkinGroup = static_cast<tagEventGroup>(36);
const int kSkinChanged = 134;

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

void RegisterEventType()
{
    static const int id = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(id);
}

} // namespace

CustomIconBtn::CustomIconBtn(QWidget* parent)
    : CustomBtn(parent)
{
    RegisterEventType();
    connect(this, &CustomIconBtn::report_event, this, &CustomIconBtn::onEventReport,
            Qt::QueuedConnection);
    connect(this, &QPushButton::toggled, this, &CustomIconBtn::slotCheckStatusChange);
    CServiceManager::GetInstance()->AttachServiceEvent(this, kSkinGroup);
}

CustomIconBtn::~CustomIconBtn()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, kSkinGroup);
}

void CustomIconBtn::Update(CEventBean* event)
{
    // Library thread: copy and hand over; the slot owns the copy.
    emit report_event(new CEventBean(*event));
}

void CustomIconBtn::onEventReport(CEventBean* event)
{
    if (event->code == kSkinChanged)
        RebuildIcons();
    delete event;
}

void CustomIconBtn::SetIcons(int normal, int hover, int disabled)
{
    m_nNormalId = normal;
    m_nHoverId = hover == kNoPicture ? normal : hover;
    m_nDisabledId = disabled == kNoPicture ? normal : disabled;
    RebuildIcons();
}

void CustomIconBtn::RebuildIcons()
{
    m_normalIcon = IconOfId(m_nNormalId, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfId(m_nHoverId, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfId(m_nDisabledId, m_picSize, QIcon::Disabled);
    if (!isEnabled())
        setIcon(m_disabledIcon);
    else if (isChecked())
        setIcon(m_hoverIcon);
    else
        setIcon(m_normalIcon);
}

void CustomIconBtn::SetIconFiles(const QString& normal, const QString& hover,
                                 const QString& disabled)
{
    m_normalIcon = IconOfFile(normal, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfFile(hover.isEmpty() ? normal : hover, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfFile(disabled.isEmpty() ? normal : disabled, m_picSize,
                                QIcon::Disabled);
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

void CustomIconBtn::slotShowMenu()
{
    m_bMenuShown = true;
}

void CustomIconBtn::slotHideMenu()
{
    m_bMenuShown = false;
    ShowLeaveIcon();
}

void CustomIconBtn::slotCheckStatusChange()
{
    if (!isEnabled())
        return;
    setIcon(isChecked() || underMouse() ? m_hoverIcon : m_normalIcon);
}

void CustomIconBtn::ShowLeaveIcon()
{
    if (!isEnabled())
        setIcon(m_disabledIcon);
    else if (m_bMenuShown || isChecked())
        setIcon(m_hoverIcon);
    else
        setIcon(m_normalIcon);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(m_hoverIcon);
    CustomBtn::enterEvent(event);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ShowLeaveIcon();
    CustomBtn::leaveEvent(event);
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            setIcon(m_disabledIcon);
        else
            setIcon(isChecked() ? m_hoverIcon : m_normalIcon);
    }
    CustomBtn::changeEvent(event);
}

CustomPicBtn::CustomPicBtn(QWidget* parent)
    : CustomBtn(parent)
{
    RegisterEventType();
    connect(this, &CustomPicBtn::report_event, this, &CustomPicBtn::onEventReport,
            Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, kSkinGroup);
}

CustomPicBtn::~CustomPicBtn()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, kSkinGroup);
}

void CustomPicBtn::Update(CEventBean* event)
{
    emit report_event(new CEventBean(*event));
}

void CustomPicBtn::onEventReport(CEventBean* event)
{
    if (event->code == kSkinChanged)
        RebuildIcons();
    delete event;
}

void CustomPicBtn::StoreIds(int normal, int hover, int disabled)
{
    m_nNormalId = normal;
    m_nHoverId = hover == kNoPicture ? normal : hover;
    m_nDisabledId = disabled == kNoPicture ? normal : disabled;
}

void CustomPicBtn::RebuildIcons()
{
    m_normalIcon = IconOfId(m_nNormalId, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfId(m_nHoverId, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfId(m_nDisabledId, m_picSize, QIcon::Disabled);
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

void CustomPicBtn::SetPictures(int normal, int hover, int disabled)
{
    const QSize size = QPixmap(StyleSheet::GetInstance()->GetStyle(normal)).size();
    StoreIds(normal, hover, disabled);
    RebuildIcons();
    if (size.width() > 0 && size.height() > 0) {
        setFixedSize(size);
        setIconSize(size);
    }
}

void CustomPicBtn::SetIcons(int normal, int hover, int disabled)
{
    StoreIds(normal, hover, disabled);
    RebuildIcons();
}

void CustomPicBtn::SetIconFiles(const QString& normal, const QString& hover,
                                const QString& disabled)
{
    m_normalIcon = IconOfFile(normal, m_picSize, QIcon::Normal);
    m_hoverIcon = IconOfFile(hover.isEmpty() ? normal : hover, m_picSize, QIcon::Active);
    m_disabledIcon = IconOfFile(disabled.isEmpty() ? normal : disabled, m_picSize,
                                QIcon::Disabled);
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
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

void CustomPicBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(m_hoverIcon);
    CustomBtn::enterEvent(event);
}

void CustomPicBtn::leaveEvent(QEvent* event)
{
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
    CustomBtn::leaveEvent(event);
}

void CustomPicBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
    CustomBtn::changeEvent(event);
}
