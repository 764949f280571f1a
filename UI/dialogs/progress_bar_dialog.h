#pragma once

// The small modal window that follows a long operation: one progress bar whose
// text changes colour past the middle, and Cancel. Its owner feeds positions;
// reaching the maximum closes it, any earlier close tells the owner to stop.

#include "dialog_ex.h"

#include <QProgressBar>

namespace Ui {
class ProgressBarDialog;
}

// A progress bar whose text colour changes once the fill passes the middle,
// so the text stays readable over the fill.
class CustomProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CustomProgressBar(QWidget* parent = nullptr);

public slots:
    void slotRefreshStatus(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetTextColour(int styleId);
};

class ProgressBarDialog : public DialogEx
{
    Q_OBJECT

public:
    ProgressBarDialog(QWidget* parent, int maximum);
    ~ProgressBarDialog() override;

    void ResetProgress(int maximum, bool showStop);
    void HideStopButton();
    void SetTaskInfo(const QString& taskName, qint64 taskId);

    CustomProgressBar* Bar() const;
    QPushButton* StopButton() const;

signals:
    void sig_stop();

public slots:
    void OnChangeProgressByCurrentPos(int lCurrentPos);
    void OnChangeProgress(int iProgress);
    void OnChangeProgressByCurrentPosV1(int lCurrentPos);
    void on_btnStopSearch_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::ProgressBarDialog* ui;
    qint64 taskId = 0;
};
