#pragma once

// The "Clip" dialog: when clipping ends on a playback pane, the stretch
// between its start and end becomes a download task of the library, at the
// download speed the operator picks (kept as the default for the next clip).

#include "dialogs/dialog_ex.h"
#include "svc_sys_config.h"
#include "svc_types.h"

#include <functional>

class CustomDateTimeEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RecordCut : public DialogEx
{
    Q_OBJECT

public:
    static constexpr unsigned int kDownloadRight = 1u << 4; // of a channel's rights

    // The library call that starts the task; tests put a recorder in its place.
    using Starter = std::function<int(CHN_ID, int source, int type, int begin, int end, int speed)>;

    // begin and end: device times of the channel.
    RecordCut(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source, int recordType,
              QWidget* parent = nullptr);
    ~RecordCut() override;

    void SetTimeEditable(bool editable);
    void SetStarter(Starter starter) { m_starter = std::move(starter); }

    QLineEdit* oCameraName = nullptr;
    CustomDateTimeEdit* oStartTime = nullptr;
    CustomDateTimeEdit* oEndTime = nullptr;
    QRadioButton* oInstant = nullptr;
    QRadioButton* oHigh = nullptr;
    QRadioButton* oLow = nullptr;
    QPushButton* btnDownloadCut = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    void LoadSpeed();
    void SaveSpeed(int speed);

    CHN_ID m_channel = -1;
    int m_source = 0;
    int m_recordType = 0;
    CRecordParam m_param;
    bool m_paramRead = false;
    Starter m_starter;
};
