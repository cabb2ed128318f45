#pragma once
// Travail, the conjugation exercise: twenty sentences, each missing the
// letters of a verb, which the pupil types one by one into a read-only box.
// Every key is judged at once; a wrong key never reaches the box and draws
// the help message of its position's code. The rule and the conjugation
// are offered at the price of the sentence's point; two rows of boxes show
// the sentences done and those done right.
#include "donnees.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <array>

namespace present {

inline constexpr int kPhrasesSérie = 20;
inline constexpr int kToucheCirconflexe = 221;

// The heading of a sentence: "Verbe manger au PRESENT", "Verbe finir à
// l'imparfait" (nothing after a verb ending in "sent").
QString EnTête(const QString& temps, const QString& verbe);

class Travail : public platform::Form {
public:
  Travail();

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

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The keys of the answer box.
  void txtRép2_KeyDown(int& keyCode, int shift);
  void txtRép2_KeyPress(int& keyAscii);
  void picAide_Click();
  void picVoirConj_Click();
  void picRetour_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  // What the road and the tests read.
  const LignePhrase& phrase() const { return ligne_; }
  int Position() const { return Position_; }
  int NoPhrase() const { return NoPhrase_; }
  int RôleCadre() const { return RôleCadre_; }

private:
  void ChoisitPhrase();
  void AffichePhrase();
  void juge(QChar touche);
  void finDePhrase();
  void montreCadre(int rôle, const QString& titre, int couleur, const QString& texte, const QString& oui,
                   const QString& non);
  void BloqueCommandes(bool bloque);
  void arrêteSurErreur(const QString& message);
  void versRésultats();

  Série série_;
  LignePhrase ligne_;
  int IndicePhrase_ = 0;
  int NoPhrase_ = 0;
  int Position_ = 1;
  int NbMots_ = 0;
  int Faute_ = 0;
  int ToucheMorte_ = 0;
  int RôleCadre_ = 0;
  std::array<bool, kPhrasesSérie + 1> Tirées_{};
  bool commencé_ = false;
};

} // namespace present
