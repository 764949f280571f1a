#pragma once

// Collapsible side-panel headers: header buttons bound to pages of a stacked
// widget, groups of them folded under a point (arrow) button, and a panel
// that keeps several groups mutually exclusive.

#include <QFrame>
#include <QList>
#include <QPushButton>

class QStackedWidget;

// A header button bound to one page of a stacked widget.
class PanelCtrlBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    void ShowPanel();
    void ShowParentPanel(bool visible);
    bool IsPanelShown();

    QWidget* panel = nullptr;
    QStackedWidget* parentPanel = nullptr;

private:
    bool CheckParams();
};

// A row of header buttons over one stacked widget, opened and closed by its
// point button.
class PanelCtrlBtnGroup : public QFrame
{
    Q_OBJECT

public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

    void AddCtrlButton(PanelCtrlBtn* btn);
    void RemoveCtrlButton(PanelCtrlBtn* btn);
    void InitPoint();
    void OpenClosePanel(bool open);

    const QList<PanelCtrlBtn*>& CtrlButtons() const { return ctrlBtns; }

    PanelCtrlBtn* pointBtn = nullptr;

    static const char* const kOpenStyle;
    static const char* const kClosedStyle;

signals:
    void OpenCloseMutexPanel(bool open, PanelCtrlBtnGroup* group);
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* group, bool visible);
    void HidePanelGroup();

public slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    void CheckOnly(PanelCtrlBtn* checked);

    QList<PanelCtrlBtn*> ctrlBtns;
};

// Keeps the groups of one side panel mutually exclusive; never shown.
class PanelCtrlBtnGroupPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

    void AddGroup(PanelCtrlBtnGroup* group);

public slots:
    void OnOpenCloseMutexPanel(bool open, PanelCtrlBtnGroup* sender);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool visible);

private:
    QList<PanelCtrlBtnGroup*> groups;
};
