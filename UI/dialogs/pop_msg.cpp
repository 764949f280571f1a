/*
 * Builds a notification stamped with the current local time, its text cut with an ellipsis when
 * wider than kMaxTextWidth.
 */
#include "pop_msg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTime>

PopMsg::PopMsg(int type, const QString& text, const QString& folder, int value, const QString& file,
               const CFaceRecordLogInfo& record)
    : type(type)
    , time(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
    , folder(folder)
    , value(value)
    , file(file)
    , record(record)
{
    const QFontMetrics metrics(QApplication::font());
    // The parameter hides the member of the same name, hence this->.
    this->text = metrics.elidedText(text, Qt::ElideRight, kMaxTextWidth);
}
