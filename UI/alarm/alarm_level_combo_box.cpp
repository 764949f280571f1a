#include "alarm/alarm_level_combo_box.h"

#include "texts/alarm_texts.h"
#include "widgets/custom_check.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int kLevels = 5;

} // namespace

AlarmLevelCheck::AlarmLevelCheck(int level, QWidget* parent)
    : QWidget(parent)
    , m_nLevel(level)
{
    setObjectName(QStringLiteral("AlarmLevelCheck"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCheck = new CustomCheck(this);
    m_pCheck->setObjectName(QStringLiteral("oCheck"));
    m_pCheck->SetText(GetAlarmLevelText(level));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    const QColor c = GetAlarmLevelColor(level);
    frame->setStyleSheet(QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;"
                                        "min-width:12px;background-color: rgb(%1,%2,%3);"
                                        "border-radius:2px;}")
                             .arg(c.red())
                             .arg(c.green())
                             .arg(c.blue()));
    layout->addWidget(m_pCheck);
    layout->addWidget(frame);
    layout->addStretch(1);
    connect(m_pCheck, QOverload<>::of(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
}

bool AlarmLevelCheck::IsChecked() const
{
    return m_pCheck->IsChecked();
}

void AlarmLevelCheck::SetChecked(bool checked)
{
    m_pCheck->SetChecked(checked);
}

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_pList = new QListWidget(this);
    setModel(m_pList->model());
    setView(m_pList);
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    setLineEdit(edit);
    InitItems();
    UpdateText();
}

void AlarmLevelComboBox::InitItems()
{
    auto addRow = [this](QWidget* w, int data) {
        auto* item = new QListWidgetItem(m_pList);
        item->setData(Qt::UserRole, data);
        w->setContentsMargins(9, 0, 9, 0);
        m_pList->setItemWidget(item, w);
    };
    m_pAll = new CustomCheck(m_pList);
    m_pAll->SetText(tr("Select All"));
    m_pAll->SetChecked(true);
    connect(m_pAll, QOverload<bool>::of(&CustomCheck::clicked), this,
            &AlarmLevelComboBox::OncheckAll);
    addRow(m_pAll, -1);
    for (int level = 0; level < kLevels; ++level) {
        auto* row = new AlarmLevelCheck(level, m_pList);
        row->SetChecked(true);
        connect(row, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        addRow(row, level);
    }
}

QList<AlarmLevelCheck*> AlarmLevelComboBox::LevelRows() const
{
    QList<AlarmLevelCheck*> rows;
    for (int i = 0; i < m_pList->count(); ++i) {
        if (auto* row = qobject_cast<AlarmLevelCheck*>(m_pList->itemWidget(m_pList->item(i))))
            rows.append(row);
    }
    return rows;
}

void AlarmLevelComboBox::GetCheckedLevels(QList<int>& out) const
{
    out.clear();
    for (AlarmLevelCheck* row : LevelRows()) {
        if (row->IsChecked())
            out.append(row->Level());
    }
}

QString AlarmLevelComboBox::Text() const
{
    return lineEdit() ? lineEdit()->text() : QString();
}

void AlarmLevelComboBox::UpdateText()
{
    QString text;
    for (AlarmLevelCheck* row : LevelRows()) {
        if (row->IsChecked())
            text += QString::number(row->Level() + 1) + QStringLiteral("; ");
    }
    lineEdit()->setText(text);
}

void AlarmLevelComboBox::OncheckAll(bool checked)
{
    for (AlarmLevelCheck* row : LevelRows())
        row->SetChecked(checked);
    UpdateText();
}

void AlarmLevelComboBox::OnCheckStateChanged()
{
    bool all = true;
    for (AlarmLevelCheck* row : LevelRows())
        all = all && row->IsChecked();
    m_pAll->SetChecked(all);
    UpdateText();
}

#include "moc_alarm_level_combo_box.cpp"
