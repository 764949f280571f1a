#pragma once

// "Pass-Thru Details": one pass of an access face terminal with its snapshot
// beside the library photo of the matched person, the camera, the time and
// the person's fields. The scene picture, with the face framed, opens full
// screen; Previous and Next ask the owner for the neighbouring record.

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"
#include "svc_types.h"

#include <QPixmap>

class CustomLabel;
class PictureFullScreen;
class QLabel;
class QLineEdit;
class QPushButton;

class AccessRecordDetail : public DialogEx
{
    Q_OBJECT
public:
    // Where the pictures come from: 0 both fetched by their ids, 1 the
    // snapshot from the record and the scene fetched, 2 both from the record.
    enum PictureSource { FetchBoth = 0, FetchScene = 1, FromRecord = 2 };

    explicit AccessRecordDetail(QWidget* parent = nullptr);
    ~AccessRecordDetail() override;

    // The stored picture of a pass's matched person, when the person is still
    // a member of the library the pass names; null otherwise. The member
    // found goes to *member.
    static QPixmap LibraryPhoto(const CFaceInfo& person, CFaceInfo* member);
    // The stored member behind a pass's person (any thread).
    static bool LibraryMember(const CFaceInfo& person, CFaceInfo& member);

    void InitDetailUi(bool showPrevNext);
    void SetRecordInfo(CFaceRecordLogInfo& record, int pictureSource);

    CustomLabel* SnapLabel() const { return m_snap; }
    QLabel* LibLabel() const { return m_lib; }
    QLineEdit* Field(const char* name) const;
    QLabel* CelsiusCaption() const { return m_celsiusCaption; }
    QLabel* FahrenheitCaption() const { return m_fahrenheitCaption; }
    QPushButton* OriginalButton() const { return m_btnOrg; }
    QPushButton* PreviousButton() const { return m_btnPre; }
    QPushButton* NextButton() const { return m_btnNext; }
    PictureFullScreen* Viewer() const { return m_viewer; }
    const QPixmap& ScenePicture() const { return m_scene; }
    COMMON_ID RecordId() const { return m_recordId; }

signals:
    void sigShowRecordDetail(bool next, COMMON_ID id, int flags);

public slots:
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotBtnCancelClicked();
    void slotShowOrgPicClicked();

private:
    void InitConnect();
    void ShowPicture(QLabel* label, const QPixmap& picture);

    COMMON_ID m_recordId = 0;
    int m_flags = 0;
    PictureFullScreen* m_viewer;
    QPixmap m_scene;
    CustomLabel* m_snap;
    QLabel* m_lib;
    QLabel* m_celsiusCaption;
    QLabel* m_fahrenheitCaption;
    QPushButton* m_btnOrg;
    QPushButton* m_btnPre;
    QPushButton* m_btnNext;
    QPushButton* m_btnCancel;
};
