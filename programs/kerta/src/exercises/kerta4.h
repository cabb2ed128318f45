#pragma once
// Kerta4, exercise 2 "Finir une phrase": the first words of each sentence
// are given; the pupil finds the others one by one, each in a short list
// where it stands among words of the word bank. An aid shows the longest
// words of the sentence and, in advance, the list of the next word. The
// level sets the words given, the length of the lists, the long words shown
// and the size of the text.
#include "exercises/cadre.h"

#include <QStringList>

namespace kerta {

struct RéglageFinir {
  int16_t NbMotsDébut;
  int16_t NbCandidats;
  int16_t NbMotsLongs;
  double taille;       // points of the list and the sentence, before scaling
};
RéglageFinir réglageFinir(int16_t niveau);

// The long words of the aid: at most `nombre` words of the sentence, the
// longest first (12 characters at most, a sign included; the earlier first
// among equals), each with its last sign turned into a blank.
QStringList motsLongs(const PhraseCourante& p, int nombre);

// The list of a word: the right word and up to nombre − 1 other words of
// the bank, all different, in random order. A bank with too few different
// words gives a shorter list.
QStringList tirageCandidats(const QString& juste, const QStringList& banque, int nombre);

class Kerta4 : public CadreExercice {
public:
  Kerta4();

  platform::TextBox txtAffPh{this, "txtAffPh"};
  platform::Frame fraChoixMot{this, "fraChoixMot"};
  platform::ListBox lstChoixMot{this, "lstChoixMot", &fraChoixMot};
  platform::Frame fraAides{this, "fraAides"};
  platform::Label lblTitreAide1{this, "lblTitreAide1", &fraAides};
  platform::Label lblMotSuivant{this, "lblMotSuivant", &fraAides};
  platform::Label lblTitreAide2{this, "lblTitreAide2", &fraAides};
  platform::Label lblMotsLongs{this, "lblMotsLongs", &fraAides};
  platform::Label lblExplic1{this, "lblExplic1"};
  platform::Label lblExplic2{this, "lblExplic2"};
  platform::Label lblExplic3{this, "lblExplic3"};
  platform::Label lblExplic4{this, "lblExplic4"};
  platform::Label lblExplic5{this, "lblExplic5"};

  void Form_Activate() override;
  void lstChoixMot_Click();

  QStringList BanqueMots;
  RéglageFinir réglage{};
  int16_t NoMotCherché = 0;
  int16_t NoMotTiré = 0;
  QStringList Candidats;
  QString PhraseAffichée;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override;
  void avantÉtape() override;
  QString queueScore() const override { return {}; }
  float duréeOuiNon() const override { return 0.5f; }

private:
  void AffModeEmploi();
  void PrépareChoix();
  void ContrôleChoix(const QString& choisi);
  void commandes(bool actives);
  bool changeListe_ = false;
};

} // namespace kerta
