#pragma once

// The two views of a face library page's loaded persons: a table over the
// page's member model, or picture cards with a "Select All" above them. The
// "Image" and "List" buttons switch between them and the check marks go
// along by person id; the cards' edit and delete requests come out as
// signals for the page. The page builds the grid and the table and keeps the
// persons; the model reads the same list.

#include "widgets/record_table_model.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QObject>

class CustomCheck;
class PicTableWidget;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TableViewEx;

class FaceMemberViews : public QObject
{
    Q_OBJECT

public:
    // showNo: the cards show the person's No. in place of the ID number.
    FaceMemberViews(QList<CFaceInfo>* members, int cardsPerRow, bool showNo, QObject* parent);

    // The cards' "Select All" into the page's bar, hidden while the table
    // shows.
    CustomCheck* AddSelectAll(QWidget* bar, QHBoxLayout* row);
    // "Image" and "List" into the page's bar; the table shows first.
    void AddSwitch(QWidget* bar, QHBoxLayout* row);
    // The views once the page has built them.
    void SetViews(PicTableWidget* grid, TableViewEx* table, RecordTableModel<CFaceInfo>* model);

    bool IsPictureMode() const;
    // The ids checked in the view shown: the cards' or the rows'.
    QList<qint64> CheckedIds() const;
    // The cards of the loaded persons, none checked.
    void FillPictures();
    // "Select All" checked when every card is.
    void UpdateSelectAll();

    QPushButton* PictureButton() const { return m_btnPic; }
    QPushButton* TableButton() const { return m_btnTable; }
    CustomCheck* SelectAll() const { return m_allChk; }

signals:
    void editMember(COMMON_ID id);
    void deleteMember(COMMON_ID id);

public slots:
    // The buttons' clicks: the other view hides, its marks carried over.
    void ShowPictures();
    void ShowTable();

private:
    // A card's mark or "Select All" changed: the model takes the cards'
    // marks, so that they outlive a reload of the page.
    void OnCardChecked();
    void OnSelectAll();
    void TakeCardMarks();

    QList<CFaceInfo>* m_members;
    int m_cardsPerRow;
    bool m_showNo;
    CustomCheck* m_allChk = nullptr;
    QPushButton* m_btnPic = nullptr;
    QPushButton* m_btnTable = nullptr;
    PicTableWidget* m_grid = nullptr;
    TableViewEx* m_table = nullptr;
    RecordTableModel<CFaceInfo>* m_model = nullptr;
};
