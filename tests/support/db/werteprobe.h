#pragma once
// A pick-list editor put in place of the program's while a test runs: each opening is recorded
// as "Art|target box" (and "|Liste" when it edits a caller's list) and answered with cancel.
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>

class TWerteProbe {
public:
    TWerteProbe() : m_alt(Werte)
    {
        Werte = &m_werte;
        ModalAusfuehrenSetzen([this](QDialog *d) {
            if (d == &m_werte)
                Gezeigt << m_werte.Art + QLatin1Char('|') + (m_werte.ZielCombo ? m_werte.ZielCombo->objectName() : QString())
                               + (m_werte.Liste ? QStringLiteral("|Liste") : QString());
            return int(QDialog::Rejected);
        });
    }
    ~TWerteProbe()
    {
        ModalAusfuehrenSetzen(nullptr);
        Werte = m_alt;
    }
    TWerte &Editor() { return m_werte; }
    QStringList Gezeigt;

private:
    TWerte m_werte;
    TWerte *m_alt;
};
