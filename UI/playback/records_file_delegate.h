#pragma once

// Painters of the playback right panel's lists. FileItemDelegate paints the
// recording files, the locked recordings and the pictures: a background by
// node type and state, a fold mark on parent rows, the source picture with its
// badges, a one- or two-line text and the row buttons. RecordTagDelegate
// paints the tag list: channel rows and two-line tag rows (name over time).
// Both record in the node where the row and its text were painted, which the
// tree view reads for its button and double-click hit tests.

#include "widgets/parent_delegate.h"

#include <QSize>

class FileItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    // Style registry ids of the fold marks of an expanded and a collapsed row.
    static const int kFoldPicture;
    static const int kUnfoldPicture;

    explicit FileItemDelegate(int singleLine, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_singleLine = 0;
};

class RecordTagDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    // Node type of a channel row; every other type is a tag row.
    static constexpr int kChannelRow = 2;

    explicit RecordTagDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
