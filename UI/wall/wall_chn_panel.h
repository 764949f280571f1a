#pragma once

// The channel side panel of the wall operation page: the checkable,
// draggable tree of the cameras a wall can show (for a decoding-card wall
// only those of the wall's own device), with a favourite star and a live
// preview on hover, under a bar with "Play on Screen" and "Play on Wall".

#include "trees/logic_device_panel.h"

#include "svc_types.h"

#include <QWidget>

class CustomTranPicBtn;
class PreviewWidget;
class QFrame;
class QLabel;
class QPushButton;

class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit WallChannelPanel(QWidget* parent = nullptr);
    ~WallChannelPanel() override;

    // Take effect at the next tree refresh.
    void SetWallType(int kind) { m_wallKind = kind; }
    void SetWallDevice(qint64 device) { m_wallDevice = device; }
    int GetWallType() const { return m_wallKind; }
    qint64 GetWallDevice() const { return m_wallDevice; }
    void SelectChannel(qint64 channelId);

    PreviewWidget* Preview() const { return m_preview; }
    qint64 PreviewedChannel() const { return m_previewed; }

public slots:
    void OnShowColFlag(bool show);
    void slotPreviewChange(QPoint globalPos, const QModelIndex& index);
    void slotHidePreview();

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;

private:
    bool m_showCollect = true;
    bool m_showPreview = true;
    int m_wallKind = -1;
    qint64 m_wallDevice = -1;
    PreviewWidget* m_preview = nullptr;
    qint64 m_previewed = -1;
};

class WallChnPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallChnPanel(QWidget* parent = nullptr);

    WallChannelPanel* GetChannelPanel() const { return oGroup; }
    void ShowGroupManage();
    void HideButtonBar();

    QFrame* buttonBar = nullptr;
    QPushButton* btnGroupManage = nullptr;
    QLabel* labGroupManage = nullptr;
    CustomTranPicBtn* btnToSel = nullptr;
    CustomTranPicBtn* btnToAll = nullptr;

signals:
    void WallToSel();
    void WallToAll();
    void WallGroupManage();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    void hide_chn_col_btn(bool show);

private:
    WallChannelPanel* oGroup = nullptr;
};
