#pragma once

// The "Virtual LED" page of the wall control panel: one row per LED of the
// wall's scene with its content and its Edit, Delete and Enable/Disable
// buttons, and the add button above. It does no library work: each click
// becomes a signal with the LED's id, which the control panel carries out.

#include "svc_beans_wall.h"
#include "svc_types.h"
#include "widgets/tableview_ex.h"

#include <QWidget>

#include <list>

class CustomTableWdt;
class CustomTranPicBtn;
class QLabel;
class QPushButton;

// Rows drawn without a focus frame, a dark line under each, and selected
// text in the item's own colour.
class WallLedDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit WallLedDelegate(QObject* parent = nullptr)
        : NoFocusDelegate(parent)
    {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class WallCtrlLed : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlLed(QWidget* parent = nullptr);

    // Keeps the list (the enable buttons' direction comes from it) and
    // rebuilds the rows.
    void SetLedList(const std::list<CVideoWallLEDBean>& leds);
    // Rebuilds the rows from a list it does not keep.
    void ShowLedList(const std::list<CVideoWallLEDBean>& leds);

    CustomTableWdt* Table() const { return m_table; }
    CustomTranPicBtn* AddButton() const { return m_btnAdd; }
    // The row's Edit (0), Delete (1) or Enable (2) button.
    QPushButton* RowButton(int row, int which) const;

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID id);
    void sig_DelLed(COMMON_ID id);
    void sig_EnableLed(COMMON_ID id, bool enable);

private slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    // The LED id of the row whose button sent the click, -1 when unknown.
    qint64 SenderLedId() const;

    CustomTableWdt* m_table = nullptr;
    CustomTranPicBtn* m_btnAdd = nullptr;
    std::list<CVideoWallLEDBean> m_leds;
};
