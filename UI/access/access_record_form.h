#pragma once

// The access module's "Entry/Exit Records" tab: the passes one access face
// terminal kept in a time range, narrowed by the recognition result and the
// passer's name, counted and shown 12 to a page.

#include "svc_beans_face.h"

#include <QList>
#include <QWidget>

class CommonPageWdt;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class AccessRecordForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPerPage = 12;

    explicit AccessRecordForm(QWidget* parent = nullptr);

    // Reloads the terminals of the device box and clears the results.
    void ResetConditions();

    QComboBox* DeviceCombo() const { return m_pDevice; }
    QDateTimeEdit* StartEdit() const { return m_pStart; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    // 0 any result, 1 "Succeeded", 2 "Failed".
    QComboBox* ResultCombo() const { return m_pResult; }
    QLineEdit* NameEdit() const { return m_pName; }
    QPushButton* SearchButton() const { return m_pSearch; }
    QTableWidget* Table() const { return m_pTable; }
    CommonPageWdt* PageBar() const { return m_pPages; }
    const QList<CFaceRecordLogInfo>& Records() const { return m_records; }

public slots:
    void Search();

private:
    void QueryPage();
    void FillTable();

    long long m_devId = -1;
    CAlarmQueryCond m_cond;
    QList<CFaceRecordLogInfo> m_records;
    QComboBox* m_pDevice;
    QDateTimeEdit* m_pStart;
    QDateTimeEdit* m_pEnd;
    QComboBox* m_pResult;
    QLineEdit* m_pName;
    QPushButton* m_pSearch;
    QPushButton* m_pReset;
    QTableWidget* m_pTable;
    CommonPageWdt* m_pPages;
};
