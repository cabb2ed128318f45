#pragma once
// MoCommun, "Mot commun" (kind 21, isolatable as "MOT COMMUN"): for each
// item, the lexicon's example sentences of a few words, all holding one
// module word (maybe agreed). The pupil clicks it in every sentence, then
// types it from memory, key by key. A word misspelt, or not known (Enter
// on an empty answer), is recorded once for its item.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class MoCommun : public CadreJeu {
public:
  MoCommun();

  platform::Frame fraPh{this, "fraPh"};
  platform::Label lblMotATrouver{this, "lblMotATrouver", &fraPh};
  platform::ControlArray<platform::Label> lblMot{this, "lblMot", &fraPh};
  platform::Label lblBidon{this, "lblBidon"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};
  platform::Image imaInfo{this, "imaInfo"};
  platform::Label lblInf{this, "lblInf"};
  platform::Frame fraExplic{this, "fraExplic"};
  platform::Label lblExplic{this, "lblExplic", &fraExplic};
  platform::PictureBox picFermer{this, "picFermer", &fraExplic};

  void lblSuite_Click() override;
  void lblMot_Click(int i);
  void txtRép_KeyPress(int& KeyAscii);
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // "un adjectif" ... "un mot", by the class number of the block.
  static QString nomNature(int nature);
  // The clue of the current item: its class and its length.
  QString indice() const;

  struct Item {
    QString mot;
    int16_t nature = 8;
    QStringList phrases;   // the lexicon's example sentences
  };
  std::vector<Item> Items;
  int16_t NbTrouvés = 0;
  int16_t NbMotsCliqués = 0;
  int16_t NbLettres = 0;
  int16_t FauteMot = 0;
  QString TextePhrases;
  QStringList MotsPh;
  double XMot = 0, YMot = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&imaInfo, &fraPh, &txtRép}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(Items.size())}; }

private:
  const Item& item() const { return Items[std::size_t(NbTrouvés)]; }
  void PlaceMots();
  void enregistreFaute();
  void mauvaiseRéponse();
  void itemSuivant();
};

} // namespace melkavi
