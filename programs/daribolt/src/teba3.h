#pragma once
// Teba3, exercise 2: adding or removing one unit, ten, hundred... to a
// number. The pupil chooses the operations, then types the result of each
// question; a wrong answer gets the help's reminder (level 1), then the
// caret under the digit to change with a diagnosis, then the answer. At
// level 1, after the reminder, the help picture opens the counters help:
// the number built with tokens, then the operation done on them.
#include "exercice.h"
#include "jetons.h"
#include "unites.h"

#include "platform/controlarray.h"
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

  // The counters help.
  platform::Frame fraAide{this, "fraAide", &fraAddSous};
  platform::Label lblConsigne{this, "lblConsigne", &fraAide};
  platform::Label lblCentaines{this, "lblCentaines", &fraAide};
  platform::Label lblDizaines{this, "lblDizaines", &fraAide};
  platform::Label lblUnité{this, "lblUnité", &fraAide};
  platform::Label lblCPlus{this, "lblCPlus", &fraAide};
  platform::Label lblCMoins{this, "lblCMoins", &fraAide};
  platform::Label lblDPLus{this, "lblDPLus", &fraAide};
  platform::Label lblDMoins{this, "lblDMoins", &fraAide};
  platform::Label lblUPlus{this, "lblUPlus", &fraAide};
  platform::Label lblUMoins{this, "lblUMoins", &fraAide};
  platform::ControlArray<platform::Label> lblC{this, "lblC", &fraAide};
  platform::ControlArray<platform::Label> lblD{this, "lblD", &fraAide};
  platform::ControlArray<platform::Label> lblU{this, "lblU", &fraAide};
  platform::Image ima10d{this, "ima10d", &fraAide};
  platform::Image ima1c{this, "ima1c", &fraAide};
  platform::Image ima10U{this, "ima10U", &fraAide};
  platform::Image ima1D{this, "ima1D", &fraAide};
  platform::Label lblNbreTrouvé{this, "lblNbreTrouvé", &fraAide};
  platform::Image imaAideOK{this, "imaAideOK", &fraAide};
  platform::Label lblComm{this, "lblComm", &fraAide};
  platform::Label lblInfoBulle{this, "lblInfoBulle", &fraAide};

  // The teacher's counting animation (level 1).
  platform::Image imaProf{this, "imaProf", &fraAddSous};
  platform::Frame fraParamAnim{this, "fraParamAnim", &fraAddSous};
  platform::TextBox txtCodeSecret{this, "txtCodeSecret", &fraParamAnim};
  platform::Label lblInfoAnim{this, "lblInfoAnim", &fraParamAnim};
  platform::TextBox txtAPartirDe{this, "txtAPartirDe", &fraParamAnim};
  platform::Frame fraOrdreAnim{this, "fraOrdreAnim", &fraParamAnim};
  platform::ControlArray<platform::OptionButton> optOrdreAnim{this, "optOrdreAnim", &fraOrdreAnim, 2};
  platform::Frame fraVitesseAnim{this, "fraVitesseAnim", &fraParamAnim};
  platform::ControlArray<platform::OptionButton> optVitesseAnim{this, "optVitesseAnim", &fraVitesseAnim, 3};
  platform::Frame fraTypeAnim{this, "fraTypeAnim", &fraParamAnim};
  platform::ControlArray<platform::OptionButton> optAnim{this, "optAnim", &fraTypeAnim, 2};
  platform::Image imaAnimOK{this, "imaAnimOK", &fraParamAnim};
  platform::Frame fraCommandesAnim{this, "fraCommandesAnim", &fraAide};
  platform::Image imaLancerAnim{this, "imaLancerAnim", &fraCommandesAnim};
  platform::Image imaStopAnim{this, "imaStopAnim", &fraCommandesAnim};
  platform::Image imaAccélerAnim{this, "imaAccélerAnim", &fraCommandesAnim};
  platform::Image imaRalentirAnim{this, "imaRalentirAnim", &fraCommandesAnim};
  platform::Image imaInfoPasAPas{this, "imaInfoPasAPas", &fraCommandesAnim};
  platform::Image imaPasAPas{this, "imaPasAPas", &fraCommandesAnim};
  platform::Image imaQuitterAnim{this, "imaQuitterAnim", &fraCommandesAnim};
  platform::Label lblInfoBoutonsAnim{this, "lblInfoBoutonsAnim", &fraAide};
  platform::Label lblUnDePlus{this, "lblUnDePlus", &fraAide};
  platform::Label lblCmdRaz{this, "lblCmdRaz", &fraAide};

  int16_t NbreAnim = 0;
  int16_t OrdreAnim = 0;     // 0 ascending, 1 descending
  int16_t Lenteur = 0;       // 0 fast, 1 medium, 2 slow, and more
  int16_t TypeAnim = 0;      // 0 automatic, 1 manual
  bool StopAnim = false;
  bool PasAPas = false;
  bool FinAnim = false;      // the end box shown: nothing counts until a new start

  Jetons jetons;
  Colonne colonne = kAucune;
  int16_t ValeurJetons = 0;
  int16_t Etape = 1;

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
  void Form_KeyUp(int& KeyCode, int shift) override;
  void colonne_Click(Colonne c);
  void plus_Click(Colonne c);
  void moins_Click(Colonne c);
  void ima10U_Click();
  void ima1D_Click();
  void ima10d_Click();
  void ima1c_Click();
  void imaAideOK_Click();
  void imaProf_MouseUp(int button);
  void txtCodeSecret_KeyPress(int& KeyAscii);
  void txtAPartirDe_KeyPress(int& KeyAscii);
  void imaAnimOK_Click();
  void imaLancerAnim_Click();
  void imaStopAnim_Click();
  void imaPasAPas_MouseUp(int button);
  void imaAccélerAnim_Click();
  void imaRalentirAnim_Click();
  void imaQuitterAnim_Click();
  void lblCmdRaz_Click();

  void TirNbre();
  void AffQuestion();
  void Score();
  void AffAideJetons();
  void AffEchanges();

private:
  void dessine();
  void relieÉvénements();
  void envoie(const QString& texte);
  void bonneRéponse(bool espaceBienPlacé);
  void mauvaiseRéponse(double valeur);
  void imprime(double x, double y, double taille, const QString& texte);
  void attention(const QString& texte);

  void dessineAide();
  void relieAide();
  platform::ControlArray<platform::Label>& pile(Colonne c);
  void montrePile(Colonne c);
  // Ten tokens of `source` become one of `cible`, or one becomes ten.
  void dixPourUn(Colonne source, Colonne cible);
  void unPourDix(Colonne source, Colonne cible);
  void fermeAide();
  void suitLaMain(Colonne c, int sens);
  void dessineAnimation();
  void relieAnimation();
  // One counted unit: the number shown with its tokens; true when the count must stop there.
  bool unitéComptée();
  void compteCroissant();
  void compteDécroissant();
  // "1 dizaine" or "1 centaine" moves from one column to the next.
  void déplace(const QString& texte, Colonne de, Colonne vers, double haut);
  void finAnimation();
  float pause(float base) const { return base + 0.1f * Lenteur; }

  bool préparé_ = false;
  bool échange_ = false;   // an exchange is pausing: other changes wait for it
  bool comptage_ = false;  // a count is running: a second one never starts inside its pauses
};

} // namespace daribolt
