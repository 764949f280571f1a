#include "alarm/alarm_input.h"

#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QVBoxLayout>

AlarmInput::AlarmInput(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmInput"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QHBoxLayout;
    auto* rows = new QVBoxLayout;
    columns->addLayout(rows);
    columns->addStretch();
    outer->addLayout(columns);
    auto addRow = [&](const QString& label, QWidget* input) {
        auto* row = new QHBoxLayout;
        auto* text = new QLabel(label, this);
        text->setFixedWidth(100);
        if (label.isEmpty())
            text->hide();
        input->setFixedWidth(140);
        row->addWidget(text);
        row->addWidget(input);
        rows->addLayout(row);
    };
    m_switchCombo = new CustomBaseComboBox(this);
    m_switchCombo->setObjectName(QStringLiteral("oSwitchInIdCombo"));
    m_nameEdit = new CustomEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("oAlarmNameEdit"));
    m_idEdit = new CustomEdit(this);
    m_idEdit->setObjectName(QStringLiteral("oAlarmIdEdit"));
    m_statusCombo = new CustomBaseComboBox(this);
    m_statusCombo->setObjectName(QStringLiteral("oStatusCombo"));
    m_enableCheck = new QCheckBox(tr("Enable Alarm Input"), this);
    m_enableCheck->setObjectName(QStringLiteral("oEnableCheck"));
    addRow(tr("Select Alarm"), m_switchCombo);
    addRow(tr("Alarm Name"), m_nameEdit);
    addRow(tr("Alarm ID"), m_idEdit);
    addRow(tr("Status"), m_statusCombo);
    addRow(QString(), m_enableCheck);
    rows->addStretch();

    m_nameEdit->SetInputType(8, 20, 1);
    m_idEdit->SetInputType(1, 20, 1);
    m_statusCombo->setView(new QListView(m_statusCombo));
    m_switchCombo->setView(new QListView(m_switchCombo));
    m_current = tagAlarmInputParam();
    m_current.enable = 0;
    m_current.status = 0;
    FillStatusCombo();
    connect(m_switchCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmInput::changeBySwitchId);
}

void AlarmInput::FillStatusCombo()
{
    m_statusCombo->clear();
    m_statusCombo->addItem(tr("N.O."), 1);
    m_statusCombo->addItem(tr("N.C."), 2);
}

int AlarmInput::LoadDevice(int deviceId)
{
    m_records.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CResourceBean> inputs;
    const int rc = svc->DevGetSwitchInList(deviceId, inputs);
    emit showInputNumberSig(inputs);
    if (rc != 0)
        return rc;
    if (inputs.empty())
        return 1;
    {
        // The records are read after the entries, so that filling the combo
        // shows nothing of the previous device's list.
        QSignalBlocker block(m_switchCombo);
        m_switchCombo->clear();
        for (const CResourceBean& in : inputs)
            m_switchCombo->addItem(tr("Alarm Input %1").arg(in.id + 1), qlonglong(in.id));
    }
    if (const int read = svc->DevGetAlarmInputConfig(deviceId, m_records))
        return read;
    if (m_records.empty())
        return 1;
    ShowRecord(m_records.front());
    m_current.reserved = m_records.front().reserved;
    return 0;
}

void AlarmInput::ShowRecord(const tagAlarmInputParam& record)
{
    m_current.enable = record.enable;
    m_current.status = record.status;
    m_current.alarmName = record.alarmName;
    m_current.alarmId = record.alarmId;
    m_enableCheck->setChecked(record.enable != 0);
    m_idEdit->setText(QString::fromStdString(record.alarmId));
    m_nameEdit->setText(QString::fromStdString(record.alarmName));
    m_statusCombo->setCurrentIndex(record.status == 1 || record.status == 2 ? record.status - 1
                                                                            : -1);
}

void AlarmInput::changeBySwitchId()
{
    const qlonglong number = m_switchCombo->currentData().toLongLong();
    for (const tagAlarmInputParam& r : m_records)
        if (r.switchInNo == number)
            ShowRecord(r);
}

void AlarmInput::CollectRecord()
{
    m_current.switchInNo = m_switchCombo->currentData().toLongLong();
    m_current.enable = m_enableCheck->isChecked() ? 1 : 0;
    m_current.alarmId = m_idEdit->text().toStdString();
    m_current.alarmName = m_nameEdit->text().toStdString();
    m_current.status = m_statusCombo->currentIndex() < 0 ? 0 : m_statusCombo->currentData().toInt();
}

int AlarmInput::SaveDevice(int deviceId)
{
    CollectRecord();
    if (const int rc = CServiceManager::GetInstance()->DevSetAlarmInputConfig(deviceId, m_current))
        return rc;
    for (tagAlarmInputParam& r : m_records) {
        if (r.switchInNo == m_current.switchInNo) {
            r.enable = m_current.enable;
            r.alarmId = m_current.alarmId;
            r.alarmName = m_current.alarmName;
            r.status = m_current.status;
        }
    }
    return 0;
}

#include "moc_alarm_input.cpp"
