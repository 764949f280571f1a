#pragma once

// The latest-alarm table: the model over a list of alarm records kept by its
// owner (check column, level and type filters, the source's preview check),
// the view with a preview icon per row, and the delegate that paints the
// level and the icon. The latest alarm list and the status-bar pop-up list
// both show their alarms through these three.

#include "svc_beans_alarm.h"
#include "svc_types.h"

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QThreadPool>

typedef int ALARM_TYPE_E;

class AlarmRecordViewEx;
class WidgetForm;

class ALarmRecordModelEx : public ModelEx
{
    Q_OBJECT
public:
    ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent);
    ~ALarmRecordModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Hides every row whose level or type is not among the shown ones; the
    // keyword is not used.
    void SetFilter(const QString& keyword) override;

    // A press on the check column's header: if every visible row was checked
    // all checks go, otherwise exactly the visible rows become checked.
    void ToggleAllChecked();
    // All checked is true exactly when some row is visible and every visible
    // row is checked. With no visible row it is inverted when toggleIfNone is
    // set and left alone otherwise.
    void UpdateAllChecked(bool toggleIfNone);
    bool AllChecked() const { return m_bAllChecked; }

    // Keeps a preview window (top-left already set) inside the preview
    // parent's height on screen; x stays.
    void PlacePreviewWindow(QWidget* window) const;

    // Whether the row's source has video to preview: a video channel, or a
    // door station, whose camera watches its door. Alarm inputs and other
    // sources without video get no preview button.
    bool HasVideo(int row) const;
    // Reads whether an arriving alarm's source has video on a thread of its
    // own, where no read of it is known or under way: the first paint of the
    // alarm's row then need not wait for the store behind the library's
    // writes.
    void ReadAhead(qint64 sourceId);

    // Where a preview window of the given size goes beside a panel that
    // would otherwise cover it: left of the panel, else right of it, else
    // above it, at the cursor's height, and always whole on the screen.
    static QPoint PositionBeside(const QSize& window, const QRect& panel, const QPoint& cursor,
                                 const QRect& screen);

    // The alarm time of a record in seconds since the epoch (local time).
    static N_TIME_T AlarmSeconds(const CAlarmBean& alarm);
    // Every alarm type of every group the library lists: no type filter.
    static QList<ALARM_TYPE_E> EveryType();

    // The floating preview window open for each source.
    const QMap<qint64, WidgetForm*>& PreviewWindows() const { return m_previewWindows; }

    // Filled by the owner directly.
    QList<qint64> m_checkList;
    QList<int> m_levelList;
    QList<ALARM_TYPE_E> m_typeList;
    // Where preview windows belong and stay within; the table view unless the
    // owner puts another widget here.
    QWidget* m_pPreviewParent = nullptr;
    // A window the previews open beside rather than behind (the status-bar
    // alarm panel); none for a list inside a page.
    QWidget* m_pPreviewAnchor = nullptr;

signals:
    void open_latest_pic(qint64 sourceId, N_TIME_T alarmTime, ALARM_TYPE_E type, int subType);

public slots:
    void OnChangePos(int a, int b);
    void slotSetAllChecked(bool on);
    void OnGetAlarmInfoSlot(int row);
    void openPreviewSlot(int row);
    void OnOpenLatestPicture();
    void wdtClosedSelfSlot(WidgetForm* window);
    void hideViewSlot();
    void closePlayView();

private:
    // Right edge 48 pixels left of the cursor, top at its height, then kept
    // inside the preview parent.
    void MovePreviewToCursor(QWidget* window) const;
    void SyncAllChecked();
    bool AnyRowVisible() const;
    bool IsHidden(int row) const;

    QTableView* m_pView;
    QList<CAlarmBean>* m_pRecords;
    bool m_bAllChecked = false;
    QMap<qint64, WidgetForm*> m_previewWindows;
    // Per source: whether it has video (sources keep their kind for life).
    mutable QHash<qint64, bool> m_hasVideo;
    // Sources whose read ahead is under way.
    QSet<qint64> m_reading;
    QThreadPool m_reader;
};

class AlarmRecordViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    // One entry per row: the Preview cell as last painted, or a null rectangle.
    QList<QRect>& PreviewRects() { return m_previewRects; }
    // The row whose preview icon is under the mouse, -1 for none.
    int PreviewHoverRow() const { return m_nHoverRow; }
    // Whether a point of the viewport lies on a row's preview icon.
    bool OnPreviewIcon(int row, const QPoint& pos) const;

signals:
    void getAlarmInfoSignal(int row);
    void pressAlarmInfo(int row);
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QList<QRect> m_previewRects;
    int m_nHoverRow = -1;
};

class AlarmDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, QList<CAlarmBean>* records);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    AlarmRecordViewEx* m_pView;
    QList<CAlarmBean>* m_pRecords;
};
