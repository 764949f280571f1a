#pragma once

// The canvas widget of one virtual LED: the LED's text drawn with its font,
// colours, spacing and alignment, scaled from the wall's output pixels to
// the canvas, and a small title strip at its top right with the enable,
// edit and close buttons (or, while the LED dialog is open, the LED's
// coordinates in output pixels). It never calls the library: each request
// goes to the canvas with the LED's id, and the canvas feeds the record back.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include "wall/wall_pane_base.h"

#include <QWidget>

class CustomBtn;
class QFrame;
class QLabel;

// LED sizes: a size code 0 to 6 in output pixels (other values are pixels
// already), a spacing code in pixels of a font size, the half-width
// characters of a text, and the spacing that fits every line of a text into
// a width.
int LedFontSizeToPixel(int code);
int LedLetterSpacingToPixel(int code, int px);
int CountHalfWidthChars(const QString& text);
int CalcAutoLetterSpacing(const QString& text, int width, int px);

class WallPaneLedStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneLedStatus(QWidget* parent = nullptr);
    void UpdateEnableTip(bool enabled);

    QLabel* labelArea = nullptr;
    CustomBtn* btnDisable = nullptr;
    CustomBtn* btnEdit = nullptr;
    CustomBtn* btnClose = nullptr;
};

// Built on the canvas rectangle base: the operator moves and resizes the LED
// with the left button; the base reports the new area, which the pane hands
// on with its id (led_moved).
class WallLedPane : public WallPaneBase
{
    Q_OBJECT
public:
    WallLedPane(const WallGeometry* geometry, QWidget* scene);
    // An LED on a widget that is no wall canvas (see WallPaneBase).
    WallLedPane(int* wallWidth, int* wallHeight, QWidget* scene);

    COMMON_ID ledId = -1;

    void SetLedInfo(CVideoWallLEDBean led);
    void UpdatePalette(const CVideoWallLEDBean& led);
    void SetAlignment(const CVideoWallLEDBean& led);
    void SetEnabled(bool enabled);
    void UpdateFont();
    // Places the pane on its stored wall area and fits the font again.
    void Relayout();
    void UpdateStatusStrip();

    QLabel* Label() const { return m_label; }
    WallPaneLedStatus* Status() const { return m_status; }
    bool IsLedEnabled() const { return m_enabled; }

signals:
    void led_moved(COMMON_ID id, QRect& wallRect);
    void led_closed(COMMON_ID id);
    void led_edited(COMMON_ID id);
    void led_enabled(COMMON_ID id, bool enable);
    void cal_RealPointSize(int px, double& out);

public slots:
    void OnLedMoved(QRect& wallRect);
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool show);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();

    QLabel* m_label = nullptr;
    // The label's colours and border; the text's size, which changes with
    // every relayout, goes after them.
    QString m_look;
    WallPaneLedStatus* m_status = nullptr;
    CVideoWallFontInfo m_font;
    bool m_enabled = true;
    bool m_showCoord = false;
    bool m_mouseOver = false;
};
