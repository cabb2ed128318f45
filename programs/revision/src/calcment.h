#pragma once
// CalcMent, the player of kind 5: operations worked out mentally, each
// answered by typing its result and Enter. A given list is played as a
// list (the pupil picks the operations in any order) or one at a time in
// random order; a template (its line holds "#") draws its operations at
// random in a pink panel and judges them with a tolerance.
#include "joueur.h"
#include "operationsgenerees.h"

#include <optional>

namespace revision {

class CalcMent : public Joueur {
public:
  CalcMent();

  platform::ListBox lstOp{this, "lstOp"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};
  platform::ListBox lstRép{this, QString::fromUtf8("lstRép")};
  platform::Label lblOp{this, "lblOp"};
  platform::TextBox txtRépAléa{this, QString::fromUtf8("txtRépAléa")};
  platform::PictureBox picBidon{this, "picBidon"};
  platform::Frame fraTyp2{this, "fraTyp2"};
  platform::Label lblOpTyp2{this, "lblOpTyp2", &fraTyp2};
  platform::TextBox txtRépTyp2{this, QString::fromUtf8("txtRépTyp2"), &fraTyp2};

  void lstOp_Click();
  // The click on row `index` of lstOp.
  void choisit(int index);
  void txtRép_KeyPress(int& KeyAscii);
  void txtRépAléa_KeyPress(int& KeyAscii);
  void txtRépTyp2_KeyPress(int& KeyAscii);

  // Display text of a stored operation: "12+7" is "  12 + 7".
  static QString texteOpération(const QString& stockée);

protected:
  void prépare(const QString& ligne) override;

private:
  void prépareListe(const QString& ligne);
  void prépareModèle(const QString& ligne);
  void dimensionneListes();
  void opérationSuivante();
  void répondListe(platform::TextBox& E, const QString& R);
  void tireOpération();
  void répondModèle();
  void soucis(const QString& réponse);
  void finit();

  QStringList OpsDonnées, RésultOps;
  int NbOps = 0, NbOpsTrouvées = 0, IndexOp = 0, NbErreursOp = 0, Présentation = 0;
  double HauteurLigne = 0;
  QString TexteOpChoisie;
  QList<bool> OpDéjàPosée;
  std::optional<TirageOpérations> tirage_;
  OpérationTirée opération_;
  int NbOpsFaites = 0;
};

} // namespace revision
