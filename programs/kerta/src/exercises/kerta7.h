#pragma once
// Kerta7, exercise 5 "Phrases à décoder": a few letters of each sentence are
// replaced by strange signs, one sign a letter in both its cases; the pupil
// picks a sign, then the letter it stands for, which comes back everywhere
// in the sentence. The level sets how many vowels and consonants are coded;
// an aid tells the letter of the chosen sign.
#include "exercises/cadre.h"

#include "platform/controlarray.h"

#include <QStringList>

namespace kerta {

inline const QString kVoyelles = QStringLiteral("aioue");
inline const QString kConsonnes = QStringLiteral("srntlmbcdfgpvhjq");
// The eleven signs, single bytes of the Windows code page: ¥ ¶ ~ ¤ º ¬ ¿ * # ± %.
inline constexpr int kCodesSignes[] = {165, 182, 126, 164, 186, 172, 191, 42, 35, 177, 37};

// The letters coded in a sentence (small letters, the vowels first) and
// their signs. A sentence with fewer different small letters of a group
// than the level asks codes those it has.
struct Codage {
  QStringList lettres;
  QStringList signes;
};
Codage tirageCodage(const QString& phrase, int16_t niveau);
// The sentence with each coded letter, small or capital, replaced by its sign.
QString phraseCodée(const QString& phrase, const Codage& c);

class Kerta7 : public CadreExercice {
public:
  Kerta7();

  platform::Label lblModeEmploi{this, "lblModeEmploi"};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::Frame fraSignes{this, "fraSignes"};
  platform::ControlArray<platform::Label> lblCmdSignes{this, "lblCmdSignes", &fraSignes};
  platform::ControlArray<platform::Label> lblCmdAlphabet{this, "lblCmdAlphabet"};
  platform::Frame fraAide{this, "fraAide"};
  platform::Label lblConsigneAide{this, "lblConsigneAide", &fraAide};
  platform::PictureBox picAide{this, "picAide", &fraAide};
  platform::Label lblCmdAide{this, "lblCmdAide", &fraAide};
  platform::CommandButton cmdAide{this, "cmdAide", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};

  void Form_Activate() override;
  void lblCmdSignes_Click(int index);
  void lblCmdAlphabet_Click(int index);
  void picAide_Click();

  Codage codage;
  QString PhraseCodée;
  QString LettreDuSigne;
  QString SigneChoisi;
  int NoSigneChoisi = 0;
  int NbSignesTrouvés = 0;
  int SigneEnCours = 0;
  int LettreSurvolée = 0;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override { return réponseCourante(oui, code, 3, 2); }
  void avantÉtape() override;
  void survolFormulaire() override;

private:
  void AffModeEmploi();
  void AffPhraseADécoder();
  void commandes(bool actives);
  void couleurSignes(int sauf);
};

} // namespace kerta
