#pragma once

// What a page said while a test ran: every pop-up it showed (kind and text)
// and every question it asked, answered with `answer`. The page messages
// reach this fixture instead of the screen while it lives.

#include "dialogs/page_messages.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace HalvernTest {

struct PageSaid
{
    QList<QPair<int, QString>> pops;
    QStringList questions;
    int answer = 1;
    QHash<QString, int> answers;

    PageSaid()
    {
        PageMessages::SetPopSink(
            [this](int type, const QString& text) { pops << qMakePair(type, text); });
        PageMessages::SetAskSink([this](const QString& text) {
            questions << text;
            return answers.value(text, answer);
        });
    }
    ~PageSaid()
    {
        PageMessages::SetPopSink(nullptr);
        PageMessages::SetAskSink(nullptr);
    }
    PageSaid(const PageSaid&) = delete;
    PageSaid& operator=(const PageSaid&) = delete;

    QString last() const { return pops.isEmpty() ? QString() : pops.last().second; }
};

} // namespace HalvernTest
