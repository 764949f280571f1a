#pragma once

// The alarm sources chosen for an alarm plan: a table with the source's
// device or channel and its alarm type, filtered by alarm type and keyword.
// The plan wizard's Source step edits it (check column and Delete); its Link
// step shows it read-only, a click choosing the source whose actions it edits.

#include "widgets/model_ex.h"

#include "svc_alarm_plans.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class AlarmTypeComboBox;
class QLineEdit;
class QPushButton;
class TableViewEx;

namespace Ui {
class AlarmConfigSrcList;
}

// The text an alarm source is shown with: the device's name for a device
// alarm, else "device:channel"; empty when the library does not know it.
QString GetAlarmSourceText(const CAlarmSrcBean& source);

struct AlarmSrcRow
{
    int key = 0; // names the row for the check marks; never shown
    CAlarmSrcBean source;
};

class AlarmSrcModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcModel(TableViewEx* view, QList<AlarmSrcRow>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 RowId(int row) const override;
    // The keyword filter, narrowed to the alarm types accepted (empty: all).
    void SetTypeFilter(const QList<qint64>& types, bool any);
    void SetFilter(const QString& keyword) override;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<AlarmSrcRow>* m_rows;
    QList<qint64> m_types;
    bool m_anyType = true;
};

class AlarmConfigSrcList : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSrcList(QWidget* parent = nullptr);
    ~AlarmConfigSrcList() override;

    void SetEditable(bool editable);
    void SetAlarmSrcList(const QList<CAlarmSrcBean>& sources);
    void AddAlarmSrc(const QList<CAlarmSrcBean>& sources);
    void GetAlarmSrcList(QList<CAlarmSrcBean>& sources) const;

    AlarmSrcModel* Model() const { return m_model; }
    TableViewEx* Table() const { return oAlarmSrcTable; }
    AlarmTypeComboBox* TypeCombo() const { return oAlarmTypeCbx; }
    QLineEdit* KeyEdit() const { return oKeyEdit; }
    const QList<AlarmSrcRow>& Rows() const { return m_rows; }

signals:
    void click_alarm_src(CAlarmSrcBean& source);

public slots:
    void on_btnSearch_clicked();
    void OnClickTable(const QModelIndex& index);
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int section);
    void on_oKeyEdit_returnPressed();

private:
    Ui::AlarmConfigSrcList* ui = nullptr;
    QList<AlarmSrcRow> m_rows;
    AlarmSrcModel* m_model = nullptr;
    TableViewEx* oAlarmSrcTable = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnSearch = nullptr;
    AlarmTypeComboBox* oAlarmTypeCbx = nullptr;
    QLineEdit* oKeyEdit = nullptr;
    bool m_editable = true;
};
