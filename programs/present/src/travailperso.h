#pragma once
// TravailPerso, the player of a teacher's exercise: its sentences one by
// one, each missing the letters the teacher chose, typed one by one into the
// read-only box; a wrong key draws the teacher's help for that letter. The
// teacher's instruction comes first, the help text and the conjugation on
// request. At the end or at a stop, the results line goes to the results
// screen.
#include "formeexercice.h"
#include "partieperso.h"

#include <memory>

namespace present {

class TravailPerso : public FormeExercice {
public:
  TravailPerso();

  platform::Frame fraConsigneGén{this, "fraConsigneGén"};
  platform::Label lblConsigneGén{this, "lblConsigneGén", &fraConsigneGén};
  platform::Label imaConsigneGénOk{this, "imaConsigneGénOk", &fraConsigneGén};

  void Form_Activate() override;
  void txtRép2_KeyPress(int& keyAscii) override;
  void imaConsigneGénOk_Click();
  void picAide_Click() override;
  void picVoirConj_Click() override;
  void lblCmdBoxOui_Click() override;

  const PartiePerso* partie() const { return partie_.get(); }

private:
  void PhraseSuivante();
  void finDePhrase();
  void versRésultats(bool fini);
  void montreVerbe(const QString& texte);

  std::unique_ptr<PartiePerso> partie_;
  double tailleVerbe_ = 0;   // the verb line's font size as scaled
  bool commencé_ = false;
};

} // namespace present
