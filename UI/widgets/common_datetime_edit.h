#pragma once

#include <QDateTimeEdit>

// A date-and-time input with a fixed display format and the fixed range
// 2001-01-01 00:00:00 to 2036-12-31 23:59:59; it starts at the current
// moment.
class CommonDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CommonDateTimeEdit(QWidget* parent = nullptr);

    void SetTodayBegin();
    void SetTodayEnd();
};
