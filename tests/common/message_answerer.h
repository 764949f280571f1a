#pragma once

// Answers every message box that opens while it lives, as the test says (first
// button, second button or the title bar's close), and keeps what each box
// showed: modal boxes run their own loop, so only a timer can reach them.

#include "dialogs/dialog_title.h"
#include "dialogs/my_messag_box.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace HalvernTest {

class MessageAnswerer : public QObject
{
public:
    enum Answer { First, Second, TitleClose };
    explicit MessageAnswerer(Answer answer = First)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, answer] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<MyMessagBox*>(w);
                if (!box || !box->isVisible())
                    continue;
                texts << box->Text();
                buttons << box->FirstButton()->text() + QLatin1Char('|')
                               + box->SecondButton()->text();
                if (answer == First)
                    box->FirstButton()->click();
                else if (answer == Second)
                    box->SecondButton()->click();
                else
                    emit box->Title()->closeWdtSig();
            }
        });
        m_timer.start(10);
    }
    QStringList texts;
    QStringList buttons;

private:
    QTimer m_timer;
};

} // namespace HalvernTest
