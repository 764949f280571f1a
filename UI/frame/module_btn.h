#pragma once

// The module buttons: the home page's tile, the compact icon button (a row of
// the home page's sections, or a small tile of the title bar's module menu),
// the frame that receives dropped buttons, and the texts and pictures of every
// module button and page, translated in the ModuleBtn context.

#include "frame/frame_types.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>

class CustomHeightLabel;
class QLabel;

namespace Ui {
class IconBtn;
class ModuleBtn;
} // namespace Ui

// What the tile and the icon button share: one module's identifier, the
// hover state their rounded background follows, and the drag that starts
// when the pointer leaves the button with the left button held.
class ModuleBtnBase : public QPushButton
{
    Q_OBJECT
public:
    PAGE_BTN_E GetBtnId() const { return m_id; }
    // 0 normal, 1 pointer over the button, 2 pressed (until it leaves).
    int HoverState() const { return m_nHover; }

signals:
    void drag_start(PAGE_BTN_E id);

public slots:
    void OnDragStart(PAGE_BTN_E id);

protected:
    ModuleBtnBase(PAGE_BTN_E id, QWidget* parent);

    // The picture frame the drag shows at half size.
    void SetDragPicture(QWidget* picture) { m_pDragPicture = picture; }
    // A button that may not be dragged never asks for a drag.
    void SetDraggable(bool draggable);

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetHover(int state);

    PAGE_BTN_E m_id;
    int m_nHover = 0;
    bool m_bDraggable = true;
    QWidget* m_pDragPicture = nullptr;
};

class ModuleBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    explicit ModuleBtn(PAGE_BTN_E id, QWidget* parent = nullptr);
    ~ModuleBtn() override;

    QPushButton* CloseButton() const;
    CustomHeightLabel* DescLabel() const;
    QLabel* NameLabel() const;

    // Empty text (and a log line) for a value that names no button or page.
    static QString GetBtnName(int button);
    static QString GetBtnDesc(int button);
    static QString GetPageTitle(int page);
    // The style-sheet border image of a button's picture; empty (and a log
    // line for 22 and anything out of range) when it has none.
    static QString GetBtnIcon(int button);
    // Registers the compiled-in pictures of the main window's own widgets.
    static void InitPictures();

signals:
    void sigNormalModuleRemove(PAGE_BTN_E id);
    void sigDescLblClicked(int id);

public slots:
    void slotCloseModuleBtnClicked();
    void slotDescLblClicked();

protected:
    // The close button shows while the pointer is over the tile.
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name elided to the tile's width, with the whole name as tool tip.
    void FitName();

    Ui::ModuleBtn* ui;
};

// The compact button of one module. As a row (the default) it shows a 48 x 48
// picture beside the name and can be dragged between the home page's areas;
// in menu mode it is a 104 x 114 tile with the picture above the name that
// never starts a drag.
class IconBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    explicit IconBtn(PAGE_BTN_E id, QWidget* parent = nullptr);
    ~IconBtn() override;

    void SetMenuMode(bool menu);
    bool IsMenuMode() const { return m_bMenu; }
    // The text the tile's name label shows (elided when the name is too wide).
    QString MenuNameText() const;

private:
    Ui::IconBtn* ui;
    bool m_bMenu = false;
};

// A frame that takes module buttons dropped on it: a button of the area the
// frame is reports a change of places, one of another area of the home page
// a move; any other drag is refused.
class DropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DropFrame(QWidget* parent = nullptr);

signals:
    void drop_start(PAGE_BTN_E id);
    void drop_start_changepos(PAGE_BTN_E id);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
