// Entry of the main program Varnix.
#include "app/main/programmablauf.h"

int main(int argc, char **argv)
{
    return VarnixAusfuehren(argc, argv);
}
