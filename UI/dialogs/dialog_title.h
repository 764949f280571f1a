#pragma once

// Title bar of the frameless dialogs: title text, maximise/restore and close
// buttons, moving the window by dragging and maximising by double-click.

#include <QPoint>
#include <QWidget>

class QPushButton;

namespace Ui {
class DialogTitle;
}

class DialogTitle : public QWidget
{
    Q_OBJECT

public:
    explicit DialogTitle(QWidget* parent = nullptr);
    ~DialogTitle() override;

    // Presses and double-clicks this close to the right end belong to the buttons.
    static constexpr int kButtonArea = 70;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    QPushButton* GetCloseButton() const;
    void SetMaxButtonVisible(bool visible);
    void SetCloseButtonHidden(bool hidden);
    void SetMaxChecked(bool checked);

    // Set by the dialog while it is maximised; the title then does not move it.
    bool bMaximized = false;

signals:
    void maxWdtSig();
    void closeWdtSig();

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::DialogTitle* ui;
    bool bPressed = false;
    QPoint pressPos;
};
