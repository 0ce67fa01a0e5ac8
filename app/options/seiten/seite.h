#pragma once
// An options page: one widget of the dialog's page stack, its controls in a field set the
// dialog carries (so they keep the names the dialog had), its rows in a field table.
#include "app/options/seiten/feldtabelle.h"

#include <QWidget>

class IOptionenDienste;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// What a page needs of the dialog around it.
class IOptionenRahmen {
public:
    virtual ~IOptionenRahmen() = default;
    virtual IOptionenDienste &OptionenDienste() = 0;
    // Every page's values as shown.
    virtual TOptionenWerte WerteLesen() const = 0;
};

class TOptionenSeite : public QWidget {
public:
    TOptionenSeite(int nummer, const QString &name, IOptionenRahmen &rahmen);
    const int Nummer;

    // The page's rows.
    virtual void Abgleichen(TFeldtabelle &t, TOptionenWerte &w) = 0;
    void Zeigen(const TOptionenWerte &w);
    void Lesen(TOptionenWerte &w);

    // Enabling of controls that depend on others.
    virtual void Freigeben() {}
    // First activation, after the values are shown.
    virtual void Aktivieren() {}
    virtual void Uebersetzen() {}
    // The page comes to the front.
    virtual void Gezeigt() {}
    // The dialog closes.
    virtual void Schliessen() {}

protected:
    // Adjusts the values before the rows show them, and shows what no row holds after.
    virtual void vorZeigen(TOptionenWerte &) {}
    virtual void nachZeigen(const TOptionenWerte &) {}

    IOptionenRahmen &m_rahmen;
};

// A page over its field set F, S::Felder its table.
template <class S, class F>
class TFelderSeite : public TOptionenSeite {
public:
    using Felderart = F;
    TFelderSeite(int nummer, const QString &name, F &felder, IOptionenRahmen &rahmen)
        : TOptionenSeite(nummer, name, rahmen), ui(felder) {}
    void Abgleichen(TFeldtabelle &t, TOptionenWerte &w) override { S::Felder(t, ui, w); }

protected:
    F &ui;
};

// One page's rows without its window (loading, taking over, the club's settings).
template <class S>
void SeiteAbgleichen(TFeldtabelle &t, TOptionenWerte &w)
{
    typename S::Felderart ohneFenster;
    S::Felder(t, ohneFenster, w);
}
// `wettkampfOffen`: only the rows marked immer().
template <class S>
void SeiteUebernehmen(const TOptionenWerte &w, bool wettkampfOffen = false)
{
    TFeldtabelle t(ERichtung::Uebernehmen, wettkampfOffen);
    TOptionenWerte kopie = w;
    SeiteAbgleichen<S>(t, kopie);
}

// Every page's rows without a window, in page order (the club's settings are written in it).
void AlleSeitenAbgleichen(TFeldtabelle &t, TOptionenWerte &w);
void AlleSeitenAbgleichen(TFeldtabelle &t);

// ---- building blocks of the pages
namespace seitenbau {

inline constexpr const char *NichtVerfuegbar =
    "Auf diesem System nicht verfügbar; die Einstellungen bleiben erhalten.";

QString T(const char *text);   // the text of group "Optionen" in the translation table
QVBoxLayout *spalte(QWidget *seite);
QFormLayout *gruppe(QVBoxLayout *l, const char *titel);
QCheckBox *check(QFormLayout *f, const char *text);
QLineEdit *edit(QFormLayout *f, const char *label, int max = 0);
QLineEdit *zahlEdit(QFormLayout *f, const char *label, int stellen);
// A password field; with `zeichenPruefen` a character the stored scrambling cannot keep is
// refused with a notice.
QLineEdit *kennwortEdit(QFormLayout *f, const char *label, bool zeichenPruefen = true);
QComboBox *combo(QFormLayout *f, const char *label, const QStringList &items, bool editierbar = false);
QPushButton *knopf(QFormLayout *f, const char *text, const char *hinweis = nullptr);
QStringList nummern(int von, int bis, const QString &vor = QString());
void hinweisNichtVerfuegbar(QFormLayout *f);
// A long path can be read in the field's hint.
void pfadHinweis(QLineEdit *e);
void dateiWaehlen(QWidget *eltern, QLineEdit *e, const QString &filter, const QString &start);
void ordnerWaehlen(QWidget *eltern, QLineEdit *e, const QString &vorgabe);
// The label of a form row without its colon.
QString beschriftung(QFormLayout *f, QWidget *feld);
// Refills a combo box with translated items, keeping the choice.
void neuBeschriften(QComboBox *c, const QStringList &items);

}  // namespace seitenbau
