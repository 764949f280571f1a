#pragma once

// "Status": every device with its cameras, their online state, recording and
// storage, refreshed on demand or every 10 to 99 seconds. Device rows expand
// into their cameras; the storage icon shows the details as a tool tip.

#include "device/dev_status_model.h"
#include "device/refresh_status_thread.h"
#include "dialogs/dialog_ex.h"
#include "widgets/tableview_ex.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <list>
#include <map>

class ClockTimer;

namespace Ui {
class CStatusWindow;
}

class DevStatusTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit DevStatusTableView(QWidget* parent = nullptr);

    QString GetIconPicture(int row) const;
    void SetIconRect(const QModelIndex& index, const QRect& rect);
    bool IsIconHovered(int row) const { return m_iconHover.value(row, false); }
    void ClearIconHover();

signals:
    void expand_row(int row);
    void sigShowToolTip(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Kept per row for any number of rows.
    QHash<int, QRect> m_iconRects;
    QHash<int, bool> m_iconHover;
    int m_hoverRow = 0;
};

class DevStatusViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DevStatusViewDelegate(DevStatusTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DevStatusTableView* m_pView;
};

class CStatusWindow : public DialogEx
{
    Q_OBJECT
public:
    explicit CStatusWindow(QWidget* parent = nullptr);
    ~CStatusWindow() override;

    void LoadDevices();

    const QList<CDevStatusBean>& VisibleRows() const { return m_visibleRows; }
    const QList<CDevStatusBean>& AllRows() const { return m_allRows; }
    EncodeDevStatusModelEx* Model() const { return m_pModel; }
    ClockTimer* RefreshTimer() const { return m_pRefreshTimer; }
    // The storage details of a row, as its tool tip shows them.
    QString StorageToolTip(int row) const;

public slots:
    void OnRecStatusChanged(const QString& code, bool recording);
    void OnDiskChanged(qint64 devId, const CDiskListInfo& info);
    void slotSDCardChanged(qint64 devId, const CSDCardListInfo& info);
    void OnExpandRow(int row);
    void mouseEnterDevView(const QModelIndex& index);
    void slotShowToolTip(const QModelIndex& index);
    void OnAutoRefresh();
    void OnClickBtnRefresh();
    void on_checkBox_clicked();
    void on_spinBox_valueChanged(int value);
    void OnClickBtnCancel();

private:
    void ResetVisibleRows();

    Ui::CStatusWindow* ui;
    ClockTimer* m_pRefreshTimer = nullptr;
    EncodeDevStatusModelEx* m_pModel = nullptr;
    std::map<long long, std::list<CCameraInfo>> m_devCameraMap;
    QList<CDevStatusBean> m_visibleRows;
    QList<CDevStatusBean> m_allRows;
    RefreshStatusThread m_refreshThread;
};
