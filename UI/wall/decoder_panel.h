#pragma once

// The decoding outputs a video wall can be built on, as a tree of devices and
// their outputs: all decoders for a decoder wall, the one device picked in the
// combo for KV and card walls. Bound outputs carry a mark; only outputs that
// support the wall's output format are listed.

#include "common/observer_bridge.h"
#include "svc_beans_device.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

#include <list>
#include <map>

class CustomBaseComboBox;
class QFrame;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class DecoderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    void InitPanel(int wallKind, bool newWall);
    void SetCurDevice(DEV_ID id, bool enabled);
    void SetVideoFmt(int fmt);
    void GetVisibleChannels(std::list<CHN_ID>& out) const;
    int GetFreeChannelCount();

    CustomBaseComboBox* DeviceCombo() const { return cbxDevType; }
    SearchEdit* Search() const { return oSearchEdit; }
    TreeViewEx* Tree() const { return treeView; }
    TreeModel* Model() const { return m_model; }
    int VideoFmt() const { return m_fmt; }

signals:
    void update_signal();
    void adu_changed(DEV_ID dev);
    void get_decchn_status(CHN_ID chn, qint32& status);

public slots:
    void OnChnStatusChanged();
    void on_Filter(QString keyword);
    void OnAduChanged(int index);
    void OnUpdate();
    void OnReportEvent(const ServiceEvent& event);

private:
    void LoadDevices();
    void FillDeviceCombo(bool limitCheck);
    DEV_ID CurrentDevice() const;
    void BuildDeviceTree(DEV_ID dev, bool keep);
    void BuildAllTree(bool keep);
    void AddDevice(const CDeviceBean& dev, int channelType);
    void AddOutput(const CChannelBean& chn, TreeItem* parent);
    void Refresh(bool keep);
    void ApplyFilter();

    QFrame* framePanel = nullptr;
    CustomBaseComboBox* cbxDevType = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    QString m_filter;
    std::map<DEV_ID, CDeviceBean> m_devices;
    int m_fmt = VIDEO_FMT_NONE;
    int m_wallKind = VIDEO_WALL_DC;
    bool m_newWall = true;
    bool m_single = false;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DECODER_BINDINGS}, &DecoderPanel::OnReportEvent};
};
