#include "preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Some of Debian's Qt translations (Slovak among them) still carry the standard buttons' texts
// under the dialog button box, where Qt 5 looked them up, and not under the platform theme,
// where Qt 6 does: look there too.
class PrekladacQt final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *kontext, const char *text, const char *upresneni, int n) const override
    {
        QString preklad = QTranslator::translate(kontext, text, upresneni, n);
        if (preklad.isEmpty() && qstrcmp(kontext, "QPlatformTheme") == 0)
            preklad = QTranslator::translate("QDialogButtonBox", text, upresneni, n);
        return preklad;
    }
};

} // namespace

bool nactiPrekladyQt(const QLocale &jazyk)
{
    // One translator for the whole run: a new language replaces the one loaded before.
    static QTranslator *prekladac = nullptr;
    if (prekladac) {
        QCoreApplication::removeTranslator(prekladac);
        delete prekladac;
        prekladac = nullptr;
    }
    auto *novy = new PrekladacQt(QCoreApplication::instance());
    if (!novy->load(jazyk, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete novy;
        return false;
    }
    QCoreApplication::installTranslator(novy);
    prekladac = novy;
    return true;
}

bool nactiPrekladyVerze(Verze verze)
{
    return nactiPrekladyQt(verze == 1 ? QLocale(QLocale::Slovak, QLocale::Slovakia) : QLocale(QLocale::Czech, QLocale::CzechRepublic));
}
