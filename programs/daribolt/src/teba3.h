#pragma once
// Teba3, exercise 2: adding or removing one unit, ten, hundred... to a
// number. The pupil chooses the operations, then types the result of each
// question; a wrong answer gets the help's reminder (level 1), then the
// caret under the digit to change with a diagnosis, then the answer.
#include "exercice.h"
#include "unites.h"

#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class Teba3 : public platform::Form {
public:
  Teba3();

  platform::Frame fraChoixOp{this, "fraChoixOp"};
  platform::Label lblChoixOp{this, "lblChoixOp", &fraChoixOp};
  platform::ListBox lstChoixOp{this, "lstChoixOp", &fraChoixOp};
  platform::PictureBox picRetour{this, "picRetour", &fraChoixOp};
  platform::Frame fraAddSous{this, "fraAddSous"};
  platform::PictureBox picNbre{this, "picNbre", &fraAddSous};
  platform::TextBox txtRép{this, "txtRép", &picNbre};
  platform::Label lblOui{this, "lblOui", &picNbre};
  platform::Label lblAide{this, "lblAide", &fraAddSous};
  platform::Label lblScore{this, "lblScore", &fraAddSous};
  platform::PictureBox picStop{this, "picStop", &fraAddSous};
  platform::PictureBox picAide{this, "picAide", &fraAddSous};
  CadreMessage boîte{this};

  int16_t ChoixOp = 1;
  QuestionAddSous q;
  int16_t PremièreErreur = 0;
  int16_t AideProposée = 0;
  int16_t ModeBoîte = 0;   // 0 nothing, 1 stop, 2 continue, 3 warning

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixOp_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void picStop_Click();
  void picAide_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  void TirNbre();
  void AffQuestion();
  void Score();

private:
  void dessine();
  void relieÉvénements();
  void envoie(const QString& texte);
  void bonneRéponse(bool espaceBienPlacé);
  void mauvaiseRéponse(double valeur);
  void imprime(double x, double y, double taille, const QString& texte);
  void attention(const QString& texte);

  bool préparé_ = false;
};

} // namespace daribolt
