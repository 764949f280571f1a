#include "access_ctrl/acs_permission_groups.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "texts/plan_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_table_wdt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kGroupDoorMask = 128;
constexpr long long kMaxGroupId = 0xFFFFFFFFLL;

} // namespace

AcsDoorPanel::AcsDoorPanel(bool members, QSet<qint64>* group, QWidget* parent)
    : DevicePanel(parent)
    , m_members(members)
    , m_group(group)
{
    InitPanel(true, false, false, false);
    m_bShowCount = false;
}

void AcsDoorPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                     std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_DOOR, kGroupDoorMask, channelsByDevice);
}

bool AcsDoorPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    alwaysShow = false;
    return device.devClass == DEVICE_TYPE_ACCESS;
}

bool AcsDoorPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    Q_UNUSED(overlayPictures)
    return channel.type == CHANNEL_TYPE_DOOR && m_group->contains(channel.chnId) == m_members;
}

AccessctrlPermissionGroupDetail::AccessctrlPermissionGroupDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessctrlPermissionGroupDetail"));
    SetTitle(tr("Add Permission Group"));
    setWindowTitle(tr("Add Permission Group"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight + 10, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 0, 10, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_name->setMaxLength(32);
    m_copy = new QCheckBox(tr("Copy From"), this);
    m_copy->setObjectName(QStringLiteral("checkGroup"));
    m_groups = new CustomBaseComboBox(this);
    m_groups->setObjectName(QStringLiteral("comboBoxGroup"));
    m_groups->setMinimumWidth(200);
    m_groups->hide();
    m_templates = new CustomBaseComboBox(this);
    m_templates->setObjectName(QStringLiteral("comboBoxTemplate"));
    top->addWidget(new QLabel(tr("Name"), this));
    top->addWidget(m_name);
    top->addWidget(m_copy);
    top->addWidget(m_groups);
    top->addStretch();
    top->addWidget(new QLabel(tr("Template"), this));
    top->addWidget(m_templates);
    layout->addLayout(top);

    auto* trees = new QHBoxLayout;
    trees->setContentsMargins(10, 0, 10, 0);
    m_outside = new AcsDoorPanel(false, &m_doors, this);
    m_outside->setObjectName(QStringLiteral("oLeftPanel"));
    m_inside = new AcsDoorPanel(true, &m_doors, this);
    m_inside->setObjectName(QStringLiteral("oRightPanel"));
    auto* moves = new QVBoxLayout;
    auto* in = new QPushButton(QStringLiteral(">"), this);
    in->setObjectName(QStringLiteral("btnAddChns"));
    in->setToolTip(tr("Add"));
    auto* out = new QPushButton(QStringLiteral("<"), this);
    out->setObjectName(QStringLiteral("btnDelChns"));
    out->setToolTip(tr("Delete"));
    moves->addStretch();
    moves->addWidget(in);
    moves->addWidget(out);
    moves->addStretch();
    trees->addWidget(m_outside, 1);
    trees->addLayout(moves);
    trees->addWidget(m_inside, 1);
    layout->addLayout(trees, 1);

    m_ok = AcsListTab::AddOkCancel(this, layout);

    m_outside->RefreshTreeLater();
    m_inside->RefreshTreeLater();

    std::list<CPlanTemplateInfo> templates;
    svc()->GetAllAcsTemplate(templates);
    for (const CPlanTemplateInfo& t : templates)
        m_templates->addItem(PlanTexts::TemplateText(t.id, t.name),
                             QVariant::fromValue<qlonglong>(t.id));
    QList<CAcsPermissionGroupInfo> groups;
    svc()->AcsGetPermissionGroupList(groups);
    for (const CAcsPermissionGroupInfo& g : groups)
        m_groups->addItem(g.name, QVariant::fromValue<qlonglong>(g.groupId));

    connect(m_copy, &QCheckBox::clicked, this,
            &AccessctrlPermissionGroupDetail::OnReuseTemplateCheck);
    connect(m_groups, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged);
    connect(in, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnAddChns);
    connect(out, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnDelChns);
    connect(m_ok, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnOkClicked);
}

void AccessctrlPermissionGroupDetail::SetPermissionGroupInfo(const CAcsPermissionGroupInfo& group)
{
    SetTitle(tr("Modify Permission Group"));
    m_name->setText(group.name);
    m_templates->setCurrentIndex(
        m_templates->findData(QVariant::fromValue<qlonglong>(group.templateId)));
    m_groupId = group.groupId;
    Unite(group.doors);
    RefreshPanels();
}

void AccessctrlPermissionGroupDetail::Unite(const QList<qint64>& ids)
{
    for (qint64 id : ids) {
        if (!m_doors.contains(id)) {
            m_doors.insert(id);
            m_order << id;
        }
    }
}

void AccessctrlPermissionGroupDetail::Remove(const QSet<qint64>& ids)
{
    for (qint64 id : ids) {
        m_doors.remove(id);
        m_order.removeAll(id);
    }
}

void AccessctrlPermissionGroupDetail::RefreshPanels()
{
    m_outside->RefreshTreeLater();
    m_inside->RefreshTreeLater();
}

void AccessctrlPermissionGroupDetail::OnReuseTemplateCheck(bool checked)
{
    m_groups->setVisible(checked);
    if (checked)
        slotGroupCurrentIndexChanged(m_groups->currentIndex());
}

void AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!m_copy->isChecked())
        return;
    const long long id = m_groups->currentIndex() < 0 ? 0 : m_groups->currentData().toLongLong();
    if (id < 0 || id > kMaxGroupId) {
        PageMessages::ShowError(SvcErr::INVALID_PARAM);
        return;
    }
    CAcsPermissionGroupInfo source;
    if (const int rc = svc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(id), source)) {
        PageMessages::ShowError(rc);
        return;
    }
    // Only what the previous copy brought in goes: doors the group had, or
    // that were moved in by hand, stay.
    Remove(m_copied);
    m_copied.clear();
    for (qint64 door : source.doors)
        if (!m_doors.contains(door))
            m_copied.insert(door);
    Unite(source.doors);
    m_outside->ClearChecked();
    RefreshPanels();
}

void AccessctrlPermissionGroupDetail::OnBtnAddChns()
{
    QList<qint64> ids;
    if (!m_outside->GetCheckedChannels(ids, true))
        return;
    Unite(ids);
    m_outside->ClearChecked();
    RefreshPanels();
}

void AccessctrlPermissionGroupDetail::OnBtnDelChns()
{
    QList<qint64> ids;
    if (!m_inside->GetCheckedChannels(ids, true))
        return;
    const QSet<qint64> gone(ids.begin(), ids.end());
    Remove(gone);
    m_copied -= gone;
    m_inside->ClearChecked();
    RefreshPanels();
}

void AccessctrlPermissionGroupDetail::OnBtnOkClicked()
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the permission group name."));
        return;
    }
    CAcsPermissionGroupInfo group;
    group.name = m_name->text();
    group.flag = 1;
    group.templateId = m_templates->currentIndex() < 0
                           ? 0u
                           : static_cast<unsigned int>(m_templates->currentData().toLongLong());
    if (m_order.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please add least one door channel."));
        return;
    }
    for (qint64 id : m_order)
        group.doors << id;
    group.groupId = m_groupId;
    AcsListTab::SaveEntry(
        *this, m_groupId != 0, [&] { return svc()->AcsModifyPermissionGroup(group); },
        [&] { return svc()->AcsAddPermissionGroup(group); });
}

AccessctrlPermissionGroupInfo::AccessctrlPermissionGroupInfo(QWidget* parent)
    : AcsListTab(QStringLiteral("AccessctrlPermissionGroupInfo"), {tr("Name"), tr("Template")},
                 parent)
{}

void AccessctrlPermissionGroupInfo::RefreshPermissionGroups()
{
    QList<CAcsPermissionGroupInfo> groups;
    svc()->AcsGetPermissionGroupList(groups);
    // The templates are read once for the whole list.
    std::list<CPlanTemplateInfo> templates;
    svc()->GetAllAcsTemplate(templates);
    BeginRefill();
    for (const CAcsPermissionGroupInfo& g : groups) {
        QTableWidgetItem* tmpl = nullptr;
        for (const CPlanTemplateInfo& t : templates)
            if (t.id == static_cast<long long>(g.templateId))
                tmpl = new QTableWidgetItem(PlanTexts::TemplateText(t.id, t.name));
        AddRow(g.groupId, {new QTableWidgetItem(g.name), tmpl});
    }
    EndRefill();
}

bool AccessctrlPermissionGroupInfo::RowMatches(int row, const QString& keyword) const
{
    const QTableWidgetItem* name = Table()->item(row, COL_NAME);
    if (!name)
        return !Table()->isRowHidden(row);
    return name->text().contains(keyword, Qt::CaseInsensitive);
}

void AccessctrlPermissionGroupInfo::AddEntry()
{
    AccessctrlPermissionGroupDetail editor(this);
    RunEditor(editor);
}

void AccessctrlPermissionGroupInfo::EditRow(int row, long long id)
{
    Q_UNUSED(row)
    // Groups travel with 32-bit ids; a larger one is refused, never cut.
    if (id <= 0 || id > kMaxGroupId) {
        PageMessages::ShowError(SvcErr::INVALID_PARAM);
        return;
    }
    CAcsPermissionGroupInfo group;
    svc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(id), group);
    AccessctrlPermissionGroupDetail editor(this);
    editor.SetPermissionGroupInfo(group);
    RunEditor(editor);
}

int AccessctrlPermissionGroupInfo::DeleteEntries(std::list<CBatchTaskResult>& items)
{
    return svc()->AcsDeleteAcsPermissionGroup(items);
}

#include "moc_acs_permission_groups.cpp"
