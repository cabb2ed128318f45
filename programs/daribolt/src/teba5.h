#pragma once
// Teba5, exercise 4 (levels 1 to 5): a number written in French words, which
// the pupil writes in digits, with blanks between the groups and a decimal
// comma. An explanation with an example first, then one number after
// another: graded helps and the answer template for a badly formed answer,
// the answer given at the second wrong one, the agreement window on vingt,
// cent and hyphens, and at level 1 the controlled progression.
#include "exercice.h"
#include "motsnombres.h"

#include "platform/controls.h"

#include <cstdint>
#include <optional>

namespace daribolt {

class Teba5 : public platform::Form {
public:
  Teba5();

  platform::Frame fraExplic{this, "fraExplic"};
  platform::Label lblExplic{this, "lblExplic", &fraExplic};
  platform::PictureBox picSuite{this, "picSuite", &fraExplic};
  platform::PictureBox picRetour{this, "picRetour", &fraExplic};

  platform::Frame fraEcriChif{this, "fraEcriChif"};
  platform::Label lblAffNbre{this, "lblAffNbre", &fraEcriChif};
  platform::TextBox txtRép{this, "txtRép", &fraEcriChif};
  platform::TextBox txtGabarit{this, "txtGabarit", &fraEcriChif};
  platform::TextBox txtAide{this, "txtAide", &fraEcriChif};
  platform::TextBox txtAide2{this, "txtAide2", &fraEcriChif};
  platform::Label lblAide{this, "lblAide", &fraEcriChif};
  platform::Label lblOui{this, "lblOui", &fraEcriChif};
  platform::Label lblCmdSuite2{this, "lblCmdSuite2", &fraEcriChif};
  platform::Image imaBouton{this, "imaBouton", &fraEcriChif};
  platform::Label lblCmdAccords{this, "lblCmdAccords", &fraEcriChif};
  platform::Label lblScore{this, "lblScore", &fraEcriChif};
  platform::PictureBox picStop{this, "picStop", &fraEcriChif};
  platform::Label lblBidon{this, "lblBidon", &fraEcriChif};

  platform::Frame fraProgressif{this, "fraProgressif"};
  platform::Label lblProgressifTotal{this, "lblProgressifTotal", &fraProgressif};
  platform::Label lblprogressifpartiel{this, "lblprogressifpartiel", &fraProgressif};
  platform::Label lblTauxRéuss{this, "lblTauxRéuss", &fraProgressif};

  platform::Frame fraAccord{this, "fraAccord"};
  platform::Label lblAccords{this, "lblAccords", &fraAccord};
  platform::CommandButton cmdRetAccords{this, "cmdRetAccords", &fraAccord};

  CadreMessage boîte{this};

  std::optional<TablesMots> mots;
  std::optional<TirageÉcriture> tirage;

  QString RéponseElève;
  int16_t ErreurFaite = 0;
  int16_t NbEssais = 0;
  int16_t RépAnalysée = 0;
  int16_t PasDeZéroEnTête = 0;
  int16_t PasDeZéroAprèsZéro = 0;
  int16_t TaillePoliceNbre = 24;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdSuite_Click();   // the next number
  void picRetour_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void imaBouton_Click();
  void lblCmdAccords_Click();
  void cmdRetAccords_Click();
  void picStop_Click();
  void lblCmdBoxOui_Click();

  void TirNbre();
  void AffNbre();
  void AnalyseRép();
  void Score();

private:
  void dessine();
  void relieÉvénements();
  void montreGabarit();
  void montreAide(const QString& message, bool gabarit);
  void trouvé();
  bool tropDEssais();   // true: the pupil leaves the number

  bool préparé_ = false;
};

// The explanation of the level, and the longest answer it takes.
QString explication(int16_t niveau);
int longueurRéponse(int16_t niveau);

// The text of the agreement window.
QString texteAccords();

} // namespace daribolt
