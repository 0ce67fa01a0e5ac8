// Entry of the main program Varnix.
#include "frame/main/programmablauf.h"

int main(int argc, char **argv)
{
    return VarnixAusfuehren(argc, argv);
}
