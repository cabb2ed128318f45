#pragma once
// The start form of the suite's newer programs: the title block with its
// work-mode line, the two icons, the greeting that opens the program's
// work, the version caption, the three leave buttons with their
// confirmation, the "Informations" menu and the teacher's code box (capitals,
// three tries). A settings record opens the teacher's area for its class and
// goes back to the launcher with the flag-0 return record. Each program
// gives its title, its version line, its menu topics and what its greeting,
// its class settings and its teacher's area do.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <QColor>

#include <memory>
#include <vector>

namespace common {

struct ModèleDépart {
  QString titre;              // lblTitre1
  QString version;            // the second line of lblVersion
  // The entries of "Informations": topic 1, 2, …; none: the menu itself
  // opens topic 1.
  QStringList sujets;
  ProgramIdentity identité;
  double tailleTitre = 48;    // lblTitre1's Arial size
  bool titreGras = false;
  // lblTitre1's height: a title on two lines moves the work-mode line, the
  // bottom of the title block and the icons down by what it adds.
  double hauteurTitre = 1215;
  bool titre2Italique = true; // lblTitre2
  bool salutGras = false;     // picVersTravail
  // The confirmation frame (back and text) and the code box (back).
  QColor fondConfirme = QColor(255, 192, 128);
  QColor encreConfirme = QColor(0, 0, 255);
  QColor fondCode = QColor(192, 0, 0);
  QString nomForme = QStringLiteral("Form1");
  // False: lblVersion holds `version` alone.
  bool versionSousLaSuite = true;
  // False: after a settings record the teacher's area closes back onto the
  // start form, where nobody is greeted and the leave buttons lead out; no
  // return record is written.
  bool accèsDirectRepartAuLanceur = true;
};

class DépartNouveau : public platform::Form {
public:
  DépartNouveau(StartState& départ, ModèleDépart modèle);
  ~DépartNouveau() override;

  platform::Frame fraTitre{this, "fraTitre"};
  platform::Label lblTitre1{this, "lblTitre1", &fraTitre};
  platform::Label lblTitre2{this, "lblTitre2", &fraTitre};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::Label picVersTravail{this, "picVersTravail"};
  LeaveButtons leave;
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Label lblVersion{this, "lblVersion"};
  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::Menu mnuEnseignant{this, "mnuEnseignant"};
  // The entries of "Informations", in the program's order.
  platform::Menu& mnuSujet(int sujet) const { return *sujets_.at(std::size_t(sujet - 1)); }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void mnuEnseignant_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);

  const QString& CheminClasse() const { return cheminClasse_; }
  bool accèsDirect() const { return accèsDirect_; }
  // A pupil is started: the greeting shows.
  bool salutPermis() const { return salutPermis_; }

protected:
  // The class's teacher's choices, and the work-mode line they give.
  virtual void prépareLaClasse(const QString& dossierClasse) = 0;
  // The greeting's click: the program's work.
  virtual void ouvreTravail() = 0;
  // The teacher's area for the class, shown modally.
  virtual void ouvreEnseignant() = 0;
  // An entry of "Informations".
  virtual void montreInfos(int sujet) = 0;

  ProgramStart& départ() { return start_; }

private:
  void dessine(const ModèleDépart& modèle);
  void ouvreAccèsDirect();

  StartState& état_;
  QString version_;
  bool versionSousLaSuite_;
  bool repartAuLanceur_;
  std::vector<std::unique_ptr<platform::Menu>> sujets_;
  ProgramStart start_;
  QString cheminClasse_;
  int nbEssaisCode_ = 0;   // wrong codes this run, never reset
  bool salutPermis_ = false;
  bool accèsDirect_ = false;
};

} // namespace common
