#pragma once

// A panel over channels of one kind that the operator ticks and acts on. For
// alarm outputs it shows each output's state and triggers or clears the
// ticked ones (or one row by its button) through the library; for video
// channels and alarm inputs it hands "Live", "Playback" or "Clear Alarm" to
// its owner, which reads the ticked channels.

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_device.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QWidget>

class QPushButton;

enum MAP_BATCH_ACTION_E {
    MAP_BATCH_LIVE = 0,
    MAP_BATCH_PLAYBACK = 1,
    MAP_BATCH_LIVE_TO_WALL = 2,
    MAP_BATCH_CLEAR_ALARM = 6
};

class BatchProcessModelEx : public ModelEx
{
    Q_OBJECT
public:
    BatchProcessModelEx(TableViewEx* view, QList<CChannelBean>* channels,
                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void SetShowDevice(bool on);
    void SetDeviceColumnShown(bool on) { SetShowDevice(on); }
    bool IsDeviceShown() const { return m_bShowDevice; }
    QList<qint64> GetCheckedIds() const { return m_checkList; }
    void UpdateAllChecked(bool toggleWhenNoVisibleRow);
    void ToggleAllChecked();
    bool AllChecked() const { return m_bAllChecked; }
    // The kind of the first channel (-1 with none).
    int Kind() const;

    QList<qint64> m_checkList;
    // Device names by device id, for the "Device" column.
    QMap<qint64, QString> m_deviceNames;

public slots:
    void slotSetAllChecked(bool on);

private:
    bool AnyRowVisible() const;

    TableViewEx* m_pView;
    QList<CChannelBean>* m_pChannels;
    bool m_bShowDevice = false;
    bool m_bAllChecked = false;
};

class BatchProcessTableViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit BatchProcessTableViewEx(QWidget* parent = nullptr);

    QList<QRect> m_buttonRects;
    QList<int> m_hoverFlags;
    int m_nHoverRow = -1;

    // Whether x lies on the row's button (strictly inside its 24 pixels).
    bool OnButton(int row, int x) const;

signals:
    void sigActiveAlarmOutput();
    void sigClearAlarmOutput();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class BatchProcessDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    BatchProcessDelegate(BatchProcessTableViewEx* view, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    BatchProcessTableViewEx* m_pView;
};

class BatchProcessWdt : public QWidget
{
    Q_OBJECT
public:
    // Reads the channels' output states into the caller's list and keeps a
    // copy. An empty list gives an empty panel.
    BatchProcessWdt(QList<CChannelBean>& channels, QWidget* parent = nullptr);
    ~BatchProcessWdt() override;

    BatchProcessModelEx* Model() const { return m_pModel; }
    BatchProcessTableViewEx* View() const { return m_pView; }
    const QList<CChannelBean>& Channels() const { return m_channels; }
    QPushButton* Button(const QString& objectName) const;

signals:
    void sigBatchProcessAction(MAP_BATCH_ACTION_E action);

public slots:
    void slotActiveBtnClicked();
    void slotClearBtnClicked();
    void slotRefreshBtnClicked();
    void slotLiveBtnClicked() { emit sigBatchProcessAction(MAP_BATCH_LIVE); }
    void slotPlaybackBtnClicked() { emit sigBatchProcessAction(MAP_BATCH_PLAYBACK); }
    void slotLiveToWallBtnClicked() { emit sigBatchProcessAction(MAP_BATCH_LIVE_TO_WALL); }
    void slotClearAlarmBtnClicked() { emit sigBatchProcessAction(MAP_BATCH_CLEAR_ALARM); }
    void slotBatchTableViewHeaderClicked(int column);

private:
    // Reads the states of the channels into the list; false (and the error
    // shown) when the library could not.
    static bool ReadStates(QList<CChannelBean>& channels, bool report);
    void SetOutputs(int action, int skipState);
    void ShowButtonsForKind(int kind);

    QList<CChannelBean> m_channels;
    BatchProcessTableViewEx* m_pView = nullptr;
    BatchProcessModelEx* m_pModel = nullptr;
    QList<QPushButton*> m_buttons;
};
