#pragma once

#include "common/observer_bridge.h"
#include "skin/style_ids.h"
#include "svc_beans_core.h"

#include <QIcon>
#include <QPushButton>

// The inline look of the in-use switch of a task list's row (face and
// vehicle monitoring tasks): a task in use offers Disable, any other Enable.
// Its ground is the row's until the mouse is over it, so no box of the
// skin's button colour shows behind the picture.
QString TaskSwitchStyle(bool inUse);

// A push button whose class name is the selector under which the skin's
// style sheet gives it its look.
class CustomBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomBtn(QWidget* parent = nullptr)
        : QPushButton(parent)
    {}
};

// Main, secondary, common and link buttons: looks of their own in the skin.
class CustomMainBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomMainBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

class CustomSecBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomSecBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

class CustomComBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomComBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

class CustomLinkBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomLinkBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

// What the icon and picture buttons share: three picture ids of the style
// registry, the icons built from them, and the observer of the skin-change
// event, which rebuilds the icons on the GUI thread. The button is attached
// from its construction to its destruction; detaching waits for a call under
// way, so nothing reaches a destroyed button.
class CustomSkinBtn : public CustomBtn
{
    Q_OBJECT
public:
    ~CustomSkinBtn() override;

    void SetIcons(int normal, int hover, int disabled);
    void SetIconFiles(const QString& normal, const QString& hover, const QString& disabled);

    const QIcon& NormalIcon() const { return m_normalIcon; }
    const QIcon& HoverIcon() const { return m_hoverIcon; }
    const QIcon& DisabledIcon() const { return m_disabledIcon; }

public slots:
    void onEventReport(const ServiceEvent& event);

protected:
    // checkedLook: a checked button shows its hover icon at rest.
    CustomSkinBtn(QWidget* parent, bool checkedLook);

    void StoreIds(int normal, int hover, int disabled);
    void RebuildIcons();
    // The icon for the button's state with the pointer away.
    const QIcon& RestIcon() const;
    // Whether the button shows pictures of its own (picture ids or files);
    // without them it leaves the icon its owner sets alone.
    bool HasSkinIcons() const { return !m_normalIcon.isNull(); }

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const bool m_bCheckedLook;
    QSize m_picSize = QSize(24, 24);
    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_disabledIcon;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &CustomSkinBtn::onEventReport};
    // Registered nowhere: until the owner gives ids, no picture.
    int m_nNormalId = StyleId::SAME_AS_NORMAL;
    int m_nHoverId = StyleId::SAME_AS_NORMAL;
    int m_nDisabledId = StyleId::SAME_AS_NORMAL;
};

// An icon button whose pictures follow the skin. It keeps its hover look
// while checked or while its drop-down menu is open.
class CustomIconBtn : public CustomSkinBtn
{
    Q_OBJECT
public:
    explicit CustomIconBtn(QWidget* parent = nullptr);

public slots:
    void slotShowMenu();
    void slotHideMenu();
    void slotCheckStatusChange();

protected:
    void leaveEvent(QEvent* event) override;

private:
    void ShowLeaveIcon();

    bool m_bMenuShown = false;
};

// A picture button sized to its normal picture, whose pictures follow the
// skin. It has no checked look.
class CustomPicBtn : public CustomSkinBtn
{
    Q_OBJECT
public:
    explicit CustomPicBtn(QWidget* parent = nullptr);

    void SetPictures(int normal, int hover, int disabled);
    void SetPictureFiles(const QString& normal, const QString& hover, const QString& disabled);
};

// The skin's pictures of a list's Add, Edit and Delete buttons.
void SetAddEditDeletePictures(CustomPicBtn* add, CustomPicBtn* edit, CustomPicBtn* remove);

// A picture button under a selector of its own (transparent in the skin).
class CustomTranPicBtn : public CustomPicBtn
{
    Q_OBJECT
public:
    explicit CustomTranPicBtn(QWidget* parent = nullptr)
        : CustomPicBtn(parent)
    {}
};
