#pragma once

// Designer forms name their widgets for the code; the skins' style sheets
// select some of them by other names, given after the form is built. A widget
// that was styled before it got its new name (a splitter styles its parts as
// they are added) is styled again under that name, with everything in it.

#include <QString>
#include <QStyle>
#include <QWidget>

inline void SetStyleName(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    QList<QWidget*> styled{widget};
    styled += widget->findChildren<QWidget*>();
    for (QWidget* w : styled) {
        if (!w->testAttribute(Qt::WA_WState_Polished))
            continue;
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

// A widget drawn with another widget's style (a calendar cell with its
// calendar's), polished again under it.
inline void Restyle(QWidget* w, QWidget* styleOwner)
{
    w->setStyle(styleOwner->style());
    w->style()->unpolish(w);
    w->style()->polish(w);
}
