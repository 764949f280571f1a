#pragma once

// Animated pictures on labels that run only while the label is on screen. A
// running QMovie decodes its frames on a timer whether or not anyone sees
// them: hidden status icons, closed windows and minimised ones would keep the
// client busy all day.

class QLabel;
class QMovie;
class QString;

// Shows the movie on the label and plays it while the label is visible:
// from its show to its hide, also when a window around it opens, closes or is
// minimised. The movie stays the caller's; the label keeps the frame it
// stopped at.
void PlayWhileVisible(QLabel* label, QMovie* movie);

// The same for a movie read from path when the label is first shown, and
// kept by the label from then on: a hidden icon holds no decoder (many
// panes have icons they rarely show).
void PlayWhileVisible(QLabel* label, const QString& path);
