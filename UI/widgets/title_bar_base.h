#pragma once

// What the title bars of frameless windows have in common: the title text,
// the maximise/restore and close buttons turned into signals, and dragging
// the bar to move a window, with the right end of the bar left to the buttons.

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;

class TitleBarBase : public QWidget
{
    Q_OBJECT

public:
    // Presses and double-clicks this close to the right end belong to the buttons.
    static constexpr int kButtonArea = 70;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const { return pMaxBtn; }
    QPushButton* GetCloseButton() const { return pCloseBtn; }

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    explicit TitleBarBase(QWidget* parent);

    // Called once the subclass's form is built.
    void BindParts(QLabel* title, QPushButton* maxBtn, QPushButton* closeBtn);
    // The window a drag moves; null while it must stay where it is.
    virtual QWidget* DragTarget() const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* pTitleLbl = nullptr;
    QPushButton* pMaxBtn = nullptr;
    QPushButton* pCloseBtn = nullptr;
    bool bPressed = false;
    QPoint pressPos;
};
