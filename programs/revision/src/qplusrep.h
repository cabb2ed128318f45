#pragma once
// QPlusRép, the player of kind 9: one question, a blue list of data items
// and for each the answer to type. The pupil clicks an item, types its
// answer in the green box shown beside the row and validates with Enter; a
// right answer goes into the second list on the same row. Numbers are
// compared by value (a typed comma is the point); a word answer close to
// the expected one gets a hint.
#include "joueur.h"

namespace revision {

// The hint for a word answer that is not the expected one, empty when the
// answer is plainly wrong. `remiseAZéro` is set when the count of failed
// answers starts again (the answer holds the expected one).
QString IndiceQPlusRép(const QString& tapé, const QString& attendu, bool& remiseAZéro);

class QPlusRép : public Joueur {
public:
  QPlusRép();

  platform::ListBox lstQ{this, "lstQ"};
  platform::ListBox lstRép{this, QString::fromUtf8("lstRép")};
  platform::TextBox txtQ{this, "txtQ"};

  void lstQ_Click();
  void txtQ_KeyPress(int& KeyAscii);
  void Form_MouseMove(int button, int shift, double x, double y) override;

protected:
  void prépare(const QString& ligne) override;

private:
  struct Donnée {
    QString donnée, réponse;
  };
  void valide();
  void bonneRéponse(const QString& pièce);
  void mauvaiseRéponse(const QString& pièce);
  void compteÉchec();
  void apprécie(int couleur, const QString& texte);

  QList<Donnée> données_;
  int trouvées_ = 0;
  int essaisRatés_ = 0;
  int rang_ = -1;   // 0-based
  bool nombre_ = false;
  double hauteurLigne_ = 0;
};

} // namespace revision
