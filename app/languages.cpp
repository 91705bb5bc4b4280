/*
 * Picks the window's language and swaps the translators that supply it. ChosenLanguage takes the
 * stored code if the table offers it, and otherwise LanguageFor goes through the system's list.
 * UseLanguage loads two files for a code and replaces the installed pair, which a single shared
 * record remembers for the next change and for LanguageInUse.
 */
#include "app/languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zx {

const std::array<Language, 8> Languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"zh_CN", "简体中文"},
    {"ja", "日本語"},
}};

namespace {
const QString kLanguageKey = QStringLiteral("Language");
const QString kEnglish = QStringLiteral("en");

bool Offered(const QString& code) {
    for (const Language& language : Languages)
        if (code == QLatin1String(language.code)) return true;
    return false;
}

// What the program has installed; the translators belong to the application object.
struct Installed {
    // Both turn null when the application object deletes its children, so a later change never
    // touches a freed translator.
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
    QString code = kEnglish;
};
Installed& InUse() {
    static Installed installed;
    return installed;
}

QTranslator* Loaded(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file)) return translator;
    delete translator;
    return nullptr;
}
}  // namespace

QString LanguageFor(const QStringList& preferred) {
    // The order decides: "zh-Hant-TW" then "fr-FR" skips the first and gives "fr"; "it-IT" alone
    // falls through to English.
    for (const QString& name : preferred) {
        const QLocale locale(QString(name).replace(QLatin1Char('-'), QLatin1Char('_')));
        switch (locale.language()) {
            case QLocale::English:
                return kEnglish;
            case QLocale::Chinese:
                // Traditional script readers are better served by English than by the other script.
                if (locale.script() == QLocale::SimplifiedHanScript) return QStringLiteral("zh_CN");
                continue;
            case QLocale::Portuguese:
                return QStringLiteral("pt_BR");
            case QLocale::C:
            case QLocale::AnyLanguage:
                continue;
            default:
                break;
        }
        // This code carries no region ("de-AT" gives "de"), so "pt_BR" and "zh_CN" could not match
        // here and have their own cases above.
        const QString code = QLocale::languageToCode(locale.language());
        if (Offered(code)) return code;
    }
    return kEnglish;
}

QString ChosenLanguage(const QSettings& store) {
    const QString kept = store.value(kLanguageKey).toString();
    // A missing or no longer offered code falls back to the system's languages.
    if (Offered(kept)) return kept;
    return LanguageFor(QLocale::system().uiLanguages());
}

void KeepLanguage(QSettings& store, const QString& code) { store.setValue(kLanguageKey, code); }

bool UseLanguage(const QString& code) {
    Installed& installed = InUse();
    QTranslator* own = nullptr;
    QTranslator* qt = nullptr;
    bool found = true;
    if (code != kEnglish) {
        own = Loaded(QStringLiteral(":/i18n/zephyrix_%1.qm").arg(code));
        qt = Loaded(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code));
        // Both files or neither: with one missing, the other is dropped too, so the two sets never
        // show different languages.
        found = own && qt;
        if (!found) {
            delete own;
            delete qt;
            own = qt = nullptr;
        }
    }
    // Each change of the installed set tells every widget; the new ones go in before the old ones
    // leave, so no widget looks its texts up in between with none.
    if (own) QCoreApplication::installTranslator(own);
    if (qt) QCoreApplication::installTranslator(qt);
    for (QTranslator* old : {installed.own.data(), installed.qt.data()}) {
        if (!old) continue;
        QCoreApplication::removeTranslator(old);
        old->deleteLater();
    }
    installed.own = own;
    installed.qt = qt;
    // After a failed load the old pair is gone as well, so the record says English, not the code
    // asked for.
    installed.code = found ? code : kEnglish;
    return found;
}

QString LanguageInUse() { return InUse().code; }

}  // namespace zx
