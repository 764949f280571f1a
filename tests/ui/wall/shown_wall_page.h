#pragma once

// The wall page with its operation page, shown and read as the main window
// shows it.

#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"

#include <QWidget>

struct ShownWallPage
{
    explicit ShownWallPage(QWidget* host)
        : operate(new WallOperateForm)
        , page(operate, host)
    {
        page.resize(1400, 900);
        page.show();
        page.RefreshPage();
    }
    WallOperateForm* operate;
    WallForm page;
};
