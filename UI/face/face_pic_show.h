#pragma once

// One face record side by side: the captured face on the left, on the right
// the matched person's library photo with the similarity across its bottom,
// or the scene picture of a not-match alarm.

#include "svc_beans_face.h"

#include <QWidget>

class QLabel;

class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);

    // A not-match alarm's scene picture is fetched into the record.
    void SetRecord(CFaceRecordLogInfo& record);
    void ShowDefaultPicture();
    void ShowSimilarity();

    QLabel* SnapLabel() const { return m_snap; }
    QLabel* StandardLabel() const { return m_standard; }
    QLabel* SimilarityLabel() const { return m_similar; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_snap;
    QLabel* m_standard;
    QLabel* m_similar;
    CFaceRecordLogInfo m_record;
};
