#pragma once

// The history of the notification pop-up: every message it showed or the
// operator dismissed unseen, newest first, in a three-column table.

#include "pop_msg.h"

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QWidget>

namespace Ui {
class PopInfoList;
}

// Table model over the history's messages (kind, time, text); the list
// belongs to the history.
class MsgModel : public ModelEx
{
    Q_OBJECT

public:
    MsgModel(TableViewEx* view, const QList<PopMsg>* msgs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The history stays in arrival order, newest first, whatever header is
    // pressed.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const QList<PopMsg>* msgList;
};

// The history's table: a header press shows no sort arrow, since the history
// does not sort.
class AlarmHistoryViewEx : public TableViewEx
{
    Q_OBJECT

public:
    explicit AlarmHistoryViewEx(QWidget* parent = nullptr);

public slots:
    void onHeaderClicked(int section);
};

class PopInfoList : public QWidget
{
    Q_OBJECT

public:
    explicit PopInfoList(QWidget* parent = nullptr);
    ~PopInfoList() override;

    const QList<PopMsg>& Messages() const { return msgList; }
    AlarmHistoryViewEx* TableView() const;
    MsgModel* Model() const { return model; }

public slots:
    void OnShowMsg(PopMsg& msg);

private:
    Ui::PopInfoList* ui;
    QList<PopMsg> msgList;
    MsgModel* model = nullptr;
};
