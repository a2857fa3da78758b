// The main window's new slip from an invoice's payment code: from a picture or a PDF chosen in
// a file dialog or dropped on the window, or from the clipboard.
#include "hlavni.h"

#include "app/editordokladu.h"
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
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QSignalBlocker>

namespace {

// The local file of a drop or a clipboard, when there is one.
QString mistniSoubor(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

void THlavni::HMenu_ZKoduClick()
{
    if (m_doklad.otevreny())
        return;
    QStringList vzory;
    for (const QByteArray &pripona : QImageReader::supportedImageFormats())
        vzory << QStringLiteral("*.") + QString::fromLatin1(pripona);
    vzory << QStringLiteral("*.pdf");
    QFileDialog dialog(this, NactiText(idt::KodOtevritTitul));
    dialog.setObjectName(QStringLiteral("DialogKodu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NactiText(idt::KodFiltr).arg(vzory.join(u' ')));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    zKoduSouboru(dialog.selectedFiles().first());
}

void THlavni::HMenu_VlozitKodClick()
{
    if (m_doklad.otevreny())
        return;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (const QString soubor = mistniSoubor(data); !soubor.isEmpty())
        return zKoduSouboru(soubor);
    if (data && data->hasImage()) {
        const QStringList kody = hledanikodu::vObrazku(qvariant_cast<QImage>(data->imageData()));
        if (kody.isEmpty())
            throw Chyba(NactiText(idt::KodSchrankaPrazdna));
        return novaZKodu(kody);
    }
    if (data && data->hasText() && !data->text().trimmed().isEmpty())
        return novaZKodu({data->text()});
    throw Chyba(NactiText(idt::KodSchrankaPrazdna));
}

void THlavni::zKoduSouboru(const QString &cesta)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A PDF of many pages shows how far it is and can be cancelled.
    QProgressDialog prubeh(this);
    prubeh.setObjectName(QStringLiteral("PrubehKodu"));
    prubeh.setWindowTitle(jmena::kZobrazeni(QFileInfo(cesta).fileName()));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(300);
    prubeh.setAutoClose(false);
    const hledanikodu::Nalez nalez = hledanikodu::vSouboru(cesta, [&prubeh](int strana, int stran) {
        prubeh.setLabelText(NactiText(idt::KodHledam).arg(strana).arg(stran));
        prubeh.setMaximum(stran);
        prubeh.setValue(std::min(strana, stran - 1));
        return !prubeh.wasCanceled();
    });
    prubeh.reset();
    prubeh.hide();
    QApplication::restoreOverrideCursor();
    if (nalez.zruseno)
        return;
    if (!nalez.chyba.isEmpty())
        throw Chyba(nalez.chyba);
    if (nalez.kody.isEmpty()) {
        const QString zadny = NactiText(idt::KodZadnyVSouboru).arg(jmena::kZobrazeni(QDir::toNativeSeparators(cesta)));
        throw Chyba(nalez.poznamka.isEmpty() ? zadny : zadny + u' ' + nalez.poznamka);
    }
    novaZKodu(nalez.kody);
}

void THlavni::novaZKodu(const QStringList &kody)
{
    // Every payment of every code; a code that is no payment counts only when nothing else is.
    QList<ctenikodu::Platba> platby;
    QString prvniChyba;
    for (const QString &kod : kody) {
        const ctenikodu::Vysledek v = ctenikodu::precti(kod, m_ini.Verze);
        platby << v.platby;
        if (prvniChyba.isEmpty())
            prvniChyba = v.chyba;
    }
    if (platby.isEmpty())
        throw Chyba(prvniChyba);
    qsizetype volba = 0;
    if (platby.size() > 1) {
        QStringList popisy;
        for (const ctenikodu::Platba &p : std::as_const(platby))
            popisy << p.kod + QStringLiteral(": ") + zkodu::popis(p);
        TVyberPlatby vyber(popisy, this);
        vyber.exec();
        if (vyber.volba() < 0)
            return;
        volba = vyber.volba();
    }
    const zkodu::NovyDoklad novy = zkodu::doklad(platby.at(volba), m_ini.Verze);
    if (!novy.chyba.isEmpty())
        throw Chyba(novy.chyba);
    // What the slip will not hold as the code has it, the due date and an invoice perhaps paid
    // already: seen before the slip is made.
    QStringList upozorneni = novy.upozorneni;
    // What printing will say of it (the settings' currency not the account's): known before.
    if (const tisk::Pripravenost tisk = tisk::pripravenost(novy.platba, m_ini.Mena, m_ini.Verze, {}); !tisk.lze())
        upozorneni << textPripravenosti(tisk);
    const QStringList stejne = zkodu::stejnePlatby(slozkaDat(), novy.platba);
    if (!stejne.isEmpty())
        upozorneni << NactiText(idt::KodStejnaPlatba).arg(stejne.join(QStringLiteral(", ")));
    if (!upozorneni.isEmpty()) {
        const zpravy::Box box{stejne.isEmpty() ? zpravy::Ikona::Informace : zpravy::Ikona::Varovani, NactiText(idt::KodKontrolaTitul),
                              NactiText(idt::KodKontrolaNavod) + QStringLiteral("\n\n• ") + upozorneni.join(QStringLiteral("\n• ")),
                              {zpravy::Ok, zpravy::Zrusit}, zpravy::Ok};
        if (zpravy::zobraz(box) != zpravy::Ok)
            return;
    }
    m_doklad.zalozNovy();
    {
        // Filled as the code says; then marked changed, for the user to check and save.
        const QSignalBlocker bezZmeny(m_editor);
        m_editor->nastavPlatbu(novy.platba);
    }
    m_doklad.oznacZmenu();
    m_editor->aktualizujUcet();
    ukazCestuDokladu();
    oznam(QString());
    m_editor->show();
    NastavStav();
    m_editor->pole(pole::Nazev)->setFocus(Qt::OtherFocusReason);
}

void THlavni::dragEnterEvent(QDragEnterEvent *udalost)
{
    if (!mistniSoubor(udalost->mimeData()).isEmpty() || udalost->mimeData()->hasImage())
        udalost->acceptProposedAction();
}

void THlavni::dropEvent(QDropEvent *udalost)
{
    const QString soubor = mistniSoubor(udalost->mimeData());
    const QImage obraz = udalost->mimeData()->hasImage() ? qvariant_cast<QImage>(udalost->mimeData()->imageData()) : QImage();
    udalost->acceptProposedAction();
    chranene([&] {
        if (m_doklad.otevreny())
            throw Chyba(NactiText(idt::KodPretazeniOdmitnuto));
        if (!soubor.isEmpty())
            return zKoduSouboru(soubor);
        const QStringList kody = hledanikodu::vObrazku(obraz);
        if (kody.isEmpty())
            throw Chyba(NactiText(idt::KodSchrankaPrazdna));
        novaZKodu(kody);
    });
}
