// A text cut to the room its label has: what the label draws stays inside
// the label at every width, and the whole text is in its tool tip.

#include "widgets/elided_label.h"

#include <QtTest>

class TestElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void drawnTextStaysInside_data()
    {
        // The two loops cross five pixel sizes with upright and italic, giving ten rows named like
        // "13 px italic".
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("italic");
        for (int size : {11, 12, 13, 14, 16})
            for (bool italic : {false, true})
                QTest::addRow("%d px%s", size, italic ? " italic" : "") << size << italic;
    }
    void drawnTextStaysInside()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, italic);
        // "Yellow&Green Shorts" holds an ampersand, which measuring with TextShowMnemonic takes as
        // a mnemonic mark and not as a character to draw.
        const QStringList texts{
            QStringLiteral("Brown Trousers"),      QStringLiteral("Silvery White Long Sleeve"),
            QStringLiteral("Yellow&Green Shorts"), QStringLiteral("Gradated Green Trousers"),
            QStringLiteral("Transparent"),         QStringLiteral("WWWWWWWW fff"),
            QStringLiteral("Tfy/Tfy/Tfy")};
        ElidedLabel label;
        QFont font = label.font();
        font.setPixelSize(pixelSize);
        font.setItalic(italic);
        label.setFont(font);
        label.show();
        QStringList wrong;
        for (const QString& text : texts) {
            // From the second text on, the label is still 200 px wide from the sweep before, so
            // the size hint must follow the new text and not what was last shown.
            label.SetWholeText(text);
            // Given the room it asks for, the label shows its whole text.
            label.resize(label.sizeHint().width(), 30);
            if (label.text() != text)
                wrong << QStringLiteral("\"%1\" shows \"%2\" in the room it asks for")
                             .arg(text, label.text());
            // The width grows one pixel at a time on the same label, so a text cut at a narrow
            // width must also come back whole, and lose its tool tip, once there is room.
            for (int width = 12; width <= 200; ++width) {
                label.resize(width, 30);
                const QFontMetrics fm(label.font());
                // The margin lies on both sides of the text, so it comes off twice: contents 100
                // px wide with a margin of 4 leave 92.
                const int room = label.contentsRect().width() - 2 * label.margin();
                // As the label lays its text out to draw it.
                const int drawn = fm.boundingRect(QRect(0, 0, room, 1000), Qt::TextShowMnemonic,
                                                  label.text())
                                      .width();
                if (drawn > room)
                    wrong << QStringLiteral("\"%1\" at %2 px draws %3 px")
                                 .arg(label.text())
                                 .arg(room)
                                 .arg(drawn);
                const bool whole = label.text() == text;
                // The tip must be empty while the whole text shows, so a needless tip fails just
                // as a missing one does.
                if (label.toolTip() != (whole ? QString() : text))
                    wrong << QStringLiteral("\"%1\" at %2 px has the tool tip \"%3\"")
                                 .arg(label.text())
                                 .arg(room)
                                 .arg(label.toolTip());
            }
        }
        // Failures are gathered over all texts and widths, and the first twelve are printed, so
        // one run shows the pattern of a fault without flooding the log.
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 12).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elided_label.moc"
