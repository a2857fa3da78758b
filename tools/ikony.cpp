// Build-time tool: the program's icon as PNG in the sizes of the hicolor theme, beside the SVG,
// for desktops and software centres that do not draw SVG icons.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication aplikace(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: ikony ICON.svg OUTPUT-DIR NAME\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString cil = QString::fromLocal8Bit(argv[2]);
    const QString jmeno = QString::fromLocal8Bit(argv[3]);
    const QIcon ikona(svg);
    for (const int velikost : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString slozka = cil + QStringLiteral("/%1x%1/apps").arg(velikost);
        QImage obraz = ikona.pixmap(QSize(velikost, velikost)).toImage().convertToFormat(QImage::Format_ARGB32);
        if (obraz.isNull() || !QDir().mkpath(slozka)) {
            std::fprintf(stderr, "ikony: cannot draw %s at %d px\n", argv[1], velikost);
            return 1;
        }
        if (obraz.size() != QSize(velikost, velikost)) {
            // An icon that is not square is centred on a transparent square.
            QImage ctverec(velikost, velikost, QImage::Format_ARGB32);
            ctverec.fill(Qt::transparent);
            QPainter malir(&ctverec);
            malir.drawImage((velikost - obraz.width()) / 2, (velikost - obraz.height()) / 2, obraz);
            malir.end();
            obraz = ctverec;
        }
        if (!obraz.save(slozka + u'/' + jmeno + QStringLiteral(".png"))) {
            std::fprintf(stderr, "ikony: cannot write %s\n", qPrintable(slozka));
            return 1;
        }
    }
    return 0;
}
