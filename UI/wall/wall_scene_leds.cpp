// The virtual LEDs of the canvas's scene as panes on the canvas.

#include "wall/wall_scene_leds.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "wall/wall_geometry.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

WallSceneLeds::WallSceneLeds(WallSceneContext& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
{}

// The one path from a record to its pane, shared by creating, syncing, updating and undoing a
// refused switch, so a new field to show belongs here.
void WallSceneLeds::ApplyLed(WallLedPane* pane, const CVideoWallLEDBean& led) const
{
    pane->SetPos(led.rcArea);
    pane->SetLedInfo(led);
    pane->UpdatePalette(led);
    pane->SetAlignment(led);
    pane->SetEnabled(led.bEnable != 0);
    // A read-only canvas only shows the LEDs.
    pane->SetLocked(m_canvas.CanvasMode() == 0);
}

// The flag is kept as well as applied, because CreateLedWidget gives it to panes made later.
void WallSceneLeds::SetShown(bool shown)
{
    m_shown = shown;
    for (WallLedPane* led : qAsConst(m_leds))
        led->setVisible(shown);
}

void WallSceneLeds::RaiseAll()
{
    for (WallLedPane* led : qAsConst(m_leds))
        led->raise();
}

void WallSceneLeds::RelayoutAll()
{
    for (WallLedPane* led : qAsConst(m_leds))
        led->Relayout();
}

// Each pair holds an LED id and then its wall id. Added or modified LEDs in a device-wide event
// cause this wall's whole list to be read, while the others go one by one through RefreshLed. One
// changed LED is enough for true.
bool WallSceneLeds::RefreshWallLeds(const WallItemPairs& leds, int kind, bool deviceWide)
{
    bool changed = false;
    for (const auto& pair : leds) {
        if (deviceWide && (kind == 0 || kind == 2)) {
            // An LED of another wall of the same decoder may overlap this
            // wall's LEDs: the whole list is read again.
            CVideoWallInfo other;
            svc()->VideoWallGetWall(pair.second, other);
            if (other.lDevId != m_canvas.Wall().lDevId)
                continue;
            std::list<CVideoWallLEDBean> list;
            // This read adds and updates but removes nothing; deletions take the RefreshLed path
            // below.
            if (svc()->VideoWallGetLEDList(m_canvas.Wall().lWallId, list) == 0)
                for (const CVideoWallLEDBean& led : list)
                    AddOrUpdateLed(led);
            changed = true;
            continue;
        }
        // A wall id of 0 counts as this wall. RefreshLed stands left of the || so that it still
        // runs after an earlier LED has set changed.
        if (pair.second == 0 || pair.second == m_canvas.Wall().lWallId)
            changed = RefreshLed(pair.first, kind) || changed;
    }
    return changed;
}

// An added LED must be unknown here, and a deleted or modified one must be known; otherwise the
// event is dropped before any library call. The record is read from the library, since the event
// brings only the id.
bool WallSceneLeds::RefreshLed(COMMON_ID ledId, int kind)
{
    const bool found = FindLed(ledId) != nullptr;
    if ((found && kind == 0) || (!found && kind != 0) || (kind < 0 || kind > 2))
        return false;
    std::list<CVideoWallLEDBean> list;
    const int rc = svc()->VideoWallGetLEDList(m_canvas.Wall().lWallId, list);
    // The result code is tested inside the loop, so a failed read matches nothing and the LED is
    // removed as the event says.
    if (kind == 1) {
        // An LED made since with the deleted one's id stays.
        for (const CVideoWallLEDBean& led : list)
            if (rc == 0 && led.lLedId == ledId) {
                AddOrUpdateLed(led);
                return true;
            }
        return RemoveLed(ledId);
    }
    if (rc != 0) {
        UiLog(4, "wall_scene", __LINE__,
              QStringLiteral("Failed to get wall %1 led").arg(m_canvas.Wall().lWallId));
        return false;
    }
    for (const CVideoWallLEDBean& led : list)
        if (led.lLedId == ledId) {
            AddOrUpdateLed(led);
            return true;
        }
    return false;
}

WallLedPane* WallSceneLeds::FindLed(COMMON_ID ledId) const
{
    for (WallLedPane* led : m_leds)
        if (led->ledId == ledId)
            return led;
    return nullptr;
}

// The canvas widget is the pane's parent and destroys it with itself, while m_leds only refers to
// it. The signals are connected before ApplyLed because placing the pane may already ask for
// conversions. The answers come back through reference arguments, which needs slots that run
// directly during the emit, in the same thread.
WallLedPane* WallSceneLeds::CreateLedWidget(const CVideoWallLEDBean& led)
{
    const WallGeometry& geometry = m_canvas.Geometry();
    auto* pane = new WallLedPane(&geometry, m_canvas.Widget());
    pane->ledId = led.lLedId;
    connect(pane, &WallLedPane::led_moved, this, &WallSceneLeds::onLedPaneMoved);
    // The conversions the pane asks for while it is placed or dragged.
    connect(pane, &WallPaneBase::convert_screen_2_pos_x, this,
            [this](const int& x, qint32& pos) { pos = m_canvas.Geometry().CanvasToPosX(x); });
    connect(pane, &WallPaneBase::convert_screen_2_pos_y, this,
            [this](const int& y, qint32& pos) { pos = m_canvas.Geometry().CanvasToPosY(y); });
    connect(pane, &WallPaneBase::convert_pos_2_screen, this,
            [this](const QRect& pos, QRect& px) { px = m_canvas.Geometry().CanvasRect(pos); });
    connect(pane, &WallPaneBase::convert_pos_2_pixel, this,
            [this](const QRect& pos, QRect& px) { m_canvas.Geometry().PosToPixel(pos, px); });
    connect(pane, &WallLedPane::cal_RealPointSize, this, &WallSceneLeds::OnCalRealPointSize);
    connect(this, &WallSceneLeds::show_coord, pane, &WallLedPane::OnShowCoord);
    connect(pane, &WallLedPane::led_closed, this, &WallSceneLeds::OnDellLed);
    connect(pane, &WallLedPane::led_edited, this, &WallSceneLeds::OnEditlLed);
    connect(pane, &WallLedPane::led_enabled, this, &WallSceneLeds::OnEnablelLed);
    m_leds.append(pane);
    ApplyLed(pane, led);
    pane->setVisible(m_shown);
    pane->raise();
    return pane;
}

// Drops panes without a record first, then updates or creates one for each record. With panes 1,
// 2, 3 and records 2, 3, 4, pane 1 goes, 2 and 3 are refreshed and 4 is made.
void WallSceneLeds::SyncLeds()
{
    // Walks a copy of the list, because removeOne changes m_leds inside the loop.
    for (WallLedPane* pane : QList<WallLedPane*>(m_leds)) {
        bool kept = false;
        for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed)
            kept = kept || led.lLedId == pane->ledId;
        if (!kept) {
            m_leds.removeOne(pane);
            pane->hide();
            // The pane disappears at once through hide, but is destroyed later from the event
            // loop, so a pane whose own signal led here is not deleted while still running.
            pane->deleteLater();
        }
    }
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed) {
        if (WallLedPane* pane = FindLed(led.lLedId))
            ApplyLed(pane, led);
        else
            CreateLedWidget(led);
    }
}

// Keeps pane and scene record in step. It relies on the two lists matching, as SyncLeds leaves
// them: no pane for the id means a new LED, and its record is appended.
void WallSceneLeds::AddOrUpdateLed(const CVideoWallLEDBean& led)
{
    if (WallLedPane* pane = FindLed(led.lLedId)) {
        ApplyLed(pane, led);
        for (CVideoWallLEDBean& stored : m_canvas.Scene().listLed)
            if (stored.lLedId == led.lLedId) {
                stored = led;
                break;
            }
        return;
    }
    CreateLedWidget(led);
    m_canvas.Scene().listLed.push_back(led);
}

// Pane and record are looked up separately, and either one is enough for true. A pane whose record
// has already been cleared, as after DeleteAllLeds, is therefore still removed and reported.
bool WallSceneLeds::RemoveLed(COMMON_ID ledId)
{
    bool found = false;
    if (WallLedPane* pane = FindLed(ledId)) {
        m_leds.removeOne(pane);
        pane->hide();
        pane->deleteLater();
        found = true;
    }
    for (auto it = m_canvas.Scene().listLed.begin(); it != m_canvas.Scene().listLed.end(); ++it)
        if (it->lLedId == ledId) {
            // erase invalidates the iterator, so the loop has to end here.
            m_canvas.Scene().listLed.erase(it);
            found = true;
            break;
        }
    return found;
}

// Tells the operator the first reason for a refusal, unbound screens before overlaps. Disabled
// LEDs count as obstacles too, because bEnable is not looked at.
bool WallSceneLeds::CheckLedArea(COMMON_ID ledId, const QRect& area)
{
    if (m_canvas.IsAreaUnbound(area)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            0, QCoreApplication::translate(
                   "WallScene", "Cannot create LED on areas not bound to a decoding channel.")));
        return false;
    }
    // LEDs may touch edge to edge: only the inside counts.
    const QRect inner = area.adjusted(1, 1, -1, -1);
    // The LED's own record is skipped so that it can move across its old place. An area from 0 to
    // 100 shrinks to 1 to 99 and passes beside an LED starting at 100, but not beside one starting
    // at 99.
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed)
        if (led.lLedId != ledId && inner.intersects(led.rcArea)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(1, QCoreApplication::translate("WallScene", "Cannot overlap LEDs.")));
            return false;
        }
    return true;
}

void WallSceneLeds::OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok)
{
    ok = CheckLedArea(ledId, area);
}

// A nonzero move mode counts as scrolling and the rest as fixed: five LEDs with two moving give 2
// and 3.
void WallSceneLeds::OnDLedCount(qint32& scrolling, qint32& fixed)
{
    scrolling = 0;
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed)
        if (led.font.nMoveMode != 0)
            ++scrolling;
    fixed = qint32(m_canvas.Scene().listLed.size()) - scrolling;
}

// Scales a height in output pixels to the drawn canvas. With 48 pixels, a drawn height of 540 and
// an output height of 2160, the result is 48 * 540 / 2160 = 12.0. Without an output height it
// stays 0.
void WallSceneLeds::OnCalRealPointSize(qint32 px, double& out)
{
    out = 0.0;
    const WallGeometry& geometry = m_canvas.Geometry();
    if (geometry.OutputHeight() == 0)
        return;
    out = double(qint32(px * geometry.DrawHeight())) / geometry.OutputHeight();
}

// Only an accepted edit returns early with the pane in its new place. Every other way out of the
// loop reaches Relayout at the end.
void WallSceneLeds::onLedPaneMoved(COMMON_ID ledId, QRect& area)
{
    WallLedPane* pane = FindLed(ledId);
    if (m_canvas.CanvasMode() != 2) {
        for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed) {
            if (led.lLedId != ledId)
                continue;
            if (!CheckLedArea(ledId, area))
                break;
            // The move is tried on a copy, so the scene record keeps the old area for Relayout to
            // return to if the library refuses.
            CVideoWallLEDBean copy = led;
            copy.rcArea = area;
            // Automatic size or spacing depends on the area, so it is worked out again before
            // sending. This may also change the area being sent.
            if (copy.font.nFontSize == 7 || copy.font.nLetterSpacing == 10)
                OnCalcAutoSize(copy);
            const int rc = svc()->VideoWallEditLED(m_canvas.Wall().lWallId, copy);
            if (rc == 0) {
                // The pane shows the area the library stored.
                AddOrUpdateLed(copy);
                return;
            }
            PageMessages::ShowError(rc);
            break;
        }
    }
    // Offline, refused or failed: the LED goes back where it is stored.
    if (pane)
        pane->Relayout();
}

// Works in output pixels and writes back the font size, the letter spacing and the area. Font size
// 7 turns the automatic size on and letter spacing 10 the automatic spacing; a value not asked for
// is written as 0. The minimum side and the clamp to the wall's bottom apply in either case.
void WallSceneLeds::OnCalcAutoSize(CVideoWallLEDBean& led)
{
    constexpr int kMinSide = 48;
    constexpr int kMargin = 8;
    QRect px = led.rcArea;
    m_canvas.Geometry().PosToPixel(led.rcArea, px);
    // QRect's right edge is inclusive: left 100 and right 130 become 100 and 147, which is 48
    // pixels.
    if (px.right() - px.left() < kMinSide)
        px.setRight(px.left() + kMinSide - 1);
    if (px.bottom() - px.top() < kMinSide)
        px.setBottom(px.top() + kMinSide - 1);
    // These are differences of edges, one less than QRect's own height() and width(). Setting the
    // bottom to top plus height further down relies on that to give the same edge back.
    const int height = px.bottom() - px.top();
    const int width = px.right() - px.left();
    const QString text = QString::fromUtf8(led.strText.c_str());
    const QStringList lines = text.split(QChar('\r'));
    // Splitting an empty text still gives one empty line, so the count is at least 1.
    const int lineCount = lines.size();
    const int fontLimit = m_canvas.Capability().nLedFontLimit;
    int size = 0;
    int needed = height;
    if (led.font.nFontSize == 7) {
        int sizePx = 0;
        if (fontLimit != -1) {
            if (lineCount > 0) {
                // With a font limit the size is in pixels. A height of 216 with two lines gives
                // (216 - 16) / 2 = 100, raised to 48 if smaller and cut to the limit if larger.
                size = qMin(qMax((height - 2 * kMargin) / lineCount, kMinSide), fontLimit);
                sizePx = size;
            }
        } else {
            // Without a font limit the size is a code. Codes are tried from 6 downwards, and the
            // first whose lines and two margins fit the height wins; if none fits, the code stays
            // 0.
            for (int code = 6; code >= 1; --code)
                if (kMargin + lineCount * LedFontSizeToPixel(code) + kMargin <= height) {
                    size = code;
                    break;
                }
            sizePx = LedFontSizeToPixel(size);
        }
        // The area grows when the smallest font is still too tall. Five lines in a height of 100
        // would get 16 pixels each, are raised to 48, and need 240, provided the font limit is at
        // least 48.
        needed = qMax(lineCount * sizePx, height);
    }
    int spacing = 0;
    const int spacingLimit = m_canvas.Capability().nLedSpacingLimit;
    if (led.font.nLetterSpacing == 10 && spacingLimit != -1) {
        int fontPx = 0;
        const int code = led.font.nFontSize;
        // Spacing needs the font in pixels: 0 to 6 are codes to convert, 7 uses the size found
        // above, itself pixels or a code depending on the limit, and other values are taken as
        // pixels.
        if (code >= 0 && code <= 6)
            fontPx = LedFontSizeToPixel(code);
        else if (code == 7)
            fontPx = fontLimit != -1 ? size : LedFontSizeToPixel(size);
        else
            fontPx = code;
        int result = 2048;
        // One spacing serves all lines, so the tightest line decides. A line of fewer than two
        // characters has no gap and is passed over, which also avoids dividing by zero.
        for (const QString& line : lines) {
            const int n = line.size();
            if (n < 2)
                continue;
            const int h = CountHalfWidthChars(line);
            // Characters take 0.9 of the font's pixels, half-width ones half of that, and the
            // remaining width is shared among the gaps. Five full-width characters at 50 pixels in
            // a width of 316 use 225 of 300, and 75 / 4 gives 18.
            int lineSpacing = int(((n - h) * fontPx + h * (fontPx / 2)) * (-0.9)
                                  + (width - 2 * kMargin))
                              / (n - 1);
            lineSpacing = qMin(qMax(lineSpacing, 0), spacingLimit);
            result = qMin(result, lineSpacing);
            // Nothing can go below 0, so the remaining lines need no check.
            if (result < 1) {
                result = 0;
                break;
            }
        }
        spacing = result;
    }
    led.font.nCustomFontSize = size;
    led.font.nAutoLetterSpacing = spacing;
    px.setBottom(px.top() + (led.font.nFontSize == 7 ? needed : height));
    m_canvas.Geometry().PixelToPos(px, led.rcArea);
    const int extentY = m_canvas.Geometry().ExtentY();
    // Growing for the text may push the LED past the wall, so its bottom is cut at the last
    // position; the top stays where it was.
    if (led.rcArea.bottom() > extentY - 1)
        led.rcArea.setBottom(extentY - 1);
}

// The dialog is modal, and its questions about positions, counts, sizes and areas are answered
// here through reference arguments while exec runs. The lambdas use the canvas directly, so the
// answers follow its current geometry.
void WallSceneLeds::RunLedDialog(const CVideoWallLEDBean& led)
{
    WallLedInfo dlg(m_canvas.Widget());
    const WallGeometry& geometry = m_canvas.Geometry();
    connect(&dlg, &WallLedInfo::convert_pos_2_pixel, this,
            [this](const QRect& pos, QRect& px) { m_canvas.Geometry().PosToPixel(pos, px); });
    connect(&dlg, &WallLedInfo::convert_pixel_2_pos, this,
            [this](const QRect& px, QRect& pos) { m_canvas.Geometry().PixelToPos(px, pos); });
    connect(&dlg, &WallLedInfo::sign_getDLEDCount, this, &WallSceneLeds::OnDLedCount);
    connect(&dlg, &WallLedInfo::sign_CalcAutoSize, this, &WallSceneLeds::OnCalcAutoSize);
    connect(&dlg, &WallLedInfo::sign_CheckLedArea, this,
            [this](COMMON_ID id, QRect& area, bool& ok) {
                // The area must lie on the wall, on bound screens, apart from the
                // other LEDs.
                const WallGeometry& wallGeometry = m_canvas.Geometry();
                QRect wall;
                wallGeometry.PixelToPos(QRect(QPoint(0, 0), QPoint(wallGeometry.OutputWidth(),
                                                                   wallGeometry.OutputHeight())),
                                        wall);
                // An invalid area is refused even if the wall's rectangle comes out null; a null
                // one only drops the bounds check. Returning after the message keeps a second one
                // from OnCheckLedArea off the screen.
                ok = area.isValid() && (wall.isNull() || wall.contains(area));
                if (!ok) {
                    PopInfo::GetInstance()->ShowMsg(
                        PopMsg(0, WallLedInfo::tr("Width/height exceeds the range.")));
                    return;
                }
                OnCheckLedArea(id, area, ok);
            });
    connect(&dlg, &WallLedInfo::sig_AreaChanged, this,
            [this](QRect& px) { m_canvas.PreviewArea(px); });
    // Preview, coordinates and the editing flag go on before the dialog runs and must all be taken
    // back after exec, whatever the operator chose.
    m_canvas.BeginAreaPreview();
    emit show_coord(true);
    m_editing = true;
    m_canvas.Widget()->update();
    int outW = geometry.OutputWidth();
    int outH = geometry.OutputHeight();
    dlg.SetLedInfo(m_canvas.Wall().lWallId, led, m_canvas.Capability(), &outW, &outH);
    dlg.exec();
    m_editing = false;
    emit show_coord(false);
    m_canvas.Widget()->update();
    m_canvas.EndAreaPreview();
}

// The limit is compared with the number of panes, and a limit of 0 refuses every LED. An all-zero
// area is replaced in the caller's rectangle as well, because it comes by reference.
void WallSceneLeds::OnAddLed(QRect& area)
{
    if (m_leds.size() >= m_canvas.Capability().nMaxLed) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("WallScene", "No more LEDs allowed.")));
        return;
    }
    if (area.left() == 0 && area.top() == 0 && area.right() == 0 && area.bottom() == 0)
        area = QRect(QPoint(0, 0), QPoint(m_canvas.Geometry().ExtentX(), WALL_SCREEN_UNITS / 2));
    CVideoWallLEDBean led;
    led.rcArea = area;
    RunLedDialog(led);
}

void WallSceneLeds::OnEditlLed(COMMON_ID ledId)
{
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed)
        if (led.lLedId == ledId) {
            // The dialog runs its own event loop, in which an LED event may change or erase this
            // record. The copy stays valid, and returning right after avoids going on with the
            // loop over a changed list.
            const CVideoWallLEDBean copy = led;
            RunLedDialog(copy);
            return;
        }
}

// The library takes a batch, here of one item. Success changes nothing on the canvas by itself:
// pane and record stay until RefreshLed or SyncLeds removes them.
void WallSceneLeds::OnDellLed(COMMON_ID ledId)
{
    std::list<CBatchTaskResult> items(1);
    items.front().lId = ledId;
    const int rc = svc()->VideoWallDelLED(m_canvas.Wall().lWallId, items);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

void WallSceneLeds::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    CVideoWallLEDBean stored;
    bool known = false;
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed)
        if (led.lLedId == ledId) {
            stored = led;
            known = true;
        }
    // The LED's button already shows the state asked for: a refusal puts the
    // pane back on the stored record.
    const auto keepStored = [&] {
        if (WallLedPane* pane = known ? FindLed(ledId) : nullptr)
            ApplyLed(pane, stored);
    };
    // Only switching on checks the area; switching off goes straight to the library.
    if (enable && known && !CheckLedArea(ledId, stored.rcArea)) {
        keepStored();
        return;
    }
    const int rc = svc()->VideoWallLEDSetEnable(m_canvas.Wall().lWallId, ledId, enable ? 1 : 0);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        keepStored();
    }
}

// All ids go to the library in one call, and a failure leaves the scene's records untouched.
void WallSceneLeds::DeleteAllLeds()
{
    if (m_canvas.Scene().listLed.empty())
        return;
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& led : m_canvas.Scene().listLed) {
        CBatchTaskResult item;
        item.lId = led.lLedId;
        items.push_back(item);
    }
    const int rc = svc()->VideoWallDelLED(m_canvas.Wall().lWallId, items);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    // Only the records are cleared here. The panes go later, through RemoveLed on a deletion event
    // or the next SyncLeds.
    m_canvas.Scene().listLed.clear();
}

// Walks a copy of the records, so a change to the scene's list meanwhile cannot upset the loop. A
// failure is shown and the remaining LEDs are still switched.
void WallSceneLeds::EnableAllLeds(bool enable)
{
    for (const CVideoWallLEDBean& led : std::list<CVideoWallLEDBean>(m_canvas.Scene().listLed)) {
        const int rc = svc()->VideoWallLEDSetEnable(m_canvas.Wall().lWallId, led.lLedId,
                                                    enable ? 1 : 0);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
}

#include "moc_wall_scene_leds.cpp"
