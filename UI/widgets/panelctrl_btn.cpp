#include "panelctrl_btn.h"

#include "common/client_log.h"

#include <QStackedWidget>

const char* const PanelCtrlBtnGroup::kOpenStyle =
    "background: url(:/piccommon/button/pull_down.png)center no-repeat;";
const char* const PanelCtrlBtnGroup::kClosedStyle =
    "background: url(:/piccommon/button/pull_up.png)center no-repeat;";

PanelCtrlBtn::PanelCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{}

bool PanelCtrlBtn::CheckParams()
{
    if (panel && parentPanel)
        return true;
    UiLog(4, "UI/panelctrl_btn", __LINE__,
          QStringLiteral("Invalid param (panel: %1, parent panel: %2)")
              .arg(reinterpret_cast<quintptr>(panel), 0, 16)
              .arg(reinterpret_cast<quintptr>(parentPanel), 0, 16));
    return false;
}

void PanelCtrlBtn::ShowPanel()
{
    if (CheckParams())
        parentPanel->setCurrentWidget(panel);
}

void PanelCtrlBtn::ShowParentPanel(bool visible)
{
    if (CheckParams())
        parentPanel->setVisible(visible);
}

bool PanelCtrlBtn::IsPanelShown()
{
    if (!CheckParams())
        return false;
    return parentPanel->isVisible() && parentPanel->currentWidget() == panel;
}

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent)
    : QFrame(parent)
{}

void PanelCtrlBtnGroup::AddCtrlButton(PanelCtrlBtn* btn)
{
    if (!btn || ctrlBtns.contains(btn))
        return;
    ctrlBtns.append(btn);
    btn->show();
    if (isHidden()) {
        show();
        emit ShowHideMutexPanelPoint(this, true);
    }
    connect(btn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
}

void PanelCtrlBtnGroup::RemoveCtrlButton(PanelCtrlBtn* btn)
{
    if (!btn)
        return;
    if (ctrlBtns.removeOne(btn)) {
        btn->hide();
        disconnect(btn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
    }
    if (ctrlBtns.isEmpty()) {
        btn->setChecked(false);
        btn->ShowParentPanel(false);
        hide();
        emit ShowHideMutexPanelPoint(this, false);
        return;
    }
    PanelCtrlBtn* first = ctrlBtns.first();
    if (pointBtn)
        pointBtn->panel = first->panel;
    if (btn->isChecked()) {
        btn->setChecked(false);
        first->setChecked(true);
        first->ShowPanel();
    }
}

void PanelCtrlBtnGroup::InitPoint()
{
    if (pointBtn)
        connect(pointBtn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickPoint,
                Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::CheckOnly(PanelCtrlBtn* checked)
{
    for (PanelCtrlBtn* b : qAsConst(ctrlBtns))
        b->setChecked(b == checked);
}

void PanelCtrlBtnGroup::OnClickCtrlButton()
{
    if (ctrlBtns.isEmpty())
        return;
    auto* clicked = qobject_cast<PanelCtrlBtn*>(sender());
    if (!clicked) {
        UiLog(4, "UI/panelctrl_btn", __LINE__, QStringLiteral("pClickBtn is null"));
        return;
    }
    if (!clicked->IsPanelShown()) {
        emit OpenCloseMutexPanel(false, this);
        clicked->ShowPanel();
        clicked->ShowParentPanel(true);
    }
    CheckOnly(clicked);
    if (pointBtn)
        pointBtn->setStyleSheet(QLatin1String(kOpenStyle));
}

void PanelCtrlBtnGroup::OnClickPoint()
{
    if (!pointBtn)
        return;
    if (pointBtn->IsPanelShown()) {
        emit OpenCloseMutexPanel(true, this);
        pointBtn->ShowParentPanel(false);
        pointBtn->setStyleSheet(QLatin1String(kClosedStyle));
        CheckOnly(nullptr);
        return;
    }
    emit OpenCloseMutexPanel(false, this);
    pointBtn->ShowPanel();
    pointBtn->ShowParentPanel(true);
    pointBtn->setStyleSheet(QLatin1String(kOpenStyle));
    CheckOnly(ctrlBtns.isEmpty() ? nullptr : ctrlBtns.first());
}

void PanelCtrlBtnGroup::OpenClosePanel(bool open)
{
    if (open) {
        CheckOnly(ctrlBtns.isEmpty() ? nullptr : ctrlBtns.first());
        if (pointBtn) {
            pointBtn->ShowPanel();
            pointBtn->ShowParentPanel(true);
            pointBtn->setStyleSheet(QLatin1String(kOpenStyle));
        }
        return;
    }
    CheckOnly(nullptr);
    if (!ctrlBtns.isEmpty())
        ctrlBtns.first()->ShowParentPanel(false);
    if (pointBtn)
        pointBtn->setStyleSheet(QLatin1String(kClosedStyle));
}

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void PanelCtrlBtnGroupPanel::AddGroup(PanelCtrlBtnGroup* group)
{
    if (!group)
        return;
    groups.append(group);
    connect(group, &PanelCtrlBtnGroup::OpenCloseMutexPanel, this,
            &PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel);
    connect(group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint, this,
            &PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint);
}

void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool open, PanelCtrlBtnGroup* sender)
{
    for (PanelCtrlBtnGroup* g : qAsConst(groups)) {
        if (g != sender)
            g->OpenClosePanel(open);
    }
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool visible)
{
    for (PanelCtrlBtnGroup* g : qAsConst(groups)) {
        if (g == sender)
            continue;
        if (g->pointBtn)
            g->pointBtn->setVisible(visible);
        const QList<PanelCtrlBtn*>& btns = g->CtrlButtons();
        if (!btns.isEmpty()) {
            btns.first()->setChecked(true);
            btns.first()->ShowPanel();
            btns.first()->ShowParentPanel(true);
        }
    }
}

#include "moc_panelctrl_btn.cpp"
