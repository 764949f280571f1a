#pragma once

// The "Alarm Type" picker: a combo of main types (All, Device, Video Channel,
// VCA, Alarm Input, Event) over a checkable tree of the alarm types the library lists for it, with a
// keyword filter. It keeps a working selection that follows the marks while
// the dialog is used and a confirmed one that only OK replaces, so that a
// cancelled run changes nothing for its caller.
//
// Alarm plans use it to hand the checked codes to the library as the
// alarm-control-panel or door-access sub-type set; record filters keep one
// for their lifetime and only read the confirmed selection, and never touch
// the library's sets.

#include "dialogs/dialog_ex.h"

#include <QList>
#include <QString>

class TreeModel;
class TreeItemDelegate;

namespace Ui {
class AlarmConfigSubType;
}

// One alarm type offered for choice.
struct AlarmTypeItem
{
    int code = 0;
    QString text;
};

class AlarmConfigSubType : public DialogEx
{
    Q_OBJECT
public:
    enum MODE_E {
        MODE_DOOR_SET = 0,     // OK replaces the door-access sub-type set
        MODE_PANEL_SET = 1,    // OK replaces the alarm-control-panel sub-type set
        MODE_RECORD_FILTER = 2 // a filter of alarm records: OK only confirms
    };
    // Main types of the combo (and the record pages' main alarm kinds).
    enum {
        MAIN_TYPE_DEVICE = 0,
        MAIN_TYPE_VIDEO = 1,
        MAIN_TYPE_VCA = 2,
        MAIN_TYPE_ALARM_INPUT = 3,
        MAIN_TYPE_EVENT = 5,
        MAIN_TYPE_ALL = 6
    };

    explicit AlarmConfigSubType(int mode, QWidget* parent = nullptr);
    ~AlarmConfigSubType() override;

    // The alarm types a main type lists, group by group in the library's order.
    static void GetTypesOfMainType(int mainType, QList<AlarmTypeItem>& out);

    QList<qint64> GetSelectedTypes() const { return m_confirmed; }
    int GetTypeCount() const { return m_typeCount; }
    int GetMainType() const { return m_confirmedMainType; }
    // Before exec(): shows the main type and the confirmed marks again.
    void RestoreSelection(int mainType);
    // Every type of main type All becomes both selections and is checked.
    void SelectAllTypes();
    // Clears both selections, back to main type All, then SelectAllTypes().
    void ResetToAll();

    // The working selection (for tests and callers that follow the marks).
    QList<qint64> WorkingSelection() const { return m_working; }
    TreeModel* Model() const { return m_model; }

public slots:
    void slotSwitchStyle();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_FilterAlarm(const QString& text);
    void slotChangeAlarmType(int index);

private:
    void MergeCheckedTypes();
    void RebuildTree();

    Ui::AlarmConfigSubType* ui = nullptr;
    int m_mode = MODE_RECORD_FILTER;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    int m_typeCount = 0;
    QList<AlarmTypeItem> m_shownTypes;
    QList<qint64> m_confirmed;
    QList<qint64> m_working;
    int m_shownMainType = MAIN_TYPE_ALL;
    int m_confirmedMainType = MAIN_TYPE_ALL;
};
