#pragma once

// The small dialogs of the cloud devices: "Device Info", which adds a cloud
// device by its register code or gives one a new name, "Share My Cloud
// Device", which shares an own device with another cloud account for a time,
// and "Sharing Records", which lists the account's sharings and cancels them.
// They call the library on the GUI thread and accept only after it returned 0.

#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QRect>
#include <QVector>

class CustomBaseComboBox;
class CustomCheck;
class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class DevCloudInfo;
class DevCloudShareInfo;
class DevCloudShareList;
} // namespace Ui

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent = nullptr);
    ~DevCloudInfo() override;

    // nullptr: add mode; a device: edit mode on a copy of it.
    void SetDevice(const CDeviceBean* device);
    bool IsAddMode() const { return m_bAdd; }
    const CDeviceBean& Device() const { return m_device; }

    CustomEdit* NameEdit() const;
    CustomEdit* RegCodeEdit() const;
    CustomCheck* SyncBox() const;

public slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    Ui::DevCloudInfo* ui;
    CDeviceBean m_device;
    bool m_bAdd = true;
};

class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);
    ~DevCloudShareInfo() override;

    void SetDevice(const CDeviceBean* device);

    CustomEdit* NameEdit() const;
    CustomEdit* ShareToEdit() const;
    CustomDateTimeEdit* ValidUntilEdit() const;
    QComboBox* RightsBox() const;
    MulitLineEdit* RemarksEdit() const;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DevCloudShareInfo* ui;
    DEV_ID m_devId = -1;
};

// The sharing records' table: a press on a row's cancel-sharing icon asks
// for that sharing to be cancelled.
class CloudShareTableWidgetEx : public CustomTableWdt
{
    Q_OBJECT
public:
    static constexpr int kOperationColumn = 5;

    explicit CloudShareTableWidgetEx(QWidget* parent = nullptr);

    int HoverRow() const { return m_hoverRow; }
    // The operation cell of a row as last painted; null before that. Kept
    // for every row, however many records there are.
    QRect OperationRect(int row) const { return m_operationRects.value(row); }
    void SetOperationRect(int row, const QRect& rect);
    // The icon's band in the operation cell, open at both ends.
    static bool InIconBand(const QRect& cell, int x)
    {
        return x > cell.left() + 20 && x < cell.left() + 44;
    }

signals:
    void sigCancelShare(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_hoverRow = -1;
    QVector<QRect> m_operationRects;
};

// Draws the cancel-sharing icon of each row and tells the table where it is.
class CloudShareDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit CloudShareDelegate(CloudShareTableWidgetEx* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CloudShareTableWidgetEx* m_pTable;
};

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent = nullptr);
    ~DevCloudShareList() override;

    void RefreshShareList();
    CloudShareTableWidgetEx* Table() const;
    const QList<CShareDevInfo>& Shares() const { return m_shares; }

public slots:
    void on_btnClose_clicked();
    // Cancels the sharing of one row at once.
    void UnCloudShareDevice(int row);

private:
    Ui::DevCloudShareList* ui;
    QList<CShareDevInfo> m_shares;
};
