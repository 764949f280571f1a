#pragma once

// Pieces that the widgets building their forms in code share, so that their
// frames and spacers look alike.

class QFrame;
class QSpacerItem;
class QWidget;

namespace FormParts {

// A styled, raised frame, as the forms' panels are.
QFrame* Panel(QWidget* parent);

// A horizontal spacer that takes the free width of its row.
QSpacerItem* Spacer();

} // namespace FormParts
