#pragma once
// The face shared by the two exercises of the program, the supplied series
// and the teacher's exercises: the heading, the sentence's words with the
// read-only answer box in place of the missing letters, the message line,
// the rule and conjugation panels, the stop, help and conjugation buttons,
// the two rows of boxes (sentences done right, sentences done) and the box
// of questions. Each exercise judges the keys itself.
#include "platform/controlarray.h"
#include "platform/controls.h"

namespace present {

inline constexpr int kToucheCirconflexe = 221;

class FormeExercice : public platform::Form {
public:
  FormeExercice(const QString& nom, const QString& titre);

  platform::Label lblInf{this, "lblInf"};
  platform::Frame fraPh{this, "fraPh"};
  platform::ControlArray<platform::Label> lblMots{this, "lblMots", &fraPh};
  platform::TextBox txtRép2{this, "txtRép2", &fraPh};
  platform::Label lblMess{this, "lblMess"};
  platform::Label lblConjug{this, "lblConjug"};
  platform::Label lblAide{this, "lblAide"};
  platform::PictureBox picRetour{this, "picRetour"};
  platform::PictureBox picVoirConj{this, "picVoirConj"};
  platform::Label lblVoir{this, "lblVoir"};
  platform::PictureBox picAide{this, "picAide"};
  platform::Label lblInfo{this, "lblInfo"};
  platform::ControlArray<platform::Label> lblJustes{this, "lblJustes"};
  platform::ControlArray<platform::Label> lblJoués{this, "lblJoués"};
  platform::Label lblExplic{this, "lblExplic"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  void Form_MouseMove(int button, int shift, double x, double y) override;
  // What each exercise does with the keys, the help and the conjugation,
  // and with "OUI" in the question box.
  virtual void txtRép2_KeyPress(int& keyAscii) = 0;
  virtual void picAide_Click() = 0;
  virtual void picVoirConj_Click() = 0;
  virtual void lblCmdBoxOui_Click() = 0;
  // The stop question, and "NON" that closes a question box.
  void picRetour_Click();
  void lblCmdBoxNon_Click();
  // The circumflex dead key: a second press in a row says how to type "ê".
  void txtRép2_KeyDown(int& keyCode, int shift);

protected:
  // Lays the words out in the sentence's frame, the answer box in place of
  // the word with "$"; the words of the previous sentence go.
  void placeMots(const QStringList& mots);
  // One row of boxes a sentence, and the legend under the last.
  void placeCases(int nbPhrases);
  void montreCadre(int rôle, const QString& titre, int couleur, const QString& texte, const QString& oui,
                   const QString& non);
  void BloqueCommandes(bool bloque);

  int NbMots_ = 0;
  int ToucheMorte_ = 0;
  int RôleCadre_ = 0;
};

} // namespace present
