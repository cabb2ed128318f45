#pragma once
// The riddles of the six riddle forms of the board (question and answer,
// answer sequences, magic squares, arrow paths, odd one out; the final case
// builds on the pupil's own name and has only fixed texts). They are fixed
// data of the program, all kept here; each form takes its riddle by number.
//
// Texts are stored without the leading line feed that the forms put in front
// of what they show; a line feed inside a text is "\n".
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pradune {

// The data of one riddle.
struct FicheÉpreuve {
  QString Données;        // what the riddle shows
  QString RépAttendue;    // the expected answer (a form may use a rule instead)
  QString TexteTrouvé;    // shown when the right answer is given
  QString Piste1, Piste2, Piste3;
  QString TexteSecours;   // the help text: it names the answer to give
};

// ---- QuestRép ---------------------------------------------------------------
// Riddles 1 to 8. Riddle 1 has no RépAttendue: the pupil's name is the answer.
const std::vector<FicheÉpreuve>& épreuvesQuestRép();

// ---- SuiteRép ---------------------------------------------------------------
// A chain of questions answered one after another; TexteSecours gives every
// answer of the chain.
struct ÉpreuveSuite {
  std::vector<FicheÉpreuve> questions;   // TexteSecours of a question is unused
  QString TexteSecours;
};
// Riddles 1 and 2.
const std::vector<ÉpreuveSuite>& épreuvesSuiteRép();

// ---- CarMagiq ---------------------------------------------------------------
struct LettresÉcrites {
  QChar lettre;
  std::vector<int> cases;
};

struct ÉpreuveCarré {
  int NbColonnes = 0;
  int NbLignes = 0;
  // One letter per place, row by row: "B" shows a cell, "A" leaves it empty.
  QString MotifCases;
  // The texts of the "B" places in reading order, each followed by "/";
  // places beyond the list stay blank.
  QString ContenuCases;
  FicheÉpreuve fiche;     // TexteTrouvé and TexteSecours shown without a line feed
  std::vector<int> couleurs;   // a standard colour per cell (riddle 8), or none
  int caseRéponse = -1;        // the "?" cell of the crossed words
  std::vector<LettresÉcrites> lettresTrouvées;   // written into the grid once found
};
// Riddles 1 to 13.
const std::vector<ÉpreuveCarré>& épreuvesCarMagiq();

// ---- Fleches ----------------------------------------------------------------
// What a start point is computed from: the form's width, the top of the
// message frame, the screen ratios, the arrow length (already scaled) and,
// for the pupil's start, the model's start.
struct RepèresTracé {
  double W = 0, T = 0, rx = 1, ry = 1, L = 0;
  QPointF modèle;
};

struct ÉpreuveFlèches {
  double LongFlèche = 0;   // design twips, scaled by RapportX
  double Pointe = 0;       // design twips, scaled by RapportX
  std::function<QPointF(const RepèresTracé&)> départModèle;
  std::function<QPointF(const RepèresTracé&)> départÉlève;
  QString Tracé;           // "0" then one direction digit per arrow
  QString SuiteAttendue;   // the pupil's arrows after the given one, each followed by "/"
  QString DépartÉlève;     // "0" then the digit of the pupil's first arrow
  QString TexteTrouvé;
  QStringList PisteTouche; // three hints after a wrong kind of key
  QStringList PisteSens;   // three hints after a wrong direction
  QString TexteSecours;
};
// Riddles 1 to 16.
const std::vector<ÉpreuveFlèches>& épreuvesFleches();

// ---- Intrus -----------------------------------------------------------------
enum class StyleIntrus { Aucun, Italique, Maigre, PlusPetit };

struct ÉpreuveIntrus {
  int N = 3;               // the grid has N × N cells
  // Per cell, row by row, three characters: the caption (a blank: none) and
  // the number of the standard colour of its background, "00" to "15".
  QString Cases;
  int TypeRép = 1;         // 1: by the cell's caption; 2: by the cell's position
  FicheÉpreuve fiche;      // RépAttendue: the caption, or the position in decimal
  StyleIntrus style = StyleIntrus::Aucun;
  int caseStyle = -1;      // the cell whose style differs
};
// Riddles 1 to 25.
const std::vector<ÉpreuveIntrus>& épreuvesIntrus();

} // namespace pradune
