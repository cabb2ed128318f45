/*
 * Each form owns its controls as members, built with the form, a name and sometimes a parent
 * container, so constructing the form constructs its whole screen. Mult keeps the working state of
 * the trainer, its level, counters and grid, while the rules and their types (Grille, Tables,
 * Couleur) come from the mult namespace. The control arrays are sized like those types, so a size
 * changed on one side must be changed on the other. The tallies live behind mult::tallies() and
 * not in a form, so they outlast the closing of any screen.
 */
#pragma once
// The multiplication trainer's screens: the title screen `TitreGen`, which
// goes on by itself after ten seconds; the trainer `Mult`, with its menu of
// kinds (the grid of 0 to 99 by the tables, the all-products exercise, the
// operations with decomposition help, the quick methods), its three
// counters and the verification of the collected numbers; the summary
// `BilanF` of the run's tallies. Nothing here is written to a file.
#include "multiplication.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace ivrosa {

class TitreGen : public platform::Form {
public:
  TitreGen();
  platform::Image Dessin1{this, "Dessin1"};
  platform::Image imaRetPrésentationKW{this, "imaRetPrésentationKW"};
  platform::Image imaSuitePrésentationKW{this, "imaSuitePrésentationKW"};
  platform::TimerControl minuterie{this, "minuterie"};

  void Form_Load() override;
  void Form_Activate() override;
  void continuer();

private:
  bool parti_ = false;
};

class Mult : public platform::Form {
public:
  Mult();

  platform::Label texte{this, "texte"};
  // Members are constructed in the order they are written, so a frame must stand above the
  // controls that receive its address; placed below them, it would not yet be constructed when
  // they are.
  platform::Frame Frame1{this, "Frame1"};
  // As many labels as mult::Grille has cells, for the numbers 0 to 99.
  platform::ControlArray<platform::Label> nb{this, "nb", &Frame1, 100};
  platform::ListBox List1{this, "List1"};
  platform::ListBox List2{this, "List2"};
  platform::Label nbre{this, "nbre"};
  platform::Label remarque{this, "remarque"};
  // As many boxes as mult::Tables has entries, where index 0 is the table of 2 and index 7 the
  // table of 9. The parent argument comes before the count, hence the explicit null.
  platform::ControlArray<platform::CheckBox> table{this, "table", nullptr, 8};
  platform::Label choixtable{this, "choixtable"};
  platform::Frame Verification{this, "Verification"};
  platform::Label question{this, "question", &Verification};
  platform::TextBox textexer{this, "textexer", &Verification};
  platform::CommandButton Command1{this, "Command1", &Verification};
  platform::CommandButton solution{this, "solution", &Verification};
  platform::Frame trei{this, "trei"};
  // 21 is 7 powers of the first prime by 3 of the second, the size of the array mult::treillis
  // returns. With 2 and 3, cell 9 is m = 2, r = 1, which is 12.
  platform::ControlArray<platform::Label> tn{this, "tn", &trei, 21};
  platform::ControlArray<platform::LineControl> Line1{this, "Line1", &trei, 21};
  platform::ControlArray<platform::LineControl> Line2{this, "Line2", &trei, 21};
  platform::TextBox extr{this, "extr", &trei};
  platform::PictureBox tr{this, "tr"};
  platform::Frame opera{this, "opera"};
  platform::Label tex1{this, "tex1", &opera};
  platform::Label op1{this, "op1", &opera};
  platform::TextBox rep1{this, "rep1", &opera};
  platform::Label text2{this, "text2", &opera};
  platform::Label op2{this, "op2", &opera};
  platform::TextBox rep2{this, "rep2", &opera};
  platform::Label aide{this, "aide", &opera};
  platform::CommandButton solop{this, "solop", &opera};
  platform::CommandButton btnaide{this, "btnaide", &opera};
  platform::Frame cours{this, "cours"};
  platform::Label cour{this, "cour", &cours};
  platform::Label nexe{this, "nexe"};
  platform::Label ex{this, "ex"};
  platform::Label nfaux{this, "nfaux"};
  platform::Label repf{this, "repf"};
  platform::Label nsol{this, "nsol"};
  platform::Label sol{this, "sol"};
  platform::Label lblRetour{this, "lblRetour"};
  platform::Image retMultKW{this, "retMultKW"};
  platform::Menu mnuOptions{this, "mnuOptions"};
  platform::Menu mnuCasGénéral{this, "mnuCasGénéral", &mnuOptions};
  platform::Menu mnuEtude{this, "mnuEtude", &mnuOptions};
  platform::Menu mnuTreillis{this, "mnuTreillis", &mnuOptions};
  platform::Menu mnuT235{this, "mnuT235", &mnuTreillis};
  platform::Menu mnuT2357{this, "mnuT2357", &mnuTreillis};
  platform::Menu mnuT2Nombres{this, "mnuT2Nombres", &mnuTreillis};
  platform::Menu mnuTExercices{this, "mnuTExercices", &mnuTreillis};
  platform::Menu mnuExercices{this, "mnuExercices", &mnuOptions};
  platform::Menu mnuOpérations{this, "mnuOpérations", &mnuOptions};
  platform::Menu mnuSép1{this, "mnuSép1", &mnuOptions};
  platform::Menu mnuCalculsRapides{this, "mnuCalculsRapides", &mnuOptions};
  platform::Menu mnuSép2{this, "mnuSép2", &mnuOptions};
  platform::Menu mnuCommutativité{this, "mnuCommutativité", &mnuOptions};
  platform::Menu mnuOui{this, "mnuOui", &mnuCommutativité};
  platform::Menu mnuNon{this, "mnuNon", &mnuCommutativité};
  platform::Menu mnuBilan{this, "mnuBilan"};
  platform::Menu mnuAPropos{this, "mnuAPropos"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The menu's kinds and buttons.
  void entréeGrille(int niveau);
  // Inside the class this name hides mult::colorie, and finding a member stops the lookup by
  // argument type, so the function that takes a Grille must be called with its mult:: prefix.
  void colorie();
  void nb_Click(int index);
  void imageTreillis(const QString& fichier);
  void treillis(int niveau);
  void tn_Click(int index);
  void VérifTreillis();
  void QuestionSuivante();
  void VérifCalcul();
  void TirageNombre();
  void exercices_Click();
  void solution_Click();
  void opérations_Click();
  void VérifRéponse();
  void Décompose();
  void VérifÉtape();
  void solop_Click();
  void calculsRapides_Click();
  void commutativité_Click();
  void bilan_Click();

  int16_t Niveau = 1;
  int16_t CaseChoisie = 0;
  int Produit = 0, RésEtape = 0, NbErreurs = 0, DernièreRép1 = 0, DernièreRép2 = 0;
  // Being static, it is one count for all Mult objects and survives the form; the members above
  // start again from their initial values with each new form.
  static int NbOpérations;   // right answers of the run's operations

  static QColor couleur(mult::Couleur c);
  // The tick of mnuOui alone decides, whatever mnuNon shows. It is read at each call, so a change
  // in the menu takes effect at once.
  bool commutativité() const { return mnuOui.Checked(); }

private:
  void dessine();
  void incrémente(platform::Label& compteur);
  mult::Tables tablesCochées() const;
  void tireOpération(bool petitsFacteurs);
  void montreÉtape(const QString& titre, const QString& opération);
  void placeAuTexte(platform::Frame& cadre);
  void dessineTreillis();

  // Starts with 2, 3 and 5 red; 7 turns red only once mult::colorie has run on it.
  mult::Grille grille_ = mult::grilleInitiale();
};

class BilanF : public platform::Form {
public:
  BilanF();
  platform::Frame cadbil{this, "cadbil"};
  platform::Label bil{this, "bil", &cadbil};
  platform::CommandButton vu{this, "vu", &cadbil};
  // The four arrays have eight labels each, like the arrays of mult::Tallies.
  platform::ControlArray<platform::Label> niveaux{this, "niveaux", &cadbil, 8};
  platform::ControlArray<platform::Label> exerc{this, "exerc", &cadbil, 8};
  platform::ControlArray<platform::Label> def1{this, "def1", &cadbil, 8};
  platform::ControlArray<platform::Label> def{this, "def", &cadbil, 8};

  void Form_Activate() override;
};

} // namespace ivrosa
