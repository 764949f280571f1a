#include "widgets/label_movie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QString>

namespace {

// Lives as the movie's child: it goes with the movie. Made with a path
// instead, it lives as the label's child and makes the movie, its own
// child, on the label's first show.
class MovieVisibility : public QObject
{
public:
    MovieVisibility(QLabel* label, QMovie* movie)
        : QObject(movie)
        , m_label(label)
        , m_movie(movie)
    {
        label->installEventFilter(this);
    }

    MovieVisibility(QLabel* label, const QString& path)
        : QObject(label)
        , m_label(label)
        , m_path(path)
    {
        label->installEventFilter(this);
    }

    ~MovieVisibility() override
    {
        if (m_label)
            m_label->removeEventFilter(this);
    }

    // The label shows: its movie, made now when it has none yet, plays.
    void Shown()
    {
        if (!m_movie) {
            auto* label = qobject_cast<QLabel*>(m_label.data());
            if (!label)
                return;
            m_movie = new QMovie(m_path, QByteArray(), this);
            label->setMovie(m_movie);
        }
        if (m_movie->state() != QMovie::Running)
            m_movie->start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label) {
            if (event->type() == QEvent::Show)
                Shown();
            else if (event->type() == QEvent::Hide && m_movie
                     && m_movie->state() == QMovie::Running)
                m_movie->setPaused(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Held as a plain object: the label's destructor still sends it events,
    // when it is no longer a QLabel.
    QPointer<QObject> m_label;
    QMovie* m_movie = nullptr;
    QString m_path;
};

} // namespace

void PlayWhileVisible(QLabel* label, QMovie* movie)
{
    if (!label || !movie)
        return;
    label->setMovie(movie);
    new MovieVisibility(label, movie);
    if (label->isVisible())
        movie->start();
    else
        movie->jumpToFrame(0); // its first picture, and its size
}

void PlayWhileVisible(QLabel* label, const QString& path)
{
    if (!label)
        return;
    auto* visibility = new MovieVisibility(label, path);
    if (label->isVisible())
        visibility->Shown();
}
