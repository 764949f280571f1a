#pragma once

// The channel actions of one alarm source of a plan: live views with their
// play time, presets to go to, alarm outputs to trigger. Each tab offers a
// check-box channel tree and a table of the chosen actions, within 16 actions
// per source and 256 of a kind per plan.

#include "trees/device_panel.h"
#include "widgets/combo_box_ex.h"

#include "svc_alarm_plans.h"

#include <QWidget>

#include <list>

class QFrame;
class QPushButton;
class QTableWidget;

namespace Ui {
class AlarmConfigLinkLive;
class AlarmConfigLinkPreset;
class AlarmConfigLinkSwitch;
} // namespace Ui

// The presets of a linked camera. A stored choice shows its bare number until
// the list is read; it stays chosen by its number when the list refills.
class LinkPresetComboBox : public PresetComboBox
{
    Q_OBJECT
public:
    LinkPresetComboBox(qint64 channel, int preset, QWidget* parent = nullptr);
};

// A channel tree narrowed to the devices and channels one kind of action uses.
class LinkChannelPanel : public DevicePanel
{
    Q_OBJECT
public:
    LinkChannelPanel(tagChannelType type, unsigned int mask, bool byKind,
                     QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;

private:
    tagChannelType m_type;
    unsigned int m_mask;
    bool m_byKind; // alarm outputs: any device kind that has them; else encoders
};

class LinkLivePanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkLivePanel(QWidget* parent = nullptr);
};

class LinkPresetPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkPresetPanel(QWidget* parent = nullptr);
};

class LinkSwitchPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr);
};

// What the three tabs share: the tree, Add, Delete, the check column and the
// limits. A tab answers its kind's third cell and its count of other sources.
class AlarmConfigLinkTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPerSource = SvcAlarmPlans::kMaxActionsPerRule;
    static constexpr int kMaxPerPlan = SvcAlarmPlans::kMaxActionsPerPlan;

    LinkChannelPanel* Tree() const { return oTree; }
    QTableWidget* Table() const { return oTable; }
    QPushButton* AddButton() const { return btnAdd; }
    QPushButton* DelButton() const { return btnDel; }
    // The channel a row holds; -1 for a row the library did not know.
    qint64 RowChannel(int row) const;
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);

public slots:
    void checkAll(int section);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();

protected:
    explicit AlarmConfigLinkTable(QWidget* parent);
    // After the subclass built its form: style selectors and the table.
    void InitTable(LinkChannelPanel* tree, QTableWidget* table, QPushButton* add, QPushButton* del,
                   QFrame* frame, const QStringList& headers, int secondWidth, bool leftHeaders);
    // Builds a row: its check box, then the channel and the kind's cell when
    // the library knows the channel. False for an unknown channel.
    bool AddRow(int row, qint64 channel);
    virtual void AddThirdCell(int row, qint64 channel, int value) = 0;
    virtual qint32 OtherSourcesCount() = 0;
    void ClearRows();

    LinkChannelPanel* oTree = nullptr;
    QTableWidget* oTable = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
};

class AlarmConfigLinkLive : public AlarmConfigLinkTable
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);
    ~AlarmConfigLinkLive() override;
    void LoadActions(const std::list<CLinkLiveBean>& list);
    void SaveActions(std::list<CLinkLiveBean>& list) const;
    void AddRow(int row, qint64 channel) { AlarmConfigLinkTable::AddRow(row, channel); }

signals:
    void link_live_changed(qint32& count);

protected:
    void AddThirdCell(int row, qint64 channel, int value) override;
    qint32 OtherSourcesCount() override;

private:
    Ui::AlarmConfigLinkLive* ui = nullptr;
};

class AlarmConfigLinkPreset : public AlarmConfigLinkTable
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);
    ~AlarmConfigLinkPreset() override;
    void LoadActions(const std::list<CLinkPresetBean>& list);
    void SaveActions(std::list<CLinkPresetBean>& list) const;
    void AddRow(int row, qint64 channel, int preset);

signals:
    void link_preset_changed(qint32& count);

protected:
    void AddThirdCell(int row, qint64 channel, int value) override;
    qint32 OtherSourcesCount() override;

private:
    Ui::AlarmConfigLinkPreset* ui = nullptr;
};

class AlarmConfigLinkSwitch : public AlarmConfigLinkTable
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);
    ~AlarmConfigLinkSwitch() override;
    void LoadActions(const std::list<CLinkSwitchBean>& list);
    void SaveActions(std::list<CLinkSwitchBean>& list) const;
    void AddRow(int row, qint64 channel) { AlarmConfigLinkTable::AddRow(row, channel); }

signals:
    void link_switch_changed(qint32& count);

protected:
    void AddThirdCell(int, qint64, int) override {}
    qint32 OtherSourcesCount() override;

private:
    Ui::AlarmConfigLinkSwitch* ui = nullptr;
};
