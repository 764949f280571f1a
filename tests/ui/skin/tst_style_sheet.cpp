// The style registry: lookups for both skins, colour keys, picture folders,
// rebuilds on a skin switch and the module colours.

#include "test_env.h"

#include "common/module_paths.h"
#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QtTest>

#include <set>

namespace {

// A record with six colour keys and no module colours. The values are bare hex digits because the
// style texts bring their own "#": "#$CustomColor4$" becomes "#123456". CustomColor2 and
// CustomColor3 are equal, so a test that must tell them apart has to change one first.
CCustomMainColor skinRecord(const char* skin)
{
    CCustomMainColor r;
    r.skinName = skin;
    r.colorKeys = {{"CustomColor1", "ABCDEF"}, {"CustomColor2", "1E90FF"},
                   {"CustomColor3", "1E90FF"}, {"CustomColor4", "123456"},
                   {"CustomColor5", "654321"}, {"CustomColor6", "0A0B0C"}};
    r.moduleColors.clear();
    return r;
}

// Ids that neither skin registers.
bool unregistered(int id)
{
    // Together with the ranges and bounds below, this mirrors the table in the registry. An id
    // added there must be taken out here, and the totals in everyTableIdRegistered() changed with
    // it.
    static const std::set<int> singles = {2, 3, 117, 176, 177, 190, 191, 212, 213, 521, 522, 661};
    static const std::pair<int, int> ranges[] = {{5, 11},    {78, 85},   {96, 99},
                                                 {102, 104}, {119, 150}, {159, 165},
                                                 {245, 249}, {434, 454}, {472, 486}};
    // What remains after this line is 0 to 670 and 690 to 695, less the singles.
    if (id < 0 || (id > 670 && id < 690) || id > 695 || singles.count(id))
        return true;
    for (const auto& r : ranges) {
        if (id >= r.first && id <= r.second)
            return true;
    }
    return false;
}

// The 13 ids that only White registers. They are empty in a registry built for Black alone, but
// keep their texts in one that was built for White earlier.
bool whiteOnly(int id)
{
    return (id >= 388 && id <= 399) || id == 559;
}

} // namespace

class StyleSheetTest : public QObject
{
    Q_OBJECT

    // A registry of the test's own, so each case starts from an empty map.
    struct Fresh
    {
        // Deleted with the local variable, so also when a failed QCOMPARE returns from the test
        // early.
        StyleSheet* s = new StyleSheet();
        ~Fresh() { delete s; }
        StyleSheet* operator->() { return s; }
    };

private slots:
    void startInBlackThenSwitchThroughLibrary();
    void unregisteredIds_data();
    void unregisteredIds();
    void everyTableIdRegistered_data();
    void everyTableIdRegistered();
    void colourKeysFilledIn();
    void missingColourKeyStaysLiteral();
    void pictureFolderBySkinName_data();
    void pictureFolderBySkinName();
    void skinSetTexts_data();
    void skinSetTexts();
    void rebuildKeepsIdsOfPreviousSkin();
    void replaceColorKeys();
    void moduleColors_data();
    void moduleColors();
    void moduleColorsUntouchedWithoutKey();
};

// Unlike the other cases, this one uses the shared instance and the real service settings. The
// order matters: Black has to be set before the instance is first fetched, since ids registered by
// White would stay and the empty checks below would fail.
void StyleSheetTest::startInBlackThenSwitchThroughLibrary()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Skin 1 is Black and 0 is White, as the record's name and the picture folders below show.
    int theme = 1;
    QCOMPARE(svc->SetSysConfig(SysConfigId::SKIN, &theme), 0);
    CCustomMainColor black;
    QCOMPARE(svc->GetSysConfig(SysConfigId::MAIN_COLOR, &black), 0);
    QCOMPARE(black.skinName, std::string("Black"));

    StyleSheet* s = StyleSheet::GetInstance();
    QCOMPARE(StyleSheet::GetInstance(), s);
    // Init() has not been called by this test yet, so the instance has to come filled for the
    // current skin.
    QCOMPARE(s->GetStyle(525), QStringLiteral(":/picblack/tree/tree_fold_normal.png"));
    for (int id = 388; id <= 399; ++id)
        QVERIFY2(s->GetStyle(id).isEmpty(), qPrintable(QString::number(id)));
    QVERIFY(s->GetStyle(559).isEmpty());
    // The expected colour is taken from the service's record, so this holds whatever colour the
    // settings carry.
    QCOMPARE(s->GetStyle(520), QStringLiteral("QFrame{background-color:#%1;}")
                                   .arg(QString::fromStdString(black.colorKeys["CustomColor5"])));

    theme = 0;
    QCOMPARE(svc->SetSysConfig(SysConfigId::SKIN, &theme), 0);
    // Changing the setting is followed by Init(), which refills the registry from the new skin's
    // record; the lookups after it rely on that.
    s->Init();
    QCOMPARE(s->GetStyle(525), QStringLiteral(":/picwhite/tree/tree_fold_normal.png"));
    QCOMPARE(s->GetStyle(388), QStringLiteral(":/picwhite/tab/move_down_normal.png"));
    QVERIFY(s->GetColor(87).isValid());

    theme = 1;
    QCOMPARE(svc->SetSysConfig(SysConfigId::SKIN, &theme), 0);
    s->Init();
    QCOMPARE(s->GetStyle(525), QStringLiteral(":/picblack/tree/tree_fold_normal.png"));
    // Still White's picture under Black: a refill overwrites the ids the new skin has and leaves
    // the others alone.
    QCOMPARE(s->GetStyle(388), QStringLiteral(":/picwhite/tab/move_down_normal.png"));
}

void StyleSheetTest::unregisteredIds_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("id");
    for (const char* skin : {"White", "Black"}) {
        // Samples each kind of gap: a negative id, single ids, both ends of the range 434 to 454,
        // the gap after 670 and an id far past the table.
        for (int id : {-1, 2, 434, 454, 521, 661, 671, 100000})
            QTest::addRow("%s %d", skin, id) << QString::fromLatin1(skin) << id;
    }
}

void StyleSheetTest::unregisteredIds()
{
    QFETCH(QString, skin);
    QFETCH(int, id);
    Fresh s;
    s->Build(skinRecord(qPrintable(skin)));
    const QString text = s->GetStyle(id);
    QVERIFY(text.isEmpty());
    // A miss gives an empty string that is not null; isEmpty() alone would accept either.
    QVERIFY(!text.isNull());
    QVERIFY(!s->GetColor(id).isValid());
}

void StyleSheetTest::everyTableIdRegistered_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("White") << QStringLiteral("White");
    QTest::newRow("Black") << QStringLiteral("Black");
}

void StyleSheetTest::everyTableIdRegistered()
{
    QFETCH(QString, skin);
    Fresh s;
    s->Build(skinRecord(qPrintable(skin)));
    int count = 0;
    // Runs past both ends of the table, so ids just outside it are checked as well.
    for (int id = -10; id <= 700; ++id) {
        const bool expected = !unregistered(id) && (skin == "White" || !whiteOnly(id));
        const QString text = s->GetStyle(id);
        // Fails both ways: for a registered id without text and for an unregistered one with text.
        QVERIFY2(text.isEmpty() != expected, qPrintable(QStringLiteral("id %1").arg(id)));
        // Every key has been filled in, and the picture token resolved.
        QVERIFY2(!text.contains(QLatin1String("$CustomColor")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String(":/$pic$/")), qPrintable(text));
        count += expected ? 1 : 0;
    }
    // White: 671 ids from 0 to 670 plus 6 from 690 to 695 make 677; less 12 singles and 102 in the
    // ranges, 563 remain. Black lacks the 13 White-only ids, hence 550.
    QCOMPARE(count, skin == "White" ? 563 : 550);
}

void StyleSheetTest::colourKeysFilledIn()
{
    Fresh s;
    s->Build(skinRecord("Black"));
    // The text supplies the alpha digits B2 and the key only the six digits after them, 1E90FF.
    QCOMPARE(s->GetStyle(424), QStringLiteral("QPushButton{background-color: transparent; "
                                              "color:#ABCDEF;} QFrame{background-color: "
                                              "#B21E90FF;}"));
    // "#AARRGGBB": alpha first.
    const QColor accent = s->GetColor(658);
    QVERIFY(accent.isValid());
    QCOMPARE(accent.alpha(), 0x4D);
    // The mask drops the alpha byte, which was compared on its own above.
    QCOMPARE(accent.rgb() & 0xFFFFFF, 0x1E90FFu);
    QCOMPARE(s->GetColor(660), QColor(0x1E, 0x90, 0xFF));
    // Fully transparent black is a valid colour, and differs from the invalid QColor that a miss
    // returns.
    QCOMPARE(s->GetColor(110), QColor(0, 0, 0, 0));
    // A style text is no colour.
    QVERIFY(!s->GetColor(4).isValid());
}

void StyleSheetTest::missingColourKeyStaysLiteral()
{
    Fresh s;
    CCustomMainColor r = skinRecord("White");
    r.colorKeys.erase("CustomColor4");
    s->Build(r);
    // A key the record lacks is left in the text as written instead of being replaced by nothing.
    // The result cannot be parsed as a colour, so GetColor() returns an invalid one, while other
    // keys are still filled in.
    QCOMPARE(s->GetStyle(471), QStringLiteral("#$CustomColor4$"));
    QVERIFY(!s->GetColor(471).isValid());
    QCOMPARE(s->GetStyle(520), QStringLiteral("QFrame{background-color:#654321;}"));
}

void StyleSheetTest::pictureFolderBySkinName_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("fold");
    QTest::addColumn<bool>("skinSet");
    QTest::newRow("White") << "White"
                           << ":/picwhite/tree/tree_fold_normal.png" << true;
    QTest::newRow("Black") << "Black"
                           << ":/picblack/tree/tree_fold_normal.png" << true;
    // Skin names match by exact case. Any other name gets the common set only, with no fallback to
    // White or Black.
    QTest::newRow("lower case") << "white" << QString() << false;
    QTest::newRow("empty") << "" << QString() << false;
}

void StyleSheetTest::pictureFolderBySkinName()
{
    QFETCH(QString, skin);
    QFETCH(QString, fold);
    QFETCH(bool, skinSet);
    Fresh s;
    s->Build(skinRecord(qPrintable(skin)));
    QCOMPARE(s->GetStyle(525), fold); // only the skin sets register 524 and 525
    // Id 155 also comes from the skin sets alone.
    QCOMPARE(s->GetStyle(155).isEmpty(), !skinSet);
    // The common set is there whatever the skin.
    QCOMPARE(s->GetStyle(22), QStringLiteral(":/piccommon/button/playscreen_hover.png"));
    // Both the common set and the skin sets register 25, and the skin's text must win. White gives
    // ":/picwhite/button/playwall_active.png"; an unknown name leaves the common hover picture.
    QCOMPARE(s->GetStyle(25),
             skinSet ? QStringLiteral(":/pic%1/button/playwall_active.png").arg(skin.toLower())
                     : QStringLiteral(":/piccommon/button/playwall_hover.png"));
}

// Rows where the two skins differ, where one id repeats another's text, or where the text is
// composed from a path or a colour key.
void StyleSheetTest::skinSetTexts_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    const QString w = QStringLiteral(":/picwhite/button/");
    const QString b = QStringLiteral(":/picblack/button/");
    const QString g = QStringLiteral(":/piccommon/button/alarmrecord_goto_");
    QTest::newRow("W hover help = normal") << "White" << 461 << w + "help_normal.png";
    QTest::newRow("W hover theme = normal") << "White" << 465 << w + "style_change_normal.png";
    QTest::newRow("B hover help") << "Black" << 461 << b + "help_hover.png";
    QTest::newRow("B hover theme") << "Black" << 465 << b + "style_change_hover.png";
    // Both skins share these two pictures with the roles exchanged: White's 508 is Black's 510,
    // and White's 510 is Black's 508.
    QTest::newRow("W goto normal") << "White" << 508 << g + "disabled.png";
    QTest::newRow("W goto disabled") << "White" << 510 << g + "normal.png";
    QTest::newRow("B goto normal") << "Black" << 508 << g + "normal.png";
    QTest::newRow("B goto disabled") << "Black" << 510 << g + "disabled.png";
    QTest::newRow("W export skin wins") << "White" << 488 << w + "export_active.png";
    QTest::newRow("B delete") << "Black" << 312 << b + "delete_normal.png";
    QTest::newRow("W delete") << "White" << 312 << w + "del_normal.png";
    QTest::newRow("B 184 = 180") << "Black" << 184 << ":/piccommon/tree_node/dev_dc_normal.png";
    QTest::newRow("W 265 = 278") << "White" << 265 << ":/piccommon/custom_view/custom_view.png";
    // Run-time pictures are files of the module folder, named absolutely.
    const QString svg = ModulePaths::File(QStringLiteral("res/custom_pic/svg/"));
    // The folder is known only at run time, so the expected text is built with the same
    // ModulePaths call.
    QTest::newRow("B checked svg") << "Black" << 153 << svg + "checkbox_checked.svg";
    QTest::newRow("W step 1") << "White" << 539
                              << "QPushButton{background-image:url(\"" + svg
                                     + "step_hover.svg\");background-position:center;"
                                       "background-repeat:no-repeat;border:none;font-size:15.4px;"
                                       "color:#FFFFFF;}";
    QTest::newRow("B tab normal") << "Black" << 519
                                  << "QFrame{background-color:#2E333A;border-top-left-radius:2px;"
                                     "border-top-right-radius:2px;border-bottom-right-radius:0px;"
                                     "border-bottom-left-radius:0px;border:none;}QLabel{"
                                     "background:transparent;color:#1E90FF;}";
    QTest::newRow("B sound on") << "Black" << 511
                                << "QPushButton{background-image: url(:/picblack/video/"
                                   "sound_on_normal.png);background-position: center;}"
                                   "QPushButton:hover{background-image: url(:/piccommon/video/"
                                   "sound_on_active.png);background-position: center;}";
    QTest::newRow("W 470") << "White" << 470 << "#FFFFFF";
    // Alpha 21 from the text, then CustomColor6. White's 470 above is a fixed colour without a
    // key.
    QTest::newRow("B 470") << "Black" << 470 << "#210A0B0C";
}

void StyleSheetTest::skinSetTexts()
{
    QFETCH(QString, skin);
    QFETCH(int, id);
    QFETCH(QString, text);
    Fresh s;
    s->Build(skinRecord(qPrintable(skin)));
    QCOMPARE(s->GetStyle(id), text);
    // White's hover pictures repeat the normal ones six ids lower, for example 461 and 455.
    if (skin == "White" && id >= 461 && id <= 465)
        QCOMPARE(s->GetStyle(id), s->GetStyle(id - 6));
    // Ids 539 and 540 share one text.
    if (id == 539)
        QCOMPARE(s->GetStyle(540), text);
}

// Build() on a filled registry replaces and adds but does not erase. Ids 397 and 559 are White's
// alone and must survive; 471 and 155 exist in both skins and must change.
void StyleSheetTest::rebuildKeepsIdsOfPreviousSkin()
{
    Fresh s;
    s->Build(skinRecord("White"));
    const QString moveTop = s->GetStyle(397);
    QCOMPARE(moveTop, QStringLiteral(":/picwhite/tab/move_top_normal.png"));
    QCOMPARE(s->GetStyle(559), QStringLiteral("#000000"));
    CCustomMainColor black = skinRecord("Black");
    // White's 471 uses CustomColor4 and Black's uses CustomColor3, so a value of its own here
    // shows that both the text and the key are the new ones.
    black.colorKeys["CustomColor3"] = "00FF00";
    s->Build(black);
    QCOMPARE(s->GetStyle(397), moveTop);
    QCOMPARE(s->GetStyle(559), QStringLiteral("#000000"));
    QCOMPARE(s->GetStyle(471), QStringLiteral("#00FF00")); // the new skin's text and key
    QCOMPARE(s->GetStyle(155), QStringLiteral(":/picblack/widget/checkbox_normal.png"));
}

void StyleSheetTest::replaceColorKeys()
{
    Fresh s;
    CCustomMainColor r = skinRecord("White");
    // One name is the start of the other. Matching without the closing "$" would turn
    // "$CustomColor10$" into "1111110$".
    r.colorKeys = {{"CustomColor1", "111111"}, {"CustomColor10", "222222"}};
    s->Build(r);
    // Unknown names and names in another case stay as they are, and two keys side by side are both
    // replaced.
    QString text = QStringLiteral("a:#$CustomColor1$;b:#$CustomColor10$;c:$Other$;"
                                  "d:$customcolor1$;e:#$CustomColor1$$CustomColor1$");
    s->ReplaceColorKeys(text);
    QCOMPARE(text, QStringLiteral("a:#111111;b:#222222;c:$Other$;d:$customcolor1$;"
                                  "e:#111111111111"));
}

// A value has the form "colour,colour,colour,text", and each part is read on its own, so a bad or
// empty one does not disturb the rest.
void StyleSheetTest::moduleColors_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("c1");
    QTest::addColumn<QColor>("c2");
    QTest::addColumn<QColor>("c3");
    QTest::addColumn<QString>("text");
    const QColor none;
    const QColor red(255, 0, 0);
    // The name "green" is #008000, which Qt calls darkGreen; Qt::green would be #00FF00. The empty
    // third part gives an invalid colour.
    QTest::newRow("hex, name, empty, text")
        << "#FF0000,green,,Video" << red << QColor(Qt::darkGreen) << none << "Video";
    // Of eight digits the first two are dropped, so "#80FF0000" is opaque red. Style colours
    // differ: GetColor() keeps their alpha.
    QTest::newRow("alpha digits dropped")
        << "#80FF0000,#00FF00,#0000FF,x" << red << QColor(0, 255, 0) << QColor(0, 0, 255) << "x";
    // An unknown name gives an invalid colour, but a "#" without usable digits gives black, which
    // is valid.
    QTest::newRow("unknown name, bad hex")
        << "nocolour,#zz,#,t" << none << QColor(0, 0, 0) << QColor(0, 0, 0) << "t";
    // Missing parts leave invalid colours and a null text.
    QTest::newRow("fewer parts") << "#FF0000" << red << none << none << QString();
    QTest::newRow("extra parts ignored") << "red,red,red,text,blue" << red << red << red << "text";
}

void StyleSheetTest::moduleColors()
{
    QFETCH(QString, value);
    QFETCH(QColor, c1);
    QFETCH(QColor, c2);
    QFETCH(QColor, c3);
    QFETCH(QString, text);
    Fresh s;
    CCustomMainColor r = skinRecord("White");
    // The number in the key is the index; 24 is the last one GetModuleColor() accepts.
    r.moduleColors["ModuleColor24"] = value.toStdString();
    s->Build(r);
    const ModuleColor* m = s->GetModuleColor(24);
    QVERIFY(m);
    QCOMPARE(m->color1, c1);
    QCOMPARE(m->color2, c2);
    QCOMPARE(m->color3, c3);
    QCOMPARE(m->text, text);
    // QCOMPARE treats null and empty strings as equal, so null is checked separately.
    QCOMPARE(m->text.isNull(), text.isNull());
    if (c1.isValid())
        QCOMPARE(m->color1.alpha(), 255);
}

void StyleSheetTest::moduleColorsUntouchedWithoutKey()
{
    Fresh s;
    // Indexes outside 0 to 24 return null, here even before any Build().
    QVERIFY(!s->GetModuleColor(-1));
    QVERIFY(!s->GetModuleColor(25));
    CCustomMainColor r = skinRecord("White");
    r.moduleColors["ModuleColor3"] = "#010203,#040506,#070809,three";
    s->Build(r);
    QCOMPARE(s->GetModuleColor(3)->text, QStringLiteral("three"));
    // An index in range has an entry even if the record has no key for it, with an invalid colour
    // and a null text.
    QVERIFY(!s->GetModuleColor(0)->color1.isValid());
    QVERIFY(s->GetModuleColor(0)->text.isNull());

    // A rebuild whose record lacks the key leaves the earlier values.
    r.moduleColors.clear();
    r.moduleColors["ModuleColor0"] = "#FFFFFF";
    s->Build(r);
    // Module 3 is absent from the second record and keeps "#040506" from the first, while module 0
    // takes its new value.
    QCOMPARE(s->GetModuleColor(3)->color2, QColor(4, 5, 6));
    QCOMPARE(s->GetModuleColor(0)->color1, QColor(Qt::white));
}

HALVERN_TEST_MAIN(StyleSheetTest)
#include "tst_style_sheet.moc"
