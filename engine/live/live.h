#pragma once
// Registers the lane runs with the lane dispatcher and the timer module: the engines of the
// kinds, the lane-bus port and the run port of the engine. Called once at start-up;
// LiveSpieleAbmelden undoes it (tests).
void LiveSpieleRegistrieren();
void LiveSpieleAbmelden();

class IBahnWettkaempfe;
// The slots as the lanes read and change them (the lanes' port BahnWettkaempfe).
IBahnWettkaempfe &LiveWettkaempfe();
