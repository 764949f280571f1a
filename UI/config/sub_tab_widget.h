#pragma once

// A row of checkable tab buttons above a stack of pages, one page per
// button: pressing a button makes its page current and announces its index.

#include <QList>
#include <QPushButton>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStackedLayout;

class CSubTabButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CSubTabButton(QWidget* parent);
    void SetText(const QString& text);
    int TabIndex() const { return m_nIndex; }
    void SetTabIndex(int index) { m_nIndex = index; }

signals:
    void clicked(int index);
    // Declared for a close action this bar does not offer.
    void closeClicked(int index);

protected:
    // A press announces the tab and goes no further: the button's check
    // state follows the current tab only.
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_nIndex = 0;
};

class CSubTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CSubTabWidget(QWidget* parent = nullptr);
    ~CSubTabWidget() override;

    void AddTab(const QString& title, QWidget* page);
    void SetCurrentTab(int index);
    void SetCurrentWidget(QWidget* page);
    int CurrentIndex() const { return m_nCurrent; }
    QWidget* TabWidget(int index) const;
    void RemoveAllTabs();
    const QList<CSubTabButton*>& Buttons() const { return m_buttons; }

signals:
    void sendTabIndex(int index);

public slots:
    void on_tabbar_clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CSubTabButton*> m_buttons;
    QHBoxLayout* m_pBarLayout = nullptr;
    QLabel* m_pBar = nullptr;
    QStackedLayout* m_pStack = nullptr;
    QWidget* m_pHost = nullptr;
    int m_nCurrent = -1; // no tab yet
};
