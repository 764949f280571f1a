#pragma once

// "LED Configuration": one virtual LED of a wall, its area in pixels of the
// wall's output, its text, font, size, spacing, alignment, colours,
// transparency and scrolling. OK checks the input and the wall's limits, lets
// the canvas convert and check the area and size the text, and adds or edits
// the LED through the library.

#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QColor>

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class MulitLineEdit;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The button frame of the wall dialogs: "OK", the default button, and
// "Cancel" at the right.
QFrame* WallDialogButtons(QWidget* dialog, CustomMainBtn*& ok, CustomComBtn*& cancel);

class WallLedInfo : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMinCustomSize = 48;
    static constexpr int kMaxCustomSize = 1024;
    static constexpr int kMinSide = 48;

    explicit WallLedInfo(QWidget* parent = nullptr);
    ~WallLedInfo() override;

    void SetLedInfo(WALL_ID wallId, const CVideoWallLEDBean& led, const CADUCapability& capability,
                    int* wallWidth, int* wallHeight);
    void GetLedInfo(CVideoWallLEDBean& out) const { out = m_led; }

    // Runs the colour dialogs.
    ModalRunner& Modal() { return m_modal; }
    // "#rrggbb" of a 0xRRGGBB colour.
    static QString ColorName(int rgb);

    CustomEdit* leLeft = nullptr;
    CustomEdit* leTop = nullptr;
    CustomEdit* leWidth = nullptr;
    CustomEdit* leHeight = nullptr;
    MulitLineEdit* ledTxt = nullptr;
    CustomBaseComboBox* cbxShowMode = nullptr;
    CustomBaseComboBox* cbxFontSize = nullptr;
    QFrame* frame_3 = nullptr;
    QSlider* hsFontSize = nullptr;
    CustomEdit* lineEdit = nullptr;
    CustomBaseComboBox* cbxFontCap = nullptr;
    CustomBaseComboBox* cbxLeftRight = nullptr;
    CustomBaseComboBox* cbxUpDown = nullptr;
    QPushButton* btnFontColor = nullptr;
    QPushButton* btnBackColor = nullptr;
    CustomBaseComboBox* cbxTransparent = nullptr;
    QLabel* label_5 = nullptr;
    QFrame* frame_2 = nullptr;
    QSlider* hsMovingSpeed = nullptr;
    QLabel* label_MovingSpeed = nullptr;
    QLabel* label_3 = nullptr;
    CustomBaseComboBox* cbxMoveMode = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

signals:
    void sig_AreaChanged(QRect& area);
    void convert_pos_2_pixel(const QRect& pos, QRect& pixel);
    void convert_pixel_2_pos(const QRect& pixel, QRect& pos);
    void sign_CalcAutoSize(CVideoWallLEDBean& led);
    void sign_CheckLedArea(COMMON_ID id, QRect& area, bool& ok);
    void sign_getDLEDCount(qint32& scrolling, qint32& fixed);

private slots:
    void on_btnOK_clicked();
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void setMovingSpeedValue(int value);
    void setFontSizeValue(int value);
    void setLineEditFontSizeValue();
    void OnLineEditFinished();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnFontSizeChanged(int index);
    void OnMoveModeChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The colour chosen from `initial`; invalid when the operator cancels.
    QColor PickColor(const QColor& initial) const;
    bool HasLedExtension() const { return m_capability.nMaxStaticLedText != -1; }
    void SetContentLimit(int chars);
    void Refuse(const QString& text);
    static int CodeOf(CustomBaseComboBox* box);
    static void SelectCode(CustomBaseComboBox* box, int code);
    static QString ButtonStyle(const QString& color);
    static void ShowSwatch(QPushButton* button, const QColor& colour);

    CVideoWallLEDBean m_led;
    WALL_ID m_wallId = -1;
    CADUCapability m_capability;
    int m_wallWidth = 0;
    int m_wallHeight = 0;
    int m_lastCustomSize = 0;
    ModalRunner m_modal;
};
