// Entry of the main program Varnix.
#include "ausschalten.h"
#include "app/main/dienste.h"
#include "app/main/programmablauf.h"

int main(int argc, char **argv)
{
    HauptfensterDienste().SystemAusschalten = SystemAusschaltenAnfordern;
    return VarnixAusfuehren(argc, argv);
}
