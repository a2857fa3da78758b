#include "vykresleni.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace px42 {
namespace {

QPageLayout rozvrzeniStranky(const VystupniStranka &stranka)
{
    // A page size is always given upright; the orientation turns it. A landscape size given as it
    // is would be turned twice and come out upright, with the content cut off.
    const bool naSirku = stranka.mm.width() > stranka.mm.height();
    const QPageSize velikost(naSirku ? stranka.mm.transposed() : stranka.mm, QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
    return QPageLayout(velikost, naSirku ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void vykresliStranku(QPainter &painter, const VystupniStranka &stranka, double dpi)
{
    const double k = dpi / 25.4; // dots per millimetre
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Prvek &p : stranka.prvky) {
        QPen pero(Qt::black);
        pero.setWidthF(std::max(p.tloustka * k, 1.0));
        painter.setPen(pero);
        painter.setBrush(Qt::NoBrush);
        const QRectF r(p.mm.left() * k, p.mm.top() * k, p.mm.width() * k, p.mm.height() * k);
        switch (p.druh) {
        case Prvek::Druh::Cara:
            painter.drawLine(QPointF(p.mm.left() * k, p.mm.top() * k), QPointF(p.mm.right() * k, p.mm.bottom() * k));
            break;
        case Prvek::Druh::Obdelnik:
            painter.drawRect(r);
            break;
        case Prvek::Druh::Text: {
            if (p.ramecek)
                painter.drawRect(r);
            QFont pismo(p.pismo);
            pismo.setPixelSize(std::max(1, int(p.velikost / 72.0 * dpi + 0.5)));
            pismo.setBold(p.tucne);
            pismo.setHintingPreference(QFont::PreferNoHinting);
            painter.setFont(pismo);
            int priznaky = Qt::AlignVCenter;
            priznaky |= p.zarovnani == Zarovnani::Vpravo ? Qt::AlignRight : p.zarovnani == Zarovnani::Stred ? Qt::AlignHCenter : Qt::AlignLeft;
            if (p.zalamovat)
                priznaky = (priznaky & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextWordWrap;
            const double odsazeni = p.ramecek ? 0.8 * k : 0;
            // A text never spills out of its box into its neighbours.
            painter.save();
            painter.setClipRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
            painter.drawText(r.adjusted(odsazeni, 0, -odsazeni, 0), priznaky, p.text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

QImage obrazStranky(const VystupniStranka &stranka, double dpi)
{
    const double k = dpi / 25.4;
    QImage obraz(QSize(std::max(1, int(stranka.mm.width() * k + 0.5)), std::max(1, int(stranka.mm.height() * k + 0.5))),
                 QImage::Format_RGB32);
    obraz.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    obraz.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    vykresliStranku(painter, stranka, dpi);
    return obraz;
}

bool tiskni(QPagedPaintDevice &zarizeni, const QList<VystupniStranka> &stranky)
{
    if (stranky.isEmpty())
        return true;
    zarizeni.setPageLayout(rozvrzeniStranky(stranky.first()));
    QPainter painter;
    if (!painter.begin(&zarizeni))
        return false;
    const double dpi = zarizeni.logicalDpiX();
    for (int i = 0; i < stranky.size(); ++i) {
        if (i > 0) {
            zarizeni.setPageLayout(rozvrzeniStranky(stranky[i]));
            zarizeni.newPage();
        }
        vykresliStranku(painter, stranky[i], dpi);
    }
    return painter.end();
}

bool ulozPdf(const QString &cesta, const QList<VystupniStranka> &stranky, const QString &titulek)
{
    // Written whole: the document is made in memory, then saved over any old file in one step.
    QBuffer pamet;
    pamet.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pamet);
        pdf.setResolution(300);
        pdf.setTitle(titulek);
        pdf.setCreator(QStringLiteral("Kvitanky"));
        if (!tiskni(pdf, stranky))
            return false;
    }
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(pamet.data()) != pamet.data().size() || !soubor.flush()) {
        soubor.cancelWriting();
        return false;
    }
    return soubor.commit();
}

} // namespace px42
