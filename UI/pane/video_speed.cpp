/*
 * Builds a small frameless window with a slider whose position is an index into kSpeeds, and turns
 * each move into a setPlaySpeed signal and a new label. SpeedAt and PositionOf translate between
 * positions and speed values, so callers never need the table itself.
 */
#include "pane/video_speed.h"

#include "skin/txt_rc.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int kSpeeds[] = {3, 4, 5, 6, 7}; // 1x, 2x, 4x, 8x, 16x
// Must equal the length of kSpeeds: it bounds both look-ups and sets the end of the slider's
// range.
constexpr int kSpeedCount = 5;

} // namespace

VideoSpeed::VideoSpeed(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoSpeed"));
    resize(30, 148);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(30, 148);
    frame->setMaximumSize(30, 150);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(frame);
    verticalSlider = new QSlider(Qt::Vertical, frame);
    verticalSlider->setObjectName(QStringLiteral("verticalSlider"));
    verticalSlider->setGeometry(5, 10, 20, 100);
    verticalSlider->setFixedSize(20, 100);
    verticalSlider->setPageStep(1);
    labelSpeed = new QLabel(frame);
    labelSpeed->setObjectName(QStringLiteral("labelSpeed"));
    labelSpeed->setGeometry(0, 120, 30, 25);
    labelSpeed->setMinimumWidth(30);
    labelSpeed->setAlignment(Qt::AlignCenter);
    labelSpeed->setText(QStringLiteral("1x"));
    setWindowTitle(QString());
    // Finds on_verticalSlider_valueChanged through the slider's object name, so the name and the
    // slot have to change together.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The widget filters its own events, which is how eventFilter gets to see its
    // WindowDeactivate.
    installEventFilter(this);
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    // The slider already stands at 0, inside the new range, so no signal is sent and the label
    // keeps its initial text.
    verticalSlider->setRange(0, kSpeedCount - 1);
}

VideoSpeed::~VideoSpeed() = default;

int VideoSpeed::SpeedAt(int position)
{
    return position >= 0 && position < kSpeedCount ? kSpeeds[position] : 0;
}

int VideoSpeed::PositionOf(int speed)
{
    // Speed 5 is found at index 2, so the slider position for it is 2.
    for (int i = 0; i < kSpeedCount; ++i)
        if (kSpeeds[i] == speed)
            return i;
    return -1;
}

void VideoSpeed::SetSliderValue(int position)
{
    // QSlider clamps the value, so the -1 that PositionOf returns for an unlisted speed would land
    // on position 0.
    verticalSlider->setValue(position);
}

void VideoSpeed::on_verticalSlider_valueChanged(int position)
{
    const int speed = SpeedAt(position);
    // 0 is no entry of kSpeeds, so it can stand for a position without a speed; nothing is
    // announced then.
    if (speed == 0)
        return;
    emit setPlaySpeed(speed);
    labelSpeed->setText(TxtRc::GetPlaySpeedText(speed) + QLatin1Char('x'));
}

bool VideoSpeed::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}

#include "moc_video_speed.cpp"
