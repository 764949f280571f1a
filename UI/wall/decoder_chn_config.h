#pragma once

// The output formats of decoder outputs under their fixed texts, and the
// dialog that picks the format of one output among those it supports.

#include "dialogs/dialog_ex.h"
#include "svc_types.h"

class QLineEdit;
class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;

// The text of an output format (tagVideoFmt 0 to 26); empty, with a log
// line, for any other value.
QString VideoFmtToText(int fmt);

class DecoderChnConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DecoderChnConfig(QWidget* parent = nullptr);

    void InitChannel(CHN_ID chn, int fmt);
    int GetVideoFmt() const { return m_fmt; }

    CustomBaseComboBox* FormatBox() const { return cbxReso; }
    QLineEdit* DecoderEdit() const { return decoder; }
    QLineEdit* ChannelEdit() const { return channel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    int m_fmt = 27;
    QLineEdit* decoder = nullptr;
    QLineEdit* channel = nullptr;
    CustomBaseComboBox* cbxReso = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
