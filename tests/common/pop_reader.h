#pragma once

// Reading the notification pop-up from tests: a fresh pop-up over a host
// window, the message it shows now, and every message shown since a point.

#include "dialogs/pop_info.h"
#include "widgets/custom_height_label.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

namespace HalvernTest {

// A fresh pop-up over the host window: the next message shows at once.
inline void resetPop(QWidget* host)
{
    PopInfo::Release();
    PopInfo::GetInstance()->RegisterMainFrame(host, 1920);
}

// The message the pop-up shows now; empty while it shows none.
inline QString popText()
{
    PopInfo* pop = PopInfo::GetInstance();
    if (!pop->isVisible())
        return QString();
    // The whole message, also where the label shows it cut.
    return pop->MessageLabel()->FittedText();
}

// Messages shown or waiting.
inline int popCount()
{
    PopInfo* pop = PopInfo::GetInstance();
    return (pop->isVisible() ? 1 : 0) + pop->QueuedCount();
}

// Collects the texts the pop-up shows from its creation on; messages still
// waiting behind the shown one count too.
class PopCollector
{
public:
    explicit PopCollector(QWidget* host)
    {
        resetPop(host);
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &m_context,
                         [this](PopMsg& msg) { m_shown << msg.text; });
    }
    QStringList shown() const { return m_shown; }
    // Every message so far: the waiting ones are shown one after the other.
    QStringList all()
    {
        PopInfo* pop = PopInfo::GetInstance();
        while (pop->QueuedCount() > 0)
            pop->OnTimeout();
        return m_shown;
    }
    int total() const { return m_shown.size() + PopInfo::GetInstance()->QueuedCount(); }
    QString first() const { return m_shown.value(0); }

private:
    QObject m_context; // ends the connection with the collector
    QStringList m_shown;
};

} // namespace HalvernTest
