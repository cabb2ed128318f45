#pragma once
// zozodu, the course form of the times-tables course: the stage bar at its
// foot with the buttons A to K, the summary above it until a stage opens,
// and a frame for each stage. Every change of the progress string is saved
// when it is made, so nothing is saved on closing.
//
// The form is the course as a host shows it: the host hands it the pupil's
// results file and progress string, whether the teacher imposes a stage
// and whether every stage is open for the teacher's tests.
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>

namespace tables {

struct HôteCours {
  QString CheminRésult;       // the pupil's results file
  QString ChaîneProgrès;      // the progress item found or appended there
  bool EtapeImposée = false;  // buttons A to J all enabled
  bool DéverrouZozodu = false;
};

class Zozodu : public platform::Form {
public:
  explicit Zozodu(HôteCours hôte);
  ~Zozodu() override;

  const QString& ChaîneProgrès() const { return ChaîneProgrès_; }
  int EtapeARefaire() const { return EtapeARefaire_; }

  platform::Frame fraPréface{this, "fraPréface"};
  platform::Label lblPréfaceTitre{this, "lblPréfaceTitre", &fraPréface};
  platform::Label lblPréfaceProgramme{this, "lblPréfaceProgramme", &fraPréface};

  platform::Frame fraDuBas{this, "fraDuBas"};
  platform::ControlArray<platform::Label> lblEtapes{this, "lblEtapes", &fraDuBas};
  platform::Label lblInfo{this, "lblInfo", &fraDuBas};

  platform::Frame fraPrésentation{this, "fraPrésentation"};
  platform::ControlArray<platform::Label> lblN{this, "lblN", &fraPrésentation};
  platform::Label lblPrésentation{this, "lblPrésentation", &fraPrésentation};
  platform::Label imaSuitePréface{this, "imaSuitePréface", &fraPrésentation};

  platform::Frame fraExclus{this, "fraExclus"};
  platform::Label lblExclus{this, "lblExclus", &fraExclus};
  platform::ListBox lstQExclus{this, "lstQExclus", &fraExclus};
  platform::ListBox lstRépExclus{this, "lstRépExclus", &fraExclus};
  platform::Frame fraCalculetteExclus{this, "fraCalculetteExclus", &fraExclus};
  platform::ControlArray<platform::Label> lblCalculetteExclus{this, "lblCalculetteExclus",
                                                              &fraCalculetteExclus};
  platform::Label imaSuiteExclus{this, "imaSuiteExclus", &fraExclus};

  platform::Frame fraDiv{this, "fraDiv"};
  platform::Label lblMancheDiv{this, "lblMancheDiv", &fraDiv};
  platform::Label lblDiv{this, "lblDiv", &fraDiv};
  platform::TextBox txtRépDiv2{this, "txtRépDiv2", &fraDiv};
  platform::Label lblPlus{this, "lblPlus", &fraDiv};
  platform::TextBox txtResteDiv{this, "txtResteDiv", &fraDiv};
  platform::Label lblMinuterie{this, "lblMinuterie", &fraDiv};
  platform::Shape shaScDiv{this, "shaScDiv", &fraDiv};
  platform::Label lblScDiv{this, "lblScDiv", &fraDiv};
  platform::Label imaSuiteDiv{this, "imaSuiteDiv", &fraDiv};
  platform::TimerControl minuterie{this, "minuterie"};

  platform::Label imaretour{this, "imaretour"};
  platform::Label lblBidon{this, "lblBidon"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblEtapes_Click(int index);
  void lblEtapes_MouseMove(int index);
  void imaSuitePréface_Click();
  void imaSuiteExclus_Click();
  void lstQExclus_Click();
  void lblCalculetteExclus_Click(int index);
  void imaSuiteDiv_Click();
  void txtRépDiv2_KeyDown(int KeyCode);
  void txtResteDiv_KeyDown(int KeyCode);
  void minuterie_Timer();
  void imaretour_Click();

  // The routines the stages share.
  void AffProgramme();
  void AffEtapes();
  void MajProgression();
  void SauveRésult();

private:
  void dessine();
  void relieÉvénements();
  void créeTableaux();
  void placeAutourDeLaFlèche(platform::Frame& cadre, const platform::Control& flèche);
  void montreBarre();
  void ouvreEtape(int étape);
  void lettre(int position, QChar l);
  void prépareVérificationExclus();
  void verdictExclus();
  void ouvreDivisions();
  void montreDivision();
  void boxAttente(platform::TextBox& boîte);
  void recommenceManche();
  void finManche();

  HôteCours hôte_;
  QString ChaîneProgrès_;
  int EtapeARefaire_ = -1;
  int16_t NoEtape = 0;
  int16_t NoPhase = 0;
  int16_t NbErreurs = 0;
  int16_t NbTrouvés = 0;
  int16_t NoQuestion = -1;
  std::array<int16_t, 10> RépAttendues{};
  // Stage J.
  int16_t Rang = 0;
  int16_t NoManche = 1;
  int16_t NbDivManche = 5;
  int16_t MancheChrono = 0;
  int16_t Diviseur = 3, Dividende = 0, Quotient = 0, Reste = 0;
  double LargeurMinuterie = 0;
  double largeurDivChargée_ = 0;       // lblDiv and the time bar as loaded:
  double largeurMinuterieChargée_ = 0; // each entry widens them from there
};

} // namespace tables
