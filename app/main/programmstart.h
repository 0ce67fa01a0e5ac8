#pragma once
// Program start-up: the single-instance check, the version text, and the creation of the
// long-lived windows and modules in their fixed order with the splash progress. A subsystem
// enters its long-lived objects through the creation registry; a row without a registered
// creator is skipped, so the start runs with whatever subsystems are built.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;

inline const QString VarnixVersion = QStringLiteral("41.05.0304");
inline const QString VarnixInstanzname = QStringLiteral("Varnix");

struct TStartZeile {
    const char *Klasse;     // "TDatenbank", "TMain", …
    int Fortschritt;        // splash progress set after this row, 0 none
};
// The 88 rows in creation order.
const std::vector<TStartZeile> &Startfolge();
// The progress values in the order they are set (10, 15, …, 100).
std::vector<int> StartFortschritte();

// Registers the creator of a long-lived object by its class name; the creator builds and
// keeps the object (the program-wide instance) and returns nothing.
void StartobjektRegistrieren(const QString &klasse, std::function<void()> erzeugen);
void StartobjekteLeeren();

// The start runs in two parts: the rows up to `LetztesStartobjektVorDemBild` (data module, main
// window, lane timer, splash, login) before the main window shows; the rest (message boxes,
// pick lists, service windows the first window does not use) right after its first paint.
inline constexpr const char *LetztesStartobjektVorDemBild = "TLogin";
enum class TStartabschnitt { Alle, VorDemErstenBild, NachDemErstenBild };

// Runs the creation order, or one part of it; `fortschritt` receives each progress value (the
// splash's NextStep). Returns the classes that were created, in order.
QStringList StartobjekteErzeugen(const std::function<void(int)> &fortschritt,
                                 TStartabschnitt abschnitt = TStartabschnitt::Alle);

// Single instance over a local server named "Varnix". `Pruefen` asks a running instance to
// come to the front: true when one answered (this process should end). Otherwise it takes the
// name, removing a leftover of an instance that ended abnormally.
class TEinzelinstanz : public QObject {
    Q_OBJECT
public:
    explicit TEinzelinstanz(const QString &name = VarnixInstanzname, QObject *parent = nullptr);
    ~TEinzelinstanz() override;
    bool AndereInstanzLaeuft();      // asks the running one to come to the front
    bool Uebernehmen();               // listens under the name; false when that failed
    void Freigeben();

signals:
    void NachVorneGewuenscht();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
