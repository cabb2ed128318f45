#pragma once
// A small module for the exercise forms: its words with their definitions
// and examples in the course's state, and a module file holding one block
// of each kind at its step (the falling words and the exploding word also
// under their isolated labels).
#include "melkavi_fixture.h"

#include "platform/clock.h"

namespace melkavi::test {

class ExercicesTest : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    écris("data01.mlk", {"$Modul1",
                         "$jeu1", "5", "3", "table", "belle", "livre",
                         "$jeu2", "5", "2", "2", "table,0", "lune,1", "0a0001une.",
                         "$jeu3", "2", "chat", "table", "1",
                         "$jeu4", "1", "une double consonne", "3", "belle,1", "table,0", "livre,0",
                         "$jeu5", "1", "belle", "2", "la lettre Y", "la double consonne LL", "2",
                         "$jeu6", "2", "table,00001", "chat,0001",
                         "$jeu7", "1", "e,9", "2", "table", "belle",
                         "$jeu8", "2", "chat", "Pense à : chaton.", "lune", "",
                         "$jeu9", "2", "table,t_ble", "belle,be__e",
                         "$jeu10", "1.5", "2", "chat,3", "lune,1",
                         "CHUTE MOTS", "$jeu11", "4", "1", "chat",
                         "MOT EXPLOSE", "$jeu12", "1", "lune", "1",
                         "$Modul2"});
    Etat& e = état();
    e.NoModule = 1;
    e.FichierModule = "data01.mlk";
    e.EnTêteModule = "$Modul1";
    e.MotsModule = {"table", "belle", "livre", "chat", "lune"};
    e.DéfinitionsMots = {"table : meuble sur lequel on mange.", "belle : jolie à regarder.",
                         "livre : pages reliées que l'on lit.", "chat : animal qui miaule.",
                         "lune : astre qui brille la nuit."};
    e.PhrasesMots = {"La table est mise.", "Quelle belle fleur !", "Je lis un livre.",
                     "Le chat dort.", "La lune est pleine."};
  }
  void TearDown() override {
    platform::Random::reset();
    MelkaviTest::TearDown();
  }
};

} // namespace melkavi::test
