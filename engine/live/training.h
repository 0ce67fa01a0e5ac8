#pragma once
// The run of a training on the lanes: the individual competition's round run with the
// training's rules (no Sudden Victory, no duel points, the starter's programmed pin pictures
// and throw kinds). Its throw events are the shared ones of wurfereignisse.cpp.
void TrainingStarten(int slot);
void TrainingBeginn(int slot);
void TrainingStoppen(int slot);
void TrainingFortsetzen(int slot);
void TrainingDurchgangWechseln(int slot);

void TrainingBahnBereit(int bahn);
void TrainingSatzbeginnBahn(int bahn);
void TrainingSatzFortsetzenBahn(int bahn, bool probe);
void TrainingSatzendeBahn(int bahn);

// The pin picture the starter's programme prescribes for the lane's next throw: [13, 81]
// (kind 0) or [13, 82] (kind 1; kind 2 only after a throw that set the pins up anew), then
// [13, 176, low, high]. Nothing for a picture of 0.
void TrainingKegelbildSenden(int bahn);
// Every view of the lane: kind 2 a set begin, resume or end, 4 a throw event.
void TrainingBahnAnsichtenAktualisieren(int bahn, int art);
