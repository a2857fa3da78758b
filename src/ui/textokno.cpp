#include "textokno.h"

#include "ui/velikostokna.h"
#include "zpravy.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QDialog>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

std::function<bool(const QString &)> &otevirac()
{
    static std::function<bool(const QString &)> o;
    return o;
}

} // namespace

void ZobrazText(const QString &titulek, const QString &text, int sirka, int vyska, bool zalamovat,
                int posuvniky, bool pevnePismo, bool jenCteni)
{
    QDialog okno(QApplication::activeWindow());
    okno.setObjectName(QStringLiteral("TextoveOkno"));
    okno.setWindowTitle(titulek.isEmpty() ? zpravy::titulAplikace() : titulek);
    okno.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *pole = new QPlainTextEdit(&okno);
    pole->setObjectName(QStringLiteral("Memo"));
    pole->setPlainText(text);
    pole->setLineWrapMode(zalamovat ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    pole->setReadOnly(jenCteni);
    pole->setAccessibleName(okno.windowTitle());
    if (posuvniky == 1 || posuvniky == 3)
        pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (posuvniky == 1)
        pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (pevnePismo) {
        // Liberation Mono has the metrics of Courier New.
        QFont pismo(QStringLiteral("Liberation Mono"), 10);
        pismo.setStyleHint(QFont::Monospace);
        if (!QFontInfo(pismo).fixedPitch())
            pismo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        pole->setFont(pismo);
    }
    auto *rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(pole);
    velikostOkna::pevna(&okno, {sirka, vyska});
    okno.exec();
}

namespace {

// Whether the desktop has a program for the file's type. The desktop's opener starts in the
// background and its failure would go unseen, so the question is asked first. Without the tool
// to ask, the opener is left to try.
bool maProgram(const QString &soubor)
{
    const QString typ = QMimeDatabase().mimeTypeForFile(soubor).name();
    QProcess dotaz;
    dotaz.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), typ});
    if (!dotaz.waitForStarted(3000))
        return true;
    if (!dotaz.waitForFinished(5000)) {
        dotaz.kill();
        return true;
    }
    return !dotaz.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool SpustSoubor(const QString &soubor, const QString &)
{
    // No shell and no command string: the desktop opens the file itself, so a path with blanks
    // or quotes reaches it whole.
    if (otevirac())
        return otevirac()(soubor);
    return maProgram(soubor) && QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
}

bool OtevriOdkaz(const QString &adresa)
{
    if (otevirac())
        return otevirac()(adresa);
    return QDesktopServices::openUrl(QUrl(adresa, QUrl::StrictMode));
}

void nastavOtevirac(std::function<bool(const QString &)> o)
{
    otevirac() = std::move(o);
}
