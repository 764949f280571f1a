/*
 * Drives combo boxes whose drop-down window is made on demand. showPopup runs PreparePopup first,
 * lets Qt place the list and then shifts it, so later steps can count on the window being there.
 * StreamComobox prepares already in its constructor, because it watches that window for its first
 * Show event. PresetComboBox adds a camera read to each opening, and the answer replaces the
 * items.
 */
#include "widgets/combo_box_ex.h"

#include "common/camera_call.h"
#include "service_manager.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Qt makes the list's window, a QFrame child of the combo box, when view() is first asked for, so
// this can return null before PreparePopup has run.
QFrame* PopupContainer(QComboBox* combo)
{
    return combo->findChild<QFrame*>();
}

} // namespace

CustomBaseComboBox::CustomBaseComboBox(QWidget* parent)
    : QComboBox(parent)
{}

void CustomBaseComboBox::PreparePopup()
{
    // Made at the first opening: most lists are never opened, and a window
    // with many combo boxes paid for a list window and view for each, made,
    // restyled and laid out unseen (the login dialog among them).
    if (m_popupPrepared)
        return;
    m_popupPrepared = true;
    if (m_plainListView)
        ApplyPlainListView();
    // Changing the window flags hides a window that is on screen, so this belongs before the first
    // opening.
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
}

void CustomBaseComboBox::SetPlainListView(QAbstractItemDelegate* delegate)
{
    m_plainListView = true;
    m_listDelegate = delegate;
    if (m_popupPrepared)
        ApplyPlainListView();
}

void CustomBaseComboBox::ApplyPlainListView()
{
    setView(new QListView(this));
    // setItemDelegate acts on the current view, so the new view has to be in place first.
    if (m_listDelegate)
        setItemDelegate(m_listDelegate);
}

QSize CustomBaseComboBox::sizeHint() const
{
    return WideEnough(QComboBox::sizeHint());
}

QSize CustomBaseComboBox::minimumSizeHint() const
{
    return WideEnough(QComboBox::minimumSizeHint());
}

// Lets the style lay out the box at the hinted size and adds what the widest item lacks in the
// text field. With a hint of 100, a field of 70 and a widest text of 90, the result is 100 + (92 -
// 70) = 122. The hint never shrinks.
QSize CustomBaseComboBox::WideEnough(QSize hint) const
{
    if (sizeAdjustPolicy() != QComboBox::AdjustToContents || isEditable())
        return hint;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(QPoint(0, 0), hint);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int need = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            need += iconSize().width() + 4;
        widest = qMax(widest, need);
    }
    return QSize(hint.width() + qMax(0, widest + 2 - field.width()), hint.height());
}

void CustomBaseComboBox::showPopup()
{
    PreparePopup();
    QComboBox::showPopup();
    if (QFrame* container = PopupContainer(this))
        container->move(container->pos() + QPoint(0, 1));
}

StreamComobox::StreamComobox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    PreparePopup();
    m_pPopupFrame = PopupContainer(this);
    if (m_pPopupFrame)
        m_pPopupFrame->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
}

void StreamComobox::focusInEvent(QFocusEvent* event)
{
    // The flag falls only when the list's window really shows. Qt does not open an empty list, so
    // such a box tries again at its next focus.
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

PresetComboBox::PresetComboBox(CHN_ID channel, QWidget* parent)
    : StreamComobox(parent)
    , m_chnId(channel)
{}

void PresetComboBox::showPopup()
{
    // The list always holds the blank choice, so it opens before the answer.
    if (count() == 0)
        addItem(QStringLiteral(" "), 0);
    StreamComobox::showPopup();
    if (m_reading)
        return;
    m_reading = true;
    // The refreshed list is reopened through StreamComobox::showPopup, since this class's own
    // version would start another read after every answer.
    CameraCall::ReadPresets(this, m_chnId, [this](int, const std::list<CResourceBean>& presets) {
        m_reading = false;
        FillPresets(presets);
        // Opened meanwhile: the list takes the rows' height.
        if (view()->isVisible())
            StreamComobox::showPopup();
    });
}

void PresetComboBox::FillPresets(const std::list<CResourceBean>& presets)
{
    // Text and number are taken before clear() drops them.
    const QString current = currentText();
    const QVariant chosen = currentData(Qt::UserRole);
    clear();
    // A failed read leaves the list empty, which leaves only the blank item:
    // the box then offers "no preset" and nothing else.
    addItem(QStringLiteral(" "), 0);
    for (const CResourceBean& p : presets) {
        addItem(QStringLiteral("%1[%2]").arg(QString::number(p.id), QString::fromStdString(p.name)),
                static_cast<int>(p.id));
    }
    // With "3[Gate]" renamed to "3[Door]" the text search gives -1; a box that keeps by number
    // then finds 3 again.
    setCurrentIndex(findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (currentIndex() < 0 && m_keepByNumber && chosen.isValid())
        setCurrentIndex(findData(chosen.toInt(), Qt::UserRole));
}

CbxIdType::CbxIdType(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    addItem(tr("ID Card"), 0);
    addItem(tr("Passport"), 2);
    addItem(tr("Driver's License"), 3);
    addItem(tr("Other"), 99);
}

// A code that is not listed, such as 1, clears the selection, and GetCurrentType then answers 0,
// the same as for the first entry.
void CbxIdType::SetCurrentType(int type)
{
    setCurrentIndex(findData(type, Qt::UserRole, Qt::MatchExactly));
}

int CbxIdType::GetCurrentType() const
{
    return currentIndex() < 0 ? 0 : currentData(Qt::UserRole).toInt();
}

#include "moc_combo_box_ex.cpp"
