#pragma once

// The dialogs of the template editor: the template dialog that hosts a second
// editor in template mode, the rename dialog and the holiday date picker.

#include "dialogs/dialog_ex.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class CustomEdit;
class RecPlanEdit;

class TemplateDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit TemplateDlg(QWidget* parent = nullptr);
    RecPlanEdit* Editor() const { return m_editor; }

public slots:
    void OnClickOk(bool& ok);

private:
    RecPlanEdit* m_editor;
};

class RecPlanTemplateRename : public DialogEx
{
    Q_OBJECT

public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);
    void SetName(const QString& name);
    QString GetName() const;
    CustomEdit* NameEdit() const { return m_edit; }

private:
    CustomEdit* m_edit;
};

class AddHolidayDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);
    QString GetDate() const { return m_date; }
    static QString FormatDate(const QDate& date);
    QCalendarWidget* Calendar() const { return m_calendar; }

signals:
    void date_sig(const QString& date);

public slots:
    void setDate_slot();

private:
    QCalendarWidget* m_calendar;
    QLabel* m_dateLabel;
    QString m_date;
};
