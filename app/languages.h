// The window's languages: its own translations and Qt's (standard buttons, file dialogs), both
// built into the program. The console program never loads them: scripts read its English.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <array>

namespace zx {

struct Language {
    const char* code;  // as the translation files are named: "de", "pt_BR"
    const char* name;  // in its own language, as the menu offers it
};

// English first: the texts' own language, which needs no translation.
extern const std::array<Language, 8> Languages;

// The first of the system's preferred languages (QLocale::uiLanguages, "de-AT", "zh-Hans-CN") that
// the window speaks; English when none.
QString LanguageFor(const QStringList& preferred);

// The language chosen in the window menu, kept between runs; the system's until one is chosen.
QString ChosenLanguage(const QSettings& store);
void KeepLanguage(QSettings& store, const QString& code);

// Puts the language's translations in place of the ones in use (English: none). Every widget
// hears QEvent::LanguageChange. False, with English in use, when its files are missing.
bool UseLanguage(const QString& code);
QString LanguageInUse();

}  // namespace zx
