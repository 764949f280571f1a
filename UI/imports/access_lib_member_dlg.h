#pragma once

// The dialog in which the operator enters or edits one person of an access
// terminal's face library: photo, name, No., ID No., IC card No. and remarks.
// Mode 0 steps through the records of a batch add, mode 1 edits a stored
// person and saves it at once, mode 2 collects a new person as the first of
// two steps (the library selection follows).

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"

class QPixmap;

namespace Ui {
class AccessLibMemberDlg;
}

class AccessLibMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    enum MODE_E { MODE_BATCH = 0, MODE_EDIT = 1, MODE_ADD = 2 };

    // Photo files taken, in bytes.
    static constexpr qint64 kMinPhotoBytes = 10240;
    static constexpr qint64 kMaxPhotoBytes = 524288;

    AccessLibMemberDlg(CFaceInfo* info, int mode, bool addToLib, QWidget* parent = nullptr);
    ~AccessLibMemberDlg() override;

    void SetFaceInfo(CFaceInfo* info);
    // Validates the form and writes it into out; false (with a message) when
    // the name or the No. is empty.
    bool GetFaceInfo(CFaceInfo* out);
    void SetNextEnabled(bool enabled);
    // Takes the photo file the operator chose: refused with a message when it
    // is no picture or too small or too large; true when taken.
    bool SetPhotoFile(const QString& path);
    // The photo as the dialog shows it.
    QPixmap ShownPhoto() const;

signals:
    void sigFaceEditInfo(CFaceInfo& info);
    void sigEditNext();

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();
    void slotBtnNextClicked();
    void slotPicBrowerClicked();
    void slotDeletePicClicked();
    void slotMemberInfoChanged(QString str);
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetInputLimits();
    void ScalePhoto(QPixmap& photo) const;
    void ShowPhoto(const QPixmap& photo);

    Ui::AccessLibMemberDlg* ui = nullptr;
    CFaceInfo* m_pTarget = nullptr;
    CFaceInfo m_faceInfo;
    int m_nMode = MODE_BATCH;
    bool m_bAddToLib = false;
};
