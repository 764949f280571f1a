#pragma once

// "Status" of the wall-client device manager: the NVR and IPC devices the
// library holds with their online state; the arrow of a device row unfolds
// its cameras beneath it. Rebuilt, all folded, when the library reports that
// devices and cameras changed.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QStyledItemDelegate>

#include <list>
#include <map>

class QPushButton;

// One row of the window: a device, or one camera of a device.
class WallClientStatusRow
{
public:
    virtual ~WallClientStatusRow() = default;

    int kind = 1; // 1 device, 0 camera
    bool hasCameras = false;
    bool expanded = false;
    DEV_ID parentDevice = -1;
    CCameraInfo camera;
    CDeviceBean device;
};

class WallClientStatusView : public TableViewEx
{
    Q_OBJECT
public:
    explicit WallClientStatusView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class WallClientDevStatusModel : public ModelEx
{
    Q_OBJECT
public:
    enum { ROW_IS_DEVICE = 255, ARROW_ROLE = 256 };

    WallClientDevStatusModel(WallClientStatusView* view, QList<WallClientStatusRow>* rows,
                             QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<WallClientStatusRow>* m_rows;
    WallClientStatusView* m_view;
};

class WallClientStatusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit WallClientStatusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the text of a cell starts, from the cell's left edge.
    static int TextIndent(bool deviceRow) { return deviceRow ? 25 : 45; }
};

class WallClientStatusWindow : public DialogEx
{
    Q_OBJECT
public:
    explicit WallClientStatusWindow(QWidget* parent = nullptr);
    ~WallClientStatusWindow() override;

    WallClientStatusView* View() const { return m_pView; }
    WallClientDevStatusModel* Model() const { return m_pModel; }
    const QList<WallClientStatusRow>& ShownRows() const { return m_shown; }

public slots:
    void OnExpandRow(int row);
    void mouseEnterDevView(const QModelIndex& index);
    void OnClickBtnCancel();
    void Refresh();

private:
    WallClientDevStatusModel* m_pModel = nullptr;
    WallClientStatusView* m_pView = nullptr;
    QPushButton* m_pCancel = nullptr;
    std::map<long long, std::list<CCameraInfo>> m_cameras;
    QList<WallClientStatusRow> m_shown;
    QList<WallClientStatusRow> m_all;
    WallClientStatusDelegate* m_pDelegate = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::CHANNELS_CHANGED}, &WallClientStatusWindow::Refresh};
};
