#include "payment/okna/dokladzkodu.h"

#include "ui/jazyk.h"

#include "payment/ctenikodu.h"
#include "payment/okna/hledanikodu.h"
#include "payment/okna/vyberplatby.h"
#include "payment/zkodu.h"
#include "platform/jmena.h"
#include "printing/okna/otazkatisku.h"
#include "printing/pripravenost.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QProgressDialog>

DokladZKodu::DokladZKodu(QWidget *okno, const TINI &ini, QString slozkaDat)
    : m_okno(okno), m_ini(ini), m_slozkaDat(std::move(slozkaDat))
{
}

QString DokladZKodu::mistniSoubor(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

bool DokladZKodu::lzePrevzit(const QMimeData *data)
{
    return !mistniSoubor(data).isEmpty() || (data && data->hasImage());
}

std::optional<TPlatba> DokladZKodu::zDialogu()
{
    QStringList vzory;
    for (const QByteArray &pripona : QImageReader::supportedImageFormats())
        vzory << QStringLiteral("*.") + QString::fromLatin1(pripona);
    vzory << QStringLiteral("*.pdf");
    QFileDialog dialog(m_okno, NactiText(idt::KodOtevritTitul, m_ini.Verze));
    dialog.setObjectName(QStringLiteral("DialogKodu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NactiText(idt::KodFiltr, m_ini.Verze).arg(vzory.join(u' ')));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return zeSouboru(dialog.selectedFiles().first());
}

std::optional<TPlatba> DokladZKodu::zeSchranky()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (const QString soubor = mistniSoubor(data); !soubor.isEmpty())
        return zeSouboru(soubor);
    if (data && data->hasImage())
        return zObrazku(qvariant_cast<QImage>(data->imageData()));
    if (data && data->hasText() && !data->text().trimmed().isEmpty())
        return zKodu({data->text()});
    throw Chyba(NactiText(idt::KodSchrankaPrazdna, m_ini.Verze));
}

std::optional<TPlatba> DokladZKodu::zPretazeni(const QString &soubor, const QImage &obraz)
{
    if (!soubor.isEmpty())
        return zeSouboru(soubor);
    return zObrazku(obraz);
}

std::optional<TPlatba> DokladZKodu::zObrazku(const QImage &obraz)
{
    const QStringList kody = hledanikodu::vObrazku(obraz);
    if (kody.isEmpty())
        throw Chyba(NactiText(idt::KodSchrankaPrazdna, m_ini.Verze));
    return zKodu(kody);
}

std::optional<TPlatba> DokladZKodu::zeSouboru(const QString &cesta)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A PDF of many pages shows how far it is and can be cancelled.
    QProgressDialog prubeh(m_okno);
    prubeh.setObjectName(QStringLiteral("PrubehKodu"));
    prubeh.setWindowTitle(jmena::kZobrazeni(QFileInfo(cesta).fileName()));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(300);
    prubeh.setAutoClose(false);
    const hledanikodu::Nalez nalez = hledanikodu::vSouboru(cesta, m_ini.Verze, [&prubeh, verze = m_ini.Verze](int strana, int stran) {
        prubeh.setLabelText(NactiText(idt::KodHledam, verze).arg(strana).arg(stran));
        prubeh.setMaximum(stran);
        prubeh.setValue(std::min(strana, stran - 1));
        return !prubeh.wasCanceled();
    });
    prubeh.reset();
    prubeh.hide();
    QApplication::restoreOverrideCursor();
    if (nalez.zruseno)
        return std::nullopt;
    if (!nalez.chyba.isEmpty())
        throw Chyba(nalez.chyba);
    if (nalez.kody.isEmpty()) {
        const QString zadny = NactiText(idt::KodZadnyVSouboru, m_ini.Verze).arg(jmena::kZobrazeni(QDir::toNativeSeparators(cesta)));
        throw Chyba(nalez.poznamka.isEmpty() ? zadny : zadny + u' ' + nalez.poznamka);
    }
    return zKodu(nalez.kody);
}

std::optional<TPlatba> DokladZKodu::zKodu(const QStringList &kody)
{
    const ctenikodu::Vysledek platby = zkodu::platby(kody, m_ini.Verze);
    if (platby.platby.isEmpty())
        throw Chyba(platby.chyba);
    qsizetype volba = 0;
    if (platby.platby.size() > 1) {
        QStringList popisy;
        for (const ctenikodu::Platba &p : platby.platby)
            popisy << p.kod + QStringLiteral(": ") + zkodu::popis(p);
        TVyberPlatby vyber(popisy, m_okno);
        vyber.exec();
        if (vyber.volba() < 0)
            return std::nullopt;
        volba = vyber.volba();
    }
    const zkodu::NovyDoklad novy = zkodu::doklad(platby.platby.at(volba), m_ini.Verze);
    if (!novy.chyba.isEmpty())
        throw Chyba(novy.chyba);
    // What the slip will not hold as the code has it, the due date and an invoice perhaps paid
    // already: seen before the slip is made.
    QStringList upozorneni = novy.upozorneni;
    // What printing will say of it (the settings' currency not the account's): known before.
    if (const tisk::Pripravenost tisk = tisk::pripravenost(novy.platba, m_ini.Mena, m_ini.Verze, {}); !tisk.lze())
        upozorneni << textPripravenosti(tisk, m_ini.Verze);
    const QStringList stejne = zkodu::stejnePlatby(m_slozkaDat, novy.platba);
    if (!stejne.isEmpty())
        upozorneni << NactiText(idt::KodStejnaPlatba, m_ini.Verze).arg(stejne.join(QStringLiteral(", ")));
    if (!upozorneni.isEmpty()) {
        const zpravy::Box box{stejne.isEmpty() ? zpravy::Ikona::Informace : zpravy::Ikona::Varovani, NactiText(idt::KodKontrolaTitul, m_ini.Verze),
                              NactiText(idt::KodKontrolaNavod, m_ini.Verze) + QStringLiteral("\n\n• ") + upozorneni.join(QStringLiteral("\n• ")),
                              {zpravy::Ok, zpravy::Zrusit}, zpravy::Ok};
        if (zpravy::zobraz(box) != zpravy::Ok)
            return std::nullopt;
    }
    return novy.platba;
}
