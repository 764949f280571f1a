#pragma once

// The "Add Tag" dialog: shows a tag's time and takes its name (1 to 12
// characters). It only collects the name; the caller sends the request.

#include <QDialog>
#include <QString>

namespace Ui {
class PlaybackCustomTag;
}

class PlaybackCustomTag : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxName = 12;

    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetTexts(const QString& name, const QString& timeText);
    void GetTagName(QString& out) const;

public slots:
    void OnBtnOk();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::PlaybackCustomTag* ui;
};
