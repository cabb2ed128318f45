#pragma once
// The worksheets' composer: from the teacher's choices and the loaded module
// (or the lexicon, for the word lists) to the document text, whose lines end
// with CR LF. No form: the worksheet form gives its choices, the width of
// its preview and a way to measure texts.
#include "shell/etat.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace melkavi::fiches {

// The choices of the worksheet form's panels.
struct Choix {
  int16_t TypeDoc = 0;            // 1 words, 2 sentences of a module, 3 text of a module
  int16_t NoModule = 0;
  QString titreModule;            // the title shown beside the module number
  // Kind 1.
  enum class Mots { Tous, UnModule, Cherche, Commençant } mots = Mots::Cherche;
  QString txt1Let, txt1Mod, txt1Mot;
  // Kinds 2 and 3.
  bool trous = false;
  bool avecMots = false;
  bool avecDéf = false;
  bool groupés = false;
};

// The width of a text in twips, as the measuring box gives it.
using Mesure = std::function<double(const QString&)>;

// The entries on one line of a column layout for a letter size: a size the
// table does not list takes the nearest listed one (the lower on a tie).
int16_t NbCol(int16_t taille, int16_t typeDoc);
// The entries a line of the all-words list.
int16_t NbColTousMots(int16_t taille);
// The width of a column in design twips: the preview's width (screen
// twips) shared out over the columns, brought back by the horizontal scale.
int16_t LargCol(double largeurAperçu, int16_t nbCol, double rapportX);
// Kind × 1000 plus the options.
int16_t CodeCompo(const Choix& c);

// The presentation text with its head closed by ">" on a line of its own
// and each paragraph (the pieces between "@@@") on a new line indented by
// three blanks.
QString FormateTexte(const QString& texte);

struct Mise {
  int16_t Taille = 10;
  int16_t largCol = 0;            // from LargCol
  Mesure largeur;
};

enum class Issue {
  Faite,
  Refusée,        // a combination without a document, or a word not in the lexicon: told
  Échouée,        // missing data: nothing told, nothing shown
};

struct Document {
  Issue issue = Issue::Échouée;
  int16_t code = 0;
  QString texte;
};

// Composes the document of the choices. Kinds 2 and 3 read the module that
// the caller loaded (with its definitions); code 1003 loads the module it
// lists into `e`. The word-search miss and code 2202 show their message
// here. The module's text itself is left as it was loaded.
Document compose(Etat& e, const Choix& c, const Mise& m);

} // namespace melkavi::fiches
