#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class CustomBaseComboBox;
class CustomEdit;

// The paging bar with numbered page buttons under a result table. It holds
// no records: the page tells it the total, and it asks the page for the
// slice to load with sigPageChange after a user action.
class CommonPageWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPageWdt(QWidget* parent = nullptr);
    ~CommonPageWdt() override;

    void SetPerPageOptions(const QList<int>& counts);
    void SetPerPageVisible(bool visible);
    int GetPerPageCount() const;
    void SetTotalCount(int total);
    int GetTotalCount() const { return m_nTotalCount; }
    int GetCurrentPage() const { return m_nCurrentPage; }
    void SetCurrentPage(int page) { m_nCurrentPage = page; }
    int GetPageCount() const { return m_nPageCount; }
    void GoFirstPage();
    void ResetPage();
    void EmitCurrentPage();

signals:
    void sigPageChange(qint32 ulStartItem, qint32 lPerNumber);
    void sigPerNumberChange();

private slots:
    void slotBtn0Clicked() { OnPageButton(0); }
    void slotBtn1Clicked() { OnPageButton(1); }
    void slotBtn2Clicked() { OnPageButton(2); }
    void slotBtn3Clicked() { OnPageButton(3); }
    void slotBtn4Clicked() { OnPageButton(4); }
    void slotBtn5Clicked() { OnPageButton(5); }
    void slotBtn6Clicked() { OnPageButton(6); }
    void slotBtn7Clicked() { OnPageButton(7); }
    void slotBtn8Clicked() { OnPageButton(8); }
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotCurrentPageEdit();

private:
    struct Form;

    void RefreshPageButtons();
    void ApplyPrevNextRule();
    void OnPageButton(int index);
    void EmitPageChange();

    Form* m_pForm = nullptr;
    int m_nLayout = 0;
    QPushButton* m_pBtns[9] = {};
    int m_nCurrentPage = 1;
    int m_nPageCount = 1;
    int m_nTotalCount = 0;
};
