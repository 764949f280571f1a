#include "widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace {

// elidedText() and horizontalAdvance() count the glyphs' advances, but the
// text drawn may reach a pixel or two past them (the ellipsis, a last
// letter's overhang), which the label's edge then cuts off.
int DrawnWidth(const QFontMetrics& fm, const QString& text)
{
    return fm.boundingRect(QRect(0, 0, 0xffff, 0xffff), Qt::TextSingleLine, text).width();
}

} // namespace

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
    const int w = DrawnWidth(fontMetrics(), m_whole) + 2 * margin() + m.left() + m.right();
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
    const int room = qMax(0, contentsRect().width() - 2 * margin());
    const QFontMetrics fm = fontMetrics();
    QString shown = m_whole;
    for (int fit = room; fit > 0 && DrawnWidth(fm, shown) > room;
         fit -= qMax(1, DrawnWidth(fm, shown) - room))
        shown = fm.elidedText(m_whole, Qt::ElideRight, fit);
    if (text() != shown)
        setText(shown);
    setToolTip(shown == m_whole ? QString() : m_whole);
}

#include "moc_elided_label.cpp"
