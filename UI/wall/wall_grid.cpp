/*
 * Builds the style text for a wall pane's frame and paints the frame, with the split lines on top
 * while bDrawLines is set. StyleFor only returns the text, so a caller has to apply it before a
 * new state shows.
 */
#include "wall/wall_grid.h"

#include "wall/wall_cells.h"

#include <QPainter>

WallGrid::WallGrid(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frame"));
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

QString WallGrid::StyleFor(bool selected, bool related, bool busy)
{
    // Related wins over selected when both are set.
    QString border = QStringLiteral("border: 1px solid #000000;");
    if (related)
        border = QStringLiteral("border: 2px dotted rgb(255, 153, 51);");
    else if (selected)
        border = QStringLiteral("border: 2px solid #FFB94B;");
    const QString back = busy ? QStringLiteral("background-color: #222222;")
                              : QStringLiteral("background-color: #333333;");
    return QStringLiteral("WallGrid{%1 %2}").arg(border, back);
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    if (!bDrawLines)
        return;
    // Taken from the current size at each paint, so the lines follow a resize.
    for (const QLine& line : WallGridLines(nLayout, width(), height()))
        p.drawLines(&line, 1);
}

#include "moc_wall_grid.cpp"
