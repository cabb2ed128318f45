#pragma once
// The frame of the course's games, on the exercise frame: the same picture
// buttons, score, stop question and message box, with the two captions
// that never show on screen, lblRetour (the stop question after a flash)
// and lblSuite (the continue routine that picSuite calls).
#include "exercises/cadre.h"

namespace melkavi {

// The help cells of the icon sheet: the games' own (a tall picture), and
// the small one of the help frames.
inline constexpr common::SheetCell kCelluleAideJeu{9825, 30, 1020, 1410};
inline constexpr common::SheetCell kCelluleAide{8595, 3510, 660, 840};

class CadreJeu : public CadreExercice {
public:
  CadreJeu(const QString& nom, const QString& légende, const PlanCadre& plan, int16_t étatFin = 2,
           const QString& suite = QString::fromUtf8("Pour continuer, clique ICI >>>"));

  platform::Label lblRetour{this, "lblRetour"};
  platform::Label lblSuite{this, "lblSuite"};

  // The stop question after one flash of lblRetour's border.
  void lblRetour_Click();
  // What "Suite" does in the game (nothing in a game without it).
  virtual void lblSuite_Click() {}

  // A key typed for the next letter of a word, `lettres` already accepted:
  // Acceptée (and counted), EnTrop past the word's end, Fausse otherwise
  // (exact: case and accents count). The key is dropped but when accepted.
  enum class Lettre { Acceptée, EnTrop, Fausse };
  static Lettre lettreTapée(int& KeyAscii, const QString& mot, int16_t& lettres);

protected:
  // A help frame "AIDE", hidden, holding its picture button (the small help
  // cell, lit under the mouse, unlit over the frame) and its help line,
  // hidden, all on one back colour.
  struct PlanAide {
    QRectF cadre, image, ligne;
    QColor fond;
  };
  static void prépareAide(platform::Frame& cadre, platform::PictureBox& image, platform::Label& ligne,
                          const PlanAide& plan);
  // The designed letter box of a game's grid or run: white, centred,
  // disabled until the game starts.
  static void prépareCase(platform::Label& c, const QRectF& où, int bordure, const QString& police, double taille);
  // The games' tall help picture at its cell's size, raised where its design
  // place would let it run past the bottom line.
  void placeAideJeu(platform::PictureBox& aide);
  // A game's message box: on the bottom line or in the middle of the screen,
  // centred across it.
  void message(int16_t état, const QString& titre, const QString& texte, int couleur,
               const QString& oui = QStringLiteral("Fermer"), bool enBas = true);
};

} // namespace melkavi
