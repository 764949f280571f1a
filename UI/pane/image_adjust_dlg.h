#pragma once

// "Video Settings": brightness, contrast, saturation and sharpness of the
// channel a pane shows. Every change goes to the library at once, off the GUI
// thread and one write after the other, so the value the operator chose
// last is the one the channel keeps; a write the library refuses is shown as
// a failure notice. There is no OK step and closing undoes nothing. The
// values are read off the GUI thread too; until they come the sliders send
// nothing, and a camera that has none of them says so and keeps them off.

#include "dialogs/dialog_ex.h"
#include "svc_video_frames.h"

class QLineEdit;
class ImageSlider;

namespace Ui {
class ImageEnhance;
}

class ImageEnhance : public DialogEx
{
    Q_OBJECT

public:
    // chnId: the pane's channel; only that channel changes.
    ImageEnhance(CHN_ID chnId, QWidget* parent = nullptr);
    ~ImageEnhance() override;

    // The four values as the dialog last applied or read them.
    CImageEnhanceInfo Values() const { return m_values; }
    // The read of the values has not answered yet.
    bool Reading() const { return m_reading; }
    // Waits until the writes started so far have reached the library
    // (for shutdown and tests); false when msecs ran out first.
    static bool WaitForWrites(int msecs = -1);
    // How many writes the dialogs have started since the program began.
    static int WritesStarted();

public slots:
    void SetImageEnhanceInfo();
    void SetImageValue();
    void on_btndefaultvalue_clicked();
    void on_btnClose_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectValues();
    void DisconnectValues();
    void Apply();
    void ShowValues();
    void SetValuesEnabled(bool enabled);

    Ui::ImageEnhance* ui;
    CHN_ID m_chnId = -1;
    CImageEnhanceInfo m_values;
    bool m_reading = true;
    // Brightness, contrast, saturation, sharpness.
    ImageSlider* m_sliders[4] = {};
    QLineEdit* m_boxes[4] = {};
};
