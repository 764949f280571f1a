/*
 * Emits the cursor position in label coordinates, then lets QLabel handle the move.
 */
#include "pane/video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent)
    : QLabel(parent)
{}

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->localPos().toPoint());
    QLabel::mouseMoveEvent(event);
}

#include "moc_video_label.cpp"
