#pragma once
// A small module for the games: six words with their definitions and
// examples in the course's state (one with accents, one whose sentence
// holds it inside a longer word first), and a module file holding one
// block of each game at its step, the cascade also under its label.
#include "melkavi_fixture.h"

#include "platform/clock.h"

namespace melkavi::test {

// Keys typed into a form's answer box through its KeyPress routine, each
// kept when the routine lets it through.
template <class F>
void tape(F& f, const QString& texte) {
  for (QChar c : texte) {
    int k = c.unicode() < 256 ? c.unicode() : 0;
    f.txtRép_KeyPress(k);
    if (k != 0 && k != 13 && k != 8 && k != 27)
      f.txtRép.setText(f.txtRép.Text() + QChar(k));
  }
}

class JeuxTest : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    écris("data01.mlk", {"$Modul1",
                         "$jeu1", "3", "table", "été", "chat",
                         "$jeu2", "2", "lune", "belle",
                         "CASCADE", "$jeu3", "8,3", "table,belle,lune", "2,4", "1", "e,23",
                         "xxxxx?????xxxxx?????xxxx", "0",
                         "$jeu4", "1", "chat",
                         "CORRECTO", "$jeu5", "3", "chat,chas", "zèbre,zaibre", "lune,lunne",
                         "MOT COMMUN", "$jeu6", "2", "3", "petit,0,2", "petit", "chaton", "avec,5,2", "chaton",
                         "école",
                         "$jeu7", "2", "3", "chat", "Quel animal miaule ?", "1", "pas d'aide", "lune,10", "chat,10",
                         "table,10", "lune", "Qui brille la nuit ?", "0", "Elle est dans le ciel.", "lune,10",
                         "chaton,12", "école,10", "19500",
                         "DE PH EN PH", "$jeu8", "3", "chat", "Le chat dort sur le lit.", "0", "nom",
                         "bleu", "Mon chat a un lit bleu.", "2", "adjectif", "x", "Le ciel est bleu.", "0", "nom",
                         "x", "Fin.", "0", "nom", "1",
                         "$Modul2"});
    // The lexicon that the games read beyond the module's words.
    const auto entrée = [](const char* mot, const char* phrase) {
      return QStringList{QString::fromUtf8("$") + QString::fromUtf8(mot), "1/",
                         QString::fromUtf8("£") + QString::fromUtf8(mot) + " : un mot.",
                         u'#' + QString::fromUtf8(phrase)};
    };
    écris("lexique1.mlk", QStringList{"LEXIQUE1"} + entrée("chat", "Le chat, très doux, dort.") +
                              entrée("chaton", "Petite, la chatte joue avec le chaton."));
    écris("lexique2.mlk", QStringList{"LEXIQUE2"} + entrée("école", "École et maison sont avec nous.") +
                              entrée("été", "Il fait chaud en été."));
    écris("lexique3.mlk", QStringList{"LEXIQUE3"} + entrée("lune", "La lune brille.") +
                              entrée("petit", "Le petit chat dort."));
    écris("lexique4.mlk", QStringList{"LEXIQUE4"} + entrée("table", "La table est mise."));
    Etat& e = état();
    e.NoModule = 1;
    e.FichierModule = "data01.mlk";
    e.EnTêteModule = "$Modul1";
    e.MotsModule = {"table", "belle", "livre", "chat", "lune", "été"};
    e.DéfinitionsMots = {"table : meuble sur lequel on mange.", "belle : jolie à regarder.",
                         "livre : pages reliées que l'on lit.", "chat : animal qui miaule.",
                         "lune : astre qui brille la nuit.", "été : saison chaude."};
    e.PhrasesMots = {"La table est mise.", "Quelle belle fleur !", "Je lis un livre.",
                     "Le chaton du chat dort.", "La lune est pleine.", "Il fait chaud en été."};
    e.ListeJeux[1] = 2;
    e.ListeJeux[2] = 3;
    e.ListeJeux[3] = 5;
    e.ListeJeux[4] = 2;
    e.ListeJeux[5] = 31;
    e.ListeJeux[6] = 21;
    e.ListeJeux[7] = 22;
    e.ListeJeux[8] = 30;
    e.NbEtapes = 8;
  }
  void TearDown() override {
    platform::Random::reset();
    MelkaviTest::TearDown();
  }
};

} // namespace melkavi::test
