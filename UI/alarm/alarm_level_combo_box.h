#pragma once

// A combo for a set of alarm levels: its list holds "Select All" and one row
// per level (a check, the level's name, a square in its colour); its text
// lists the checked levels as 1 to 5.

#include "widgets/combo_box_ex.h"

#include <QList>
#include <QWidget>

class CustomCheck;
class QListWidget;

class AlarmLevelCheck : public QWidget
{
    Q_OBJECT
public:
    AlarmLevelCheck(int level, QWidget* parent = nullptr);

    int Level() const { return m_nLevel; }
    bool IsChecked() const;
    void SetChecked(bool checked);
    CustomCheck* Check() const { return m_pCheck; }

signals:
    void clicked();

private:
    CustomCheck* m_pCheck = nullptr;
    int m_nLevel = 0;
};

class AlarmLevelComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent = nullptr);

    void GetCheckedLevels(QList<int>& out) const;
    CustomCheck* SelectAllCheck() const { return m_pAll; }
    QList<AlarmLevelCheck*> LevelRows() const;
    QString Text() const;

public slots:
    void OncheckAll(bool checked);
    void OnCheckStateChanged();

private:
    void InitItems();
    void UpdateText();

    QListWidget* m_pList = nullptr;
    CustomCheck* m_pAll = nullptr;
};
