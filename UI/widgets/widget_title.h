#pragma once

// Title bar of frameless windows that are not DialogEx dialogs: title text, an
// optional animated alarm icon, maximise/restore and close buttons; dragging
// it moves its parent widget unless made immovable.

#include <QPoint>
#include <QWidget>

class QMovie;
class QPushButton;

namespace Ui {
class WidgetTitle;
}

class WidgetTitle : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    static constexpr int kButtonArea = 70;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    QPushButton* GetCloseButton() const;
    void HideMaxButton();
    void SetMovable(bool movable);
    void SetAlarmIconVisible(bool visible);
    bool IsAlarmIconVisible() const;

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
    Ui::WidgetTitle* ui;
    bool bPressed = false;
    QPoint pressPos;
    QMovie* pAlarmMovie = nullptr;
    bool bMovable = true;
};
