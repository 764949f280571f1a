/*
 * Declares a list tab that fills in the hooks of AcsListTab, and the dialog it opens both for
 * adding and for editing, where the stored entry id decides which of the two OK performs.
 */
#pragma once

// The "Black List" tab: identity documents whose holders are refused as
// visitors, with their editor.

#include "access_ctrl/acs_list_tab.h"
#include "dialogs/dialog_ex.h"

#include "svc_acs.h"

class CbxIdType;
class QLineEdit;
class QPushButton;

class AccessctrlBlackListDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessctrlBlackListDetail(QWidget* parent = nullptr);

    void SetBlackListInfo(const CAcsBlackListInfo& entry);

    CbxIdType* TypeBox() const { return m_type; }
    QLineEdit* NumberEdit() const { return m_number; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void OnBtnOkClicked();

private:
    CbxIdType* m_type = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_ok = nullptr;
    // Zero stands for a new entry; SetBlackListInfo puts in the id of the entry being changed.
    unsigned int m_entryId = 0;
};

class AccessctrlBlackListInfo : public AcsListTab
{
    Q_OBJECT
public:
    // Counted from 1: the first cell handed to AddRow is looked up in column 1, the second in
    // column 2.
    enum { COL_TYPE = 1, COL_NUMBER = 2 };

    explicit AccessctrlBlackListInfo(QWidget* parent = nullptr);

    void RefreshBlackList();

protected:
    bool RowMatches(int row, const QString& keyword) const override;
    void AddEntry() override;
    void EditRow(int row, long long id) override;
    int DeleteEntries(std::list<CBatchTaskResult>& items) override;
};
