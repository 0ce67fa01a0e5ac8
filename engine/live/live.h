#pragma once
// Registers the lane runs with the engine's own ports: the lane bus, the run, the throw log and
// the sheet printers. Called once at start-up; LiveSpieleAbmelden undoes it (tests).
void LiveSpieleRegistrieren();
void LiveSpieleAbmelden();

class IBahnSpiel;
class IBahnWettkaempfe;
// The implementations of the lanes' ports: the slots as the lanes read and change them
// (BahnWettkaempfe) and the engines of the team game and the individual competition
// (MannschaftsspielBahn, EinzelwettbewerbBahn) and the training (TrainingBahn).
IBahnWettkaempfe &LiveWettkaempfe();
IBahnSpiel &LiveMannschaftsspiel();
IBahnSpiel &LiveEinzelwettbewerb();
IBahnSpiel &LiveTraining();
