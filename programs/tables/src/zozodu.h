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

#include <QImage>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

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

  platform::Frame fraLaCour{this, "fraLaCour"};
  platform::PictureBox picLaCour{this, "picLaCour", &fraLaCour};
  platform::Label lblLaCour{this, "lblLaCour", &fraLaCour};
  platform::Label imaSuiteLaCour{this, "imaSuiteLaCour", &fraLaCour};

  platform::Frame fraQuelJeu{this, "fraQuelJeu"};
  platform::ControlArray<platform::Label> lblQuelJeu{this, "lblQuelJeu", &fraQuelJeu};
  platform::Label imaSuiteQuelJeu{this, "imaSuiteQuelJeu", &fraQuelJeu};

  platform::Frame fraDiv{this, "fraDiv"};
  platform::Label lblMancheDiv{this, "lblMancheDiv", &fraDiv};
  platform::Label lblDiv{this, "lblDiv", &fraDiv};
  platform::TextBox txtRépDiv{this, "txtRépDiv", &fraDiv};
  platform::TextBox txtRépDiv2{this, "txtRépDiv2", &fraDiv};
  platform::Label lblPlus{this, "lblPlus", &fraDiv};
  platform::TextBox txtResteDiv{this, "txtResteDiv", &fraDiv};
  platform::Label lblMinuterie{this, "lblMinuterie", &fraDiv};
  platform::Shape shaScDiv{this, "shaScDiv", &fraDiv};
  platform::Label lblScDiv{this, "lblScDiv", &fraDiv};
  platform::Label imaSuiteDiv{this, "imaSuiteDiv", &fraDiv};
  platform::PictureBox picDiv{this, "picDiv", &fraDiv};
  platform::TimerControl minuterie{this, "minuterie"};

  // The card boxes of the family stages and of the court games "Quelle
  // famille?" and "La bonne case", which the card routines paint.
  platform::Frame fra1{this, "fra1"};
  platform::Label lbl1{this, "lbl1", &fra1};
  platform::PictureBox pic1{this, "pic1", &fra1};
  platform::ListBox lstq1{this, "lstq1", &fra1};
  platform::ListBox lstRép1{this, "lstRép1", &fra1};
  platform::Frame fracalculette1{this, "fracalculette1", &fra1};
  platform::ControlArray<platform::Label> lblCalculette1{this, "lblCalculette1", &fracalculette1};
  platform::Label lblAffCalculette1{this, "lblAffCalculette1", &fracalculette1};
  platform::Label lblScore1{this, "lblScore1", &fra1};
  platform::Label Label1{this, "Label1", &fra1};
  platform::Label imaSuite1{this, "imaSuite1", &fra1};
  platform::ControlArray<platform::PictureBox> picCartes1{this, "picCartes1", &fra1};
  platform::Frame fraFam{this, "fraFam"};
  platform::ListBox lstFam{this, "lstFam", &fraFam};
  platform::Label lblFam{this, "lblFam", &fraFam};
  platform::Label ImaSuiteFam{this, "ImaSuiteFam", &fraFam};
  platform::ControlArray<platform::PictureBox> picFam{this, "picFam", &fraFam, 2};
  platform::Frame fraBonCase{this, "fraBonCase"};
  platform::ControlArray<platform::Label> lblCLar{this, "lblCLar", &fraBonCase};
  platform::ControlArray<platform::Label> lblCHau{this, "lblCHau", &fraBonCase};
  platform::ControlArray<platform::Label> lblCGrille{this, "lblCGrille", &fraBonCase};
  platform::Label imaOuiGrille{this, "imaOuiGrille", &fraBonCase};
  platform::Label imaSuiteBonCase{this, "imaSuiteBonCase", &fraBonCase};
  platform::ControlArray<platform::PictureBox> picGrille{this, "picGrille", &fraBonCase, 2};

  // The falling numbers.
  platform::Frame fraChuteN{this, "fraChuteN"};
  platform::Label lblLet{this, "lblLet", &fraChuteN};
  platform::ControlArray<platform::Label> lblCible{this, "lblCible", &fraChuteN};
  platform::Label lblInfoChuteN{this, "lblInfoChuteN", &fraChuteN};
  platform::Label lblCompteurChuteN{this, "lblCompteurChuteN", &fraChuteN};
  platform::Label imaSuiteChuteN{this, "imaSuiteChuteN", &fraChuteN};

  // The orderings.
  platform::Frame fraClass{this, "fraClass"};
  platform::Label lblClass{this, "lblClass", &fraClass};
  platform::ControlArray<platform::Label> lblClassO{this, "lblClassO", &fraClass};
  platform::ControlArray<platform::Label> lblClassD{this, "lblClassD", &fraClass};
  platform::Label lblClassFaux{this, "lblClassFaux", &fraClass};
  platform::Label imaSuiteClass{this, "imaSuiteClass", &fraClass};

  // The crossing.
  platform::Frame fraTrav{this, "fraTrav"};
  platform::ControlArray<platform::Label> lblTrav{this, "lblTrav", &fraTrav};
  platform::TextBox txtTrav{this, "txtTrav", &fraTrav};
  platform::LineControl lineTrav{this, "lineTrav", &fraTrav};
  platform::Label imaSuiteTrav{this, "imaSuiteTrav", &fraTrav};

  platform::Label imaretour{this, "imaretour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

  void lblEtapes_Click(int index);
  void lblEtapes_MouseMove(int index);
  void imaSuitePréface_Click();
  void imaSuiteExclus_Click();
  void lstQExclus_Click();
  void lblCalculetteExclus_Click(int index);
  void imaSuiteDiv_Click();
  void imaSuiteLaCour_Click();
  void lblQuelJeu_Click(int index);
  void txtRépDiv_KeyDown(int KeyCode);
  void txtRépDiv2_KeyDown(int KeyCode);
  void txtResteDiv_KeyDown(int KeyCode);
  void minuterie_Timer();
  void imaretour_Click();
  void picCartes1_MouseUp(int index, int button);
  void picFam_MouseUp(int index, int button);
  void picGrille_MouseUp(int index, int button);
  void imaSuite1_Click();
  void tientLesCartes();
  void lstq1_Click();
  void lblCalculette1_Click(int index);
  void picCartes1_Click(int index);
  void imaSuiteChuteN_Click();
  void lblClassO_Click(int index);
  void imaSuiteClass_Click();
  void ImaSuiteFam_Click();
  void lstFam_Click();
  void imaSuiteBonCase_Click();
  void lblCGrille_Click(int index);
  void imaSuiteTrav_Click();
  void txtTrav_KeyPress(int& KeyAscii);

  // The closing game of a family stage or a falling-numbers court game,
  // from its code ("26-3", "Jeu3").
  void PrépareJeu(const QString& code);
  // The family stages: the text of a step code ("12-7") and its verdict,
  // the question lists of a step, the answer pad.
  void AffTextePhase(const QString& code);
  void RemplitListes(const QString& code);
  void PrépareCalculette();
  // A card of stage G's series ("40"): the card, its instruction, and for
  // the first one the list of seventeen operations.
  void AffCarteRoiReine(const QString& carte);
  // The crossing: pass after pass until one ends without a miss.
  void ZovurazerSuivante();

  // The routines the stages share.
  void AffProgramme();
  void AffEtapes();
  void MajProgression();
  void FinJeuCour();
  void SauveRésult();
  // The card routines: one cell of the card sheet into a box, all in
  // pixels; the card of a number (variant 0 its figure, 1 its number) into
  // box b, which is shown when `montrée` is 1.
  void DécoupeImage(int16_t boîte, int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t gauche,
                    int16_t haut);
  void AffCarteNombre(int16_t nombre, int16_t variante, int16_t boîte, int16_t montrée);
  // The banner of a family stage's introduction in pic1, centred in fra1.
  void AffBandeau(const QString& phase);
  // Where the card routines paint, set by the games that show cards: 0
  // the card boxes, 1 the family boxes, 2 the grid boxes, 3 the division
  // card.
  int16_t CibleImage = 0;

private:
  void dessine();
  void relieÉvénements();
  void créeTableaux();
  void placeAutourDeLaFlèche(platform::Frame& cadre, const platform::Control& flèche);
  static void ajusteLaPolice(platform::ListBox& liste);
  void tientCeQuIlMontre(platform::Frame& cadre, std::initializer_list<platform::Control*> pied);
  void montreBarre();
  void ouvreEtape(int étape);
  void lettre(int position, QChar l);
  void prépareVérificationExclus();
  void verdictExclus();
  void ouvreLaCour();
  void ouvreJeuxCour();
  void ouvreDivisions();
  void commenceJeuDiv();
  void étapeDivisions_Click();
  void montreDivision();
  void boxAttente(platform::TextBox& boîte);
  void recommenceManche();
  void finManche();
  void dessineCartes();
  void relieCartes();
  void créeCartes();
  bool cartesLisibles();
  bool planchesEtapeLisibles();
  static bool plancheLisible(const char* planche);
  void placeCarteDiv();
  void dessineFamilles();
  void relieFamilles();
  void créeFamilles();
  void ouvreFamille(int étape);
  void finFamilleInachevée();
  void cacheCartes();
  void étapeGardes(int phase);
  void étapeRoiReine(int phase);
  void écritRoiReine(int phase);
  void choisitRoiReine();
  void choisitCarteRoiReine();
  void écritOpération(int index);
  void effetsVerdictRoi(const QString& code, int verdict);
  void effetsVerdictCourtisans(const QString& code, int verdict);
  void étapeCourtisans(int phase);
  void familleDe7();
  void écritCourtisan(int phase);
  void choisitCourtisan();
  void complèteCourtisan(int index);
  bool paireJuste();
  int indexLettre(int position) const;
  void étapeCarrés(int phase);
  void effetsVerdictCarrés(const QString& code, int verdict);
  void choisitCarré();
  void écritCarré(int index);
  void retourneNuméro(int index);
  void commenceRecherche(const QString& code, const struct RangéeCartes& rangée, const QString& clé, int16_t nbCibles);
  std::optional<QString> opérationTapée(int index);
  QString texteOpérationsÉcrites() const;
  void rangéeRecherche(const struct RangéeCartes& rangée, double haut);
  void éventail(const std::vector<struct Cellule>& membres, double largeur, double hauteur);
  void listeQuestionsPad(const QString& code);
  void nombreSérie(int rang, bool premier);
  void verdictPad();
  void verdictSérie();
  void posePlanche(const char* planche, int carte, double x, double y, double largeur, double hauteur);
  void dejàFournie();
  void dessineJeux();
  void relieJeux();
  void créeJeux();
  void placeCadreJeu(platform::Frame& cadre, const platform::Control& flèche);
  void ouvreJeuCour(int jeu);
  void LâcheNombre();
  void JugeChute();
  void commenceChute();
  void finChute();
  QString verdictChute() const;
  void disposeClassement();
  void glisseClassement(int op);
  void jugeClassement();
  void afficheNombreFam();
  void glisseFam();
  void chargeGrille();
  void montreProduitGrille();
  void disposeTraversée();
  bool traverse();
  bool jeuEnCours() const;
  void retourEtapeAprèsChute();
  void rangeJeux();

  HôteCours hôte_;
  QString ChaîneProgrès_;
  int EtapeARefaire_ = -1;
  int16_t NoEtape = 0;
  int16_t NoPhase = 0;
  int16_t NbErreurs = 0;
  int16_t NbTrouvés = 0;
  int16_t NoQuestion = -1;
  std::array<int16_t, 21> RépAttendues{};
  QImage imaBidon;   // the sheet last read: the court, or the cell of a card
  // Stage I and the division games.
  int16_t NoJeu = 0;
  QStringList OpsJeu, RépsJeu;
  std::array<int16_t, 10> ProduitsDiv{};
  // The left of the cards in pixels: the place of pic1 when the form loads.
  int16_t GaucheImage = 0;
  // Stage J.
  int16_t Rang = 0;
  int16_t NoManche = 1;
  int16_t NbDivManche = 5;
  int16_t MancheChrono = 0;
  int16_t Diviseur = 3, Dividende = 0, Quotient = 0, Reste = 0;
  double LargeurMinuterie = 0;
  double largeurDivChargée_ = 0;       // lblDiv and the time bar as loaded:
  double largeurMinuterieChargée_ = 0; // each entry widens them from there
  // The family stages.
  int16_t HautImage = 0;
  int16_t NbCibles = 0;     // the members or operations to find in a search
  int16_t NbATrouver = 0;   // the operations of the number on show (stage G)
  int16_t NbPaires = 0;
  int16_t NbTouches = 0;
  int16_t NbJustes = 0;
  // The games of the stages' ends and of the court.
  int16_t EtapeJeu = 0;
  QString CodeRéponses;
  int16_t NbColonnes = 8;
  QStringList OpsCibles, NombresChute;
  int16_t NbChutes = 0;
  int16_t ColChute = 0;
  float DélaiBase = 0.5f;
  float DélaiChute = 0.5f;
  int16_t NbPas = 0;
  int16_t NbEssais = 0;
  int16_t NbOpsJeu = 0;
  int16_t ClicsBloqués = 0;
  double GaucheClass = 0, HautClass = 0;
  int16_t NbNombresFam = 8;
  std::vector<int16_t> NombresFam;
  int16_t NbColonnesGrille = 0, NbLignesGrille = 0;
  std::vector<int16_t> NombresGrille, CasesJustes;
  std::vector<int16_t> OpFaite;
  QStringList RéponsesA, RéponsesB;
  int16_t NoOp = 0;
  int16_t Trouvé = 0;
  double DépartTrav = 0;
  double PasTrav = 50;
  // A series or a slide runs inside the click that starts it: no second
  // one starts from a key or click handled during its pauses.
  bool jeuEnCours_ = false;
  // How much a frame was grown to hold its cards, and the controls of its
  // foot that went down with it.
  struct Agrandi {
    double largeur = 0, hauteur = 0;
    std::vector<platform::Control*> pied;
  };
  std::map<const platform::Frame*, Agrandi> agrandis_;
  QImage aideFam_;   // the figure of the number shown, which slides over it
};

} // namespace tables
