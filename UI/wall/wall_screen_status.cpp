/*
 * Lays out a thin strip with a label at the left and edit, lock and close buttons at the right,
 * and keeps it across the top of its parent. It does so by filtering the parent's events, so the
 * strip follows each resize without the parent calling it.
 */
#include "wall/wall_screen_status.h"

#include "widgets/custom_btn.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

CustomBtn* wallScreenStatusBtn(QWidget* parent, const char* name)
{
    auto* b = new CustomBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(16, 16);
    return b;
}

} // namespace

WallScreenStatus::WallScreenStatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallScreenStatus"));
    resize(376, 194);
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumHeight(kHeight);
    // The selector matches the object name set above, which confines the black background to this
    // frame and keeps it off the label and buttons inside.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:#000000;}"));
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(22, 0, 0, 0);
    // Named after the window number label it sits beside; the skins style
    // both alike.
    labelArea = new QLabel(frame);
    labelArea->setObjectName(QStringLiteral("labelWndNo"));
    row->addWidget(labelArea);
    row->addStretch(1);
    btnEdit = wallScreenStatusBtn(frame, "MiniEditIcon");
    btnLock = wallScreenStatusBtn(frame, "LockIcon");
    btnClose = wallScreenStatusBtn(frame, "MiniCloseBtn");
    row->addWidget(btnEdit);
    row->addWidget(btnLock);
    row->addWidget(btnClose);
    outer->addWidget(frame);
    if (parent)
        parent->installEventFilter(this);
}

// Only observes: the resize is passed on to the base filter, so the parent still handles its own
// event.
bool WallScreenStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), kHeight);
    return QWidget::eventFilter(watched, event);
}

#include "moc_wall_screen_status.cpp"
