#include "wall/wall_canvas_painter.h"

#include "skin/style_sheet.h"
#include "wall/wall_geometry.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

bool wallCanvasOutputOnline(int state)
{
    return SvcIsOnlineStatus(state);
}

// Tells the operator how windows (or LEDs, on the LED page) are opened: a
// dark badge centred at the top of the wall.
void wallCanvasPaintHint(QPainter& p, int drawnWidth, bool ledPage)
{
    const QString text = ledPage ? QCoreApplication::translate(
                             "WallScene", "Right-click and drag to create virtual LED")
                                 : QCoreApplication::translate(
                                     "WallScene", "Right-click and drag to open a window");
    const QPixmap icon(QStringLiteral(":/piccommon/status/right-click-icon.png"));
    const int t = p.fontMetrics().boundingRect(text).width() - 1;
    const int i = icon.width();
    const int k = icon.height();
    const int x = (drawnWidth - (t + i) - 41) / 2;
    p.save();
    p.setPen(Qt::black);
    p.setBrush(QColor(0x444444));
    p.drawRoundedRect(QRect(x, 0, t + i + 42, k + 1), 3, 3);
    p.drawPixmap(x + 16, 0, icon);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(x + 16 + i, 0), QPoint(x + t + i + 25, k)), Qt::AlignCenter, text);
    p.restore();
}

// Each screen in the colour of its output's state, naming the output.
void wallCanvasPaintScreens(QPainter& p, const WallGeometry& geometry, const CVideoWallInfo& wall)
{
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    const QColor screenOnline = StyleSheet::GetInstance()->GetColor(StyleId::COLOR_426);
    const QColor screenOffline = StyleSheet::GetInstance()->GetColor(StyleId::COLOR_427);
    // The names in a font whose line fits a screen's cell: on a wall of many
    // rows the painter's own ran over the cells above and below, unreadable.
    const QFont before = p.font();
    int roomHeight = 0;
    for (int r = 0; r < wall.nRows; ++r) {
        const int h = geometry.CanvasRect(geometry.ScreenRect(r, 0)).height() - 2;
        roomHeight = r == 0 ? h : std::min(roomHeight, h);
    }
    const QFont font = WallFontFittingHeight(before, roomHeight);
    p.setFont(font);
    const QFontMetrics fm(font);
    for (int r = 0; r < wall.nRows; ++r)
        for (int c = 0; c < wall.nCols; ++c) {
            const QRect cell = geometry.CanvasRect(geometry.ScreenRect(r, c));
            const long long screen = static_cast<long long>(r) * wall.nCols + c + 1;
            auto bind = wall.mapBind.find(screen);
            const long long output = bind == wall.mapBind.end() ? 0 : bind->second.lChnId;
            CChannelBean chn;
            const bool online = output > 0 && svcMgr->GetChnInfo(output, chn) == 0
                                && wallCanvasOutputOnline(chn.stateCode);
            p.setPen(Qt::black);
            p.setBrush(online ? screenOnline : screenOffline);
            p.drawRect(cell);
            p.setPen(QColor(0xA6A6A6));
            const QString text = WallCanvasScreenName(wall, r, c);
            // A narrow cell shows the name shortened in its middle, which
            // keeps the output's number at its end.
            const QRect room = cell.adjusted(2, 1, -2, -1);
            p.drawText(room, Qt::AlignCenter, fm.elidedText(text, Qt::ElideMiddle, room.width()));
        }
    p.setFont(before);
}

} // namespace

QString WallCanvasScreenName(const CVideoWallInfo& wall, int row, int col)
{
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    const long long screen = static_cast<long long>(row) * wall.nCols + col + 1;
    auto bind = wall.mapBind.find(screen);
    const long long output = bind == wall.mapBind.end() ? 0 : bind->second.lChnId;
    CChannelBean chn;
    if (output > 0 && svcMgr->GetChnInfo(output, chn) == 0
        && wallCanvasOutputOnline(chn.stateCode)) {
        CDeviceBean dev;
        svcMgr->DevGetElement(chn.deviceId, dev);
        return QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name),
                                           QString::fromStdString(chn.name));
    }
    return output > 0 ? QCoreApplication::translate("WallScene", "Channel Offline")
                      : QCoreApplication::translate("WallScene", "Not Bound");
}

void PaintWallCanvas(QPainter& p, const WallCanvasPicture& picture)
{
    if (!picture.geometry || !picture.wall)
        return;
    const WallGeometry& geometry = *picture.geometry;
    const CVideoWallInfo& wall = *picture.wall;
    const int dw = geometry.DrawWidth();
    const int dh = geometry.DrawHeight();
    if (wall.nCols <= 0 || wall.nRows <= 0 || dw <= 0 || dh <= 0)
        return;
    wallCanvasPaintScreens(p, geometry, wall);
    p.setPen(Qt::black);
    for (int r = 0; r <= wall.nRows; ++r) {
        const int y = geometry.PosToCanvasY(r * WALL_SCREEN_UNITS);
        p.drawLine(0, y, dw, y);
    }
    for (int c = 0; c <= wall.nCols; ++c) {
        const int x = geometry.PosToCanvasX(c * WALL_SCREEN_UNITS);
        p.drawLine(x, 0, x, dh);
    }
    // Everything outside the drawn wall is black.
    const QSize canvas = geometry.CanvasSize();
    p.fillRect(QRect(QPoint(dw, 0), QPoint(canvas.width(), canvas.height())), Qt::black);
    p.fillRect(QRect(QPoint(0, dh), QPoint(canvas.width(), canvas.height())), Qt::black);
    if (picture.ledPage && picture.windows) {
        // The LED page hides the window widgets: the windows are outlined so
        // that LEDs can be laid over them, with their output pixels while an
        // LED is being edited.
        p.setBrush(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_427));
        for (const CVideoWallSceneWndBean& wnd : *picture.windows) {
            const QRect r(QPoint(geometry.PosToCanvasX(wnd.rcPos.left()),
                                 geometry.PosToCanvasY(wnd.rcPos.top())),
                          QPoint(geometry.PosToCanvasX(wnd.rcPos.right()),
                                 geometry.PosToCanvasY(wnd.rcPos.bottom())));
            p.setPen(Qt::black);
            p.drawRect(r);
            if (picture.ledEditing) {
                QRect px;
                geometry.PosToPixel(wnd.rcPos, px);
                p.setPen(QColor(0xA6A6A6));
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                               .arg(px.left())
                               .arg(px.top())
                               .arg(px.right())
                               .arg(px.bottom()));
            }
        }
        p.setBrush(Qt::NoBrush);
    }
    if (picture.drawHint) {
        wallCanvasPaintHint(p, dw, picture.ledPage);
        if (!picture.band.isNull()) {
            // The rectangle being drawn with the right button.
            p.setPen(QPen(QColor(0x646464), 1, Qt::DotLine));
            p.setBrush(Qt::black);
            p.drawRect(picture.band);
            p.setBrush(Qt::NoBrush);
        }
    }
}
