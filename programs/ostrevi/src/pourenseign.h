#pragma once
// PourEnseign, the teacher's area of the find-the-tense program: the
// summary "Paramétrage" / "Résultats des élèves", the game's settings panel
// saved into choixprof.otv, and the levels each pupil of the class passed.
#include "trouvetemps/paramostrevi.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ostrevi {

// The texts of the results views, from the pupils' items.
QString RésultatsÉlève(const QString& dossierClasse, const QString& élève, const QString& date);
QString RésultatsClasse(const QString& dossierClasse, const QStringList& élèves);

class PourEnseign : public platform::Form {
public:
  PourEnseign();
  ~PourEnseign() override;

  platform::Frame fraSommaire{this, "fraSommaire"};
  platform::ControlArray<platform::Label> LblChoix{this, "LblChoix", &fraSommaire};
  platform::PictureBox imaSortie{this, "imaSortie"};

  trouvetemps::ParamOstrevi paramOstrevi{this, {.interdiction = false, .blancDevant = false, .titreMode = false}};

  platform::Frame fraTsRés{this, "fraTsRés"};
  platform::ListBox lstElvRés{this, "lstElvRés", &fraTsRés};
  platform::TextBox txtTsRés{this, "txtTsRés", &fraTsRés};
  platform::Label lblCmdTteLaClasse{this, "lblCmdTteLaClasse", &fraTsRés};
  platform::PictureBox imaRetourRés{this, "imaRetourRés", &fraTsRés};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void LblChoix_Click(int index);
  void imaSortie_Click();
  void lstElvRés_MouseUp(int button);
  void lblCmdTteLaClasse_Click();
  void imaRetourRés_Click();

  // Writes the class's choices and says so; false when it could not.
  bool SauveParam(const trouvetemps::RéglagesOstrevi& réglages);

private:
  void dessine();
  void relieÉvénements();
  void ouvreRésultats();
};

} // namespace ostrevi
