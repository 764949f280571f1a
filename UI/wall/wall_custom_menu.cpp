/*
 * Sorts the wall buttons into two lists: m_visible for those the row shows, m_overflow for those
 * hidden and offered as menu entries instead. Adding, removing, refreshing and resizing all end in
 * Relayout, which moves buttons between the lists until the shown widths fit m_rowWidth. Entry i
 * of the menu stands for m_overflow[i], so a change of that list has to be followed by
 * RebuildMenu. Choosing an entry brings its button into the row and emits sig_swichwall; m_curWall
 * changes only through SetCurWall, so whoever switches the wall must report it back. No method
 * here creates or deletes a wall button.
 */
#include "wall/wall_custom_menu.h"

#include "wall/wall_add_wall_btn.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"

#include "service_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Room the row keeps for the add and overflow buttons.
constexpr int kMenuReservedWidth = 100;

} // namespace

WallCustomMenu::WallCustomMenu(QWidget* parent)
    : QWidget(parent)
{
    resize(753, 40);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameWallOperateground"));
    frame->setMinimumSize(0, 0);
    outer->addWidget(frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(m.left(), m.top(), 0, m.bottom());
    frameLayout->addLayout(row);
    m_wallLayout = new QHBoxLayout;
    m_wallLayout->setSpacing(0);
    row->addLayout(m_wallLayout);
    m_btnAddWall = new CustomTranPicBtn(frame);
    m_btnAddWall->setObjectName(QStringLiteral("btnAddWallgroud"));
    m_btnAddWall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(m_btnAddWall);
    row->addItem(new QSpacerItem(184, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnHideMenu = new CustomTranPicBtn(frame);
    m_btnHideMenu->setObjectName(QStringLiteral("btnHideMenu"));
    m_btnHideMenu->setFixedSize(24, 24);
    m_btnHideMenu->SetPictures(StyleId::SHEET_466, StyleId::SAME_AS_NORMAL,
                               StyleId::SAME_AS_NORMAL);
    m_btnHideMenu->hide();
    row->addWidget(m_btnHideMenu);
    m_allCheck = new CustomCheck(frame);
    m_allCheck->setObjectName(QStringLiteral("AllCheck"));
    m_allCheck->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_allCheck->setMinimumWidth(60);
    m_allCheck->SetText(tr("Check All "));
    m_allCheck->setStyleSheet(QStringLiteral("QLabel{ color:#BFBFBF; }"));
    m_allCheck->hide();
    row->addWidget(m_allCheck);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));

    m_addMenu = new CustomMenu(this);
    m_addMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_addDc = new QAction(tr("Add DC Video Wall"), m_addMenu);
    m_addKv = new QAction(tr("Add KV Video Wall"), m_addMenu);
    m_addCard = new QAction(tr("Add Decoding Card Video Wall"), m_addMenu);
    // Decoder walls are not added from here: only the KV and card kinds are offered.
    m_addMenu->addAction(m_addKv);
    m_addMenu->addAction(m_addCard);
    m_btnAddWall->setMenu(m_addMenu);
    connect(m_addDc, &QAction::triggered, this, &WallCustomMenu::add_wall_dc);
    connect(m_addKv, &QAction::triggered, this, &WallCustomMenu::add_wall_kv);
    connect(m_addCard, &QAction::triggered, this, &WallCustomMenu::add_wall_card);

    m_overflowMenu = new CustomMenu(this);
    m_overflowMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_group = new QActionGroup(m_overflowMenu);
    // QCheckBox emits clicked when the user operates the box, not when code sets its state, so the
    // reset in SetAddMode does not reach OnCheckAll.
    connect(m_allCheck->CheckBox(), &QCheckBox::clicked, this, &WallCustomMenu::OnCheckAll);
    // The resize event for the size set above arrives only when the widget is shown. Until then
    // buttons are laid out against this width: 753 less the reserved 100 leaves 653 pixels.
    m_rowWidth = width();
}

void WallCustomMenu::AddWallBtn(WallAddWallBtn* button)
{
    // The layout appends while the list prepends, so the newest button stands last on screen but
    // first in m_visible. Hiding and showing a button later keeps its place in the layout, so list
    // order is no guide to screen position.
    m_wallLayout->addWidget(button);
    m_visible.prepend(button);
    Relayout();
}

void WallCustomMenu::RemoveWallBtn(WallAddWallBtn* button)
{
    m_wallLayout->removeWidget(button);
    // The menu is rebuilt only when the button came from the overflow list; Relayout then uses the
    // room that was freed.
    if (!m_visible.removeOne(button) && m_overflow.removeOne(button))
        RebuildMenu();
    Relayout();
    // The button is read again after its removal, so the caller must keep it alive until this
    // method returns. Nothing is emitted when no visible button is left to switch to.
    if (!m_visible.isEmpty() && button->GetWallInfo().lWallId == m_curWall)
        emit sig_swichwall(m_visible.first()->GetWallInfo());
}

void WallCustomMenu::RemoveWidget(QWidget* widget)
{
    m_wallLayout->removeWidget(widget);
}

void WallCustomMenu::Clear()
{
    // Only the lists are emptied; the widgets stay in the layout until RemoveWidget takes them
    // out.
    m_visible.clear();
    m_overflow.clear();
    RebuildMenu();
}

void WallCustomMenu::Refresh()
{
    RebuildMenu();
    Relayout();
}

void WallCustomMenu::UpdatePermission()
{
    m_btnAddWall->setVisible(CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0);
}

void WallCustomMenu::SetAddMode(bool add)
{
    // This does not ask for the permission, so among SetAddMode, UpdatePermission and
    // HideAddButton the latest call decides whether the button shows.
    m_btnAddWall->setVisible(add);
    m_allCheck->setVisible(!add);
    m_allCheck->SetChecked(false);
}

void WallCustomMenu::ShowOnlyCurrent(bool only)
{
    // Only visibility changes, not the lists: Relayout goes on counting the widths of buttons
    // hidden here, and a current wall in the overflow list stays hidden.
    for (WallAddWallBtn* b : qAsConst(m_visible))
        b->setVisible(!only || b->GetWallInfo().lWallId == m_curWall);
    m_btnHideMenu->setVisible(!only && !m_overflow.isEmpty());
}

void WallCustomMenu::HideAddButton()
{
    m_btnAddWall->hide();
}

void WallCustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rowWidth = width();
    Relayout();
}

// Moves one button per pass and measures again, until the row fits and the next hidden button does
// not. With a row of 753 and five buttons of 150, 750 exceeds the budget of 653, so one leaves;
// the remaining 600 fit, and since 600 + 150 is again too much, the loop ends. Buttons return in
// the reverse order of leaving, because both moves use the front of m_overflow.
void WallCustomMenu::Relayout()
{
    for (;;) {
        const int budget = m_rowWidth - kMenuReservedWidth;
        int used = 0;
        for (WallAddWallBtn* b : m_visible) {
            b->adjustSize();
            used += b->width();
        }
        if (!m_visible.isEmpty() && used > budget) {
            // The earliest placed button leaves first, the current wall's last.
            int leave = 0;
            // A single button leaves even if it is the current wall's; the search for another
            // candidate needs at least two.
            if (m_visible.size() > 1) {
                leave = m_visible.size() - 1;
                while (leave > 0 && m_visible[leave]->GetWallInfo().lWallId == m_curWall)
                    --leave;
            }
            WallAddWallBtn* out = m_visible.takeAt(leave);
            out->hide();
            m_overflow.prepend(out);
            m_btnHideMenu->show();
            RebuildMenu();
            continue;
        }
        if (m_overflow.isEmpty()) {
            m_btnHideMenu->hide();
            return;
        }
        WallAddWallBtn* back = m_overflow.first();
        if (used + back->width() > budget)
            return;
        back->show();
        m_overflow.removeFirst();
        m_visible.prepend(back);
        RebuildMenu();
    }
}

void WallCustomMenu::RebuildMenu()
{
    m_overflowMenu->clear();
    for (QAction*& a : m_actions) {
        if (a)
            m_group->removeAction(a);
        a = nullptr;
    }
    if (!m_overflow.isEmpty()) {
        // With 23 hidden buttons the first 20 get an entry; the other three can be reached only
        // after the list becomes shorter or its order changes.
        const int n = qMin(m_overflow.size(), kMaxMenuEntries);
        for (int i = 0; i < n; ++i) {
            auto* a = new QAction(QString::fromStdString(m_overflow[i]->GetWallInfo().strName),
                                  m_overflowMenu);
            m_actions[i] = a;
            m_overflowMenu->addAction(a);
            m_group->addAction(a);
        }
        // The connection is requested at each rebuild; without UniqueConnection one choice would
        // run the slot several times.
        connect(m_group, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction,
                Qt::UniqueConnection);
    }
    m_btnHideMenu->setMenu(m_overflowMenu);
}

void WallCustomMenu::OnTriggeredAction(QAction* action)
{
    int slot = -1;
    for (int i = 0; i < qMin(m_overflow.size(), kMaxMenuEntries) && slot < 0; ++i)
        if (m_actions[i] == action)
            slot = i;
    if (slot < 0)
        return;
    WallAddWallBtn* chosen = m_overflow[slot];
    // The front button of the row makes way, whichever wall it shows. With D, E visible and A, B,
    // C hidden, choosing C gives C, E visible and D, A, B hidden.
    WallAddWallBtn* displaced = m_visible.isEmpty() ? nullptr : m_visible.takeFirst();
    m_visible.prepend(chosen);
    // The chosen entry must go before the displaced button is prepended, which would shift the
    // index in slot.
    m_overflow.removeAt(slot);
    if (displaced) {
        m_overflow.prepend(displaced);
        displaced->hide();
    }
    chosen->show();
    const CVideoWallInfo wall = chosen->GetWallInfo();
    RebuildMenu();
    Relayout();
    // Emitted last, so receivers find both lists and the menu already settled.
    emit sig_swichwall(wall);
}

void WallCustomMenu::OnCheckAll()
{
    emit sig_check_all(m_allCheck->IsChecked());
}

#include "moc_wall_custom_menu.cpp"
#include "skin/style_ids.h"
