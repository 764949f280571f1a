#pragma once

// The sequence resources of the view configuration dialog as a plain list;
// one dragged onto a window carries its id the way a sequence node of a
// resource tree does.

#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QListWidget>
#include <QMimeData>

class PatrolDragList : public QListWidget
{
public:
    // The role under which an entry keeps its sequence resource id.
    static constexpr int kIdRole = Qt::UserRole;

    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override
    {
        return {QStringLiteral("application/x-halvern-sequence")};
    }
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override
    {
        if (items.isEmpty())
            return nullptr;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-halvern-sequence"), QByteArray());
        data->setProperty("type", int(TreeViewEx::DRAG_TYPE_NODE));
        data->setProperty("lNodeType", int(TREE_NODE_SEQUENCE));
        data->setProperty("id", items.first()->data(kIdRole));
        return data;
    }
};
