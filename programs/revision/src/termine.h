#pragma once
// Termine, the player of kind 4: a text whose missing endings are marked
// "...". The whole text stays in a green label; below it the text is
// rebuilt in a fixed-pitch picture up to the current gap, and a small
// yellow box after the word start takes the ending (nothing, where
// "RIEN" is expected). Four wrong answers in a row reveal the ending.
#include "joueur.h"

#include <QStringList>

namespace revision {

class Termine : public Joueur {
public:
  Termine();

  platform::Label lblTxt{this, "lblTxt"};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::PictureBox picRép{this, QString::fromUtf8("picRép"), &fraRép};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraRép};
  platform::PictureBox picBidon{this, "picBidon"};

  void txtRép_KeyPress(int& KeyAscii);
  // The answer as the pupil typed it, validated with Enter.
  void répond(const QString& réponse);

  const QString& TexteAffiché() const { return TexteAffiché_; }
  // The lines drawn into picRép, the last one ending where the box stands.
  const QStringList& LignesDessinées() const { return lignes_; }
  int NbTrousFaits() const { return NbTrousFaits_; }

protected:
  void prépare(const QString& ligne) override;

private:
  void montreTrouSuivant();
  void dessineTexte();
  void montreConsigne();
  void fin();
  int longueurFinCourante() const;

  QStringList FinsTrous_;
  QString TexteTrous_, TexteAffiché_, DébutMot_;
  int NbTrous_ = 0, NbTrousFaits_ = 0, NbErreursTrou_ = 0;
  qsizetype PosRecherche_ = 1, PosSuite_ = 1;
  int LargeurCar_ = 1;
  double XRéponse_ = 0, YRéponse_ = 0;
  double tailleConsigne_ = 9.75;
  QStringList lignes_;
};

} // namespace revision
