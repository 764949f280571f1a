#pragma once

// The card that stands for one person (or one picture not stored yet) in the
// picture grids of the face pages: the face picture with a badge while the
// person is in use for monitoring, the name, an ID line, an optional check
// box, and edit and delete buttons that report the card's key. Its frame and
// placeholder follow the skin.

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "widgets/pic_table_widget.h"

#include "svc_beans_face.h"

#include <QList>
#include <QWidget>

class CustomTranPicBtn;
class QCheckBox;
class QFrame;
class QLabel;

class FaceShowPictrueWdt : public QWidget, public PicTileItf
{
    Q_OBJECT

public:
    FaceShowPictrueWdt(COMMON_ID key, bool checkable, bool editable, bool showNo, int tag,
                       QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    // Empties grid and shows a card per member in it, perRow to a row, each
    // card's edit, check and delete requests going to the page's slots.
    template<typename Page>
    static void FillGrid(PicTableWidget* grid, QList<CFaceInfo>& members, int perRow, bool showNo,
                         Page* page, void (Page::*edit)(COMMON_ID), void (Page::*checked)(),
                         void (Page::*remove)(COMMON_ID))
    {
        grid->clear();
        grid->setRowCount(0);
        grid->setColumnCount(perRow);
        for (int i = 0; i < members.size(); ++i) {
            const int row = i / perRow;
            const int column = i % perRow;
            if (column == 0)
                grid->insertRow(row);
            auto* card = new FaceShowPictrueWdt(members[i].id, true, true, showNo, 0, grid);
            card->slot_OnFaceInfoEdit(members[i]);
            connect(card, &FaceShowPictrueWdt::sig_editFaceInfo, page, edit);
            connect(card, &FaceShowPictrueWdt::checkStateChanged, page, checked);
            connect(card, &FaceShowPictrueWdt::sig_delFaceShowPictrue, page, remove);
            grid->setCellWidget(row, column, card);
        }
        grid->resizeRowsToContents();
        grid->resizeColumnsToContents();
    }

    // A picture that belongs to no stored person; the text lines stay.
    void SetPicture(QPixmap& pixmap);
    // The selection highlight; the check box is left alone.
    void SetChecked(bool on) override;
    QCheckBox* GetCheckBox() const override { return m_check; }
    qint64 GetKey() const override { return m_key; }
    int Tag() const { return m_tag; }

    // What the card shows, for the pages' and tests' reading.
    QLabel* NameLabel() const { return m_labName; }
    QLabel* IdLabel() const { return m_labId; }
    QLabel* PictureLabel() const { return m_labPic; }
    CustomTranPicBtn* EditButton() const { return m_btnEdit; }
    CustomTranPicBtn* DeleteButton() const { return m_btnDel; }
    bool ShowsPlaceholder() const { return m_placeholder; }
    bool IsSelected() const { return m_selected; }

public slots:
    void slot_OnFaceInfoEdit(CFaceInfo& face);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

signals:
    void checkStateChanged();
    void sig_editFaceInfo(COMMON_ID key);
    void sig_delFaceShowPictrue(COMMON_ID key);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    void ScalePicture(QPixmap& pixmap) const;
    void ShowPixmap(const QPixmap& pixmap);
    void PaintBadge(QPixmap& pixmap) const;
    void StyleFrame(int styleId);

    COMMON_ID m_key = 0;
    int m_tag = 0;
    bool m_showNo = false;
    bool m_selected = false;
    bool m_placeholder = false;
    // Kept so that the badge comes back on a placeholder after a skin change.
    bool m_inUse = false;

    QFrame* m_picFrame = nullptr;
    QFrame* m_picPart = nullptr;
    QLabel* m_labPic = nullptr;
    QLabel* m_labName = nullptr;
    QLabel* m_labId = nullptr;
    CustomTranPicBtn* m_btnEdit = nullptr;
    CustomTranPicBtn* m_btnDel = nullptr;
    QCheckBox* m_check = nullptr;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &FaceShowPictrueWdt::OnReportEvent};
};
