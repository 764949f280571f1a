#pragma once

// One person of a face library with picture and data. Mode 0 (add) fills the
// caller's record person after person for a batch add and emits it; mode 1
// (edit) stores the change itself; mode 2 (view) only shows the person.

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"

#include <QDate>

class ClickedLabel;
class CustomBaseComboBox;
class CustomDateTimeEdit;
class CustomEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FaceLibMemberDlg : public DialogEx
{
    Q_OBJECT

public:
    enum { MODE_ADD = 0, MODE_EDIT = 1, MODE_VIEW = 2 };

    FaceLibMemberDlg(CFaceInfo* info, int mode, QWidget* parent = nullptr);
    ~FaceLibMemberDlg() override;

    void SetFaceInfo(CFaceInfo* info);
    void SetNextEnabled(bool on);
    // Takes a chosen picture file: refused with a warning when it does not
    // load, is no JPEG, or is too small or too large; true when taken.
    bool SetPictureFile(const QString& path);

    // The form, for the callers' and tests' reading.
    QLabel* PictureLabel() const;
    CustomEdit* NameEdit() const { return m_name; }
    CustomEdit* IdNoEdit() const { return m_idNo; }
    CustomEdit* NationalityEdit() const { return m_country; }
    CustomDateTimeEdit* BirthEdit() const { return m_birth; }
    CustomBaseComboBox* IdTypeBox() const { return m_idType; }
    QRadioButton* GenderButton(int gender) const; // 0 unidentified, 1 male, 2 female
    QLineEdit* LibraryEdit() const { return m_libraries; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* NextButton() const { return m_btnNext; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    QLabel* InUseNote() const { return m_labelNote; }
    // The field of custom attribute 1 to 5 and its label.
    QLabel* AttributeLabel(int number) const { return m_customLabels[number - 1]; }
    QLineEdit* AttributeEdit(int number) const { return m_customEdits[number - 1]; }

signals:
    void sig_FaceEditInfo(CFaceInfo& face);
    void sig_EditNext();

public slots:
    void on_btnOK_clicked();
    void on_btnNext_clicked();
    void on_btnCancel_clicked();
    void on_picBrower_clicked();

private:
    bool GetFaceInfo(CFaceInfo& face);
    void ScalePicture(QPixmap& pixmap) const;
    void ShowPicture(QPixmap pixmap);

    CFaceInfo* m_target = nullptr;
    CFaceInfo m_copy;
    int m_mode = MODE_ADD;

    QGridLayout* m_grid = nullptr;
    QFrame* m_picFrame = nullptr;
    ClickedLabel* m_labelPic = nullptr;
    QLabel* m_lblFaceLib = nullptr;
    QLineEdit* m_libraries = nullptr;
    CustomEdit* m_name = nullptr;
    CustomDateTimeEdit* m_birth = nullptr;
    QRadioButton* m_unidentified = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    CustomEdit* m_country = nullptr;
    CustomBaseComboBox* m_idType = nullptr;
    CustomEdit* m_province = nullptr;
    CustomEdit* m_idNo = nullptr;
    CustomEdit* m_city = nullptr;
    QLabel* m_customLabels[5] = {};
    QLineEdit* m_customEdits[5] = {};
    QLabel* m_labelNote = nullptr;
    QLabel* m_lblTip = nullptr;
    QFrame* m_buttons = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
