#include "emap/map_preview.h"

#include "common_util.h"
#include "skin/style_sheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

MapPrevWdt::MapPrevWdt(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PreWdtFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(frame);
    setAutoFillBackground(true);
}

void MapPrevWdt::drawRectSlot(double x, double y, double w, double h)
{
    m_x = x;
    m_y = y;
    m_w = w;
    m_h = h;
    update();
}

void MapPrevWdt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap thumb(CCommonUtil::GetPicTempDir() + QStringLiteral("/temp.jpg"));
    if (!thumb.isNull())
        painter.drawPixmap((width() - thumb.width()) / 2, (height() - thumb.height()) / 2, thumb);
    const QColor colour = StyleSheet::GetInstance()->GetColor(StyleId::COLOR_590);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(colour);
    QPolygonF outline;
    outline << QPointF(m_x, m_y) << QPointF(m_x + m_w, m_y) << QPointF(m_x + m_w, m_y + m_h)
            << QPointF(m_x, m_y + m_h);
    painter.drawPolygon(outline);
    const double right = (kBoxWidth - m_thumbWidth) / 2 + m_thumbWidth;
    const double bottom = (kBoxHeight - m_thumbHeight) / 2 + m_thumbHeight;
    const double w = m_x + m_w > right ? right - m_x : m_w;
    const double h = m_y + m_h > bottom ? bottom - m_y : m_h;
    painter.fillRect(QRectF(m_x, m_y, w, h), QBrush(colour, Qt::Dense4Pattern));
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    m_last = event->pos();
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    m_x += event->pos().x() - m_last.x();
    m_y += event->pos().y() - m_last.y();
    const double left = (kBoxWidth - m_thumbWidth) / 2;
    const double top = (kBoxHeight - m_thumbHeight) / 2;
    if (m_x < left)
        m_x = left;
    else if (m_x + m_w > left + m_thumbWidth)
        m_x = left + m_thumbWidth - m_w;
    if (m_y < top)
        m_y = top;
    else if (m_y + m_h > top + m_thumbHeight)
        m_y = top + m_thumbHeight - m_h;
    update();
    emit moveMapSig(m_x - left, m_y - top, m_w, m_h);
    QWidget::mouseMoveEvent(event);
    m_last = event->pos();
}

MapPreviewPanel::MapPreviewPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // Folded, the strip is narrower than its arrow button, which it clips.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(frame);
    m_button->setObjectName(QStringLiteral("btnEmapPre"));
    m_button->setFixedSize(14, kHeight);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(m_button);
    m_preview = new MapPrevWdt(frame);
    row->insertWidget(1, m_preview);
    m_expandedIcon = QIcon(StyleSheet::GetInstance()->GetStyle(StyleId::MAP_RIGHT_MAP));
    m_collapsedIcon = QIcon(StyleSheet::GetInstance()->GetStyle(StyleId::MAP_LEFT_MAP));
    connect(m_button, &QPushButton::clicked, this, &MapPreviewPanel::on_pushButton_clicked);
    SetExpanded(true);
}

void MapPreviewPanel::SetExpanded(bool expanded)
{
    m_expanded = expanded;
    m_button->setIcon(expanded ? m_expandedIcon : m_collapsedIcon);
    m_preview->setVisible(expanded);
    const int w = expanded ? kExpandedWidth : kCollapsedWidth;
    resize(w, kHeight);
    emit resize_signal(w, kHeight, expanded);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    SetExpanded(!m_expanded);
}

void MapPreviewPanel::hideEvent(QHideEvent* event)
{
    if (m_expanded)
        SetExpanded(false);
    QWidget::hideEvent(event);
}

#include "moc_map_preview.cpp"
