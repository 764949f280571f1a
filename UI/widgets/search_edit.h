#pragma once

#include <QWidget>

namespace Ui {
class SearchEdit;
}

// The keyword box above trees and lists: a framed field with a hint and a
// reset button. It emits the keyword on every change (empty while the hint
// shows) and shows its focus and grouping as the frame's "state".
class SearchEdit : public QWidget
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    QString GetKeyword() const;
    void Clear();
    void SetInGroup(bool inGroup);
    void RepolishChildren();

signals:
    void input_changed(QString keyword);

public slots:
    void on_btnReset_clicked();
    void onEditChanged(const QString& text);
    void slotSetProperty(bool focused);

private:
    void SetFrameState(const char* state);

    Ui::SearchEdit* ui = nullptr;
    bool m_inGroup = false;
    // The keyword last announced: the hint coming and going is no change.
    QString m_keyword;
};
