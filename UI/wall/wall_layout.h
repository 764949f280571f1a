#pragma once

// The button bar under a screen grid: unbind all and bind all in the wall
// dialog, splice and unsplice in the splice dialog. Its users connect the
// buttons they show.

#include <QWidget>

class CustomBtn;

class WallLayout : public QWidget
{
    Q_OBJECT
public:
    explicit WallLayout(QWidget* parent = nullptr);

    void SetSpliceState(bool allowed, bool spliced, bool enabled);
    void SetBindMode();

    CustomBtn* btnUnbind = nullptr;
    CustomBtn* btnBindAll = nullptr;
    CustomBtn* btnSplice = nullptr;
    CustomBtn* btnUnsplice = nullptr;
};
