#include "widgets/label_movie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>

namespace {

// Lives as the movie's child: it goes with the movie.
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

    ~MovieVisibility() override
    {
        if (m_label)
            m_label->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label) {
            if (event->type() == QEvent::Show && m_movie->state() != QMovie::Running)
                m_movie->start();
            else if (event->type() == QEvent::Hide && m_movie->state() == QMovie::Running)
                m_movie->setPaused(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Held as a plain object: the label's destructor still sends it events,
    // when it is no longer a QLabel.
    QPointer<QObject> m_label;
    QMovie* m_movie;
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
