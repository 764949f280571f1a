#pragma once

// "Select Stream": the stream a channel is played with on the wall.

#include "dialogs/dialog_ex.h"

class QComboBox;

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent = nullptr);

    int GetStreamType() const;
    QComboBox* StreamCombo() const { return cbxStream; }

private slots:
    void on_btnOK_clicked();

private:
    QComboBox* cbxStream = nullptr;
};
