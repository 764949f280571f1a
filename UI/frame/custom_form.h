#pragma once

// The home page: the module buttons the user may use, in a Common area the
// user arranges and the Basic and Smart sections holding the rest. The
// arrangement is kept per server and user in "config.ini".

#include "app/page_form.h"

#include <QList>

class QButtonGroup;
class QGridLayout;

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);

    // Common 1, 2, 4, 10, 3, 11, 7, 16, 14; base = the rest of 1-24, ascending.
    static void DefaultBtnLayout(QList<int>& common, QList<int>& base);
    // Appends every button of 1-24 that is in neither list to base, ascending.
    static void FillMissingBtns(QList<int>& common, QList<int>& base);
    static bool IsSmartBtn(int button);
    // The layout kept in the keys "Common_btn" and "Base_btn" of a group.
    static void ReadBtnLayout(const QString& commonText, const QString& baseText,
                              QList<int>& common, QList<int>& base);
    // The buttons the user may use, in layout order: the allowed base buttons
    // split into Basic and Smart, then the allowed Common ones.
    static void SplitBtnLayout(const QList<int>& common, const QList<int>& base,
                               QList<int>& commonOut, QList<int>& basicOut,
                               QList<int>& smartOut);

    // group: the user's group of "config.ini" (read and written alike).
    void LoadBtnLayout(const QString& group);
    void SaveBtnLayout(const QString& group) const;
    void RefreshPage() override;
    void AdjustToWindow(bool maximized, int width, int height);

    QList<int> CommonBtns() const { return m_common; }
    QList<int> BasicBtns() const { return m_basic; }
    QList<int> SmartBtns() const { return m_smart; }
    QButtonGroup* CommonGroup() const { return m_pCommonGroup; }
    QButtonGroup* BasicGroup() const { return m_pBasicGroup; }
    QButtonGroup* SmartGroup() const { return m_pSmartGroup; }

signals:
    void sigBasicBtnClicked(int button);

private:
    void rebuildButtons();

    QList<int> m_savedCommon;   // the user's arrangement, allowed or not
    QList<int> m_savedBase;
    QList<int> m_common;        // what is shown now
    QList<int> m_basic;
    QList<int> m_smart;
    QButtonGroup* m_pCommonGroup;
    QButtonGroup* m_pBasicGroup;
    QButtonGroup* m_pSmartGroup;
    QGridLayout* m_pCommonGrid;
    QGridLayout* m_pBasicGrid;
    QGridLayout* m_pSmartGrid;
    int m_nColumns = 5;
};
