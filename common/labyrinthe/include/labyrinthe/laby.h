#pragma once
// laby, the form of the reward game: the maze drawn in picL, its walls
// hidden until bumped, the player's square moved with the arrow keys, the
// jokers and the level beside it, the rules, and the box of the three
// endings (stopped, out, no joker left). The program gives the maze file,
// the jokers, the sizes by level and what follows the game.
#include "labyrinthe/labyrinthe.h"

#include "platform/controls.h"

#include <array>
#include <functional>
#include <optional>

namespace labyrinthe {

// The texts of a program's game; the defaults are the built-in ones.
struct TextesLaby {
  std::function<QString()> règles;                          // "Comment jouer"
  std::function<QString(int jokers, bool commencé)> récompense;
  struct Boîte {
    QString titre, texte, oui;
  };
  std::optional<std::array<Boîte, 3>> boîtes;               // stop, out, no joker left
  QString solution;                                         // under the solution view
};

struct RéglagesLaby {
  QString fichier;                 // the maze file, by bare name
  int16_t jokers = 0;
  Tailles tailles;
  std::function<void()> ensuite;   // run once the form has closed itself
  TextesLaby textes = {};
  // The solution may be shown (every wall; the game then only stops).
  bool solution = false;
  // The size of a new maze is capped to what the maze picture holds: the
  // columns left of the jokers, the rows within the form's height.
  bool tailleÀLÉcran = false;
};

class Laby : public platform::Form {
public:
  explicit Laby(RéglagesLaby réglages);

  platform::PictureBox picL{this, "picL"};
  platform::Label lblJok{this, "lblJok"};
  platform::Label lblNiv{this, "lblNiv"};
  platform::Label lblcmdComJouer{this, "lblcmdComJouer"};
  platform::Label lblcmdAbandon{this, "lblcmdAbandon"};
  platform::Label lblcmdVoirSol{this, "lblcmdVoirSol"};
  platform::Frame fraComJouer{this, "fraComJouer"};
  platform::Label lblComJouer{this, "lblComJouer", &fraComJouer};
  platform::Label lblcmdRetComjouer{this, "lblcmdRetComjouer", &fraComJouer};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};

  void Form_Activate() override;
  void picL_KeyDown(int& keyCode);
  void lblcmdComJouer_Click();
  void lblcmdRetComjouer_Click();
  void lblcmdAbandon_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void lblcmdVoirSol_Click();
  // Every wall but the passages, drawn; the pawn no longer moves.
  void MontreSolution();
  bool solutionVue() const { return solutionVue_; }

  int16_t EtatBox = 0;
  const Partie* partie() const { return partie_ ? &*partie_ : nullptr; }

  // The texts of the form, built in.
  static QString TexteRègles();
  static QString TexteRécompense(int jokers, bool commencé);

private:
  void dessine();
  void DessineMurs();
  void DessineMur(bool haut, int x, int y, const QColor& couleur);
  void DessinePion(int x, int y, int couleur);
  void ouvreBox(int16_t état);
  void BloqueCommandes(bool bloque);
  void SauveLaby(const Labyrinthe& l);
  void termine();

  RéglagesLaby réglages_;
  std::optional<Partie> partie_;
  double TailleCase = 240;
  bool activé_ = false;
  bool solutionVue_ = false;
};

} // namespace labyrinthe
