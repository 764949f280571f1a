#pragma once

// What the settings pages share: the restore question and its result
// messages, the notification pop-up, and the combo-box item helpers.

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace SysConfigCommon {

// An information (type 1) or failure (type 0) notification.
void ShowInfo(const QString& text, int type = 1);

// "Restore values to the defaults?"; on Yes resets the record and, when the
// library agreed, reloads the page through reload. The result message either
// way; nothing happens on No.
void RestoreRecord(int id, const std::function<void()>& reload);

// The library sends no event when one of its numbered records changes, so the
// client's own writers count each write here: a page that keeps a copy of a
// record for a flood of items (a card a capture) reads the record again when
// the count moved since it read it, instead of waiting on the store for each.
void NoteRecordWritten();
unsigned RecordWrites();

// Selects the item whose data equals value; no item: no selection.
void SelectData(QComboBox* box, int value);
// The current item's data; 0 when no item is selected.
int CurrentData(const QComboBox* box);

// "The path is too long. Please select a valid one." for 129 characters or more.
bool PathTooLong(const QString& path);

} // namespace SysConfigCommon
