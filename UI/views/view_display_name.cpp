#include "views/view_display_name.h"

#include <QCoreApplication>

QString DefaultViewName(qint64 id)
{
    // One set of texts with the views panel, which names them first.
    switch (id) {
    case 1: return QCoreApplication::translate("ViewPanel", "1-Split");
    case 2: return QCoreApplication::translate("ViewPanel", "4-Split");
    case 3: return QCoreApplication::translate("ViewPanel", "9-Split");
    case 4: return QCoreApplication::translate("ViewPanel", "16-Split");
    case 5: return QCoreApplication::translate("ViewPanel", "25-Split");
    default: return QString();
    }
}

QString ViewDisplayName(const CViewBean& view)
{
    if (view.kind == 0) {
        const QString name = DefaultViewName(view.id);
        if (!name.isEmpty())
            return name;
    }
    return QString::fromUtf8(view.name.c_str());
}
