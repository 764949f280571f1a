#include "media/frame_painter.h"

#include "media/play_registry.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace svc {
namespace media {

namespace {

// Paints one handle's test picture on the paint events of its widget, and
// goes when the widget goes (not as its child: a widget being destroyed must
// not be asked to repaint).
class FramePainter : public QObject
{
public:
    explicit FramePainter(QWidget* target)
        : m_target(target)
    {
        connect(target, &QObject::destroyed, this, &QObject::deleteLater);
        target->installEventFilter(this);
        m_timer.setInterval(1000 / kFramesPerSecond);
        connect(&m_timer, &QTimer::timeout, target, [target] { target->update(); });
        m_timer.start();
    }

    ~FramePainter() override
    {
        if (m_target) {
            m_target->removeEventFilter(this);
            m_target->update();
        }
    }

    void setSource(const QString& name, int stream)
    {
        m_name = name;
        m_stream = stream;
        m_target->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_target || event->type() != QEvent::Paint)
            return false;
        paintFrame();
        return true;
    }

private:
    void paintFrame()
    {
        QPainter p(m_target);
        const QRect r = m_target->rect();
        QLinearGradient bg(r.topLeft(), r.bottomRight());
        bg.setColorAt(0, QColor(16, 32, 64));
        bg.setColorAt(1, QColor(8, 64, 48));
        p.fillRect(r, bg);

        // A bar sweeping across and a ball bouncing show that frames arrive.
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        const int w = qMax(1, r.width());
        const int h = qMax(1, r.height());
        const int barX = int((ms / 10) % w);
        p.fillRect(QRect(barX, 0, qMax(4, w / 40), h), QColor(230, 200, 40));
        const int d = qMax(6, qMin(w, h) / 6);
        const int span = qMax(1, h - d);
        const int phase = int((ms / 8) % (2 * span));
        const int ballY = phase < span ? phase : 2 * span - phase;
        p.setBrush(QColor(220, 60, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(w / 2 - d / 2, ballY, d, d));

        static const char* const kStreams[] = {"Main stream", "Sub stream", "Third stream"};
        const QString stream = m_stream >= 0 && m_stream < 3
                                   ? QString::fromLatin1(kStreams[m_stream])
                                   : QStringLiteral("Stream %1").arg(m_stream);
        const QString text = m_name + QLatin1Char('\n') + stream + QLatin1Char('\n')
                             + QDateTime::currentDateTime().toString(
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(qBound(8, h / 12, 28));
        p.setFont(f);
        p.drawText(r.adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop, text);
    }

    QPointer<QWidget> m_target;
    QTimer m_timer;
    QString m_name;
    int m_stream = 0;
};

// GUI thread only.
QHash<N_HWND, QPointer<FramePainter>>& painters()
{
    static QHash<N_HWND, QPointer<FramePainter>> p;
    return p;
}

void syncOnGuiThread(N_HWND hWnd)
{
    PlayCtrl ctrl;
    // Queued from the library's threads: the library may be gone since.
    Core* c = existingCore();
    const bool known = c && c->family<PlayRegistry>().snapshot(hWnd, ctrl);
    QPointer<FramePainter> painter = painters().value(hWnd);
    if (!known || !ctrl.playing) {
        painters().remove(hWnd);
        delete painter.data();
        return;
    }
    if (!painter) {
        QWidget* target = QWidget::find(WId(reinterpret_cast<quintptr>(hWnd)));
        if (!target)
            return; // the pane went away before the picture started
        painter = new FramePainter(target);
        painters().insert(hWnd, painter);
    }
    painter->setSource(QString::fromStdString(ctrl.chnName), ctrl.stream);
}

} // namespace

void syncDrawing(N_HWND hWnd)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [hWnd] { syncOnGuiThread(hWnd); }, Qt::QueuedConnection);
}

} // namespace media
} // namespace svc
