#pragma once
// CoupSyll, "Découpage en syllabes" (kind 11): the words of the block one
// at a time, a letter a box and a white box between two letters; the pupil
// clicks, left to right, the white boxes between two syllables, each right
// cut closing up its syllable in yellow, then the OK picture. A wrong click
// only brings a message (and the word's comment): nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"

#include <optional>

namespace melkavi {

class CoupSyll : public CadreJeu {
public:
  CoupSyll();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::Image imaOK{this, "imaOK"};
  platform::Label lblInf{this, "lblInf"};
  platform::Label lblComment{this, "lblComment"};

  void lblSuite_Click() override;
  void lblLet_Click(int i);
  void imaOK_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The OK picture kept in the form: "O K" in blue on a yellow square,
  // underlined by two blue strokes, with a light and a dark edge.
  static QImage imageOK();

  struct Mot {
    QString texte;
    QVector<int16_t> coupures;   // the cut positions, left to right (2p: after letter p)
    int16_t commentaire = 0;     // its comment line, 0 for none
  };
  std::vector<Mot> MotsJeu;
  int16_t NbPlacesCoupures = 0;
  QStringList Commentaires;      // entry 0 stays empty
  // The block as read, or none when a pupil could not finish it.
  struct Bloc {
    std::vector<Mot> mots;
    int16_t places = 0;
    QStringList commentaires;   // entry 0 stays empty
  };
  static std::optional<Bloc> LitDonnées(platform::TextFile& bloc);

  int16_t MotCourant = 0;
  int16_t CoupuresFaites = 0;
  double LargeurCase = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {MotCourant, int(MotsJeu.size())}; }

private:
  const Mot& mot() const { return MotsJeu[std::size_t(MotCourant)]; }
  int nbCases() const { return 2 * int(mot().texte.size()) - 1; }
  // The cut the pupil must make in slot `d` (0 past the word's cuts).
  int16_t coupure(int d) const { return d < mot().coupures.size() ? mot().coupures[d] : int16_t(0); }
  void AffMot();
  void FermeSyllabe();
  void AffCommentaire();
  bool démarré_ = false;
  bool enPause_ = false;   // the pause after a finished word
};

} // namespace melkavi
