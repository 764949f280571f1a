#pragma once

// Title bar of the frameless dialogs: title text, maximise/restore and close
// buttons, moving the dialog by dragging and maximising by double-click.

#include "widgets/title_bar_base.h"

namespace Ui {
class DialogTitle;
}

class DialogTitle : public TitleBarBase
{
    Q_OBJECT

public:
    explicit DialogTitle(QWidget* parent = nullptr);
    ~DialogTitle() override;

    void SetMaxButtonVisible(bool visible);
    void SetCloseButtonHidden(bool hidden);
    void SetMaxChecked(bool checked);

    // Set by the dialog while it is maximised; the title then does not move it.
    bool bMaximized = false;

protected:
    QWidget* DragTarget() const override;

private:
    Ui::DialogTitle* ui;
};
