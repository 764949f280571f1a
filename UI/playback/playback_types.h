#pragma once

// The kinds of recording the playback page offers: a two-level tree of
// codes in the page's chooser, each code with the record type it searches
// and the family of the page that shows it.

#include "widgets/combo_box_ex.h"

class QTreeWidget;

// The kind of recording to play: a two-level tree of codes.
class RcdTypeComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);
    int CurrentCode() const;
    QTreeWidget* Tree() const { return m_tree; }

private:
    void InitTree();
    QTreeWidget* m_tree = nullptr;
};

// The record type a chooser code searches (21, all, for an unknown code)
// and the family of the page that shows it (0 for an unknown code).
int PlaybackRecordTypeOf(int code);
int PlaybackFamilyOf(int code);
