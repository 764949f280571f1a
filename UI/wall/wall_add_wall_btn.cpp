/*
 * Builds the entry and turns clicks into signals carrying the wall's id or its whole record; it
 * deletes and selects nothing by itself. A click on the label emits sig_SelWall, and the selected
 * look follows only when SetSelected is called. The hover and leave handlers read m_selected to
 * choose among three registry styles. The menu and its actions exist only if the entry was built
 * as editable.
 */
#include "wall/wall_add_wall_btn.h"

#include "dialogs/my_messag_box.h"
#include "skin/style_sheet.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

// Looks of the entry in the style registry.
constexpr int kWallBtnSelectedLook = 423;
constexpr int kWallBtnHoverLook = 424;
constexpr int kWallBtnNormalLook = 425;

} // namespace

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent)
    : QWidget(parent)
    , m_editable(editable)
    , m_wall(wall)
{
    // Both types travel as signal arguments, and a queued connection can copy only registered
    // types.
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
    qRegisterMetaType<WALL_ID>("WALL_ID");
    resize(245, 25);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    outer->addWidget(m_frame);
    auto* inner = new QHBoxLayout(m_frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_btnText = new QPushButton(m_frame);
    m_btnWall = new QPushButton(m_frame);
    for (QPushButton* b : {m_btnText, m_btnWall}) {
        b->setSizePolicy(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        inner->addWidget(b);
    }
    RefreshLabel();
    m_frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    m_btnText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    m_btnWall->setObjectName(QStringLiteral("btnWallOperategrond1"));
    m_btnText->setCheckable(true);
    m_btnWall->setCheckable(true);
    connect(m_btnText, &QPushButton::clicked, this, &WallAddWallBtn::on_btnText_clicked);
    // An entry starts out selected, so one that is not the current wall needs SetSelected(false).
    // Both buttons must exist by now, because ApplyLook repolishes them.
    SetSelected(true);
    if (m_editable) {
        m_menu = new CustomMenu(this);
        m_menu->setObjectName(QStringLiteral("WallChangeMenu"));
        m_editAction = new QAction(tr("Edit"), m_menu);
        m_delAction = new QAction(tr("Delete"), m_menu);
        connect(m_editAction, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
        connect(m_delAction, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
        m_menu->addAction(m_editAction);
        m_menu->addAction(m_delAction);
        m_btnWall->setMenu(m_menu);
    } else {
        // Here m_menu and both actions stay null, which the checks in SetEditVisible and
        // EnableEdit rely on.
        m_btnWall->hide();
    }
}

// The number is filled in before the name, so a "%1" inside the name is not taken for a
// placeholder. Number 3 with the name Lobby gives "NO.3 Lobby"; number 0 gives "Lobby".
QString WallAddWallBtn::WallLabel(const CVideoWallInfo& wall)
{
    const QString name = QString::fromStdString(wall.strName);
    return wall.nWallNo != 0 ? QStringLiteral("NO.%1 %2").arg(wall.nWallNo).arg(name) : name;
}

void WallAddWallBtn::RefreshLabel()
{
    // The whole label: it was cut to the width of a button not laid out
    // yet ("NO.1 Video …"); the wall row puts the entries that do not fit
    // into its menu.
    const QString label = WallLabel(m_wall);
    m_btnText->setText(label);
    m_btnText->setToolTip(label);
}

void WallAddWallBtn::ApplyLook(int styleId)
{
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(styleId));
    for (QPushButton* b : {m_btnText, m_btnWall}) {
        // Unpolish followed by polish makes the button evaluate the rules of the new sheet.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void WallAddWallBtn::SetSelected(bool selected)
{
    m_selected = selected;
    ApplyLook(selected ? kWallBtnSelectedLook : kWallBtnNormalLook);
}

void WallAddWallBtn::SetEditVisible(bool visible)
{
    if (m_editAction)
        m_editAction->setVisible(visible);
}

void WallAddWallBtn::SetMenuButtonVisible(bool visible)
{
    m_btnWall->setVisible(visible);
}

void WallAddWallBtn::EnableEdit(bool enable)
{
    if (!m_editable)
        return;
    // Removing first makes repeated calls harmless, and inserting before Delete keeps Edit on top.
    // Removal does not destroy the action, whose parent is m_menu.
    m_menu->removeAction(m_editAction);
    if (enable)
        m_menu->insertAction(m_delAction, m_editAction);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_wall.lWallId);
}

void WallAddWallBtn::onDelWall()
{
    // Only the answer 1 emits the signal; the entry itself stays as it is.
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the video wall may affect existing services. Continue?"))
        == 1)
        emit sig_DelWall(m_wall.lWallId);
}

void WallAddWallBtn::OnEditWallInfo(CVideoWallInfo wall)
{
    m_wall = wall;
    RefreshLabel();
}

void WallAddWallBtn::on_btnText_clicked()
{
    emit sig_SelWall(m_wall);
}

void WallAddWallBtn::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (!m_selected)
        ApplyLook(kWallBtnHoverLook);
}

void WallAddWallBtn::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Reads m_selected again, as the entry may have been selected while the pointer was over it.
    ApplyLook(m_selected ? kWallBtnSelectedLook : kWallBtnNormalLook);
}

#include "moc_wall_add_wall_btn.cpp"
