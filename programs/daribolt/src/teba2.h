#pragma once
// Teba2, exercise 1: six numbers to click in ascending or descending order,
// series after series, until the pupil stops and goes to the results form.
#include "classement.h"

#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class Teba2 : public platform::Form {
public:
  Teba2();

  platform::Label lblConsignes{this, "lblConsignes"};
  platform::PictureBox picAide{this, "picAide"};
  platform::ListBox lstOuiNon{this, "lstOuiNon"};
  platform::ListBox lstNombres{this, "lstNombres"};
  platform::ListBox lstAideNbres{this, "lstAideNbres"};
  platform::Label lblAide{this, "lblAide"};
  platform::Label lblClasser{this, "lblClasser"};
  platform::PictureBox picStop{this, "picStop"};
  platform::Label lblScore{this, "lblScore"};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  // The series in play, and the place in its order of the number to click next.
  Série série;
  int16_t RangAttendu = 1;
  int16_t ModeBoîte = 0;       // 0 nothing, 1 stop, 2 another series
  QString SuiteClassée;
  QString SigneOrdre;
  int16_t AideDécimales = 0;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstNombres_Click();
  void picStop_Click();
  void picAide_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  // Analyses a click on the line of the list (from 0).
  void AnalyseRép(int LigneCliquée);

private:
  void dessine();
  void relieÉvénements();
  void nouvelleSérie();
  void TirageNbres();
  void Score();
  void montreAide();
  void montreBoîte(const QString& légende, const QString& texte, const QColor& fond);
  void BloqueCommandes();
  void DébloqueCommandes();
  void versRésultats();

  bool préparé_ = false;
};

// The help text of the exercise.
QString texteAideOrdre();

} // namespace daribolt
