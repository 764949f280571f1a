#pragma once

// "Add Map Resource": the two steps the canvas runs when a whole device is
// dropped on a map in edit mode. Step 1 picks the device's video channels,
// alarm inputs and alarm outputs; step 2 names the child map, its icon colour
// and picture. With picks, OK stores the child map; without, it stores
// nothing and the canvas places the device alone.

#include "dialogs/dialog_ex.h"
#include "svc_beans_emap.h"
#include "trees/logic_device_panel.h"

#include <QList>

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomStep;
class MapPicManage;
class QPushButton;

// The check-box tree of one device's channels of the given types.
class MapCfgVideoPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapCfgVideoPanel(QWidget* parent = nullptr);

    void InitDevice(DEV_ID device, const QList<CHN_TYPE_E>& types);

signals:
    void select_chn(CHN_ID channel);

public slots:
    void onTreeItemLeftClicked(long buttonId, const QModelIndex& index) override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    // Under logical organisations too, only the device's own channels.
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    QList<CHN_TYPE_E> m_types;
    CDeviceBean m_device;
};

class MapDeviceAddEdit : public DialogEx
{
    Q_OBJECT
public:
    MapDeviceAddEdit(const CEmapPointBean& map, DEV_ID device, QWidget* parent = nullptr);

    void GetSelectedChannels(QList<qint64>& video, QList<qint64>& alarmIn,
                             QList<qint64>& alarmOut) const;

    // The child map; after an accepted run with picks, as stored.
    CEmapPointBean m_point;

    CustomStep* Steps() const { return m_steps; }
    CustomCheck* DeviceCheck() const { return m_devCheck; }
    MapCfgVideoPanel* VideoPanel() const { return m_video; }
    MapCfgVideoPanel* AlarmPanel() const { return m_alarmIn; }
    MapCfgVideoPanel* AlarmOutputPanel() const { return m_alarmOut; }
    QWidget* DevicePage() const { return m_page1; }
    QWidget* AttributePage() const { return m_page2; }
    CustomEdit* NameEdit() const { return m_name; }
    CustomBaseComboBox* ColorBox() const { return m_color; }
    MapPicManage* Pictures() const { return m_pics; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* PreviousButton() const { return m_prev; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    void slotOkBtnclicked();
    void slotCancleBtnclicked();
    void slotnextBtnclicked();
    void slotpreBtnclicked();
    void slotStepClicked(int step);

private:
    bool m_add = false;
    QList<qint64> m_videoIds;
    QList<qint64> m_alarmInIds;
    QList<qint64> m_alarmOutIds;
    CustomStep* m_steps = nullptr;
    CustomCheck* m_devCheck = nullptr;
    MapCfgVideoPanel* m_video = nullptr;
    MapCfgVideoPanel* m_alarmIn = nullptr;
    MapCfgVideoPanel* m_alarmOut = nullptr;
    QWidget* m_page1 = nullptr;
    QWidget* m_page2 = nullptr;
    CustomEdit* m_name = nullptr;
    CustomBaseComboBox* m_color = nullptr;
    MapPicManage* m_pics = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
