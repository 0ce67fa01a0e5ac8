// The secret-store module: the Secret Service through libsecret, on a connection of its own to
// the session bus. It links only libsecret and Qt Core.
#include "platform/geheim/geheimmodul.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int RufZeitMs = 5000;   // every call of the store ends within this time

const SecretSchema *schema()
{
    static const SecretSchema s = {
        "de.varnix.Einstellung",
        SECRET_SCHEMA_NONE,
        {{"datei", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"sektion", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"schluessel", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// The bus address as the desktop names it; never one that would be started on demand.
QByteArray busAdresse()
{
    const QByteArray a = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!a.isEmpty())
        return a;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString sockel = QDir(laufzeit).filePath(QStringLiteral("bus"));
    if (!laufzeit.isEmpty() && QFileInfo::exists(sockel))
        return "unix:path=" + QFile::encodeName(sockel);
    return {};
}

template <typename T>
struct GRef {
    T *p = nullptr;
    GRef() = default;
    explicit GRef(T *x) : p(x) {}
    ~GRef()
    {
        if (p)
            g_object_unref(p);
    }
    GRef(const GRef &) = delete;
    GRef &operator=(const GRef &) = delete;
    explicit operator bool() const { return p != nullptr; }
};

struct Fehler {
    GError *e = nullptr;
    ~Fehler() { g_clear_error(&e); }
    // Puts the message into `ziel` and clears it.
    void nach(QString *ziel)
    {
        if (e && ziel)
            *ziel = QString::fromUtf8(e->message);
        g_clear_error(&e);
    }
};

// One call of the store with its deadline: a watch thread cancels what still runs after
// RufZeitMs, so a service that does not answer holds the program no longer than that.
class TFrist {
public:
    TFrist() : m_abbruch(g_cancellable_new()), m_wache([this] {
        std::unique_lock<std::mutex> l(m_m);
        if (!m_cv.wait_for(l, std::chrono::milliseconds(RufZeitMs), [this] { return m_fertig; }))
            g_cancellable_cancel(m_abbruch);
    })
    {
    }
    ~TFrist()
    {
        {
            std::lock_guard<std::mutex> l(m_m);
            m_fertig = true;
        }
        m_cv.notify_all();
        m_wache.join();
        g_object_unref(m_abbruch);
    }
    TFrist(const TFrist &) = delete;
    TFrist &operator=(const TFrist &) = delete;
    GCancellable *c() const { return m_abbruch; }

private:
    GCancellable *m_abbruch;
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_fertig = false;
    std::thread m_wache;
};

class TAttribute {
public:
    explicit TAttribute(const TGeheimOrt &o)
        : m_datei(o.Datei.toUtf8()), m_sektion(o.Sektion.toUtf8()), m_schluessel(o.Schluessel.toUtf8()),
          m_t(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(m_t, const_cast<char *>("datei"), m_datei.data());
        g_hash_table_insert(m_t, const_cast<char *>("sektion"), m_sektion.data());
        g_hash_table_insert(m_t, const_cast<char *>("schluessel"), m_schluessel.data());
    }
    ~TAttribute() { g_hash_table_unref(m_t); }
    TAttribute(const TAttribute &) = delete;
    TAttribute &operator=(const TAttribute &) = delete;
    GHashTable *t() const { return m_t; }

private:
    QByteArray m_datei, m_sektion, m_schluessel;
    GHashTable *m_t;
};

class TGeheimModul final : public IGeheimModul {
public:
    bool Verfuegbar() override
    {
        const TFrist frist;
        return dienstDa(frist, nullptr);
    }

    TGeheimErgebnis Speichern(const TGeheimOrt &ort, const QString &wert, QString *fehler) override
    {
        const TFrist frist;
        TGeheimErgebnis r = TGeheimErgebnis::Ok;
        GRef<SecretService> dienst(oeffnen(frist, &r, fehler));
        if (!dienst)
            return r;
        // a locked or missing default collection would ask on the screen: refused here instead
        Fehler f;
        GRef<SecretCollection> sammlung(secret_collection_for_alias_sync(dienst.p, SECRET_COLLECTION_DEFAULT,
                                                                          SECRET_COLLECTION_NONE, frist.c(), &f.e));
        if (f.e) {
            f.nach(fehler);
            return TGeheimErgebnis::Abgelehnt;
        }
        if (!sammlung || secret_collection_get_locked(sammlung.p))
            return TGeheimErgebnis::Gesperrt;
        const TAttribute a(ort);
        const QByteArray text = wert.toUtf8();
        const QByteArray bezeichnung = QStringLiteral("Varnix: %1 %2").arg(ort.Sektion, ort.Schluessel).toUtf8();
        SecretValue *v = secret_value_new(text.constData(), text.size(), "text/plain");
        const gboolean ok = secret_service_store_sync(dienst.p, schema(), a.t(), SECRET_COLLECTION_DEFAULT,
                                                      bezeichnung.constData(), v, frist.c(), &f.e);
        secret_value_unref(v);
        if (!ok) {
            f.nach(fehler);
            return TGeheimErgebnis::Abgelehnt;
        }
        return TGeheimErgebnis::Ok;
    }

    TGeheimErgebnis Lesen(const TGeheimOrt &ort, QString *wert, QString *fehler) override
    {
        const TFrist frist;
        TGeheimErgebnis r = TGeheimErgebnis::Ok;
        GRef<SecretService> dienst(oeffnen(frist, &r, fehler));
        if (!dienst)
            return r;
        const TAttribute a(ort);
        Fehler f;
        // no unlocking: that would ask on the screen
        GList *treffer = secret_service_search_sync(dienst.p, schema(), a.t(), SECRET_SEARCH_ALL, frist.c(), &f.e);
        if (f.e) {
            f.nach(fehler);
            return TGeheimErgebnis::Abgelehnt;
        }
        r = TGeheimErgebnis::Fehlt;
        for (GList *l = treffer; l && r == TGeheimErgebnis::Fehlt; l = l->next) {
            auto *item = static_cast<SecretItem *>(l->data);
            if (secret_item_get_locked(item)) {
                r = TGeheimErgebnis::Gesperrt;
                break;
            }
            if (!secret_item_load_secret_sync(item, frist.c(), &f.e)) {
                f.nach(fehler);
                r = TGeheimErgebnis::Abgelehnt;
                break;
            }
            SecretValue *v = secret_item_get_secret(item);
            if (!v) {
                r = TGeheimErgebnis::Gesperrt;
                break;
            }
            gsize laenge = 0;
            const gchar *daten = secret_value_get(v, &laenge);
            if (wert)
                *wert = QString::fromUtf8(daten, static_cast<qsizetype>(laenge));
            secret_value_unref(v);
            r = TGeheimErgebnis::Ok;
        }
        g_list_free_full(treffer, g_object_unref);
        return r;
    }

    TGeheimErgebnis Loeschen(const TGeheimOrt &ort, QString *fehler) override
    {
        const TFrist frist;
        TGeheimErgebnis r = TGeheimErgebnis::Ok;
        GRef<SecretService> dienst(oeffnen(frist, &r, fehler));
        if (!dienst)
            return r;
        const TAttribute a(ort);
        Fehler f;
        secret_service_clear_sync(dienst.p, schema(), a.t(), frist.c(), &f.e);   // false: nothing to delete
        if (f.e) {
            f.nach(fehler);
            return TGeheimErgebnis::Abgelehnt;
        }
        return TGeheimErgebnis::Ok;
    }

private:
    // The session bus while a Secret Service owns its name there; nullptr otherwise. The bus is asked with NameHasOwner, which starts no service. The connection is GLib's shared one,
    // which libsecret uses; it must not end the program when the bus goes away.
    bool dienstDa(const TFrist &frist, QString *fehler)
    {
        if (busAdresse().isEmpty()) {
            if (fehler)
                *fehler = QStringLiteral("kein Sitzungsbus");
            return false;
        }
        Fehler f;
        GDBusConnection *c = g_bus_get_sync(G_BUS_TYPE_SESSION, frist.c(), &f.e);
        if (!c) {
            f.nach(fehler);
            return false;
        }
        g_dbus_connection_set_exit_on_close(c, FALSE);
        GVariant *antwort = g_dbus_connection_call_sync(
            c, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
            g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
            RufZeitMs, frist.c(), &f.e);
        g_object_unref(c);
        if (!antwort) {
            f.nach(fehler);
            return false;
        }
        gboolean da = FALSE;
        g_variant_get(antwort, "(b)", &da);
        g_variant_unref(antwort);
        if (!da && fehler)
            *fehler = QStringLiteral("kein Schlüsselbund-Dienst auf dem Sitzungsbus");
        return da;
    }

    // A service of its own with an open session; nullptr with the outcome in `r`.
    SecretService *oeffnen(const TFrist &frist, TGeheimErgebnis *r, QString *fehler)
    {
        if (!dienstDa(frist, fehler)) {
            *r = TGeheimErgebnis::KeinSpeicher;
            return nullptr;
        }
        Fehler f;
        SecretService *dienst = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, frist.c(), &f.e);
        if (!dienst) {
            f.nach(fehler);
            *r = TGeheimErgebnis::Abgelehnt;
            return nullptr;
        }
        g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(dienst), RufZeitMs);
        return dienst;
    }
};
} // namespace

extern "C" __attribute__((visibility("default"))) IGeheimModul *VarnixGeheimModul()
{
    static TGeheimModul modul;
    return &modul;
}
