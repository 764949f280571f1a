/*
 * Fills the bar from one table of kinds, keeps an entry per kind in m_items and handles clicks and
 * hovering through event filters. A press first meets the item's own filter on its frame, which
 * changes the look, then travels up to the item, where the bar's filter calls SelectItem. That
 * marks one item checked and the others normal, and emits the signal. Items start hidden and
 * nothing is selected, so the owner has to show the kinds it offers and make the first selection.
 */
#include "trees/sidebar.h"
#include "trees/tree_types.h"

#include "ui_sidebar.h"
#include "ui_sidebar_item.h"

#include "skin/style_sheet.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

namespace {

// In pixels. A longer text is elided in the row, while the entry in m_items keeps it whole.
constexpr int kMaxTextWidth = 155;

struct KindEntry
{
    SIDEBAR_BTN_E kind;
    const char* text;
    int style;
};

// In the order the texts are prepared; the bar's own order is its form's.
const KindEntry kKinds[] = {
    {SIDEBAR_BTN_GROUP, QT_TRANSLATE_NOOP("Sidebar", "Video Channel"), 490},
    {SIDEBAR_BTN_COLLECT, QT_TRANSLATE_NOOP("Sidebar", "Favorites"), 491},
    {SIDEBAR_BTN_HISTORY, QT_TRANSLATE_NOOP("Sidebar", "History"), 492},
    {SIDEBAR_BTN_VIEW, QT_TRANSLATE_NOOP("Sidebar", "View"), 493},
    {SIDEBAR_BTN_PATROL, QT_TRANSLATE_NOOP("Sidebar", "Sequence Resource"), 494},
    {SIDEBAR_BTN_VIEWPLAN, QT_TRANSLATE_NOOP("Sidebar", "View Sequence"), 495},
    {SIDEBAR_BTN_ALARMINPUT, QT_TRANSLATE_NOOP("Sidebar", "Alarm Input"), 496},
    {SIDEBAR_BTN_DEVICE, QT_TRANSLATE_NOOP("Sidebar", "Device"), 498},
    {SIDEBAR_BTN_DOOR, QT_TRANSLATE_NOOP("Sidebar", "Door Access Control"), 499},
    {SIDEBAR_BTN_SIGNALSOURCE, QT_TRANSLATE_NOOP("Sidebar", "Signal Source"), 500},
    {SIDEBAR_BTN_SCENEPLAN, QT_TRANSLATE_NOOP("Sidebar", "Scene Sequence"), 502},
    {SIDEBAR_BTN_SCENE, QT_TRANSLATE_NOOP("Sidebar", "Scene"), 501},
    {SIDEBAR_BTN_ALARMOUTPUT, QT_TRANSLATE_NOOP("Sidebar", "Alarm Output"), 497},
};

} // namespace

SidebarItem::SidebarItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SidebarItem)
{
    ui->setupUi(this);
    ui->barItemFrame->setObjectName(QStringLiteral("SidebarItem"));
    SetState("normal");
    ui->barItemFrame->installEventFilter(this);
}

SidebarItem::~SidebarItem()
{
    delete ui;
}

void SidebarItem::SetItem(const QString& text, const QString& picture)
{
    const QPixmap pixmap(picture);
    ui->itemBtn->setPixmap(pixmap);
    ui->itemBtn->resize(pixmap.size());
    ui->itemLbl->setText(text);
}

void SidebarItem::SetTextVisible(bool visible)
{
    ui->itemLbl->setVisible(visible);
}

void SidebarItem::SetCheckedState()
{
    m_selected = true;
    SetState("checked");
}

void SidebarItem::SetNormalState()
{
    m_selected = false;
    SetState("normal");
}

QString SidebarItem::State() const
{
    return ui->barItemFrame->property("state").toString();
}

QString SidebarItem::Text() const
{
    return ui->itemLbl->text();
}

bool SidebarItem::IsTextVisible() const
{
    // isHidden tells about the label's own flag; isVisible would also be false while the bar or
    // its window is not shown.
    return !ui->itemLbl->isHidden();
}

// A style sheet rule that depends on a property is not evaluated again when the property changes;
// unpolish and polish make the style look at the new state.
void SidebarItem::SetState(const char* state)
{
    ui->barItemFrame->setProperty("state", QString::fromLatin1(state));
    ui->barItemFrame->style()->unpolish(ui->barItemFrame);
    ui->barItemFrame->style()->polish(ui->barItemFrame);
}

bool SidebarItem::eventFilter(QObject* watched, QEvent* event)
{
    // A selected item keeps its checked look while the pointer passes over it. The press changes
    // only the look; m_selected follows when the bar calls SetCheckedState.
    if (watched == ui->barItemFrame && !m_selected) {
        switch (event->type()) {
        case QEvent::Enter: SetState("enter"); break;
        case QEvent::Leave: SetState("leave"); break;
        case QEvent::MouseButtonPress: SetState("checked"); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

Sidebar::Sidebar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Sidebar)
{
    // Registered first, so that the kind carried by the signal can cross a queued connection.
    RegisterTreeTypes();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedWidth(kCollapsedWidth);
    InitItems();
    SetTextVisible(false);
}

Sidebar::~Sidebar()
{
    delete ui;
}

SidebarItem* Sidebar::Item(SIDEBAR_BTN_E kind) const
{
    return m_items.value(kind).item;
}

// Runs again from ResetItems: insert overwrites each entry, so all are hidden again, while
// m_current and m_hasCurrent are kept. Installing the same event filter again is harmless, as Qt
// keeps it once.
void Sidebar::InitItems()
{
    const QMap<SIDEBAR_BTN_E, SidebarItem*> widgets{
        {SIDEBAR_BTN_GROUP, ui->itemGroup},
        {SIDEBAR_BTN_COLLECT, ui->itemCollect},
        {SIDEBAR_BTN_HISTORY, ui->itemHistory},
        {SIDEBAR_BTN_VIEW, ui->itemView},
        {SIDEBAR_BTN_PATROL, ui->itemPatrol},
        {SIDEBAR_BTN_VIEWPLAN, ui->itemViewPlan},
        {SIDEBAR_BTN_ALARMINPUT, ui->itemAlarmInput},
        {SIDEBAR_BTN_DEVICE, ui->itemDevice},
        {SIDEBAR_BTN_DOOR, ui->itemDoor},
        {SIDEBAR_BTN_SIGNALSOURCE, ui->itemSignalSource},
        {SIDEBAR_BTN_SCENE, ui->itemScene},
        {SIDEBAR_BTN_SCENEPLAN, ui->itemScenePlan},
        {SIDEBAR_BTN_ALARMOUTPUT, ui->itemAlarmOutput},
    };
    const QFontMetrics metrics(QLabel().font());
    for (const KindEntry& k : kKinds) {
        const QString text = tr(k.text);
        const QString picture = StyleSheet::GetInstance()->GetStyle(k.style);
        QString shown = text;
        if (metrics.horizontalAdvance(text) > kMaxTextWidth)
            shown = metrics.elidedText(text, Qt::ElideRight, kMaxTextWidth);
        SidebarItemInfo info;
        // Each kind in kKinds needs a widget in the map above: value gives null for a missing one,
        // and SetItem is called on it just below.
        info.item = widgets.value(k.kind);
        info.text = text;
        info.picture = picture;
        info.visible = false;
        info.item->SetItem(shown, picture);
        m_items.insert(k.kind, info);
    }
    ui->barFrame->installEventFilter(this);
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        it->item->installEventFilter(this);
        SetItemVisible(it.key(), false);
    }
}

void Sidebar::SetItemVisible(SIDEBAR_BTN_E kind, bool visible)
{
    auto it = m_items.find(kind);
    if (it == m_items.end() || !it->item)
        return;
    it->item->setVisible(visible);
    // Kept apart from the widget because isVisible is false for every item while the bar itself is
    // not shown. It is updated before the search below, so the kind being hidden cannot be chosen
    // again.
    it->visible = visible;
    if (visible || !m_hasCurrent || kind != m_current)
        return;
    // QMap runs in key order, so the first match is the lowest enum value, not the topmost row. If
    // kind 0 was selected and is now hidden, and kind 1 is hidden too, kind 2 is taken if visible.
    // With nothing visible the old selection stays and no signal is sent.
    for (auto other = m_items.cbegin(); other != m_items.cend(); ++other) {
        if (other->visible) {
            SelectItem(other.key());
            return;
        }
    }
}

void Sidebar::SelectItem(SIDEBAR_BTN_E kind)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it.key() == kind) {
            it->item->SetCheckedState();
            m_current = kind;
            m_hasCurrent = true;
        } else {
            it->item->SetNormalState();
        }
    }
    // Sent once all items have their state, and also when the kind was already selected.
    emit sigSidebarMousePress(m_current);
}

void Sidebar::SetTextVisible(bool visible)
{
    for (const SidebarItemInfo& info : qAsConst(m_items))
        info.item->SetTextVisible(visible);
}

void Sidebar::ResetItems()
{
    InitItems();
    SetTextVisible(false);
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->barFrame) {
        if (event->type() == QEvent::Enter) {
            SetTextVisible(true);
            setFixedWidth(kExpandedWidth);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            SetTextVisible(false);
            setFixedWidth(kCollapsedWidth);
            return false;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
            if (it->item == watched) {
                SelectItem(it.key());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_sidebar.cpp"
