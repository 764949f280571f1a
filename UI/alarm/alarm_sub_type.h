#pragma once

// "Alarm Sub Type": the installation's alarm-control-panel and door-access
// sub types in two checkable trees, at most 16 checked in all. The selection
// is kept at every check, so a query reads it however the dialog closed.

#include "dialogs/dialog_ex.h"

#include <QList>

class TreeModel;
class TreeViewEx;
class SearchEdit;

class AlarmSubType : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxSubTypes = 16;

    explicit AlarmSubType(QWidget* parent = nullptr);
    ~AlarmSubType() override;

    // The kept panel ids, then the kept door ids, joined by ",".
    void GetSubTypeCond(QString& out) const;
    void ClearSelection() { OnBtnResetClicked(); }

    static bool IsDoorSubType(qint64 id) { return id >= 100400 && id <= 100999; }

    TreeModel* PanelModel() const { return m_pPanelModel; }
    TreeModel* DoorModel() const { return m_pDoorModel; }
    QList<qint64> KeptPanel() const { return m_panel; }
    QList<qint64> KeptDoor() const { return m_door; }

public slots:
    void on_FilterAlarm(const QString& keyword);
    void on_FilterDoor(const QString& keyword);
    void OnAlarmPanelCheckChange();
    void OnAlarmDoorCheckChange();
    void OnBtnResetClicked();
    void on_btnOK_clicked();

private:
    void Load(TreeModel* model, bool door);
    // Keeps the checked ids of one tree unless the limit is passed; then the
    // tree's kept ids are checked again.
    void OnCheckChange(TreeModel* model, QList<qint64>& kept, const QList<qint64>& other);

    TreeModel* m_pPanelModel = nullptr;
    TreeModel* m_pDoorModel = nullptr;
    QList<qint64> m_panel;
    QList<qint64> m_door;
    bool m_bRestoring = false;
};
