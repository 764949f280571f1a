/*
 * Builds a row of four buttons and switches it between a splice mode and a bind mode. The
 * constructor hides none of them, so a user has to call SetSpliceState or SetBindMode to get a
 * sensible set. Each call settles the visibility of all four, so the modes can be switched in
 * either order.
 */
#include "wall/wall_layout.h"

#include "widgets/custom_btn.h"

#include <QFrame>
#include <QHBoxLayout>

WallLayout::WallLayout(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallLayout"));
    resize(671, 40);
    setFixedHeight(40);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("WallAddWndLayout"));
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    // Only the top margin comes from the style; the other three are fixed.
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(2, m.top(), 10, 0);
    // The pictures come from the style sheet, keyed by the object names.
    auto add = [&](CustomBtn*& button, const char* name, const QString& tip) {
        button = new CustomBtn(frame);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        row->addWidget(button);
    };
    add(btnUnbind, "Unbind", tr("Unbind All"));
    add(btnBindAll, "BindAll", tr("Bind All"));
    add(btnSplice, "splice", tr("Splice"));
    add(btnUnsplice, "unsplice", tr("Unsplice"));
    row->addStretch();
}

void WallLayout::SetSpliceState(bool allowed, bool spliced, bool enabled)
{
    btnBindAll->hide();
    btnUnbind->hide();
    // At most one of the pair shows, and neither when splicing is not allowed.
    btnSplice->setVisible(allowed && !spliced);
    btnUnsplice->setVisible(allowed && spliced);
    btnSplice->setEnabled(enabled);
    btnUnsplice->setEnabled(enabled);
}

void WallLayout::SetBindMode()
{
    btnBindAll->show();
    btnUnbind->show();
    btnSplice->hide();
    btnUnsplice->hide();
}

#include "moc_wall_layout.cpp"
