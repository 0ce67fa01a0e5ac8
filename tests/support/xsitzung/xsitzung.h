#pragma once
// Driving the real program in an X session: a data root with the set-up wizard's presets, the
// program's widget file (VARNIX_WIDGETSTAND) read back, clicks and keys through xdotool, and a
// test body run again on an X display of its own with a window manager.
#include "support/db/tempdatenbank.h"
#include "support/xvfb.h"

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The administrator's default password.
extern const QString XKennwort;

// One line of the program's widget file.
struct TWidget {
    QString fenster, art, name, text;
    QRect r;
    bool aktiv = false;
};

// A data root with the wizard's presets in the club database; with a URL the lane bus is a
// virtualcan bus there (4 lanes).
struct TWurzel {
    TTempDatenbanken dbs;
    QString wurzel;
    QTemporaryDir tmp;

    explicit TWurzel(const QString &canUrl);
    QString inf() const { return wurzel + QStringLiteral("/Varnix/Varnix.inf"); }
    // Info display 1 on a display PC with the program folder `ordner`, reached on 127.0.0.1:
    // `port`: its address book row, the program's info display setting and the relay's target
    // in Varlink.inf; empty when written, else what failed.
    QString infoanzeigeEintragen(const QString &ordner, quint16 port);
    // The environment of the program: platform, data root, widget file, a temporary folder of
    // its own (the single-instance name lives there).
    QProcessEnvironment umgebung(const QString &plattform, const QString &stand) const;
};

QList<TWidget> StandLesen(const QString &datei);
// The windows, texts and menu entries of a widget list, for failure messages.
QString StandText(const QList<TWidget> &l);
// Polls the condition every 100 ms without processing events; false when the time is up.
bool XWarten(const std::function<bool()> &bedingung, int ms);
// A port for a server of the session (the lane bus, a display PC).
quint16 FreierPort();
// True once the PDF file `pfad` is written to its end ("%%EOF"); false when the time is up.
bool PdfGeschrieben(const QString &pfad, int ms = 20000);
// A member of a saved team.
struct TMitglied {
    const char *Vorname, *Name;
};
// A club team saved in an earlier session: its row and its ten player places (the members first,
// the rest empty), as statements.
QStringList MannschaftZeilen(const char *kurzname, const char *name, const std::vector<TMitglied> &mitglieder);
// The process running the program `name` (as /proc shows it) whose parent is `eltern`; 0 when none.
qint64 KindprozessVon(qint64 eltern, const QByteArray &name);

// The X session on the test's own display.
class TSitzung {
public:
    explicit TSitzung(QString stand) : m_stand(std::move(stand)) {}

    QList<TWidget> stand() const { return StandLesen(m_stand); }
    QString text() const { return StandText(stand()); }

    std::optional<TWidget> finden(const std::function<bool(const TWidget &)> &passt) const;
    std::optional<TWidget> warteAuf(const std::function<bool(const TWidget &)> &passt, int ms = 20000) const;
    // A button of the main window by name, once enabled.
    std::optional<TWidget> hauptknopf(const QString &name, int ms = 20000) const;
    // A widget of a window (or of any window with an empty `fenster`) by kind and name, once enabled.
    std::optional<TWidget> widget(const QString &fenster, const QString &art, const QString &name, int ms = 20000) const;
    // A menu entry by name, once enabled.
    std::optional<TWidget> eintrag(const QString &name, int ms = 20000) const;
    // A message window showing a text, and its button with the given caption.
    std::optional<TWidget> dialogknopf(const QString &textteil, const QString &knopf, int ms = 20000) const;
    // A button of the main window, then the button of the message that follows; empty when done,
    // else what went wrong with the screen's texts.
    QString knopfUndAntwort(const QString &knopf, const QString &textteil, const QString &antwort) const;
    // Clicks the button that `knopf` finds (asked anew each time) until a state written after
    // the click no longer shows it: once its window is active, again when it is still there ten
    // states on; false when it stays.
    bool klickenBisWeg(const std::function<std::optional<TWidget>()> &knopf) const;
    // Clicks the answer of a message showing the text, again while it is still there; empty when done.
    QString antworten(const QString &textteil, const QString &antwort, int ms = 20000) const;
    // True once the window `fenster` has stood in one place in five new states of the program
    // (20 s at most): the window manager has placed it, so clicks land where the state says.
    bool fensterStehtStill(const QString &fenster) const;
    // The login window: name and password typed until both show, then "Login"; empty when clicked.
    QString anmeldefensterAusfuellen(const QString &name, const QString &kennwort) const;
    // The login window: name, password, "Login"; empty once the main window's menu is there.
    QString anmelden(const QString &name = QStringLiteral("Administrator"), const QString &kennwort = XKennwort) const;
    // A button of the main window, then menu entries (submenus on the way) by name; empty when
    // done.
    QString menuepfad(const QStringList &namen) const;
    // "Wettkampf" > "neues Mannschaftsspiel"; empty when done.
    QString mannschaftsspielNeu() const;
    // A saved team taken into a team field of the team page: a click on the field shows the team
    // list, a double click on the team's row (found by its short name) takes it, the question is
    // answered "Ja"; with a player field and a player, until that field shows the player. Empty
    // when done.
    QString mannschaftLaden(const QString &feld, const QString &kurzname, const QString &frage,
                            const QString &spielerfeld = QString(), const QString &spieler = QString()) const;
    // The saved teams `heim` and `gast` taken onto the team page of the game shown, each until its
    // first name field shows the given player (not waited for when empty); empty when done.
    QString mannschaftenLaden(const QString &heim, const QString &heimSpieler, const QString &gast,
                              const QString &gastSpieler) const;
    // "Bahnen" > "Bahnen anzeigen" once the lanes play; empty when done.
    QString bahnenfensterZeigen() const;
    // Clicks a field and types the text (replacing what it held); false when xdotool failed.
    // Nothing checks that the keys arrived: for text the field may cut or refuse.
    static bool eingeben(const TWidget &feld, const QString &text);
    // The text typed into the field (replacing what it held) once it has the focus in the
    // active window, typed again until the field shows `erwartet` (the text itself when null);
    // false when it never did.
    bool eintragen(const TWidget &feld, const QString &text, const QString &erwartet = QString()) const;
    // True once the field `name` of the window shows the text.
    bool feldZeigt(const QString &fenster, const QString &name, const QString &text, int ms = 5000) const;
    // True once that field (one without a name in its place) shows the text.
    bool feldZeigt(const TWidget &feld, const QString &text, int ms = 5000) const;
    // The number of the state the program wrote last (0 before the first).
    qint64 standNummer() const;
    // True once the program has written a state after the one numbered `nach`.
    bool neuerStand(qint64 nach, int ms = 10000) const;
    // True once the window is the active one (it takes input).
    bool fensterAktiv(const QString &fenster, int ms = 10000) const;
    // True once the widget `name` has the keyboard focus in the active window (or the open list
    // of the drop-down `name` has it).
    bool fokusAuf(const QString &name, int ms = 10000) const;
    // The same for a field of the state (one without a name known by its place).
    bool fokusAuf(const TWidget &feld, int ms = 10000) const;
    // The enabled field right of the caption `beschriftung` in the window, on its line.
    std::optional<TWidget> feldNeben(const QString &fenster, const QString &beschriftung, int ms = 20000) const;

    static bool xdotool(const QStringList &argumente);
    // The pointer moved to the point, then the click given by xdotool's arguments ("1",
    // "--repeat 2 1", ...).
    static bool klickenBei(const QPoint &p, const QStringList &klick);
    static bool klicken(const TWidget &w);
    static bool doppelklicken(const TWidget &w);
    static bool tippen(const QString &text);
    static bool taste(const QString &name);

private:
    QString m_stand;
};

// The processes of a session: the window manager (and its session bus), the notification area,
// the lane units on the bus, the program. Ended (killed if still running) when the object goes.
class TXLauf {
public:
    // With the name of a window manager ("openbox", "xfwm4") the session runs under that one,
    // else under the first of them that is installed.
    explicit TXLauf(QString fenstermanagerName = QString());
    ~TXLauf();
    QTemporaryDir arbeit;
    QString standDatei;
    QString bahnenProtokoll;   // the frames the lane simulator got
    QString canUrl;
    QProcess bus, wm, feld, bahnen, varnix;

    // The window manager; empty when it runs.
    QString fenstermanager();
    // A notification area (XEmbed system tray, trayer) along the top edge of the screen; empty
    // once it owns the tray. Started before a program, it gives the program's tray icon a place.
    QString benachrichtigungsfeld();
    // The lane simulator serving the bus; empty when it is ready. With pictures (comma-separated
    // masks) its lanes play every set the program sets up, the k-th throw of a set showing the
    // k-th picture; every frame they get is written to `bahnenProtokoll`.
    QString bahnsimulator(const QString &programm, const QString &satzbilder = QString());
    // The frames the lanes got, one line "<lane>: <bytes>" each.
    QStringList bahnrahmen() const;
    // The program on the data root; empty when it started.
    QString programm(const QString &programm, const TWurzel &w);
    // Window manager, lane simulator (none with an empty path) and program on the data root;
    // empty when all run.
    QString starten(const TWurzel &w, const QString &programm, const QString &simulator = QString(),
                    const QString &satzbilder = QString());
    // Ends the program through "Programm beenden": the end question "Ja", every other question
    // on the way "Nein"; true when it ended within the time.
    bool beenden(const TSitzung &s, int ms = 90000);

private:
    QString m_fenstermanager;
};

#define WIDGET_DA(w, was) ASSERT_TRUE(w.has_value()) << was << "\n" << s.text().toStdString()
#define OHNE_FEHLER(ausdruck) ASSERT_EQ((ausdruck), QString())
