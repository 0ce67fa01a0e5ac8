#pragma once
// The field table of an options page: each field is declared once as a row (record field,
// control, its setting, the form of the value, and where it is one its key among the club's
// settings) and the same rows serve loading the record from the settings, showing it in the
// controls, reading it back, taking it over into the settings and writing the club's settings.
// A row whose setting is a function (see nurLaden) is not taken over: OK's commit converts
// that value itself.
#include "app/options/optionenwerte.h"
#include "app/options/optionscommit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <concepts>
#include <functional>
#include <type_traits>

enum class ERichtung {
    Laden,         // settings in effect -> record (window-free: the controls are not touched)
    Zeigen,        // record -> controls
    Lesen,         // controls -> record
    Uebernehmen,   // record -> settings in effect (window-free)
    Verein,        // settings in effect -> the club's settings (window-free)
};

// Shows a text in a combo box: the item of that text, an editable box keeps it as typed.
void TextWaehlen(QComboBox *c, const QString &text);
// Shows an item index in a combo box, remembering one outside the list; reads it back.
void IndexZeigen(QComboBox *c, int index);
int IndexLesen(const QComboBox *c);
// The stored text of a club setting: switches as True/False, numbers in digits.
QString VereinsText(bool wert);
inline QString VereinsText(const QString &wert) { return wert; }
template <class T>
    requires std::is_arithmetic_v<T>
QString VereinsText(T wert)
{
    return QString::number(static_cast<long long>(wert));
}

// A row without a setting: the record keeps its default when loading.
struct TKeineEinstellung {};

// A setting that is loaded by the row but taken over by the commit (bounds, defaults,
// dependencies or an order among the program's services).
template <class T>
auto nurLaden(const T &einstellung)
{
    return [&einstellung] { return einstellung; };
}

class TFeldtabelle;

// The end of a row: the setting's key among the club's settings.
class TZeile {
public:
    TZeile(TFeldtabelle &t, QString text) : m_t(t), m_text(std::move(text)) {}
    void Verein(const char *art, const char *name);
    // Passwords are stored scrambled.
    void VereinVerschleiert(const char *art, const char *name);

private:
    TFeldtabelle &m_t;
    QString m_text;
};

class TFeldtabelle {
public:
    explicit TFeldtabelle(ERichtung r) : Richtung(r) {}
    const ERichtung Richtung;
    // Where the club's settings go (direction Verein).
    std::function<void(const QString &art, const QString &name, const QString &wert)> VereinSchreiben;

    // The general row: `quelle` is the setting (a variable or a function giving the value),
    // `zeigen` puts the record value into the controls, `lesen` gives it back.
    template <class W, class Q, class Z, class L>
    TZeile eigen(W &wert, Q &&quelle, Z zeigen, L lesen)
    {
        switch (Richtung) {
        case ERichtung::Laden: laden(wert, quelle); break;
        case ERichtung::Zeigen: zeigen(wert); break;
        case ERichtung::Lesen: wert = lesen(); break;
        case ERichtung::Uebernehmen: uebernehmen(quelle, wert); break;
        case ERichtung::Verein: return TZeile(*this, vereinsText(quelle));
        }
        return TZeile(*this, QString());
    }
    // Shown but never read back: the record keeps what was loaded.
    template <class W, class Q, class Z>
    TZeile behalten(W &feld, Q &&quelle, Z zeigen)
    {
        return eigen(feld, quelle, zeigen, [&feld] { return feld; });
    }
    // A value the page keeps beside its controls (per-lane lists, printer trays ...).
    template <class W, class Q = TKeineEinstellung>
    TZeile merken(W &feld, W &zustand, Q &&quelle = {})
    {
        return eigen(feld, quelle, [&zustand](const W &w) { zustand = w; }, [&zustand] { return zustand; });
    }

    template <class Q = TKeineEinstellung>
    TZeile haken(QCheckBox *c, bool &wert, Q &&quelle = {})
    {
        return eigen(wert, quelle, [c](bool w) { c->setChecked(w); }, [c] { return c->isChecked(); });
    }
    template <class Q = TKeineEinstellung>
    TZeile text(QLineEdit *e, QString &wert, Q &&quelle = {})
    {
        return eigen(wert, quelle, [e](const QString &w) { e->setText(w); }, [e] { return e->text(); });
    }
    // A number setting in an edit: the record keeps the typed text, taken over as its number
    // or `vorgabe`.
    template <class Q>
    TZeile zahl(QLineEdit *e, QString &wert, Q &&quelle, int vorgabe = 0)
    {
        if (Richtung == ERichtung::Uebernehmen)
            uebernehmen(quelle, ZahlOder(wert, vorgabe));
        if (Richtung == ERichtung::Uebernehmen || Richtung == ERichtung::Verein)
            return TZeile(*this, vereinsText(quelle));
        return text(e, wert, alsText(quelle));
    }
    // An item index; a stored index the list does not offer (a kind added beside the list)
    // shows no item and is read back as it was until an item is chosen.
    template <class Q = TKeineEinstellung>
    TZeile index(QComboBox *c, int &wert, Q &&quelle = {})
    {
        return eigen(wert, quelle, [c](int w) { IndexZeigen(c, w); }, [c] { return IndexLesen(c); });
    }
    // A combo box over its texts.
    template <class Q = TKeineEinstellung>
    TZeile auswahl(QComboBox *c, QString &wert, Q &&quelle = {})
    {
        return eigen(wert, quelle, [c](const QString &w) { TextWaehlen(c, w); }, [c] { return c->currentText(); });
    }
    // A number setting chosen by the text of a combo box item.
    template <class Q>
    TZeile auswahlZahl(QComboBox *c, QString &wert, Q &&quelle, int vorgabe = 0)
    {
        if (Richtung == ERichtung::Uebernehmen)
            uebernehmen(quelle, ZahlOder(wert, vorgabe));
        if (Richtung == ERichtung::Uebernehmen || Richtung == ERichtung::Verein)
            return TZeile(*this, vereinsText(quelle));
        return auswahl(c, wert, alsText(quelle));
    }

private:
    template <class W, class Q>
    static void laden(W &wert, Q &quelle)
    {
        using Q0 = std::remove_cvref_t<Q>;
        if constexpr (std::is_same_v<Q0, TKeineEinstellung>)
            return;
        else if constexpr (std::invocable<Q0 &>)
            wert = static_cast<W>(quelle());
        else
            wert = static_cast<W>(quelle);
    }
    template <class Q, class W>
    static void uebernehmen(Q &quelle, const W &wert)
    {
        using Q0 = std::remove_cvref_t<Q>;
        if constexpr (!std::is_same_v<Q0, TKeineEinstellung> && !std::invocable<Q0 &>)
            quelle = static_cast<Q0>(wert);
    }
    // The setting's value in effect as the club's settings store it.
    template <class Q>
    static QString vereinsText(Q &quelle)
    {
        using Q0 = std::remove_cvref_t<Q>;
        if constexpr (std::is_same_v<Q0, TKeineEinstellung>)
            return QString();
        else if constexpr (std::invocable<Q0 &>)
            return vereinsWert(quelle());
        else
            return vereinsWert(quelle);
    }
    template <class T>
    static QString vereinsWert(const T &v)
    {
        if constexpr (requires { VereinsText(v); })
            return VereinsText(v);
        else
            return QString();   // lists and records have no club key
    }
    template <class Q>
    static auto alsText(Q &quelle)
    {
        return [&quelle] {
            if constexpr (std::invocable<std::remove_cvref_t<Q> &>)
                return QString::number(static_cast<long long>(quelle()));
            else
                return QString::number(static_cast<long long>(quelle));
        };
    }
};
