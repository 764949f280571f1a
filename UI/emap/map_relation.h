#pragma once

// "Map Resources": every map in a tree, top-level maps first, each with its
// hot spots and child maps below it. A click on a map opens it; in edit mode
// Edit and Delete work on the chosen map; in preview mode the elements of the
// open map can be located on the canvas. Rebuilt 500 ms after a request,
// however many requests come in between.

#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QWidget>

class CustomTranPicBtn;
class QTreeWidget;
class QTreeWidgetItem;

class MapRelation : public QWidget
{
    Q_OBJECT
public:
    enum { kIdRole = Qt::UserRole, kNodeRole = Qt::UserRole + 1 };
    static constexpr int kMapNode = 16;
    static constexpr int kSpotNode = 15;

    explicit MapRelation(QWidget* parent = nullptr);

    void SetReviewMode(bool review);
    void InitModelLater();
    QTreeWidget* Tree() const { return m_tree; }
    CustomTranPicBtn* EditButton() const { return m_edit; }
    CustomTranPicBtn* DeleteButton() const { return m_del; }
    int Rebuilds() const { return m_rebuilds; }
    QTreeWidgetItem* ItemOf(COMMON_ID id) const;

signals:
    void sel_map(COMMON_ID map);
    void find_point(COMMON_ID element);

public slots:
    void InitModel();
    void OnSetCurrentMap(CEmapBean& map);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void onItemClicked(QTreeWidgetItem* item);

private:
    void AddMapItem(const CEmapPointBean& element, QTreeWidgetItem* parent);
    QTreeWidgetItem* CreateItem(const CEmapPointBean& element, QTreeWidgetItem* parent);
    // The current item when it is a map, else "Please select a map first.".
    QTreeWidgetItem* CurrentMapItem();

    QTreeWidget* m_tree = nullptr;
    CustomTranPicBtn* m_edit = nullptr;
    CustomTranPicBtn* m_del = nullptr;
    bool m_review = false;
    bool m_pending = false;
    int m_rebuilds = 0;
    CEmapBean m_map;
};
