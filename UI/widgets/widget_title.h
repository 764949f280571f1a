#pragma once

// Title bar of frameless windows that are not DialogEx dialogs: title text, an
// optional animated alarm icon, maximise/restore and close buttons; dragging
// it moves its parent widget unless made immovable.

#include "widgets/title_bar_base.h"

class QMovie;

namespace Ui {
class WidgetTitle;
}

class WidgetTitle : public TitleBarBase
{
    Q_OBJECT

public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void HideMaxButton();
    void SetMovable(bool movable);
    void SetAlarmIconVisible(bool visible);
    bool IsAlarmIconVisible() const;

protected:
    QWidget* DragTarget() const override;

private:
    Ui::WidgetTitle* ui;
    QMovie* pAlarmMovie = nullptr;
    bool bMovable = true;
};
