#pragma once
// Registers the lane runs with the lane dispatcher and the timer module: the slot access,
// the team-game engine, the lane-bus port and the run port of the engine. Called once at
// start-up; LiveSpieleAbmelden undoes it (tests).
void LiveSpieleRegistrieren();
void LiveSpieleAbmelden();
