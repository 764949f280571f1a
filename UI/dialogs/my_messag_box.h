#pragma once

// The client's modal message box: a Yes/No question, an OK/Cancel
// confirmation or an OK notice with an icon and a word-wrapped text, asked
// through one static operation. Result 1 means the first button.

#include "dialog_ex.h"

#include <QPoint>

namespace Ui {
class MyMessagBox;
}

class MyMessagBox : public DialogEx
{
    Q_OBJECT

public:
    // mode 1: "Yes"/"No"; 2: "OK" alone; any other: "OK"/"Cancel". Empty button
    // texts keep the mode's defaults. Returns 1 for the first button, 0 for the
    // second, the title's close button or Escape. A call made while a box is
    // already open gets a box of its own, so the open question stays as it is.
    static int ShowMessage(int mode, const QString& text,
                           const QString& firstButtonText = QString(),
                           const QString& secondButtonText = QString());
    static MyMessagBox* GetInstance();
    static void Release();

    explicit MyMessagBox(QWidget* parent = nullptr);
    ~MyMessagBox() override;

    void SetMessage(int mode, const QString& text, const QString& firstButtonText,
                    const QString& secondButtonText);

    // For inspection: the texts and buttons as the operator sees them.
    QString Text() const;
    QPushButton* FirstButton() const;
    QPushButton* SecondButton() const;

    QWidget* pMainFrame = nullptr;
    int nScreenWidth = 0;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::MyMessagBox* ui;
    QPoint pressPos;
};
