#pragma once

// Acts once on the first visible top-level dialog of type D that opens while
// it lives: modal dialogs run their own loop, so only a timer reaches them.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace HalvernTest {

template<class D> class WhenOpen
{
public:
    explicit WhenOpen(std::function<void(D*)> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<D*>(w);
                if (d && d->isVisible()) {
                    m_timer.stop();
                    opened = true;
                    act(d);
                    return;
                }
            }
        });
        m_timer.start(10);
    }
    bool opened = false;

private:
    QTimer m_timer;
};

} // namespace HalvernTest
