#include "dialogs/page_messages.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "widgets/line_edit_ex.h"

namespace {

PageMessages::PopSink& popSink()
{
    static PageMessages::PopSink sink;
    return sink;
}

PageMessages::AskSink& askSink()
{
    static PageMessages::AskSink sink;
    return sink;
}

// The shared number fields tell through the page notices that they moved a
// typed value into their range: a dialog that changed a value unsaid left
// the operator with another number than the one typed.
const bool kRangeNoticeHooked = [] {
    CustomEdit::SetRangeNotice([](const QString& text) { PageMessages::ShowPop(0, text); });
    return true;
}();

} // namespace

namespace PageMessages {

void ShowPop(int type, const QString& text)
{
    if (popSink()) {
        popSink()(type, text);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void ShowError(int code)
{
    ShowPop(0, TxtErrCode::GetInstance()->GetErrText(code));
}

int AskYesNo(const QString& text)
{
    if (askSink())
        return askSink()(text);
    return MyMessagBox::ShowMessage(1, text);
}

int AskOkCancel(const QString& text)
{
    if (askSink())
        return askSink()(text);
    return MyMessagBox::ShowMessage(0, text);
}

void ShowBox(const QString& text)
{
    if (askSink()) {
        askSink()(text);
        return;
    }
    MyMessagBox::ShowMessage(2, text);
}

void ShowBatchResult(const std::list<CBatchTaskResult>& results)
{
    const QString text = TxtErrCode::GetInstance()->GetResultText(results);
    if (!text.isEmpty())
        ShowPop(0, text);
}

void SetPopSink(PopSink sink)
{
    popSink() = std::move(sink);
}

void SetAskSink(AskSink sink)
{
    askSink() = std::move(sink);
}

} // namespace PageMessages
