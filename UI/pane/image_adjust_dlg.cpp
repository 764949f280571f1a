#include "pane/image_adjust_dlg.h"

#include "common/camera_call.h"
#include "dialogs/pop_info.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_errors.h"
#include "ui_image_adjust_dlg.h"
#include "widgets/slider_display.h"

#include <QApplication>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace {

constexpr int kNeutral = 128;

// One thread: the writes reach the library in the order they were made.
QThreadPool& writer()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(5000);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

std::atomic<int> writesStarted{0};

void showFailure(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

} // namespace

ImageEnhance::ImageEnhance(CHN_ID chnId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ImageEnhance)
    , m_chnId(chnId)
{
    ui->setupUi(this);
    SetTitle(windowTitle());
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    m_sliders[0] = ui->BrightnessSlider;
    m_sliders[1] = ui->ContrastSlider;
    m_sliders[2] = ui->SaturationSlider;
    m_sliders[3] = ui->SharpnessSlider;
    m_boxes[0] = ui->Brightness_value;
    m_boxes[1] = ui->Contrast_value;
    m_boxes[2] = ui->Saturation_value;
    m_boxes[3] = ui->Sharpness_value;
    ui->btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));
    SetDefaultButton(ui->btndefaultvalue);
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setObjectName(QStringLiteral("sliderPublic"));
        m_sliders[i]->setRange(0, 255);
        m_sliders[i]->setTracking(false); // a drag applies once, on release
        m_sliders[i]->setFocusPolicy(Qt::NoFocus);
        m_boxes[i]->setValidator(new QIntValidator(0, 255, m_boxes[i]));
        m_boxes[i]->installEventFilter(this);
    }

    ShowValues();
    SetValuesEnabled(false);
    // Read once; a failed read leaves the neutral values and says why.
    auto read = std::make_shared<CImageEnhanceInfo>();
    const long long id = m_chnId;
    CameraCall::Run(
        this, [id, read] { return CServiceManager::GetInstance()->GetImageEnhanceInfo(id, *read); },
        [this, read](int rc) {
            m_reading = false;
            if (rc != 0) {
                showFailure(rc);
                // Nothing of the camera's to change: the sliders stay off.
                if (rc == SvcErr::NOT_SUPPORTED)
                    return;
            } else {
                m_values = *read;
                ShowValues();
            }
            SetValuesEnabled(true);
            ConnectValues();
        });
}

void ImageEnhance::SetValuesEnabled(bool enabled)
{
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setEnabled(enabled);
        m_boxes[i]->setEnabled(enabled);
    }
    ui->btndefaultvalue->setEnabled(enabled);
}

void ImageEnhance::ShowValues()
{
    const int values[4] = {m_values.nBrightness, m_values.nContrast, m_values.nSaturation,
                           m_values.nSharpness};
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setValue(values[i]);
        m_boxes[i]->setText(QString::number(values[i]));
    }
}

ImageEnhance::~ImageEnhance()
{
    delete ui;
}

int ImageEnhance::WritesStarted()
{
    return writesStarted.load();
}

bool ImageEnhance::WaitForWrites(int msecs)
{
    return writer().waitForDone(msecs);
}

void ImageEnhance::ConnectValues()
{
    for (int i = 0; i < 4; ++i) {
        connect(m_boxes[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        connect(m_sliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::DisconnectValues()
{
    for (int i = 0; i < 4; ++i) {
        disconnect(m_boxes[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        disconnect(m_sliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::Apply()
{
    // The task holds its own copies and outlives the dialog if it must.
    const long long id = m_chnId;
    const CImageEnhanceInfo values = m_values;
    ++writesStarted;
    writer().start([id, values] {
        CImageEnhanceInfo copy = values;
        const int rc = CServiceManager::GetInstance()->SetImageEnhanceInfo(id, copy);
        // The notice is the GUI thread's, whether or not the dialog is still open.
        if (rc != 0)
            QMetaObject::invokeMethod(
                qApp, [rc] { showFailure(rc); }, Qt::QueuedConnection);
    });
}

void ImageEnhance::SetImageEnhanceInfo()
{
    m_values.nBrightness = m_sliders[0]->value();
    m_values.nContrast = m_sliders[1]->value();
    m_values.nSaturation = m_sliders[2]->value();
    m_values.nSharpness = m_sliders[3]->value();
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->setText(QString::number(m_sliders[i]->value()));
    Apply();
}

void ImageEnhance::SetImageValue()
{
    // The sliders follow the boxes quietly: the values are written once,
    // not once per changed slider and again for the whole.
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(m_sliders[i]);
        m_sliders[i]->setValue(m_boxes[i]->text().toInt()); // not a number counts as 0
    }
    SetImageEnhanceInfo();
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    DisconnectValues();
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setValue(kNeutral);
        m_boxes[i]->setText(QString::number(kNeutral));
    }
    m_values = CImageEnhanceInfo();
    m_values.nBrightness = m_values.nContrast = m_values.nSaturation = m_values.nSharpness =
        kNeutral;
    Apply();
    ConnectValues();
}

void ImageEnhance::on_btnClose_clicked()
{
    reject();
}

bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && std::find(std::begin(m_boxes), std::end(m_boxes), watched) != std::end(m_boxes)) {
            SetImageValue();
            // Leaving the box must not apply the same values a second time.
            for (QLineEdit* box : m_boxes) {
                const QSignalBlocker quiet(box);
                box->clearFocus();
            }
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}

#include "moc_image_adjust_dlg.cpp"
