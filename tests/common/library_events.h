#pragma once

// Plays the library's part for a widget's observer: calls the widget's
// bridges of T as a library thread would, then lets the GUI thread take the
// copies they queued, so that a test sees the widget's reaction at once.

#include "common/observer_bridge.h"

#include <QCoreApplication>
#include <QEvent>

namespace HalvernTest {

// Only attached bridges are called, as the library would; a receiver without
// any bridge of T ends the test program.
template<typename T> void deliverEvent(QObject* receiver, const T& event)
{
    bool found = false;
    const auto bridges = receiver->findChildren<ObserverBridgeBase*>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
    for (ObserverBridgeBase* bridge : bridges) {
        auto* observer = dynamic_cast<IObserver<T>*>(bridge);
        if (!observer)
            continue;
        found = true;
        if (!bridge->IsAttached())
            continue;
        T copy(event);
        observer->Update(&copy);
        QCoreApplication::sendPostedEvents(bridge, QEvent::MetaCall);
    }
    if (!found)
        qFatal("%s has no library observer of that type", receiver->metaObject()->className());
}

} // namespace HalvernTest
