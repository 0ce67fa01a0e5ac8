/*
 * Hands out the engine that was set, or an empty default object.
 */
#include "lanes/panels/fenstermotor.h"

namespace {
IBahnfensterMotor *g_motor = nullptr;
}

IBahnfensterMotor &BahnfensterMotor()
{
    static IBahnfensterMotor leer;
    return g_motor ? *g_motor : leer;
}

// Ownership stays with the caller; nullptr brings back the default.
void BahnfensterMotorSetzen(IBahnfensterMotor *m) { g_motor = m; }
