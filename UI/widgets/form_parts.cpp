#include "widgets/form_parts.h"

#include <QFrame>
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

} // namespace FormParts
