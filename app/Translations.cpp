#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads <name>_<language>.qm from the first of `folders` that has it and installs it.
bool Install(QCoreApplication& application, const QString& name, const QLocale& language,
             const QStringList& folders) {
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(language, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace

void InstallTranslations(QCoreApplication& application) {
    const QStringList own = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                             QStringLiteral(KAIROVA_DATADIR "/translations")};
    // The user's languages in their order: English is the program's own, so it ends the search as
    // a translation found would. Qt's own texts follow the language the program speaks.
    for (const QString& name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return;
        if (Install(application, QStringLiteral("kairova"), language, own)) {
            Install(application, QStringLiteral("qtbase"), language,
                    {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
            return;
        }
    }
}
