/*
 * Shows the blacklist entries delivered by the service as table rows and lets one entry at a time
 * be added or changed in a small dialog. RefreshBlackList keeps the type code and the entry id as
 * user data beside the visible texts. EditRow rebuilds an entry from the row and the id it is
 * given, without asking the service again. The dialog then saves through AcsListTab::SaveEntry,
 * which receives one callback for modifying and one for adding.
 */
#include "access_ctrl/acs_black_list.h"

#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_table_wdt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

AccessctrlBlackListDetail::AccessctrlBlackListDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessctrlBlackListDetail"));
    SetTitle(tr("Blacklist"));
    setWindowTitle(tr("Blacklist"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, kTitleHeight + 10, 0, 0);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    form->setContentsMargins(20, 0, 20, 0);
    m_type = new CbxIdType(this);
    m_type->setObjectName(QStringLiteral("comboBox"));
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("lineEditCardNo"));
    form->addRow(new QLabel(tr("ID Type"), this), m_type);
    form->addRow(new QLabel(tr("ID No."), this), m_number);
    layout->addLayout(form);
    m_ok = AcsListTab::AddOkCancel(this, layout);
    connect(m_ok, &QPushButton::clicked, this, &AccessctrlBlackListDetail::OnBtnOkClicked);
}

// Has to run before the dialog is opened for an edit: without it m_entryId stays 0 and OK would
// add a second entry instead of changing the existing one.
void AccessctrlBlackListDetail::SetBlackListInfo(const CAcsBlackListInfo& entry)
{
    m_entryId = entry.entryId;
    m_type->SetCurrentType(entry.idType);
    m_number->setText(QString::fromStdString(entry.idNo));
}

void AccessctrlBlackListDetail::OnBtnOkClicked()
{
    if (m_number->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the ID number."));
        return;
    }
    CAcsBlackListInfo entry;
    // With nothing selected the box reports index -1; the type is then saved as 0, and
    // GetCurrentType is not consulted.
    entry.idType = m_type->currentIndex() < 0 ? 0 : m_type->GetCurrentType();
    entry.idNo = ToStdString(m_number->text());
    entry.entryId = m_entryId;
    AcsListTab::SaveEntry(
        *this, m_entryId != 0, [&] { return svc()->AcsModifyPersonBlackList(entry); },
        [&] { return svc()->AcsAddPersonBlackList(entry); });
}

AccessctrlBlackListInfo::AccessctrlBlackListInfo(QWidget* parent)
    : AcsListTab(QStringLiteral("AccessctrlBlackListInfo"), {tr("ID Type"), tr("ID No.")}, parent)
{}

void AccessctrlBlackListInfo::RefreshBlackList()
{
    QList<CAcsBlackListInfo> entries;
    svc()->AcsGetBlackListList(entries);
    BeginRefill();
    for (const CAcsBlackListInfo& e : entries) {
        auto* type = new QTableWidgetItem(TxtRc::GetIdTypeText(e.idType));
        // The cell shows a translated text, so the numeric code travels along as user data;
        // EditRow reads it back from here.
        type->setData(Qt::UserRole, e.idType);
        auto* number = new QTableWidgetItem(QString::fromStdString(e.idNo));
        number->setData(Qt::UserRole, e.entryId);
        AddRow(e.entryId, {type, number});
    }
    EndRefill();
}

bool AccessctrlBlackListInfo::RowMatches(int row, const QString& keyword) const
{
    const QTableWidgetItem* type = Table()->item(row, COL_TYPE);
    const QTableWidgetItem* number = Table()->item(row, COL_NUMBER);
    // A row lacking either cell keeps its present visibility, so a search neither reveals nor
    // hides it.
    if (!type || !number)
        return !Table()->isRowHidden(row);
    return type->text().contains(keyword, Qt::CaseInsensitive)
           || number->text().contains(keyword, Qt::CaseInsensitive);
}

void AccessctrlBlackListInfo::AddEntry()
{
    AccessctrlBlackListDetail editor(this);
    RunEditor(editor);
}

void AccessctrlBlackListInfo::EditRow(int row, long long id)
{
    const QTableWidgetItem* type = Table()->item(row, COL_TYPE);
    const QTableWidgetItem* number = Table()->item(row, COL_NUMBER);
    if (!type || !number)
        return;
    // Entries travel with 32-bit ids; a larger one is refused, never cut.
    if (id <= 0 || id > 0xFFFFFFFFLL) {
        PageMessages::ShowError(SvcErr::INVALID_PARAM);
        return;
    }
    CAcsBlackListInfo entry;
    // The range check above makes this cast lossless: 5000000000, for instance, would otherwise
    // wrap to 705032704 and could name a different entry.
    entry.entryId = static_cast<unsigned int>(id);
    entry.idType = type->data(Qt::UserRole).toInt();
    entry.idNo = ToStdString(number->text());
    AccessctrlBlackListDetail editor(this);
    editor.SetBlackListInfo(entry);
    RunEditor(editor);
}

int AccessctrlBlackListInfo::DeleteEntries(std::list<CBatchTaskResult>& items)
{
    return svc()->AcsDeletePersonBlackList(items);
}

#include "moc_acs_black_list.cpp"
