#pragma once

// The keyboard number tables: one page per list (cameras, video walls,
// sequence resources) with Add, Delete and a keyword filter above a checkable
// table whose rows carry an edit button. A page reads its list when built,
// reloads it when the library reports a change, adds entries through a
// picker, renumbers one entry through the number dialog and deletes the
// checked ones.

#include "keyboard/keyboard_kind.h"

#include "common/observer_bridge.h"
#include "widgets/model_ex.h"

#include <QHash>
#include <QWidget>

namespace Ui {
class KeyboardNumberCfg;
}

class TableViewEx;

// Rows are the page's records in list order; a row is checked by its
// keyboard number.
class KeyboardInfoModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_NUMBER = 1, COL_NAME = 2 };

    KeyboardInfoModelEx(KeyboardKind kind, TableViewEx* view, QList<NetKBRow>* rows,
                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 RowId(int row) const override;

    int OperationColumn() const { return columnCount() - 1; }
    // Names are looked up once per object until the next reload: a sort
    // asks for them at every comparison.
    void ForgetNames() { m_names.clear(); }
    // A click on the check-all box: checks exactly the visible rows, or, when
    // all of them were checked, drops every check.
    void ToggleCheckAll();

private:
    void OnChangePos(int a, int b);

    KeyboardKind m_kind;
    QList<NetKBRow>* m_rows;
    mutable QHash<long long, QString> m_names;
};

class KeyboardNumberCfg : public QWidget
{
    Q_OBJECT
public:
    KeyboardNumberCfg(KeyboardKind kind, QWidget* parent);
    ~KeyboardNumberCfg() override;

    KeyboardKind Kind() const { return m_kind; }
    const QList<NetKBRow>& Rows() const { return m_rows; }
    KeyboardInfoModelEx* Model() const { return m_model; }
    TableViewEx* View() const;

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    // The row's edit button: renumbers the single checked row.
    void slotModifyInfo();
    void onFilter(const QString& keyword);
    void refreshSlot();

private:
    // Empties the list, reads it again and resets the model; a failed read
    // shows its error text.
    void Load(bool reportFailure);
    void OnServiceEvent(const ServiceEvent& event);

    Ui::KeyboardNumberCfg* ui;
    KeyboardKind m_kind;
    QList<NetKBRow> m_rows;
    KeyboardInfoModelEx* m_model = nullptr;
    bool m_reloadQueued = false;
    ObserverBridge<CEventBean> m_events{this, &KeyboardNumberCfg::OnServiceEvent};
};

class KeyboardCameraCfg : public KeyboardNumberCfg
{
    Q_OBJECT
public:
    explicit KeyboardCameraCfg(QWidget* parent = nullptr);
};

class KeyboardWallCfg : public KeyboardNumberCfg
{
    Q_OBJECT
public:
    explicit KeyboardWallCfg(QWidget* parent = nullptr);
};

class KeyboardSeqResCfg : public KeyboardNumberCfg
{
    Q_OBJECT
public:
    explicit KeyboardSeqResCfg(QWidget* parent = nullptr);
};
