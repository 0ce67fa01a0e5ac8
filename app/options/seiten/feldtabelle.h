#pragma once
// The field table of an options page: each field is declared once as a row (record field,
// control, its setting, the form of the value, and where it is one its key among the club's
// settings) and the same rows serve loading the record from the settings, showing it in the
// controls, reading it back, taking it over into the settings and writing the club's settings.
// A setting held in another form than the record's value is given with its conversion both
// ways (umgerechnet), so the same row takes it over on OK.
#include "app/options/optionenwerte.h"
#include "app/options/optionscommit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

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

// A setting with its conversion: `laden` gives the record's value, `setzen` takes the record's
// value over (bounds, defaults, an index for a value, several settings from one field). Number
// rows hand `setzen` the text as typed.
template <class L, class S>
struct TUmgerechnet {
    L laden;
    S setzen;
};
template <class L, class S>
    requires std::invocable<L &>
auto umgerechnet(L laden, S setzen)
{
    return TUmgerechnet<L, S>{std::move(laden), std::move(setzen)};
}
// A variable loaded as it is and taken over as `umrechnen` gives it from the record's value.
template <class T, class F>
    requires(!std::invocable<T &>)
auto umgerechnet(T &einstellung, F umrechnen)
{
    return umgerechnet([&einstellung] { return einstellung; },
                       [&einstellung, umrechnen](const auto &w) { einstellung = static_cast<T>(umrechnen(w)); });
}

// A row of a page locked while a competition is open that is taken over also then.
template <class Q>
struct TImmer {
    Q quelle;
};
template <class Q>
auto immer(Q &&quelle)
{
    return TImmer<Q>{std::forward<Q>(quelle)};
}

namespace feldtabelle_detail {
template <class Q>
struct IstImmer : std::false_type {};
template <class Q>
struct IstImmer<TImmer<Q>> : std::true_type {};
template <class Q>
struct IstUmgerechnet : std::false_type {};
template <class L, class S>
struct IstUmgerechnet<TUmgerechnet<L, S>> : std::true_type {};
// The setting inside an immer().
template <class Q>
auto &kern(Q &quelle)
{
    if constexpr (IstImmer<std::remove_cvref_t<Q>>::value)
        return quelle.quelle;
    else
        return quelle;
}
template <class Q>
inline constexpr bool umgerechnet_v = IstUmgerechnet<std::remove_cvref_t<decltype(kern(std::declval<Q &>()))>>::value;
}  // namespace feldtabelle_detail

class TFeldtabelle;

// The end of a row: the setting's key among the club's settings.
class TZeile {
public:
    TZeile(TFeldtabelle &t, QString text) : m_t(t), m_text(std::move(text)) {}
    void Verein(const char *art, const char *name);
    // The control of a general row, for the table's list of controls.
    TZeile &Feld(QWidget *steuer);
    // Passwords are stored scrambled.
    void VereinVerschleiert(const char *art, const char *name);

private:
    TFeldtabelle &m_t;
    QString m_text;
};

class TFeldtabelle {
public:
    explicit TFeldtabelle(ERichtung r, bool nurImmer = false) : Richtung(r), NurImmer(nurImmer) {}
    const ERichtung Richtung;
    // Taking over while a competition is open: only the rows marked immer().
    const bool NurImmer;
    // Where the club's settings go (direction Verein).
    std::function<void(const QString &art, const QString &name, const QString &wert)> VereinSchreiben;
    // When set, every control that a row with a setting shows is added here (in row order).
    std::vector<QWidget *> *Steuerelemente = nullptr;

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
        steuerMerken(c, quelle);
        return eigen(wert, quelle, [c](bool w) { c->setChecked(w); }, [c] { return c->isChecked(); });
    }
    template <class Q = TKeineEinstellung>
    TZeile text(QLineEdit *e, QString &wert, Q &&quelle = {})
    {
        steuerMerken(e, quelle);
        return eigen(wert, quelle, [e](const QString &w) { e->setText(w); }, [e] { return e->text(); });
    }
    // A number setting in an edit: the record keeps the typed text, taken over as its number
    // or `vorgabe`.
    template <class Q>
    TZeile zahl(QLineEdit *e, QString &wert, Q &&quelle, int vorgabe = 0)
    {
        if (Richtung == ERichtung::Uebernehmen)
            zahlUebernehmen(quelle, wert, vorgabe);
        if (Richtung == ERichtung::Uebernehmen || Richtung == ERichtung::Verein)
            return TZeile(*this, vereinsText(quelle));
        return text(e, wert, alsText(quelle));
    }
    // An item index; a stored index the list does not offer (a kind added beside the list)
    // shows no item and is read back as it was until an item is chosen.
    template <class Q = TKeineEinstellung>
    TZeile index(QComboBox *c, int &wert, Q &&quelle = {})
    {
        steuerMerken(c, quelle);
        return eigen(wert, quelle, [c](int w) { IndexZeigen(c, w); }, [c] { return IndexLesen(c); });
    }
    // A combo box over its texts.
    template <class Q = TKeineEinstellung>
    TZeile auswahl(QComboBox *c, QString &wert, Q &&quelle = {})
    {
        steuerMerken(c, quelle);
        return eigen(wert, quelle, [c](const QString &w) { TextWaehlen(c, w); }, [c] { return c->currentText(); });
    }
    // A number setting chosen by the text of a combo box item.
    template <class Q>
    TZeile auswahlZahl(QComboBox *c, QString &wert, Q &&quelle, int vorgabe = 0)
    {
        if (Richtung == ERichtung::Uebernehmen)
            zahlUebernehmen(quelle, wert, vorgabe);
        if (Richtung == ERichtung::Uebernehmen || Richtung == ERichtung::Verein)
            return TZeile(*this, vereinsText(quelle));
        return auswahl(c, wert, alsText(quelle));
    }

private:
    template <class Q>
    void steuerMerken(QWidget *c, Q &q)
    {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(feldtabelle_detail::kern(q))>, TKeineEinstellung>)
            if (Steuerelemente && c)
                Steuerelemente->push_back(c);
    }
    template <class W, class Q>
    static void laden(W &wert, Q &q)
    {
        auto &quelle = feldtabelle_detail::kern(q);
        using Q0 = std::remove_cvref_t<decltype(quelle)>;
        if constexpr (std::is_same_v<Q0, TKeineEinstellung>)
            return;
        else if constexpr (feldtabelle_detail::IstUmgerechnet<Q0>::value)
            wert = static_cast<W>(quelle.laden());
        else
            wert = static_cast<W>(quelle);
    }
    template <class Q, class W>
    void uebernehmen(Q &q, const W &wert)
    {
        if (NurImmer && !feldtabelle_detail::IstImmer<std::remove_cvref_t<Q>>::value)
            return;
        auto &quelle = feldtabelle_detail::kern(q);
        using Q0 = std::remove_cvref_t<decltype(quelle)>;
        static_assert(!std::invocable<Q0 &> || feldtabelle_detail::IstUmgerechnet<Q0>::value,
                      "a setting given as a function needs its conversion back (umgerechnet)");
        if constexpr (feldtabelle_detail::IstUmgerechnet<Q0>::value)
            quelle.setzen(wert);
        else if constexpr (!std::is_same_v<Q0, TKeineEinstellung>)
            quelle = static_cast<Q0>(wert);
    }
    // A number row: a conversion gets the text as typed, a variable its number or `vorgabe`.
    template <class Q>
    void zahlUebernehmen(Q &q, const QString &wert, int vorgabe)
    {
        if constexpr (feldtabelle_detail::umgerechnet_v<Q>)
            uebernehmen(q, wert);
        else
            uebernehmen(q, ZahlOder(wert, vorgabe));
    }
    // The setting's value in effect as the club's settings store it.
    template <class Q>
    static QString vereinsText(Q &q)
    {
        auto &quelle = feldtabelle_detail::kern(q);
        using Q0 = std::remove_cvref_t<decltype(quelle)>;
        if constexpr (std::is_same_v<Q0, TKeineEinstellung>)
            return QString();
        else if constexpr (feldtabelle_detail::IstUmgerechnet<Q0>::value)
            return vereinsWert(quelle.laden());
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
    // A number setting shown as text (rows that show, never take over).
    template <class Q>
    static auto alsText(Q &q)
    {
        return umgerechnet(
            [&q] {
                auto &quelle = feldtabelle_detail::kern(q);
                if constexpr (feldtabelle_detail::umgerechnet_v<Q>)
                    return QString::number(static_cast<long long>(quelle.laden()));
                else
                    return QString::number(static_cast<long long>(quelle));
            },
            [](const QString &) {});
    }
};
