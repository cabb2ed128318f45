#pragma once
// Ostrevi, the find-the-tense game's form: the choice screen (the text of
// the work mode, the ladder of the thirteen modules, the two arrows), the
// game (the sentence with its verb in green, the answer list, the two score
// bars, the rising wrong-answer picture), the stop question and the results
// with the three ways on. The program that shows it gives the pupil, the
// class's four settings of the game and its start form.
#include "trouvetemps/jeu.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <functional>

namespace common {
struct StartState;
}

namespace trouvetemps {

inline constexpr char kPlancheOstrevi[] = "ostrevi.bmp";

struct ContexteOstrevi {
  common::StartState& départ;   // the pupil, the class, the results file, the return record
  int mode = kProgressionNormale;
  int moduleImposé = 0;
  int minPhrases = 20;
  int pourCent = 80;
  platform::Form* accueil = nullptr;   // unloaded when the pupil leaves for the launcher
  // The busy wait of the program, which keeps handling events.
  std::function<void(float secondes)> attente;
  // The host's words: the two ways on that name it, and what the footer
  // says after the pupil's name.
  QString continuer = QStringLiteral("Continuer VAZIRUV");
  QString autreExercice = QStringLiteral("Un exercice autre que VAZIRUV");
  QString aprèsLeNom;
};

class Ostrevi : public platform::Form {
public:
  explicit Ostrevi(ContexteOstrevi contexte);

  platform::Frame fraQuelTravail{this, "fraQuelTravail"};
  platform::Label lblQuelTrav{this, "lblQuelTrav", &fraQuelTravail};
  platform::ControlArray<platform::Label> lblNiv{this, "lblNiv", &fraQuelTravail};
  platform::PictureBox imaSuiteQuelTrav{this, "imaSuiteQuelTrav", &fraQuelTravail};
  platform::PictureBox imaRetQuelTrav{this, "imaRetQuelTrav", &fraQuelTravail};
  platform::Frame fraJeu{this, "fraJeu"};
  platform::Frame fraPh{this, "fraPh", &fraJeu};
  platform::ControlArray<platform::Label> lblMots{this, "lblMots", &fraPh};
  platform::ListBox lstChoixTemps{this, "lstChoixTemps", &fraJeu};
  platform::Frame fraScore{this, "fraScore", &fraJeu};
  platform::PictureBox imaInfoScore{this, "imaInfoScore", &fraScore};
  platform::Label lblNPh{this, "lblNPh", &fraScore};
  platform::Label lblPourCent{this, "lblPourCent", &fraScore};
  platform::Label lblMin{this, "lblMin", &fraScore};
  platform::PictureBox imaNon{this, "imaNon", &fraJeu};
  platform::Frame fraDuBas{this, "fraDuBas"};
  platform::Label lblInfo{this, "lblInfo", &fraDuBas};
  platform::Label lblBidon2{this, "lblBidon2"};   // measures a row of the answer list
  platform::PictureBox imaStop{this, "imaStop"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Frame fraRésultats{this, "fraRésultats"};
  platform::Label lblRésultats{this, "lblRésultats", &fraRésultats};
  platform::Frame fraFinTrav{this, "fraFinTrav", &fraRésultats};
  platform::Label lblcmdAutrTxt{this, "lblcmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblNiv_Click(int module);
  void imaSuiteQuelTrav_Click();
  void lstChoixTemps_Click();
  void imaStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  // What the tests and the road read.
  const QString& RésultOstrevi() const { return item_; }
  const LignePhrase& phrase() const { return ligne_; }
  const Score& score() const { return score_; }
  int rangéeJuste() const;

private:
  void dessine();
  void montreChoix();
  void commenceModule();
  void TirePhrase();
  void AffPhrase(const QStringList& mots);
  void AffChoixTemps();
  void AffBarres();
  void FinModule();
  void refuse(const QString& message);

  ContexteOstrevi contexte_;
  QString item_;
  int NoModule_ = 0;
  std::vector<QStringList> listes_;
  LignePhrase ligne_;
  Score score_;
  int pourcentage_ = 0;
  int hauteurRectangle_ = 0;
};

} // namespace trouvetemps
