#pragma once

// Asks which stream channels played in a batch use: main, sub or third, the
// main stream chosen when the dialog opens.

#include "dialogs/dialog_ex.h"

class QComboBox;
class QPushButton;

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent = nullptr);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third.
    int GetStreamType() const;

    QComboBox* oStream = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
