#pragma once

// The ordered channel list of a sequence resource, with a stream and a preset
// per row: editable in the sequence resource editor (check, delete, move,
// pick stream and preset), read-only in the view configuration dialog, where
// it shows the resource of one window and reports stream and preset changes
// of a window's single channel to its owner.

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_view.h"

#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

using N_LPVOID = void*;

// One row of the list.
struct PatrolListRow
{
    CHN_ID chnId = -1;
    bool isChecked = false;
    QString name;
    int streamType = 0; // 0, 1, 2 a stream, SVC_ANY_STREAM automatic, -1 none chosen
    bool presetEnabled = false;
    int preset = 0; // 0 = none
};

// The list's table; style 1 is the video-wall look.
namespace Ui {
class PatrolList;
}

class PatrolManagerViewEx : public TableViewEx
{
    Q_OBJECT
public:
    using TableViewEx::TableViewEx;
    int style = 0;
};

class PatrolModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_NAME = 1, COL_STREAM = 2, COL_PRESET = 3, COL_OPERATION = 4 };

    PatrolModelEx(TableViewEx* view, QList<PatrolListRow*>* rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every visible row checked (false for an empty list); a change is
    // announced with AllCheckedChanged.
    void UpdateRowsAllChecked();
    bool AllChecked() const { return allChecked; }
    void SetAllCheckedState(bool on) { allChecked = on; }
    void Reset();

    bool editable = true;
    bool isSequence = false;
    bool streamEditable = true;

signals:
    void sigStreamChanged(int row);
    void sigPresetChanged(int row);

private:
    QList<PatrolListRow*>* m_rows;
    bool allChecked = false;
};

// Stream and preset editors: a drop-down of the channel's streams, and one of
// preset numbers 1-255; a choice is committed at once.
class PatrolItemDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    PatrolItemDelegate(PatrolManagerViewEx* view, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void OnCommit();

private:
    PatrolManagerViewEx* view;
};

class PatrolList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxItems = 256;

    explicit PatrolList(QWidget* parent = nullptr);
    ~PatrolList() override;

    void SetStyle(bool editable, int style);
    // Shows one window's resource: the items of its sequence resource
    // (read-only) or its single channel (stream and preset editable).
    void LoadResource(N_LPVOID owner, const CViewRes& res);
    void SetPresetColumnHidden(bool hidden);
    void LoadItems(const std::vector<CPatrolRes>& items);
    // Appends the channel of the item as a row; an automatic stream is
    // resolved to the sub stream when the channel offers it.
    void AddItem(const CPatrolRes& item);
    // The rows as items in order; false (with a notice, the list scrolled to
    // the row) at the first row without a stream.
    bool GetItems(std::vector<CPatrolRes>& items);
    void GetChannelIds(QList<qint64>& ids) const;
    int RowCount() const { return rows.size(); }
    // Every row with a stream the channel still offers (or automatic); a row
    // without one is pointed at with a notice.
    bool CheckStreams();
    void SetWallMode(bool on) { wallMode = on; }
    void SetStreamsEnabled(bool on);

    const QList<PatrolListRow*>& Rows() const { return rows; }
    PatrolModelEx* Model() const { return model; }
    PatrolManagerViewEx* View() const { return tableWidget; }

signals:
    void change_stream(N_LPVOID owner, int stream);
    void change_preset(N_LPVOID owner, CHN_ID channel, int preset);
    void delete_all(N_LPVOID owner);

public slots:
    void DeleteChecked();
    void checkAll(int section);
    void MoveTop();
    void MoveUp();
    void MoveDown();
    void MoveBottom();
    void onStreamChanged(int row);
    void onPresetChanged(int row);
    void mouseEnterView(const QModelIndex& index);

private:
    enum class Build { Sequence, Channel };
    QList<PatrolListRow*> MakeRows(const std::vector<CPatrolRes>& items, Build kind) const;
    void ReplaceRows(const QList<PatrolListRow*>& newRows);
    void UpdateColumns();
    int SelectedRow() const;
    void AfterMove(int scrollTo);

    QList<PatrolListRow*> rows;
    N_LPVOID owner = nullptr;
    bool editable = true;
    bool isSequence = true;
    bool wallMode = false;
    bool streamsEnabled = true;
    Ui::PatrolList* ui;
    PatrolManagerViewEx* tableWidget;
    PatrolModelEx* model;
    PatrolItemDelegate* delegate;
};
