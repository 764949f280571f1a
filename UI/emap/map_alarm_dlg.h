#pragma once

// The small pop-up that lists the open alarms of one map element, the newest
// on top, re-read every 500 ms while it is open.

#include "svc_types.h"

#include <QDialog>

class QTextEdit;
class QTimer;

class MapAlarmDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 500;
    static constexpr int kMaxLines = 10;

    explicit MapAlarmDlg(QWidget* parent = nullptr);

    void SetPoint(COMMON_ID id);
    void StartRefresh();
    QString Text() const;
    bool IsRefreshing() const;

public slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTextEdit* m_text = nullptr;
    QTimer* m_timer = nullptr;
    COMMON_ID m_id = -1;
};
