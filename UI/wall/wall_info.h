#pragma once

// "Video Wall Info": the size of a wall in screens and, for KV and card
// walls whose device allows overlapping windows, its small-pixel-pitch LED
// sizes. Values go back into the record only through GetWallInfo.

#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"

class CustomCheck;
class CustomEdit;
class QPushButton;

class WallInfo : public DialogEx
{
    Q_OBJECT
public:
    WallInfo(const CVideoWallInfo& wall, const CADUCapability& capability,
             QWidget* parent = nullptr);

    void GetWallInfo(CVideoWallInfo& wall) const;

    CustomEdit* Edit(const char* name) const;
    CustomCheck* LedCheck() const { return cbLed; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnLedCheckToggled(bool on);
    void OnRowChanged(const QString& text);
    void OnColChanged(const QString& text);

private:
    // Before a format is chosen the LED sizes may reach the largest format's.
    int m_pixelWidth = 3840;
    int m_pixelHeight = 2160;
    CustomEdit* oRow = nullptr;
    CustomEdit* oCol = nullptr;
    CustomCheck* cbLed = nullptr;
    CustomEdit* oLedWidth = nullptr;
    CustomEdit* oLedHeight = nullptr;
    CustomEdit* oSpecWidth = nullptr;
    CustomEdit* oSpecHeight = nullptr;
    QPushButton* pushButton_3 = nullptr;
    QPushButton* pushButton_4 = nullptr;
};
