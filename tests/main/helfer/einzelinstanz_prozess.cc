// Holds a single-instance name like the main program does: when another process holds it, asks
// that one to come to the front and ends with 3; otherwise takes the name, prints "bereit" and
// prints "vorne" for each request to come to the front, until it is killed.
#include "app/main/programmstart.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    TEinzelinstanz instanz(QString::fromLocal8Bit(argv[1]));
    if (instanz.AndereInstanzLaeuft())
        return 3;
    if (!instanz.Uebernehmen())
        return 4;
    QObject::connect(&instanz, &TEinzelinstanz::NachVorneGewuenscht, [] {
        std::puts("vorne");
        std::fflush(stdout);
    });
    std::puts("bereit");
    std::fflush(stdout);
    return app.exec();
}
