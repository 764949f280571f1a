#pragma once

// The device management page: a "Device" tab with the list of device kinds
// on the left and the chosen kind's page on the right (encoding, decoding,
// cloud, access-control devices, network keyboard), and a "Group" tab with
// the device groups. The page holds no device data: each kind page loads,
// shows and changes its own devices.

#include "app/page_form.h"

class DevAccess;
class DevCloud;
class DevDecoder;
class DevEncode;
class DevManageGroup;
class GroupShowDev;
class KeyboardWidget;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTabWidget;

namespace Ui {
class DevManageForm;
}

class DevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent = nullptr);
    ~DevManageForm() override;

    void RefreshPage() override;

    QListWidget* KindList() const;
    QStackedWidget* KindPages() const;
    QTabWidget* Tabs() const { return m_pTabs; }
    DevEncode* EncodePage() const { return m_pEncode; }
    DevDecoder* DecoderPage() const { return m_pDecoder; }
    DevAccess* AccessPage() const { return m_pAccess; }
    KeyboardWidget* KeyboardPage() const { return m_pKeyboard; }
    DevManageGroup* GroupTree() const { return m_pGroupTree; }
    GroupShowDev* GroupCameras() const { return m_pGroupCameras; }
    DevCloud* CloudPage() const { return m_pCloud; }

public slots:
    void slotCurrentDevTypeChanged(QListWidgetItem* item);

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    Ui::DevManageForm* ui;
    QTabWidget* m_pTabs = nullptr;
    DevEncode* m_pEncode = nullptr;
    DevDecoder* m_pDecoder = nullptr;
    DevAccess* m_pAccess = nullptr;
    KeyboardWidget* m_pKeyboard = nullptr;
    DevManageGroup* m_pGroupTree = nullptr;
    GroupShowDev* m_pGroupCameras = nullptr;
    DevCloud* m_pCloud = nullptr;
};
