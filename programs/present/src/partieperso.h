#pragma once
// The play of a teacher-made exercise, apart from its form: the sentences in
// the file's order or drawn at random, each key judged against the answer,
// the teacher's help for a wrong key, and the results line "£"-closed
// fields that the results screen appends to the pupil's record.
#include "exercicecree.h"

#include <functional>
#include <vector>

namespace present {

class PartiePerso {
public:
  // `tirage(n)` gives a number from 0 to n − 1 (the random draw).
  PartiePerso(ExerciceCréé ex, QString nom, bool aléatoire, std::function<int(int)> tirage);

  const ExerciceCréé& exercice() const { return ex_; }
  const QString& nom() const { return nom_; }
  int nbPhrases() const { return int(ex_.phrases.size()); }
  // True while no instruction is to be shown ("ConsigneVide" or "0").
  bool sansConsigne() const;

  // Moves to the next sentence; false once every sentence is done.
  bool phraseSuivante();
  const PhraseExercice& phrase() const { return ex_.phrases[std::size_t(numPhrase_)]; }
  int compteur() const { return cptPhrases_; }   // 1 for the first sentence
  // The sentence with its answer replaced by a run of "$" two longer.
  QString phraseTrouée() const;
  const QString& tapé() const { return tapé_; }

  enum class Issue {
    Ignorée,       // backspace, tab: nothing happens
    Juste,         // the letter is added
    Fausse,        // the help is in message()
    ToutÉcrit,     // a letter after the last one: the box, and the verb is wrong
    PhraseFinie,   // Enter after the last letter
  };
  // A character typed ("\r" for Enter). Every character the editor can
  // store is compared with the answer, capitals, digits, apostrophes and
  // hyphens included.
  Issue frappe(QChar c);
  bool erreurPhrase() const { return erreurPhrase_; }
  const QString& message() const { return message_; }
  // A help or conjugation request.
  void aideDemandée() { ++nbAidesDemandées_; }

  int réponsesJustes() const { return réponsesJustes_; }
  int nbLettresATrouver() const;
  int nbLettresTapées() const { return nbLettresTapées_; }
  // The results line of a finished exercise, or of a stopped one (the
  // sentences done are those before the one on screen).
  QString ligneRésultat(const QString& date, bool fini) const;

  // The help of a help line for a wrong key: the entry of that letter, else
  // the "*" entry, else "Cette lettre ne correspond à rien.".
  static QString AideLettre(const QString& ligneAides, QChar frappée);

private:
  ExerciceCréé ex_;
  QString nom_;
  bool aléatoire_;
  std::function<int(int)> tirage_;
  std::vector<bool> tirées_;
  int cptPhrases_ = 0;
  int numPhrase_ = -1;
  int posLettre_ = 0;            // from 0: the next letter to type
  QString tapé_;
  bool erreurPhrase_ = false;
  QString message_;
  int réponsesJustes_ = 0;
  int nbAidesDemandées_ = 0;
  int nbLettresTapées_ = 0;
};

} // namespace present
