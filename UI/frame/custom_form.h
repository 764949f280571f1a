#pragma once

// The home page: the module buttons the user may use, as tiles in a Common
// area the user arranges and as icon rows in the collapsible Basic and Smart
// sections beside it. Buttons move between and inside the areas by drag and
// drop and by a tile's close button. The arrangement is kept per server and
// user in "config.ini".

#include "app/page_form.h"
#include "frame/frame_types.h"

#include <QHash>
#include <QList>
#include <QSize>

class IconBtn;
class ModuleBtn;
class QButtonGroup;
class QPushButton;

namespace Ui {
class CustomForm;
}

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);
    ~CustomForm() override;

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
                               QList<int>& commonOut, QList<int>& basicOut, QList<int>& smartOut);

    // Both use the logged-in user's group of "config.ini", so that what a
    // user arranged is read back by the same user whatever the login way.
    void LoadBtnLayout();
    void SaveBtnLayout() const;
    void RefreshPage() override;
    void UpdateBtnLayout();
    void AdjustToWindow(bool maximized, int width, int height);

    QList<int> CommonBtns() const { return m_common; }
    QList<int> BasicBtns() const { return m_basic; }
    QList<int> SmartBtns() const { return m_smart; }
    QButtonGroup* CommonGroup() const { return m_pCommonGroup; }
    QButtonGroup* BasicGroup() const { return m_pBasicGroup; }
    QButtonGroup* SmartGroup() const { return m_pSmartGroup; }
    ModuleBtn* Tile(int id) const { return m_tiles.value(id); }
    IconBtn* BasicRow(int id) const { return m_basicRows.value(id); }
    IconBtn* SmartRow(int id) const { return m_smartRows.value(id); }
    QPushButton* BasicHeader() const;
    QPushButton* SmartHeader() const;
    bool IsSmartOpen() const;
    int Columns() const { return m_nColumns; }
    QSize TileSize() const { return m_tileSize; }

signals:
    void sigBasicBtnClicked(int button);

public slots:
    void OnAddBtnToBaseFrame(PAGE_BTN_E id);
    void OnAddBtnToNormalFrame(PAGE_BTN_E id);
    void changeNormalBtnPos(PAGE_BTN_E id);
    void slotAddBtnToRightFrame(PAGE_BTN_E id);
    void changeBaseBtnPos(PAGE_BTN_E id);
    void changeSmartBtnPos(PAGE_BTN_E id);
    void slotBasicBtnClicked();
    void slotSmartBtnClicked();

private:
    void openSection(bool smart);
    void AdjustColumns(int width);
    void applyColumns(int columns, int margin, int spacing, const QSize& tile);
    void InsertBtnToRightFrame(int id);
    // The cursor in the coordinates of the Common content, the Basic and the
    // Smart section.
    QPoint commonCursor() const;
    int basicCursorY() const;
    int smartCursorY() const;
    // Index in list of the first shown button under (x, y); -1 when none.
    int tileAt(const QPoint& p) const;
    int rowAt(const QList<int>& list, const QHash<int, IconBtn*>& rows, int y) const;
    static void swapIn(QList<int>& list, int dragged, int target);

    Ui::CustomForm* ui;
    QList<int> m_common;
    QList<int> m_basic;
    QList<int> m_smart;
    QHash<int, ModuleBtn*> m_tiles;
    QHash<int, IconBtn*> m_basicRows;
    QHash<int, IconBtn*> m_smartRows;
    QButtonGroup* m_pCommonGroup;
    QButtonGroup* m_pBasicGroup;
    QButtonGroup* m_pSmartGroup;

    QSize m_tileSize{244, 186};
    int m_nColumns = 3;
    int m_nMargin = 60;
    int m_nCommonHeaderHeight = 0;
    int m_nBasicHeaderHeight = 0;
};
