#pragma once

// The video wall page of the main window: the "Operation" tab and, for users
// who may configure walls, the "Screen Control" tab.

#include "app/page_form.h"

class QTabWidget;
class WallConfigForm;

class WallForm : public PageForm
{
    Q_OBJECT
public:
    // operatePage: the page of the "Operation" tab; the page takes it over.
    explicit WallForm(PageForm* operatePage, QWidget* parent = nullptr);
    ~WallForm() override;

    void RefreshPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    PageForm* OperatePage() const { return m_pOperateForm; }
    WallConfigForm* ConfigPage() const { return m_pConfigForm; }

private:
    QTabWidget* m_tabs = nullptr;
    PageForm* m_pOperateForm = nullptr;
    WallConfigForm* m_pConfigForm = nullptr;
};
