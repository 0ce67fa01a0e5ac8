#pragma once
// A test body run again on an X display of its own (its own Xvfb); and a window manager for it.
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// Set in the run on the own display.
extern const char *const XSitzungInnenVariable;

// Starts openbox on the session's display; empty once it announces itself on the root window.
QString OpenboxStarten(QProcess &wm);

// True in the run on the own display.
bool XSitzungInnen();
// Runs this test program again on a display of its own (Xvfb -displayfd) for the one test and
// checks that it passed (skipped when Xvfb is missing).
void XSitzungUnterXvfb(const char *test, int ms = 280000);

// The full name of the running test, as --gtest_filter takes it.
std::string XSitzungTestname();

// A test whose body runs in an X session of its own.
#define XSITZUNG_TEST(suite, name)                                                                                \
    static void suite##_##name##_Sitzung();                                                                      \
    TEST(suite, name)                                                                                            \
    {                                                                                                            \
        if (XSitzungInnen()) {                                                                                   \
            suite##_##name##_Sitzung();                                                                          \
            return;                                                                                              \
        }                                                                                                        \
        XSitzungUnterXvfb(#suite "." #name);                                                                     \
    }                                                                                                            \
    static void suite##_##name##_Sitzung()

// A test of a table of cases (fixture `suite`, a testing::TestWithParam), whose body runs for
// each case in an X session of its own and gets the case as `fall`.
#define XSITZUNG_TEST_P(suite, name)                                                                              \
    static void suite##_##name##_Sitzung(const suite::ParamType &fall);                                          \
    TEST_P(suite, name)                                                                                          \
    {                                                                                                            \
        if (XSitzungInnen()) {                                                                                   \
            suite##_##name##_Sitzung(GetParam());                                                                \
            return;                                                                                              \
        }                                                                                                        \
        XSitzungUnterXvfb(XSitzungTestname().c_str());                                                           \
    }                                                                                                            \
    static void suite##_##name##_Sitzung(const suite::ParamType &fall)
