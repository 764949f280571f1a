#include "common/window_surfaces.h"

#include <QCoreApplication>

void UseRasterWindowsOnly()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}
