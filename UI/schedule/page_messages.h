#pragma once

// The notification pop-up and the Yes/No question as the schedule, user and
// log pages use them. Tests replace both with sinks of their own, so that
// what a page says and how a question is answered can be checked headless.

#include <QString>

#include <functional>

namespace PageMessages {

// type 0: a failure or refused input; 1: a completed action or notice.
void ShowPop(int type, const QString& text);
// The error text of a library code as a failure pop-up.
void ShowError(int code);
// The modal Yes/No box; 1 for Yes.
int AskYesNo(const QString& text);
// The modal box with "OK" alone.
void ShowBox(const QString& text);

using PopSink = std::function<void(int type, const QString& text)>;
using AskSink = std::function<int(const QString& text)>;
// null restores the real pop-up / message box.
void SetPopSink(PopSink sink);
void SetAskSink(AskSink sink);

} // namespace PageMessages
