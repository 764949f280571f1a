#include "face/face_snap_info_wdt.h"

#include "ui_face_snap_info_wdt.h"

#include "face/face_record_text.h"
#include "imports/custom_label.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "widgets/form_parts.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

const tagEventGroup kSkinGroup = static_cast<tagEventGroup>(36);
const int kRowHeight = 17;

const int kFrameNormal = 562;
const int kFrameHover = 563;
const int kFrameSelected = 564;
const int kFrameDetail = 607;
const int kUnknownCommon = 599;
const int kUnknownSkin = 600;
const int kBadgeStyle = 606;
const int kLibTag = 608;
const int kNotMatchTag = 609;

const char* const kIconChannel = "FaceSnapInfoWdtChanel";
const char* const kIconTime = "FaceSnapInfoWdtTime";
const char* const kIconName = "FaceSnapInfoWdtName";
const char* const kIconLib = "FaceSnapInfoWdtLib";

const QSize kSmallPic(100, 102);

QString Style(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

bool Selectable(int kind)
{
    return kind >= 1 && kind <= 3;
}

void Repolish(QWidget* w)
{
    // A widget not polished yet takes its looks when it is: a new card set
    // up for its kind is not styled once for each step.
    if (!w->testAttribute(Qt::WA_WState_Polished))
        return;
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// A page refills its cards for every page: a look that did not change is not
// applied again, since each restyle polishes the widget (and a sheet every
// child under it) anew.
void SetSnapSheet(QWidget* w, const QString& sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

void SetSnapPane(QWidget* w, const QString& value)
{
    const QVariant shown = w->property("enPane");
    if (shown.isValid() && shown.toString() == value)
        return;
    w->setProperty("enPane", value);
    Repolish(w);
}

// The rule "selector{...}" for the frame in one state only.
QString SnapStateRule(const QString& rule, const QString& state)
{
    const int brace = rule.indexOf(QLatin1Char('{'));
    if (brace < 0)
        return QString();
    return rule.left(brace) + QStringLiteral("[cardState=\"%1\"]").arg(state) + rule.mid(brace);
}

const char kWholeText[] = "wholeText";
const char kShownText[] = "shownText";
const char kElideMargin[] = "elideMargin";
const char kMarkLabel[] = "markLabel";

// The label's whole text cut at its right end to its width less the margin;
// the whole text becomes the tool-tip when it was cut.
void ElideToWidth(QLabel* label)
{
    const QString text = label->property(kWholeText).toString();
    const int width = label->width() - label->property(kElideMargin).toInt();
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, width));
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setProperty(kShownText, shown);
}

// Elides a label's text again at each new width or font (a new skin) while
// the label still shows what SetElided gave it: a card is filled before its
// list lays it out.
class ElideOnResize : public QObject
{
public:
    explicit ElideOnResize(FaceSnapInfoWdt* card)
        : QObject(card)
        , m_card(card)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange && watched->property(kMarkLabel).toBool())
            m_card->ShareMarkRow();
        if (type == QEvent::Resize || type == QEvent::FontChange) {
            auto* label = qobject_cast<QLabel*>(watched);
            if (label && label->property(kShownText).isValid()
                && label->text() == label->property(kShownText).toString())
                ElideToWidth(label);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FaceSnapInfoWdt* m_card;
};

// The whole text a label shows: its elided text's whole text, or its text.
QString WholeTextOf(const QLabel* label)
{
    const QVariant shown = label->property(kShownText);
    if (shown.isValid() && label->text() == shown.toString())
        return label->property(kWholeText).toString();
    return label->text();
}

// What a label needs to show a text whole (nothing for no text).
int WidthFor(QLabel* label, const QString& text)
{
    if (text.isEmpty())
        return 0;
    label->ensurePolished();
    return label->fontMetrics().horizontalAdvance(text) + 2;
}

// Sets a text cut at its right end to the label's width less the margin, and
// again whenever the label's width changes.
void SetElided(QLabel* label, const QString& text, int margin)
{
    label->setProperty(kWholeText, text);
    label->setProperty(kElideMargin, margin);
    ElideToWidth(label);
}

// A tag at the picture's top left: a picture with a white word on it.
void PaintTag(QPixmap& pixmap, int pictureId, QSize size, const QString& word)
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    const QPixmap tag(Style(pictureId));
    if (!tag.isNull())
        painter.drawPixmap(0, 0, tag.scaled(size));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(2, 12, word);
}

QPixmap ScaledOrEmpty(const QPixmap& pixmap, QSize size)
{
    if (pixmap.isNull())
        return QPixmap();
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

using namespace FaceRecordText;

FaceSnapInfoWdt::FaceSnapInfoWdt(QWidget* parent, int)
    : QWidget(parent)
    , ui(new Ui::FaceSnapInfoWdt)
{
    ui->setupUi(this);
    m_formSize = size();
    ui->snapLabel->SetSourceType(9);

    m_pBadge = new QLabel(this);
    m_pBadge->setStyleSheet(Style(kBadgeStyle));
    m_pBadge->setAlignment(Qt::AlignCenter);
    m_pBadge->hide();

    const char* const iconNames[] = {kIconChannel, kIconTime, kIconName, kIconLib};
    auto* elide = new ElideOnResize(this);
    for (int line = 1; line <= 4; ++line) {
        LineLabel(line)->setObjectName(QStringLiteral("CommonPropertyLabelColor"));
        LineIcon(line)->setObjectName(QLatin1String(iconNames[line - 1]));
        LineLabel(line)->installEventFilter(elide);
    }
    for (QLabel* mark : {ui->label_Mask, ui->label_Temperature, ui->label_C, ui->label_F}) {
        mark->setProperty(kMarkLabel, true);
        mark->installEventFilter(elide);
    }
    SetPane(QStringLiteral("card"));
    ui->picFrame->setProperty("cardState", QStringLiteral("normal"));

    connect(ui->snapLabel,
            static_cast<void (CustomLabel::*)(CPicFile&)>(&CustomLabel::sigBtnAddFaceToLibClick),
            this, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick);
    m_events.Attach({kSkinGroup});
}

FaceSnapInfoWdt::~FaceSnapInfoWdt()
{
    m_events.Detach();
    delete ui;
    delete m_pBadge;
}

QPushButton* FaceSnapInfoWdt::LineIcon(int line) const
{
    switch (line) {
    case 1: return ui->btn1_1;
    case 2: return ui->btn2_1;
    case 3: return ui->btn1_2;
    default: return ui->btn2_2;
    }
}

QLabel* FaceSnapInfoWdt::LineLabel(int line) const
{
    switch (line) {
    case 1: return ui->Label1_1;
    case 2: return ui->Label2_1;
    case 3: return ui->Label1_2;
    default: return ui->Label2_2;
    }
}

void FaceSnapInfoWdt::SetPane(const QString& value)
{
    m_strPane = value;
    for (int line = 1; line <= 4; ++line) {
        SetSnapPane(LineIcon(line), value);
        SetSnapPane(LineLabel(line), value);
    }
}

void FaceSnapInfoWdt::SetStyleKind(int kind)
{
    if (kind < 1 || kind > 10)
        return;
    m_nKind = kind;
    if (kind <= 6) {
        SetPane(QStringLiteral("detail"));
    } else if (kind <= 9) {
        SetPane(QStringLiteral("card"));
    } else {
        CCustomMainColor skin;
        CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &skin);
        if (skin.skinName == "White")
            SetPane(QStringLiteral("detail"));
        else if (skin.skinName == "Black")
            SetPane(QStringLiteral("card"));
    }
    ApplyKindFrame();
}

void FaceSnapInfoWdt::ApplyKindFrame()
{
    if (Selectable(m_nKind)) {
        SetSnapSheet(ui->picFrame,
                     Style(kFrameNormal)
                         + SnapStateRule(Style(kFrameHover), QStringLiteral("hover"))
                         + SnapStateRule(Style(kFrameSelected), QStringLiteral("selected")));
    } else if (m_nKind == 6) {
        SetSnapSheet(ui->picFrame, Style(kFrameDetail));
    }
}

void FaceSnapInfoWdt::SetFrameState(const QString& state)
{
    if (ui->picFrame->property("cardState").toString() == state)
        return;
    ui->picFrame->setProperty("cardState", state);
    Repolish(ui->picFrame);
}

void FaceSnapInfoWdt::SetSelected(bool selected)
{
    m_bSelected = selected;
    if (Selectable(m_nKind))
        SetFrameState(selected ? QStringLiteral("selected") : QStringLiteral("normal"));
}

void FaceSnapInfoWdt::enterEvent(QEvent* event)
{
    if (Selectable(m_nKind))
        SetFrameState(QStringLiteral("hover"));
    QWidget::enterEvent(event);
}

void FaceSnapInfoWdt::leaveEvent(QEvent* event)
{
    SetSelected(m_bSelected);
    QWidget::leaveEvent(event);
}

void FaceSnapInfoWdt::OnReportEvent(const ServiceEvent&)
{
    // The skin's colours are in the frame's sheet.
    ApplyKindFrame();
    SetSelected(m_bSelected);
}

FaceCardSettings FaceCardSettings::Read()
{
    FaceCardSettings s;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::PREVENTION, &s.prevention);
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ATTRIBUTE, &s.attributes);
    return s;
}

const FaceCardSettings& FaceSnapInfoWdt::Settings() const
{
    static const FaceCardSettings kDefaults;
    return m_pSettings ? *m_pSettings : kDefaults;
}

void FaceSnapInfoWdt::ChooseUnknownPicture()
{
    const bool common = m_nKind >= 7 && m_nKind <= 9;
    m_strUnknownPic = Style(common ? kUnknownCommon : kUnknownSkin);
}

QPixmap FaceSnapInfoWdt::UnknownPixmap(QSize size) const
{
    return ScaledOrEmpty(QPixmap(m_strUnknownPic), size);
}

void FaceSnapInfoWdt::ResetLines()
{
    m_nHiddenRows = 0;
    for (int line = 1; line <= 4; ++line) {
        LineIcon(line)->show();
        LineLabel(line)->show();
        LineLabel(line)->clear();
        LineLabel(line)->setToolTip(QString());
    }
    ui->frame_Mask->show();
    ui->frame_Temperature->show();
    ui->label_blank->show();
    // A name line marked as a stranger's by an earlier fill takes the card's look again.
    SetPane(m_strPane);
    FormParts::LayOutNow(this);
}

void FaceSnapInfoWdt::HideLine(int line)
{
    LineIcon(line)->hide();
    LineLabel(line)->hide();
}

void FaceSnapInfoWdt::HideRowsFrom(int used)
{
    for (int row = 2; row > used; --row) {
        HideLine(row);
        HideLine(row + 2);
        ++m_nHiddenRows;
    }
}

void FaceSnapInfoWdt::SetLine(int line, const char* iconName, const QString& text, int elideMargin)
{
    QPushButton* icon = LineIcon(line);
    QLabel* label = LineLabel(line);
    if (icon->objectName() != QLatin1String(iconName)) {
        icon->setObjectName(QLatin1String(iconName));
        Repolish(icon);
    }
    icon->show();
    label->show();
    // Every line fits the card's fixed width: a longer name or time is
    // elided with the whole text in the tool tip, never cut off.
    FormParts::LayOutNow(this);
    SetElided(label, text, qMax(0, elideMargin));
}

void FaceSnapInfoWdt::FillMarks(const CFaceRecordLogInfo& record, Place place)
{
    const CPreventionParam& prevention = Settings().prevention;
    const bool recordPage = place == Place::RecordPage;
    FormParts::LayOutNow(this);

    // The marks are coloured words without a frame: each has its label's
    // whole width.
    const Temperature t = TemperatureOf(record.temperature, prevention, recordPage);
    if (record.temperature == 0.0f) {
        SetElided(ui->label_Temperature, t.text, 0);
    } else {
        ui->label_Temperature->setText(t.text);
        ui->label_Temperature->setToolTip(QString());
    }
    ui->label_C->setVisible(t.celsiusSign);
    ui->label_F->setVisible(t.fahrenheitSign);
    const QString colour = Style(t.colourStyle);
    for (QLabel* l : {ui->label_Temperature, ui->label_C, ui->label_F})
        SetSnapSheet(l, colour);

    const Mask m = MaskOf(record.mask, prevention, recordPage);
    ui->label_Mask->setProperty(kWholeText, m.text);
    ShareMarkRow();
    SetElided(ui->label_Mask, m.text, 0);
    SetSnapSheet(ui->label_Mask, Style(m.colourStyle));
}

void FaceSnapInfoWdt::ShareMarkRow()
{
    // The large cards' marks have fixed widths of their own.
    if (ui->snapLabel->width() != kSmallPic.width())
        return;
    // Halves of the row cut "No mask" to "No m…" beside a temperature that
    // needs half of its half: each mark takes what its text needs and half of
    // what is left, neither more than the form's 60 pixels.
    constexpr int kMost = 60;
    const int row = kSmallPic.width();
    const int mask = WidthFor(ui->label_Mask, ui->label_Mask->property(kWholeText).toString());
    int temperature = WidthFor(ui->label_Temperature, WholeTextOf(ui->label_Temperature));
    for (QLabel* sign : {ui->label_C, ui->label_F})
        if (!sign->isHidden())
            temperature += WidthFor(sign, sign->text());
    int maskWidth = row / 2;
    if (mask + temperature <= row)
        maskWidth = mask + (row - mask - temperature) / 2;
    else if (mask + temperature > 0)
        maskWidth = row * mask / (mask + temperature);
    maskWidth = qBound(row - kMost, maskWidth, kMost);
    ui->frame_Mask->setFixedWidth(maskWidth);
    ui->frame_Temperature->setFixedWidth(row - maskWidth);
}

void FaceSnapInfoWdt::FillCapturedColumn(const CFaceRecordLogInfo& record, int mode,
                                         bool notMatchTag)
{
    const QPixmap face = CapturedPixmap(record);
    ui->snapLabel->clear();
    ui->snapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (mode == 1 || mode == 3) {
        setFixedSize(190, 230);
        ui->frameLeft->setFixedSize(140, 216);
        ui->snapLabel->setFixedSize(140, 140);
        for (QWidget* w :
             {static_cast<QWidget*>(ui->frame_Mask), static_cast<QWidget*>(ui->label_Mask),
              static_cast<QWidget*>(ui->frame_Temperature),
              static_cast<QWidget*>(ui->label_Temperature)})
            w->setFixedWidth(69);
        ui->picFrame->setFixedSize(180, 220);
        ui->snapLabel->setPixmap(ScaledOrEmpty(face, QSize(140, 140)));
        ui->snapLabel->SetPicSize(140, 140);
    } else {
        QPixmap shown = ScaledOrEmpty(face, kSmallPic);
        if (shown.height() <= 0 || ui->snapLabel->width() <= 0)
            shown = UnknownPixmap(kSmallPic);
        if (notMatchTag)
            PaintTag(shown, kNotMatchTag, QSize(54, 17), tr("Not Match"));
        ui->snapLabel->setPixmap(shown);
        ui->snapLabel->SetPicSize(kSmallPic.width(), kSmallPic.height());
    }

    FillMarks(record, (mode == 1 || mode == 2 || mode == 3) ? Place::RecordPage : Place::Live);
    ui->snapLabel->SetPicFile(record.snapshot);
    ui->snapLabel->SetAccessMode(false);
    ui->frameLeft->show();
    ui->frameRight->hide();
}

void FaceSnapInfoWdt::FillLibraryColumn(const CFaceRecordLogInfo& record, int mode, bool popup)
{
    if (mode == 2 || record.kind == kMatchAlarm) {
        const QPixmap lib = LibraryPixmap(record);
        ui->picLabel->setPixmap(TaggedLibPixmap(lib.isNull() ? QPixmap(m_strUnknownPic) : lib));
        m_pBadge->setText(SimilarityText(record.similarity));
        m_pBadge->setAlignment(Qt::AlignCenter);
        m_pBadge->move(m_badgePos);
        m_pBadge->raise();
    } else if (record.kind == kNotMatchAlarm || record.kind == kNotMatchNoName) {
        ui->picLabel->setPixmap(UnknownPixmap(kSmallPic));
    } else if (record.kind == kAccessPass) {
        QPixmap lib;
        lib.loadFromData(record.person.picture.bytes);
        ui->picLabel->setPixmap(
            lib.isNull() ? ScaledOrEmpty(
                QPixmap(QStringLiteral(":/piccommon/face/face_unknown_snap.png")), kSmallPic)
                         : TaggedLibPixmap(lib));
    }
    ui->frameLeft->show();
    ui->frameRight->show();
    const bool line3 = !(popup && record.snapFlag);
    LineIcon(3)->setVisible(line3);
    LineLabel(3)->setVisible(line3);
}

QPixmap FaceSnapInfoWdt::TaggedLibPixmap(const QPixmap& picture) const
{
    QPixmap lib = ScaledOrEmpty(picture, kSmallPic);
    PaintTag(lib, kLibTag, QSize(32, 29), tr("Lib"));
    return lib;
}

QPixmap FaceSnapInfoWdt::CapturedPixmap(const CFaceRecordLogInfo& record) const
{
    if (m_bPreDecoded)
        return QPixmap::fromImage(m_preFace);
    QPixmap face;
    face.loadFromData(record.snapshot.bytes);
    return face;
}

QPixmap FaceSnapInfoWdt::LibraryPixmap(const CFaceRecordLogInfo& record) const
{
    if (m_bPreDecoded)
        return QPixmap::fromImage(m_preLibrary);
    QPixmap lib;
    lib.loadFromData(record.person.picture.bytes);
    return lib;
}

QSize FaceSnapInfoWdt::PictureSize(int mode)
{
    return (mode == 1 || mode == 3) ? QSize(140, 140) : kSmallPic;
}

QImage FaceSnapInfoWdt::DecodePicture(const QByteArray& bytes, QSize size)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes) || image.isNull())
        return QImage();
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FaceSnapInfoWdt::GrowForMatchPage()
{
    // A card filled again keeps the grown size, also after CompactLines
    // shortened it for an earlier fill.
    setFixedSize(m_formSize + QSize(50, 20));
    ui->frameLeft->setFixedSize(122, 200);
    ui->frameRight->setFixedSize(122, 200);
    for (QLabel* label : {static_cast<QLabel*>(ui->snapLabel), ui->picLabel}) {
        if (!m_bGrownForMatch)
            label->setFixedSize(label->size() + QSize(20, 20));
        const QPixmap pic = label->pixmap(Qt::ReturnByValue);
        if (!pic.isNull())
            label->setPixmap(pic.scaled(pic.size() + QSize(20, 20), Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation));
    }
    ui->picFrame->setFixedSize(272, 210);
    m_bGrownForMatch = true;
}

QString FaceSnapInfoWdt::LineText(const CFaceRecordLogInfo& record, int attribute,
                                  Place place) const
{
    switch (static_cast<Attribute>(attribute)) {
    case Attribute::Channel: return QString::fromStdString(record.chnName);
    case Attribute::Person: return NameOf(record).text;
    case Attribute::Time: return TimeOf(record, place == Place::RecordPage);
    case Attribute::Library: return QString();
    }
    return QString();
}

void FaceSnapInfoWdt::HideMarksFor(bool temperature, bool mask, bool withBlank)
{
    if (!temperature && !mask) {
        ui->frame_Mask->hide();
        ui->frame_Temperature->hide();
        if (withBlank)
            ui->label_blank->hide();
        ++m_nHiddenRows;
        return;
    }
    if (!temperature) {
        ui->label_Temperature->clear();
        ui->label_Temperature->setToolTip(QString());
        ui->label_C->hide();
        ui->label_F->hide();
    }
    if (!mask) {
        ui->label_Mask->clear();
        ui->label_Mask->setToolTip(QString());
        ui->label_Mask->setProperty(kWholeText, QString());
    }
    // The mark that stays takes the room the other left.
    ShareMarkRow();
}

void FaceSnapInfoWdt::LayoutSnapshotGroup(const CFaceRecordLogInfo& record, Place place,
                                          bool notMatchGroup)
{
    m_nHiddenRows = 0;
    const Shown shown = ShownOf(notMatchGroup ? Group::NotMatch : Group::Snapshot,
                                Settings().attributes);
    for (int i = 0; i < shown.lines.size(); ++i) {
        const Attribute a = shown.lines.at(i);
        const bool channel = a == Attribute::Channel;
        SetLine(i + 1, channel ? kIconChannel : kIconTime, LineText(record, int(a), place),
                channel ? 0 : -1);
    }
    if (shown.lines.size() < 2) {
        HideLine(2);
        ++m_nHiddenRows;
    }
    if (shown.lines.isEmpty()) {
        HideLine(1);
        ++m_nHiddenRows;
    }
    HideMarksFor(shown.temperature, shown.mask, false);
}

void FaceSnapInfoWdt::LayoutMatchGroup(const CFaceRecordLogInfo& record, Place place)
{
    m_nHiddenRows = 0;
    const Shown shown = ShownOf(Group::Match, Settings().attributes);
    // Row by row across the columns.
    const int order[] = {1, 3, 2, 4};
    for (int i = 0; i < shown.lines.size(); ++i) {
        const Attribute a = shown.lines.at(i);
        const int line = order[i];
        switch (a) {
        case Attribute::Channel:
            SetLine(line, kIconChannel, LineText(record, int(a), place), 0);
            break;
        case Attribute::Person: SetLine(line, kIconName, LineText(record, int(a), place)); break;
        case Attribute::Time:
            SetLine(line, kIconTime, LineText(record, int(a), place),
                    place == Place::RecordPage ? 19 : -1);
            break;
        case Attribute::Library:
            // Its place is kept; a match alarm names no library.
            SetLine(line, kIconLib, QString());
            LineIcon(line)->hide();
            break;
        }
    }
    const int count = shown.lines.size();
    HideRowsFrom((count + 1) / 2);
    // The place beside the last line of an odd count stays, empty.
    if (count % 2 == 1) {
        LineIcon(order[count])->hide();
        LineLabel(order[count])->clear();
    }
    HideMarksFor(shown.temperature, shown.mask, true);
    m_pBadge->setVisible(shown.similarity);
}

void FaceSnapInfoWdt::SetNameLine(int line, const CFaceRecordLogInfo& record)
{
    const Name name = NameOf(record);
    if (!name.shown) {
        LineIcon(line)->hide();
        LineLabel(line)->clear();
        return;
    }
    SetLine(line, kIconName, name.text, name.stranger ? 10 : -1);
    if (name.stranger)
        SetSnapPane(LineLabel(line), QStringLiteral("stranger"));
}

void FaceSnapInfoWdt::LayoutNotMatchGroup(const CFaceRecordLogInfo& record)
{
    m_nHiddenRows = 0;
    const Shown shown = ShownOf(Group::NotMatch, Settings().attributes);
    for (int i = 0; i < shown.lines.size(); ++i) {
        const Attribute a = shown.lines.at(i);
        const bool channel = a == Attribute::Channel;
        SetLine(i + 1, channel ? kIconChannel : kIconTime, LineText(record, int(a), Place::Live),
                channel ? 0 : -1);
    }
    if (!shown.lines.isEmpty())
        SetNameLine(3, record);
    // The lines fill the first column, the name heads the second.
    HideRowsFrom(qMin(int(shown.lines.size()), 2));
    if (shown.lines.size() >= 2)
        LineIcon(4)->hide();
    HideMarksFor(shown.temperature, shown.mask, true);
}

void FaceSnapInfoWdt::LayoutFixedLines(const CFaceRecordLogInfo& record)
{
    const int kind = record.kind;
    const bool known = kind == kMatchAlarm || kind == kNotMatchAlarm || kind == kNotMatchNoName
                       || kind == kAccessPass;
    if (!record.snapFlag && !known)
        return;
    SetLine(1, kIconChannel, LineText(record, int(Attribute::Channel), Place::Live), 0);
    SetLine(2, kIconTime, LineText(record, int(Attribute::Time), Place::Live));
    if (record.snapFlag) {
        if (kind == kMatchAlarm) {
            LineIcon(4)->hide();
        } else if (kind == kNotMatchAlarm || kind == kNotMatchNoName) {
            LineIcon(4)->hide();
            LineLabel(4)->clear();
        }
        return;
    }
    SetNameLine(3, record);
    const Library library = LibraryOf(record);
    SetLine(4, kIconLib, library.text);
    LineIcon(4)->setVisible(library.iconShown);
}

void FaceSnapInfoWdt::FillPopup(const CFaceRecordLogInfo& record)
{
    ResetLines();
    ui->snapLabel->SetSourceType(10);
    if (record.kind == kMatchAlarm) {
        m_pBadge->show();
        m_badgePos = QPoint(108, 45);
        FillCapturedColumn(record, 4, false);
    } else if (record.kind == kAccessPass) {
        m_pBadge->hide();
        FillCapturedColumn(record, 4, record.match != 1);
    } else {
        m_pBadge->hide();
        FillCapturedColumn(record, 4, record.kind == kNotMatchAlarm);
    }
    FillLibraryColumn(record, 4, true);
    LayoutFixedLines(record);
}

void FaceSnapInfoWdt::SetSnapInfo(const CFaceRecordLogInfo& record, int mode)
{
    SetSnapInfo(record, mode, FaceCardSettings::Read());
}

void FaceSnapInfoWdt::SetSnapInfo(const CFaceRecordLogInfo& record, int mode,
                                  const FaceCardSettings& settings)
{
    m_pSettings = &settings;
    FillSnapInfo(record, mode);
    m_pSettings = nullptr;
}

void FaceSnapInfoWdt::FillSnapInfo(const CFaceRecordLogInfo& record, int mode)
{
    m_badgePos = mode == 2 ? QPoint(118, 55) : QPoint(111, 50);
    ChooseUnknownPicture();
    if (mode == 4) {
        FillPopup(record);
        return;
    }
    const Place place = (mode >= 1 && mode <= 3) ? Place::RecordPage : Place::Live;
    if (record.snapFlag || mode == 1 || mode == 3) {
        ResetLines();
        ui->snapLabel->SetSourceType(record.snapFlag ? 9 : (mode == 3 ? 2 : 3));
        m_pBadge->hide();
        FillCapturedColumn(record, mode, false);
        LayoutSnapshotGroup(record, place, mode == 3);
        return;
    }
    if (mode == 2 || record.kind == kMatchAlarm) {
        ResetLines();
        ui->snapLabel->SetSourceType(record.kind == kMatchAlarm ? 7 : 1);
        m_pBadge->show();
        FillCapturedColumn(record, mode, false);
        FillLibraryColumn(record, mode, false);
        if (mode == 2)
            GrowForMatchPage();
        LayoutMatchGroup(record, place);
    } else if (record.kind == kNotMatchAlarm || record.kind == kNotMatchNoName) {
        ResetLines();
        ui->snapLabel->SetSourceType(8);
        m_pBadge->hide();
        FillCapturedColumn(record, mode, record.kind == kNotMatchAlarm);
        FillLibraryColumn(record, mode, false);
        LayoutNotMatchGroup(record);
    }
}

void FaceSnapInfoWdt::SetSnapInfo(const CFaceRecordLogInfo& record, int mode, const QImage& face,
                                  const QImage& library, const FaceCardSettings& settings)
{
    m_bPreDecoded = true;
    m_preFace = face;
    m_preLibrary = library;
    m_pSettings = &settings;
    FillSnapInfo(record, mode);
    m_pSettings = nullptr;
    m_bPreDecoded = false;
    m_preFace = QImage();
    m_preLibrary = QImage();
}

void FaceSnapInfoWdt::SetDetailInfo(const CFaceRecordLogInfo& record)
{
    const FaceCardSettings settings = FaceCardSettings::Read();
    m_pSettings = &settings;
    FillDetailInfo(record);
    m_pSettings = nullptr;
}

void FaceSnapInfoWdt::FillDetailInfo(const CFaceRecordLogInfo& record)
{
    m_badgePos = QPoint(98, 45);
    ChooseUnknownPicture();
    if (record.snapFlag) {
        ResetLines();
        ui->snapLabel->SetSourceType(6);
        m_pBadge->hide();
        FillCapturedColumn(record, 6, false);
        LayoutFixedLines(record);
    }
    if (record.kind == kMatchAlarm) {
        ResetLines();
        ui->horizontalLayout->setSpacing(10);
        ui->snapLabel->SetSourceType(4);
        m_pBadge->show();
        FillCapturedColumn(record, 6, false);
        FillLibraryColumn(record, 6, false);
        LayoutFixedLines(record);
    } else if (record.kind == kNotMatchAlarm
               || (record.kind == kNotMatchNoName && !record.snapFlag)) {
        ResetLines();
        ui->horizontalLayout->setSpacing(10);
        ui->snapLabel->SetSourceType(5);
        m_pBadge->hide();
        FillCapturedColumn(record, 6, false);
        FillLibraryColumn(record, 6, false);
        LayoutFixedLines(record);
    }
}

void FaceSnapInfoWdt::SetTemperatureUnit(bool celsius)
{
    QString text = ui->label_Temperature->text();
    bool c = !ui->label_C->isHidden();
    bool f = !ui->label_F->isHidden();
    if (!ConvertShown(text, c, f, celsius))
        return;
    ui->label_Temperature->setText(text);
    ui->label_C->setVisible(c);
    ui->label_F->setVisible(f);
}

void FaceSnapInfoWdt::CompactLines(int hiddenRows, int mode)
{
    const int drop = kRowHeight * hiddenRows;
    setFixedSize(width(), height() - drop);
    resize(width(), height());
    ui->frameLeft->setFixedHeight(ui->frameLeft->height() - drop);
    if (mode == 2)
        ui->frameRight->setFixedHeight(ui->frameRight->height() - drop);
    ui->picFrame->setFixedHeight(ui->picFrame->height() - drop);
}

#include "moc_face_snap_info_wdt.cpp"
