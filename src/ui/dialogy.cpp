#include "dialogy.h"

#include "ui/jazyk.h"

#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/zpravy.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

namespace {

UkladaciDialog &ukladaci()
{
    static UkladaciDialog d;
    return d;
}

VstupniDialog &vstupni()
{
    static VstupniDialog d;
    return d;
}

} // namespace

void nastavUkladaciDialog(UkladaciDialog dialog)
{
    ukladaci() = std::move(dialog);
}

namespace {

// A folder that does not exist is refused while the dialog is still open, not after the work
// that would have written there.
class DialogUlozeni final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList soubory = selectedFiles();
        if (!soubory.isEmpty()) {
            const QDir slozka = QFileInfo(soubory.first()).absoluteDir();
            if (!slozka.exists()) {
                ZobrazVarovani(QString(), NactiText(idt::SlozkaNeexistuje, this).arg(QDir::toNativeSeparators(slozka.path())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

std::optional<VolbaSouboru> vyberSouborKUlozeni(QWidget *rodic, const ZadaniUlozeni &zadani)
{
    if (ukladaci())
        return ukladaci()(zadani);
    // Qt's own dialog, so that it behaves the same on every desktop.
    DialogUlozeni dialog(rodic, zadani.titulek, zadani.slozka);
    dialog.setObjectName(QStringLiteral("DialogUlozeni"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(zadani.filtry);
    if (zadani.typ >= 0 && zadani.typ < zadani.filtry.size())
        dialog.selectNameFilter(zadani.filtry[zadani.typ]);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !zadani.ptatSePrepsani);
    if (!zadani.priponaNavic.isEmpty())
        dialog.setDefaultSuffix(zadani.priponaNavic);
    dialog.selectFile(zadani.jmeno);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return VolbaSouboru{dialog.selectedFiles().first(), int(zadani.filtry.indexOf(dialog.selectedNameFilter()))};
}

void nastavVstupniDialog(VstupniDialog dialog)
{
    vstupni() = std::move(dialog);
}

std::optional<QString> zadejText(QWidget *rodic, const QString &titulek, const QString &vyzva, const QString &text,
                                 int nejdelsi)
{
    if (vstupni())
        return vstupni()(titulek, vyzva, text);
    QInputDialog dialog(rodic);
    dialog.setWindowTitle(titulek);
    dialog.setLabelText(vyzva);
    dialog.setTextValue(text);
    if (nejdelsi > 0)
        if (auto *pole = dialog.findChild<QLineEdit *>())
            pole->setMaxLength(nejdelsi);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
