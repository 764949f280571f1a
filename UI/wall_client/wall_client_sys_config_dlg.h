#pragma once

// "Client Config" of the wall-client edition: automatic login of the client
// and of the operating system (with its account), the selected window kept on
// top, and the default stream type or adapting the stream to the screen
// layout, over the library's records 100, 1000 and 0.

#include "dialogs/dialog_ex.h"
#include "svc_sys_config.h"

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class QLabel;
class QPushButton;
class QRadioButton;

class WallClientSysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit WallClientSysConfigDlg(QWidget* parent = nullptr);

    CustomCheck* AutoLoginClient() const { return cbAutoLoginClient; }
    CustomCheck* AutoLoginSystem() const { return cbAutoLoginWindows; }
    CustomCheck* WindowOnTop() const { return cbUpsetWindow; }
    CustomEdit* UserEdit() const { return edUser; }
    CustomEdit* PasswordEdit() const { return edPasswd; }
    CustomBaseComboBox* StreamBox() const { return cbxStreamtype; }
    QRadioButton* DefaultStream() const { return radDefaultStream; }
    QRadioButton* AdaptStream() const { return radAdaptionStream; }
    QPushButton* OkButton() const { return btnOK; }
    QPushButton* CancelButton() const { return btnCancel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_radAdaptionStream_clicked();
    void on_radDefaultStream_clicked();

private:
    void Load();
    bool Save();
    // An untouched password edit stands for the stored password of the same
    // user, which is never put into the edit.
    bool KeepsStoredPassword() const;

    CStartupParam m_startup;
    CWallParam m_wall;
    CVideoParam m_video;
    bool m_bPasswordEdited = false;
    CustomCheck* cbAutoLoginClient;
    CustomCheck* cbAutoLoginWindows;
    CustomCheck* cbUpsetWindow;
    CustomEdit* edUser;
    CustomEdit* edPasswd;
    CustomBaseComboBox* cbxStreamtype;
    QRadioButton* radDefaultStream;
    QRadioButton* radAdaptionStream;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
