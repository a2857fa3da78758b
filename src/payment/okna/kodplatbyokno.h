#pragma once

#include "text/verze.h"

#include "documents/doklad.h"
#include "payment/kodplatby.h"

#include <QDialog>
#include <QImage>

class QLabel;

// The code of the open slip on screen, large enough to scan from the monitor, with the payment
// beside it; it can be saved as a PNG picture or copied. Without a code it says why.
class TKodPlatby final : public QDialog
{
    Q_OBJECT
public:
    TKodPlatby(const TPlatba &platba, const QString &mena, Verze verze, QWidget *rodic = nullptr);

    const kodplatby::Kod &kod() const { return m_kod; }
    // The symbol with its quiet zone, as saved and copied; null without a code.
    const QImage &obraz() const { return m_obraz; }

    void ulozPng();
    void kopiruj();

private:
    QString souhrn(const TPlatba &platba, const QString &mena) const;

    kodplatby::Kod m_kod;
    TPlatba m_platba;
    QImage m_obraz;
};

// The name a saved picture is offered under: the code's, the recipient's and the variable
// symbol's ("qr-platba-Vodárna-Praha-2026001.png"), so that the next slip's code saved beside it
// does not take its place.
QString jmenoObrazku(const QString &nazevKodu, const TPlatba &platba);

// The symbol as a picture: each module `modul` pixels, the quiet zone around it.
QImage obrazSymbolu(const QString &text, int modul);
