#pragma once

// "Select Stream": the stream a run of ticked channels is played with.

#include "dialogs/dialog_ex.h"

class QComboBox;

namespace Ui {
class PlaySelectStream;
}

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent = nullptr);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third; read after exec() accepted.
    int GetStreamType() const;
    QComboBox* StreamCombo() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaySelectStream* ui;
};
