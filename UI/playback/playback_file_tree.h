#pragma once

// A self-contained three-column file tree (start time, span, recording type)
// in light colours: the node record, the node, the view with its header and
// its painter. A page that adopts it supplies the model over FileTreeItem.

#include "svc_beans_media.h"

#include <QHeaderView>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVariant>

class CFileItemBean
{
public:
    virtual ~CFileItemBean() = default;

    int kind = 0;     // 0 a recording file, else a group node showing its name
    int download = 0; // non-zero: column 3 offers "Download" under the mouse
    QString name;
    CRecordBean record;
};

class FileTreeItem
{
public:
    explicit FileTreeItem(FileTreeItem* parent = nullptr);
    ~FileTreeItem(); // deletes the children first, depth first
    FileTreeItem(const FileTreeItem&) = delete;
    FileTreeItem& operator=(const FileTreeItem&) = delete;

    void AppendChild(FileTreeItem* child);
    void PrependChild(FileTreeItem* child);
    void RemoveChild(FileTreeItem* child);
    FileTreeItem* Child(int row) const;
    int ChildCount() const { return m_children.size(); }
    bool HasChildren() const { return !m_children.isEmpty(); }
    FileTreeItem* Parent() const { return m_parent; }
    int Row() const;
    QVariant Data(int column) const;
    void SetExpanded(bool on) { m_expanded = on; }
    void SetHoverButton(int index) { m_hoverButton = index; }

    // "hh:mm:ss" of a span, hours growing beyond two digits when needed.
    static QString SpanText(int seconds);

    FileTreeItem* m_parent = nullptr;
    QList<FileTreeItem*> m_children;
    CFileItemBean m_bean;
    bool m_expanded = false;
    bool m_flag = false;
    QRect m_rect;
    QList<QPair<int, QString>> m_buttons;
    QStringList m_hoverPictures;
    int m_hoverButton = -1;
};

class FileTreeViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit FileTreeViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class FileTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit FileTreeViewEx(QWidget* parent = nullptr);
    FileTreeItem* CurrentNode() const;

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class FileTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileTreeDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The fold mark and a single-line text from L + 20; not part of paint().
    void DrawFoldAndText(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
};
