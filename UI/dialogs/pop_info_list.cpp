/*
 * Collects the messages the notification window reports and shows them in a table.
 * already_show_msg leads to OnShowMsg, which puts the message at the front of msgList and has the
 * model refresh. The model reads that same list through a pointer and keeps no copy, so the list
 * must outlive the model and a change to the list has to be followed by a refresh.
 */
#include "pop_info_list.h"

#include "ui_pop_info_list.h"

#include "pop_info.h"

#include <QHeaderView>

// ---------------------------------------------------------------------------
// MsgModel

MsgModel::MsgModel(TableViewEx* view, const QList<PopMsg>* msgs, QObject* parent)
    : ModelEx(view, parent)
    , msgList(msgs)
{
    m_headerLabels << tr("Type") << tr("Time") << tr("Msg");
}

int MsgModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children; without this a view
    // could take each cell for a further table.
    if (parent.isValid() || !msgList)
        return 0;
    return msgList->size();
}

int MsgModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant MsgModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || !msgList
        || index.row() >= msgList->size()) {
        return QVariant();
    }
    // Only the cell text comes from the messages; the other roles are left to the base model.
    if (role != TEXT_ROLE)
        return ModelEx::data(index, role);
    const PopMsg& msg = msgList->at(index.row());
    switch (index.column()) {
    case 0:
        if (msg.type == 0)
            return tr("Alarm");
        if (msg.type >= 1 && msg.type <= 3)
            return tr("Message");
        return QVariant();
    case 1: return msg.time;
    case 2: return msg.text;
    default: return QVariant();
    }
}

bool MsgModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}

void MsgModel::sort(int, Qt::SortOrder) {}

// ---------------------------------------------------------------------------
// AlarmHistoryViewEx

AlarmHistoryViewEx::AlarmHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Made after the base view's own connection, so it runs second and has the
    // last word on the arrow.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmHistoryViewEx::onHeaderClicked);
}

void AlarmHistoryViewEx::onHeaderClicked(int)
{
    horizontalHeader()->setSortIndicatorShown(false);
}

// ---------------------------------------------------------------------------
// PopInfoList

PopInfoList::PopInfoList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopInfoList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));

    // The model has no parent, so the destructor has to delete it.
    model = new MsgModel(ui->tableView, &msgList, nullptr);
    model->SetCheckable(false);
    ui->tableView->setModel(model);
    ui->tableView->setColumnWidth(0, 100);
    ui->tableView->setColumnWidth(1, 100);
    ui->tableView->setColumnWidth(2, 500);

    // The signal passes a non-const reference, which Qt cannot queue, so both objects must live in
    // the same thread.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, &PopInfoList::OnShowMsg);
}

PopInfoList::~PopInfoList()
{
    // The view goes with the form after the model; it must not keep a
    // pointer to a deleted model while it is torn down.
    ui->tableView->setModel(nullptr);
    // Deleted in the body because msgList, which the model points to, is destroyed only after the
    // body ends.
    delete model;
    delete ui;
}

AlarmHistoryViewEx* PopInfoList::TableView() const
{
    return ui->tableView;
}

void PopInfoList::OnShowMsg(PopMsg& msg)
{
    // Stores a copy at row 0: after messages A and then B, B is row 0 and A is row 1.
    msgList.prepend(msg);
    model->RefreshModel();
}

#include "moc_pop_info_list.cpp"
