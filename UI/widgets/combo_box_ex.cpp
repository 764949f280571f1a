#include "widgets/combo_box_ex.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>

namespace {

QFrame* PopupContainer(QComboBox* combo)
{
    return combo->findChild<QFrame*>();
}

} // namespace

CustomBaseComboBox::CustomBaseComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
}

void CustomBaseComboBox::showPopup()
{
    QComboBox::showPopup();
    if (QFrame* container = PopupContainer(this))
        container->move(container->pos() + QPoint(0, 1));
}

StreamComobox::StreamComobox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_pPopupFrame = PopupContainer(this);
    if (m_pPopupFrame)
        m_pPopupFrame->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
}

void StreamComobox::focusInEvent(QFocusEvent* event)
{
    if (m_bFirstPopup)
        showPopup();
    CustomBaseComboBox::focusInEvent(event);
}

bool StreamComobox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPopupFrame && event->type() == QEvent::Show)
        m_bFirstPopup = false;
    return CustomBaseComboBox::eventFilter(watched, event);
}

CbxIdType::CbxIdType(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    addItem(tr("ID Card"), 0);
    addItem(tr("Passport"), 2);
    addItem(tr("Driver's License"), 3);
    addItem(tr("Other"), 99);
}

void CbxIdType::SetCurrentType(int type)
{
    setCurrentIndex(findData(type, Qt::UserRole, Qt::MatchExactly));
}

int CbxIdType::GetCurrentType() const
{
    return currentIndex() < 0 ? 0 : currentData(Qt::UserRole).toInt();
}
