#pragma once
// DePhEnPh, "De Phrase En Phrase" (kind 30, isolatable as "DE PH EN PH"): a
// chain of sentences, each sharing one word with the next. The current
// sentence stands as word labels, its number blinking, and the next one
// shows its first words only; the pupil clicks the shared word. Each error
// uncovers one more word; past the allowed errors the chain starts again.
// Nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class DePhEnPh : public CadreJeu {
public:
  DePhEnPh();

  platform::ControlArray<platform::Label> lblPrés{this, QString::fromUtf8("lblPrés")};
  platform::Label lblph{this, "lblph"};
  platform::Frame fraSuite{this, "fraSuite"};
  platform::Label lblfraSuite{this, "lblfraSuite", &fraSuite};
  platform::Image imaOK{this, "imaOK", &fraSuite};
  platform::TimerControl Timer1{this, "Timer1"};
  platform::PictureBox picBidon{this, "picBidon"};

  void lblSuite_Click() override;
  void lblPrés_Click(int index);
  void imaOK_Click();
  void Timer1_Timer();

  struct Phrase {
    QString mot, texte, nature;
    int16_t montrés = 0;
  };
  std::vector<Phrase> Phrases;   // records 0 to N
  int16_t NbPhrases = 0;         // N
  int16_t MaxErreurs = 0;
  int16_t NbTrouvés = 0;
  QVector<int16_t> NbMotsAffichés;
  QStringList MotsPh;
  int16_t PremierLabel = 0;
  int16_t SansAide = 0;
  int16_t NbErreurs = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, NbPhrases - 1}; }

private:
  void PlaceMots();
  void AffPhraseIncomplète();
  QString consigne() const;
  void placeIncomplète();
  void recommence();
  int dernierLabel() const { return PremierLabel + int(MotsPh.size()) - 1; }
};

} // namespace melkavi
