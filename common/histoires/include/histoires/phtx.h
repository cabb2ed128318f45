#pragma once
// PhTx, the form of the two games on the story texts: the choice of a level
// and of a text with the pupil's progress marks, then the text
// reconstruction (JeuChoisi 1) or the crossing game (JeuChoisi 2). The
// program that plays a game opens the form with the pupil and gives the
// steps that start a game and end it (ÉtapesJeu); the component's own
// steps play both games to their end.
#include "histoires/decoupe.h"
#include "histoires/records.h"
#include "histoires/reglages.h"
#include "histoires/textes.h"

#include "common/scaling.h"
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <functional>

namespace histoires {

inline constexpr int16_t kJeuReconstruction = 1;
inline constexpr int16_t kJeuTraversée = 2;

// The boxes and word labels a text may fill, and the credit column.
inline constexpr int kMaxMots = 200;
inline constexpr int kNbCrédits = 100;

// The pupil as the playing program knows them from its start record.
struct Élève {
  QString nom;
  QString dossierClasse;
  QString cheminRésultats;
  QString dossierProgramme;   // where datatx.krt and lexique.krt are
};

class PhTx;

// What the teacher imposes on the pupil's choice: 0 nothing, 1 the level
// named `niveau`, 2 the text of number `noTexte` (counted from 1 over the
// whole file), whose title must be `titre`.
struct ChoixImposé {
  int16_t mode = 0;
  QString niveau;
  int16_t noTexte = 0;
  QString titre;
};

// The variation points of the playing programs.
struct ÉtapesJeu {
  // The continue arrow once a text is loaded: the start of the game.
  std::function<void(PhTx&)> départ;
  // FinJeu: reads FinRaison; shows the results, writes the progress mark and
  // the records.
  std::function<void(PhTx&)> finJeu;
  // The class's settings, read each time a text is chosen.
  std::function<QString(const QString& dossierClasse, Paramètres&)> réglages = ChargeChoixProf;
  // The level or the text the game opens on, at activation.
  ChoixImposé imposé;
  // The wave's pause, in seconds, after a missed shot: the wave rushes off.
  float pasRuée = 0.01f;
  // The question when a text was left with words found; empty: the
  // component's, which counts them.
  std::function<QString(const PhTx&)> questionContinuer;
  // True: a crossing whose whole text is asked shows it on the choice
  // screen, with the font picture, in place of its presentation line.
  bool texteEntierAuChoix = false;

  // ---- the rules a program may give in place of the component's ----------
  // The choice frame's caption in work modes 0, 1 and 2; empty: the
  // component's. With them an imposed level shows only its titles.
  QStringList légendesModes;
  // Once a text is loaded (chosen, or imposed at activation): what is shown
  // before the board, in place of the presentation line and the arrow. A
  // continued text then starts the board without it.
  std::function<void(PhTx&)> présentation;
  // The class's values with the form in hand (NbDéjàTrouvés tells a
  // continued text); in place of `réglages` when given.
  std::function<void(PhTx&)> réglagesDuJeu;
  // The item of a pupil who has none; empty: 200 "*".
  QString avancementNeuf;
  // False: the class records records.krt are neither read nor written.
  bool recordsDeClasse = true;
  // The first wrong drop of a game says where the error may come from.
  bool aideAuPremierFaux = false;
  // The pause after a right drop, the tile gone and the box still empty.
  float pauseRéponseJuste = 0;
  // The aid list ends with the definition, offered only for a word the
  // lexicon holds.
  bool définitionEnDernier = false;
  // The search lifts the tiles to the text's first line (else below its
  // last line).
  bool chercheSurPremièreLigne = false;
  // The text of help topic 0 to 9 in lblModeEmploi, and whatever else the
  // topic shows; empty: the component's texts.
  std::function<void(PhTx&, int sujet)> aide;
  // The pupil's points and the class record on the bar, as the board
  // starts; empty: the component's line.
  std::function<QString(const PhTx&)> ligneRecord;
  // How the form follows the screen: its fonts too (1), and the program's
  // copy of the scaling; by default places and sizes only.
  int16_t policesÀLÉchelle = 0;
  common::ScalingVariant échelle;
};
// The component's own start and end of both games.
ÉtapesJeu étapesParDéfaut();
// The reconstruction board laid out and set up: the words shown one by one,
// the boxes, the reading time, the scattering, the words a continued text
// keeps, the credit column.
void DémarreReconstruction(PhTx& f);

class PhTx : public platform::Form {
public:
  PhTx(int16_t jeu, Élève élève, ÉtapesJeu étapes = étapesParDéfaut());

  // ---- what every Part of the games shares --------------------------------
  int16_t JeuChoisi;
  Élève élève;
  ÉtapesJeu étapes;
  Paramètres param;
  Records records;
  QString NiveauChoisi;
  QString Avancement;
  int NumTexte = 0;
  QString TitreTexte;
  int TextesAvant = 0;
  Texte texte;                 // TexteJeu, TexteLexique, TextePrésentation and the text's own values
  int16_t NbDéjàTrouvés = 0;
  int16_t TypeBoîte = 0;
  int16_t FinRaison = 0;
  int16_t FinAttente = 0;      // the green light ends the running wait
  bool texteChargé = false;

  QString cheminTextes() const;
  QString cheminLexique() const;
  void SauveRésult();
  void ChargeTexte();
  // The pause of the games: events are handled meanwhile, the green light
  // ends it at once.
  void attente(float secondes);
  void attenteRéglable(const float& secondes);
  // The shared question box, placed and brought to the front.
  void montreBoîte(const QString& titre, const QString& message, const QString& oui, const QString& non,
                   int16_t type);

  // ---- the choice screen -------------------------------------------------
  platform::Frame fraChoixTx{this, "fraChoixTx"};
  platform::Label lblChoixTx{this, "lblChoixTx", &fraChoixTx};
  platform::ListBox lstNivTx{this, "lstNivTx", &fraChoixTx};
  platform::ListBox lstChoixTx{this, "lstChoixTx", &fraChoixTx};
  platform::Image imaRetChoixTx{this, "imaRetChoixTx", &fraChoixTx};
  platform::Image ImaPolice{this, "ImaPolice", &fraChoixTx};
  platform::Image imaSuitePrésentation{this, "imaSuitePrésentation", &fraChoixTx};

  // ---- the reconstruction board -------------------------------------------
  platform::Frame fraJeuTx{this, "fraJeuTx"};
  platform::ControlArray<platform::Label> lblAff{this, "lblAff", &fraJeuTx};
  platform::ControlArray<platform::Label> lblRép{this, "lblRép", &fraJeuTx};
  platform::Frame fraCrédits{this, "fraCrédits", &fraJeuTx};
  platform::ControlArray<platform::Label> lblCrédits{this, "lblCrédits", &fraCrédits};
  platform::Frame fraBoutons{this, "fraBoutons", &fraJeuTx};
  platform::Image imaInfoTx{this, "imaInfoTx", &fraBoutons};
  platform::Image imaPonct{this, "imaPonct", &fraBoutons};
  platform::Image imaCinq{this, "imaCinq", &fraBoutons};
  platform::Image ima2Let{this, "ima2Let", &fraBoutons};
  platform::Image ima3Let{this, "ima3Let", &fraBoutons};
  platform::Image ima4Let{this, "ima4Let", &fraBoutons};
  platform::Image ima5Let{this, "ima5Let", &fraBoutons};
  platform::Image imaChercheMot{this, "imaChercheMot", &fraBoutons};
  platform::Image imaMiseEnPage{this, "imaMiseEnPage", &fraBoutons};
  platform::Label lblInfo{this, "lblInfo", &fraBoutons};
  platform::Label lblRecPhtx{this, "lblRecPhtx", &fraBoutons};
  platform::Image imaRetTx{this, "imaRetTx", &fraJeuTx};
  platform::Image ImaGo{this, "ImaGo", &fraJeuTx};
  platform::Image imaAccélérer{this, "imaAccélérer", &fraJeuTx};
  platform::Label lblInfo2{this, "lblInfo2", &fraJeuTx};
  platform::Image imaNon{this, "imaNon", &fraJeuTx};
  platform::ListBox lstAides{this, "lstAides", &fraJeuTx};
  platform::Frame FraAide{this, "FraAide", &fraJeuTx};
  platform::Label lblAide{this, "lblAide", &FraAide};
  platform::Image imaFermerAide{this, "imaFermerAide", &FraAide};
  platform::Frame fraChercheMot{this, "fraChercheMot", &fraJeuTx};
  platform::TextBox txtChercheMot{this, "txtChercheMot", &fraChercheMot};
  platform::Frame fraModeEmploi{this, "fraModeEmploi", &fraJeuTx};
  platform::Label lblModeEmploi{this, "lblModeEmploi", &fraModeEmploi};
  platform::ControlArray<platform::Label> lblChoixInfo{this, "lblChoixInfo", &fraModeEmploi};
  platform::PictureBox picAide{this, "picAide", &fraModeEmploi};

  // Board state.
  Découpage mots;              // MotsTexte, NbMotsTexte, NbMots2 .. NbMots5
  QStringList MotsLexique;     // the headwords, index 0 unused
  int MotDéplacé = 0;
  int CaseAide = 0;
  int16_t NbMotsTrouvés = 0;
  int16_t ErreurSignalée = 0;  // the first wrong drop's box was shown
  int caseEnAttente = 0;       // the box a right drop is about to show
  bool plateauGelé = false;    // the stop question is asked
  double HautCrédit = 0;
  std::vector<int> CaseTirée;
  bool jeuFini = false;        // the end step has run for this game

  void LégendeMots();
  void PlaceMotsEnTexte();     // the word labels as running text, one by one
  double finDeLigne() const;   // where the running text turns, left of the stop arrow
  void CréeCases();
  void DisperseMots();
  void AffCrédits();
  bool caseMontrée(int j) const;
  void montreCase(int j);
  void déposeSurCase(int j);
  void déposeSurPlateau(double x, double y);
  void boutonMots(platform::Image& bouton, const std::function<bool(const QString&)>& donne, int16_t coût);
  void ouvreAides(int j);
  void donneAide(int place);
  void cherche(const QString& lettre);
  void miseEnPage(int button);
  void montreAide(int sujet);
  static QString texteAide(int sujet);   // the component's text of topic 0 to 9
  QStringList aidesDeLaCase(int j) const; // the list a right click on box j offers
  void demandeArrêt();
  void gèlePlateau(bool gelé);

  // ---- the crossing --------------------------------------------------------
  platform::Frame fraTrav{this, "fraTrav"};
  platform::ControlArray<platform::Label> lblMotTrav{this, "lblMotTrav", &fraTrav};
  platform::ControlArray<platform::Label> lblBateaux{this, "lblBateaux", &fraTrav};
  platform::ControlArray<platform::LineControl> lineSép{this, "lineSép", &fraTrav};
  platform::LineControl lineH{this, "lineH", &fraTrav};
  platform::LineControl lineV{this, "lineV", &fraTrav};
  platform::Image imaFlèche{this, "imaFlèche", &fraTrav};
  platform::Frame fraCréditsTrav{this, "fraCréditsTrav", &fraTrav};
  platform::Label lblCréditsTrav{this, "lblCréditsTrav", &fraCréditsTrav};
  platform::Label lblMessage{this, "lblMessage", &fraTrav};
  platform::Image imaSuiteTrav{this, "imaSuiteTrav", &fraTrav};
  platform::Image imaRetTrav{this, "imaRetTrav", &fraTrav};
  platform::Frame fraBoutonsTrav{this, "fraBoutonsTrav", &fraTrav};
  platform::Image imaInfoTrav{this, "imaInfoTrav", &fraBoutonsTrav};
  platform::Label lblRecTrav{this, "lblRecTrav", &fraBoutonsTrav};
  platform::Frame fraModeEmploiTrav{this, "fraModeEmploiTrav"};
  platform::ControlArray<platform::Label> lblChoixInfoTrav{this, "lblChoixInfoTrav", &fraModeEmploiTrav};
  platform::Label lblInfoTrav{this, "lblInfoTrav", &fraModeEmploiTrav};
  platform::Image imaFermerInfoTrav{this, "imaFermerInfoTrav", &fraModeEmploiTrav};
  platform::TimerControl Timer1{this, "Timer1"};

  // Crossing state.
  int16_t PhaseTrav = 0;
  int16_t NbMotsTexteTrav = 0;
  std::vector<int> PlaceMots;
  int16_t RangMot = 0;
  int16_t TailleVague = 0;
  int16_t LigneCible = 0;
  int16_t LigneFlèche = 0;
  int16_t ArrêtVague = 0;
  int16_t Tir = 0;
  float Pas = 0.05f;
  float PasNormal = 0.05f;
  bool vagueEnCours = false;   // between the start click and the end of the game
  bool vagueSuivante = false;  // a hit leaves words to find: the next wave is due
  std::function<double()> tirage;   // Rnd; tests give their own draws

  void RègleVitesse();
  void AffTrav();
  void PosePlacesTrav();       // the rows, lines, bar and arrow of the crossing screen
  void empileRangées(double hautRivière);
  void suiteTrav();            // the green arrow
  void PrépareVague();
  void JoueVagues();           // runs the waves one after the other
  bool AvanceVague();          // one crossing of the wave; true when it passed
  void remetVague();
  void tir();
  void lanceFlèche(double jusquÀ);
  void tic();
  void tousTrouvés();
  void montreBoîteFin(const QString& titre, const QString& message, const QColor& encre, const QColor& fond,
                      int16_t type);
  void montreAideTrav(int sujet);

  // ---- shared by both games -----------------------------------------------
  platform::Image imaOuiFin{this, "imaOuiFin"};
  platform::Image imaNonFin{this, "imaNonFin"};
  platform::Frame fraRésults{this, "fraRésults"};
  platform::Label lblRésults{this, "lblRésults", &fraRésults};
  platform::Image imaSortieRésults{this, "imaSortieRésults", &fraRésults};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  void montreRésultats(const QString& texte);
  void quitteRésultats();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int shift) override;

private:
  void dessine();
  void dessineChoix();
  void dessinePlateau();
  void dessineTraversée();
  void dessineCommun();
  void relie();
  void relieChoix();
  void reliePlateau();
  void relieTraversée();
  void relieSurvols();
  void litAvancement();
  void choisitNiveau();
  void choisitTexte();
  void commenceTexte();
  void imposeNiveau();
  void imposeTexte();
  void chargeEtPrésente();
  void cacheBoutonsRetenus();
  QString avancementNeuf() const;
  void présente(double hauteur);
  void répondOui();
  void répondNon();
};

} // namespace histoires
