#pragma once

// "Video Wall Info": creates or changes a video wall. The operator names the
// wall, picks its device and output format, sizes it, binds decoder outputs
// to its screens and confirms; the dialog stores the wall itself, and the
// caller reads the stored record after the dialog was accepted.

#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

class CustomBaseComboBox;
class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class CustomTranPicBtn;
class DecoderPanel;
class QHBoxLayout;
class QLabel;
class WallLayout;
class WallScene;
class WallWnd;

class WallConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    WallConfigDlg(int kind, WallScene* canvas, WALL_ID wallId, QWidget* parent = nullptr);
    ~WallConfigDlg() override;

    const CVideoWallInfo& Wall() const { return m_wall; }
    // The first free "Video Wall n" for n up to 20, else empty.
    static QString DefaultWallName();

    DecoderPanel* Panel() const { return oDecodePanel; }
    WallWnd* Grid() const { return oWallWnd; }
    WallLayout* ButtonBar() const { return oConfigCtrl; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomBaseComboBox* ResolutionBox() const { return cbxResolution; }
    CustomCheck* AutoBindCheck() const { return cbAutoBind; }
    CustomTranPicBtn* EditButton() const { return btnEdit; }
    QLabel* RowLabel() const { return labelRow; }
    QLabel* ColumnLabel() const { return labelColumn; }

public slots:
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnBindChannel(bool bind, CHN_ID chn);
    void OnADUDevChanged(DEV_ID dev);
    void OnResolutionChanged(int index);
    void addDCResolution();
    void DeletedAllWndAndLed();

private:
    // The name, the size, the resolution and the automatic binding.
    QHBoxLayout* BuildTopBar();
    void AutoBind();
    void UpdateEditButton();
    void UpdateSizeLabels();
    int CurrentFormat(int none) const;
    void SelectFormat(int fmt);

    bool m_newWall = true;
    WALL_ID m_wallId = -1;
    CVideoWallInfo m_wall;

    CustomEdit* oNameEdit = nullptr;
    QLabel* labelRow = nullptr;
    QLabel* labelColumn = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomBaseComboBox* cbxResolution = nullptr;
    CustomCheck* cbAutoBind = nullptr;
    DecoderPanel* oDecodePanel = nullptr;
    WallWnd* oWallWnd = nullptr;
    WallLayout* oConfigCtrl = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
