#pragma once

#include "widgets/time_select.h"

#include <QTime>
#include <QTimeEdit>

class QPushButton;

// A time-of-day edit with a button inside its right end that opens the time
// wheels under (or above) it; the wheels change the time at once, OK keeps
// it and Cancel restores the time the edit had when the wheels opened.
class CustomTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CustomTimeEdit(QWidget* parent = nullptr);

    void SetTimeType(int type);
    int GetTimeType() const { return m_nTimeType; }
    void SetPopupAbove(bool above) { m_bPopupAbove = above; }
    CTimeSelectWgt* Popup() const { return m_pTimeSelect; }
    QPushButton* PopupButton() const { return m_pBtn; }
    QTime SavedTime() const { return m_oSavedTime; }

public slots:
    void slotTimeSelectShow();
    void slotTimeChange(int value, TIME_TYPE_E which);
    void slotCancel();
    void slotOk();
    void slotStyleChanged(bool closed);

private:
    CTimeSelectWgt* m_pTimeSelect = nullptr;
    QPushButton* m_pBtn = nullptr;
    int m_nTimeType = 0;
    bool m_bPopupAbove = false;
    QString m_strFormat = "hh:mm:ss";
    QTime m_oSavedTime;
};
