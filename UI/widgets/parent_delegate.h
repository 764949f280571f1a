#pragma once

#include <QStyledItemDelegate>

// Common base of the client's item delegates (tree items, playback file lists,
// recording tags); it only gives them one type to derive from.
class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ParentDelegate(QObject* parent = nullptr);
    ~ParentDelegate() override;
};
