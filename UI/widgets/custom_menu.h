#pragma once

// The client's menus: a menu without drop shadow, and check-able items whose
// row shows the skin's check-mark picture instead of the style's indicator,
// marks the hovered row through the "state" property and follows a skin switch.

#include "common/observer_bridge.h"
#include "svc_beans_core.h"

#include <QMenu>
#include <QPixmap>
#include <QWidgetAction>

class QLabel;

namespace Ui {
class CustomActionWidget;
}

class CustomMenu : public QMenu
{
public:
    explicit CustomMenu(QWidget* parent = nullptr);
    ~CustomMenu() override;
};

// The row of one check-able item.
class CustomActionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomActionWidget(const QString& text, QWidget* parent = nullptr);
    ~CustomActionWidget() override;

    void SetState(const QString& state);

    QLabel* CheckLabel() const;
    QLabel* TextLabel() const;
    bool IsSelected() const { return bSelected; }

public slots:
    void slotSelectedStateChanged(bool checked);
    void OnReportEvent(const ServiceEvent& event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void LoadPictures();

    Ui::CustomActionWidget* ui;
    QPixmap hoverPicture;
    QPixmap normalPicture;
    bool bSelected = false;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &CustomActionWidget::OnReportEvent};
};

// A check-able menu item drawn by a CustomActionWidget row.
// A check-able menu item drawn by its own row. The row is made when a menu
// first shows the item (or Row() is asked for): a pane holds a handful of
// these for its context menu, most never opened.
class CustomAction : public QWidgetAction
{
    Q_OBJECT

public:
    CustomAction(const QString& text, QObject* parent = nullptr);
    ~CustomAction() override;

    CustomActionWidget* Row();

protected:
    // Asked by a menu the item is added to, before it takes the row.
    QWidget* createWidget(QWidget* parent) override;

private:
    CustomActionWidget* pWidget = nullptr;
};
