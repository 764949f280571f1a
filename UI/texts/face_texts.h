#pragma once

// The texts of a face person's codes: gender and ID type as every face page,
// card, detail and export shows them, the header texts of the face-person
// file's columns, and the texts of an imported file back into codes.
//
// The texts keep the translation context of the face library page, where
// they were first written, so that the existing translations still apply.

#include <QString>

namespace FaceTexts {

// "Male" (1), "Female" (2); any other code reads "Unidentified".
QString GenderText(int gender);
// "ID Card" (0), "IC Card" (1), "Passport" (2), "Driver's License" (3),
// "Other" (99); any other code reads "None" and leaves one log line.
QString IdTypeText(int idType);
// The header text of a column kind of the face-person file (0 to 8, 10,
// 11); other kinds give the empty text and one log line.
QString TemplateColumnText(int kind);
// Text to code by exact comparison with the texts in the current language:
// 0 (unidentified) and 99 (other) when none matches.
int GenderCode(const QString& text);
int IdTypeCode(const QString& text);

// A monitoring task's type: "Match Alarm" (MONITOR_TYPE_MATCH), "Not Match
// Alarm" (MONITOR_TYPE_NOT_MATCH); any other type reads "All". In the
// context of the monitoring task page.
QString MonitorTypeText(int type);
// A library's name with its count of persons, "Name(12)", as the trees and
// lists of libraries show it; the root library, which the library makes
// with its English name, reads in the current language.
QString LibraryText(long long libId, const QString& name, int count);

} // namespace FaceTexts
