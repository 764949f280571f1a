#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

namespace Ui {
class Sidebar;
class SidebarItem;
} // namespace Ui

// The resource kinds a page's side bar can offer.
enum SIDEBAR_BTN_E : int {
    SIDEBAR_BTN_GROUP = 0,
    SIDEBAR_BTN_COLLECT = 1,
    SIDEBAR_BTN_HISTORY = 2,
    SIDEBAR_BTN_VIEW = 3,
    SIDEBAR_BTN_PATROL = 4,
    SIDEBAR_BTN_VIEWPLAN = 5,
    SIDEBAR_BTN_ALARMINPUT = 6,
    SIDEBAR_BTN_DEVICE = 7,
    SIDEBAR_BTN_DOOR = 8,
    SIDEBAR_BTN_SIGNALSOURCE = 9,
    SIDEBAR_BTN_SCENE = 10,
    SIDEBAR_BTN_SCENEPLAN = 11,
    SIDEBAR_BTN_ALARMOUTPUT = 12
};
Q_DECLARE_METATYPE(SIDEBAR_BTN_E)

// One entry of the side bar: an icon and a text, whose look (the frame's
// "state") follows hovering and selection.
class SidebarItem : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarItem(QWidget* parent = nullptr);
    ~SidebarItem() override;

    void SetItem(const QString& text, const QString& picture);
    void SetTextVisible(bool visible);
    void SetCheckedState();
    void SetNormalState();
    void SetChecked(bool checked) { m_selected = checked; }
    bool IsSelected() const { return m_selected; }
    QString State() const;
    QString Text() const;
    bool IsTextVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetState(const char* state);

    Ui::SidebarItem* ui = nullptr;
    bool m_selected = false;
};

struct SidebarItemInfo
{
    SidebarItem* item = nullptr;
    QString text;
    QString picture;
    bool visible = false;
};

// The narrow bar of resource kinds at the edge of a page's resource area:
// icons only, widened with texts while the pointer is over it. A click selects
// a kind and tells the page, which shows the matching panel; hiding the
// selected kind moves the selection to the first visible one.
class Sidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCollapsedWidth = 40;
    static constexpr int kExpandedWidth = 200;

    explicit Sidebar(QWidget* parent = nullptr);
    ~Sidebar() override;

    void SetItemVisible(SIDEBAR_BTN_E kind, bool visible);
    void SelectItem(SIDEBAR_BTN_E kind);
    void SetTextVisible(bool visible);
    void ResetItems();

    SidebarItem* Item(SIDEBAR_BTN_E kind) const;
    SidebarItemInfo Info(SIDEBAR_BTN_E kind) const { return m_items.value(kind); }
    SIDEBAR_BTN_E CurrentKind() const { return m_current; }
    bool HasCurrent() const { return m_hasCurrent; }

signals:
    void sigSidebarMousePress(SIDEBAR_BTN_E kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitItems();

    Ui::Sidebar* ui = nullptr;
    QMap<SIDEBAR_BTN_E, SidebarItemInfo> m_items;
    SIDEBAR_BTN_E m_current = SIDEBAR_BTN_GROUP;
    bool m_hasCurrent = false;
};
