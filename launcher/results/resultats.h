#pragma once
// The results viewer "Résultats des élèves": the teacher reads a class's
// results by pupil (with the overview of a pupil and one exercise
// isolated), by exercise (with the class profile), from a pupil's floppy
// disk, or of the day; a signed-in pupil reads his or her own results,
// program by program. The viewer prints what it shows and writes no file.
#include "results/visionneur.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QString>

namespace vantelo {

class Resultats : public platform::Form {
  Q_OBJECT
public:
  Resultats();

  // Navigation through the class folders and the names.
  platform::DirListBox dirRésult{this, "dirRésult"};
  platform::Label lblCmdVoirNomElv{this, "lblCmdVoirNomElv"};
  platform::FileListBox fileVoirNomElv{this, "fileVoirNomElv"};
  platform::ListBox lstListElv2{this, "lstListElv2"};
  platform::ListBox lstListEx{this, "lstListEx"};
  // The results text and the explanation of the next step.
  platform::TextBox txtRésult{this, "txtRésult"};
  platform::Label lblExplic{this, "lblExplic"};
  platform::Label lblCmdIsolerUnEx{this, "lblCmdIsolerUnEx"};
  platform::Label lblVersVueEnsemble{this, "lblVersVueEnsemble"};
  platform::Label lblCmdProfilClasse{this, "lblCmdProfilClasse"};
  // Printing, and the return.
  platform::Frame fraImprime{this, "fraImprime"};
  platform::OptionButton optImpTout{this, "optImpTout", &fraImprime};
  platform::OptionButton optImpSél{this, "optImpSél", &fraImprime};
  platform::Label lblCmdImpLancer{this, "lblCmdImpLancer", &fraImprime};
  platform::Label lblImpImpossible{this, "lblImpImpossible", &fraImprime};
  platform::PictureBox picRetour{this, "picRetour", &fraImprime};
  // The day's results.
  platform::Frame fraRésultatsJour{this, "fraRésultatsJour"};
  platform::ControlArray<platform::OptionButton> optChoixRés{this, "optChoixRés", &fraRésultatsJour};
  // One exercise isolated.
  platform::Frame FraIsolerUnEx{this, "FraIsolerUnEx"};
  platform::ListBox lstIsolerUnEx{this, "lstIsolerUnEx", &FraIsolerUnEx};
  platform::Label lblCmdRevoirTout{this, "lblCmdRevoirTout", &FraIsolerUnEx};
  // The overview of a pupil.
  platform::Frame FraVueEnsemble{this, "FraVueEnsemble"};
  platform::PictureBox picVueEnsemble{this, "picVueEnsemble", &FraVueEnsemble};
  platform::Image imaRetour{this, "imaRetour", &FraVueEnsemble};
  platform::Label impCouleurs{this, "impCouleurs", &FraVueEnsemble};
  platform::Label ImpNoir{this, "ImpNoir", &FraVueEnsemble};
  // The class profile.
  platform::Frame fraProfil{this, "fraProfil"};
  platform::TextBox txtProfil{this, "txtProfil", &fraProfil};
  platform::Image imaRetProfil{this, "imaRetProfil", &fraProfil};
  platform::Image imaImpProfil{this, "imaImpProfil", &fraProfil};
  // Its left edge is the right limit of the text box and of the isolate frame.
  platform::Label lblBorneX{this, "lblBorneX"};

  // The reading of the results files and its working state.
  resultats::Visionneur visionneur;
  resultats::TravailRésultats& travail() { return visionneur.travail; }

  // What the next print takes.
  QString TexteAImprimer;
  int ImpressionSélection = 0;
  int ImpressionProfil = 0;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Navigation.
  void dirRésult_Click();
  void dirRésult_KeyPress(int& KeyAscii);
  void lblCmdVoirNomElv_Click();
  void lstListElv2_Click();
  void lstListEx_Click();
  void optChoixRés_Click(int Index);
  void picRetour_Click();

  // One pupil's results.
  void LitRésultatsElève(const QString& nom);
  void lblCmdIsolerUnEx_Click();
  void FraIsolerUnEx_Click();
  void lstIsolerUnEx_Click();
  void lblCmdRevoirTout_Click();

  // The overview and the class profile.
  void lblVersVueEnsemble_Click();
  void imaRetour_Click();
  void impCouleurs_Click();
  void ImpNoir_Click();
  void lblCmdProfilClasse_Click();
  void imaRetProfil_Click();
  void imaImpProfil_Click();

  // Printing.
  void ImprimeRésultats();
  void txtRésult_MouseUp();
  void optImpSél_Click();
  void optImpTout_Click();

private:
  void dessine();
  void dessineNavigation();
  void dessineTexte();
  void dessineImpression();
  void dessineVues();
  void relieÉvénements();
  void relieSurvols();
  void activePourLÉlève();
  void activePourLEnseignant();
  void listeLesÉlèves();
  void listeLesProgrammes(bool avecNouveautés);
  void placeListe(platform::ListBox& liste);
  void placeTexte();
  QString dossierChoisi() const;
  QString fichierDe(const QString& nom) const;
  void résultatsDeClasse(const QString& clé, const QString& date);
  void résultatsDeLÉlève(const QString& clé, const QString& date);
  void fichierIntrouvable();
  void imprimeVueEnsemble(bool enCouleur);

  bool activé_ = false;
};

} // namespace vantelo
