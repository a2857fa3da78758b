#include "platnonavrhu.h"

#include "navrhpredlohy.h"
#include "vykresleni.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace px42 {
namespace {

constexpr double Okraj = 16;  // pixels of grey around the page
constexpr double Dpi = 96;    // the page at 100 %
constexpr double Uchyt = 7;   // handle size in pixels

double zaokrouhli(double mm, double krok)
{
    return std::round(mm / krok) * krok;
}

} // namespace

PlatnoNavrhu::PlatnoNavrhu(NavrhPredlohy *navrh, QWidget *rodic) : QWidget(rodic), m_navrh(navrh)
{
    setObjectName(QStringLiteral("Platno"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_navrh, &NavrhPredlohy::zmenaObsahu, this, [this] {
        if (m_vybrana >= m_navrh->polozky().size())
            vyber(int(m_navrh->polozky().size()) - 1);
        prizpusobVelikost();
        update();
    });
    prizpusobVelikost();
}

double PlatnoNavrhu::pxNaMm() const
{
    return Dpi * m_lupa / 25.4;
}

QPointF PlatnoNavrhu::naMm(const QPointF &px) const
{
    return (px - QPointF(Okraj, Okraj)) / pxNaMm();
}

QPointF PlatnoNavrhu::naPx(const QPointF &mm) const
{
    return mm * pxNaMm() + QPointF(Okraj, Okraj);
}

QSize PlatnoNavrhu::sizeHint() const
{
    const QSizeF s = m_navrh->velikostStranky() * pxNaMm();
    return QSize(int(s.width() + 2 * Okraj + 0.5), int(s.height() + 2 * Okraj + 0.5));
}

void PlatnoNavrhu::prizpusobVelikost()
{
    setFixedSize(sizeHint());
}

void PlatnoNavrhu::vyber(int polozka)
{
    const int nova = polozka < 0 || polozka >= m_navrh->polozky().size() ? -1 : polozka;
    if (nova == m_vybrana)
        return;
    m_vybrana = nova;
    update();
    Q_EMIT vyberZmenen(m_vybrana);
}

void PlatnoNavrhu::nastavLupu(double lupa)
{
    m_lupa = std::clamp(lupa, 0.25, 8.0);
    prizpusobVelikost();
    update();
}

void PlatnoNavrhu::nastavObrysy(bool ano)
{
    m_obrysy = ano;
    update();
}

void PlatnoNavrhu::nastavNazvy(bool ano)
{
    m_nazvy = ano;
    update();
}

void PlatnoNavrhu::nastavPodklad(const QImage &obraz, const QTransform &naMm, int kryti)
{
    m_podklad = obraz;
    m_podkladNaMm = naMm;
    m_cary = najdiCary(obraz, naMm);
    m_kryti = kryti;
    update();
}

void PlatnoNavrhu::ukazPodklad(bool ano)
{
    m_ukazPodklad = ano;
    update();
}

void PlatnoNavrhu::zacniUmistovani()
{
    m_umistovani = !m_podklad.isNull();
    setCursor(m_umistovani ? Qt::CrossCursor : Qt::ArrowCursor);
}

void PlatnoNavrhu::skonciUmistovani()
{
    m_umistovani = false;
    unsetCursor();
}

QList<QRectF> PlatnoNavrhu::uchyty(const QRectF &r) const
{
    const double u = Uchyt / 2;
    QList<QRectF> seznam;
    const QPointF body[8] = {r.topLeft(), QPointF(r.center().x(), r.top()), r.topRight(), QPointF(r.right(), r.center().y()),
                             r.bottomRight(), QPointF(r.center().x(), r.bottom()), r.bottomLeft(), QPointF(r.left(), r.center().y())};
    for (const QPointF &b : body)
        seznam << QRectF(b.x() - u, b.y() - u, Uchyt, Uchyt);
    return seznam;
}

int PlatnoNavrhu::uchyt(const QPointF &px) const
{
    if (m_vybrana < 0 || m_navrh->polozky()[m_vybrana].cara() || m_navrh->jenCteni())
        return -1;
    const QRectF r = m_navrh->obdelnik(m_vybrana);
    const QList<QRectF> seznam = uchyty(QRectF(naPx(r.topLeft()), naPx(r.bottomRight())));
    for (int i = 0; i < seznam.size(); ++i)
        if (seznam[i].adjusted(-2, -2, 2, 2).contains(px))
            return i;
    return -1;
}

int PlatnoNavrhu::zasah(const QPointF &mm) const
{
    // The selected item first (so that it can be dragged where items overlap), then the smallest.
    auto obsahuje = [&](int i) { return m_navrh->obdelnik(i).adjusted(-0.7, -0.7, 0.7, 0.7).contains(mm); };
    if (m_vybrana >= 0 && obsahuje(m_vybrana))
        return m_vybrana;
    int nejlepsi = -1;
    double plocha = 0;
    for (int i = 0; i < m_navrh->polozky().size(); ++i) {
        if (!obsahuje(i))
            continue;
        const QRectF r = m_navrh->obdelnik(i);
        const double p = std::max(0.1, r.width()) * std::max(0.1, r.height());
        if (nejlepsi < 0 || p < plocha) {
            nejlepsi = i;
            plocha = p;
        }
    }
    return nejlepsi;
}

void PlatnoNavrhu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QSizeF velikost = m_navrh->velikostStranky() * pxNaMm();
    const QRectF stranka(QPointF(Okraj, Okraj), velikost);
    p.fillRect(stranka, Qt::white);
    p.save();
    p.setClipRect(stranka);
    if (m_ukazPodklad && !m_podklad.isNull()) {
        p.save();
        p.translate(Okraj, Okraj);
        p.scale(pxNaMm(), pxNaMm());
        p.setTransform(m_podkladNaMm, true);
        p.setOpacity(m_kryti / 100.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPointF(0, 0), m_podklad);
        p.restore();
    }
    // The page as the module prints it: its own layout, its own drawing.
    p.translate(Okraj, Okraj);
    // Black, as on paper: a widget's painter starts with its palette's text colour.
    p.setPen(Qt::black);
    p.setFont(QFont());
    vykresliStranku(p, m_navrh->stranka(), Dpi * m_lupa);
    p.restore();

    QFont pismo = font();
    pismo.setPointSizeF(std::max(6.0, pismo.pointSizeF() * 0.8));
    p.setFont(pismo);
    const QColor modra(0, 110, 200), cervena(200, 30, 30), oranzova(255, 120, 0);
    for (int i = 0; i < m_navrh->polozky().size(); ++i) {
        const PolozkaNavrhu &polozka = m_navrh->polozky()[i];
        const bool vybrana = i == m_vybrana;
        if (!m_obrysy && !vybrana && polozka.znamy())
            continue;
        QRectF r(naPx(m_navrh->obdelnik(i).topLeft()), naPx(m_navrh->obdelnik(i).bottomRight()));
        if (r.width() < 3)
            r.adjust(-1.5, 0, 1.5, 0);
        if (r.height() < 3)
            r.adjust(0, -1.5, 0, 1.5);
        QPen pero(vybrana ? oranzova : polozka.znamy() ? modra : cervena);
        pero.setWidthF(vybrana ? 1.5 : 1);
        pero.setStyle(vybrana ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pero);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        QString nazev;
        if (!polozka.znamy())
            nazev = u'<' + polozka.jmeno + u'>';
        else if (m_nazvy)
            nazev = polozka.cara() || polozka.jmeno == QLatin1String("Obdelnik") ? polozka.jmeno : m_navrh->text(i);
        if (!nazev.isEmpty())
            p.drawText(QRectF(r.left(), r.top() - 14, std::max(r.width(), 120.0), 14), Qt::AlignLeft | Qt::AlignBottom,
                       nazev.simplified());
        if (vybrana && !polozka.cara() && !m_navrh->jenCteni()) {
            p.setBrush(Qt::white);
            p.setPen(QPen(oranzova, 1));
            for (const QRectF &u : uchyty(r))
                p.drawRect(u);
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PlatnoNavrhu::mousePressEvent(QMouseEvent *udalost)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF mm = naMm(udalost->position());
    if (udalost->button() != Qt::LeftButton)
        return;
    if (m_umistovani) {
        bool otocitelna = false;
        const QTransform zpet = m_podkladNaMm.inverted(&otocitelna);
        if (otocitelna)
            Q_EMIT bodObrazku(zpet.map(mm), mm);
        return;
    }
    const int h = uchyt(udalost->position());
    if (h < 0)
        vyber(zasah(mm));
    if (m_vybrana < 0 || m_navrh->jenCteni())
        return;
    const PolozkaNavrhu &polozka = m_navrh->polozky()[m_vybrana];
    m_tah.aktivni = true;
    m_tah.uchyt = h;
    m_tah.zacatekMm = mm;
    m_tah.puvodni = polozka.cara() ? m_navrh->sablona().prvky[polozka.sablony].mm : m_navrh->obdelnik(m_vybrana);
    m_tah.cislo = ++m_cisloTahu;
}

void PlatnoNavrhu::mouseMoveEvent(QMouseEvent *udalost)
{
    const QPointF mm = naMm(udalost->position());
    Q_EMIT poloha(mm);
    if (!m_tah.aktivni || m_vybrana < 0)
        return;
    // A tenth of a millimetre is as fine as a printer places anything.
    const QPointF posun(zaokrouhli(mm.x() - m_tah.zacatekMm.x(), JemnyKrok), zaokrouhli(mm.y() - m_tah.zacatekMm.y(), JemnyKrok));
    if (m_tah.uchyt < 0) {
        const QRectF ted = m_navrh->polozky()[m_vybrana].cara() ? m_navrh->sablona().prvky[m_navrh->polozky()[m_vybrana].sablony].mm
                                                               : m_navrh->obdelnik(m_vybrana);
        QPointF cil = m_tah.puvodni.topLeft() + posun;
        if (m_ukazPodklad && !m_podklad.isNull() && !(udalost->modifiers() & Qt::AltModifier)) {
            // The left or right edge, the top or bottom edge, onto the nearest line of the form.
            const QSizeF s = m_tah.puvodni.size();
            bool vlevo = false, vpravo = false, nahore = false, dole = false;
            const double x1 = CaryPodkladu::prichyt(m_cary.svisle, cil.x(), DosahPrichyceni, &vlevo);
            const double x2 = CaryPodkladu::prichyt(m_cary.svisle, cil.x() + s.width(), DosahPrichyceni, &vpravo);
            const double y1 = CaryPodkladu::prichyt(m_cary.vodorovne, cil.y(), DosahPrichyceni, &nahore);
            const double y2 = CaryPodkladu::prichyt(m_cary.vodorovne, cil.y() + s.height(), DosahPrichyceni, &dole);
            if (vlevo)
                cil.setX(zaokrouhli(x1, 0.01));
            else if (vpravo)
                cil.setX(zaokrouhli(x2 - s.width(), 0.01));
            if (nahore)
                cil.setY(zaokrouhli(y1, 0.01));
            else if (dole)
                cil.setY(zaokrouhli(y2 - s.height(), 0.01));
        }
        const QPointF o = cil - ted.topLeft();
        if (std::abs(o.x()) > 1e-6 || std::abs(o.y()) > 1e-6)
            m_navrh->posun(m_vybrana, o.x(), o.y(), m_tah.cislo);
        return;
    }
    QRectF r = m_tah.puvodni;
    const int h = m_tah.uchyt; // 0 top left, clockwise
    if (h == 0 || h == 6 || h == 7)
        r.setLeft(std::min(r.left() + posun.x(), r.right() - 0.5));
    if (h == 2 || h == 3 || h == 4)
        r.setRight(std::max(r.right() + posun.x(), r.left() + 0.5));
    if (h == 0 || h == 1 || h == 2)
        r.setTop(std::min(r.top() + posun.y(), r.bottom() - 0.5));
    if (h == 4 || h == 5 || h == 6)
        r.setBottom(std::max(r.bottom() + posun.y(), r.top() + 0.5));
    if (r != m_navrh->obdelnik(m_vybrana))
        m_navrh->nastavObdelnik(m_vybrana, r, m_tah.cislo);
}

void PlatnoNavrhu::mouseReleaseEvent(QMouseEvent *)
{
    m_tah.aktivni = false;
}

void PlatnoNavrhu::keyPressEvent(QKeyEvent *udalost)
{
    const int k = udalost->key();
    if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && (udalost->modifiers() & Qt::ControlModifier)) {
        QWidget::focusNextPrevChild(k == Qt::Key_Tab && !(udalost->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (k == Qt::Key_Escape && m_umistovani) {
        skonciUmistovani();
        return;
    }
    if (k == Qt::Key_Delete && m_vybrana >= 0) {
        Q_EMIT odstranit();
        return;
    }
    const bool sipka = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
    if (!sipka || m_vybrana < 0) {
        QWidget::keyPressEvent(udalost);
        return;
    }
    const double krok = (udalost->modifiers() & Qt::ShiftModifier) ? JemnyKrok : Krok;
    const double dx = k == Qt::Key_Left ? -krok : k == Qt::Key_Right ? krok : 0;
    const double dy = k == Qt::Key_Up ? -krok : k == Qt::Key_Down ? krok : 0;
    if (udalost->modifiers() & Qt::ControlModifier) {
        if (m_navrh->polozky()[m_vybrana].cara())
            return;
        QRectF r = m_navrh->obdelnik(m_vybrana);
        r.setWidth(std::max(0.5, r.width() + dx));
        r.setHeight(std::max(0.5, r.height() + dy));
        m_navrh->nastavObdelnik(m_vybrana, r);
        return;
    }
    m_navrh->posun(m_vybrana, dx, dy);
}

bool PlatnoNavrhu::focusNextPrevChild(bool dalsi)
{
    // Tab walks the items; Ctrl+Tab leaves the page.
    const int pocet = int(m_navrh->polozky().size());
    if (pocet == 0)
        return QWidget::focusNextPrevChild(dalsi);
    vyber(m_vybrana < 0 ? (dalsi ? 0 : pocet - 1) : (m_vybrana + (dalsi ? 1 : pocet - 1)) % pocet);
    return true;
}

} // namespace px42
