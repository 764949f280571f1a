#pragma once

// Counts a signal's emissions from now on, for signals whose arguments
// QSignalSpy cannot copy (references, types without a meta type), where it
// would warn on every run and record nothing of them anyway.

#include <QObject>

namespace HalvernTest {

class SignalCount : public QObject
{
public:
    template<class Sender, class Signal> SignalCount(Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this](auto&&...) { ++m_count; });
    }

    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace HalvernTest
