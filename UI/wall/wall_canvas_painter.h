#pragma once

// What the wall canvas draws under its windows and LEDs: the wall's screens
// in the skin's colours, each naming the decoder output bound to it, the
// grid lines, black beyond the drawn wall, on the LED page the windows'
// outlines (with their output pixels while an LED is edited), and, where
// windows may be drawn with the right button, the hint at the top and the
// rubber band of a drag.

#include "svc_beans_wall.h"

#include <QRect>
#include <QString>

#include <list>

class QPainter;
class WallGeometry;

struct WallCanvasPicture
{
    const WallGeometry* geometry = nullptr;
    const CVideoWallInfo* wall = nullptr;
    // The scene's windows, outlined on the LED page.
    const std::list<CVideoWallSceneWndBean>* windows = nullptr;
    bool ledPage = false;
    bool ledEditing = false;
    bool drawHint = false;
    // The rubber band of a right-button drag, in canvas pixels; null when none.
    QRect band;
};

// Nothing without screens or a drawn size.
void PaintWallCanvas(QPainter& painter, const WallCanvasPicture& picture);

// What a screen's cell names, whole: its output as device:channel, or that
// the output is offline or that none is bound.
QString WallCanvasScreenName(const CVideoWallInfo& wall, int row, int col);
