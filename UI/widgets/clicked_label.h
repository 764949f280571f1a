#pragma once

// The photo field of the person dialogs: a framed label that reports a left
// click, offers "Delete" on the right button and, where enabled, a close
// button in its top-right corner while the pointer is over it.

#include <QLabel>

class QAction;
class QPushButton;

class ClickedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickedLabel(QWidget* parent = nullptr);
    ~ClickedLabel() override;

    QAction* DeleteAction() const { return pDeleteAction; }
    QPushButton* CloseButton() const { return pCloseBtn; }

    bool clickable = true;
    bool closeEnabled = false;

signals:
    void Clicked();
    void sig_Close();
    void sigDeletePic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* pDeleteAction = nullptr;
    QPushButton* pCloseBtn = nullptr;
};
