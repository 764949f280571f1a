/*
 * Makes frames and spacers with the same settings, keeps an edit's tool tip equal to its text, and
 * lays out a tree of widgets from the outside in.
 */
#include "widgets/form_parts.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QSpacerItem>

namespace FormParts {

QFrame* Panel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QSpacerItem* Spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void TipWholeText(QLineEdit* edit)
{
    // The signal reports only later changes, so the present text is copied first.
    edit->setToolTip(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, &QLineEdit::setToolTip);
}

void LayOutNow(QWidget* widget)
{
    if (QLayout* own = widget->layout()) {
        // Resized while hidden: the layout has not heard of its new size.
        if (own->geometry() != widget->rect())
            own->invalidate();
        // Gives the children their sizes before their own layouts run.
        own->activate();
    }
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            LayOutNow(child);
}

} // namespace FormParts
