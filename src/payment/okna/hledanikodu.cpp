#include "hledanikodu.h"

#include "platform/cteni.h"
#include "platform/jmena.h"
#include "text/idtextu.h"
#include "text/texty.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringDecoder>

// text() as UTF-8, the form the next releases keep.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <poppler-qt6.h>

#include <memory>

namespace hledanikodu {
namespace {

// The code's bytes as UTF-8, which both payment codes use; zxing's guess of another character set
// only where they are no UTF-8.
QString textKodu(const ZXing::Result &vysledek)
{
    const ZXing::ByteArray &bajty = vysledek.bytes();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(reinterpret_cast<const char *>(bajty.data()), qsizetype(bajty.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(vysledek.text());
}

QString zobrazeni(const QString &cesta)
{
    return jmena::kZobrazeni(QDir::toNativeSeparators(cesta));
}

} // namespace

QStringList vObrazku(const QImage &obraz)
{
    QStringList kody;
    if (obraz.isNull() || qint64(obraz.width()) * obraz.height() > NejvicPixelu)
        return kody;
    const QImage sede = obraz.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView pohled(sede.constBits(), sede.width(), sede.height(), ZXing::ImageFormat::Lum, int(sede.bytesPerLine()));
    ZXing::DecodeHints pokyny;
    pokyny.setFormats(ZXing::BarcodeFormat::QRCode);
    pokyny.setTryHarder(true);
    pokyny.setTryRotate(true);
    for (const ZXing::Result &vysledek : ZXing::ReadBarcodes(pohled, pokyny)) {
        if (!vysledek.isValid())
            continue;
        const QString text = textKodu(vysledek);
        if (!text.isEmpty() && !kody.contains(text))
            kody << text;
    }
    return kody;
}

Nalez vSouboru(const QString &cesta, const Prubeh &prubeh)
{
    Nalez nalez;
    QFile soubor;
    if (const auto otevreno = otevriKCteni(soubor, cesta); !otevreno) {
        nalez.chyba = NactiText(idt::KodNelzeCist).arg(zobrazeni(cesta)) + u' ' + otevreno.duvod().slovy(texty::verze());
        return nalez;
    }
    if (soubor.size() > NejvicBajtu) {
        nalez.chyba = NactiText(idt::KodPrilisVelky).arg(zobrazeni(cesta));
        return nalez;
    }
    const auto data = prectiDoKonce(soubor, NejvicBajtu);
    if (!data) {
        nalez.chyba = NactiText(idt::KodNelzeCist).arg(zobrazeni(cesta)) + u' ' + data.duvod().slovy(texty::verze());
        return nalez;
    }

    if (data->startsWith("%PDF-")) {
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::loadFromData(*data);
        if (!pdf) {
            nalez.chyba = NactiText(idt::KodNelzeCist).arg(zobrazeni(cesta));
            return nalez;
        }
        if (pdf->isLocked()) {
            nalez.chyba = NactiText(idt::KodPdfHeslo).arg(zobrazeni(cesta));
            return nalez;
        }
        pdf->setRenderHint(Poppler::Document::Antialiasing);
        pdf->setRenderHint(Poppler::Document::TextAntialiasing);
        const int stran = std::min(pdf->numPages(), NejvicStran);
        if (pdf->numPages() > NejvicStran)
            nalez.poznamka = NactiText(idt::KodStrankyNavic).arg(NejvicStran).arg(pdf->numPages());
        for (int i = 0; i < stran; ++i) {
            const std::unique_ptr<Poppler::Page> strana = pdf->page(i);
            if (!strana)
                continue;
            // A large page is drawn coarser, within the budget of pixels.
            const QSizeF body = strana->pageSizeF();
            double dpi = RozliseniPdf;
            const double pixelu = body.width() * body.height() / (72.0 * 72.0) * dpi * dpi;
            if (pixelu > double(NejvicPixelu))
                dpi *= std::sqrt(double(NejvicPixelu) / pixelu);
            for (const QString &kod : vObrazku(strana->renderToImage(dpi, dpi)))
                if (!nalez.kody.contains(kod))
                    nalez.kody << kod;
            if (prubeh && !prubeh(i + 1, stran)) {
                nalez.zruseno = true;
                return nalez;
            }
        }
        return nalez;
    }

    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader ctecka(&buffer);
    ctecka.setAutoTransform(true); // a phone's photo stands as the EXIF orientation says
    const QSize velikost = ctecka.size();
    if (velikost.isValid() && qint64(velikost.width()) * velikost.height() > NejvicPixelu) {
        nalez.chyba = NactiText(idt::KodPrilisVelky).arg(zobrazeni(cesta));
        return nalez;
    }
    const QImage obraz = ctecka.read();
    if (obraz.isNull()) {
        nalez.chyba = NactiText(idt::KodNelzeCist).arg(zobrazeni(cesta));
        return nalez;
    }
    nalez.kody = vObrazku(obraz);
    if (prubeh)
        prubeh(1, 1);
    return nalez;
}

} // namespace hledanikodu
