#pragma once
// Kerta8, exercise 6 "Les mots mélangés": the longest words of each sentence
// that begin with a small letter are swapped among themselves, and at some
// levels a word of the word bank is added. The pupil walks through the
// sentence: the red word is accepted with a click, or changed for the right
// one chosen in a list; the rebuilt sentence grows below.
#include "exercises/cadre.h"

#include "platform/controlarray.h"

#include <QStringList>
#include <vector>

namespace kerta {

// The mix of a sentence. mots: each word without its trailing signs (a word
// made of signs alone stays whole and is never mixed); mêlée: true where the
// word is mixed; choisis: the mixed words in the order of choice, then the
// extra word; mêlés: the same in shuffled order.
struct Mélange {
  QStringList mots;
  std::vector<bool> mêlée;
  QStringList choisis;
  QStringList mêlés;
  bool avecIntrus = false;
};
// The level's count of the longest words (11 letters at most) that begin
// with a small letter, or fewer when the sentence has fewer, and the extra
// word drawn from the bank at the levels that add one (none with no bank).
Mélange mélangeMots(const PhraseCourante& p, int16_t niveau, const QStringList& banque);

class Kerta8 : public CadreExercice {
public:
  Kerta8();

  platform::Frame fraMotsMel{this, "fraMotsMel"};
  platform::Label lblConsigne{this, "lblConsigne", &fraMotsMel};
  platform::ControlArray<platform::TextBox> txtMotsMel{this, "txtMotsMel", &fraMotsMel};
  platform::Frame fraChange{this, "fraChange"};
  platform::PictureBox picChangerMot{this, "picChangerMot", &fraChange};
  platform::ListBox lstChange{this, "lstChange", &fraChange};
  platform::Label lblCmdChange{this, "lblCmdChange", &fraChange};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::ControlArray<platform::Label> lblModeEmploi{this, "lblModeEmploi"};
  platform::Label lblModeEmploi2{this, "lblModeEmploi2"};
  platform::Label lblModeEmploi3{this, "lblModeEmploi3"};
  platform::Label lblBidon{this, "lblBidon"};

  void Form_Activate() override;
  void txtMotsMel_Click(int index);
  void changeMot();
  void lstChange_Click();

  QStringList BanqueMots;
  Mélange mélange;
  int PosMot = 0;
  QString PhraseRefaite;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override { return réponseCourante(oui, code, 2, 3); }
  void avantÉtape() override;
  QString queueScore() const override { return {}; }

private:
  void AffModeEmploi();
  void AffMotsMêlés();
  void VérifieMot(const QString& proposé);
  void AffNonMotJuste(const QString& genre);
  void AffPhraseRefaite();
  void marque(int position);
  void commandes(bool actives);
  bool changeListe_ = false;
};

} // namespace kerta
