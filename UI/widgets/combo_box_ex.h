#pragma once

#include "svc_beans_core.h"
#include "svc_types.h"

#include <QComboBox>
#include <QPointer>

#include <list>

class QAbstractItemDelegate;
class QFrame;

// The base of every combo box of the client: its drop-down list opens as a
// frameless, shadowless, translucent pop-up, one pixel lower than the
// toolkit's place, so that the skin's style sheet alone draws its frame.
class CustomBaseComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomBaseComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // Set to adjust to its contents, the box is as wide as its widest choice
    // needs under the skin (the skin's padding and drop-down arrow count).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The list opens in a plain QListView, which the skin's item rules style,
    // drawn by delegate when one is given (not owned). Both are put in place
    // when the list's window is made.
    void SetPlainListView(QAbstractItemDelegate* delegate = nullptr);

protected:
    // Makes the list's window, frameless and see-through, once.
    void PreparePopup();
    QSize WideEnough(QSize hint) const;

private:
    void ApplyPlainListView();

    QPointer<QAbstractItemDelegate> m_listDelegate;
    bool m_plainListView = false;
    bool m_popupPrepared = false;
};

// A combo box for table-cell editors: it opens its list by itself the first
// time it receives the focus, and never again after the list was shown once.
class StreamComobox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit StreamComobox(QWidget* parent = nullptr);

    bool IsPopupPending() const { return m_bFirstPopup; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* m_pPopupFrame = nullptr;
    bool m_bFirstPopup = true;
};

// A cell editor that lists the PTZ presets of one camera: a blank item (no
// preset), then "number[name]" per preset with the number as item data. The
// presets live on the camera, so the list is read again at every opening,
// off the GUI thread: the list opens at once and is refilled (the chosen
// number kept) when the camera answers.
class PresetComboBox : public StreamComobox
{
    Q_OBJECT
public:
    explicit PresetComboBox(CHN_ID channel, QWidget* parent = nullptr);

    void showPopup() override;
    // A read of the camera's presets has not been answered yet.
    bool IsReading() const { return m_reading; }

protected:
    // The choice, no longer listed by its text (renamed), stays chosen by its
    // number.
    void KeepChoiceByNumber() { m_keepByNumber = true; }

private:
    void FillPresets(const std::list<CResourceBean>& presets);

    CHN_ID m_chnId;
    bool m_reading = false;
    bool m_keepByNumber = false;
};

// The choice of a person's identity document; the item data is the
// document code.
class CbxIdType : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit CbxIdType(QWidget* parent = nullptr);

    void SetCurrentType(int type);
    int GetCurrentType() const;
};
