#pragma once

// The card that shows one face record: the captured face, the library face
// when there is one, the temperature-and-mask row, up to four short lines
// (channel, person, time, library) and a similarity badge. One class serves
// the live lists, the record pages' grids, the notification pop-up and the
// live details; the card kind picks its look, the display mode what it shows.
// The card keeps no record: each fill copies what it shows into its widgets.

#include "common/observer_bridge.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Ui {
class FaceSnapInfoWdt;
}

// The settings a card's fill shows by: how temperature and masks read, and
// which lines each kind of card shows. A page reads them once for all its
// cards; Read() is safe on any thread.
struct FaceCardSettings
{
    CPreventionParam prevention;
    CAttributeParam attributes;
    static FaceCardSettings Read();
};

class FaceSnapInfoWdt : public QWidget
{
    Q_OBJECT

public:
    // The second argument is not used; it keeps the signature owners call.
    explicit FaceSnapInfoWdt(QWidget* parent = nullptr, int unused = 0);
    ~FaceSnapInfoWdt() override;

    void SetStyleKind(int kind);
    int StyleKind() const { return m_nKind; }

    // mode: 0 live lists, 1 pass-through records page, 2 alarm records (match),
    // 3 alarm records (not match), 4 notification pop-up.
    void SetSnapInfo(const CFaceRecordLogInfo& record, int mode);
    // The same with the settings the page keeps (a live page fills a card a
    // capture and reads them only when they were written).
    void SetSnapInfo(const CFaceRecordLogInfo& record, int mode, const FaceCardSettings& settings);
    // The same fill with the record's pictures decoded already, off the GUI
    // thread, at PictureSize(mode): face the captured face, library the
    // person's library face (match alarms only), and the settings read once
    // for the page. A null image stands for a picture that did not decode.
    void SetSnapInfo(const CFaceRecordLogInfo& record, int mode, const QImage& face,
                     const QImage& library, const FaceCardSettings& settings);
    // The size a card of mode shows its pictures at before any growth.
    static QSize PictureSize(int mode);
    // Decodes JPEG bytes and scales them to size the way the card does; safe
    // on any thread. Null when the bytes are not a picture.
    static QImage DecodePicture(const QByteArray& bytes, QSize size);
    void SetDetailInfo(const CFaceRecordLogInfo& record);

    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetTemperatureUnit(bool celsius);

    int GetHiddenLineCount() const { return m_nHiddenRows; }
    void CompactLines(int hiddenRows, int mode);

    QLabel* Badge() const { return m_pBadge; }
    // Line 1 to 4: line 1 and 2 in the left column, 3 and 4 in the right.
    QPushButton* LineIcon(int line) const;
    QLabel* LineLabel(int line) const;
    // The unknown-person picture chosen by the last fill.
    QString UnknownPicture() const { return m_strUnknownPic; }
    // Shares the row under a small card's face between the mask and the
    // temperature by what their texts need; again at each new font.
    void ShareMarkRow();

signals:
    void sigBtnAddFaceToLibClick(CPicFile& picture);

public slots:
    void OnReportEvent(const ServiceEvent& event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Place { Live, RecordPage };

    void ResetLines();
    void ChooseUnknownPicture();
    QPixmap UnknownPixmap(QSize size) const;
    void FillCapturedColumn(const CFaceRecordLogInfo& record, int mode, bool notMatchTag);
    void FillMarks(const CFaceRecordLogInfo& record, Place place);
    void FillLibraryColumn(const CFaceRecordLogInfo& record, int mode, bool popup);
    // A library picture at the small size with its "Lib" tag.
    QPixmap TaggedLibPixmap(const QPixmap& picture) const;
    void GrowForMatchPage();
    QPixmap CapturedPixmap(const CFaceRecordLogInfo& record) const;
    QPixmap LibraryPixmap(const CFaceRecordLogInfo& record) const;
    void LayoutSnapshotGroup(const CFaceRecordLogInfo& record, Place place, bool notMatchGroup);
    void LayoutMatchGroup(const CFaceRecordLogInfo& record, Place place);
    void LayoutNotMatchGroup(const CFaceRecordLogInfo& record);
    void HideMarksFor(bool temperature, bool mask, bool withBlank);
    void SetNameLine(int line, const CFaceRecordLogInfo& record);
    void LayoutFixedLines(const CFaceRecordLogInfo& record);
    void FillPopup(const CFaceRecordLogInfo& record);
    void SetLine(int line, const char* iconName, const QString& text, int elideMargin = -1);
    void HideLine(int line);
    // The two-column block holds its lines in two rows, 1 beside 3 and 2
    // beside 4; hides (and counts) the rows after the first `used`.
    void HideRowsFrom(int used);
    void FillSnapInfo(const CFaceRecordLogInfo& record, int mode);
    void FillDetailInfo(const CFaceRecordLogInfo& record);
    // The frame's sheet holds its normal, hover and selected looks; it is set
    // again only when the kind or the skin changes it.
    void ApplyKindFrame();
    // "normal", "hover" or "selected": a change of the frame's property,
    // polished only when it differs from the one shown.
    void SetFrameState(const QString& state);
    void SetPane(const QString& value);
    // The settings of the fill under way.
    const FaceCardSettings& Settings() const;
    QString LineText(const CFaceRecordLogInfo& record, int attribute, Place place) const;

    Ui::FaceSnapInfoWdt* ui;
    QLabel* m_pBadge = nullptr;
    QPoint m_badgePos;
    QString m_strUnknownPic;
    int m_nHiddenRows = 0;
    bool m_bSelected = false;
    int m_nKind = 9;
    QString m_strPane;
    const FaceCardSettings* m_pSettings = nullptr;
    // The pictures of the fill under way, when decoded by the caller.
    bool m_bPreDecoded = false;
    QImage m_preFace;
    QImage m_preLibrary;
    // A card of the match page grows once: a refill keeps its size.
    bool m_bGrownForMatch = false;
    // The size the form gives a new card: a match page's card grows from it,
    // whatever size a grid gave the card while it showed a snapshot.
    QSize m_formSize;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &FaceSnapInfoWdt::OnReportEvent};
};
