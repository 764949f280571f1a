#pragma once

#include "widgets/custom_btn.h"

// A button of the live and playback control bars; its class and object names
// pick its icons in the skins.
class VideoCtrlPanelBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit VideoCtrlPanelBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};
