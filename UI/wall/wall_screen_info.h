#pragma once

// "Window Configuration": the position and size of one wall window typed in
// wall pixels. Every change of a field is signalled as a rectangle, so the
// canvas can preview the area; converting to and from wall positions is the
// caller's work.

#include "dialogs/dialog_ex.h"

#include <QRect>

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QLabel;

class WallScreenInfo : public DialogEx
{
    Q_OBJECT
public:
    WallScreenInfo(int& minWidth, int& minHeight, int& wallWidth, int& wallHeight,
                   QWidget* parent = nullptr);
    ~WallScreenInfo() override;

    // Fills the fields from a pixel rectangle (x1, y1, x2 - x1, y2 - y1);
    // the Width and Height ranges stay as they are.
    void SetArea(const QRect& px);
    // x1 = X, y1 = Y, x2 = X + Width, y2 = Y + Height.
    void GetArea(QRect& px) const;

    CustomEdit* edit_X = nullptr;
    CustomEdit* edit_Y = nullptr;
    CustomEdit* edit_Width = nullptr;
    CustomEdit* edit_Height = nullptr;
    CustomMainBtn* btnOk = nullptr;
    CustomComBtn* btnCancel = nullptr;

signals:
    void sig_AreaChanged(QRect& px);

public slots:
    void OnTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    bool AnyEmpty() const;

    int m_minWidth = 0;
    int m_minHeight = 0;
    int m_wallWidth = 0;
    int m_wallHeight = 0;
};
