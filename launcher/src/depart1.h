#pragma once
// The launcher's home page: the tiled background, the title with its two
// pictures, the greeting a pupil clicks to sign in, the quit button, the
// menus of information topics, the teacher's protected zone behind the
// access code, and the deletion of pupils. Its load runs the launcher's
// start-up sequence.
#include "platform/controls.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace vantelo {

class depart1 : public platform::Form {
  Q_OBJECT
public:
  depart1();
  ~depart1() override;

  // The home form of the process, once built.
  static depart1* courant();

  // Public methods that other pages call.
  void CorrSyst(const QString& fichier, int NoElem, const QString& NewVar);
  void ascii_ansi(QString& phrase);
  void SauveEA(const QString& NoM, const QString& CodSElvUn, const QString& Cntr);

  // A menu or menu entry by its name ("mnuVerrouHD").
  platform::Menu& menu(const QString& nom) const;

  // Enables or disables every entry behind the teacher's code.
  void ouvreZone(bool ouverte);
  bool zoneOuverte() const;

  // The home page.
  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblBande{this, "lblBande"};   // the band under the title
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::PictureBox picBonjour{this, "picBonjour"};
  platform::Label lblAvertis{this, "lblAvertis"};
  platform::PictureBox picQuitter{this, "picQuitter"};
  platform::Label lblVersion{this, "lblVersion"};
  platform::Image imaBidon{this, "imaBidon"};
  platform::Image imabidon2{this, "imabidon2"};

  // The teacher's code box and the new-code box.
  platform::Frame fraEcritCode{this, "fraEcritCode"};
  platform::TextBox txtEcritCode{this, "txtEcritCode", &fraEcritCode};
  platform::Frame FraNewCode{this, "FraNewCode"};
  platform::TextBox txtNewCode{this, "txtNewCode", &FraNewCode};
  platform::CommandButton cmdNewCodeOk{this, "cmdNewCodeOk", &FraNewCode};

  // The deletion frame; its size comes from the two hidden marker labels.
  platform::Label lblBorneX{this, "lblBorneX"};
  platform::Label lblBorneY{this, "lblBorneY"};
  platform::Frame fraSuppElv{this, "fraSuppElv"};
  platform::DirListBox dirSuppElv{this, "dirSuppElv", &fraSuppElv};
  platform::Label lblCmdSuppElv{this, "lblCmdSuppElv", &fraSuppElv};
  platform::FileListBox fileSuppElv{this, "fileSuppElv", &fraSuppElv};
  platform::ListBox lstSuppElv{this, "lstSuppElv", &fraSuppElv};
  platform::Frame fraConfirmeSuppElv{this, "fraConfirmeSuppElv", &fraSuppElv};
  platform::Label lblCmdCSE{this, "lblCmdCSE", &fraConfirmeSuppElv};
  platform::Label lblCmdAnnSE{this, "lblCmdAnnSE", &fraConfirmeSuppElv};
  platform::Label lblCmdRetEffElv{this, "lblCmdRetEffElv", &fraSuppElv};
  platform::Label lblInfSuppElv{this, "lblInfSuppElv", &fraSuppElv};

  // Deletion state: 0 none, 1 one name, 2 several names, 3 empty a class.
  int ModeSuppression = 0;
  int DernierMarqué = -1;
  QStringList NomsMarqués;
  std::vector<int> PlacesMarquées;

  // Form events.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_Click() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Handlers of the home page.
  void picIcone_Paint();
  void picBonjour_Click();
  void picQuitter_Paint();
  void picQuitter_MouseMove();
  void mnuQuitter_Click();

  // Handlers of the protected zone.
  void mnuRésHD_Click();
  void mnuRésD_Click();
  void mnuEcriCodHD_Click();
  void mnuEcriCodD_Click();
  void txtEcritCode_KeyPress(int& KeyAscii);
  void mnuVerrouHD_Click();
  void mnuVerrouD_Click();
  void mnuChangeCodEnseignHD_Click();
  void txtNewCode_KeyPress(int& KeyAscii);
  void cmdNewCodeOk_Click();
  void mnuBasculeHD_Click();
  void mnuImposerEx_Click();

  // Handlers of the deletion frame.
  void mnuSupp1Elv_Click();
  void mnuSuppXElv_Click();
  void mnuVider1Classe_Click();
  void dirSuppElv_Click();
  void dirSuppElv_KeyPress(int& KeyAscii);
  void lblCmdSuppElv_Click();
  void lstSuppElv_Click();
  void lblCmdCSE_Click();
  void lblCmdAnnSE_Click();
  void lblCmdRetEffElv_Click();

private:
  void dessine();
  void créeMenus();
  void menusDeDessin();
  void relieÉvénements();
  void reprendLeDessin();

  // The start-up sequence and its steps; a step that returns false ends it.
  void SéquenceDémarrage();
  bool étapeEspion();
  void étapeRésolution();
  bool étapeSysGen();
  bool étapeRacine();
  void étapeRapport();
  void étapeMenusDuMode();
  void étapeInscrip();
  bool étapeTravJour();
  bool étapeParamGen();
  void étapePressePapier();
  bool étapeRetour();
  void espion(const QString& titre, const QString& texte) const;

  // Painting: how far it got, and the trace boxes that follow it.
  enum class Dessin { Rien, Fond, Complet };
  Dessin peins();
  void montreTraceDuDessin(Dessin fait);
  void afficheIcônes();
  void afficheBonjour();
  void placeQuitter();
  void placeLaVersion();

  // The protected zone.
  void entréeCode();
  void déverrouille();
  void verrouille(bool disqueDur);
  void enregistreNouveauCode();
  void récupèreRésultatsAntérieurs();
  void ouvreRésultats(int mode);

  // Deletion.
  void ouvreSuppression(int mode);
  void consigneOuvrir(bool pourVider);
  void relisNoms();
  void videClasse();
  bool effaceElève(const QString& nom);

  QHash<QString, platform::Menu*> menus_;
  std::vector<platform::Menu*> protégées_;
  QString nouveauCode_;          // the new code's first entry, awaiting its confirmation
  bool dessinRelevé_ = false;
  bool traceDuDessin_ = false;   // the painting's trace boxes are on their way
};

} // namespace vantelo
