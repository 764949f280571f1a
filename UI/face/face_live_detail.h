#pragma once

// "View Details" of the live face page: the scene picture with the face
// framed, the record's card and, for snapshots and not-match alarms, "Add To
// Face Lib". The dialog keeps its own copy of the record it shows; to move to
// another record it asks the page, which owns the lists.

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"

#include <QList>
#include <QPixmap>
#include <QRect>

class CustomListWidgetItem;
class FaceSnapInfoWdt;
class PictureEnlarge;
class QLabel;
class QPushButton;

class FaceLiveDetail : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kViewWidth = 618;
    static constexpr int kViewHeight = 418;

    explicit FaceLiveDetail(QWidget* parent = nullptr);
    ~FaceLiveDetail() override;

    void SetListItem(CustomListWidgetItem* item) { m_item = item; }
    CustomListWidgetItem* ListItem() const { return m_item; }
    void SetRecord(const CFaceRecordLogInfo& record, int row, int count);

    // The face box of a record in a picture of the given size, from its
    // ten-thousandths.
    static QRect FaceBox(const CFaceRecordLogInfo& record, int width, int height);
    // Frames a face box in red, 2 pixels wide.
    static void DrawFaceBox(QPixmap& picture, const QRect& box);

    const CFaceRecordLogInfo& Record() const { return m_record; }
    QLabel* Title() const { return m_title; }
    QPushButton* PreButton() const { return m_btnPre; }
    QPushButton* NextButton() const { return m_btnNext; }
    QPushButton* AddButton() const { return m_btnAdd; }
    PictureEnlarge* Viewer() const { return m_viewer; }
    FaceSnapInfoWdt* Card() const { return m_card; }
    // The picture on show, framed, at the view's size; and at full size.
    const QPixmap& ShownPicture() const { return m_shown; }
    const QPixmap& FullPicture() const { return m_full; }

signals:
    void show_pre(COMMON_ID id, int kind, bool snap, CustomListWidgetItem* item);
    void show_next(COMMON_ID id, int kind, bool snap, CustomListWidgetItem* item);
    void snap_changed(DEV_ID channel);

public slots:
    void slotRefreshBtnStatus(const QList<CFaceRecordLogInfo>* records);
    void slotAddFaceToLib();

private:
    void ShowRecord(const CFaceRecordLogInfo& record);

    QLabel* m_title = nullptr;
    PictureEnlarge* m_viewer = nullptr;
    FaceSnapInfoWdt* m_card = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnPre = nullptr;
    QPushButton* m_btnNext = nullptr;
    CustomListWidgetItem* m_item = nullptr;
    CFaceRecordLogInfo m_record;
    QPixmap m_shown;
    QPixmap m_full;
};
