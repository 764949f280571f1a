#pragma once

// The icon colours of map elements: the name shown in the colour boxes and
// menus and the four colours an icon is drawn with. Codes outside 0-6 read
// as 0.

#include <QColor>
#include <QString>

constexpr int kMapColorCount = 7;

QString GetMapColorText(int code);
void GetMapColors(int code, QColor& normalBorder, QColor& normalFill, QColor& selectedBorder,
                  QColor& selectedFill);
