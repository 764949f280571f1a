#pragma once

// The fonts of the LED texts on a wall. A text's font is stored as a code
// (0 Song, 1 Hei, 2 Kai, 3 Arial), which the wall's decoder knows; the client
// draws and offers each code with a font the system has: a code whose kind
// of font is not installed is drawn with the nearest that is, and offered
// only where the text already has it.

#include <QList>
#include <QString>

struct WallLedFont
{
    int code = 0;
    QString family; // the installed family the code is drawn with
};

// The installed family a code is drawn with; empty when the system has none
// of its kind (the application's font then).
QString WallLedFamily(int code);

// The codes an LED text may take, each named by its installed family: Arial
// alone for the devices of the Latin edition, else the Chinese fonts the
// system has. A stored code the system lacks is kept in the list (named by
// its kind), so that opening a text never changes its font unasked.
QList<WallLedFont> WallLedFonts(bool latinEdition, int storedCode = -1);
