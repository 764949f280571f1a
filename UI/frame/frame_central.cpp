/*
 * Installs a stacked layout that the widget owns, without margins so pages fill it.
 */
#include "frame/frame_central.h"

#include <QStackedLayout>

FrameCentral::FrameCentral(QWidget* parent)
    : QWidget(parent)
    , m_pStack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("body"));
    m_pStack->setContentsMargins(0, 0, 0, 0);
}

#include "moc_frame_central.cpp"
