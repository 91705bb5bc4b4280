// The window in the user's language: the choice of language, every language's texts where the
// window shows them (drawn, in widgets, to screen readers, in boxes and Qt's own buttons), the
// help, a switch from the window menu, and every drawn caption fitting its box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTextLayout>
#include <QTimer>

#include <functional>

#include "app/exit_flow.h"
#include "app/languages.h"
#include "pc/key_capture.h"
#include "pc/pc_layout.h"
#include "platform/ui/qt/qt_message_boxes.h"
#include "profiles/page/profiles_page.h"
#include "ps3/ps3_layout.h"
#include "ps3/ps3_pointer.h"
#include "ui/skin/skin_font.h"
#include "widgets/shell_rig.h"

namespace zx {
namespace {

using testing::ShellRig;

// A language in use for one test; English again after it.
struct InLanguage {
    explicit InLanguage(const QString& code) : ok(UseLanguage(code)) { QApplication::processEvents(); }
    ~InLanguage() {
        (void)UseLanguage(QStringLiteral("en"));
        QApplication::processEvents();
    }
    const bool ok;
};

QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

// Answers the next message box as soon as it shows: its text and its buttons' texts, then the
// button `answer`.
struct SeenBox {
    QString text;
    QStringList buttons;
};
SeenBox AnswerBox(const std::function<void()>& ask, QMessageBox::StandardButton answer,
                  const QString& objectName = {}) {
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || (!objectName.isEmpty() && box->objectName() != objectName)) continue;
            seen.text = box->text();
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            if (QAbstractButton* b = box->button(answer)) b->click();
        }
    });
    poll.start(10);
    ask();
    return seen;
}

TEST(Languages, TheSystemsPreferredLanguagesChooseATranslation) {
    const struct {
        QStringList preferred;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},          {{"de-AT", "en-GB"}, "de"}, {{"fr-CA"}, "fr"},     {{"es-MX"}, "es"},
        {{"pt-BR"}, "pt_BR"},       {{"pt-PT"}, "pt_BR"},       {{"pl-PL"}, "pl"},     {{"ja-JP"}, "ja"},
        {{"zh-Hans-CN"}, "zh_CN"},  {{"zh-CN"}, "zh_CN"},       {{"zh-TW"}, "en"},     {{"zh-TW", "ja"}, "ja"},
        {{"nl-NL", "de-DE"}, "de"}, {{"en-US", "de-DE"}, "en"}, {{"ko-KR"}, "en"},     {{}, "en"},
        {{"C"}, "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageFor(c.preferred), QString::fromLatin1(c.chosen)) << c.preferred.join(',').toStdString();
}

TEST(Languages, TheMenusChoiceIsKeptAndWinsOverTheSystems) {
    testing::TempDir dir;
    QSettings store(QString::fromStdString(dir.File("user.ini")), QSettings::IniFormat);
    const QString systems = LanguageFor(QLocale::system().uiLanguages());
    EXPECT_EQ(ChosenLanguage(store), systems);
    KeepLanguage(store, QStringLiteral("ja"));
    EXPECT_EQ(ChosenLanguage(store), QStringLiteral("ja"));
    // A language this build no longer offers is no choice.
    KeepLanguage(store, QStringLiteral("xx"));
    EXPECT_EQ(ChosenLanguage(store), systems);
}

class EveryLanguage : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Translated, EveryLanguage, ::testing::Values("de", "fr", "es", "pt_BR", "pl", "zh_CN", "ja"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EveryLanguage, TheWindowShowsItsTextsInTheLanguage) {
    // The pages as drawn in English, to tell the drawn captions apart.
    QImage englishPc;
    {
        ShellRig rig(false);
        rig.Start();
        englishPc = rig.main->PageOf<PcPage>().ComposedPicture().copy();
    }
    const InLanguage in(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(in.ok);
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());

    // Texts every translation must have changed: a window left in English fails here.
    for (const auto& [context, source] : std::initializer_list<std::pair<const char*, const char*>>{
             {"zx::MainWindow", "Receiver connected"}, {"Page", "PC Setup"}, {"Page", "Motion Definition"},
             {"Hints", DefaultHintText}, {"Messages", ExitQuestionText}, {"zx::ProfilesPage", "Apply now"}}) {
        EXPECT_NE(Tr(context, source), QString::fromUtf8(source)) << context << ": " << source;
    }
    auto* status = rig.main->findChild<QLabel*>(QStringLiteral("receiverStatus"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->accessibleName().startsWith(Tr("zx::MainWindow", "Receiver connected")); }));

    // The pages' drawn and spoken texts: none empty, each the translation of its English text.
    PcPage& pc = rig.main->PageOf<PcPage>();
    EXPECT_EQ(pc.HintText(), Tr("Hints", DefaultHintText));
    EXPECT_EQ(pc.accessibleName(), Tr("Page", "PC Setup"));
    bool commandsSeen = false;
    for (SkinPage* page : std::initializer_list<SkinPage*>{&pc, &rig.main->PageOf<Ps3Page>()}) {
        for (int i = 0; i < page->ItemCount(); ++i) {
            const PageItem item = page->Item(i);
            EXPECT_FALSE(item.name.trimmed().isEmpty()) << "item " << i;
            for (const PageCommand& command : pc::Commands) {
                if (item.rect != command.rect) continue;
                EXPECT_EQ(item.name, Tr("Page", command.caption));
                commandsSeen = true;
            }
        }
    }
    EXPECT_TRUE(commandsSeen);
    // The captions are drawn in the language: the SAVE button looks otherwise than in English.
    const QImage shown = pc.ComposedPicture();
    const QRect save = ToQRect(pc::Commands[pc::kSaveCommand].rect);
    EXPECT_NE(shown.copy(save), englishPc.copy(save));

    // The Profiles page's widgets, made when it first shows.
    rig.main->ShowPage(2);
    auto& profiles = rig.main->PageOf<ProfilesPage>();
    int worded = 0;
    for (QWidget* widget : profiles.findChildren<QWidget*>()) {
        const QByteArray source = widget->property("zxSourceText").toByteArray();
        if (source.isEmpty()) continue;
        ++worded;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        EXPECT_FALSE(text.isEmpty()) << source.constData();
        EXPECT_EQ(text, Tr("zx::ProfilesPage", source.constData()));
    }
    EXPECT_GE(worded, 12);
}

TEST_P(EveryLanguage, TheExitQuestionAndItsButtonsAreInTheLanguage) {
    const InLanguage in(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(in.ok);
    QtUiDispatcher ui;
    QtMessageBoxes boxes(ui);
    BoxAnswer answer = BoxAnswer::Yes;
    const SeenBox seen = AnswerBox([&] { answer = boxes.AskYesNoCancel(ExitQuestionText); }, QMessageBox::Cancel);
    EXPECT_EQ(answer, BoxAnswer::Cancel);
    EXPECT_EQ(seen.text, Tr("Messages", ExitQuestionText));
    EXPECT_NE(seen.text, QString::fromLatin1(ExitQuestionText));
    // Qt's own translation names the standard buttons ("No" is the same word in some languages;
    // "Cancel" in none of these).
    ASSERT_EQ(seen.buttons.size(), 3);
    for (const char* english : {"&Yes", "&No", "Cancel"})
        EXPECT_TRUE(seen.buttons.contains(Tr("QPlatformTheme", english))) << english << " in " << seen.buttons.join('|').toStdString();
    EXPECT_FALSE(seen.buttons.contains(QStringLiteral("Cancel"))) << seen.buttons.join('|').toStdString();
}

TEST_P(EveryLanguage, TheHelpSaysHowItWorksInTheLanguage) {
    const InLanguage in(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(in.ok);
    ShellRig rig(false);
    rig.Start();
    const SeenBox seen =
        AnswerBox([&] { rig.main->ShowKeyboardHelp(); }, QMessageBox::Ok, QStringLiteral("keyboardHelp"));
    const QString howItWorks = Tr("zx::MainWindow", HowItWorksText);
    EXPECT_NE(howItWorks, QString::fromLatin1(HowItWorksText));
    EXPECT_TRUE(seen.text.startsWith(howItWorks)) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.endsWith(Tr("zx::MainWindow", KeyboardHelpText)));
}

TEST(Languages, TheWindowMenusChoiceTakesEffectAtOnceAndIsKept) {
    ShellRig rig(false);
    QSettings store(QString::fromStdString(rig.dir.File("user.ini")), QSettings::IniFormat);
    rig.context->userSettings = &store;
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    auto* status = rig.main->findChild<QLabel*>(QStringLiteral("receiverStatus"));
    const QString english = status->accessibleName();
    ASSERT_TRUE(english.startsWith(QStringLiteral("No receiver connected")));

    // Chosen in the menu as a user would: the language's entry in the window menu's submenu.
    const auto choose = [&](const QString& code) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* top = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!top) return;
            if (auto* languages = top->findChild<QMenu*>(QStringLiteral("languageMenu"))) {
                for (QAction* action : languages->actions())
                    if (action->data().toString() == code) action->trigger();
            }
            top->close();
        });
        poll.start(10);
        rig.main->ShowWindowMenu(10, 10);
    };
    choose(QStringLiteral("de"));
    EXPECT_EQ(LanguageInUse(), QStringLiteral("de"));
    EXPECT_EQ(store.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    const QString german = Tr("zx::MainWindow", "No receiver connected");
    ASSERT_NE(german, QStringLiteral("No receiver connected"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->accessibleName().startsWith(german); }));
    EXPECT_EQ(pc.HintText(), Tr("Hints", DefaultHintText));
    EXPECT_NE(pc.HintText(), QString::fromLatin1(DefaultHintText));
    rig.main->ShowPage(2);
    auto* follow = rig.main->PageOf<ProfilesPage>().findChild<QCheckBox*>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->text(), Tr("zx::ProfilesPage", follow->property("zxSourceText").toByteArray().constData()));
    EXPECT_NE(follow->text(), QString::fromLatin1(follow->property("zxSourceText").toByteArray()));

    choose(QStringLiteral("en"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->accessibleName() == english; }));
    EXPECT_EQ(pc.HintText(), QString::fromLatin1(DefaultHintText));
    EXPECT_EQ(store.value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
}

// Each caption the pages draw, in every language, measured with the skin's font against its box
// at 1x and 2x; and the hints, wrapped as the pages wrap them, against the hint boxes.
TEST(Languages, EveryDrawnCaptionAndHintFitsItsBoxInEveryLanguage) {
    // Every word a page writes over its pictures, as the pages draw them.
    std::vector<PageWord> captions = PcPage::Words();
    for (const std::vector<PageWord>& more : {Ps3Page::Words(), ProfilesPage::Words()})
        captions.insert(captions.end(), more.begin(), more.end());
    std::vector<const char*> pcHints{DefaultHintText, SelectHintText, CaptureHintText};
    for (const PageCommand& c : pc::Commands) pcHints.push_back(c.hint);
    std::vector<const char*> ps3Hints{ps3::DefaultHint, ps3::CarryHint, ps3::KeyCarryHint};
    for (const PageCommand& c : ps3::Commands) ps3Hints.push_back(c.hint);

    for (const Language& language : Languages) {
        const InLanguage in(QString::fromLatin1(language.code));
        ASSERT_TRUE(in.ok) << language.code;
        for (const qreal scale : {1.0, 2.0}) {
            QImage device(8, 8, QImage::Format_ARGB32_Premultiplied);
            device.setDevicePixelRatio(scale);
            for (const PageWord& c : captions) {
                const QString text = Tr(c.context, c.text);
                EXPECT_FALSE(text.isEmpty());
                const QRectF needed = QFontMetricsF(SkinFont(c.pixelSize, c.bold), &device).boundingRect(c.box, c.flags, text);
                EXPECT_TRUE(c.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(needed))
                    << language.code << " at " << scale << "x: \"" << text.toStdString() << "\" needs " << needed.width()
                    << " x " << needed.height() << ", its box is " << c.box.width() << " x " << c.box.height();
            }
            const QFont pageFont = PageFont();
            // The PC page sets its hint's lines at the font's height; the PS3 page wraps its hint
            // in its box. Each must show every line.
            for (const char* hint : pcHints) {
                const QString text = Tr("Hints", hint);
                const QRect pcBox = ToQRect(pc::HintRect);
                QTextLayout layout(text, pageFont, &device);
                layout.beginLayout();
                int lines = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(pcBox.width());
                    ++lines;
                }
                layout.endLayout();
                EXPECT_LE(lines * QFontMetrics(pageFont, &device).height(), pcBox.height())
                    << language.code << " at " << scale << "x, PC hint: " << text.toStdString();
            }
            for (const char* hint : ps3Hints) {
                const QString text = Tr("Hints", hint);
                const QRect ps3Box = ToQRect(ps3::HintRect);
                const QRect needed = QFontMetrics(pageFont, &device).boundingRect(
                    ps3Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                EXPECT_LE(needed.height(), ps3Box.height())
                    << language.code << " at " << scale << "x, PS3 hint: " << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zx
