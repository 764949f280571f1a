// Texts that the White skin left unreadable, read off the screen: the door
// pass card's mask and temperature on a selected card, the behaviour page's
// search bar, and the OK and Cancel of the Add Preset dialog opened from the
// PTZ panel. Each text must stand out from its ground as body text does
// (a contrast ratio of 4.5 or more), in both skins; the main button's white
// on the skin's accent, the look of every main button, as a control's
// label does (3 or more).

#include "access/access_live_form.h"
#include "behavior/behavior_form.h"
#include "library_events.h"
#include "ptz/live_add_preset.h"
#include "ptz/video_ptz.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "widgets/scope_select_wgt.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// What a row shows: the window it opened and the widget whose text is read.
struct Shown
{
    std::shared_ptr<QWidget> window;
    QWidget* text = nullptr;
};
using ShowText = std::function<Shown()>;

double luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with its ground as the window draws it: the ground
// is the colour of most of the widget's pixels, the text's the pixel that
// differs most from it.
double textContrast(QWidget* window, QWidget* text, QString* seen)
{
    const QRect area(text->mapTo(window, QPoint(0, 0)), text->size());
    const QImage shot = window->grab(area).toImage();
    const QRect inside = shot.rect().adjusted(2, 2, -2, -2);
    const QColor ground = HalvernTest::groundOf(shot, inside);
    double best = 1.0;
    QColor ink = ground;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double c = contrast(shot.pixelColor(x, y), ground);
            if (c > best) {
                best = c;
                ink = shot.pixelColor(x, y);
            }
        }
    *seen = QStringLiteral("%1 on %2: %3").arg(ink.name(), ground.name()).arg(best, 0, 'f', 2);
    return best;
}

QWidget* named(QWidget* root, const char* name)
{
    return root->findChild<QWidget*>(QLatin1String(name));
}

// A pass through the door of a person without a mask, as the access page's
// card list shows it, the card selected.
Shown passCard(const char* label)
{
    auto page = std::make_shared<AccessLiveForm>();
    page->resize(1280, 760);
    CFaceRecordLogInfo pass;
    pass.id = 1;
    pass.time = 1798500000;
    pass.temperature = 36.7f;
    pass.mask = 1;
    pass.match = 2;
    pass.flags = 1;
    page->AddPassCard(pass);
    page->PassList()->setCurrentRow(0);
    page->PassList()->item(0)->setSelected(true);
    QWidget* card = page->PassList()->itemWidget(page->PassList()->item(0));
    return {page, named(card, label)};
}

Shown behaviourBar(const std::function<QWidget*(BehaviorForm*)>& pick)
{
    auto page = std::make_shared<BehaviorForm>();
    page->resize(1280, 760);
    return {page, pick(page.get())};
}

// The Add Preset dialog as the PTZ panel opens it: a child of the panel.
Shown addPreset(const char* button)
{
    auto panel = std::make_shared<VideoPtz>();
    auto* dlg = new LiveAddPreset(panel.get());
    dlg->show();
    return {std::shared_ptr<QWidget>(panel, dlg), named(dlg, button)};
}

} // namespace

Q_DECLARE_METATYPE(ShowText)

class WhiteSkinContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::useSkinFontSize();
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        CServiceManager::DelInstance();
    }

    void textStandsOut_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<ShowText>("show");
        QTest::addColumn<double>("least");
        const QList<QPair<const char*, ShowText>> texts{
            {"pass card mask", [] { return passCard("label_Mask"); }},
            {"pass card temperature", [] { return passCard("label_Temperature"); }},
            {"behaviour search time label",
             [] {
                 return behaviourBar([](BehaviorForm* page) -> QWidget* {
                     for (QLabel* l : page->findChildren<QLabel*>())
                         if (l->text() == QLatin1String("Search Time"))
                             return l;
                     return nullptr;
                 });
             }},
            {"behaviour search time range",
             [] {
                 return behaviourBar([](BehaviorForm* page) -> QWidget* {
                     return page->RangeSelector()->findChild<QDateTimeEdit*>();
                 });
             }},
            {"behaviour search time separator",
             [] {
                 return behaviourBar([](BehaviorForm* page) {
                     return named(page->RangeSelector(), "ScopeWgtLblInSelectWgt");
                 });
             }},
            {"add preset OK", [] { return addPreset("oOkBtn"); }},
            {"add preset Cancel", [] { return addPreset("oCancelBtn"); }},
        };
        for (const char* sheet : {"style_white.qss", "style_black.qss"})
            for (const auto& t : texts)
                QTest::addRow("%s, %s",
                              sheet == QLatin1String("style_white.qss") ? "White" : "Black",
                              t.first)
                    << QString::fromLatin1(sheet) << t.second
                    << (QByteArray(t.first) == "add preset OK" ? 3.0 : 4.5);
    }
    void textStandsOut()
    {
        QFETCH(QString, sheet);
        QFETCH(ShowText, show);
        QFETCH(double, least);
        const QString skin = HalvernTest::skinSheet(sheet);
        QVERIFY(!skin.isEmpty());
        qApp->setStyleSheet(skin);
        const Shown shown = show();
        QVERIFY(shown.text);
        QWidget* window = shown.text->window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        HalvernTest::deliverLibraryEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(shown.text->isVisible() && !shown.text->size().isEmpty());
        QString seen;
        const double ratio = textContrast(window, shown.text, &seen);
        QVERIFY2(ratio >= least, qPrintable(seen));
    }
};

HALVERN_TEST_MAIN(WhiteSkinContrastTest)
#include "tst_white_skin_contrast.moc"
