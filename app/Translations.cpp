/*
 * Loads translation catalogues and installs them in the application; widgets that fetch their
 * texts once must be built afterwards.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace fivaro {
namespace {

void Install(const QLocale& locale, const QString& catalogue, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // For de_AT the load tries triple-fivaro_de_AT before triple-fivaro_de; if nothing fits, the
    // translator is freed and texts stay as they are.
    if (!translator->load(locale, catalogue, "_", folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    // The application keeps it as long as the texts it translates.
    translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

void LoadTranslations(const QLocale& locale) {
    Install(locale, "triple-fivaro", ":/i18n");
    Install(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace fivaro
