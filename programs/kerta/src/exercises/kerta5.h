#pragma once
// Kerta5, exercise 3 "Les mots effacés": a few short words of each sentence
// are replaced by one star a letter, and the pupil types them from left to
// right into a yellow box that lies over the stars of the word to find.
// Every key is judged at once (letter case and accents count); Enter
// confirms a word once all its letters are in. The level sets how long and
// how many the erased words are; a letter aid shows the next letter.
#include "exercises/cadre.h"

#include "platform/controlarray.h"

#include <QStringList>
#include <vector>

namespace kerta {

// The words a sentence has erased, in sentence order, each without a final
// sign, with the position of its first character in the sentence.
struct Effacement {
  QStringList mots;
  std::vector<int> positions;
};

// The choice of the level (1 to 9): the words of its length that begin with
// a small letter, made up with longer ones, or the level below when the
// sentence has too few; at level 1 the words there are, perhaps none.
Effacement choixEffacés(const PhraseCourante& p, int16_t niveau);
// The sentence with the erased words starred, their apostrophes and hyphens
// left in view.
QString texteÉtoilé(const QString& phrase, const Effacement& e);

class Kerta5 : public CadreExercice {
public:
  Kerta5();

  platform::ControlArray<platform::Label> lblMot{this, "lblMot"};
  platform::TextBox txRép{this, "txRép"};
  platform::Image imaVoirLett{this, "imaVoirLett"};
  platform::Label lblInf{this, "lblInf"};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::Label lblConsigne{this, "lblConsigne"};
  platform::Label lblExplic0{this, "lblExplic0"};
  platform::Label lblExplic1{this, "lblExplic1"};
  platform::Label lblExplic2{this, "lblExplic2"};

  void Form_Activate() override;
  void txRép_KeyDown(int& keyCode);
  void txRép_KeyPress(int& keyAscii);
  void imaVoirLett_Click();

  // The word being typed, "" when none.
  QString motCherché() const;

  Effacement effacés;
  int NoEffacé = 0;
  int NbLettresVues = 0;
  QString TexteEtoilé;
  int NbEtiquettes = 0;
  int EtiqRéponse = -1;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override { return réponseCourante(oui, code, 3, 2); }
  void avantÉtape() override;
  void focusAprèsReprise() override;
  void survolFormulaire() override;

private:
  void AffModeEmploi();
  void AffTxt();
  void place(const QString& texte);
  void PlaceRép();
  void valide();
  void lettre(QChar c);
  void commandes(bool actives);
  // A key or click while the verdict flashes is dropped: a second Enter
  // would judge the same word again.
  bool enFlash_ = false;
  void flash(const QString& texte);
};

} // namespace kerta
