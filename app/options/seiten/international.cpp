/*
 * Lets the user set the letters for home and guest and the "Probe" text of the lane display, and
 * opens the translation window. An edit left empty is filled with its default at once, and Felder
 * applies the defaults again on takeover, which also covers a record that did not pass through the
 * edits. The rows name no club key, so these values are not written to the club's settings.
 */
#include "app/options/seiten/international.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/international.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteInternational::TSeiteInternational(TInternationalFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(16, QStringLiteral("PanelInternational"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Bahnanzeige");
    // The "?" lets the edit be empty; if a letter were required, editingFinished would not fire on
    // an empty edit and the default below would not be filled in.
    const QRegularExpression grossEins(QStringLiteral("[A-Z]?"));
    ui.EZeichenHeim = zahlEdit(f, "Zeichen für Heim:", 1);
    ui.EZeichenGast = zahlEdit(f, "Zeichen für Gast:", 1);
    ui.EZeichenProbe = edit(f, "Probe:");
    // An edit holds one validator, so this replaces whatever zahlEdit may have set.
    ui.EZeichenHeim->setValidator(new QRegularExpressionValidator(grossEins, ui.EZeichenHeim));
    ui.EZeichenGast->setValidator(new QRegularExpressionValidator(grossEins, ui.EZeichenGast));
    ui.EZeichenProbe->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z]*")), ui.EZeichenProbe));
    ui.BtnUebersetzen = knopf(f, "Übersetzen");
    l->addStretch();
    auto vorgabe = [](QLineEdit *e, const char *v) {
        connect(e, &QLineEdit::editingFinished, e, [e, v] {
            if (e->text().isEmpty())
                e->setText(QString::fromLatin1(v));
        });
    };
    vorgabe(ui.EZeichenHeim, "H");
    vorgabe(ui.EZeichenGast, "G");
    vorgabe(ui.EZeichenProbe, "PROBE");
    connect(ui.BtnUebersetzen, &QPushButton::clicked, this, [] {
        if (TInternational *f = InternationalFensterHolen(); f->FormActivate())
            ModalZeigen(f);
    });
}

void TSeiteInternational::Felder(TFeldtabelle &t, TInternationalFelder &ui, TOptionenWerte &w)
{
    // Shows only the first character: a stored "HG" appears as "H" and is read back as "H".
    auto buchstabe = [](QLineEdit *e) { return [e](const QString &z) { e->setText(z.left(1)); }; };
    t.eigen(w.ZeichenHeim, umgerechnet(ZeichenHeim, [](const QString &z) { return ZeichenOderVorgabe(z, QStringLiteral("H")); }),
            buchstabe(ui.EZeichenHeim), [&ui] { return ui.EZeichenHeim->text(); })
        .Feld(ui.EZeichenHeim);
    t.eigen(w.ZeichenGast, umgerechnet(ZeichenGast, [](const QString &z) { return ZeichenOderVorgabe(z, QStringLiteral("G")); }),
            buchstabe(ui.EZeichenGast), [&ui] { return ui.EZeichenGast->text(); })
        .Feld(ui.EZeichenGast);
    t.text(ui.EZeichenProbe, w.ZeichenProbe, umgerechnet(ZeichenProbe, [](const QString &z) { return z.isEmpty() ? QStringLiteral("PROBE") : z; }));
}
