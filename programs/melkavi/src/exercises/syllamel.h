#pragma once
// SyllaMél, "Syllabes mélangées" (kind 29): the syllables of a few words,
// with a few that belong to none, mixed on two rows; then one definition
// for each word. The pupil chooses a definition and builds its word from
// syllables in the answer zone; a wrong word unlocks the help that flashes
// the word's syllables. Wrong words and helps together past the block's
// allowance bring the game again, with the same syllables. Nothing is
// recorded.
#include "cadre.h"

#include "platform/controlarray.h"

#include <optional>

namespace melkavi {

class SyllaMél : public CadreExercice {
public:
  SyllaMél();

  platform::Frame fraDéf{this, QString::fromUtf8("fraDéf")};
  platform::ControlArray<platform::Label> lblDéf{this, QString::fromUtf8("lblDéf"), &fraDéf};
  platform::Frame fraSyl{this, "fraSyl"};
  platform::ControlArray<platform::Label> lblSyl{this, "lblSyl", &fraSyl};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::Label lblRép{this, QString::fromUtf8("lblRép"), &fraRép};
  platform::Image imaBoutonOK{this, "imaBoutonOK", &fraRép};
  platform::Label lblInf{this, "lblInf", &fraRép};
  platform::PictureBox picAide{this, "picAide", &fraRép};
  platform::PictureBox picAnnuler{this, "picAnnuler", &fraRép};
  platform::ListBox lstMots{this, "lstMots"};

  void picSuite_Click();
  void lblDéf_Click(int i);
  void lblSyl_Click(int i);
  void picAnnuler_Click();
  void lblCmdMotOk_Click();
  void picAide_Click();

  // The block as read, or none when the form could not hold it.
  struct Bloc {
    QStringList items;          // the words' syllable items, then the extra one
    QStringList définitions;
    int16_t syllabesMax = 0;
    int16_t erreursPermises = 0;
  };
  static std::optional<Bloc> LitBloc(platform::TextFile& bloc);

  int16_t NbMotsJeu = 0;
  QStringList ItemsSyllabes;        // the words' items, then the extra one
  QStringList DéfinitionsJeu;
  int16_t NbSyllabesMax = 0;
  int16_t ErreursPermises = 0;
  std::vector<QStringList> SyllabesMot;   // by group, the extra syllables last
  QStringList MotsJeu;
  QStringList ListeSyllabes;
  int16_t NoMotChoisi = 0;
  int16_t DéfChoisie = 0;
  QString MotConstruit;
  int16_t NbTrouvés = 0;
  int16_t NbErreursAides = 0;

  // The places of ListeSyllabes, as its 31-place table had.
  static constexpr int kSyllabesMax = 31;
  static constexpr int kMotsMax = 6;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  // The answer zone too: its clicks wait for the box to close.
  std::vector<platform::Control*> commandes() override { return {&fraSyl, &fraDéf, &fraRép}; }
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, NbMotsJeu}; }

private:
  void PrépareSyllabes();
  void enregistreMot();
  void recommence();
  void videRéponse();
};

// The syllables of an item: each text before a "/", what follows the last
// one dropped.
QStringList syllabesDe(const QString& item);

} // namespace melkavi
