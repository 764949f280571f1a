/*
 * Gives PaneContext its default pop-up by wrapping the message for the one shared PopInfo.
 */
#include "pane/pane_context.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"

void PaneContext::ShowPopup(int kind, const QString& text, const QString& folder,
                            const QString& file)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, folder, -1, file));
}
