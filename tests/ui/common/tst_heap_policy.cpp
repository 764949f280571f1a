// The style sheet's caches let go while widgets live: what shows keeps its
// look, a rule that a property selects still follows the property, and a
// widget made afterwards is styled by the same sheet.

#include "common/heap_policy.h"
#include "test_env.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const char* const kSheet = "QWidget#Home { background: #203040; }"
                           "QPushButton { background: #805020; border: 2px solid #ffff00; }"
                           "QPushButton[state=\"on\"] { background: #208050; }"
                           "QScrollArea { border: 3px solid #ff0000; }"
                           "QSpinBox { background: #334455; border: 1px solid #00ffff; }";

// A window with one of each kind of widget the sheet styles, among them
// those Qt keeps drawing rules for after they are gone (a scroll area's
// viewport, a spin box's line edit).
std::unique_ptr<QWidget> makeWindow(const QString& name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    window->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(window.get());
    auto* button = new QPushButton(QStringLiteral("Go"));
    button->setObjectName(QStringLiteral("button"));
    layout->addWidget(button);
    layout->addWidget(new QSpinBox);
    auto* area = new QScrollArea;
    area->setWidget(new QPushButton(QStringLiteral("Inside")));
    layout->addWidget(area);
    window->resize(240, 200);
    window->show();
    return window;
}

QColor buttonFill(QWidget* window)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("button"));
    return button->grab().toImage().pixelColor(button->width() / 2, button->height() - 5);
}

} // namespace

class TestHeapPolicy : public QObject
{
    Q_OBJECT

private slots:
    void init() { qApp->setStyleSheet(QString::fromLatin1(kSheet)); }
    void cleanup() { qApp->setStyleSheet(QString()); }

    void droppedStyleCachesKeepTheLook()
    {
        std::unique_ptr<QWidget> home = makeWindow(QStringLiteral("Home"));
        QVERIFY(QTest::qWaitForWindowExposed(home.get()));
        const QImage before = home->grab().toImage();
        QCOMPARE(buttonFill(home.get()), QColor(0x80, 0x50, 0x20));
        {
            // A page that came and went, as a closed tab's does.
            std::unique_ptr<QWidget> page = makeWindow(QStringLiteral("Page"));
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            page->grab();
        }
        const int drops = StyleCachesDropped();
        DropStyleCaches();
        QCOMPARE(StyleCachesDropped(), drops + 1);
        QCOMPARE(home->grab().toImage(), before);

        // A property's rule, applied as the client applies it.
        auto* button = home->findChild<QPushButton*>(QStringLiteral("button"));
        button->setProperty("state", QStringLiteral("on"));
        button->style()->unpolish(button);
        button->style()->polish(button);
        QCOMPARE(buttonFill(home.get()), QColor(0x20, 0x80, 0x50));

        // Made after the drop: the same sheet, parsed again.
        std::unique_ptr<QWidget> later = makeWindow(QStringLiteral("Home"));
        QVERIFY(QTest::qWaitForWindowExposed(later.get()));
        later->resize(home->size());
        button->setProperty("state", QVariant());
        button->style()->unpolish(button);
        button->style()->polish(button);
        QCOMPARE(later->grab().toImage(), home->grab().toImage());
        QCOMPARE(buttonFill(later.get()), QColor(0x80, 0x50, 0x20));
    }
};

HALVERN_TEST_MAIN(TestHeapPolicy)
#include "tst_heap_policy.moc"
