// Entry of the main program Varnix.
#include "ausschalten.h"
#include "frame/main/dienste.h"
#include "frame/main/programmablauf.h"

int main(int argc, char **argv)
{
    HauptfensterDienste().SystemAusschalten = SystemAusschaltenAnfordern;
    return VarnixAusfuehren(argc, argv);
}
