#include "widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::SetWholeText(const QString& text)
{
    m_whole = text;
    Elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int w = fontMetrics().horizontalAdvance(m_whole) + 2 * margin() + m.left() + m.right();
    return QSize(w, QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis: the rest goes to its neighbours first.
    return QSize(qMin(sizeHint().width(), fontMetrics().horizontalAdvance(QChar(0x2026)) * 3),
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Elide();
}

void ElidedLabel::Elide()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_whole, Qt::ElideRight, qMax(0, room));
    if (text() != shown)
        setText(shown);
    setToolTip(shown == m_whole ? QString() : m_whole);
}

#include "moc_elided_label.cpp"
