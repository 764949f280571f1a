#pragma once

// The alarm-level filter of the record queries: "Select All" and one
// checkable button per level, "Level 1" to "Level 5". "Select All" is checked
// exactly when all five are.

#include <QList>
#include <QWidget>

class CustomCheck;
class QHBoxLayout;
class QPushButton;

class AlarmRecordLevel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLevel(QWidget* parent = nullptr);

    void SelectAll();
    void Reset() { SelectAll(); }
    bool IsAllSelected() const;
    // Empty when "Select All" is checked; else the checked levels 0-4 in
    // ascending order joined by "," (empty when none is checked).
    void GetSelectedLevels(QString& out) const;

    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    QList<QPushButton*> LevelButtons() const { return m_buttons; }

    // Gives a level button its text: the level text when it fits 56 pixels,
    // else elided to 56 with the whole text as tool tip.
    static void SetLevelText(QPushButton* button, const QString& text);

signals:
    void sig_checkchange();

public slots:
    void OnSelectLevelAll();
    void OnSelectLevel();

private:
    bool AllChecked() const;

    CustomCheck* m_pSelectAll = nullptr;
    QList<QPushButton*> m_buttons;
};
