#pragma once

// The day time-period editor: the 8 periods of one row of the week schedule
// typed as hours and minutes, validated, and handed back to the week table;
// with the row's "Copy To:" list, the delete button of dated holidays and, in
// resource mode, one resource choice per period.

#include "svc_beans_plan.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// One period: start hour and minute, end hour and minute.
class TimeSection : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSection(QWidget* parent = nullptr);

    void SetTime(const CPlanPeriod& period);
    void GetTime(CPlanPeriod& period) const;
    // The start and end as milliseconds of the day; an hour of 24 counts as
    // 23:59:59 whatever its minutes.
    void GetTimeRange(int& start, int& end) const;
    void SetError(bool on);

    QLineEdit* StartHour() const { return m_startH; }
    QLineEdit* StartMinute() const { return m_startM; }
    QLineEdit* EndHour() const { return m_endH; }
    QLineEdit* EndMinute() const { return m_endM; }

signals:
    void editingFinished();

private slots:
    void OnTimeChanged();

private:
    void OnFieldFinished(QLineEdit* field);

    QLineEdit* m_startH;
    QLineEdit* m_startM;
    QLineEdit* m_endH;
    QLineEdit* m_endM;
};

class RecPlanTimeSection : public QWidget
{
    Q_OBJECT

public:
    explicit RecPlanTimeSection(QWidget* parent = nullptr);

    void SetTimeSections(const CPlanPeriod* periods);
    void GetTimeSections(CPlanPeriod* periods) const;
    QString GetResourceText(int period) const;
    void SetResourceList(const QStringList& texts);
    void SetResourceVisible(bool on);
    void SetDeleteVisible(bool on);
    void SetCopyToItems(const QStringList& texts);
    void SetCopyToEnabled(bool on);

    TimeSection* Section(int period) const { return m_sections[period]; }
    QComboBox* CopyToList() const { return m_copyTo; }
    QPushButton* DeleteButton() const { return m_delete; }

signals:
    void edit_timesection();
    void copy_to(int index);
    void sel_resource(int period);
    void del_row();

public slots:
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TimeSection* m_sections[PLAN_PERIOD_COUNT];
    QComboBox* m_resources[PLAN_PERIOD_COUNT];
    QComboBox* m_copyTo;
    QPushButton* m_delete;
};
