#pragma once

// The notification pop-up, the Yes/No question and the batch summary as the
// pages and their dialogs use them. Tests replace the pop-up and the message
// box with sinks of their own, so that what a page says and how a question is
// answered can be checked headless.

#include "svc_beans_core.h"

#include <QString>

#include <functional>
#include <list>

namespace PageMessages {

// type 0: a failure or refused input; 1: a completed action or notice.
void ShowPop(int type, const QString& text);
// The error text of a library code as a failure pop-up.
void ShowError(int code);
// The modal Yes/No box; 1 for Yes.
int AskYesNo(const QString& text);
// The modal OK/Cancel box; 1 for OK.
int AskOkCancel(const QString& text);
// The modal box with "OK" alone.
void ShowBox(const QString& text);
// "Result: %1 succeeded, %2 failed." when an item failed; nothing otherwise.
void ShowBatchResult(const std::list<CBatchTaskResult>& results);

using PopSink = std::function<void(int type, const QString& text)>;
using AskSink = std::function<int(const QString& text)>;
// null restores the real pop-up / message box.
void SetPopSink(PopSink sink);
void SetAskSink(AskSink sink);

} // namespace PageMessages
