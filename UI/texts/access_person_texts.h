#pragma once

// The access person file: the header texts of its columns by column kind
// (the kinds of the face-person file, each with the limits of an access
// person), and the kinds an access person file holds, in their order.
//
// The texts keep the translation context of the access library page, where
// they were first written, so that the existing translations still apply.

#include <QString>
#include <QVector>

namespace AccessPersonTexts {

// Kinds 0 to 11; any other kind gives the empty text and one log line.
QString TemplateColumnText(int kind);
// Name, number, ID number, IC card number, remarks, picture path.
QVector<int> MemberColumns();

} // namespace AccessPersonTexts
