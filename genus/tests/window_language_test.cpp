// The window in Turkish and English: every text translated, the language
// switch in step with the suite's language, the choice kept and read at start,
// and no caption cut in either language.

#include "genus/captions.h"
#include "genus/frm_cns.h"
#include "genus/tests/window_fixture.h"
#include "platform/test_support/translation_checks.h"
#include "platform/window_language.h"
#include "runtime/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <filesystem>

namespace genus {
namespace {

using platform::Language;

// Texts that read the same in both languages: the captions of the switch's own table (in
// Turkish as the window opens, with its extra spaces), the symbol systems' names, the
// languages' names, the hidden "Dosyaya Yaz" and the menu entry that names both languages.
bool staysInBothLanguages(const QString& text) {
    // Surrounding spaces are dropped and " :" becomes ":", so an opening caption such as "Koma : "
    // matches the table's form "Koma:".
    QString plain = text.trimmed();
    plain.replace(QStringLiteral(" :"), QStringLiteral(":"));
    int count = 0;
    // captionTable returns the table and sets count to its length.
    const Caption* table = captionTable(&count);
    for (int i = 0; i < count; ++i)
        if (plain == QString::fromUtf8(table[i].turkish) ||
            plain == QString::fromUtf8(table[i].english))
            return true;
    // Names that are the same in both languages.
    static const QStringList same = {QStringLiteral("B S K T A (Arel - Ezgi)"),
                                     QStringLiteral("B S C K T A (Töre - Karadeniz)"),
                                     QStringLiteral("B C T A (Safüiddin)"),
                                     QStringLiteral("Türkçe"),
                                     QStringLiteral("English"),
                                     QStringLiteral("Dosyaya Yaz"),
                                     QStringLiteral("Dil / Language")};
    return same.contains(plain);
}

class Languages : public Window {
public:
    // The settings file is removed so a saved language cannot carry into the next test. The base
    // TearDown then puts the suite back into Turkish.
    void TearDown() override {
        std::filesystem::remove(runtime::settingsFile());
        Window::TearDown();
    }
    std::string label(const char* name) const { return get<QLabel>(name)->text().toStdString(); }
    std::string caption(const char* name) const { return button(name)->text().toStdString(); }
    std::string tip(const char* name) const { return box(name)->toolTip().toStdString(); }
    std::string firstListAction() const { return list()->actions().first()->text().toStdString(); }
    std::string placeholder() const {
        return list()->property("placeholderText").toString().toStdString();
    }
    bool englishChosen() const { return get<QRadioButton>("obpDil(1)")->isChecked(); }
    // Finds the owner's "actionLanguage" menu and, in it, the entry for the given code. It returns
    // null when the owner has no such menu.
    QAction* languageChoice(QWidget* owner, const char* code) const {
        for (QAction* a : owner->actions())
            if (a->objectName() == QLatin1String("actionLanguage"))
                return a->menu()->findChild<QAction*>(QStringLiteral("actionLanguage_") +
                                                      QLatin1String(code));
        return nullptr;
    }
    // Two passes of the event loop, so events posted while the first pass runs are handled as
    // well.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(Languages, EveryTextOfTheWindowAndItsMenusSpeaksEnglish) {
    // Stops before anything is saved unless the settings path lies in the test configuration.
    ASSERT_NE(std::string(runtime::settingsFile().string()).find("test-config"), std::string::npos)
        << "tests never touch the user's settings";
    // A computed list has its tooltips and its save actions.
    createAndCompute();
    ASSERT_GT(lines(), 0);
    // Checks every text of the window and its menus against both translation sets, excusing the
    // texts accepted by staysInBothLanguages.
    platform::testing::expectSpeaksEnglishWhole(
        *w, {QStringLiteral(QUENLO_TRANSLATIONS), QStringLiteral(KOMA_PLATFORM_TRANSLATIONS)},
        staysInBothLanguages);
}

TEST_F(Languages, EveryWayOfChoosingEnglishSwitchesTheCaptionsAndIsKept) {
    ASSERT_NE(std::string(runtime::settingsFile().string()).find("test-config"), std::string::npos)
        << "tests never touch the user's settings";
    struct Case {
        const char* name;
        std::function<void(Languages&)> chooseEnglish;
        std::function<void(Languages&)> chooseTurkish;
    };
    const Case cases[] = {
        {"the option buttons", [](Languages& t) { t.click("obpDil(1)"); },
         [](Languages& t) { t.click("obpDil(0)"); }},
        {"the window's context menu",
         [](Languages& t) { t.languageChoice(t.w.get(), "en")->trigger(); },
         [](Languages& t) { t.languageChoice(t.w.get(), "tr")->trigger(); }},
        {"the list's context menu",
         [](Languages& t) { t.languageChoice(t.list(), "en")->trigger(); },
         [](Languages& t) { t.languageChoice(t.list(), "tr")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case. The settings file is not removed between cases, and each
        // case ends with Turkish saved.
        SetUp();
        createAndCompute();
        c.chooseEnglish(*this);
        settle();
        // A switch sets the suite's language and also saves it for the next start.
        EXPECT_EQ(platform::language(), Language::English) << "the toolkit's own texts follow";
        EXPECT_EQ(runtime::savedLanguage(), Language::English) << "what the next start reads";
        EXPECT_TRUE(englishChosen());
        EXPECT_EQ(label("lKma"), "Comma:");
        EXPECT_EQ(caption("cmdHsp"), "Compute");
        EXPECT_EQ(firstListAction(), "Save as Scala file...");
        // The English tooltip is the one genus::toolTip gives for the box.
        EXPECT_EQ(tip("txbSre"), genus::toolTip("txbSre").toStdString());
        EXPECT_TRUE(tip("txbSre").starts_with("Duration of each pitch")) << tip("txbSre");
        // Switching the language leaves the computed list untouched.
        EXPECT_EQ(lines(), 57) << "the switch touches no data";

        c.chooseTurkish(*this);
        settle();
        EXPECT_EQ(platform::language(), Language::Turkish);
        EXPECT_EQ(runtime::savedLanguage(), Language::Turkish);
        EXPECT_FALSE(englishChosen());
        EXPECT_EQ(label("lKma"), "Koma:");
        EXPECT_EQ(caption("cmdHsp"), "Hesapla");
        EXPECT_EQ(firstListAction(), "Scala dosyası olarak kaydet...");
        EXPECT_TRUE(tip("txbSre").starts_with("Her perdenin süresi")) << tip("txbSre");
        EXPECT_EQ(lines(), 57);
    }
}

TEST_F(Languages, SavedEnglishOpensTheWindowInEnglishAndAChangeTurnsItBack) {
    ASSERT_NE(std::string(runtime::settingsFile().string()).find("test-config"), std::string::npos)
        << "tests never touch the user's settings";
    // English is saved first, as if an earlier run had chosen it.
    platform::saveLanguage(Language::English);
    // What main does at start; the command line's Turkish would win over the saved English.
    EXPECT_EQ(platform::startLanguage(Language::Turkish), Language::Turkish);
    platform::setLanguage(platform::startLanguage(std::nullopt));
    w = std::make_unique<FrmCns>(&sound);
    EXPECT_TRUE(englishChosen());
    EXPECT_EQ(label("lKma"), "Comma:");
    EXPECT_EQ(label("lArd"), "Possible Consecutive Smallest Interval:");
    EXPECT_EQ(caption("cmdBsl"), "Create");
    EXPECT_EQ(tip("txbMin"),
              "Smallest interval in commas (1 comma = 1/53 octave); must be above 0.");
    EXPECT_EQ(w->windowTitle().toStdString(), "Quenlo");
    EXPECT_TRUE(state().create) << "opens in the state of changed settings, as in Turkish";

    // A list that is empty for a reason says it in the language in force.
    type("txbAra", "21.5");
    click("cmdBsl");
    click("cmdHsp");
    EXPECT_TRUE(placeholder().starts_with("Interval (Be Divided Into) Size must be a whole number"))
        << placeholder();

    // A language set by the program updates the window, including the placeholder, but does not
    // change the saved choice.
    platform::setLanguage(Language::Turkish);
    settle();
    EXPECT_FALSE(englishChosen());
    EXPECT_EQ(label("lKma"), "Koma:");
    EXPECT_EQ(caption("cmdBsl"), "Oluştur");
    EXPECT_TRUE(tip("txbMin").starts_with("En küçük aralık")) << tip("txbMin");
    EXPECT_TRUE(placeholder().starts_with("Bölünecek Aralığın Genişliği tam sayı olmalı"))
        << placeholder();
    EXPECT_EQ(runtime::savedLanguage(), Language::English)
        << "only the user's choice is kept, not a language set by the program";
}

// Setting the suite to Turkish while it is already Turkish keeps the opening captions with their
// extra spaces. Choosing Turkish through the switch gives "Koma:" instead.
TEST_F(Languages, TheOpeningCaptionsStayUntilALanguageIsChosen) {
    // The suite's language set again to Turkish (as at every start) keeps the opening texts.
    platform::setLanguage(Language::Turkish);
    settle();
    EXPECT_EQ(label("lKma"), "Koma : ");
    EXPECT_EQ(label("lKrS"), "Karar Sesi (Hz): ");
}

// What of a caption shows: its text's place in the label, unless a control in front of it
// covers part of it or it reaches past its parent.
QStringList cutCaptions(QWidget& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        // The drawn text's rectangle: right-aligned text ends at the right edge, otherwise it
        // starts at the left. Example: a contents rectangle 0–99 with an advance of 60,
        // right-aligned, gives a left edge of 99 + 1 − 60 = 40.
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        QRect ink = label->contentsRect();
        if (label->alignment() & Qt::AlignRight)
            ink.setLeft(ink.right() + 1 - advance);
        else
            ink.setWidth(advance);
        if (advance > label->contentsRect().width())
            cut << label->objectName() + " is narrower than its text";
        // Moves the rectangle into the parent's coordinates to compare it with the parent's
        // rectangle and the siblings' geometry.
        ink.translate(label->pos());
        QWidget* parent = label->parentWidget();
        if (!parent->rect().contains(ink))
            cut << label->objectName() + " reaches past " + parent->objectName();
        const QObjectList siblings = parent->children();
        // Siblings after the label in the parent's child list are drawn on top of it, so only
        // those can cover its text.
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto* front = qobject_cast<QWidget*>(siblings[i]);
            if (front != nullptr && front->isVisibleTo(&window) &&
                front->geometry().intersects(ink))
                cut << label->objectName() + " is covered by " + front->objectName();
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        // Check boxes and radio buttons need their full size hint, indicator included. Other
        // buttons need their text width plus the style's margin on each side.
        int needed = button->sizeHint().width();
        if (qobject_cast<QCheckBox*>(button) == nullptr &&
            qobject_cast<QRadioButton*>(button) == nullptr)
            needed = button->fontMetrics().horizontalAdvance(button->text()) +
                     2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        if (needed > button->width())
            cut << button->objectName() + " is narrower than its caption";
    }
    return cut;
}

TEST_F(Languages, NoCaptionIsCutInEitherLanguage) {
    struct Case {
        const char* name;
        const char* option;
    };
    const Case cases[] = {{"Türkçe", "obpDil(0)"}, {"English", "obpDil(1)"}};
    // As the window opens, too.
    EXPECT_EQ(cutCaptions(*w).join(", ").toStdString(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.option);
        EXPECT_EQ(cutCaptions(*w).join(", ").toStdString(), "");
    }
}

} // namespace
} // namespace genus
