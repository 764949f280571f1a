#pragma once

// The page host of the main window: a stack that shows the current page of
// the title bar's module tab bar.

#include <QWidget>

class QStackedLayout;

class FrameCentral : public QWidget
{
    Q_OBJECT
public:
    explicit FrameCentral(QWidget* parent = nullptr);
    QStackedLayout* GetStackedLayout() const { return m_pStack; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_pStack;
};
