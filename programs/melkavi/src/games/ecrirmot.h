#pragma once
// EcrirMot, "Ecrire des mots" (kinds 2 and 3, and the short revision): the
// example sentence of each word with the word replaced by a dashed blank.
// In kind 2 the pupil types the word key by key into a yellow box laid
// over the blank (a letter help and a definition help beside it); in
// kind 3 the pupil picks it in a yellow list of the module's words. Kind 2
// records a word missed or helped; kind 3 records nothing. The revision
// plays kind 2 on the pupil's waiting words, without a block, a stop or an
// information button, and ends on the module results.
#include "cadrejeu.h"

namespace melkavi {

// Where a blanked sentence stands: its lines (each a piece of at most
// `colonnes` characters, cut after a blank or a mark, with an empty line
// before each) and the row and column of the blank's first dash.
struct MiseEnPage {
  QString légende;
  int rangée = -1, colonne = -1;
};
MiseEnPage metEnPage(const QString& phrase, int colonnes);

class EcrirMot : public CadreJeu {
public:
  EcrirMot();

  platform::Label lblPh{this, "lblPh"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};
  platform::Frame fraAide{this, "fraAide"};
  platform::PictureBox picAide{this, "picAide", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};
  platform::Image imaBoutonLett{this, "imaBoutonLett"};
  platform::Label lblInfBout{this, "lblInfBout"};
  platform::Label lblBidon{this, "lblBidon"};

  void lblSuite_Click() override;
  void txtRép_KeyPress(int& KeyAscii);
  void imaBoutonLett_Click();
  void picAide_Click();
  void lstMots_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The blanked example sentence of a word: the word replaced by dashes,
  // two more than its letters.
  static QString phraseATrou(const QString& phrase, const QString& mot);

  int16_t NoPhrase = 0;
  int16_t NbLettres = 0;
  int16_t IndMot = 0;
  int16_t MotAidé = 0;
  int16_t TaillePh = 0;
  QStringList MotsAEcrire;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  bool sansBloc() const override { return révision(); }
  // The help button too, which the box covers on the bottom line.
  std::vector<platform::Control*> commandes() override { return {&imaBoutonLett, &picAide}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NoPhrase, int(MotsAEcrire.size())}; }

private:
  bool révision() const;
  QString motCourant() const { return MotsAEcrire.value(NoPhrase); }
  void noteMot();
  void motSuivant();
  void laFin();
};

} // namespace melkavi
