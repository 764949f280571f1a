#include "widgets/form_parts.h"

#include <QFrame>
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
    edit->setToolTip(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, &QLineEdit::setToolTip);
}

} // namespace FormParts
