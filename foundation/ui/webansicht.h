#pragma once
// The embedded browser of the web info window. It lives in a module of its own, loaded from the
// program folder at its first use: the browser's libraries are large, and linked into the
// program they would be loaded and relocated at every start.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

class IWebansicht {
public:
    virtual ~IWebansicht() = default;
    virtual QWidget *Widget() = 0;
    // A GET, or a form POST of `inhalt` (already URL-encoded).
    virtual void Laden(const QUrl &adresse, bool post, const QByteArray &inhalt) = 0;
    // Stops loading and shows an empty page: nothing stays loaded or running.
    virtual void Leeren() = 0;
};

class IWebansichtModul {
public:
    virtual ~IWebansichtModul() = default;
    // A browser in `eltern`; `schliessen` is called when a navigation fails or the page asks to
    // close its window.
    virtual IWebansicht *Erzeugen(QWidget *eltern, std::function<void()> schliessen) = 0;
};

// File name of the module in the program folder and its factory (foundation/modul.h).
inline const QString WebansichtModuldatei = QStringLiteral("libvarnix_webansicht.so");
inline constexpr const char *WebansichtModulFabrik = "VarnixWebansichtModul";

// The module, loaded once from `ordner` (empty: the program folder); nullptr when it cannot be
// loaded, with the reason in `fehler`.
IWebansichtModul *WebansichtModul(const QString &ordner = QString(), QString *fehler = nullptr);
