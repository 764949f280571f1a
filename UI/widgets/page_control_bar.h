#pragma once

#include <QMap>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class CustomBaseComboBox;
class CustomEdit;

// The paging bar with first, previous, next and last buttons. It shows the
// range on screen and the total; it asks the page for a slice with
// page_search, and the page's SetPageInfo is what moves its display.
class CommonPageControlWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPageControlWdt(QWidget* parent = nullptr);
    ~CommonPageControlWdt() override;

    void SetPerPageOptions(const QMap<QString, quint32>& options);
    void ResetPage(quint32 perPage);
    void SetPageInfo(quint32 start, quint32 count, quint32 total);
    quint32 GetPerPageCount() const;
    quint32 GetTotalCount() const { return m_ulTotalCount; }
    quint32 GetCurrentPage() const { return m_ulCurrentPage; }
    void SetPerPageCount(quint32 perPage);
    void SetPerPageVisible(bool visible);
    void SetNavigationEnabled(bool enabled);
    quint32 GetStartIndex() const;
    quint32 GetPageCount() const;

signals:
    void page_search(quint32 ulStartItem, quint32 lPerNumber);

private slots:
    void OnPerPageNumChanged(int index);
    void OnCurrentPageEdit();
    void OnHomeBtnClicked();
    void OnLastBtnClicked();
    void OnNextBtnClicked();
    void OnPerBtnClicked();

private:
    struct Form;

    void EmitPageSearch();
    void UpdateNavigation();
    quint32 EditPage() const;

    Form* m_pForm = nullptr;
    quint32 m_ulCurrentPage = 1;
    quint32 m_ulTotalCount = 0;
};
