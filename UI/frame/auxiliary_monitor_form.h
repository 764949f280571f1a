#pragma once

// A window of its own for pages dragged out of a module tab bar: a title with
// its own tab bar, a page host, and maximise and close buttons. Its pages stay
// in the main window's page table; closing the window gives them back. The
// title moves the frameless window and restyles its tabs when the skin
// changes; a page's global task covers the window with the waiting overlay.

#include "app/client_types.h"
#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "widgets/title_drag.h"

#include <QWidget>

class CCustomTabWidget;
class PageForm;
class QStackedLayout;
class QPushButton;

class AuxiliaryTitleForm : public QWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryTitleForm(QWidget* parent = nullptr);
    CCustomTabWidget* TabBar() const { return m_pTabs; }
    // The window's state, without emitting anything.
    void SetMaximized(bool on);
    bool IsMaximized() const { return m_bMaximized; }
    QPushButton* MaxButton() const { return m_pMax; }

signals:
    void showMax(bool on);
    void closeClicked();

public slots:
    void OnReportEvent(const ServiceEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CCustomTabWidget* m_pTabs = nullptr;
    QPushButton* m_pMax = nullptr;
    TitleDrag m_drag;
    bool m_bMaximized = false;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &AuxiliaryTitleForm::OnReportEvent};
};

class AuxiliaryMonitorForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryMonitorForm(PageForm** pages, QWidget* parent = nullptr);
    ~AuxiliaryMonitorForm() override;

    bool OpenPage(int page);
    bool ShowTab(int page, bool append, bool fromOverflow);
    void CloseTab(int page);
    QList<TAB_PAGE_E> GetTabPages() const;
    int GetCurrentPage() const;
    bool IsMaximized() const { return m_bMaximized; }
    CCustomTabWidget* TabBar() const;

signals:
    void delete_aux_screen(WId window);
    void dragTab_out(TAB_PAGE_E page);

public slots:
    void showMax(bool on);
    void close_slot();
    void OnVideoFullScreen(bool full);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AuxiliaryTitleForm* m_pTitle;
    QStackedLayout* m_pHost;
    bool m_bMaximized = false;
    bool m_bClosing = false;
    QRect m_normalGeometry;
};
