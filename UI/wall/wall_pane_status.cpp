#include "wall/wall_pane_status.h"

#include "widgets/custom_btn.h"
#include "widgets/label_movie.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kFullSide = 16;
const char kAudioOutPicture[] = ":/piccommon/status/wall_audioout_status.png";

// A mark's look: at the full side its picture as the background, as every
// wall pane's marks look; lower, the picture scaled to the side (a
// background is drawn at its own size and would be cut).
QString MarkStyle(const QString& picture, int side)
{
    if (side >= kFullSide)
        return QStringLiteral("QLabel{max-height:16px; min-height:16px; min-width:16px; "
                              "max-width:16px; background-image: url(%1); color: #FFFFFF; "
                              "border:0px;}")
            .arg(picture);
    return QStringLiteral("QLabel{max-height:%2px; min-height:%2px; min-width:%2px; "
                          "max-width:%2px; border-image: url(%1); color: #FFFFFF;}")
        .arg(picture)
        .arg(side);
}

// A sheet set again polishes the widget even when it is the same; a wall of
// 64 panes lays out its strips on every scene event.
void SetStyleOnce(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

} // namespace

WallPaneStatus::WallPaneStatus(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallPaneStatus"));
    resize(94, 16);
    setMaximumHeight(16);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(1);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setMaximumHeight(16);
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto* row = new QHBoxLayout(m_frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const char* name) {
        auto* l = new QLabel(m_frame);
        l->setObjectName(QLatin1String(name));
        l->setFixedSize(16, 16);
        row->addWidget(l);
        return l;
    };
    auto button = [&](const char* name) {
        auto* b = new CustomBtn(m_frame);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(16, 16);
        row->addWidget(b);
        return b;
    };
    labelAlarming = label("labelAlarming");
    btnAlarm = button("btnAlarm");
    labelAudioOut = label("labelAudioOut");
    labelStatus = label("labelStatus");
    btnClose = button("btnClose");

    const QString gap(36, QLatin1Char(' '));
    m_audioOutSheet = QStringList{QStringLiteral("QLabel{max-height:16px;"),
                                  QStringLiteral("min-height:16px;"),
                                  QStringLiteral("min-width:16px;"),
                                  QStringLiteral("max-width: 16px;"),
                                  QStringLiteral(
                                      "background-image: "
                                      "url(:/piccommon/status/wall_audioout_status.png);"),
                                  QStringLiteral("color: #FFFFFF;"),
                                  QStringLiteral("border:0px;}")}
                          .join(gap);
    labelAudioOut->setStyleSheet(m_audioOutSheet);
    m_alarm = new QMovie(QStringLiteral(":/piccommon/gif/wall_alarm.gif"), QByteArray(), this);
    // The animation fills the mark at any side.
    labelAlarming->setScaledContents(true);
    // Animated only while the alarm shows: every wall pane has one.
    PlayWhileVisible(labelAlarming, m_alarm);
    // The close buttons of all panes share one look in the style sheet.
    btnClose->setObjectName(QStringLiteral("VideoCloseBtn"));
    for (QWidget* w : {static_cast<QWidget*>(btnClose), static_cast<QWidget*>(labelStatus),
                       static_cast<QWidget*>(labelAudioOut), static_cast<QWidget*>(btnAlarm),
                       static_cast<QWidget*>(labelAlarming)})
        w->hide();
    btnClose->installEventFilter(this);
}

WallPaneStatus::~WallPaneStatus() = default;

int WallPaneStatus::ShowItems(bool close, bool status, bool alarming, bool audioOut)
{
    int n = 0;
    const std::pair<QWidget*, bool> items[] = {{btnClose, close},
                                               {labelStatus, status},
                                               {labelAlarming, alarming},
                                               {labelAudioOut, audioOut}};
    for (const auto& item : items) {
        item.first->setVisible(item.second);
        n += item.second ? 1 : 0;
    }
    resize(n > 0 ? (m_side + 3) * n : 1, height());
    update();
    return n;
}

void WallPaneStatus::SetItemSide(int side)
{
    side = qBound(1, side, kFullSide);
    if (side == m_side)
        return;
    m_side = side;
    for (QWidget* w : {static_cast<QWidget*>(labelAlarming), static_cast<QWidget*>(btnAlarm),
                       static_cast<QWidget*>(labelAudioOut), static_cast<QWidget*>(labelStatus),
                       static_cast<QWidget*>(btnClose)})
        w->setFixedSize(side, side);
    ApplyPictures();
    ShowItems(btnClose->isVisibleTo(this), labelStatus->isVisibleTo(this),
              labelAlarming->isVisibleTo(this), labelAudioOut->isVisibleTo(this));
    resize(width(), side);
}

void WallPaneStatus::SetStatusPicture(const QString& picture)
{
    m_statusPicture = picture;
    ApplyPictures();
}

void WallPaneStatus::ApplyPictures()
{
    if (m_side < kFullSide)
        SetStyleOnce(labelAudioOut, MarkStyle(QLatin1String(kAudioOutPicture), m_side));
    else
        SetStyleOnce(labelAudioOut, m_audioOutSheet);
    if (!m_statusPicture.isEmpty())
        SetStyleOnce(labelStatus, MarkStyle(m_statusPicture, m_side));
}

bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    // A resize cursor of the window under the pane must not stay over the button.
    if (watched == btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

#include "moc_wall_pane_status.cpp"
