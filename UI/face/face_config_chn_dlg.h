#pragma once

// The task dialogs of one channel: "Add Monitoring Task" / "Modify
// Monitoring Task" (name, monitoring type, alarm threshold, remarks and the
// face libraries of the channel's device), and "Copy To", which adds chosen
// tasks of a channel to other face-capable channels of the same device.

#include "dialogs/dialog_ex.h"
#include "trees/device_panel.h"

#include "svc_beans_face.h"

#include <QList>

class CustomBaseComboBox;
class CustomEdit;
class FaceLibList;
class MulitLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class FaceConfigForChnDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigForChnDlg(CHN_ID channelId, qint64 taskId, QWidget* parent = nullptr);

    void SetStyleType(int type);

    CustomEdit* NameEdit() const { return m_name; }
    CustomBaseComboBox* TypeBox() const { return m_type; }
    QSlider* Slider() const { return m_slider; }
    QSpinBox* SpinBox() const { return m_spin; }
    MulitLineEdit* RemarksEdit() const { return m_remarks; }
    FaceLibList* LibList() const { return m_libs; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnRefreshLibTree();

private:
    void ShowTaskInfo(const CFaceTaskInfo& task);

    CHN_ID m_channel;
    CFaceTaskInfo m_task;
    CustomEdit* m_name = nullptr;
    CustomBaseComboBox* m_type = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_spin = nullptr;
    MulitLineEdit* m_remarks = nullptr;
    FaceLibList* m_libs = nullptr;
    QPushButton* m_ok = nullptr;
};

// The face-capable online channels of the source channel's device, the
// source channel left out.
class FaceConfigCopyPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit FaceConfigCopyPanel(QWidget* parent = nullptr);
    void SetSourceChannel(CHN_ID channel);

public slots:
    void OnRefresh();

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;

private:
    CHN_ID m_source = -1;
};

class FaceConfigCopyTo : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigCopyTo(const CHN_ID* sourceChannel, const QList<qlonglong>* taskIds,
                     QWidget* parent = nullptr);

    FaceConfigCopyPanel* Panel() const { return m_panel; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    FaceConfigCopyPanel* m_panel = nullptr;
    QPushButton* m_ok = nullptr;
    QList<qint64> m_taskIds;
};
