#pragma once
// Ports: how a lower layer reaches a service of a higher one. A port is a small abstract
// interface, declared by the layer that calls, implemented by the subsystem that owns the work
// and installed by the start-up wiring (app/), in one place. Its methods are pure virtual, so an
// implementation that lacks one does not compile. A port is never null: until an implementation
// is installed, and in a program without the subsystem, calls reach its named inert class, which
// says that the function is not available (an action the user asked for) or gives the safe answer
// (a question); a mere notification to a subsystem that is not there is dropped. The wiring check
// lists a port as missing while its inert class serves it (docs/entwickler.md).
#include <QString>
#include <type_traits>
#include <utility>
#include <vector>

class TPortBasis {
public:
    explicit TPortBasis(const char *name);
    TPortBasis(const TPortBasis &) = delete;
    TPortBasis &operator=(const TPortBasis &) = delete;
    const char *Name() const { return m_name; }
    virtual bool Installiert() const = 0;
    // True while the inert class serves the port: nothing installed, or an object of that class.
    virtual bool Inert() const = 0;
    // The installation without its type, to be saved and put back (TPortStand).
    virtual void *InstallationRoh() const = 0;
    virtual void InstallationRohSetzen(void *impl) = 0;

protected:
    ~TPortBasis();

private:
    const char *m_name;
};

// Every port of the program, in the order of their creation.
const std::vector<const TPortBasis *> &AllePorts();
const TPortBasis *PortNachName(const QString &name);

// `Standard` derives from `I` and is the port's inert class.
template <class I, class Standard>
class TPort final : public TPortBasis {
public:
    explicit TPort(const char *name) : TPortBasis(name) {}
    I *operator->() const { return m_impl ? m_impl : &standard(); }
    I &operator*() const { return *operator->(); }
    // Installs `impl` (not owned; nullptr: the default again); returns what was installed.
    I *Setzen(I *impl)
    {
        I *alt = m_impl;
        m_impl = impl;
        return alt;
    }
    I *Installation() const { return m_impl; }
    bool Installiert() const override { return m_impl != nullptr; }
    bool Inert() const override { return !m_impl || dynamic_cast<const Standard *>(m_impl); }
    void *InstallationRoh() const override { return m_impl; }
    void InstallationRohSetzen(void *impl) override { m_impl = static_cast<I *>(impl); }

private:
    static I &standard()
    {
        static Standard s;
        return s;
    }
    I *m_impl = nullptr;
};

// Installs an implementation for one scope (tests), then puts back what was there. The
// interface comes from the port, so a test double of a derived class goes in as it is.
template <class P, class I = std::remove_pointer_t<decltype(std::declval<P &>().Installation())>>
class TPortErsatz {
public:
    TPortErsatz(P &port, I *impl) : m_port(port), m_alt(port.Setzen(impl)) {}
    ~TPortErsatz() { m_port.Setzen(m_alt); }
    TPortErsatz(const TPortErsatz &) = delete;
    TPortErsatz &operator=(const TPortErsatz &) = delete;

private:
    P &m_port;
    I *m_alt;
};
template <class P, class D>
TPortErsatz(P &, D *) -> TPortErsatz<P>;

// Keeps what every port has installed and puts it back when it ends: a test that wires the
// subsystems leaves no installation behind for the next one.
class TPortStand {
public:
    TPortStand();
    ~TPortStand();
    TPortStand(const TPortStand &) = delete;
    TPortStand &operator=(const TPortStand &) = delete;

private:
    std::vector<std::pair<TPortBasis *, void *>> m_stand;
};

// The notice of a function that this version does not have:
// "<funktion> ist in dieser Version nicht verfügbar !" (group "Hinweis").
void NichtVerfuegbar(const QString &funktion);
