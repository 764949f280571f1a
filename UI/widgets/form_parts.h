#pragma once

// Pieces that the widgets building their forms in code share, so that their
// frames and spacers look alike.

class QFrame;
class QLineEdit;
class QSpacerItem;
class QWidget;

namespace FormParts {

// A styled, raised frame, as the forms' panels are.
QFrame* Panel(QWidget* parent);

// A horizontal spacer that takes the free width of its row.
QSpacerItem* Spacer();

// An edit of a path or another text longer than its field: its tool tip
// shows the whole text, whatever is typed or set.
void TipWholeText(QLineEdit* edit);

// Lays the widget and every widget inside it out at once, outer ones first:
// a widget not shown yet lays out only its own children, and the labels
// deeper down keep the width of a new widget until it shows.
void LayOutNow(QWidget* widget);

} // namespace FormParts
