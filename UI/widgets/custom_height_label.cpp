#include "custom_height_label.h"

#include <QMouseEvent>

CustomHeightLabel::CustomHeightLabel(QWidget* parent)
    : QLabel(parent)
{}

CustomHeightLabel::~CustomHeightLabel() = default;

void CustomHeightLabel::SetLineHeight(int pixels)
{
    nLineHeight = pixels;
}

void CustomHeightLabel::SetText(const QString& text)
{
    setText(QStringLiteral("<p style= \"line-height:%1px\"> %2").arg(nLineHeight).arg(text));
}

void CustomHeightLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    if (rect().contains(p))
        emit sigLabelClicked();
}
