#pragma once

// Counts the events of one type that one object receives from now on.

#include <QEvent>
#include <QObject>

namespace HalvernTest {

class EventCount : public QObject
{
public:
    EventCount(QObject* watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

} // namespace HalvernTest
