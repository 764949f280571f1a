#pragma once

// The "Copy To" dialog of the recording-schedule page: connected schedule
// channels of the same server as the source device, with check boxes.

#include "dialogs/dialog_ex.h"
#include "trees/logic_device_panel.h"

#include <QMap>

class RecPlanCopyPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);
    void SetSourceDevices(const QList<qint64>& devices);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    QList<qint64> m_sources;
    QMap<qint64, qint64> m_parentOf; // device id -> its server reference
};

class RecPlanCopyTo : public DialogEx
{
    Q_OBJECT

public:
    RecPlanCopyTo(const QList<qint64>& devices, QWidget* parent = nullptr);
    void GetSelected(QList<qint64>& out);
    RecPlanCopyPanel* Panel() const { return m_panel; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    RecPlanCopyPanel* m_panel;
};
